// The value rules of an incoming item that need no window: the item
// editor's two roundings and its unit price and goods value. The editor's
// `Redonda` is the server's ROUND (halves away from zero), computed here
// without a round trip; `RedondaValores` rounds halves to even. Unit prices
// keep ten decimals (data::Decimal10), amounts four.
#pragma once

#include "platform/data/Currency.h"
#include "platform/data/Decimal10.h"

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

} // namespace valoresitem
