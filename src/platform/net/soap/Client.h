// SOAP 1.1 client of one port type: writes the request envelope from the
// descriptors, posts it through the blocking HTTP client and reads the answer
// into a Value of the operation's result type.
//
// Every failure throws ESoapError; nothing half-read reaches the caller. The
// answer is untrusted XML: no DOCTYPE, size and depth capped, namespaces
// checked, members in any order, unknown elements skipped and listed.
#pragma once

#include "platform/data/Data.h"
#include "platform/net/Http.h"
#include "platform/net/soap/Contract.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace soap {

class ESoapError : public data::Exception {
public:
    enum class Kind {
        Fault,          // the service answered a SOAP fault (HTTP 500 or 200)
        HttpStatus,     // an HTTP status outside 2xx without a fault
        Transport,      // connection, TLS (the certificate's problem named) or network failure
        Timeout,        // the call's deadline passed
        InvalidAnswer,  // the answer is not the expected envelope
        RefusedRequest, // the request was not sent (a required value missing, a bad text, a bad address)
    };
    ESoapError(Kind kind, const QString &message) : data::Exception(message), kind_(kind) {}
    Kind kind() const { return kind_; }

    QString faultCode, faultString, faultDetail;
    int httpStatus = 0;
    // Invalid answers: where the reader stopped.
    qint64 line = 0, column = 0;
    QString path;

private:
    Kind kind_;
};

// Something of the answer that was set aside without failing the call: an
// element that is no member, an enumeration text that matches no literal.
struct Diagnostic {
    QString path;
    QString text;
    bool operator==(const Diagnostic &o) const = default;
};

struct CallResult {
    Value result; // Nil when the service answered a nil result: no envelope
    QList<Diagnostic> diagnostics;
};

// A typed answer: the result envelope, or none when the service answered nil.
template <class T> struct Reply {
    std::optional<T> value;
    QList<Diagnostic> diagnostics;
    bool isNil() const { return !value; }
    const T *operator->() const { return &*value; }
    T *operator->() { return &*value; }
    const T &operator*() const { return *value; }
};

template <class T> Reply<T> ToReply(CallResult r) {
    Reply<T> out;
    out.diagnostics = std::move(r.diagnostics);
    if (const Record *rec = r.result.record()) out.value = static_cast<const T &>(*rec);
    return out;
}

struct ClientOptions {
    net::HttpOptions http;
    int maxDepth = 64;
};

class Client {
public:
    Client(const PortDesc &port, const QUrl &endpoint, ClientOptions options = {});
    ~Client();

    const PortDesc &port() const { return port_; }
    const QUrl &endpoint() const { return endpoint_; }

    // One value per parameter, in order.
    CallResult Call(const OperationDesc &op, const std::vector<Value> &params);
    CallResult Call(const char *operation, const std::vector<Value> &params);

    // The request envelope as sent; the secret values met are added to secrets.
    QByteArray WriteRequest(const OperationDesc &op, const std::vector<Value> &params,
                            QStringList *secrets = nullptr) const;
    // Reads an answer's body (faults throw).
    CallResult ReadResponse(const OperationDesc &op, const QByteArray &body, int httpStatus = 200,
                            const QStringList &secrets = {}) const;

private:
    QByteArray Envelope(const OperationDesc &op, const std::vector<Value> &params,
                        QStringList *secrets) const;
    const PortDesc &port_;
    QUrl endpoint_;
    ClientOptions options_;
    std::unique_ptr<net::HttpClient> http_;
};

// A port type's client over its descriptor: the base of the generated port classes.
class PortClient {
public:
    PortClient(const PortDesc &port, const QUrl &address, ClientOptions options)
        : client_(port, address, std::move(options)) {}
    Client &client() { return client_; }

private:
    Client client_;
};

// Writes one record as the content of an element named name in ns (with the
// standard prefixes declared on it), for copies and tests.
QByteArray WriteRecordDocument(const Record &record, const char *ns, const char *name);
// Reads a record written by WriteRecordDocument (or any element of that shape).
CallResult ReadRecordDocument(const RecordDesc &desc, const QByteArray &xml, int maxDepth = 64);

} // namespace soap
