// The cargo insurer's endorsement port (averbaCTe, RPC/encoded, ISO-8859-1)
// as the manager calls it, kept in memory, for the tests and the demo's
// stand-in (fake-services). It serves POSTs to a path ending in
// "/averbacao/webserver.php" and answers with the insurer's reply document:
//   a CT-e's authorised XML   endorsed, protocol "ATM" + the access key's last
//                             17 digits; the same key again while endorsed:
//                             error "001", "Documento já averbado"
//   a cancellation's XML      (event 110111) withdrawn with the key's protocol
//   no access key             error "003"
// A request without login, password or insurer code is answered with error
// "100"; another operation with a SOAP fault.
#pragma once

#include "support/FakeHttpServer.h"

#include <QSet>
#include <QMutex>

namespace fake {

class FakeSeguradora {
public:
    // Thread-safe: FakeHttpServer calls it from its own thread.
    HttpAnswer Responde(const SeenRequest &pedido);
    static bool Atende(const SeenRequest &pedido);

private:
    QMutex mutex_;
    QSet<QString> averbadas_; // access keys of the living endorsements
};

} // namespace fake
