// The rejection report of a refused remittance on paper, portrait and
// landscape: its title, the column headers and the remarks whole in the PDF.
#include "bankfiles/remittance/LogRemessa.h"
#include "bankfiles/remittance/RemessaTeste.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_BradescoCnab240.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Prints the rejection report to PDF and reads it back with the pdftotext and pdfinfo programs to
// see whether its text came through whole. Generating a batch that must be refused calls a viewer
// hook, which exports the report once per orientation and keeps title, text lines and page shape
// for the checks. A program that cannot be started yields empty text here, and the later checks
// then fail.
QString Executa(const QString &programa, const QStringList &argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// "-layout" keeps the columns of a printed row on one text line, and "-" sends the text to
// standard output.
QString PdfText(const QString &file) { return Executa("pdftotext", {"-layout", file, "-"}); }

// Wider than tall.
bool Paisagem(const QString &file) {
    // A size of "842 x 595" gives true and "595 x 842" false; output without a size also gives
    // false.
    const QRegularExpressionMatch m =
        QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+)").match(Executa("pdfinfo", {file}));
    return m.hasMatch() && m.captured(1).toDouble() > m.captured(2).toDouble();
}

// Demands a blank or the line's end on both sides, so "Título" is found in "Chave Título" but not
// in "Títulos".
bool PalavraInteira(const QString &linha, const QString &texto) {
    return linha.contains(QRegularExpression(QString("(^|\\s)%1(\\s|$)").arg(QRegularExpression::escape(texto))));
}

class RejectionReportLayout : public teste::RemessaBancosTeste {};

TEST_F(RejectionReportLayout, TitleHeadersAndRemarksStayWholeInPortraitAndLandscape) {
    struct Pagina {
        QString titulo;
        QStringList linhas;
        bool paisagem;
    };
    std::vector<Pagina> paginas;
    // Installed before Gera, which calls it while refusing the batch.
    remessa::VisualizadorRelatorioLog() = [&](remessa::TF_Relatorio_Log_Remessa_Pagfor &r) {
        for (const report::TOrientation o : {report::TOrientation::poPortrait, report::TOrientation::poLandscape}) {
            r.Page.Orientation = o;
            // Prepared again after each change of orientation, before the export.
            r.Prepare();
            const QString pdf = pasta.filePath(o == report::TOrientation::poPortrait ? "retrato.pdf" : "paisagem.pdf");
            r.ExportToPdf(pdf);
            paginas.push_back({r.QRLabel1->Caption, PdfText(pdf).split(QLatin1Char('\n')), Paisagem(pdf)});
        }
    };
    // batch 4 has a payee without a valid account and a title already settled
    EXPECT_FALSE(Gera(4, &GeraPagamentoEletronicoBradescoCnab240));
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_FALSE(paginas[0].paisagem);
    EXPECT_TRUE(paginas[1].paisagem);
    for (const Pagina &p : paginas) {
        SCOPED_TRACE(p.linhas.join("\n").toStdString());
        // Gives the first line holding t with its runs of blanks reduced to one, or an empty
        // string if there is none.
        auto linhaCom = [&](const QString &t) {
            for (const QString &l : p.linhas)
                if (l.contains(t)) return l.simplified();
            return QString();
        };
        ASSERT_FALSE(p.titulo.isEmpty());
        // The line is found by the title's first 12 characters and must then hold all of it, so a
        // title cut further on is still found, and fails.
        EXPECT_TRUE(linhaCom(p.titulo.left(12)).contains(p.titulo.simplified()));
        const QString cabecalho = linhaCom("Fornecedor");
        for (const char *t : {"Chave", "Título", "Fornecedor", "Observação"})
            EXPECT_TRUE(PalavraInteira(cabecalho, QString::fromUtf8(t))) << cabecalho.toStdString();
        EXPECT_TRUE(PalavraInteira(linhaCom("liquidado"), QString::fromUtf8("Título já está liquidado!")));
    }
}

} // namespace
