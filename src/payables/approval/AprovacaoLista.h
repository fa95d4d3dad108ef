// The statements of the payables approval desk: one list per approval
// situation, each the union of twelve blocks (payable titles, bank movements,
// collection instructions and occurrences; created by the user, by his
// subordinates, or redirected to him), and the small statements of the desk.
#pragma once

#include <QString>

namespace aprovacao {

enum class Situacao { Pendentes, Vistados, Aprovados, NaoAprovados };

// "N", "V", "A", "R".
QString CodigoSituacao(Situacao s);

// The list statement of the situation, with the supplier regions
// ("CRITERIO-E") switched on. Parameters :EMPRESA and :FORNECEDOR (numbers),
// and :DATAINIC and :DATAFINA (dates) for "Aprovados" and "Não Aprovados".
QString TextoLista(Situacao s);

// The user's approval profile (APROVACAO_PAGAMENTO, APROVACAO_MODO).
QString TextoPermissao();
// The largest number of approvals required over the companies (:codigo_empresa, 0 = all).
QString TextoParametros();
// Whether the row's company allows rejection (:CODIGO_EMPRESA).
QString TextoHabilitaNaoAprovar();
// The companies of the filter, with row 0 "<Todas>".
QString TextoEmpresas();
// The cost lines of a payable title (:SEQUENCIAL_TITULO_PAGAR).
QString TextoCustoTituloPagar();

} // namespace aprovacao
