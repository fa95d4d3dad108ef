// TF_RRelatorioNotaPromissoria: one promissory note ("NOTA PROMISSÓRIA") per
// receivable title of key list 0 of VORNA.CLAUSULA_IN, with the receipts it
// refers to below it.
#pragma once

#include "frame/forms/Extenso.h"
#include "frame/forms/U_Relatorio_Default.h"
#include "platform/data/Data.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace recebimento {
// A text in words written over two lines of `largura`: the text followed by
// " *" is broken into lines at blanks, and each of the first two lines is
// filled with " *" up to the width (what does not fit is cut). `mede` gives
// a text's width.
QStringList DuasLinhas(const QString &texto, double largura, const std::function<double(const QString &)> &mede);
} // namespace recebimento

class TF_RRelatorioNotaPromissoria : public TF_Relatorio_Default {
public:
    TF_RRelatorioNotaPromissoria();

    data::TQuery Q_Relatorio, Q_Titulos;
    TExtenso Extenso1;   // the amount: real, reais, centavo, centavos
    TExtenso Extenso2;   // day and year: no currency words
    report::TRLabel *LblVencimento1, *LblVencimento2, *LblValor1, *LblValor2;
    report::TRSubDetail *SubTitulos = nullptr;

    // Before each note: its receipts, and the due date and amount in words.
    void DetalheBeforePrint();
};

// Previews the notes of the titles (key list 0 holds them meanwhile).
void ImprimeNotasPromissorias(const QList<qint64> &titulos);
// The same notes written to a PDF file.
void NotasPromissoriasPdf(const QList<qint64> &titulos, const QString &arquivo);
