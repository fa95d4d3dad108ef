// The slip-registration service as the client reads it, for the tests and
// the demo's stand-in (fake-services): every slip included is registered as
// "ID-" + its slip number, every registered slip is printable, and a batch
// print's PDF is ready at once (protocol "P-77").
//   POST /api/v1/boletos/lote               {"_dados":{"_sucesso":[{"idintegracao":...}],"_falha":[]}}
//   GET  /api/v1/boletos?IdIntegracao=a,b   {"_dados":[{"idintegracao","situacao":"REGISTRADO"}...]}
//   POST /api/v1/boletos/impressao/lote     {"_dados":{"protocolo":"P-77"}}
//   GET  /api/v1/boletos/impressao/lote/P-77  the PDF
#pragma once

#include "support/FakeHttpServer.h"

namespace fake {

class FakePlugBoleto {
public:
    static bool Atende(const SeenRequest &pedido);
    static HttpAnswer Responde(const SeenRequest &pedido);
};

} // namespace fake
