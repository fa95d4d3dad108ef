// The invoice's tax rows rebuilt on the server from its items: sums of the
// items' amounts each at the cent, the other taxes kept, and the same rows
// as the client's grouping of the same items.
#include "IncomingFixture.h"
#include "incoming/TributacaoItemEntrada.h"

#include <gtest/gtest.h>

using namespace incomingtest;
using namespace tributacaoitem;

namespace {

// Inserts invoice items, has GeraTributacaoItem rebuild the tax rows and reads them back through
// the view for an exact comparison. ItemIcms writes an item with only its ICMS figures, and Linhas
// returns the rows as Parcela values in a fixed order. Each test uses an invoice number and item
// ids of its own, so the items of one do not enter the sums of another.
class TributacaoNota : public Entrada {
protected:
    // the rows of the invoice: kind, type, rate, base, tax
    std::vector<Parcela> Linhas(qint64 nota) {
        data::TQuery q;
        // The tests compare whole vectors, position by position, so the sort by tax, type and rate
        // is part of the contract: every expected list has to be written in this order.
        q.SQL() << QStringLiteral("SELECT CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, ALIQUOTA, BASE_CALCULO,")
                << QStringLiteral(" IMPOSTO_CREDITADO FROM VORNA_MAT.V_TRIBUTACAO_ENTRADA")
                << QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = CAST(:NOTA AS numeric)")
                << QStringLiteral(" ORDER BY CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, ALIQUOTA");
        q.ParamByName(QStringLiteral("NOTA")).SetValue(nota);
        q.Open();
        std::vector<Parcela> r;
        for (; !q.Eof(); q.Next())
            r.push_back({q.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).AsInteger(),
                         q.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).AsInteger(),
                         q.FieldByName(QStringLiteral("ALIQUOTA")).AsCurrency(),
                         q.FieldByName(QStringLiteral("BASE_CALCULO")).AsCurrency(),
                         q.FieldByName(QStringLiteral("IMPOSTO_CREDITADO")).AsCurrency()});
        return r;
    }
    // The amounts travel as text, so a figure such as 2.7917 or 0.335 reaches the database digit
    // for digit, without passing through a binary floating-point value that could fall on the
    // other side of half a cent.
    void ItemIcms(qint64 id, qint64 nota, const char *cst, const char *aliquota, const char *base, const char *valor) {
        testdb::Exec(QStringLiteral("INSERT INTO vorna_mat.item_entrada (id_item_entrada, sequencial_nota_entrada,"
                                    " codigo_material, codigo_situacao_tributaria, icms, base_calculo_icms,"
                                    " valor_icms_nfe) VALUES ($1, $2, 9001, $3, $4, $5, $6)"),
                     {id, nota, QString::fromLatin1(cst), QString::fromLatin1(aliquota), QString::fromLatin1(base),
                      QString::fromLatin1(valor)});
    }
};

TEST_F(TributacaoNota, RowsAreSumsOfTheItemsAtTheCentAndOtherTaxesStay) {
    const qint64 nota = 47001;
    // Three equal items fall into one row because they share type and rate. Each base of 2.7917
    // counts as 2.79, which makes 8.37; the plain sum 8.3751 would round to 8.38.
    for (int k = 0; k < 3; ++k) ItemIcms(470011 + k, nota, "000", "12", "2.7917", "0.335");
    // An exempt item at rate 0 still yields a row, of type 2 and with no tax. Its base of 100.005
    // is an exact half cent and goes up to 100.01.
    ItemIcms(470014, nota, "040", "0", "100.005", "0");
    // The remaining taxes all sit on this one item, so each of their rows shows a single amount at
    // the cent, for example PIS 16.5825 as 16.58. Its own ICMS columns are not touched.
    testdb::Exec(QStringLiteral("UPDATE vorna_mat.item_entrada SET base_calculo_icms_st = 1470, aliquota_icms_st = 18,"
                                " valor_icms_st = 144.6, diferencial_aliquota = 10, base_diferencial_aliquota = 1000,"
                                " valor_diferencial_aliquota = 100, situacao_tributaria_ipi = '00', ipi = 5,"
                                " base_calculo_ipi = 1005, valor_ipi_nfe = 50.25, situacao_tributaria_pis = '50',"
                                " aliquota_percentual_pis = 1.65, base_calculo_pis = 1005, valor_pis_nfe = 16.5825,"
                                " aliquota_percentual_cofins = 7.6, base_calculo_cofins = 1005,"
                                " valor_cofins_nfe = 76.38, aliquota_iss = 5, base_calculo_iss = 1005, valor_iss = 50.25"
                                " WHERE id_item_entrada = 470014"));
    // an other tax (a withholding) the rebuild must keep
    testdb::Exec(QStringLiteral("INSERT INTO vorna_fis.tributacao_entrada (sequencial_tributacao_entrada,"
                                " sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao, aliquota,"
                                " base_calculo, imposto_creditado) VALUES (nextval('vorna_fis.sq_tributacao_entrada'),"
                                " $1, 7, 1, 1.5, 1000, 15)"),
                 {nota});
    // Listed in the order Linhas sorts by, which is why the kept tax 7 stands between COFINS and
    // ISS, and the rate difference before the ST row.
    const std::vector<Parcela> esperado = {
        {ImpostoICMS, 1, R("12"), R("8.37"), R("1.02")}, // a rounded sum would be 1,01
        {ImpostoICMS, 2, R("0"), R("100.01"), R("0")},
        {ImpostoICMS, TributacaoDiferencial, R("10"), R("1000"), R("100")},
        {ImpostoICMS, TributacaoST, R("18"), R("1470"), R("144.6")},
        {ImpostoIPI, 1, R("5"), R("1005"), R("50.25")},
        {ImpostoPIS, 1, R("1.65"), R("1005"), R("16.58")},
        {ImpostoCOFINS, 1, R("7.6"), R("1005"), R("76.38")},
        {7, 1, R("1.5"), R("1000"), R("15")},
        {ImpostoISS, 1, R("5"), R("1005"), R("50.25")},
    };
    GeraTributacaoItem(nota);
    EXPECT_EQ(Linhas(nota), esperado);
    // a second rebuild replaces the rows, it does not add to them
    GeraTributacaoItem(nota);
    EXPECT_EQ(Linhas(nota), esperado);
    // a changed item changes its row; an invoice without items keeps only its other taxes
    testdb::Exec(QStringLiteral("UPDATE vorna_mat.item_entrada SET valor_icms_nfe = 0.3349 WHERE id_item_entrada = 470011"));
    GeraTributacaoItem(nota);
    // The changed item now counts as 0.33, so the tax is 0.33 + 0.34 + 0.34 = 1.01 while the base
    // stays 8.37. front() is this row because it sorts first.
    EXPECT_EQ(Linhas(nota).front(), (Parcela{ImpostoICMS, 1, R("12"), R("8.37"), R("1.01")}));
    testdb::Exec(QStringLiteral("DELETE FROM vorna_mat.item_entrada WHERE sequencial_nota_entrada = $1"), {nota});
    // With no item left there is nothing to insert, yet the rows of the earlier rebuild still have
    // to go.
    GeraTributacaoItem(nota);
    EXPECT_EQ(Linhas(nota), (std::vector<Parcela>{{7, 1, R("1.5"), R("1000"), R("15")}}));
}

// Feeds the same figures to both sides and compares the results with each other, so no expected
// amounts are written here. At 12 % the cases add up to a base of 2567.60 and a tax of 268.12,
// item by item at the cent; rounding the sums once would give 2567.59 and 268.11.
TEST_F(TributacaoNota, ServerRowsMatchTheClientGroupingOfTheSameItems) {
    const qint64 nota = 47002;
    struct Caso {
        const char *cst, *aliquota, *base, *valor;
    } casos[] = {{"000", "12", "1005", "120.6"}, {"000", "12", "0.125", "0.015"}, {"000", "7", "333.3333", "23.3333"},
                 {"020", "12", "562.465", "67.4958"}, {"051", "12", "1000", "80.004"}};
    std::vector<Parcela> parcelas;
    qint64 id = 470021;
    for (const Caso &c : casos) {
        ItemIcms(id++, nota, c.cst, c.aliquota, c.base, c.valor);
        Item i;
        i.icms = R(c.aliquota);
        i.baseIcms = R(c.base);
        i.valorIcms = R(c.valor);
        // The client calculation is told the taxation type, whereas the inserted item carries just
        // its situation code, so the server must arrive at type 1 by itself.
        TiposCodigos t;
        t.tipoIcms = 1; // 000, 020 and 051 are taxed codes
        for (const Parcela &p : ParcelasDoItem(i, t, {}, {}, {}, false)) parcelas.push_back(p);
    }
    GeraTributacaoItem(nota);
    // The comparison is positional, so the client grouping must also return its rows in the order
    // of the query in Linhas.
    EXPECT_EQ(Linhas(nota), AgrupaTributacao(parcelas));
}

// 2,000 items whose amounts sit at or below half a cent: each row is the sum
// of its items each taken at the cent with halves away from zero (a sum
// rounded once, or halves to even, gives other figures).
TEST_F(TributacaoNota, TwoThousandItemsEachTakenAtTheCent) {
    const qint64 nota = 47003;
    // The remainders of g spread the taxes: odd items are at 12 % and even ones at 7 %, every
    // fourth has ST and every fifth a rate difference. A CASE without ELSE gives NULL, so the
    // other items must add nothing to those two rows.
    testdb::Exec(QStringLiteral(
        "INSERT INTO vorna_mat.item_entrada (id_item_entrada, sequencial_nota_entrada, codigo_material,"
        " codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe, aliquota_icms_st, base_calculo_icms_st,"
        " valor_icms_st, diferencial_aliquota, base_diferencial_aliquota, valor_diferencial_aliquota,"
        " situacao_tributaria_ipi, ipi, base_calculo_ipi, valor_ipi_nfe, situacao_tributaria_pis,"
        " aliquota_percentual_pis, base_calculo_pis, valor_pis_nfe, aliquota_percentual_cofins, base_calculo_cofins,"
        " valor_cofins_nfe, aliquota_iss, base_calculo_iss, valor_iss)"
        " SELECT 4700000 + g, $1, 9001, '000', CASE WHEN g % 2 = 1 THEN 12 ELSE 7 END, 1000.005, 0.335,"
        "        CASE WHEN g % 4 = 0 THEN 18 END, CASE WHEN g % 4 = 0 THEN 1470 END,"
        "        CASE WHEN g % 4 = 0 THEN 144.605 END, CASE WHEN g % 5 = 0 THEN 10 END,"
        "        CASE WHEN g % 5 = 0 THEN 1000 END, CASE WHEN g % 5 = 0 THEN 100.005 END,"
        "        '00', 5, 100.0049, 5.0024, '50', 1.65, 1005, 16.5825, 7.6, 1005, 76.38, 5, 0.125, 0.005"
        "   FROM generate_series(1, 2000) g"),
                 {nota});
    GeraTributacaoItem(nota);
    // IPI shows the amounts just below half a cent: 100.0049 counts as 100.00 and 5.0024 as 5.00,
    // times 2,000 items. For ISS, halves to even would turn 0.125 and 0.005 into 0.12 and 0.00,
    // giving 240 and 0.
    const std::vector<Parcela> esperado = {
        // 1000 items each: 1000,01 and 0,34
        {ImpostoICMS, 1, R("7"), R("1000010"), R("340")},
        {ImpostoICMS, 1, R("12"), R("1000010"), R("340")},
        // 400 items of 100,01
        {ImpostoICMS, TributacaoDiferencial, R("10"), R("400000"), R("40004")},
        // 500 items of 144,61
        {ImpostoICMS, TributacaoST, R("18"), R("735000"), R("72305")},
        {ImpostoIPI, 1, R("5"), R("200000"), R("10000")},
        {ImpostoPIS, 1, R("1.65"), R("2010000"), R("33160")},
        {ImpostoCOFINS, 1, R("7.6"), R("2010000"), R("152760")},
        // 0,13 and 0,01 each
        {ImpostoISS, 1, R("5"), R("260"), R("20")},
    };
    EXPECT_EQ(Linhas(nota), esperado);
    // EXPECT_EQ lets the test go on after a mismatch, so these deletes run either way; an ASSERT
    // above them would leave the 2,000 items behind.
    testdb::Exec(QStringLiteral("DELETE FROM vorna_mat.item_entrada WHERE sequencial_nota_entrada = $1"), {nota});
    testdb::Exec(QStringLiteral("DELETE FROM vorna_fis.tributacao_entrada WHERE sequencial_nota_entrada = $1"), {nota});
}

} // namespace
