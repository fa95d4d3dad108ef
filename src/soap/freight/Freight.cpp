/*
 * Turns environment variables into the endpoint address and transport options of the freight
 * client, reading them anew at each call.
 */
#include "soap/freight/Freight.h"

namespace soap_freight {

namespace {

const char *SettingName(Port port) {
    switch (port) {
    case Port::ICargas:
        return "ERP_FRETE_URL_ICARGAS";
    case Port::INFe:
        return "ERP_FRETE_URL_INFE";
    case Port::ICTe:
        return "ERP_FRETE_URL_ICTE";
    case Port::IMDFe:
        return "ERP_FRETE_URL_IMDFE";
    }
    // Reached just for a value outside the enumeration, as the switch covers the four ports.
    return "";
}

} // namespace

QUrl SettingsAddress(Port port) {
    const QString url = qEnvironmentVariable(SettingName(port)).trimmed();
    if (url.isEmpty())
        throw soap::ESoapError(
            soap::ESoapError::Kind::RefusedRequest,
            QStringLiteral("O endereço do serviço %1 não está configurado (%2).")
                .arg(QString::fromUtf8(Descriptor(port).name), QString::fromUtf8(SettingName(port))));
    return QUrl(url);
}

soap::ClientOptions SettingsOptions() {
    soap::ClientOptions o;
    o.http.caFile = qEnvironmentVariable("ERP_FRETE_CA").trimmed();
    bool ok = false;
    const double seconds = qEnvironmentVariable("ERP_FRETE_PRAZO").trimmed().toDouble(&ok);
    o.http.deadlineMs = ok && seconds > 0 ? int(seconds * 1000) : 30000;
    return o;
}

} // namespace soap_freight
