// The amount and text rules of payable titles that need no screen: the net
// value of a title on a date, charges from percentages, instalment numbers,
// due dates and amounts, cost copies, the apportionment check and the
// search of the title list. Amounts are exact (data::Currency).
#pragma once

#include "platform/data/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace titulos {

using data::Currency;

// ---------------------------------------------------------------- amounts

// What the net value of a title is computed from.
struct ValoresTitulo {
    Currency valor, abatimento, multa, moraDiaria, valorJuros, desconto, descontoDiario, taxaBoleto;
    bool descontoPercentual = true; // "%" (else an amount)
    QDate vencimentoOriginal, dataDesconto;
    bool baixado = false; // written off: nothing to pay
};

// The amount to pay on `hoje`: the amount (less the rebate) with fine, late
// charge and interest after the original due date (a Saturday or Sunday due
// date seen on the following Monday counts as that Monday), less the discount
// until its date and the daily discount before the due date; with a rebate
// only one of the two discounts applies (the discount when there is one);
// plus the slip fee. A percentage discount is rounded half away from zero at
// the cent.
Currency ValorLiquido(const ValoresTitulo &v, const QDate &hoje);

// `percentual` % of `base`, rounded once, half away from zero, at the cent.
Currency Percentual(Currency base, Currency percentual);

// Rounded to the cent half to even, the rule of the modality lines' total.
inline Currency ArredondaValor(Currency v) {
    return v.Redonda(2);
}

// ---------------------------------------------------------------- instalments

// Numbers of `quantidade` instalments after the title numbered `numero`: the
// number is split at its first and second separator ("-" or "/"): prefix,
// instalment, suffix; the counter goes on from the instalment (not a whole
// number: from 1, or 2 for a contract) and each number is prefix + "-" +
// counter, then "/" + suffix when there is one. 1234/1/3 -> 1234-2/3, 1234-3/3.
QStringList NumerosParcelas(const QString &numero, int quantidade, bool contrato);

enum class ModoPrazo { DataFixa = 0, DiaFixo = 1, ProjecaoDias = 2 };

// Due dates of `quantidade` instalments from `base`: the same date for all
// (fixed date); the typed day of each following month, capped at the month's
// end (fixed day; no day typed: the base's day); or `dias` days after the
// previous one (projection).
std::vector<QDate> VencimentosParcelas(const QDate &base, int quantidade, ModoPrazo modo, int diaFixo,
                                       int dias);

// Number of instalments a contract value makes at the title's amount (the
// quotient rounded to a whole number, half away from zero); 0 when the
// amount is 0 or less.
int QuantidadeParcelasContrato(Currency contrato, Currency valor);

// The amounts of the instalments a contract run creates (N - 1 of them, the
// source title being the first): the title's amount, the last one with the
// contract's difference (contract - N x amount) added. Empty when N - 1 is 0
// or less. `valida` is false when the last one would be 0 or less.
std::vector<Currency> ValoresParcelasContrato(Currency contrato, Currency valor, int quantidade,
                                              bool &valida);

// Cost lines of an instalment copied from the source title's lines (key
// order): each keeps its amount except that the last takes the difference to
// `total`; an excess larger than the last line comes off the lines before it,
// last first, so no line goes below 0.
std::vector<Currency> CopiaCustos(const std::vector<Currency> &origem, Currency total);

// The apportionment check compares the two amounts at two decimals as text.
bool RateioConfere(Currency valorTitulo, Currency somaCustos);
// "O total do rateio custo ( 99,99 ) não confere com o " + line break + "valor do título ( 100,00 ) !"
QString MensagemRateio(Currency valorTitulo, Currency somaCustos);

// "##,###,##0.00" for an amount ("1.234,50").
QString FormataValor(Currency v);

// ---------------------------------------------------------------- title fields

// The title number as it is stored: "$", "@", "^", "`", "~", "ª", "´" and
// "º" become ".", accented vowels lose their accent; other characters stay.
QString LimpaNumeroTitulo(const QString &numero);

// ---------------------------------------------------------------- list search

// The search fields of the list, in the order of its field box.
extern const QStringList CamposPesquisa;
// The search parameter of each field, in the same order.
extern const QStringList ParametrosPesquisa;
enum class TipoCampo { Texto, Numero, Data };
TipoCampo TipoCampoPesquisa(int indice);

// The operators offered for a field: for the key, the dates and the amount
// only the comparisons, for the others also "Contendo", "Iniciado", "Finalizado".
QStringList OperadoresCampo(int indiceCampo);
// The SQL comparison of an operator text; empty for an unknown one.
QString OperadorSql(const QString &operador);

enum class Caixa { Maiusculas, Minusculas, Identico };
// The search text as it is bound: trimmed, in the chosen case, with the
// wildcards of "Contendo", "Iniciado" and "Finalizado".
QString TextoPesquisa(const QString &texto, Caixa caixa, const QString &operador);

// The status regions switched on for the three boxes Abertos, Liquidados,
// Vencidos ("A", "B", ... as in "/*CRITERIO-A(I)*/").
QStringList RegioesSituacao(bool abertos, bool liquidados, bool vencidos);

} // namespace titulos
