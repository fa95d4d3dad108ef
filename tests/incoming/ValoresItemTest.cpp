// The item editor's two roundings and its unit price and goods value, exact
// to their places.
#include "incoming/RegrasValoresItem.h"
#include "platform/data/Data.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace valoresitem;
using data::Currency;
using data::Decimal10;

namespace {

// Takes the number as text and goes through Parse, so no binary floating-point literal slips into
// an input or an expected value.
Currency R(const char *t) {
    return Currency::Parse(QString::fromLatin1(t));
}
// Unit prices are parsed into their own type with ten decimal places, because 0.00345 would not
// survive a four-place amount.
Decimal10 U(const char *t) {
    return Decimal10::Parse(QString::fromLatin1(t));
}

// Both functions agree unless the value sits exactly on a half. At two places 10.005 is midway
// between 10.00 and 10.01: Redonda moves away from zero to 10.01, RedondaValores picks the even
// last digit and stays at 10. For 0.135 the even neighbour is 0.14, so the two meet there. The
// negative rows show that the rule works on the magnitude.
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
    // With zero places, 2.5 is itself the half: away from zero gives 3, to the even neighbour
    // gives 2.
    EXPECT_EQ(Redonda(R("2.5"), 0), R("3"));
    EXPECT_EQ(RedondaValores(R("2.5"), 0), R("2"));
}

// The price is worked back from the goods value: a discount amount is added again, (90 + 10) / 8 =
// 12.5, and a percentage is divided out, 97 / 0.97 / 1000 = 0.1. The third case does not end, so
// it shows the cut at ten places.
TEST(ValorUnitarioItem, FromTheGoodsValueWithAndWithoutDiscount) {
    struct Caso {
        const char *nome, *mercadoria, *unitario, *desconto, *percentual, *quantidade;
        // nullopt marks the rows where no price is to be derived: one is already given, the goods
        // value is zero, or the quantity is zero and cannot divide.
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
        // ASSERT and not EXPECT, so a mismatch stops here before either optional is dereferenced.
        ASSERT_EQ(u.has_value(), c.esperado.has_value());
        if (u) {
            EXPECT_EQ(u->ToText(), QString::fromLatin1(*c.esperado));
        }
    }
}

TEST(ValorTotalItem, TheBagAtTenPlacesRecomputesToItsGoodsValue) {
    // 10,000 bags at 0,00345: a price cut at four places would give 34,00 or 35,00
    EXPECT_EQ(ValorTotalItem(R("10000"), U("0.00345"), R("0"), R("0")), R("34.50"));
    // The same 10,000 bags with the price one digit shorter lose 0.50, which is why the unit price
    // needs more than four places.
    EXPECT_EQ(ValorTotalItem(R("10000"), U("0.0034"), R("0"), R("0")), R("34.00"));
    // gross rounded half away from zero, then the percentage of it, not rounded again
    EXPECT_EQ(ValorTotalItem(R("3"), U("0.04166666667"), R("0"), R("0")), R("0.13"));
    // The third argument is a percentage and the fourth an amount. The gross is 7 x 1.5 = 10.5;
    // 2.5% of it is 0.2625, leaving 10.2375 with all four places kept.
    EXPECT_EQ(ValorTotalItem(R("7"), U("1.5"), R("2.5"), R("0")), R("10.2375"));
    // The discount comes off as an amount here: 10.5 - 0.5 = 10.
    EXPECT_EQ(ValorTotalItem(R("7"), U("1.5"), R("0"), R("0.5")), R("10"));
    // A zero quantity yields no value at all, which a caller has to tell apart from a total of
    // zero.
    EXPECT_FALSE(ValorTotalItem(R("0"), U("1.5"), R("0"), R("0")).has_value());
}

// The row holds 1000 / 4000 = a quarter of the header, so it carries 25 of the discounts, 10 of
// the expenses and 20 of the freight: 1000 + 50 - 25 + 10 + 20 = 1055. The other cases start from
// that figure. The result is the cost of the whole row, not divided by the 10 units.
TEST(CustoItem, SharesOfTheHeaderCreditsDiscountsAndSurcharges) {
    // goods 1000 of a header of 4000 with discounts 100, expenses 40, freight 80; IPI 50; 10 in stock
    auto base = [] {
        LinhaCusto l;
        l.quantidadeUnd = R("10");
        l.valorMercadoria = R("1000");
        l.valorIpi = R("50");
        l.totalProdutosNota = R("4000");
        l.descontosNota = R("100");
        l.despesasNota = R("40");
        l.freteNota = R("80");
        return l;
    };
    // Worked from 1055: ICMS is credited on goods less the header discount, 12% of 975 = 117,
    // leaving 938. A given percentage outranks the amount beside it, so the 999 is ignored: 1055 -
    // 100 + 20 = 975. A header total of zero drops the three shares and leaves 1000 + 50.
    struct Caso {
        const char *nome;
        std::function<void(LinhaCusto &)> muda;
        const char *custo;
    } casos[] = {
        {"sem créditos", [](LinhaCusto &) {}, "1055"},
        {"ICMS 12% sobre 975", [](LinhaCusto &l) { l.creditaIcms = true; l.icms = R("12"); }, "938"},
        {"ICMS com redução de 100%: nada creditado",
         [](LinhaCusto &l) { l.creditaIcms = true; l.icms = R("12"); l.reducaoIcms = R("100"); }, "1055"},
        {"ICMS com redução de 40%: 12% de 585",
         [](LinhaCusto &l) { l.creditaIcms = true; l.icms = R("12"); l.reducaoIcms = R("40"); }, "984.8"},
        {"IPI creditado pela alíquota", [](LinhaCusto &l) { l.creditaIpi = true; l.ipi = R("5"); }, "1005"},
        {"PIS e COFINS creditados", [](LinhaCusto &l) { l.creditaPis = l.creditaCofins = true; l.valorPisNfe = R("16.5");
                                                        l.valorCofinsNfe = R("76"); }, "962.5"},
        {"desconto e acréscimo por percentual",
         [](LinhaCusto &l) { l.percentualDesconto = R("10"); l.valorDesconto = R("999"); l.percentualAcrescimo = R("2"); },
         "975"},
        {"desconto e acréscimo por valor", [](LinhaCusto &l) { l.valorDesconto = R("30"); l.valorAcrescimo = R("5"); },
         "1030"},
        {"ST e DIFAL creditado",
         [](LinhaCusto &l) { l.valorIcmsSt = R("12"); l.creditaDifal = true; l.valorDiferencialAliquota = R("3"); },
         "1070"},
        {"DIFAL sem crédito não entra", [](LinhaCusto &l) { l.valorDiferencialAliquota = R("3"); }, "1055"},
        {"cabeçalho sem total de produtos: sem rateio", [](LinhaCusto &l) { l.totalProdutosNota = R("0"); }, "1050"},
        // a third of the header: each share exact, rounded once at four places
        {"um terço do cabeçalho", [](LinhaCusto &l) { l.totalProdutosNota = R("3000"); l.descontosNota = R("1");
                                                     l.despesasNota = R("0"); l.freteNota = R("0"); }, "1049.6667"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A new base row for each case, since muda changes it in place.
        LinhaCusto l = base();
        c.muda(l);
        EXPECT_EQ(CustoItem(l), R(c.custo));
    }
}

TEST(CustoDaCadeia, ForwardToTheLastComplementThenBackOnceEachAndACycleEnds) {
    // invoices 1 <- 2 <- 3 (3 complements 2, 2 complements 1); rows of 100 for 10 units, 20 and 5 for none
    auto linha = [](const char *valor, const char *quantidade) {
        LinhaCusto l;
        l.valorMercadoria = R(valor);
        l.quantidadeUnd = R(quantidade);
        return l;
    };
    // Maps an invoice to the one that complements it, so following it forward from 1 leads to 2
    // and then 3.
    std::map<qint64, qint64> complementoDe{{1, 2}, {2, 3}};
    std::map<qint64, LinhaCusto> linhas{{1, linha("100", "10")}, {2, linha("20", "0")}, {3, linha("5", "0")}};
    auto nota = [](qint64 k) {
        NotaCadeia n;
        n.chave = k;
        return n;
    };
    int leituras = 0;
    auto frente = [&](const NotaCadeia &n) -> std::optional<NotaCadeia> {
        auto it = complementoDe.find(n.chave);
        if (it == complementoDe.end()) return std::nullopt;
        return nota(it->second);
    };
    // The map is keyed the other way round, so going back means searching its values; the first
    // match is taken.
    auto tras = [&](const NotaCadeia &n) -> std::optional<NotaCadeia> {
        for (auto [de, para] : complementoDe)
            if (para == n.chave) return nota(de);
        return std::nullopt;
    };
    auto le = [&](qint64 k) -> std::optional<LinhaCusto> {
        ++leituras;
        return linhas.at(k);
    };
    // The total must not depend on which invoice of the chain is being edited. From each start it
    // is 100 + 20 + 5 plus the unsaved 1, that is 126, and 126 / 10 units = 12.6.
    for (qint64 propria : {1, 2, 3}) {
        SCOPED_TRACE(propria);
        leituras = 0;
        // the edited row's unsaved value counts, not the stored one
        LinhaCusto editada = linhas.at(propria);
        editada.valorMercadoria = editada.valorMercadoria + R("1");
        const CustoCadeia c = CustoDaCadeia(nota(propria), editada, frente, tras, le);
        EXPECT_EQ(c.total, R("126"));
        EXPECT_EQ(c.quantidade, R("10"));
        EXPECT_EQ(c.notas, 3);
        // Three invoices but two reads: the edited row is handed in, and reading it again would
        // bring back its stored value.
        EXPECT_EQ(leituras, 2);
        EXPECT_EQ(CustoUnitario(c).ToText(), QStringLiteral("12.6"));
    }
    // 1 and 2 complement each other: each counted once
    complementoDe = {{1, 2}, {2, 1}};
    // The callbacks hold the map by reference, so they follow the new links. Forward from 1
    // reaches 2, whose complement is 1 again; the walk has to stop there, with 100 + 20 = 120.
    const CustoCadeia ciclo = CustoDaCadeia(nota(1), linhas.at(1), frente, tras, le);
    EXPECT_EQ(ciclo.notas, 2);
    EXPECT_EQ(ciclo.total, R("120"));
    // no quantity anywhere: divided by 1
    EXPECT_EQ(CustoUnitario(CustoCadeia{R("7.5"), R("0"), 1}).ToText(), QStringLiteral("7.5"));
}

// Raw is the value times ten to the tenth: 0.00345 becomes 34500000. Halves at the eleventh place
// go to the even digit, so 0.5 units give 0 and 1.5 units give 2.
TEST(Decimal10, ParsesRoundsAndRefusesExactly) {
    EXPECT_EQ(U("0.00345").Raw(), 34500000);
    EXPECT_EQ(U("0.000000000049").ToText(), QStringLiteral("0"));          // below half the last place
    EXPECT_EQ(U("0.000000000050").ToText(), QStringLiteral("0"));          // a half to the even 0
    EXPECT_EQ(U("0.000000000150").ToText(), QStringLiteral("0.0000000002"));
    EXPECT_EQ(U("-12.5").ToText(), QStringLiteral("-12.5"));
    EXPECT_EQ(Decimal10::FromCurrency(R("1.2345")).ToText(), QStringLiteral("1.2345"));
    // A decimal comma and an exponent are refused like plain garbage, and so is empty text, which
    // does not count as zero.
    for (const char *ruim : {"", "1,5", "1e3", "abc", "1.2.3"}) {
        SCOPED_TRACE(ruim);
        EXPECT_THROW(Decimal10::Parse(QString::fromLatin1(ruim)), data::Exception);
    }
    // Quociente throws on a zero divisor, whereas CustoUnitario above replaces a zero quantity by
    // 1.
    EXPECT_THROW(Decimal10::Quociente(R("1"), R("0")), data::Exception);
}

} // namespace
