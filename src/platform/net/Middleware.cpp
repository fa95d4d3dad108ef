/*
 * Builds the middleware's base address and client options from the caller's text and environment
 * variables, read again on each call.
 */
#include "platform/net/Middleware.h"

namespace net {

QString EnderecoMiddleware(const QString &hostTexto, const QString &porta) {
    const QString host = hostTexto.trimmed();
    QString base = host;
    if (!host.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) &&
        !host.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive)) {
        const QString esquema = qEnvironmentVariable("ERP_EDOC_ESQUEMA").trimmed().toLower();
        base = (esquema == QStringLiteral("https") ? QStringLiteral("https://") : QStringLiteral("http://")) + host;
    }
    // The port is appended even when the host brought its own scheme, so the host text must carry
    // neither a port nor a path.
    return base + QLatin1Char(':') + porta.trimmed();
}

HttpOptions OpcoesMiddleware() {
    HttpOptions o;
    bool ok = false;
    const int prazo = qEnvironmentVariableIntValue("ERP_EDOC_PRAZO", &ok);
    // An unset, non-numeric, zero or negative value falls back to 30000.
    o.deadlineMs = ok && prazo > 0 ? prazo : 30000;
    o.maxResponseBytes = 16 * 1024 * 1024;
    o.caFile = qEnvironmentVariable("ERP_EDOC_CA");
    return o;
}

} // namespace net
