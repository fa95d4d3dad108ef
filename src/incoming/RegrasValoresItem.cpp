/*
 * Derives an incoming item's unit price from its goods value and the goods value from the price,
 * and works out its stock cost for one row or over a chain of invoices. An empty optional tells
 * the caller to leave the field alone. `CustoItem` costs one row, `CustoDaCadeia` sums such rows
 * through lookups the caller passes in, and `CustoUnitario` divides that sum. The cost shares and
 * the price gross-up are multiplied out in 128 bits before a single division. Nothing is kept
 * between calls.
 */
#include "incoming/RegrasValoresItem.h"

#include <set>

namespace valoresitem {

// A tie moves away from zero: 0.125 at 2 places gives 0.13, where `RedondaValores` gives 0.12.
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
    // A discount of 100% would divide by zero, so it gives no price. Goods of 90.00 at 10% for 4
    // units give 90 / 0.9 / 4 = 25.
    if (resto == 0) return std::nullopt;
    return Decimal10::Fracao(__int128(valorMercadoria.Raw()) * 1000000, resto * quantidadeConversao.Raw());
}

std::optional<Currency> ValorTotalItem(Currency quantidadeConversao, Decimal10 valorUnitarioItem,
                                       Currency percentualDesconto, Currency valorDesconto) {
    const Currency bruto = Redonda(valorUnitarioItem.Vezes(quantidadeConversao), 2);
    if (bruto.IsZero()) return std::nullopt;
    // A percentage other than 0 wins over the discount value. 4 units at 25 gross 100.00, and 10%
    // off leaves 90.00.
    const Currency desconto =
        percentualDesconto.IsZero() ? valorDesconto : bruto.Multiplica(percentualDesconto).Divide(100);
    return bruto - desconto;
}

} // namespace valoresitem

namespace valoresitem {

namespace {

// a x b / c at four places, rounded once (halves to even); 0 when c is 0
Currency MulDiv(Currency a, Currency b, Currency c) {
    if (c.IsZero()) return Currency();
    const __int128 n = __int128(a.Raw()) * b.Raw();
    const __int128 d = c.Raw();
    // Integer division truncates toward zero, so the correction below steps away from zero. 0.0003
    // x 0.5 / 1 is raw 15000 / 10000: quotient 1 and a tie, and as 1 is odd the result is 0.0002.
    __int128 q = n / d, r = n % d;
    if (r != 0) {
        // The sign comes from the operands because a quotient of 0 has none.
        const bool negativo = (n < 0) != (d < 0);
        const __int128 r2 = (r < 0 ? -r : r) * 2, dd = d < 0 ? -d : d;
        if (r2 > dd || (r2 == dd && (q % 2) != 0)) q += negativo ? -1 : 1;
    }
    return Currency::FromRaw(qint64(q));
}

const Currency kCem = Currency::FromUnits(100);

Currency Percentual(Currency percentual, Currency valor) {
    return MulDiv(percentual, valor, kCem);
}

} // namespace

Currency CustoItem(const LinhaCusto &r) {
    const Currency vm = r.valorMercadoria;
    // the row's share of the header: value x VM / products total
    const Currency d = MulDiv(r.descontosNota, vm, r.totalProdutosNota);
    const Currency e = MulDiv(r.despesasNota, vm, r.totalProdutosNota);
    const Currency f = MulDiv(r.freteNota, vm, r.totalProdutosNota);
    const Currency s = r.percentualDesconto.IsZero() ? r.valorDesconto : Percentual(r.percentualDesconto, vm);
    const Currency a = r.percentualAcrescimo.IsZero() ? r.valorAcrescimo : Percentual(r.percentualAcrescimo, vm);
    const Currency creditoIpi = r.creditaIpi ? Percentual(r.ipi, vm) : Currency();
    Currency creditoIcms;
    if (r.creditaIcms) {
        // The ICMS credit base takes in both discounts and the surcharge, but not the shares of
        // expenses and freight.
        const Currency n = vm - d - s + a;
        const Currency reduzida = n - Percentual(r.reducaoIcms, n);
        // a base reduced to nothing owes no ICMS, so it credits none
        creditoIcms = reduzida.IsZero() ? Currency() : Percentual(r.icms, reduzida);
    }
    const Currency pis = r.creditaPis ? r.valorPisNfe : Currency();
    const Currency cofins = r.creditaCofins ? r.valorCofinsNfe : Currency();
    const Currency difal = r.creditaDifal ? r.valorDiferencialAliquota : Currency();
    return r.valorIpi + vm - creditoIpi - creditoIcms - pis - cofins + a - s - d + e + f + r.valorIcmsSt + difal;
}

CustoCadeia CustoDaCadeia(const NotaCadeia &propria, const LinhaCusto &linhaPropria,
                          const std::function<std::optional<NotaCadeia>(const NotaCadeia &)> &complemento,
                          const std::function<std::optional<NotaCadeia>(const NotaCadeia &)> &origem,
                          const std::function<std::optional<LinhaCusto>(qint64 chave)> &linhaDe) {
    NotaCadeia atual = propria;
    std::set<qint64> vistas{atual.chave};
    while (auto proxima = complemento(atual)) {
        if (!vistas.insert(proxima->chave).second) break;
        atual = *proxima;
    }
    CustoCadeia c;
    // The walk back meets the same invoices again; with the old keys kept it would stop at once.
    vistas.clear();
    for (std::optional<NotaCadeia> nota = atual; nota && vistas.insert(nota->chave).second; nota = origem(*nota)) {
        // An invoice counts here even when `linhaDe` finds no row for it.
        ++c.notas;
        if (nota->chave == propria.chave) {
            c.total += CustoItem(linhaPropria);
            c.quantidade += linhaPropria.quantidadeUnd;
        } else if (auto linha = linhaDe(nota->chave)) {
            c.total += CustoItem(*linha);
            c.quantidade += linha->quantidadeUnd;
        }
    }
    return c;
}

Decimal10 CustoUnitario(const CustoCadeia &c) {
    // An invoice of 100.00 for 10 units and a complement of 20.00 with quantity 0 give 12.00 a
    // unit.
    return Decimal10::Quociente(c.total, c.quantidade.IsZero() ? Currency::FromUnits(1) : c.quantidade);
}

} // namespace valoresitem
