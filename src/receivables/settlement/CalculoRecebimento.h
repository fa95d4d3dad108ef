// The amounts of one settlement work row and the receipt's recalculation.
// Pure: the caller reads the title, the company's switches and the base date;
// the percentage discount is rounded to cents half away from zero, as the
// two-decimal work columns store it, and every sum is exact.
#pragma once

#include "platform/data/Currency.h"

#include <QDate>

namespace recebimento {

using data::Currency;

// An open title as the settlement lists it at the base date.
struct TituloAberto {
    Currency valorAberto;       // what is still open
    Currency valorAtualizado;   // open + fine + late charge - discount % - rebate, at the base date
    Currency multa, mora;       // fine and late charge at the base date
    Currency desconto;          // discount percentage until dataDesconto
    QDate dataDesconto;
    Currency abatimento;        // rebate
    qint64 diasAtraso = 0;      // days late at the base date
};

// The company's switches: index 0 sends the charge to slot 1, index 1 to
// slot 2 (both may be set).
struct ChavesRecebimento {
    bool multa[2] = {false, false};
    bool mora[2] = {false, false};
    bool descontoAte[2] = {false, false};
    bool abatimento[2] = {false, false};
};

struct LinhaRecebimento {
    Currency bruto, liquido;
    Currency acrescimo[2], desconto[2];
    // false: the row carries no accounts (a total return settled for nothing)
    bool comContas = true;
};

// A write-off of a single title (cash, payroll discount, cancellation).
bool TipoUmTitulo(const QString &tipo);
// A write-off that settles several titles at once (bank, cheque, conversion).
bool TipoVariosTitulos(const QString &tipo);

// The work row of a title: gross the open amount, the additions and
// discounts by the company's switches, and the net what they make (gross +
// additions - discounts, as the receipt dialog computes it). A single-title
// write-off of a total return carries zero amounts and no accounts.
LinhaRecebimento CalculaLinhaRecebimento(const TituloAberto &t, const ChavesRecebimento &chaves,
                                         const QDate &dataBase, const QString &tipo, bool devolucaoTotal);

// The receipt's recalculation: from the gross amount ("Bruto" mode) the net
// is gross + additions - discounts; from the net ("Líquido" mode) the gross
// is net - additions + discounts.
void AtualizaValor(bool modoBruto, Currency &bruto, Currency &liquido, Currency acrescimo1, Currency acrescimo2,
                   Currency desconto1, Currency desconto2);

} // namespace recebimento
