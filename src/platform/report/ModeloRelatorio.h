// Report templates kept as text (VORNA_FIS.LAYOUT_NOTA_FISCAL.LAYOUT): one
// page laid out by lines, read into a report of the report engine.
//
//   # a comment
//   PAGINA <width> <height>                      page size in millimetres
//   TEXTO <left> <top> <width> <height> <points> [N] [E|C|D] | <text>
//   LINHA <left> <top> <width>                   horizontal line
//   CAIXA <left> <top> <width> <height>          rectangle
//   ITENS <top> <height> [<end>]                 the item band, repeated once
//   ...                                          per item row, each copy
//   FIM                                          <height> below the last
//
// The item copies fill the form down to <end> (the page's foot when not
// given); the rows past it go on to continuation sheets that repeat every
// line but the band's, their copies starting at <top> again. One item band
// per template.
//
// Positions and sizes are millimetres from the page's top-left corner (in the
// item band, from the top of its copy); N prints bold; E, C, D align left,
// centre, right. In a text, {FIELD} is the field of the record being printed
// (in the item band, of the item row); {SOURCE.FIELD} names the source:
// amounts as "#,###,###,##0.00", dates as dd/mm/yyyy, other values as they
// are; an unknown field or source stays as written.
#pragma once

#include "platform/report/Report.h"

#include <QString>

#include <memory>

namespace modelo {

// The report of one record of `registro` (its current row) by the template;
// throws data::Exception naming the line of a template it cannot read.
std::unique_ptr<report::TReport> MontaRelatorio(const QString &modelo, const data::TDataSet &registro);

// A named source of a template: the header's record, or the item rows.
struct TFonte {
    QString nome;
    data::TDataSet *dados = nullptr;
};
// The same with the item band over every row of `itens` (its cursor moves);
// the names let the template say {SOURCE.FIELD}.
std::unique_ptr<report::TReport> MontaRelatorio(const QString &modelo, const TFonte &registro, const TFonte &itens);

} // namespace modelo
