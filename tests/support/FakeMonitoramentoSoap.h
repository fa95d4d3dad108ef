// The delivery-monitoring service's SOAP port as the trip sender calls it,
// kept in memory, for the tests and the demo's stand-in (fake-services). It
// serves POSTs to a path ending in "/SiviraFullWebService.asmx" and answers in
// the namespace of the request's operation element:
//   ImportarViagem   a trip with its Identificador: Id (from 880001 on),
//                    "Viagem importada"; the same Identificador while its trip
//                    lives: Id 0, "Viagem já importada"
//   CancelarViagem   a living trip's IdViagem: Id = IdViagem, "Viagem
//                    cancelada"; any other: Id 0, "Viagem não encontrada"
// A request without a login or a password, or of another operation, is
// answered with a SOAP fault.
#pragma once

#include "support/FakeHttpServer.h"

#include <QMap>
#include <QMutex>

namespace fake {

class FakeMonitoramentoSoap {
public:
    // Thread-safe: FakeHttpServer calls it from its own thread.
    HttpAnswer Responde(const SeenRequest &pedido);
    static bool Atende(const SeenRequest &pedido);

private:
    QMutex mutex_;
    QMap<QString, qint64> viagens_; // Identificador -> Id of the living trips
    qint64 proxima_ = 880001;
};

} // namespace fake
