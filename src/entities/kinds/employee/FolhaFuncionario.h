// The payroll data of an employee row that needs no screen: the experience
// contract's dates and the calculation flags with their new-row values.
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

namespace funcionario {

// The experience contract: a first period from the admission and an
// extension right after it, the two together 90 days at most.
struct Experiencia {
    QDate inicio, final;
    int diasProrrogacao = 0;
    QDate inicioProrrogacao, finalProrrogacao; // invalid: no extension
};
// `diasProrrogacao` null takes what the first period leaves of the 90 days;
// a longer extension is cut to it; none (0 or less) leaves the dates empty.
Experiencia CalculaProrrogacao(const QDate &admissao, int diasPrimeiroPeriodo,
                               const QVariant &diasProrrogacao);

struct FlagFolha {
    const char *coluna;
    const char *legenda;
    int padrao; // a new row's value
};
// The "Cálculo" sub-tab's boxes, in screen order.
const std::vector<FlagFolha> &FlagsCalculo();

// A payroll lookup of the row: the id column it stores, the caption, the
// description the screen shows (a column of the main query), the table with
// its key and description columns.
struct CampoFolha {
    const char *campo, *legenda, *descricao, *tabela, *chave, *colunaDescricao;
};
// The "Identificação" sub-tab's lookups, in screen order, and the admission's CAGED.
const std::vector<CampoFolha> &CamposFolha();

} // namespace funcionario
