// Records of the Citibank (745) payment file: one "PAY" record of 600
// characters per item and a "TRL" trailer of 100, no header. Built from the
// host's rows and returned without the line end.
#pragma once

#include "bankfiles/remittance/RemessaComum.h"

namespace remessa::citibank {

// One item: sequence is the record's line number (the first item's is 2),
// the amount to pay in cents.
QString RegistroPay(const Campos &parametro, const Campos &pagamento, const Campos &item, qint64 sequencia,
                    qint64 valorCentavos);
QString RegistroTrl(qint64 quantidadeItens, qint64 totalCentavos);

} // namespace remessa::citibank
