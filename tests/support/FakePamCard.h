// The freight-payment card service's port WSTransacional as the carrier
// register calls it, kept in memory, for the tests and the demo's stand-in
// (fake-services). It serves POSTs to a path ending in
// "/sistemapamcard/services/WSTransacional" and answers in the namespace the
// request's "execute" element came in:
//   FindCard            a known card (the demo's 6036123456789012 and every
//                       one included since): code 0 and seven fields, the
//                       seventh "viagem.cartao.status.descricao"; else code 1
//   InsertCardFreight   the card and the bearer's CPF required: code 0 and the
//                       card known from then on; else code 2 naming the keys
//   any other context   code 99
// A request that is not an "execute" with a context, or the card
// 0000000000000000, is answered with a SOAP fault.
#pragma once

#include "support/FakeHttpServer.h"

#include <QMap>
#include <QMutex>

namespace fake {

class FakePamCard {
public:
    FakePamCard();
    // Thread-safe: FakeHttpServer calls it from its own thread.
    HttpAnswer Responde(const SeenRequest &pedido);
    static bool Atende(const SeenRequest &pedido);

private:
    QMutex mutex_;
    QMap<QString, QString> portadores_; // card number -> bearer's name
};

} // namespace fake
