/*
 * Runs one REST call: Executa gathers the address, credentials and extra headers from the client
 * and the method and body from the request, sends them and fills the response. The client keeps
 * its credentials between calls, while Executa clears the response at the start of each.
 */
#include "integrations/tripmonitor/ClienteRest.h"

#include "integrations/registry/Registro.h"
#include "platform/net/Resposta.h"

#include <QUrl>
#include <QUrlQuery>

namespace monitoramento {

void TRestClient::ResetToDefaults() {
    BaseURL.clear();
    ContentType = "applicationx/www-form-urlencoded";
    Cabecalhos.clear();
    // the authenticator stays installed: it belongs to the action, not to a call
}

// Installing one authenticator wipes the other's credentials; Segredos goes by which texts are
// filled, not by the kind installed.
void TRestClient::AutenticacaoBasica(const QString &usuario, const QString &senha) {
    autenticador_ = Autenticador::Basico;
    usuario_ = usuario;
    senha_ = senha;
    token_.clear();
}

void TRestClient::AutenticacaoPortador(const QString &token) {
    autenticador_ = Autenticador::Portador;
    usuario_.clear();
    senha_.clear();
    token_ = token;
}

QByteArray TRestClient::Autorizacao() const {
    switch (autenticador_) {
    // User "a" with password "b" gives "Basic YTpi", the Base64 of "a:b".
    case Autenticador::Basico: return "Basic " + (usuario_ + ':' + senha_).toUtf8().toBase64();
    case Autenticador::Portador: return "Bearer " + token_.toUtf8();
    case Autenticador::Nenhum: break;
    }
    return {};
}

QStringList TRestClient::Segredos() const {
    QStringList s;
    // The encoded pair is listed too, since the plain password would not match it inside an
    // Authorization header.
    if (!senha_.isEmpty()) s << senha_ << QString::fromLatin1((usuario_ + ':' + senha_).toUtf8().toBase64());
    if (!token_.isEmpty()) s << token_;
    return s;
}

void TRestRequest::ResetToDefaults() {
    Method = "GET";
    Body.clear();
    // Left empty, it makes Executa fall back to the client's content type.
    BodyContentType.clear();
}

void TRestRequest::CorpoJson(const QString &json) {
    Body = json.toUtf8();
    BodyContentType = "application/json";
}

void TRestRequest::CorpoFormulario(const QList<QPair<QString, QString>> &campos) {
    QByteArray b;
    for (const auto &[nome, valor] : campos) {
        if (!b.isEmpty()) b += '&';
        // Names and values are escaped before joining, so a "&" inside a value cannot split a
        // field: a = "x y" and b = "1&2" give a=x%20y&b=1%262.
        b += QUrl::toPercentEncoding(nome) + '=' + QUrl::toPercentEncoding(valor);
    }
    Body = b;
    BodyContentType = "application/x-www-form-urlencoded";
}

void TRestResponse::ResetToDefaults() {
    StatusCode = 0;
    Content.clear();
    Causa.clear();
}

void Executa(TRestClient &cliente, TRestRequest &pedido, TRestResponse &resposta) {
    // Cleared first, so a call that fails without a reply does not leave the previous answer
    // behind.
    resposta.ResetToDefaults();
    net::HttpRequest r;
    r.method = pedido.Method;
    r.url = QUrl(cliente.BaseURL);
    r.body = pedido.Body;
    r.headers << qMakePair(QByteArray("Content-Type"),
                           pedido.BodyContentType.isEmpty() ? cliente.ContentType : pedido.BodyContentType);
    const QByteArray autorizacao = cliente.Autorizacao();
    if (!autorizacao.isEmpty()) r.headers << qMakePair(QByteArray("Authorization"), autorizacao);
    r.headers << cliente.Cabecalhos;
    r.secrets = cliente.Segredos();
    net::HttpClient http(integracoes::OpcoesHttp());
    try {
        const net::HttpResponse a = http.Send(r);
        resposta.StatusCode = a.status;
        resposta.Content = QString::fromUtf8(a.body);
    } catch (const net::EHttpError &e) {
        // Failures without an HTTP status go on to the caller unchanged.
        if (e.kind() != net::EHttpError::Kind::Status) throw;
        resposta.StatusCode = e.status();
        resposta.Content = QString::fromUtf8(e.body());
        resposta.Causa = net::Causa(e, r.secrets);
        // Thrown last, with the response already filled: a 404 returns normally with Causa set, a
        // 503 throws.
        if (e.status() >= 500) throw EFalhaServidor(e.Message(), e.status(), resposta.Content);
    }
}

} // namespace monitoramento
