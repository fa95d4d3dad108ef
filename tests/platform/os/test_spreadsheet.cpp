// XLSX output read back with an independent reader (openpyxl).
#include "platform/os/Planilha.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every row of the first sheet as JSON (dates as ISO text, numbers as numbers),
// plus the number format of the cells of row 2.
QJsonArray LePlanilha(const QString &arquivo, QString *formatos = nullptr) {
    const char *script = R"(
import json, sys, datetime, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
def v(c):
    if isinstance(c, (datetime.datetime, datetime.date)): return c.isoformat()
    return c
rows = [[v(c) for c in r] for r in ws.iter_rows(values_only=True)]
fmts = [c.number_format for c in ws[2]] if ws.max_row >= 2 else []
print(json.dumps({"title": ws.title, "rows": rows, "fmts": fmts}))
)";
    // The system's interpreter, which has the distribution's openpyxl.
    const QString python = QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    QProcess p;
    p.start(python, {"-c", script, arquivo});
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const auto doc = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    if (formatos) *formatos = QJsonDocument(doc["fmts"].toArray()).toJson(QJsonDocument::Compact);
    return doc["rows"].toArray();
}

} // namespace

TEST(Planilha, XlsxKeepsTitlesTypesAndRows) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("grid.xlsx");
    std::vector<os::ColunaPlanilha> colunas = {
        {"Título", ""}, {"Valor", "##,###,##0.00"}, {"Vencimento", ""}, {"Observação", ""}};
    std::vector<QVariantList> linhas = {
        {"NF 123", 1234.56, QDate(2024, 3, 15), "Ação"},
        {"NF 124", 0.5, QDate(2024, 12, 31), QVariant()},
        {QVariant(), 42, QVariant(), "linha sem título"},
    };
    os::GravaPlanilhaXLSX(arquivo, colunas, linhas);

    QString formatos;
    const QJsonArray rows = LePlanilha(arquivo, &formatos);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].toArray()[0].toString(), "Título");
    EXPECT_EQ(rows[0].toArray()[3].toString(), "Observação");
    EXPECT_EQ(rows[1].toArray()[0].toString(), "NF 123");
    EXPECT_DOUBLE_EQ(rows[1].toArray()[1].toDouble(), 1234.56);
    EXPECT_EQ(rows[1].toArray()[2].toString(), "2024-03-15T00:00:00");
    EXPECT_EQ(rows[1].toArray()[3].toString(), "Ação");
    EXPECT_TRUE(rows[2].toArray()[3].isNull());
    EXPECT_TRUE(rows[3].toArray()[0].isNull());
    EXPECT_DOUBLE_EQ(rows[3].toArray()[1].toDouble(), 42);
    EXPECT_TRUE(formatos.contains("##,###,##0.00")) << formatos.toStdString();
}

TEST(Planilha, EmptyGridGivesTitleRowOnly) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("vazio.xlsx");
    os::GravaPlanilhaXLSX(arquivo, {{"A", ""}, {"B", ""}}, {});
    const QJsonArray rows = LePlanilha(arquivo);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toArray()[1].toString(), "B");
}

TEST(Planilha, UnwritableTargetFails) {
    EXPECT_THROW(os::GravaPlanilhaXLSX("/nonexistent-dir/x.xlsx", {{"A", ""}}, {{1}}), os::ErroOS);
}

TEST(Planilha, XlsNeedsTheConverter) {
    QTemporaryDir dir;
    const QString xlsx = dir.filePath("g.xlsx"), xls = dir.filePath("g.xls");
    os::GravaPlanilhaXLSX(xlsx, {{"A", ""}}, {{1}});
    if (os::ConversorPlanilhaDisponivel()) {
        os::ConverteXLSXParaXLS(xlsx, xls);
        QFile f(xls);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The compound-document signature of the old format.
        EXPECT_EQ(f.read(8), QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    } else {
        EXPECT_THROW(os::ConverteXLSXParaXLS(xlsx, xls), os::ErroOS);
        EXPECT_FALSE(QFile::exists(xls));
    }
}
