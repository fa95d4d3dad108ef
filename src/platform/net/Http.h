// Blocking HTTP client for the module's outside services.
//
// A call blocks the calling thread until the answer is complete or the call's
// deadline passes; the network work runs on a thread owned by the client, and
// the caller waits on a condition (no nested event loop: no screen event or
// timer of the caller's thread runs meanwhile). Redirects are never followed,
// https is always verified (system CA store plus an optional CA file, host
// name included) and the answer's size is capped. Every failure is an
// EHttpError with a Portuguese text that names the host, never a credential
// or a body. A process-wide hook sees each exchange with the secrets masked.
#pragma once

#include "platform/data/Data.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

namespace net {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct HttpRequest {
    QByteArray method = "POST";
    QUrl url;
    HttpHeaders headers;
    QByteArray body;
    // Values that must never reach a log or a message (passwords, tokens).
    QStringList secrets;
};

struct HttpResponse {
    int status = 0;
    QByteArray reason;
    HttpHeaders headers;
    QByteArray body;
    QByteArray Header(const QByteArray &name) const;
};

struct HttpOptions {
    // One deadline for the whole call: connection, sending and the whole answer.
    int deadlineMs = 30000;
    // Answers beyond this size are refused.
    qint64 maxResponseBytes = 16 * 1024 * 1024;
    // PEM file with further trusted authorities, added to the system store.
    QString caFile;
};

class EHttpError : public data::Exception {
public:
    enum class Kind {
        Timeout,   // the deadline passed
        Refused,   // the peer refused the connection
        Tls,       // the secure connection failed (certificate, name, handshake)
        Status,    // the answer came with a status outside 2xx (redirects included)
        TooLarge,  // the answer passed the size cap
        Transport, // any other network failure (name not found, connection dropped)
        Request    // the call could not be made as asked (address, CA file)
    };
    EHttpError(Kind kind, const QString &message, int status = 0, QByteArray body = {},
               HttpHeaders headers = {});
    Kind kind() const { return kind_; }
    // The HTTP status of a Status failure (0 otherwise).
    int status() const { return status_; }
    // The answer's body of a Status failure, for callers that read faults from it;
    // never part of the message.
    const QByteArray &body() const { return body_; }
    const HttpHeaders &headers() const { return headers_; }

private:
    Kind kind_;
    int status_;
    QByteArray body_;
    HttpHeaders headers_;
};

// What the hook sees of one exchange; every secret of the request is masked
// in the address, the headers and both bodies.
struct HttpExchange {
    QByteArray method;
    QString url;
    HttpHeaders requestHeaders;
    QByteArray requestBody;
    int status = 0;
    HttpHeaders responseHeaders;
    QByteArray responseBody;
    QString error; // the failure's message, empty on success
    qint64 elapsedMs = 0;
};
using HttpHook = std::function<void(const HttpExchange &)>;

// Installs the process-wide hook (an empty function removes it); it runs on the
// caller's thread after each call, failed ones included.
void SetHttpHook(HttpHook hook);

// Replaces each secret (as given, percent-encoded and XML-escaped) by "****".
QByteArray MaskSecrets(QByteArray text, const QStringList &secrets);

// The host and port as messages name them (no user information, no path).
QString HostLabel(const QUrl &url);

class HttpClient {
public:
    explicit HttpClient(HttpOptions options = {});
    ~HttpClient();
    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;

    const HttpOptions &options() const;

    // Sends the request and waits for the whole answer; a status outside 2xx
    // throws EHttpError of kind Status with the body kept on the exception.
    HttpResponse Send(const HttpRequest &request);
    HttpResponse Post(const QUrl &url, const QByteArray &body, const HttpHeaders &headers = {},
                      const QStringList &secrets = {});
    HttpResponse Get(const QUrl &url, const HttpHeaders &headers = {}, const QStringList &secrets = {});

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace net
