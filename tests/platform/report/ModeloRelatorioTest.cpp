// Templates kept as text with an item band: the band repeated per item row
// below the header, fields by source name, and the faults of a band.
#include "ReportTestData.h"

#include "platform/report/ModeloRelatorio.h"

#include <gtest/gtest.h>

namespace {

// The texts of a page of the prepared report with their top (mm), in drawing order.
QList<QPair<double, QString>> TextosDaPagina(const report::TReport &r, int pagina) {
    QList<QPair<double, QString>> t;
    for (const report::TROp &op : r.Pages(pagina).ops)
        if (op.kind == report::TROp::Text) t << qMakePair(op.rect.top(), op.text);
    return t;
}
// The same of the report's one page.
QList<QPair<double, QString>> Textos(report::TReport &r) {
    EXPECT_TRUE(r.Prepare());
    EXPECT_EQ(r.PageCount(), 1);
    return TextosDaPagina(r, 0);
}

TEST(ModeloRelatorioItens, TheItemBandRepeatsPerItemBelowTheHeader) {
    auto nota = reporttest::Query("SELECT 4711 AS NUMERO_DOCUMENTO, 'CLIENTE UM' AS NOME, 1234.5::numeric AS TOTAL");
    auto itens = reporttest::Query("SELECT * FROM (VALUES ('PICANHA', 10.25::numeric), ('ALCATRA', 3::numeric),"
                                   " ('COSTELA', 0.5::numeric)) AS I(DESCRICAO, QUANTIDADE)");
    const QString modelo = QStringLiteral(
        "PAGINA 180 180\n"
        "TEXTO 10 5 50 5 9 | Nota {NUMERO_DOCUMENTO}\n"
        "ITENS 30 6\n"
        "  # one line per item; the invoice's number beside each\n"
        "  TEXTO 10 0 60 5 8 | {DESCRICAO} {QUANTIDADE}\n"
        "  TEXTO 80 0 40 5 8 | {RBpp_NotaFiscal.NUMERO_DOCUMENTO}/{RBpp_ItemNota.DESCRICAO}\n"
        "FIM\n"
        "TEXTO 10 170 80 5 9 | {NOME} {TOTAL} {DESCRICAO} {Outro.NOME}\n");
    auto r = modelo::MontaRelatorio(modelo, {QStringLiteral("RBpp_NotaFiscal"), nota.get()},
                                    {QStringLiteral("RBpp_ItemNota"), itens.get()});
    const auto t = Textos(*r);
    const QList<QPair<double, QString>> esperado = {
        {5, "Nota 4711"},
        {30, "PICANHA 10,25"}, {30, "4711/PICANHA"},
        {36, "ALCATRA 3,00"}, {36, "4711/ALCATRA"},
        {42, "COSTELA 0,50"}, {42, "4711/COSTELA"},
        // a header line reads the header; unknown sources stay as written
        {170, "CLIENTE UM 1.234,50 {DESCRICAO} {Outro.NOME}"}};
    ASSERT_EQ(t.size(), esperado.size());
    for (int i = 0; i < t.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(t[i].first, esperado[i].first, 0.01);
        EXPECT_EQ(t[i].second, esperado[i].second);
    }
}

TEST(ModeloRelatorioItens, NoItemsLeaveTheBandOutAndABrokenBandIsNamed) {
    auto nota = reporttest::Query("SELECT 1 AS N");
    auto vazio = reporttest::Query("SELECT 1 AS DESCRICAO WHERE FALSE");
    auto r = modelo::MontaRelatorio(QStringLiteral("ITENS 30 6\nTEXTO 1 0 10 5 8 | {DESCRICAO}\nFIM\nTEXTO 1 1 10 5 8 | fim"),
                                    {QStringLiteral("RBpp_NotaFiscal"), nota.get()},
                                    {QStringLiteral("RBpp_ItemNota"), vazio.get()});
    const auto t = Textos(*r);
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0].second, "fim");

    const struct {
        const char *modelo, *erro;
    } casos[] = {
        {"PAGINA 180 180\nITENS 30 6\nTEXTO 1 0 10 5 8 | x",
         "Modelo de relatório: a banda de itens da linha 2 não termina em FIM."},
        {"ITENS 30\nFIM", "Modelo de relatório: linha 1 inválida (\"ITENS 30\")."},
        {"ITENS 30 6\nTEXTO 1 a 10 5 8 | x\nFIM", "Modelo de relatório: linha 2 inválida (\"TEXTO 1 a 10 5 8 | x\")."},
        // the item space must hold one copy; one band per template
        {"ITENS 30 6 35\nFIM", "Modelo de relatório: linha 1 inválida (\"ITENS 30 6 35\")."},
        {"ITENS 30 6\nFIM\nITENS 60 6\nFIM", "Modelo de relatório: linha 3 inválida (\"ITENS 60 6\")."},
        {"PAGINA 180 x\nITENS 30 6\nFIM", "Modelo de relatório: linha 1 inválida (\"PAGINA 180 x\")."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.modelo);
        try {
            modelo::MontaRelatorio(QString::fromUtf8(c.modelo), {QStringLiteral("RBpp_NotaFiscal"), nota.get()},
                                   {QStringLiteral("RBpp_ItemNota"), nota.get()});
            ADD_FAILURE();
        } catch (const data::Exception &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.erro));
        }
    }
}

TEST(ModeloRelatorioItens, ItemsPastTheFormsSpaceGoOnToContinuationSheetsRepeatingTheHeader) {
    auto nota = reporttest::Query("SELECT 4711 AS NUMERO_DOCUMENTO");
    auto itens = reporttest::Query("SELECT 'ITEM ' || n AS DESCRICAO FROM generate_series(1, 7) AS n");
    const struct {
        const char *banda;
        QList<QStringList> folhas; // the item texts of each sheet
    } casos[] = {
        // three copies of 6 mm fit between 30 and 48
        {"ITENS 30 6 48", {{"ITEM 1", "ITEM 2", "ITEM 3"}, {"ITEM 4", "ITEM 5", "ITEM 6"}, {"ITEM 7"}}},
        // a copy ending past the limit waits for the next sheet
        {"ITENS 30 6 47.9", {{"ITEM 1", "ITEM 2"}, {"ITEM 3", "ITEM 4"}, {"ITEM 5", "ITEM 6"}, {"ITEM 7"}}},
        // without a limit the page's foot (60 mm) ends the space
        {"ITENS 30 6", {{"ITEM 1", "ITEM 2", "ITEM 3", "ITEM 4", "ITEM 5"}, {"ITEM 6", "ITEM 7"}}},
        {"ITENS 30 6 90", {{"ITEM 1", "ITEM 2", "ITEM 3", "ITEM 4", "ITEM 5", "ITEM 6", "ITEM 7"}}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.banda);
        const QString modelo = QStringLiteral("PAGINA 100 60\nTEXTO 10 5 50 5 9 | Nota {NUMERO_DOCUMENTO}\n") +
                               QString::fromLatin1(c.banda) +
                               QStringLiteral("\nTEXTO 10 0 60 5 8 | {DESCRICAO}\nFIM\nTEXTO 10 50 50 5 9 | Fim\n");
        auto r = modelo::MontaRelatorio(modelo, {QStringLiteral("RBpp_NotaFiscal"), nota.get()},
                                        {QStringLiteral("RBpp_ItemNota"), itens.get()});
        ASSERT_TRUE(r->Prepare());
        ASSERT_EQ(r->PageCount(), c.folhas.size());
        for (int p = 0; p < r->PageCount(); ++p) {
            SCOPED_TRACE(p);
            EXPECT_EQ(r->Pages(p).size, QSizeF(100, 60));
            // every sheet: the header where it stands, the items from the band's top
            QList<QPair<double, QString>> esperado = {{5, "Nota 4711"}};
            double topo = 30;
            for (const QString &item : c.folhas[p]) {
                esperado << qMakePair(topo, item);
                topo += 6;
            }
            esperado << qMakePair(50.0, QStringLiteral("Fim"));
            const auto t = TextosDaPagina(*r, p);
            ASSERT_EQ(t.size(), esperado.size());
            for (int i = 0; i < t.size(); ++i) {
                EXPECT_NEAR(t[i].first, esperado[i].first, 0.01) << i;
                EXPECT_EQ(t[i].second, esperado[i].second);
            }
        }
    }
}

} // namespace
