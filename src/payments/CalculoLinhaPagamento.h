// The amounts of one write-off line: a title's open value and charges turned
// into the payment currency, the additions and discounts the company's
// switches send to each slot, and the net amount. Pure: the caller reads the
// title, the switches and the factors; every converted amount is rounded to
// cents half to even once, and every sum is exact.
#pragma once

#include "platform/data/Currency.h"

#include <QDate>
#include <QString>

#include <functional>

namespace pagamentos {

using data::Currency;

// A title as the line needs it, in the currency of its open value.
struct EncargosTitulo {
    Currency valor;            // face value (in the title's own index)
    Currency valorAberto;      // open value; 0 takes the face value
    Currency despesas;
    Currency taxaBoleto;
    Currency valorJuros;
    Currency multa;
    Currency moraDiaria;       // late charge per day
    Currency abatimento;       // rebate
    Currency desconto;         // discount until DATA_DESCONTO: a percentage for 'P', else an amount
    QString tipoDesconto;
    QDate dataDesconto;
    Currency descontoDiario;   // daily discount for paying before the original due date
    QDate dataVencimentoOriginal;
    qint64 diasAtraso = 0;     // days late (0 or less: not late)
};

// The twelve switches of the company's financial parameters: index 0 sends
// the charge to slot 1, index 1 to slot 2 (both may be set).
struct ChavesLinha {
    bool multa[2] = {false, false};
    bool mora[2] = {false, false};            // late charge and interest
    bool outros[2] = {false, false};          // expenses and slip fee
    bool descontoAte[2] = {false, false};
    bool abatimento[2] = {false, false};
    bool descontoDiario[2] = {false, false};
};

struct LinhaCalculada {
    Currency bruto;
    Currency acrescimo[2];
    Currency desconto[2];
    Currency liquido;
};

// Factors are decimal texts ("5.25", "1"): `fatorAberto` from the open value's
// index to the payment currency, `fatorValor` from the title's own index (used
// when the open value is 0). `dataPagamento` is the base date the discounts'
// dates are compared with.
LinhaCalculada CalculaLinha(const EncargosTitulo &t, const ChavesLinha &chaves, const QString &fatorAberto,
                            const QString &fatorValor, const QDate &dataPagamento);

// The net amount of a line from its parts (also after the user changed them).
Currency Liquido(Currency bruto, Currency acrescimo1, Currency acrescimo2, Currency desconto1,
                 Currency desconto2);

// Whether an account in index `conta` may pay a title in index `titulo`:
// the national and the first foreign currency always; another currency only
// for a title not in the national currency, when international accounts are
// allowed or the title is in none of the configured foreign currencies (0:
// not configured, never matching).
bool MoedaContaPermitida(int conta, int titulo, int nacional, int estrangeira1, int estrangeira2,
                         int contaMoedaInternacional);

// An amount as the payment dialogs show it: "#,###,###,##0.00".
QString FormataValor(Currency v);
// And read back from such a text (every "." dropped, "," the decimal point);
// false when the text is not an amount.
bool LeValor(const QString &texto, Currency &valor);

// Today for the payment screens (days late, the base date): the
// workstation's date unless a clock was set (tests, demonstrations).
QDate Hoje();
void DefineHoje(std::function<QDate()> relogio);

} // namespace pagamentos
