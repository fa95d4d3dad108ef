// The reclassification webhook: a reclassification document (products that
// leave the books under one code and come back under another) read from the
// database and posted to the API "QuorvaneWebhooks".
#pragma once

#include <QString>

namespace integracoes {

class TReclassificacao {
public:
    // Sends the document AId_Reclassificacao of kind ATipoReclassificacao
    // ("OP" reclassification table, "NF" incoming invoice, "FAT" shipped
    // products of a load manifest, "EP" deboning) with the operation letter
    // AOperacao ('I', 'U', 'D'). "OK" on success or when there is nothing to
    // send, else the error text or the reply; never raises.
    QString Post_Reclassificacao(const QString &AId_Reclassificacao, const QString &AOperacao,
                                 const QString &ATipoReclassificacao, const QString &AJsonRetorno);
};

} // namespace integracoes
