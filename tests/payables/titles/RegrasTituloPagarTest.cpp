// The amount and text rules of payable titles, to the cent.
#include "payables/titles/RegrasTituloPagar.h"

#include "support/TestDb.h"

#include <gtest/gtest.h>

using namespace titulos;

namespace {

// Checks the calculation and text rules of payable titles by calling the functions directly, with
// no form in between: net amounts, instalments, cost copies, the apportionment check, title
// numbers and search filters. Most rules are laid out as tables of input and expected result, and
// SCOPED_TRACE names the row that fails. Amounts and dates are written as text and parsed by R and
// D, so the comparisons are on exact cents and no binary fraction comes in.
Currency R(const char *t) {
    return Currency::Parse(QString::fromLatin1(t));
}
// Text that does not fit the pattern gives an invalid date and no error, so a mistyped date would
// act like a missing one.
QDate D(const char *t) {
    return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy"));
}

TEST(ValorLiquido, ChargesDiscountsAndWeekendDueDates) {
    // Due Saturday 05/12/2026: Monday 07/12 is still on time, Tuesday 08/12
    // counts three days from the Saturday.
    ValoresTitulo base;
    base.valor = R("1000.00");
    base.vencimentoOriginal = D("05/12/2026");
    // The fine is charged once and the 1.50 for each day late. On Tuesday 08/12, three days after
    // the due date, that makes 20.00 + 3 x 1.50 = 24.50, hence 1024.50.
    base.multa = R("20.00");
    base.moraDiaria = R("1.50");
    struct Caso {
        const char *nome;
        ValoresTitulo v;
        const char *hoje;
        const char *esperado;
    };
    // Each case changes its own copy of base, so no change carries over to the next case.
    auto com = [&](auto f) {
        ValoresTitulo v = base;
        f(v);
        return v;
    };
    const Caso casos[] = {
        {"antes do vencimento", base, "04/12/2026", "1000.00"},
        {"segunda-feira depois de um sábado", base, "07/12/2026", "1000.00"},
        {"terça-feira depois de um sábado", base, "08/12/2026", "1024.50"},
        {"domingo visto na segunda", com([](ValoresTitulo &v) { v.vencimentoOriginal = D("06/12/2026"); }),
         "07/12/2026", "1000.00"},
        {"juros sempre", com([](ValoresTitulo &v) { v.valorJuros = R("3.33"); }), "01/12/2026", "1003.33"},
        {"desconto percentual até a data", com([](ValoresTitulo &v) {
             // Unless the flag is turned off, the discount is a percentage: 2.5% of 1000.00 is
             // 25.00, giving 975.00. It still holds on the discount date itself and is gone the
             // day after, as the next case shows.
             v.desconto = R("2.5");
             v.dataDesconto = D("03/12/2026");
         }),
         "03/12/2026", "975.00"},
        {"desconto vencido não vale", com([](ValoresTitulo &v) {
             v.desconto = R("2.5");
             v.dataDesconto = D("03/12/2026");
         }),
         "04/12/2026", "1000.00"},
        {"desconto em valor", com([](ValoresTitulo &v) {
             v.desconto = R("15.00");
             // With the flag off, the 15.00 is taken as an amount and not as a percentage: 1000.00
             // - 15.00 = 985.00.
             v.descontoPercentual = false;
             v.dataDesconto = D("03/12/2026");
         }),
         "01/12/2026", "985.00"},
        {"desconto diário até o vencimento", com([](ValoresTitulo &v) { v.descontoDiario = R("0.10"); }),
         "01/12/2026", "999.60"},
        {"abatimento com os dois descontos: só o desconto", com([](ValoresTitulo &v) {
             // 1000.00 - 100.00 - 10.00 = 890.00. The daily discount would take off another 4.00
             // for the four days left, but it does not apply beside the dated one.
             v.abatimento = R("100.00");
             v.desconto = R("10.00");
             v.descontoPercentual = false;
             v.dataDesconto = D("03/12/2026");
             v.descontoDiario = R("1.00");
         }),
         "01/12/2026", "890.00"},
        {"abatimento sem desconto: o diário", com([](ValoresTitulo &v) {
             // From 01/12 to the due date 05/12 there are four days at 1.00, so the result is
             // 1000.00 - 100.00 - 4.00 = 896.00.
             v.abatimento = R("100.00");
             v.descontoDiario = R("1.00");
         }),
         "01/12/2026", "896.00"},
        {"taxa de boleto", com([](ValoresTitulo &v) { v.taxaBoleto = R("2.90"); }), "01/12/2026", "1002.90"},
        {"baixado", com([](ValoresTitulo &v) { v.baixado = true; }), "08/12/2026", "0"},
        {"sem vencimento original: sem encargos",
         com([](ValoresTitulo &v) { v.vencimentoOriginal = QDate(); }), "08/12/2026", "1000.00"},
        // 1,5% of 333,33 is 4,99995: half away from zero gives 5,00
        {"percentual arredondado no centavo", com([](ValoresTitulo &v) {
             // The rounded 5.00 leaves 328.33; cutting the percentage to 4.99 would leave 328.34.
             v.valor = R("333.33");
             v.desconto = R("1.5");
             v.dataDesconto = D("05/12/2026");
         }),
         "01/12/2026", "328.33"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(ValorLiquido(c.v, D(c.hoje)), R(c.esperado))
            << ValorLiquido(c.v, D(c.hoje)).ToText().toStdString();
    }
}

TEST(ValorLiquido, PercentageRoundsOnceHalfAwayFromZero) {
    EXPECT_EQ(Percentual(R("333.33"), R("1.5")), R("5.00")); // 4,99995
    EXPECT_EQ(Percentual(R("100.10"), R("0.5")), R("0.50")); // 0,5005
    EXPECT_EQ(Percentual(R("0.25"), R("10")), R("0.03"));    // 0,025
    // A negative amount mirrors the positive one: -0.025 becomes -0.03, where rounding half up
    // would give -0.02.
    EXPECT_EQ(Percentual(R("-0.25"), R("10")), R("-0.03"));
    EXPECT_EQ(Percentual(R("850.00"), R("2")), R("17.00"));
}

TEST(Parcelas, NumbersFollowTheSourceNumber) {
    // The instalment counter goes on from the source number, and what follows it is kept: 1234/1/3
    // continues as 1234-2/3, with a hyphen before the counter. A suffix that is not a number is
    // replaced by a count from 1, or from 2 under a contract; an empty suffix starts at 2.
    struct Caso {
        const char *numero;
        bool contrato;
        QStringList esperado;
    } casos[] = {
        {"1234/1/3", false, {"1234-2/3", "1234-3/3"}},
        {"1234-1", false, {"1234-2", "1234-3"}},
        {"500-1", false, {"500-2", "500-3", "500-4"}},
        {"NF-A", false, {"NF-1", "NF-2"}},
        {"NF-A", true, {"NF-2", "NF-3"}},
        {"NF-", false, {"NF-2"}},
        {"45812-1/2/X", false, {"45812-2/2/X"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.numero);
        // The length of the expected list is also the number of instalments asked for.
        EXPECT_EQ(NumerosParcelas(QString::fromLatin1(c.numero), int(c.esperado.size()), c.contrato),
                  c.esperado);
    }
}

TEST(Parcelas, DueDatesOfEachMode) {
    using V = std::vector<QDate>;
    // The first date is already one step of 30 days after the base; the base date itself is not
    // returned.
    EXPECT_EQ(VencimentosParcelas(D("10/01/2027"), 3, ModoPrazo::ProjecaoDias, 0, 30),
              (V{D("09/02/2027"), D("11/03/2027"), D("10/04/2027")}));
    // February is cut to its last day, but March goes back to 31: each date comes from the fixed
    // day and not from the date before it.
    EXPECT_EQ(VencimentosParcelas(D("31/01/2027"), 2, ModoPrazo::DiaFixo, 31, 0),
              (V{D("28/02/2027"), D("31/03/2027")}));
    // A fixed day of 0 takes the day of the base date, here 31, which becomes 29 in a leap-year
    // February.
    EXPECT_EQ(VencimentosParcelas(D("31/01/2028"), 1, ModoPrazo::DiaFixo, 0, 0), (V{D("29/02/2028")}));
    // the typed day, not the base's
    EXPECT_EQ(VencimentosParcelas(D("05/01/2027"), 2, ModoPrazo::DiaFixo, 20, 0),
              (V{D("20/02/2027"), D("20/03/2027")}));
    // In this mode the base date is repeated and the 30 days given are ignored.
    EXPECT_EQ(VencimentosParcelas(D("15/06/2027"), 3, ModoPrazo::DataFixa, 0, 30),
              (V{D("15/06/2027"), D("15/06/2027"), D("15/06/2027")}));
}

TEST(Parcelas, ContractAmountsAndItsCheck) {
    // The list holds the instalments after the first, and the last one takes what remains: 1000.00
    // at 300.00 makes three, so 300.00 + 300.00 + 400.00. With five asked for, four of 300.00
    // already exceed the contract by 200.00, so the last is negative and the check fails.
    struct Caso {
        const char *contrato, *valor;
        int n; // 0: the count the contract makes
        bool valida;
        std::vector<const char *> parcelas;
    } casos[] = {
        {"1000.00", "300.00", 0, true, {"300.00", "400.00"}},
        {"100.00", "33.33", 0, true, {"33.33", "33.34"}},
        {"1000.00", "300.00", 4, true, {"300.00", "300.00", "100.00"}},
        {"1000.00", "300.00", 5, false, {"300.00", "300.00", "300.00", "-200.00"}},
        {"1000.00", "250.00", 0, true, {"250.00", "250.00", "250.00"}},
        {"300.00", "300.00", 0, true, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.contrato) + "/" + c.valor);
        const int n = c.n ? c.n : QuantidadeParcelasContrato(R(c.contrato), R(c.valor));
        bool valida = false;
        const auto r = ValoresParcelasContrato(R(c.contrato), R(c.valor), n, valida);
        // The loop below uses the same index for both lists, so a difference in length has to stop
        // the test first.
        ASSERT_EQ(r.size(), c.parcelas.size());
        for (size_t i = 0; i < r.size(); ++i)
            EXPECT_EQ(r[i], R(c.parcelas[i])) << i;
        // A single instalment leaves no further ones, and the flag is then not compared.
        if (!r.empty()) {
            EXPECT_EQ(valida, c.valida);
        }
    }
    // The quotient is rounded, not cut: 3.33 gives 3, and 1000 / 285.71, just over 3.5, gives 4.
    // An instalment of zero gives 0 instead of a division by zero.
    EXPECT_EQ(QuantidadeParcelasContrato(R("1000"), R("300")), 3);
    EXPECT_EQ(QuantidadeParcelasContrato(R("1000"), R("285.71")), 4); // 3,5
    EXPECT_EQ(QuantidadeParcelasContrato(R("1000"), R("0")), 0);
}

TEST(Parcelas, CostCopiesAddUpWithoutNegativeLines) {
    struct Caso {
        std::vector<const char *> origem;
        const char *total;
        std::vector<const char *> esperado;
    } casos[] = {
        {{"60.00", "40.00"}, "120.00", {"60.00", "60.00"}},
        {{"33.33", "33.33", "33.34"}, "100.01", {"33.33", "33.33", "33.35"}},
        {{"60.00", "40.00"}, "50.00", {"50.00", "0.00"}},
        {{"60.00", "40.00"}, "30.00", {"30.00", "0.00"}},
        {{"10.00", "20.00", "30.00"}, "15.00", {"10.00", "5.00", "0.00"}},
        {{"60.00", "40.00"}, "100.00", {"60.00", "40.00"}},
        {{}, "100.00", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.total);
        std::vector<Currency> o;
        for (const char *v : c.origem)
            o.push_back(R(v));
        const auto r = CopiaCustos(o, R(c.total));
        ASSERT_EQ(r.size(), c.esperado.size());
        for (size_t i = 0; i < r.size(); ++i)
            EXPECT_EQ(r[i], R(c.esperado[i])) << i;
    }
}

TEST(Rateio, ComparesAtTwoDecimals) {
    EXPECT_FALSE(RateioConfere(R("100.00"), R("99.99")));
    EXPECT_TRUE(RateioConfere(R("100.00"), R("100.00")));
    EXPECT_FALSE(RateioConfere(R("100.00"), R("0")));
    // The title's amount is the first argument but appears second in the text, after the
    // apportioned total.
    EXPECT_EQ(MensagemRateio(R("100.00"), R("99.99")),
              QString::fromUtf8(
                  "O total do rateio custo ( 99,99 ) não confere com o \nvalor do título ( 100,00 ) !"));
    // Thousands are split by points and two decimals always follow the comma, with a zero before
    // it for amounts below one.
    EXPECT_EQ(FormataValor(R("1234567.5")), "1.234.567,50");
    EXPECT_EQ(FormataValor(R("-0.5")), "-0,50");
    EXPECT_EQ(FormataValor(R("0")), "0,00");
}

TEST(NumeroTitulo, SpecialCharactersAndAccents) {
    // Each special character becomes its own point, with no merging: the two after the N give two
    // points.
    EXPECT_EQ(LimpaNumeroTitulo(QString::fromUtf8("Nº$1@2^3`4~5ª6´7")),
              QString::fromUtf8("N..1.2.3.4.5.6.7"));
    EXPECT_EQ(LimpaNumeroTitulo(QString::fromUtf8("ÃÉÎÕÜ-ãéîõü")), "AEIOU-aeiou");
    // Only the accented vowel is replaced; the cedilha, the slash and the # stay as they are.
    EXPECT_EQ(LimpaNumeroTitulo(QString::fromUtf8("AÇÃO/ç#1")), QString::fromUtf8("AÇAO/ç#1"));
}

TEST(Pesquisa, OperatorsTextAndStatusRegions) {
    EXPECT_EQ(OperadoresCampo(1).first(), "=");
    EXPECT_EQ(OperadoresCampo(7).size(), 6);
    EXPECT_EQ(OperadoresCampo(0).first(), "Contendo");
    EXPECT_EQ(OperadoresCampo(10).size(), 9);
    EXPECT_EQ(OperadorSql("Contendo"), "LIKE");
    EXPECT_EQ(OperadorSql(">="), ">=");
    EXPECT_EQ(OperadorSql("; DROP"), "");
    // The text is trimmed and its case changed, and the operator decides where the wildcards go:
    // both sides for "Contendo", after it for "Iniciado", before it for "Finalizado", none for
    // "=". Untrimmed, the blanks would end up inside the pattern.
    EXPECT_EQ(TextoPesquisa(" ab-1 ", Caixa::Maiusculas, "Contendo"), "%AB-1%");
    EXPECT_EQ(TextoPesquisa(" Ab ", Caixa::Minusculas, "Iniciado"), "ab%");
    EXPECT_EQ(TextoPesquisa(" Ab ", Caixa::Identico, "Finalizado"), "%Ab");
    EXPECT_EQ(TextoPesquisa(" Ab ", Caixa::Identico, "="), "Ab");

    // The regions are not simply added up: the first two flags together give "F" alone, not the
    // regions each gives by itself. All three flags and no flag both give an empty list, so the
    // result does not tell these two apart.
    struct Caso {
        bool a, l, v;
        QStringList regioes;
    } casos[] = {
        {true, false, false, {"A", "B"}}, {true, true, false, {"F"}}, {true, false, true, {"A"}},
        {false, true, false, {"D"}},      {false, true, true, {"C"}}, {false, false, true, {"A", "C"}},
        {true, true, true, {}},           {false, false, false, {}},
    };
    for (const Caso &c : casos) {
        // The trace shows the flags as three digits, so 110 is the case with the first two set.
        SCOPED_TRACE(QString("%1%2%3").arg(c.a).arg(c.l).arg(c.v).toStdString());
        EXPECT_EQ(RegioesSituacao(c.a, c.l, c.v), c.regioes);
    }
}

} // namespace
