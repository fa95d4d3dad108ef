// Identification of supplier credits: a credit (VORNA_FIN.CREDITO_PAGAR)
// settles open titles of the same supplier, company and currency through
// bill rows (PAGAMENTO_FATURA) linked to it; it is identified while the net
// amounts linked equal its value. Each change is one transaction: the bill,
// its link and the credit's mark together.
#pragma once

#include "platform/data/Currency.h"

#include <QString>

namespace pagamentos {

enum CriterioCredito { ccChave = 0, ccNumeroTitulo = 1, ccCodigoBarras = 2 };

struct SituacaoCredito {
    data::Currency valor, total, pendente;
    bool identificado = false;
};

// The credit's value, what its bills hold and what is still pending.
SituacaoCredito LeSituacaoCredito(qint64 idCredito);
// Pays the title found by the criterion with the credit (its open value,
// additions and discounts by the company's switches at the credit's date);
// a refusal shows its message and stops silently. Returns the new bill key.
qint64 IdentificaTitulo(qint64 idCredito, CriterioCredito criterio, const QString &texto);
// Removes one bill of the credit (and its link); the mark follows.
void ExcluiIdentificacao(qint64 idCredito, qint64 idPagamentoFatura);

} // namespace pagamentos
