// The item editor's two roundings and its unit price and goods value, exact
// to their places.
#include "incoming/RegrasValoresItem.h"
#include "platform/data/Data.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

using namespace valoresitem;
using data::Currency;
using data::Decimal10;

namespace {

Currency R(const char *t) {
    return Currency::Parse(QString::fromLatin1(t));
}
Decimal10 U(const char *t) {
    return Decimal10::Parse(QString::fromLatin1(t));
}

TEST(RedondaDoItem, HalvesAwayFromZeroAsTheServerAgainstHalvesToEven) {
    struct Caso {
        const char *valor, *redonda, *redondaValores;
    } casos[] = {{"0.125", "0.13", "0.12"}, {"0.135", "0.14", "0.14"}, {"-0.125", "-0.13", "-0.12"},
                 {"2.5", "2.5", "2.5"},     {"10.005", "10.01", "10"},   {"-7.0050", "-7.01", "-7"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(Redonda(R(c.valor), 2), R(c.redonda));
        // the server's own round gives the same, with no round trip from the editor
        EXPECT_EQ(Redonda(R(c.valor), 2),
                  R(testdb::Scalar("SELECT round(CAST($1 AS numeric), 2)", {QString::fromLatin1(c.valor)})
                        .toString()
                        .toLatin1()
                        .constData()));
        EXPECT_EQ(RedondaValores(R(c.valor), 2), R(c.redondaValores));
    }
    EXPECT_EQ(Redonda(R("2.5"), 0), R("3"));
    EXPECT_EQ(RedondaValores(R("2.5"), 0), R("2"));
}

TEST(ValorUnitarioItem, FromTheGoodsValueWithAndWithoutDiscount) {
    struct Caso {
        const char *nome, *mercadoria, *unitario, *desconto, *percentual, *quantidade;
        std::optional<const char *> esperado;
    } casos[] = {
        {"sem desconto", "34.5", "0", "0", "0", "10000", "0.00345"},
        {"com valor de desconto", "90", "0", "10", "0", "8", "12.5"},
        {"com percentual: 90 / 0,9 / 3", "90", "0", "0", "10", "3", "33.3333333333"},
        {"percentual exato", "97", "0", "0", "3", "1000", "0.1"},
        {"preço já informado fica", "34.5", "0.0035", "0", "0", "10000", std::nullopt},
        {"sem valor de mercadoria", "0", "0", "0", "0", "10", std::nullopt},
        {"quantidade zero deixa sem preço", "34.5", "0", "0", "0", "0", std::nullopt},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const auto u = ValorUnitarioItem(R(c.mercadoria), U(c.unitario), R(c.desconto), R(c.percentual),
                                         R(c.quantidade));
        ASSERT_EQ(u.has_value(), c.esperado.has_value());
        if (u) {
            EXPECT_EQ(u->ToText(), QString::fromLatin1(*c.esperado));
        }
    }
}

TEST(ValorTotalItem, TheBagAtTenPlacesRecomputesToItsGoodsValue) {
    // 10,000 bags at 0,00345: a price cut at four places would give 34,00 or 35,00
    EXPECT_EQ(ValorTotalItem(R("10000"), U("0.00345"), R("0"), R("0")), R("34.50"));
    EXPECT_EQ(ValorTotalItem(R("10000"), U("0.0034"), R("0"), R("0")), R("34.00"));
    // gross rounded half away from zero, then the percentage of it, not rounded again
    EXPECT_EQ(ValorTotalItem(R("3"), U("0.04166666667"), R("0"), R("0")), R("0.13"));
    EXPECT_EQ(ValorTotalItem(R("7"), U("1.5"), R("2.5"), R("0")), R("10.2375"));
    EXPECT_EQ(ValorTotalItem(R("7"), U("1.5"), R("0"), R("0.5")), R("10"));
    EXPECT_FALSE(ValorTotalItem(R("0"), U("1.5"), R("0"), R("0")).has_value());
}

TEST(Decimal10, ParsesRoundsAndRefusesExactly) {
    EXPECT_EQ(U("0.00345").Raw(), 34500000);
    EXPECT_EQ(U("0.000000000049").ToText(), QStringLiteral("0"));          // below half the last place
    EXPECT_EQ(U("0.000000000050").ToText(), QStringLiteral("0"));          // a half to the even 0
    EXPECT_EQ(U("0.000000000150").ToText(), QStringLiteral("0.0000000002"));
    EXPECT_EQ(U("-12.5").ToText(), QStringLiteral("-12.5"));
    EXPECT_EQ(Decimal10::FromCurrency(R("1.2345")).ToText(), QStringLiteral("1.2345"));
    for (const char *ruim : {"", "1,5", "1e3", "abc", "1.2.3"}) {
        SCOPED_TRACE(ruim);
        EXPECT_THROW(Decimal10::Parse(QString::fromLatin1(ruim)), data::Exception);
    }
    EXPECT_THROW(Decimal10::Quociente(R("1"), R("0")), data::Exception);
}

} // namespace
