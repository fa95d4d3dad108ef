/*
 * Sends requests to the middleware and turns the outcome into reply text or an exception with a
 * message for the user. Get and Post shape the path and the body, then hand over to Envia, which
 * checks the address, adds the headers, sends and decodes. DefineCookie has to come first for the
 * session to go along, since Envia reads the stored cookie at send time. BaixaPdf bypasses Envia:
 * it takes a full address, adds no cookie and returns raw bytes.
 */
#include "edocs/core/eDocMiddleware.h"

#include "edocs/core/eDocRetornos.h"
#include "platform/net/Http.h"
#include "platform/net/Middleware.h"

#include <QUrl>

namespace edoc {

void TClienteMiddleware::DefineCookie(const QString &cnpj, const QString &grupo, const QString &usuario,
                                      const QString &senha) {
    cookie_ = (QStringLiteral("ManagerAPIWeb=cnpj=") + cnpj + QStringLiteral("&grupo=") + grupo +
               QStringLiteral("&usuario=") + usuario + QStringLiteral("&senha=") + senha + QLatin1Char(';'))
                  .toUtf8();
    // Kept beside the cookie so that Envia can mask it; both must change together.
    senha_ = senha;
}

QString TClienteMiddleware::Get(const QString &caminho) const { return Envia("GET", caminho, {}); }

QString TClienteMiddleware::Post(const QString &caminho, const QList<QPair<QString, QString>> &campos) const {
    QStringList partes;
    // Names go out as given, values encoded: ("a", "x y") and ("b", "1&2") become "a=x+y&b=1%262".
    for (const auto &c : campos)
        partes << c.first + QLatin1Char('=') + CodificaURL(c.second);
    return Envia("POST", caminho, partes.join(QLatin1Char('&')).toUtf8());
}

QByteArray TClienteMiddleware::BaixaPdf(const QString &endereco) const {
    const QUrl url(endereco.trimmed(), QUrl::StrictMode);
    const QUrl servidor(ServerURL);
    // With ServerURL empty the server has no host, so every address is refused here. The port is
    // not compared.
    if (!url.isValid() || url.host().isEmpty() || url.host().compare(servidor.host(), Qt::CaseInsensitive) != 0 ||
        (url.scheme() != QStringLiteral("http") && url.scheme() != QStringLiteral("https")))
        throw EeDoc(QStringLiteral("Endereço do PDF fora do Manager eDoc: ") + endereco.trimmed().left(200));
    QByteArray pdf;
    try {
        net::HttpClient cliente(net::OpcoesMiddleware());
        pdf = cliente.Get(url).body;
    } catch (const net::EHttpError &e) {
        throw EeDoc(QStringLiteral("Não foi possível obter o PDF do Manager eDoc: ") + e.Message());
    }
    if (!pdf.startsWith("%PDF-")) throw EeDoc(QStringLiteral("O Manager eDoc não retornou um PDF."));
    return pdf;
}

QString TClienteMiddleware::Envia(const QByteArray &metodo, const QString &caminho, const QByteArray &corpo) const {
    if (ServerURL.isEmpty()) throw EeDoc(QStringLiteral("Atenção! Host não configurado!"));
    // The path arrives encoded and is parsed as such, so a "%26" inside a value stays data and
    // does not split the query.
    const QUrl url = QUrl::fromEncoded((ServerURL + caminho).toUtf8(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        throw EeDoc(QStringLiteral("Endereço do Manager eDoc inválido nos parâmetros da empresa."));
    net::HttpRequest req;
    req.method = metodo;
    req.url = url;
    if (!cookie_.isEmpty()) req.headers.append(qMakePair(QByteArray("Cookie"), cookie_));
    if (metodo == "POST")
        req.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded")));
    req.body = corpo;
    if (!senha_.isEmpty()) req.secrets << senha_;
    try {
        net::HttpClient cliente(net::OpcoesMiddleware());
        const net::HttpResponse r = cliente.Send(req);
        // a middleware that echoes the cookie never hands the password on
        return TextoResposta(net::MaskSecrets(r.body, req.secrets), r.Header("Content-Type"));
    } catch (const net::EHttpError &e) {
        using K = net::EHttpError::Kind;
        // These kinds mean that no reply arrived, so the caller can tell an unknown outcome from
        // an error the server reported.
        if (e.kind() == K::Timeout || e.kind() == K::Refused || e.kind() == K::Transport)
            throw EeDocSemResposta(e.Message());
        throw EeDoc(e.Message());
    }
}

} // namespace edoc
