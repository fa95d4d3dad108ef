// A grid listing on paper, portrait and landscape: the title and the column
// headers whole, and a text longer than its column cut short of the next one.
#include "frame/FrameFixture.h"
#include "frame/forms/U_Listagem.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using ListingLayout = frametest::DataBaseFixture;

// The -layout option keeps cells printed side by side on the same text line, so a printed row can
// be searched as one string. If the tool yields nothing, the result is empty and the search for
// the detail row fails the test.
QString PdfText(const QString &file) {
    QProcess p;
    p.start("pdftotext", {"-layout", file, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(ListingLayout, HeadersStayWholeAndALongTextStopsBeforeTheNextColumn) {
    // The row is made of constants, so the listing depends on no table.
    auto q = std::make_unique<data::TQuery>();
    q->SQL().append("SELECT 201 AS titulo, 'Frigorífico Serra Azul Ltda' AS fornecedor, 1234.56::numeric(12,2) AS valor,"
                    " 'Pagamento parcial conforme negociação com o fornecedor em reunião' AS observacao,"
                    " 'Boleto' AS forma");
    q->Open();
    data::TDataSource ds;
    ds.SetDataSet(q.get());
    QTemporaryDir dir;
    for (const int escala : {1, 2}) {   // 2: a remark column wide enough to turn the page
        SCOPED_TRACE(escala);
        ui::TDBGrid grid(nullptr);
        grid.SetDataSource(&ds);
        struct Coluna {
            const char *campo, *titulo;
            int largura;
        };
        for (const Coluna &c : {Coluna{"TITULO", "Título", 60}, Coluna{"FORNECEDOR", "Fornecedor", 190},
                                Coluna{"VALOR", "Valor", 80}, Coluna{"OBSERVACAO", "Observação", 150},
                                Coluna{"FORMA", "Pagamento", 85}}) {
            ui::TColumn *col = grid.Columns()->Add();
            col->SetFieldName(c.campo);
            col->Title()->SetCaption(QString::fromUtf8(c.titulo));
            // The widths add up to 565 in the first pass. In the second the remark column grows
            // from 150 to 420, giving 835, and only that pass must turn the page to landscape.
            col->SetWidth(escala == 2 && QString(c.campo) == "OBSERVACAO" ? 420 : c.largura);
        }
        TF_Listagem rel;
        rel.CriaRelatorio(&grid);
        EXPECT_EQ(rel.Page.Orientation == report::TOrientation::poLandscape, escala == 2);
        const QString pdf = dir.filePath(QString("listagem%1.pdf").arg(escala));
        rel.ExportToPdf(pdf);
        const QStringList linhas = PdfText(pdf).split(QLatin1Char(10));
        // Gives the first line holding the text, or an empty string. The match respects case:
        // "Fornecedor" finds the header and not the detail row, whose remark says "fornecedor".
        auto linhaCom = [&](const QString &t) {
            for (const QString &l : linhas)
                if (l.contains(t)) return l;
            return QString();
        };
        const QString cabecalho = linhaCom("Fornecedor");
        // Each title needs a blank or the line's edge on both sides, so a title cut short or run
        // into its neighbour fails.
        for (const char *t : {"Título", "Fornecedor", "Valor", "Observação", "Pagamento"})
            EXPECT_TRUE(cabecalho.contains(QRegularExpression(QString("(^|\\s)%1(\\s|$)").arg(QString::fromUtf8(t)))))
                << cabecalho.toStdString();
        const QString detalhe = linhaCom("Serra Azul Ltda");
        ASSERT_FALSE(detalhe.isEmpty());
        EXPECT_TRUE(detalhe.contains("Boleto"));
        if (escala == 1) {
            // Cut: part of the remark, then a gap, then the next column whole.
            EXPECT_FALSE(detalhe.contains("reunião")) << detalhe.toStdString();
            // After "Pagamento parcial " at least two more visible characters must follow, then
            // blank space, then "Boleto": the cut remark neither vanishes nor touches the next
            // column.
            EXPECT_TRUE(detalhe.contains(QRegularExpression("Pagamento parcial \\S.*\\S\\s+Boleto"))) << detalhe.toStdString();
        } else {
            // At width 420 the remark must reach its last words.
            EXPECT_TRUE(detalhe.contains("em reunião")) << detalhe.toStdString();
        }
    }
}

} // namespace
