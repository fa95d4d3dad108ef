// The reclassification webhook and the card checkout as their APIs answer,
// kept in memory, for the tests and for the demo's stand-in (fake-services).
// Requests are told apart by the end of their path, so the services may sit
// under any base address:
//   POST .../reclassificacao            the webhook: {"status":"OK","message":...}
//   POST .../token                      a bearer token (Basic credentials)
//   POST .../products                   a payment link (id, shortUrl, price, expirationDate)
//   PUT|GET|DELETE .../products/{id}    the link changed, read or removed
//   GET .../products/{id}/payments      the link's order; the buyer pays the
//                                       link (authorised) on its first query
//   GET .../orders/{number}             the order's cart and payment
//   PUT .../orders/{number}/capture[?amount=cents]   status 2, or the status
//   PUT .../orders/{number}/void[?amount=cents]      that forbids it; void 5
// Every checkout call but the token's needs a bearer token of this fake.
// Statuses of an order: 1 pending, 2 paid (captured), 3 denied, 4 expired,
// 5 voided, 6 not finished, 7 authorised, 8 charged back.
#pragma once

#include "support/FakeHttpServer.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>

#include <functional>

namespace fake {

class FakeServicos {
public:
    FakeServicos();
    // Thread-safe: FakeHttpServer calls it from its own thread.
    HttpAnswer Responde(const SeenRequest &pedido);
    // The responder to hand to FakeHttpServer::Respond (this must outlive it).
    std::function<HttpAnswer(const SeenRequest &)> Responder();

    // The clock of the dates the services write (local time, no zone).
    std::function<QDateTime()> Agora = [] { return QDateTime::currentDateTime(); };
    // Sets the status of an order (by its number) as the checkout would.
    void DefineStatus(const QString &orderNumber, int status);

private:
    struct Link {
        QString id, nome, shortUrl, orderNumber;
        qint64 preco = 0;
        QDateTime criado, expira;
        int status = 0; // 0: not paid yet
    };
    HttpAnswer Checkout(const SeenRequest &pedido, const QStringList &partes, const QHash<QString, QString> &query);
    Link *PorPedido(const QString &orderNumber);
    QByteArray LinkJson(const Link &l) const;

    QMutex mutex_;
    QHash<QString, Link> links_;
    quint64 numero_ = 0;
    QString prefixo_;
};

} // namespace fake
