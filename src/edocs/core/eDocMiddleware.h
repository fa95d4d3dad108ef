// The manager's client of the e-document middleware (the form's IdHTTP1):
// the server address, the reply delimiter and the session cookie, which
// carries group, user and password because the middleware asks for them so.
// The password is a request secret: the HTTP hook and every message see it
// masked. One deadline per request (ERP_EDOC_PRAZO).
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace edoc {

class TClienteMiddleware {
public:
    QString ServerURL;   // scheme + "://" + host + ":" + port
    QString delimitador; // the reply's column delimiter

    // Replaces the request headers by the one cookie line of the session.
    void DefineCookie(const QString &cnpj, const QString &grupo, const QString &usuario, const QString &senha);
    bool Configurado() const { return !ServerURL.isEmpty(); }

    // GET ServerURL + caminho ("/ManagerAPIWeb/..." with its query already
    // encoded); the reply's text. Raises EeDoc with a Portuguese message
    // (EeDocSemResposta when no reply came at all).
    QString Get(const QString &caminho) const;
    // POST of form fields (each value through CodificaURL).
    QString Post(const QString &caminho, const QList<QPair<QString, QString>> &campos) const;
    // The PDF at an address the middleware handed out: fetched only from the
    // middleware's own host (http or https), under the same deadline and
    // size cap, and only when it begins with "%PDF-"; raises EeDoc otherwise.
    QByteArray BaixaPdf(const QString &endereco) const;

private:
    QString Envia(const QByteArray &metodo, const QString &caminho, const QByteArray &corpo) const;
    QByteArray cookie_;
    QString senha_;
};

} // namespace edoc
