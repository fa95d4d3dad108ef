#include "support/FakeHttpServer.h"

#include <QFile>
#include <QMutex>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>

#include <stdexcept>

namespace fake {

HttpAnswer HttpAnswer::Body(const QByteArray &body, const QByteArray &contentType) {
    HttpAnswer a;
    a.body = body;
    if (!contentType.isEmpty()) a.headers.emplaceBack("Content-Type", contentType);
    return a;
}

HttpAnswer HttpAnswer::Status(int status, const QByteArray &body, const QByteArray &contentType) {
    HttpAnswer a;
    a.status = status;
    a.reason = status == 404 ? "Not Found" : status == 500 ? "Internal Server Error" : "Status";
    a.body = body;
    if (!contentType.isEmpty()) a.headers.emplaceBack("Content-Type", contentType);
    return a;
}

QByteArray SeenRequest::Header(const QByteArray &name) const {
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
    return {};
}

namespace {

class Engine : public QTcpServer {
public:
    struct Shared {
        mutable QMutex mutex;
        mutable QWaitCondition cond;
        QList<HttpAnswer> script;
        QList<SeenRequest> seen;
        HttpAnswer last;
        std::function<HttpAnswer(const SeenRequest &)> responder;
    };
    explicit Engine(Shared *shared) : shared_(shared) {}
    QSslCertificate cert;
    QSslKey key;

protected:
    void incomingConnection(qintptr fd) override {
        QTcpSocket *sock;
        if (!cert.isNull()) {
            auto *ssl = new QSslSocket(this);
            if (!ssl->setSocketDescriptor(fd)) {
                delete ssl;
                return;
            }
            ssl->setLocalCertificate(cert);
            ssl->setPrivateKey(key);
            ssl->setPeerVerifyMode(QSslSocket::VerifyNone);
            QObject::connect(ssl, &QSslSocket::sslErrors, ssl, [](const QList<QSslError> &) {});
            ssl->startServerEncryption();
            sock = ssl;
        } else {
            sock = new QTcpSocket(this);
            if (!sock->setSocketDescriptor(fd)) {
                delete sock;
                return;
            }
        }
        auto buffer = std::make_shared<QByteArray>();
        auto answered = std::make_shared<bool>(false);
        QObject::connect(sock, &QTcpSocket::disconnected, sock, &QObject::deleteLater);
        QObject::connect(sock, &QTcpSocket::readyRead, sock, [this, sock, buffer, answered] {
            *buffer += sock->readAll();
            if (*answered) return;
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0) return;
            SeenRequest r;
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            r.method = first.value(0);
            r.path = first.value(1);
            qint64 length = 0;
            for (int i = 1; i < lines.size(); ++i) {
                const int colon = lines[i].indexOf(':');
                if (colon < 0) continue;
                const QByteArray name = lines[i].left(colon).trimmed();
                const QByteArray value = lines[i].mid(colon + 1).trimmed();
                r.headers.emplaceBack(name, value);
                if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) length = value.toLongLong();
            }
            if (buffer->size() < end + 4 + length) return;
            r.body = buffer->mid(end + 4, length);
            *answered = true;
            HttpAnswer a;
            {
                QMutexLocker lock(&shared_->mutex);
                shared_->seen.append(r);
                if (shared_->responder)
                    a = shared_->responder(r);
                else if (!shared_->script.isEmpty())
                    a = shared_->last = shared_->script.takeFirst();
                else
                    a = shared_->last;
                shared_->cond.wakeAll();
            }
            if (a.silence) return;
            if (a.delayMs > 0)
                QTimer::singleShot(a.delayMs, sock, [sock, a] { Send(sock, a); });
            else
                Send(sock, a);
        });
    }

private:
    static void Send(QTcpSocket *sock, const HttpAnswer &a) {
        QByteArray out = "HTTP/1.1 " + QByteArray::number(a.status) + ' ' + a.reason + "\r\n";
        for (const auto &h : a.headers)
            out += h.first + ": " + h.second + "\r\n";
        if (!a.noContentLength) out += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
        out += "Connection: close\r\n\r\n";
        out += a.closeAfter >= 0 ? a.body.left(a.closeAfter) : a.body;
        if (a.dripMs <= 0) {
            sock->write(out);
            if (a.closeAfter >= 0) {
                sock->flush();
                sock->abort();
            } else {
                sock->disconnectFromHost();
            }
            return;
        }
        auto pos = std::make_shared<qint64>(0);
        auto *timer = new QTimer(sock);
        QObject::connect(timer, &QTimer::timeout, sock, [sock, timer, out, pos] {
            if (sock->state() != QAbstractSocket::ConnectedState) {
                timer->stop();
                return;
            }
            if (*pos >= out.size()) {
                timer->stop();
                sock->disconnectFromHost();
                return;
            }
            sock->write(out.mid(*pos, 1));
            ++*pos;
        });
        timer->start(a.dripMs);
    }

    Shared *shared_;
};

} // namespace

struct FakeHttpServer::Impl {
    QThread thread;
    Engine::Shared shared;
    Engine *engine = nullptr;
    quint16 port = 0;
    bool tls = false;
};

FakeHttpServer::FakeHttpServer() : d(std::make_unique<Impl>()) {}

FakeHttpServer::~FakeHttpServer() {
    if (d->engine) {
        Engine *e = d->engine;
        QMetaObject::invokeMethod(
            e, [e] { delete e; }, Qt::BlockingQueuedConnection);
    }
    d->thread.quit();
    d->thread.wait();
}

void FakeHttpServer::Start(const QString &certPemFile, const QString &keyPemFile, quint16 fixedPort) {
    d->engine = new Engine(&d->shared);
    if (!certPemFile.isEmpty()) {
        QFile c(certPemFile), k(keyPemFile);
        if (!c.open(QIODevice::ReadOnly) || !k.open(QIODevice::ReadOnly))
            throw std::runtime_error("FakeHttpServer: certificate or key not readable");
        d->engine->cert = QSslCertificate(c.readAll(), QSsl::Pem);
        d->engine->key = QSslKey(k.readAll(), QSsl::Rsa, QSsl::Pem);
        if (d->engine->cert.isNull() || d->engine->key.isNull())
            throw std::runtime_error("FakeHttpServer: certificate or key not valid");
        d->tls = true;
    }
    d->thread.start();
    d->engine->moveToThread(&d->thread);
    Engine *e = d->engine;
    bool ok = false;
    QMetaObject::invokeMethod(
        e, [e, &ok, fixedPort] { ok = e->listen(QHostAddress::LocalHost, fixedPort); }, Qt::BlockingQueuedConnection);
    if (!ok) throw std::runtime_error("FakeHttpServer: cannot listen on 127.0.0.1");
    d->port = e->serverPort();
}

quint16 FakeHttpServer::port() const {
    return d->port;
}

QUrl FakeHttpServer::Url(const QString &path, const QString &host) const {
    QUrl u;
    u.setScheme(d->tls ? "https" : "http");
    u.setHost(host);
    u.setPort(d->port);
    u.setPath(path);
    return u;
}

void FakeHttpServer::Answer(const HttpAnswer &answer) {
    QMutexLocker lock(&d->shared.mutex);
    d->shared.script.append(answer);
}

void FakeHttpServer::ClearAnswers() {
    QMutexLocker lock(&d->shared.mutex);
    d->shared.script.clear();
}

void FakeHttpServer::Respond(std::function<HttpAnswer(const SeenRequest &)> responder) {
    QMutexLocker lock(&d->shared.mutex);
    d->shared.responder = std::move(responder);
}

QList<SeenRequest> FakeHttpServer::Requests() const {
    QMutexLocker lock(&d->shared.mutex);
    return d->shared.seen;
}

bool FakeHttpServer::WaitForRequests(int n, int timeoutMs) const {
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&d->shared.mutex);
    while (d->shared.seen.size() < n)
        if (!d->shared.cond.wait(&d->shared.mutex, deadline)) return d->shared.seen.size() >= n;
    return true;
}

} // namespace fake
