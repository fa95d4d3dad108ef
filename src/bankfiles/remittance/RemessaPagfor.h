// Records of the Bradesco Pagfor payment file (237, "CNAB 500"): a file
// header, one detail of 500 characters per item and a trailer, no lotes.
// Built from the host's rows and returned without the line end.
#pragma once

#include "bankfiles/remittance/RemessaComum.h"

namespace remessa::pagfor {

// The amounts a detail writes, in cents.
struct ValoresPagfor {
    qint64 pagamento = 0; // ValorPagamento
    qint64 descontos = 0;
    qint64 acrescimos = 0;
};

// The title number of document kinds 01 and 03: its first ten characters
// without the first "-" and the first "/".
QString NumeroTituloDocumento(const Campos &item);
// Whether that number is one the bank reads as a number.
bool NumeroTituloDocumentoValido(const Campos &item);

QString Header(const Campos &parametro, const Campos &pagamento, const QDateTime &agora);
// The record of an item of a modality outside the bank's table comes out
// short (its bank and information fields are missing).
QString Detalhe(const Campos &parametro, const Campos &pagamento, const Campos &item, const ValoresPagfor &v,
                qint64 sequencia);
QString Trailer(qint64 registros, qint64 totalCentavos, qint64 detalhes);

} // namespace remessa::pagfor
