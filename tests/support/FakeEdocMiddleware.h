// A stand-in of the e-document middleware on 127.0.0.1: scripted text
// replies per method and path under "/ManagerAPIWeb/" (the fixtures of
// tests/fixtures/edoc by default), each request kept with its cookie, its
// query and its decoded form fields, and the PDF addresses it hands out
// served. Plain Qt, so the demo's fake-services program runs it too.
#pragma once

#include "support/FakeHttpServer.h"

#include <QMap>
#include <QMutex>
#include <QString>
#include <QUrlQuery>

#include <functional>
#include <optional>

namespace fake {

struct EdocRequest {
    QByteArray method;
    QString path;  // without the query
    QString query; // as sent (still encoded)
    QByteArray cookie;
    QMap<QString, QString> form;  // POST fields, decoded
    QMap<QString, QString> campos; // query fields, decoded ("Filtro" = "chave=...")
    QByteArray body;
};

class FakeEdocMiddleware {
public:
    FakeEdocMiddleware();
    ~FakeEdocMiddleware();

    void Start(const QString &certPemFile = {}, const QString &keyPemFile = {}, quint16 porta = 0);
    quint16 port() const { return server_.port(); }
    FakeHttpServer &server() { return server_; }

    // The reply to a method and path; a path may name its first query item
    // ("/ManagerAPIWeb/nfe/modo?GetConfig", letter case ignored), which wins
    // over the bare path. The last one set wins. An unknown path answers
    // "EXCEPTION|Operação desconhecida|" + path.
    void Responde(const QByteArray &method, const QString &path, const HttpAnswer &answer);
    void Responde(const QByteArray &method, const QString &path, const QByteArray &texto);
    // A reply chosen from the whole request (its query and form fields),
    // asked before the replies by path; no answer falls back to them.
    using Escolha = std::function<std::optional<HttpAnswer>(const EdocRequest &)>;
    void RespondeCom(Escolha escolha);
    // A fixture of tests/fixtures/edoc (or the folder given to LoadFixtures).
    void RespondeFixture(const QByteArray &method, const QString &path, const QString &arquivo);
    // The replies of a folder: each file "GET_nfe_status.txt" answers GET
    // /ManagerAPIWeb/nfe/status (underscores after the method are slashes,
    // "@" the query's "?": "GET_nfe_modo@GetConfig.txt").
    void LoadFixtures(const QString &pasta);

    // The address of a PDF the middleware prints (served as application/pdf).
    QString PdfUrl(const QString &nome) const;

    QList<EdocRequest> Pedidos() const;
    void Limpa();

    // Decodes a form-encoded value ("+" is a blank).
    static QString Decodifica(const QByteArray &valor);
    static QMap<QString, QString> Campos(const QByteArray &texto);

private:
    HttpAnswer Atende(const SeenRequest &r);
    FakeHttpServer server_;
    mutable QMutex mutex_;
    QMap<QString, HttpAnswer> respostas_;
    Escolha escolha_;
    QList<EdocRequest> pedidos_;
};

// The folder of the middleware fixtures in the source tree.
QString EdocFixtures();

} // namespace fake
