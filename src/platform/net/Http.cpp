/*
 * Runs each HTTP call on a thread owned by the client while the calling thread sleeps on a
 * condition. Send puts the request in a shared Call and queues it to the Worker, whose reply
 * handlers fill the Call until the finished handler sets done. Send then turns the outcome into a
 * response or one EHttpError, shows a masked copy of the exchange to the process-wide hook, and
 * only after that returns or throws. Both sides hold the Call by shared pointer, so it outlives a
 * caller that gave up waiting.
 */
#include "platform/net/Http.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>

#include <optional>

namespace net {

namespace {

// Guards Hook(): hold it both to replace the hook and to copy it.
QMutex hookMutex;
HttpHook &Hook() {
    static HttpHook hook;
    return hook;
}

// State of one call, shared by the caller and the client's thread.
struct Call {
    HttpRequest request;
    // Counted from the start of clock, not from the moment the request goes out, so time spent
    // queued or reading the CA file uses up the deadline too.
    qint64 deadlineMs = 0;
    qint64 maxBytes = 0;
    std::optional<QSslConfiguration> ssl;
    QElapsedTimer clock;

    // Written on the client's thread until done is set.
    QByteArray body;
    bool timedOut = false;
    bool tooLarge = false;
    // Texts from SslProblem without repeats, in the order Qt reported them; Send joins them with
    // "; ".
    QStringList sslProblems;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QString errorText;
    int status = 0;
    QByteArray reason;
    HttpHeaders headers;

    // Guards done. The worker writes the result fields before it takes this lock to set done, so a
    // caller that sees done under the lock may read them all without holding it.
    QMutex mutex;
    QWaitCondition cond;
    bool done = false;
};

// Several Qt errors share one text: a missing issuer can be reported both as
// UnableToGetLocalIssuerCertificate and as UnableToVerifyFirstCertificate, and the sslErrors
// handler then keeps the sentence once.
QString SslProblem(const QSslError &e) {
    switch (e.error()) {
    case QSslError::SelfSignedCertificate:
        return QStringLiteral("certificado autoassinado");
    case QSslError::SelfSignedCertificateInChain:
    case QSslError::UnableToGetLocalIssuerCertificate:
    case QSslError::UnableToGetIssuerCertificate:
    case QSslError::UnableToVerifyFirstCertificate:
    case QSslError::CertificateUntrusted:
        return QStringLiteral("certificado emitido por autoridade não confiável");
    case QSslError::HostNameMismatch:
        return QStringLiteral("o certificado não corresponde ao nome do servidor");
    case QSslError::CertificateExpired:
        return QStringLiteral("certificado vencido");
    case QSslError::CertificateNotYetValid:
        return QStringLiteral("certificado ainda não válido");
    case QSslError::CertificateRevoked:
        return QStringLiteral("certificado revogado");
    default:
        return e.errorString();
    }
}

// Lives on the client's thread, so Start must be reached through a queued call and never directly
// from the caller's thread.
class Worker : public QObject {
public:
    void Start(const std::shared_ptr<Call> &call) {
        // Created on the first call and not in a constructor: the Worker is built on the caller's
        // thread, while the manager has to belong to the thread that uses it.
        if (!nam_) nam_ = new QNetworkAccessManager(this);
        QNetworkRequest r(call->request.url);
        // With the manual policy a 3xx answer arrives as an ordinary status, which Send reports as
        // a failure.
        r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        // Cookies are neither sent nor stored and the cache is bypassed, so no call depends on an
        // earlier one made by the same manager.
        r.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        r.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        r.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        // Keeps the exchange on HTTP/1.1; HTTP/2 has no reason phrase, which Send quotes in its
        // status messages.
        r.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        // setRawHeader replaces a header of the same name, so of two entries with one name the
        // last is sent.
        for (const auto &h : call->request.headers)
            r.setRawHeader(h.first, h.second);
        if (call->ssl) r.setSslConfiguration(*call->ssl);

        // What remains of the deadline once the queue and the CA file took their share: with 30000
        // ms and 200 already gone, the timer gets 29800. A deadline already passed gives 0, and
        // the timer fires as soon as the event loop runs.
        const qint64 left = std::max<qint64>(0, call->deadlineMs - call->clock.elapsed());
        QNetworkReply *reply = call->request.method == "GET" && call->request.body.isEmpty()
                                   ? nam_->get(r)
                                   : nam_->sendCustomRequest(r, call->request.method, call->request.body);
        QPointer<QNetworkReply> guard(reply);
        // A child of the reply, so it goes away with it and cannot fire for a call that was
        // already cleaned up.
        auto *timer = new QTimer(reply);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, reply, [call, reply] {
            // The flag is set before abort() because aborting emits finished, whose handler reads
            // it.
            call->timedOut = true;
            reply->abort();
        });
        timer->start(int(std::min<qint64>(left, std::numeric_limits<int>::max())));

        // Refuses an oversized answer from its declared length, before the body is transferred:
        // under a cap of 1000 bytes, 1001 is aborted and 1000 goes on.
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [call, reply] {
            const QVariant len = reply->header(QNetworkRequest::ContentLengthHeader);
            if (len.isValid() && len.toLongLong() > call->maxBytes) {
                call->tooLarge = true;
                reply->abort();
            }
        });
        // Counts the bytes that really arrive, which covers answers that declare no length, such
        // as chunked ones.
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [call, reply] {
            call->body += reply->readAll();
            if (call->body.size() > call->maxBytes) {
                call->tooLarge = true;
                reply->abort();
            }
        });
        // Qt emits this before the reply finishes, so the reasons are already in the Call when
        // done is set.
        QObject::connect(reply, &QNetworkReply::sslErrors, reply, [call](const QList<QSslError> &errors) {
            // Never ignored: the handshake fails and the reason is reported.
            for (const QSslError &e : errors) {
                const QString p = SslProblem(e);
                if (!call->sslProblems.contains(p)) call->sslProblems << p;
            }
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [call, reply] {
            // Takes the bytes left since the last readyRead. After an abort by the timer or the
            // size cap nothing more is read.
            if (!call->tooLarge && !call->timedOut) call->body += reply->readAll();
            call->error = reply->error();
            call->errorText = reply->errorString();
            // The attribute is missing when no answer came, and toInt() then gives 0, the value
            // Send takes as "no HTTP status".
            call->status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            call->reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
            for (const auto &p : reply->rawHeaderPairs())
                call->headers.append(p);
            // Deferred, because this code is running inside a signal of that same reply.
            reply->deleteLater();
            QMutexLocker lock(&call->mutex);
            call->done = true;
            call->cond.wakeAll();
        });
    }

private:
    // Child of the Worker and therefore destroyed with it; null until the first Start.
    QNetworkAccessManager *nam_ = nullptr;
};

// The two authorization headers are hidden whole, whatever the secrets list holds: Basic carries
// the password inside a base64 text, where a search for the password itself finds nothing.
QByteArray Masked(const QByteArray &name, const QByteArray &value, const QStringList &secrets) {
    const QByteArray n = name.toLower();
    if (n == "authorization" || n == "proxy-authorization") return "****";
    return MaskSecrets(value, secrets);
}

HttpHeaders MaskHeaders(const HttpHeaders &headers, const QStringList &secrets) {
    HttpHeaders out;
    for (const auto &h : headers)
        out.emplaceBack(h.first, Masked(h.first, h.second, secrets));
    return out;
}

} // namespace

// Names compare without case. With repeated headers the first one wins, and an empty result stands
// both for a missing header and for an empty one.
QByteArray HttpResponse::Header(const QByteArray &name) const {
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
    return {};
}

EHttpError::EHttpError(Kind kind, const QString &message, int status, QByteArray body, HttpHeaders headers)
    : data::Exception(message), kind_(kind), status_(status), body_(std::move(body)),
      headers_(std::move(headers)) {}

// A call that had already copied the old hook may still run it after this returns, so whatever the
// old hook uses must stay alive until such calls end.
void SetHttpHook(HttpHook hook) {
    QMutexLocker lock(&hookMutex);
    Hook() = std::move(hook);
}

// Each secret is searched for in five forms, since a body or address may carry it encoded. For a&b
// these include a%26b and a&amp;b; for a/b the last form is a\/b, the optional slash escape some
// JSON writers use.
QByteArray MaskSecrets(QByteArray text, const QStringList &secrets) {
    for (const QString &s : secrets) {
        // An empty secret has no text to look for.
        if (s.isEmpty()) continue;
        // the JSON-escaped form: the string's JSON text without its quotes
        QByteArray json = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
        // The compact array text for abc is ["abc"], 7 bytes; dropping two at each end leaves the
        // 3 bytes of abc, with any escapes the JSON writer added.
        json = json.mid(2, json.size() - 4);
        QByteArray jsonBarras = json;
        jsonBarras.replace("/", "\\/");
        const QByteArray forms[] = {s.toUtf8(), QUrl::toPercentEncoding(s), s.toHtmlEscaped().toUtf8(), json,
                                    jsonBarras};
        for (const QByteArray &f : forms)
            text.replace(f, "****");
    }
    return text;
}

// QUrl gives port -1 when the address names none, so the default port is not shown: host srv with
// port 8443 gives srv:8443, without a port just srv.
QString HostLabel(const QUrl &url) {
    if (url.host().isEmpty()) return QStringLiteral("(endereço vazio)");
    return url.port() > 0 ? QStringLiteral("%1:%2").arg(url.host()).arg(url.port()) : url.host();
}

struct HttpClient::Impl {
    // Set before the thread starts and only read afterwards, so it needs no lock.
    HttpOptions options;
    QThread thread;
    Worker *worker = nullptr;
    QMutex sslMutex;
    // The https configuration, built on first use and then reused; a later change to the CA file
    // is not seen by this client.
    std::optional<QSslConfiguration> ssl;

    // Runs on the caller's thread, under a lock because several threads may call Send on one
    // client. It is stored only once complete: if the CA file cannot be read or holds no
    // certificate, the exception leaves ssl empty and the next https call tries again.
    QSslConfiguration Ssl() {
        QMutexLocker lock(&sslMutex);
        if (ssl) return *ssl;
        QSslConfiguration c = QSslConfiguration::defaultConfiguration();
        c.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!options.caFile.isEmpty()) {
            QFile f(options.caFile);
            if (!f.open(QIODevice::ReadOnly))
                throw EHttpError(
                    EHttpError::Kind::Request,
                    QStringLiteral("Não foi possível ler o arquivo de autoridades certificadoras "
                                   "\"%1\".")
                        .arg(options.caFile));
            const QList<QSslCertificate> certs = QSslCertificate::fromData(f.readAll(), QSsl::Pem);
            if (certs.isEmpty())
                throw EHttpError(EHttpError::Kind::Request,
                                 QStringLiteral("O arquivo de autoridades certificadoras \"%1\" não contém "
                                                "certificados.")
                                     .arg(options.caFile));
            // Adds to the default authorities and does not replace them, so public certificates
            // keep working beside a private one.
            c.addCaCertificates(certs);
        }
        ssl = c;
        return c;
    }
};

HttpClient::HttpClient(HttpOptions options) : d(std::make_unique<Impl>()) {
    d->options = std::move(options);
    d->thread.setObjectName(QStringLiteral("net::HttpClient"));
    d->worker = new Worker;
    d->worker->moveToThread(&d->thread);
    // The Worker has no parent, as moveToThread requires, so this connection is what frees it,
    // along with its manager, when the thread ends.
    QObject::connect(&d->thread, &QThread::finished, d->worker, &QObject::deleteLater);
    d->thread.start();
}

// Waits for the event loop to stop before Impl goes away, since a QThread must not be destroyed
// while running. No Send may still be in progress on another thread, because Send uses d.
HttpClient::~HttpClient() {
    d->thread.quit();
    d->thread.wait();
}

const HttpOptions &HttpClient::options() const {
    return d->options;
}

HttpResponse HttpClient::Post(const QUrl &url, const QByteArray &body, const HttpHeaders &headers,
                              const QStringList &secrets) {
    HttpRequest r;
    r.method = "POST";
    r.url = url;
    r.body = body;
    r.headers = headers;
    r.secrets = secrets;
    return Send(r);
}

HttpResponse HttpClient::Get(const QUrl &url, const HttpHeaders &headers, const QStringList &secrets) {
    HttpRequest r;
    r.method = "GET";
    r.url = url;
    r.headers = headers;
    r.secrets = secrets;
    return Send(r);
}

HttpResponse HttpClient::Send(const HttpRequest &request) {
    auto call = std::make_shared<Call>();
    call->clock.start();
    call->request = request;
    call->deadlineMs = d->options.deadlineMs;
    call->maxBytes = d->options.maxResponseBytes;
    const QString host = HostLabel(request.url);

    // Failures are collected here and not thrown at once, so that the hook at the end sees them
    // too.
    std::optional<EHttpError> failure;
    HttpResponse response;
    bool done = false;
    const QString scheme = request.url.scheme().toLower();
    // Requires an absolute http or https address: srv:8080 parses with srv as its scheme and no
    // host, and ends here as a Request failure.
    if (!request.url.isValid() || request.url.host().isEmpty() || (scheme != "http" && scheme != "https")) {
        failure.emplace(EHttpError::Kind::Request,
                        QStringLiteral("Endereço de serviço inválido: \"%1\".")
                            .arg(QString::fromUtf8(MaskSecrets(
                                request.url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery).toUtf8(),
                                request.secrets))));
    } else {
        // Only https needs the configuration, so a bad CA file does not affect plain http calls.
        try {
            if (scheme == "https") call->ssl = d->Ssl();
        } catch (const EHttpError &e) {
            failure.emplace(e);
        }
    }

    if (!failure) {
        Worker *worker = d->worker;
        QMetaObject::invokeMethod(
            worker, [worker, call] { worker->Start(call); }, Qt::QueuedConnection);
        // The client's thread ends the call at the deadline; the margin here only
        // guards against a thread that no longer answers.
        QMutexLocker lock(&call->mutex);
        // Waits can wake early, so done is checked again and the remaining time recomputed. With a
        // deadline of 30000 ms the caller gives up 35000 ms after the clock started.
        while (!call->done) {
            const qint64 left = call->deadlineMs + 5000 - call->clock.elapsed();
            if (left <= 0) break;
            call->cond.wait(&call->mutex, QDeadlineTimer(left));
        }
        // Copied under the lock. If it is false the worker may still be writing to the Call, so
        // the code below reads none of the result fields in that case.
        done = call->done;
        lock.unlock();

        // The order of these branches matters: the timer and the size cap both end the reply with
        // abort(), which leaves a cancellation error that says nothing of the cause, so their
        // flags are tested before the error code.
        if (!done || call->timedOut) {
            // The limit is shown in seconds without trailing zeros: 30000 gives 30 and 1500 gives
            // 1.5.
            failure.emplace(EHttpError::Kind::Timeout,
                            QStringLiteral("Tempo esgotado aguardando a resposta de %1 (prazo de %2 s).")
                                .arg(host)
                                .arg(QString::number(call->deadlineMs / 1000.0, 'g', 6)));
        } else if (call->tooLarge) {
            failure.emplace(EHttpError::Kind::TooLarge,
                            QStringLiteral("A resposta de %1 excede o tamanho máximo de %2 bytes.")
                                .arg(host)
                                .arg(call->maxBytes));
        } else if (!call->sslProblems.isEmpty() || call->error == QNetworkReply::SslHandshakeFailedError) {
            // Certificate problems are preferred to Qt's text; a handshake that failed for another
            // reason has none and falls back to it.
            const QString why = call->sslProblems.isEmpty() ? call->errorText : call->sslProblems.join("; ");
            failure.emplace(EHttpError::Kind::Tls,
                            QStringLiteral("Falha na conexão segura com %1: %2.").arg(host, why));
        } else if (call->error == QNetworkReply::ConnectionRefusedError) {
            failure.emplace(EHttpError::Kind::Refused, QStringLiteral("Conexão recusada por %1.").arg(host));
        } else if (call->status == 0 ||
                   (call->error != QNetworkReply::NoError && call->status >= 200 && call->status < 300)) {
            // Qt's text may quote the address, whose query can carry a token.
            QString why = call->errorText;
            why.replace(request.url.toString(), host);
            why = QString::fromUtf8(MaskSecrets(why.toUtf8(), request.secrets));
            failure.emplace(EHttpError::Kind::Transport,
                            QStringLiteral("Falha de comunicação com %1: %2.").arg(host, why));
        } else if (call->status < 200 || call->status >= 300) {
            // The reason phrase is the peer's text: it may echo a secret of the request.
            const QString reason =
                QString::fromUtf8(MaskSecrets(call->reason, request.secrets)).left(80).trimmed();
            // Qt also sets an error for statuses such as 404 or 500; those reach this branch
            // because only status 0, or an error alongside a 2xx such as a connection dropped
            // halfway through the body, counts as Transport.
            const bool redirect = call->status >= 300 && call->status < 400;
            QString destino;
            if (redirect) {
                // only the host the peer points at: its path or query may carry a secret
                QByteArray location;
                for (const auto &h : call->headers)
                    if (h.first.compare("location", Qt::CaseInsensitive) == 0) location = h.second;
                // A relative Location is resolved against the request, so /login names the host
                // that was called.
                const QUrl para = request.url.resolved(QUrl(QString::fromUtf8(location)));
                if (!location.isEmpty() && !para.host().isEmpty())
                    destino = QStringLiteral(" para %1").arg(HostLabel(para));
            }
            // The reason was masked before its cut to 80 characters, as a cut secret would no
            // longer match. The body and headers go into the exception unmasked, so callers must
            // mask them before logging.
            failure.emplace(EHttpError::Kind::Status,
                            redirect
                                ? QStringLiteral("O servidor %1 respondeu com redirecionamento (HTTP %2)%3, "
                                                 "que não é seguido.")
                                      .arg(host)
                                      .arg(call->status)
                                      .arg(destino)
                                : QStringLiteral("O servidor %1 respondeu com o status HTTP %2%3.")
                                      .arg(host)
                                      .arg(call->status)
                                      .arg(reason.isEmpty() ? QString() : " " + reason),
                            call->status, call->body, call->headers);
        } else {
            response.status = call->status;
            response.reason = call->reason;
            response.headers = call->headers;
            response.body = call->body;
        }
    }

    // The hook is copied under the lock and run outside it, so it may itself call Send or
    // SetHttpHook without a deadlock.
    HttpHook hook;
    {
        QMutexLocker lock(&hookMutex);
        hook = Hook();
    }
    if (hook) {
        HttpExchange x;
        x.method = request.method;
        x.url = QString::fromUtf8(
            MaskSecrets(request.url.toString(QUrl::RemoveUserInfo).toUtf8(), request.secrets));
        x.requestHeaders = MaskHeaders(request.headers, request.secrets);
        x.requestBody = MaskSecrets(request.body, request.secrets);
        // For a call that timed out, passed the cap or was never sent, the exchange keeps status 0
        // and no answer headers or body.
        const bool answered = done && !call->timedOut && !call->tooLarge;
        if (answered) {
            x.status = call->status;
            x.responseHeaders = MaskHeaders(call->headers, request.secrets);
            x.responseBody = MaskSecrets(call->body, request.secrets);
        }
        if (failure) x.error = failure->Message();
        x.elapsedMs = call->clock.elapsed();
        // Runs before the result is delivered: an exception thrown by the hook would reach the
        // caller in place of the response or the recorded failure.
        hook(x);
    }
    if (failure) throw *failure;
    return response;
}

} // namespace net
