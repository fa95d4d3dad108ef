/*
 * Writes typed rows into an XLSX workbook with libxlsxwriter, and turns an XLSX file into XLS by
 * running LibreOffice without a window. The workbook is built under a ".parcial" name and replaces
 * the target only after it closes without error. The conversion works in a temporary folder and
 * copies its result out at the end. The two steps are independent: a caller who wants XLS first
 * writes the XLSX and then passes its path on.
 */
#include "platform/os/Planilha.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <xlsxwriter.h>

namespace os {
namespace {

// The platform's number pattern ("##,###,##0.00") is read by the spreadsheet
// as it stands; anything with other characters falls back to general.
bool FormatoNumericoSimples(const QString &f) {
    // An empty pattern counts as not simple, so its column keeps a null format. "##,###,##0.00"
    // passes; "0.00%" fails at the "%".
    if (f.isEmpty()) return false;
    for (QChar c : f)
        if (!(c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char(',') ||
              c == QLatin1Char('.')))
            return false;
    return true;
}

lxw_datetime ParaLxw(const QDateTime &dt) {
    lxw_datetime r{};
    r.year = dt.date().year();
    r.month = dt.date().month();
    r.day = dt.date().day();
    r.hour = dt.time().hour();
    r.min = dt.time().minute();
    // Seconds are a double here, so milliseconds become the fraction: 5 s and 250 ms give 5.25.
    r.sec = dt.time().second() + dt.time().msec() / 1000.0;
    return r;
}

// Searches the path again on each call and prefers "soffice"; the result is empty when neither
// name is found.
QString Programa() {
    for (const char *n : {"soffice", "libreoffice"}) {
        const QString p = QStandardPaths::findExecutable(QString::fromLatin1(n));
        if (!p.isEmpty()) return p;
    }
    return QString();
}

} // namespace

void GravaPlanilhaXLSX(const QString &arquivo, const std::vector<ColunaPlanilha> &colunas,
                       const std::vector<QVariantList> &linhas, const QString &folha) {
    const QString temporario = arquivo + QStringLiteral(".parcial");
    lxw_workbook *wb = workbook_new(QFile::encodeName(temporario).constData());
    if (!wb) throw ErroOS(QStringLiteral("Não foi possível criar o arquivo %1").arg(arquivo));
    lxw_worksheet *ws = workbook_add_worksheet(wb, folha.toUtf8().constData());

    // Formats belong to the workbook, which frees them when it closes; nothing here releases them.
    lxw_format *negrito = workbook_add_format(wb);
    format_set_bold(negrito);
    lxw_format *data = workbook_add_format(wb);
    format_set_num_format(data, "dd/mm/yyyy");
    lxw_format *dataHora = workbook_add_format(wb);
    format_set_num_format(dataHora, "dd/mm/yyyy hh:mm:ss");
    // One entry per column, by the same index as colunas; nullptr means the general format.
    std::vector<lxw_format *> formatos(colunas.size(), nullptr);
    for (size_t c = 0; c < colunas.size(); ++c) {
        if (FormatoNumericoSimples(colunas[c].formato)) {
            formatos[c] = workbook_add_format(wb);
            format_set_num_format(formatos[c], colunas[c].formato.toUtf8().constData());
        }
    }

    for (size_t c = 0; c < colunas.size(); ++c)
        worksheet_write_string(ws, 0, lxw_col_t(c), colunas[c].titulo.toUtf8().constData(), negrito);

    // Rows count from 0 and row 0 holds the titles, so the data begins at 1.
    lxw_row_t linha = 1;
    for (const auto &valores : linhas) {
        // The shorter of row and columns decides: with 3 columns, a row of 5 values loses its last
        // two and a row of 2 leaves the third cell empty. The bound also keeps formatos[c] in
        // range.
        for (int c = 0; c < valores.size() && size_t(c) < colunas.size(); ++c) {
            const QVariant &v = valores.at(c);
            // The cell is skipped but the row still counts, so later values keep their places.
            if (v.isNull() || !v.isValid()) continue;
            const lxw_col_t col = lxw_col_t(c);
            switch (v.typeId()) {
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
            case QMetaType::Double:
            case QMetaType::Float:
            case QMetaType::Short:
            case QMetaType::UShort:
                // A cell stores a double, so integers beyond 2^53 (9007199254740992) may be
                // rounded.
                worksheet_write_number(ws, linha, col, v.toDouble(), formatos[size_t(c)]);
                break;
            case QMetaType::Bool:
                worksheet_write_boolean(ws, linha, col, v.toBool(), nullptr);
                break;
            case QMetaType::QDate:
                // 31/12/1899 is written as text, 01/01/1900 as a true date cell.
                if (v.toDate().year() < 1900) { // before the spreadsheet's calendar
                    worksheet_write_string(ws, linha, col,
                                           v.toDate().toString("dd/MM/yyyy").toUtf8().constData(), nullptr);
                    break;
                }
                {
                    lxw_datetime d = ParaLxw(QDateTime(v.toDate(), QTime(0, 0)));
                    worksheet_write_datetime(ws, linha, col, &d, data);
                    break;
                }
            case QMetaType::QDateTime:
                if (v.toDateTime().date().year() < 1900) {
                    worksheet_write_string(
                        ws, linha, col, v.toDateTime().toString("dd/MM/yyyy hh:mm:ss").toUtf8().constData(),
                        nullptr);
                    break;
                }
                {
                    const QDateTime dt = v.toDateTime();
                    lxw_datetime d = ParaLxw(dt);
                    // Midnight is shown as a date alone: 05/03/2024 00:00:00 appears as
                    // 05/03/2024, while one second later the time appears too.
                    worksheet_write_datetime(ws, linha, col, &d, dt.time() == QTime(0, 0) ? data : dataHora);
                    break;
                }
            default: {
                // A cell holds at most 32767 characters.
                const QString s = v.toString().left(32767);
                // libxlsxwriter refuses a longer string outright, so without the cut the cell
                // would stay empty.
                worksheet_write_string(ws, linha, col, s.toUtf8().constData(), nullptr);
            }
            }
        }
        ++linha;
    }

    // The file is assembled and saved here, and the workbook is freed as well: wb, ws and the
    // formats must not be used after this call.
    const lxw_error erro = workbook_close(wb);
    if (erro != LXW_NO_ERROR) {
        QFile::remove(temporario);
        throw ErroOS(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                         .arg(arquivo, QString::fromUtf8(lxw_strerror(erro))));
    }
    QFile::remove(arquivo);
    if (!QFile::rename(temporario, arquivo)) {
        QFile::remove(temporario);
        throw ErroOS(QStringLiteral("Não foi possível gravar o arquivo %1").arg(arquivo));
    }
}

// Looks only for the executable and does not run it, so a conversion can still fail after true.
bool ConversorPlanilhaDisponivel() {
    return !Programa().isEmpty();
}

void ConverteXLSXParaXLS(const QString &xlsx, const QString &xls) {
    const QString programa = Programa();
    if (programa.isEmpty())
        throw ErroOS(QStringLiteral("Conversor de planilhas (LibreOffice) não instalado."));
    QTemporaryDir pasta; // own output folder and own profile: no clash with a running suite
    if (!pasta.isValid()) throw ErroOS(QStringLiteral("Não foi possível criar uma pasta temporária."));
    // Declared after pasta, so the process object is destroyed before its working folder is
    // deleted.
    QProcess p;
    p.setProgram(programa);
    p.setArguments(
        {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(pasta.filePath("perfil")).toString(),
         QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("xls"),
         QStringLiteral("--outdir"), pasta.path(), xlsx});
    p.start();
    // Blocks the caller for up to 180000 ms (three minutes). waitForFinished also returns false
    // when the program never started, so that case ends here too.
    if (!p.waitForFinished(180000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        throw ErroOS(QStringLiteral("A conversão da planilha para XLS falhou."));
    }
    // The converter names its output after the input, dropping only the last extension:
    // "vendas.2024.xlsx" gives "vendas.2024.xls".
    const QString gerado = pasta.filePath(QFileInfo(xlsx).completeBaseName() + QStringLiteral(".xls"));
    // An exit code of 0 is not taken as proof; the output file must be there before the old XLS is
    // removed.
    if (!QFileInfo(gerado).isFile()) throw ErroOS(QStringLiteral("A conversão da planilha para XLS falhou."));
    // QFile::copy does not overwrite, hence the removal. The generated original disappears with
    // pasta on return.
    QFile::remove(xls);
    if (!QFile::copy(gerado, xls))
        throw ErroOS(QStringLiteral("Não foi possível gravar o arquivo %1").arg(xls));
}

} // namespace os
