// The postal-code service (the IKTWCep SOAP interface) as the client reads
// it, for the tests and the demo's stand-in (fake-services): the answer of a
// lookup built from its addresses, and a responder that knows a few demo
// addresses (requests to a path ending "/IKTWCep").
#pragma once

#include "support/FakeHttpServer.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace fake {

// The answer to ConsultaCep or ConsultaEndereco: one CepStruct per address
// (municipality code, CEP of eight digits, street, state, municipality,
// district).
QByteArray RespostaCep(const QList<QStringList> &enderecos, const char *operacao = "ConsultaCep");

class FakeCep {
public:
    static bool Atende(const SeenRequest &pedido);
    // ConsultaCep: the address of the CEP asked (none when unknown);
    // ConsultaEndereco: the addresses of the state asked.
    static HttpAnswer Responde(const SeenRequest &pedido);
};

} // namespace fake
