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
    // With "-c" as argv[0], the workbook's path is argv[1]. Dates are turned into text because
    // json cannot encode them, and json.dumps escapes non-ASCII letters, so the output does not
    // depend on the console's encoding.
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
    // EXPECT rather than ASSERT, since the function returns a value. After a failure the array is
    // normally empty, and callers assert the number of rows before they index it.
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const auto doc = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    // The formats come back as one compact JSON list in text form, to be searched with contains.
    if (formatos) *formatos = QJsonDocument(doc["fmts"].toArray()).toJson(QJsonDocument::Compact);
    return doc["rows"].toArray();
}

} // namespace

TEST(Planilha, XlsxKeepsTitlesTypesAndRows) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("grid.xlsx");
    std::vector<os::ColunaPlanilha> colunas = {
        {"Título", ""}, {"Valor", "##,###,##0.00"}, {"Vencimento", ""}, {"Observação", ""}};
    // The rows mix types on purpose: an integer stands in a column of decimals, and an invalid
    // QVariant stands for a cell without a value.
    std::vector<QVariantList> linhas = {
        {"NF 123", 1234.56, QDate(2024, 3, 15), "Ação"},
        {"NF 124", 0.5, QDate(2024, 12, 31), QVariant()},
        {QVariant(), 42, QVariant(), "linha sem título"},
    };
    os::GravaPlanilhaXLSX(arquivo, colunas, linhas);

    QString formatos;
    const QJsonArray rows = LePlanilha(arquivo, &formatos);
    // The title row comes first, so three data rows give four, and data row n is found at rows[n].
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].toArray()[0].toString(), "Título");
    EXPECT_EQ(rows[0].toArray()[3].toString(), "Observação");
    EXPECT_EQ(rows[1].toArray()[0].toString(), "NF 123");
    EXPECT_DOUBLE_EQ(rows[1].toArray()[1].toDouble(), 1234.56);
    // openpyxl gives a real date cell as a datetime, hence the midnight part; a date stored as
    // text would come back without it.
    EXPECT_EQ(rows[1].toArray()[2].toString(), "2024-03-15T00:00:00");
    EXPECT_EQ(rows[1].toArray()[3].toString(), "Ação");
    // An empty cell must read as null, not as an empty string.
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
    // No data still leaves the titles, so the file is a valid sheet with one row.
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
    // The result depends on the machine: with a converter installed the file must be in the old
    // format, and without one the call must throw and create nothing.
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

TEST(Planilha, XlsGoesThroughTheConverterOnThePath) {
    // A stand-in for the office suite: writes <outdir>/<name>.xls with the old
    // format's signature and records its arguments.
    QTemporaryDir bin;
    const QString registro = bin.filePath("args.txt");
    QFile s(bin.filePath("soffice"));
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    // The loop shifts through the arguments, noting the one after --outdir, until the input file
    // is left as $1. The octal escapes are the signature's bytes, \320 being 0xD0. As the real
    // program does, it takes the output name from the input name.
    s.write(QString("#!/bin/sh\n"
                    "printf '%s\\n' \"$@\" > '%1'\n"
                    "while [ $# -gt 1 ]; do [ \"$1\" = --outdir ] && out=\"$2\"; shift; done\n"
                    "base=$(basename \"$1\" .xlsx)\n"
                    "printf '\\320\\317\\021\\340\\241\\261\\032\\341' > \"$out/$base.xls\"\n")
                .arg(registro)
                .toUtf8());
    s.close();
    s.setPermissions(s.permissions() | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ":" + path);

    QTemporaryDir dir;
    // The two base names differ on purpose: the converter produces "títulos.xls", so the result
    // has to be brought to the name the caller asked for. The accents check that non-ASCII names
    // survive the command line.
    const QString xlsx = dir.filePath("títulos.xlsx"), xls = dir.filePath("saída.xls");
    os::GravaPlanilhaXLSX(xlsx, {{"A", ""}}, {{1}});
    EXPECT_TRUE(os::ConversorPlanilhaDisponivel());
    os::ConverteXLSXParaXLS(xlsx, xls);
    qputenv("PATH", path);

    QFile f(xls);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(8), QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    QFile r(registro);
    ASSERT_TRUE(r.open(QIODevice::ReadOnly));
    // The script ends each argument with a newline, so splitting leaves an empty last part, which
    // is skipped.
    const QStringList args = QString::fromUtf8(r.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(args.size(), 7);
    EXPECT_TRUE(args[0].startsWith("-env:UserInstallation=file://"));
    EXPECT_EQ(args.mid(1, 3), (QStringList{"--headless", "--convert-to", "xls"}));
    EXPECT_EQ(args[6], xlsx);
}
