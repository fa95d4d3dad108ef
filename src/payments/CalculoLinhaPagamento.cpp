/*
 * Computes the amounts of a payment line, with the currency rule, the text format and the clock
 * that go with it. CalculaLinha converts the charges to the payment currency first, then adds them
 * to the slots the switches choose and ends in Liquido. The only state kept between calls is the
 * clock behind Hoje.
 */
#include "payments/CalculoLinhaPagamento.h"

namespace pagamentos {

namespace {

Currency Converte(Currency v, const QString &fator) { return v.Multiplica(fator).Redonda(); }

} // namespace

Currency Liquido(Currency bruto, Currency acrescimo1, Currency acrescimo2, Currency desconto1,
                 Currency desconto2) {
    return bruto + acrescimo1 + acrescimo2 - desconto1 - desconto2;
}

LinhaCalculada CalculaLinha(const EncargosTitulo &t, const ChavesLinha &chaves, const QString &fatorAberto,
                            const QString &fatorValor, const QDate &dataPagamento) {
    LinhaCalculada l;
    l.bruto = t.valorAberto.IsZero() ? Converte(t.valor, fatorValor) : Converte(t.valorAberto, fatorAberto);

    const Currency despesas = Converte(t.despesas, fatorAberto);
    const Currency taxaBoleto = Converte(t.taxaBoleto, fatorAberto);
    const Currency juros = Converte(t.valorJuros, fatorAberto);
    const Currency multa = Converte(t.multa, fatorAberto);
    // The days are multiplied before rounding here, while the daily discount is rounded per day
    // and multiplied later. With 0.10 a day, 3 days and factor 5.25, the late charge is 1.575,
    // rounded to 1.58; the discount is 0.525, rounded to 0.52, times 3 = 1.56.
    const Currency mora = Converte(t.moraDiaria * t.diasAtraso, fatorAberto);
    const Currency abatimento = Converte(t.abatimento, fatorAberto);
    const Currency descontoDiario = Converte(t.descontoDiario, fatorAberto);

    // A discount given as an amount is converted like every other charge; a
    // percentage applies to the converted gross amount.
    Currency descontoAte;
    if (t.tipoDesconto.trimmed() == QLatin1String("P"))
        descontoAte = l.bruto.Multiplica(t.desconto).Divide(100).Redonda();
    else
        descontoAte = Converte(t.desconto, fatorAberto);

    const bool atrasado = t.diasAtraso > 0;
    const bool noDesconto = t.dataDesconto.isValid() && dataPagamento.isValid() && dataPagamento <= t.dataDesconto;
    const bool antesDoVencimento = t.dataVencimentoOriginal.isValid() && dataPagamento.isValid() &&
                                   dataPagamento <= t.dataVencimentoOriginal;
    // Paying on the 15th for the 20th gives 5 days; paying on the due date itself gives 0 and so
    // no daily discount.
    const qint64 diasAntecipados = antesDoVencimento ? dataPagamento.daysTo(t.dataVencimentoOriginal) : 0;

    // A charge switched to both slots is added in each, so it enters the net amount twice.
    // Interest follows the mora switch but, unlike the fine and the late charge, does not need the
    // title to be late.
    for (int s = 0; s < 2; ++s) {
        Currency &a = l.acrescimo[s];
        if (chaves.outros[s] && (!despesas.IsZero() || !taxaBoleto.IsZero())) a += despesas + taxaBoleto;
        if (atrasado && chaves.multa[s]) a += multa;
        if (atrasado && chaves.mora[s]) a += mora;
        if (chaves.mora[s] && !juros.IsZero()) a += juros;

        Currency &d = l.desconto[s];
        if (chaves.abatimento[s] && abatimento > Currency()) d += abatimento;
        if (noDesconto && chaves.descontoAte[s]) d += descontoAte;
        if (antesDoVencimento && chaves.descontoDiario[s] && t.descontoDiario > Currency())
            d += descontoDiario * diasAntecipados;
    }
    l.liquido = Liquido(l.bruto, l.acrescimo[0], l.acrescimo[1], l.desconto[0], l.desconto[1]);
    return l;
}

namespace {
std::function<QDate()> &Relogio() {
    // Empty until DefineHoje stores a clock; storing an empty function brings back the system
    // date.
    static std::function<QDate()> r;
    return r;
}
} // namespace

QDate Hoje() { return Relogio() ? Relogio()() : QDate::currentDate(); }
void DefineHoje(std::function<QDate()> relogio) { Relogio() = std::move(relogio); }

bool MoedaContaPermitida(int conta, int titulo, int nacional, int estrangeira1, int estrangeira2,
                         int contaMoedaInternacional) {
    if (conta == nacional || (estrangeira1 != 0 && conta == estrangeira1)) return true;
    // From here on the account's own index no longer counts. With national 1, foreign 2 and 3 and
    // international accounts off, account 3 cannot pay a title in 3 but can pay one in 4.
    if (titulo == nacional) return false;
    if (contaMoedaInternacional == 1) return true;
    const bool ehF1 = estrangeira1 != 0 && titulo == estrangeira1;
    const bool ehF2 = estrangeira2 != 0 && titulo == estrangeira2;
    return !ehF1 && !ehF2;
}

QString FormataValor(Currency v) {
    const qint64 cents = v.Cents();
    const qint64 abs = cents < 0 ? -cents : cents;
    QString inteiro = QString::number(abs / 100);
    // Working from the right, 1234567 gets its dots at 4 and then 1, giving 1.234.567. The sign is
    // added apart, so -5 cents becomes -0,05.
    for (int i = inteiro.size() - 3; i > 0; i -= 3) inteiro.insert(i, QLatin1Char('.'));
    return QStringLiteral("%1%2,%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString(), inteiro)
        .arg(abs % 100, 2, 10, QLatin1Char('0'));
}

bool LeValor(const QString &texto, Currency &valor) {
    QString t = texto.trimmed();
    // The dots must go before the comma becomes one, or 1.234,56 would end as 123456.
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return Currency::TryParse(t, valor);
}

} // namespace pagamentos
