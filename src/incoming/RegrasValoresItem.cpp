#include "incoming/RegrasValoresItem.h"

namespace valoresitem {

Currency Redonda(Currency valor, int casas) {
    return valor.ArredondaMeioAcima(casas);
}

Currency RedondaValores(Currency valor, int casas) {
    return valor.Redonda(casas);
}

std::optional<Decimal10> ValorUnitarioItem(Currency valorMercadoria, Decimal10 valorUnitarioItem,
                                           Currency valorDesconto, Currency percentualDesconto,
                                           Currency quantidadeConversao) {
    if (valorMercadoria <= Currency() || valorUnitarioItem > Decimal10()) return std::nullopt;
    if (quantidadeConversao.IsZero()) return std::nullopt;
    if (percentualDesconto <= Currency())
        return Decimal10::Quociente(valorMercadoria + valorDesconto, quantidadeConversao);
    // goods / ((100 - p) / 100) / quantity, in ten-thousandths g, p, q:
    // g 10^6 / ((10^6 - p) q), rounded once
    const __int128 resto = __int128(Currency::FromUnits(100).Raw()) - percentualDesconto.Raw();
    if (resto == 0) return std::nullopt;
    return Decimal10::Fracao(__int128(valorMercadoria.Raw()) * 1000000, resto * quantidadeConversao.Raw());
}

std::optional<Currency> ValorTotalItem(Currency quantidadeConversao, Decimal10 valorUnitarioItem,
                                       Currency percentualDesconto, Currency valorDesconto) {
    const Currency bruto = Redonda(valorUnitarioItem.Vezes(quantidadeConversao), 2);
    if (bruto.IsZero()) return std::nullopt;
    const Currency desconto =
        percentualDesconto.IsZero() ? valorDesconto : bruto.Multiplica(percentualDesconto).Divide(100);
    return bruto - desconto;
}

} // namespace valoresitem
