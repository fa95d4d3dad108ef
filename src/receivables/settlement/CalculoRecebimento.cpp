#include "receivables/settlement/CalculoRecebimento.h"

#include "payments/CalculoLinhaPagamento.h"

namespace recebimento {

bool TipoUmTitulo(const QString &tipo) {
    return tipo == QLatin1String("D") || tipo == QLatin1String("F") || tipo == QLatin1String("N");
}

bool TipoVariosTitulos(const QString &tipo) {
    return tipo == QLatin1String("B") || tipo == QLatin1String("C") || tipo == QLatin1String("V");
}

namespace {
// amount x percentage / 100, in cents half away from zero, computed exactly
Currency Percentual(Currency valor, Currency percentual) {
    // raw units are ten-thousandths: the product is in 1e-8 units, and a cent
    // of its hundredth part is 1e8 of them
    const __int128 p = __int128(valor.Raw()) * percentual.Raw();
    const __int128 escala = 100000000;
    __int128 q = p / escala;
    const __int128 r = p % escala;
    if ((r < 0 ? -r : r) * 2 >= escala) q += (p < 0 ? -1 : 1);
    return Currency::FromCents(qint64(q));
}
} // namespace

LinhaRecebimento CalculaLinhaRecebimento(const TituloAberto &t, const ChavesRecebimento &chaves,
                                         const QDate &dataBase, const QString &tipo, bool devolucaoTotal) {
    LinhaRecebimento l;
    if (devolucaoTotal && TipoUmTitulo(tipo)) {
        l.comContas = false;
        return l;
    }
    l.liquido = t.valorAtualizado;
    l.bruto = t.valorAberto;
    if (t.diasAtraso > 0) {
        for (int i = 0; i < 2; ++i) {
            if (chaves.multa[i]) l.acrescimo[i] += t.multa;
            if (chaves.mora[i]) l.acrescimo[i] += t.mora;
        }
    }
    const bool noPrazo = t.dataDesconto.isValid() && dataBase.isValid() && dataBase <= t.dataDesconto;
    const Currency descontoPrazo = noPrazo ? Percentual(l.bruto, t.desconto) : Currency();
    for (int i = 0; i < 2; ++i) {
        if (noPrazo && chaves.descontoAte[i]) l.desconto[i] += descontoPrazo;
        if (chaves.abatimento[i]) l.desconto[i] += t.abatimento;
    }
    // the net is what the row's parts make: a receipt stored as the list
    // worked it out reads the same as one the receipt dialog recomputed
    AtualizaValor(true, l.bruto, l.liquido, l.acrescimo[0], l.acrescimo[1], l.desconto[0], l.desconto[1]);
    return l;
}

void AtualizaValor(bool modoBruto, Currency &bruto, Currency &liquido, Currency acrescimo1, Currency acrescimo2,
                   Currency desconto1, Currency desconto2) {
    if (modoBruto)
        liquido = pagamentos::Liquido(bruto, acrescimo1, acrescimo2, desconto1, desconto2);
    else
        bruto = liquido - acrescimo1 - acrescimo2 + desconto1 + desconto2;
}

} // namespace recebimento
