// Records of the Safra payment file ("CNAB 400"): a header "REMESSA" /
// "PAGTOS FORNECED", one detail of 400 characters per item by its modality
// group and a trailer with the totals. Built from the host's rows and
// returned without the line end.
#pragma once

#include "bankfiles/remittance/RemessaComum.h"

namespace remessa::safra {

enum class Grupo { Conta, Cheque, Boleto };

// Credit in account, DOC and TED; cheque; everything else is a slip.
Grupo GrupoDaModalidade(const QString &modalidade);

// The amounts a detail writes, in cents.
struct ValoresSafra {
    qint64 pagamento = 0; // ValorPagamento
    qint64 descontos = 0;
    qint64 acrescimos = 0;
};

QString Header(const Campos &parametro, const Campos &pagamento, const QDate &hoje);
QString Detalhe(const Campos &parametro, const Campos &item, const ValoresSafra &v, qint64 sequencia);
QString Trailer(qint64 totalCentavos, qint64 acrescimosBoletos, qint64 descontosBoletos, qint64 sequencia);

} // namespace remessa::safra
