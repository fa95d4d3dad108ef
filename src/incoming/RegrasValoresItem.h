// The value rules of an incoming item that need no window: the item
// editor's two roundings and its unit price and goods value. The editor's
// `Redonda` is the server's ROUND (halves away from zero), computed here
// without a round trip; `RedondaValores` rounds halves to even. Unit prices
// keep ten decimals (data::Decimal10), amounts four.
#pragma once

#include "platform/data/Currency.h"
#include "platform/data/Decimal10.h"

#include <functional>
#include <optional>

namespace valoresitem {

using data::Currency;
using data::Decimal10;

// Halves away from zero, as the database's round(numeric, casas).
Currency Redonda(Currency valor, int casas);
// Halves to even (every caller passes 2 places).
Currency RedondaValores(Currency valor, int casas);

// The unit price from the goods value, when the goods value is above 0 and
// the unit price is 0 or less: the gross value (goods plus the discount, or
// the goods grossed up by the discount percentage) over the purchase
// quantity, exact to ten places. Nothing when the rule does not apply or the
// purchase quantity is 0 (the price stays unset).
std::optional<Decimal10> ValorUnitarioItem(Currency valorMercadoria, Decimal10 valorUnitarioItem,
                                           Currency valorDesconto, Currency percentualDesconto,
                                           Currency quantidadeConversao);
// The goods value: gross = Redonda(quantity x unit price, 2) less the
// discount (the percentage of the gross, or the discount value); nothing
// when the gross is 0 (the field keeps its value).
std::optional<Currency> ValorTotalItem(Currency quantidadeConversao, Decimal10 valorUnitarioItem,
                                       Currency percentualDesconto, Currency valorDesconto);

// One row of the stock cost: the item's values and its invoice's totals.
struct LinhaCusto {
    Currency quantidadeUnd, valorMercadoria, valorIpi, valorIcmsSt;
    Currency totalProdutosNota, descontosNota, despesasNota, freteNota;
    Currency percentualDesconto, valorDesconto, percentualAcrescimo, valorAcrescimo;
    Currency ipi, icms, reducaoIcms, valorPisNfe, valorCofinsNfe, valorDiferencialAliquota;
    bool creditaIpi = false, creditaIcms = false, creditaPis = false, creditaCofins = false, creditaDifal = false;
};

// The stock cost of one row: goods value and IPI, less the credited taxes
// and the stock discount, plus the surcharge, the row's share of the
// invoice's expenses and freight less its share of the invoice's discount,
// plus ICMS ST and a credited DIFAL. Each share and percentage is computed
// exactly and rounded once to four places (halves to even). An ICMS reduced
// base of 0 credits no ICMS.
Currency CustoItem(const LinhaCusto &r);

// An invoice of a complement chain: key, company, the other party and
// whether that party is a client (a return).
struct NotaCadeia {
    qint64 chave = 0, empresa = 0, parte = 0;
    int devolucao = 0;
};
struct CustoCadeia {
    Currency total, quantidade;   // summed cost and stock quantity
    int notas = 0;                // invoices visited going back
};
// The cost of the edited item over its chain of complements: forward from
// the edited invoice to the last complement, then back, summing each
// invoice's row of the material (the edited row for the edited invoice). An
// invoice already visited ends a walk, so a cycle stops.
CustoCadeia CustoDaCadeia(const NotaCadeia &propria, const LinhaCusto &linhaPropria,
                          const std::function<std::optional<NotaCadeia>(const NotaCadeia &)> &complemento,
                          const std::function<std::optional<NotaCadeia>(const NotaCadeia &)> &origem,
                          const std::function<std::optional<LinhaCusto>(qint64 chave)> &linhaDe);
// The stock unit cost: total over quantity (1 when the quantity is 0), to ten places.
Decimal10 CustoUnitario(const CustoCadeia &c);

} // namespace valoresitem
