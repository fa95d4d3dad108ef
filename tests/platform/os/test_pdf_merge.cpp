// PDF merge through qpdf, read back with the qpdf tool.
#include "platform/os/Pdf.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds small PDFs with known text, merges them and checks the result with outside tools, so that
// the merge code is not its own judge. Page counts come from qpdf and page order from the
// positions of the texts in pdftotext's output. Failing merges must throw and leave neither the
// output nor its ".parcial" companion.
void GeraPdf(const QString &arquivo, const QStringList &paginas) {
    QPdfWriter w(arquivo);
    w.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&w);
    for (int i = 0; i < paginas.size(); ++i) {
        // The writer opens with a page already begun; a call before the first text would add a
        // blank one and upset the counts.
        if (i > 0) w.newPage();
        p.drawText(200, 200, paginas[i]);
    }
}

// A non-zero exit code gives -1, which matches no expected count. qpdf also exits non-zero on mere
// warnings, so a damaged but readable file fails too.
int Paginas(const QString &arquivo) {
    QProcess p;
    p.start("qpdf", {"--show-npages", arquivo});
    p.waitForFinished(30000);
    return p.exitCode() == 0 ? p.readAllStandardOutput().trimmed().toInt() : -1;
}

QString Texto(const QString &arquivo) {
    QProcess p;
    p.start("pdftotext", {arquivo, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(JuntaPDF, MergesAllPagesInListOrder) {
    QTemporaryDir dir;
    const QString a = dir.filePath("a.pdf"), b = dir.filePath("b.pdf"), saida = dir.filePath("Merge.pdf");
    GeraPdf(a, {"Boleto um"});
    GeraPdf(b, {"Boleto dois", "Boleto tres"});
    ASSERT_EQ(Paginas(a), 1);
    ASSERT_EQ(Paginas(b), 2);

    os::JuntaArquivosPDF({a, b}, saida);
    EXPECT_EQ(Paginas(saida), 3);
    const QString texto = Texto(saida);
    const int um = texto.indexOf("Boleto um"), dois = texto.indexOf("Boleto dois"),
              tres = texto.indexOf("Boleto tres");
    // indexOf gives -1 for a missing text; starting the chain at 0 or above makes the next two
    // comparisons require their texts as well.
    EXPECT_GE(um, 0);
    EXPECT_GT(dois, um);
    EXPECT_GT(tres, dois);
    EXPECT_FALSE(QFile::exists(saida + ".parcial"));

    // An existing output is replaced, and the order follows the list.
    os::JuntaArquivosPDF({b, a}, saida);
    EXPECT_EQ(Paginas(saida), 3);
    EXPECT_LT(Texto(saida).indexOf("Boleto dois"), Texto(saida).indexOf("Boleto um"));
}

TEST(JuntaPDF, BadInputsFailWithoutLeavingAFile) {
    QTemporaryDir dir;
    const QString a = dir.filePath("a.pdf"), ruim = dir.filePath("ruim.pdf"), saida = dir.filePath("out.pdf");
    GeraPdf(a, {"x"});
    QFile f(ruim);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("isto nao e um pdf");
    f.close();

    // The good file comes first, so the failure arises with a valid input already in the list.
    EXPECT_THROW(os::JuntaArquivosPDF({a, ruim}, saida), os::ErroOS);
    EXPECT_FALSE(QFile::exists(saida));
    EXPECT_FALSE(QFile::exists(saida + ".parcial"));
    EXPECT_THROW(os::JuntaArquivosPDF({a, dir.filePath("falta.pdf")}, saida), os::ErroOS);
    EXPECT_THROW(os::JuntaArquivosPDF({}, saida), os::ErroOS);
    EXPECT_FALSE(QFile::exists(saida));
}
