// Report templates kept as text (VORNA_FIS.LAYOUT_NOTA_FISCAL.LAYOUT): one
// page laid out by lines, read into a report of the report engine.
//
//   # a comment
//   PAGINA <width> <height>                      page size in millimetres
//   TEXTO <left> <top> <width> <height> <points> [N] [E|C|D] | <text>
//   LINHA <left> <top> <width>                   horizontal line
//   CAIXA <left> <top> <width> <height>          rectangle
//
// Positions and sizes are millimetres from the page's top-left corner; N
// prints bold; E, C, D align left, centre, right. In a text, {FIELD} is the
// field of the record being printed: amounts as "#,###,###,##0.00", dates
// as dd/mm/yyyy, other values as they are; an unknown field stays as written.
#pragma once

#include "platform/report/Report.h"

#include <QString>

#include <memory>

namespace modelo {

// The report of one record of `registro` (its current row) by the template;
// throws data::Exception naming the line of a template it cannot read.
std::unique_ptr<report::TReport> MontaRelatorio(const QString &modelo, const data::TDataSet &registro);

} // namespace modelo
