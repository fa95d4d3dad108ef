// The trip-monitoring screen's REST client, request and response: one request
// at a time on the platform's HTTP client, each part reset to its defaults
// before a call, the Basic or bearer authenticator installed on the client.
#pragma once

#include "platform/net/Http.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace monitoramento {

// The reply of a status of 500 or more: the send fails, the status and the
// body are kept for the failure fields.
class EFalhaServidor : public data::Exception {
public:
    EFalhaServidor(const QString &mensagem, int status, QString corpo)
        : data::Exception(mensagem), status_(status), corpo_(std::move(corpo)) {}
    int status() const { return status_; }
    const QString &corpo() const { return corpo_; }

private:
    int status_;
    QString corpo_;
};

class TRestClient {
public:
    enum class Autenticador { Nenhum, Basico, Portador };

    QString BaseURL;
    // The client's own content type; a body's type takes its place.
    QByteArray ContentType = "applicationx/www-form-urlencoded";
    // Further headers of every request ("X-App-Trafegus").
    net::HttpHeaders Cabecalhos;

    void ResetToDefaults();
    // HTTP Basic with the registry's login; the bearer token of an OAuth 2.0 grant.
    void AutenticacaoBasica(const QString &usuario, const QString &senha);
    void AutenticacaoPortador(const QString &token);
    Autenticador autenticador() const { return autenticador_; }
    // The Authorization header of the authenticator installed (empty: none).
    QByteArray Autorizacao() const;
    // The credentials, for the masking of every exchange.
    QStringList Segredos() const;

private:
    Autenticador autenticador_ = Autenticador::Nenhum;
    QString usuario_, senha_, token_;
};

class TRestRequest {
public:
    QByteArray Method = "GET";
    QByteArray Body;
    QByteArray BodyContentType;
    void ResetToDefaults();
    // A JSON text as the body ("application/json").
    void CorpoJson(const QString &json);
    // Form fields in the order given, form-encoded.
    void CorpoFormulario(const QList<QPair<QString, QString>> &campos);
};

class TRestResponse {
public:
    int StatusCode = 0;
    QString Content;
    // A status outside 2xx in a few words ("HTTP 404 Not Found", a redirect
    // and where it pointed), the call's secrets masked; empty otherwise.
    QString Causa;
    void ResetToDefaults();
};

// Sends the request to the client's address and fills the response. A reply
// with a status below 500 is read whatever it is (redirects are not
// followed: a 3xx is a reply as well); a status of 500 or more throws
// EFalhaServidor with the response filled; any other failure (no connection,
// time-out, refused certificate) throws the platform's error, the response
// left at status 0. The deadline and trusted authorities are the
// integrations' settings (integracoes::OpcoesHttp).
void Executa(TRestClient &cliente, TRestRequest &pedido, TRestResponse &resposta);

} // namespace monitoramento
