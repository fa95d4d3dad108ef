// The amounts of a settlement work row and the receipt's recalculation.
#include "receivables/settlement/CalculoRecebimento.h"

#include <gtest/gtest.h>

namespace {

using data::Currency;
using namespace recebimento;

// Checks the settlement arithmetic by feeding a title, a set of switches, a base date and a kind
// to CalculaLinhaRecebimento and comparing the amounts of the row it returns. Titulo builds the
// title, and the tests vary the days late, the discount date, the open value or the percentage
// around it. Switches and amounts come in pairs: index 0 is the first slot of additions or
// discounts, index 1 the second. The last test calls AtualizaValor on two running amounts, so its
// calls depend on their order.
Currency R(const char *t) { return Currency::Parse(QString::fromLatin1(t)); }

// A title of 1.000,00 open, 10,00 fine, 3,00 late charge, 2 % until 10/03/2025,
// rebate 5,00, updated value 1.013,00.
TituloAberto Titulo(qint64 dias, QDate desconto = QDate(2025, 3, 10)) {
    TituloAberto t;
    t.valorAberto = R("1000.00");
    t.valorAtualizado = R("1013.00");
    t.multa = R("10.00");
    t.mora = R("3.00");
    // A percentage, unlike the fine, late charge and rebate, which are amounts: 2 % of the open
    // 1.000,00 is the 20,00 the discount cases expect.
    t.desconto = R("2");
    t.dataDesconto = desconto;
    t.abatimento = R("5.00");
    // Handed in as it is, with no due date set, so a test chooses the lateness apart from the base
    // date.
    t.diasAtraso = dias;
    return t;
}

TEST(CalculoRecebimento, AdditionsByDaysLateAndSwitches) {
    struct Caso {
        qint64 dias;
        bool multa1, mora1, multa2, mora2;
        const char *acrescimo1, *acrescimo2;
    } casos[] = {
        {0, true, true, true, true, "0", "0"},          // due today: nothing
        {1, true, true, true, true, "13.00", "13.00"},  // both charges in both slots
        {1, true, false, false, false, "10.00", "0"},
        {1, false, true, false, false, "3.00", "0"},
        {1, false, false, true, false, "0", "10.00"},
        {1, false, false, false, true, "0", "3.00"},
        {1, false, false, false, false, "0", "0"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.dias << " " << c.multa1 << c.mora1 << c.multa2 << c.mora2);
        ChavesRecebimento k;
        k.multa[0] = c.multa1;
        k.mora[0] = c.mora1;
        k.multa[1] = c.multa2;
        k.mora[1] = c.mora2;
        // The base date is past the discount date in every case, yet the additions follow c.dias
        // alone: with 0 days the four switches add nothing.
        const LinhaRecebimento l = CalculaLinhaRecebimento(Titulo(c.dias), k, QDate(2025, 3, 20), "B", false);
        EXPECT_EQ(l.acrescimo[0], R(c.acrescimo1));
        EXPECT_EQ(l.acrescimo[1], R(c.acrescimo2));
        // the net is what the parts make, whatever the switches left out
        EXPECT_EQ(l.bruto, R("1000.00"));
        // A charge switched on in both slots counts twice: 1.000,00 + 13,00 + 13,00 = 1.026,00.
        // The gross stays the open value, not the updated 1.013,00.
        EXPECT_EQ(l.liquido, R("1000.00") + R(c.acrescimo1) + R(c.acrescimo2));
        EXPECT_EQ(l.desconto[0], Currency());
    }
}

TEST(CalculoRecebimento, DiscountsByBaseDateAndRebate) {
    struct Caso {
        QDate base, limite;
        bool ate1, abat1, ate2, abat2;
        const char *desconto1, *desconto2;
    } casos[] = {
        {QDate(2025, 3, 10), QDate(2025, 3, 10), true, false, false, false, "20.00", "0"},   // on the date
        {QDate(2025, 3, 9), QDate(2025, 3, 10), false, false, true, false, "0", "20.00"},    // before it
        {QDate(2025, 3, 11), QDate(2025, 3, 10), true, false, true, false, "0", "0"},        // one day late
        {QDate(2025, 3, 1), QDate(), true, false, true, false, "0", "0"},                    // no discount date
        {QDate(2025, 3, 11), QDate(2025, 3, 10), false, true, false, false, "5.00", "0"},    // rebate any day
        {QDate(2025, 3, 10), QDate(2025, 3, 10), true, true, false, true, "25.00", "5.00"},  // both in one slot
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.base.toString(Qt::ISODate).toStdString());
        ChavesRecebimento k;
        k.descontoAte[0] = c.ate1;
        k.abatimento[0] = c.abat1;
        k.descontoAte[1] = c.ate2;
        k.abatimento[1] = c.abat2;
        // Zero days late keeps additions out of the net, so it moves by the discounts alone.
        const LinhaRecebimento l = CalculaLinhaRecebimento(Titulo(0, c.limite), k, c.base, "D", false);
        EXPECT_EQ(l.desconto[0], R(c.desconto1));
        EXPECT_EQ(l.desconto[1], R(c.desconto2));
        // In the last case the first slot holds 20,00 + 5,00 and the second the rebate again:
        // 1.000,00 - 25,00 - 5,00 = 970,00.
        EXPECT_EQ(l.liquido, R("1000.00") - R(c.desconto1) - R(c.desconto2));
    }
}

// The percentage discount in cents, half away from zero (333,33 x 1,5 % =
// 4,99995; 0,50 x 1 % = 0,005; 1.000,01 x 2,5 % = 25,00025).
TEST(CalculoRecebimento, PercentageDiscountRoundsHalfAwayFromZero) {
    struct Caso {
        const char *aberto, *percentual, *desconto;
    } casos[] = {{"333.33", "1.5", "5.00"}, {"0.50", "1", "0.01"}, {"1000.01", "2.5", "25.00"}, {"10.10", "5", "0.51"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.aberto);
        TituloAberto t = Titulo(0);
        t.valorAberto = R(c.aberto);
        t.desconto = R(c.percentual);
        ChavesRecebimento k;
        k.descontoAte[0] = true;
        // The base date lies before the 10/03 limit set by Titulo, so the percentage applies; the
        // rebate's switch is off and its 5,00 stays out.
        EXPECT_EQ(CalculaLinhaRecebimento(t, k, QDate(2025, 3, 1), "B", false).desconto[0], R(c.desconto));
    }
}

TEST(CalculoRecebimento, TotalReturnZeroesOnlySingleTitleKinds) {
    ChavesRecebimento k;
    // One addition and one discount in different slots: 1.000,00 + 10,00 - 5,00 = 1.005,00 when
    // the amounts are kept.
    k.multa[0] = k.abatimento[1] = true;
    for (const char *tipo : {"D", "F", "N", "B", "C", "V"}) {
        SCOPED_TRACE(tipo);
        // The expected side comes from TipoUmTitulo, so the loop checks that the calculation
        // agrees with it about each kind.
        const bool um = TipoUmTitulo(QString::fromLatin1(tipo));
        const LinhaRecebimento l = CalculaLinhaRecebimento(Titulo(3), k, QDate(2025, 3, 20), QString::fromLatin1(tipo), true);
        EXPECT_EQ(l.bruto, um ? Currency() : R("1000.00"));
        EXPECT_EQ(l.liquido, um ? Currency() : R("1005.00"));
        EXPECT_EQ(l.acrescimo[0], um ? Currency() : R("10.00"));
        EXPECT_EQ(l.desconto[1], um ? Currency() : R("5.00"));
        EXPECT_EQ(l.comContas, !um);
        // without a total return every kind computes its amounts
        EXPECT_EQ(CalculaLinhaRecebimento(Titulo(3), k, QDate(2025, 3, 20), QString::fromLatin1(tipo), false).bruto,
                  R("1000.00"));
    }
}

TEST(CalculoRecebimento, ReceiptRecalculationByMode) {
    // "Bruto": 100,00 + 2,00 + 0,50 - 1,00
    Currency bruto = R("100.00"), liquido;
    // With true the net is written from the gross, which must come back unchanged.
    AtualizaValor(true, bruto, liquido, R("2.00"), R("0.50"), R("1.00"), Currency());
    EXPECT_EQ(liquido, R("101.50"));
    EXPECT_EQ(bruto, R("100.00"));
    // "Líquido": 90,00 typed
    liquido = R("90.00");
    AtualizaValor(false, bruto, liquido, R("2.00"), R("0.50"), R("1.00"), Currency());
    // With false the sum runs backwards from the net: 90,00 - 2,00 - 0,50 + 1,00 = 88,50.
    EXPECT_EQ(bruto, R("88.50"));
    EXPECT_EQ(liquido, R("90.00"));
    // the second discount counts too
    AtualizaValor(true, bruto, liquido, Currency(), Currency(), R("0.25"), R("0.25"));
    // Starts from the 88,50 the call before left in bruto: 88,50 - 0,25 - 0,25 = 88,00.
    EXPECT_EQ(liquido, R("88.00"));
}

} // namespace
