// Spreadsheet output: XLSX through libxlsxwriter; XLS only through an office
// suite's converter (LibreOffice headless) when one is installed.
#pragma once

#include "platform/os/Pdf.h" // ErroOS

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace os {

struct ColunaPlanilha {
    QString titulo;
    QString formato; // number format such as "##,###,##0.00"; empty: general
};

// One sheet with a title row and the rows' values: numbers stay numbers,
// dates stay dates, null cells stay empty. Throws ErroOS.
void GravaPlanilhaXLSX(const QString &arquivo, const std::vector<ColunaPlanilha> &colunas,
                       const std::vector<QVariantList> &linhas,
                       const QString &folha = QStringLiteral("Planilha1"));

// The office suite's converter, when installed ("soffice" on the path).
bool ConversorPlanilhaDisponivel();
// Converts an XLSX file into the older XLS format. Throws ErroOS.
void ConverteXLSXParaXLS(const QString &xlsx, const QString &xls);

} // namespace os
