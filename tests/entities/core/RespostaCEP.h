// The postal-code service's answer to a lookup, as the fake SOAP server on
// 127.0.0.1 sends it: one CepStruct per address (municipality code, CEP of
// eight digits, street, state, municipality, district).
#pragma once

#include "support/FakeCep.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>

namespace entidadeteste {

inline QByteArray Resposta(const QList<QStringList> &enderecos, const char *operacao = "ConsultaCep") {
    return fake::RespostaCep(enderecos, operacao);
}

// Points the postal-code lookup at the fake service (its settings), and back.
inline void ApontaServicoCEP(const QUrl &servico) {
    qputenv("ERP_CEP_URL", servico.toString().toUtf8());
    qputenv("ERP_CEP_CHAVE", "chave-de-teste");
    qputenv("ERP_CEP_TEMPO_MS", "2000");
}
inline void DesapontaServicoCEP() {
    qunsetenv("ERP_CEP_URL");
    qunsetenv("ERP_CEP_CHAVE");
    qunsetenv("ERP_CEP_TEMPO_MS");
}

} // namespace entidadeteste
