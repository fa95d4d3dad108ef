// An HTTP server on 127.0.0.1 (any free port) with scripted answers, run on a
// thread of its own so that a test may block in a client call meanwhile.
// Each request is kept for the test to inspect. With a certificate and key
// it speaks TLS.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace fake {

using Headers = QList<QPair<QByteArray, QByteArray>>;

struct HttpAnswer {
    int status = 200;
    QByteArray reason = "OK";
    Headers headers;
    QByteArray body;
    int delayMs = 0;              // wait this long before the status line
    int dripMs = 0;               // then send one byte every dripMs
    qint64 closeAfter = -1;       // close after so many bytes of the body (the length still says all)
    bool silence = false;         // read the request and never answer
    bool noContentLength = false; // the body ends when the connection closes

    static HttpAnswer Body(const QByteArray &body, const QByteArray &contentType = "text/plain");
    static HttpAnswer Status(int status, const QByteArray &body = {}, const QByteArray &contentType = {});
};

struct SeenRequest {
    QByteArray method;
    QByteArray path;
    Headers headers;
    QByteArray body;
    QByteArray Header(const QByteArray &name) const;
};

class FakeHttpServer {
public:
    FakeHttpServer();
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer &) = delete;
    FakeHttpServer &operator=(const FakeHttpServer &) = delete;

    // Listens on 127.0.0.1 (on fixedPort when given, a demo's stand-in);
    // with both files given, every connection is TLS.
    void Start(const QString &certPemFile = {}, const QString &keyPemFile = {}, quint16 fixedPort = 0);
    quint16 port() const;
    // The server's address; host may name 127.0.0.1 otherwise (e.g. "localhost").
    QUrl Url(const QString &path = "/", const QString &host = "127.0.0.1") const;

    // Answers are used in the order given; once they run out, the last one used
    // serves every later request.
    void Answer(const HttpAnswer &answer);
    void ClearAnswers();
    // Answers each request from what it asked (set before the requests come).
    void Respond(std::function<HttpAnswer(const SeenRequest &)> responder);

    QList<SeenRequest> Requests() const;
    // Waits (without an event loop of the caller) until n requests arrived.
    bool WaitForRequests(int n, int timeoutMs = 5000) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace fake
