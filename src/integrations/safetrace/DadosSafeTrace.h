// The traceability data of one order: its boxes and the slaughter behind
// them, read from the production, livestock and sales tables.
#pragma once

#include "integrations/safetrace/U_IntegracaoSafeTrace.h"
#include "integrations/safetrace/WSIntegracaoSafeTrace.h"

namespace safetrace {

// Whether a client takes part in the service: some client with the service
// active shares its head office's CNPJ (CGC_MATRIZ, else its own CGC). A
// condition on the client alias C.
extern const char *const kGrupoAtivo;

// The order as the service takes it: the order's own fields, one box per
// batch of its items shipped on an outgoing invoice, and one entry per
// slaughter record behind the production tables of its boxes (quarters
// deboned there, and quarters deboned into the smaller cuts that table
// re-processed). Raises data::Exception on a bar code that is no number.
pedido MontaPedidoSafeTrace(const ParametrosSafeTrace &p, qint64 sequencialPedido);

} // namespace safetrace
