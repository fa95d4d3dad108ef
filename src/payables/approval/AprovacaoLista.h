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

// How the list reads what it sums per item (cost lines, payments,
// occurrences, approval records). Grouped: once over the items of the
// situation, then joined; the best for a large situation, but only as good
// as the server's statistics: where they do not know the situation's items
// yet (it re-analyses a table only after a tenth of it has changed), the
// sums are planned as a single row and computed again for every item. By
// key: an index lookup per item, whose cost follows the items shown
// whatever the statistics say.
enum class Forma { Agrupada, PorChave };

// Up to this many items in a situation (all kinds), the desk reads its list by key.
constexpr qint64 kPorChaveAte = 20000;

// The list statement of the situation, with the supplier regions
// ("CRITERIO-E") switched on. Parameters :EMPRESA and :FORNECEDOR (numbers),
// and :DATAINIC and :DATAFINA (dates) for "Aprovados" and "Não Aprovados".
QString TextoLista(Situacao s, Forma f = Forma::Agrupada);

// The items of every kind in the situation, each kind counted up to
// :LIMITE (a number): ITENS.
QString TextoItensNaSituacao(Situacao s);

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
