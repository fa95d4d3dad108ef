// Templates kept as text with an item band: the band repeated per item row
// below the header, fields by source name, and the faults of a band.
#include "ReportTestData.h"

#include "platform/report/ModeloRelatorio.h"

#include <gtest/gtest.h>

namespace {

// The texts of the report's one page with their top (mm), in drawing order.
QList<QPair<double, QString>> Textos(report::TReport &r) {
    QList<QPair<double, QString>> t;
    EXPECT_TRUE(r.Prepare());
    for (const report::TROp &op : r.Pages(0).ops)
        if (op.kind == report::TROp::Text) t << qMakePair(op.rect.top(), op.text);
    return t;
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

} // namespace
