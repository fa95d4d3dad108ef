// The bar-code kinds of the banks and where each piece of their slips lies
// (VORNA_FIN.TIPO_CODBAR, VORNA_FIN.V_CONFIG_BOLETO), as the modality line
// cuts a slip code into its columns.
#pragma once

#include "payables/modality/RegrasModalidade.h"

namespace modalidade {

// The pieces of a kind for one layout (0: bar code, 1: typeable line), in
// their order; empty when the kind has none.
QVector<PecaBoleto> PecasDoTipoCodBar(qint64 idTipoCodBar, int tipo);

// The bank's default bar-code kind; 0 when it has none.
qint64 TipoCodBarPadraoBanco(qint64 banco);

// The description of a kind of the payee's bank; empty when the kind is of
// another bank or does not exist.
QString DescricaoTipoCodBar(qint64 idTipoCodBar, qint64 bancoFornecedor);

} // namespace modalidade
