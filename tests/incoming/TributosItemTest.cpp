// The tax-page rules of an incoming item computed by hand: the DIFAL split,
// the relief and its reason, the CFOP's geography and DIEF operation, and the
// PIS/COFINS rates a code proposes for a fiscal class, a person kind and a
// company regime.
#include "incoming/IncomingFixture.h"
#include "incoming/TributosItemEntrada.h"
#include "platform/data/Data.h"

#include <gtest/gtest.h>

using incomingtest::R;
using incomingtest::Sql;
using namespace tributositem;

namespace {

// Keeps a share or fund that was not given (null) apart from one given as "0", since the
// calculation has to fill in the missing one itself.
std::optional<Currency> Opt(const char *t) {
    if (!t) return std::nullopt;
    return R(t);
}

// The package stand-in: form "U" takes the difference on the base; any other
// form a marker base and value, which only the no-reduction no-fund case keeps.
std::pair<Currency, Currency> Pacote(const QString &forma, Currency base, Currency diferencial, Currency,
                                     Currency) {
    // On a base of 1000 with a difference of 10 this returns 1000 and 100. The last two arguments
    // are ignored.
    if (forma == QLatin1String("U")) return {base, base.Multiplica(diferencial).Divide(100)};
    return {R("1111"), R("111")};
}

// Traces for form "D" with goods of 1000, 17 % at the destination and 7 % interstate: the origin
// tax of 70 leaves 930. With a fund of 2 the base is 930 / 0.81 = 1148.15, its 19 % is 218.15,
// less 70 is 148.15, and less the fund of 20 the destination keeps 128.15. A reduction of 10 first
// turns 930 into 837, and 837 / 0.83 = 1008.43. With a fund of 90 the rates together pass 100, so
// only the 17 counts: 1120.48 gives 120.48, and less 900 the result is negative and stays so.
TEST(Difal, TheTabSplitsTheDifferenceByFormShareReductionAndFund) {
    // A share of 60 gives the destination 60 % and the origin the rest: 128.15 splits into 76.89
    // and 51.26. Because the origin is the remainder, the parts add up: 100.01 at 50 gives 50.00
    // and 50.01. In the package case the marker value 111 splits into 66.60 and 44.40.
    struct Caso {
        const char *nome, *forma;
        const char *destino, *inter, *reducao, *partilha, *pobreza, *mercadoria;
        // expected: share and fund written back, base, origin, destination, fund
        const char *partilhaFinal, *pobrezaFinal, *base, *inicio, *valorDestino, *valorPobreza;
    } casos[] = {
        {"U sem partilha: tudo ao destino", "U", "17", "7", "0", nullptr, nullptr, "1000", "100", "0", "1000",
         "0", "100", "0"},
        {"U partilha 60", "U", "17", "7", "0", "60", nullptr, "1000", "60", "0", "1000", "40", "60", "0"},
        {"U redução 20 e pobreza 2", "U", "17", "7", "20", nullptr, "2", "1000", "100", "2", "1000", "0", "66",
         "20"},
        {"U partilha ímpar: a origem leva o centavo", "U", "17", "7", "0", "50", nullptr, "1000.10", "50", "0",
         "1000.10", "50.01", "50", "0"},
        {"D com pobreza 2", "D", "17", "7", "0", nullptr, "2", "1000", "100", "2", "1148.15", "0", "128.15",
         "20"},
        {"D com pobreza 2 e partilha 60", "D", "17", "7", "0", "60", "2", "1000", "60", "2", "1148.15", "51.26",
         "76.89", "20"},
        {"D sem redução nem pobreza: o pacote", "D", "17", "7", "0", "60", "0", "1000", "60", "0", "1111", "44.40",
         "66.60", "0"},
        {"D redução 10: base sem o ICMS de origem reduzida", "D", "17", "7", "10", nullptr, nullptr, "1000", "100",
         "0", "1008.43", "0", "101.43", "0"},
        {"D destino e pobreza passam de 100: só o destino", "D", "17", "7", "0", nullptr, "90", "1000", "100",
         "90", "1120.48", "0", "-779.52", "900"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Difal d;
        d.forma = QString::fromLatin1(c.forma);
        d.baseIcms = d.valorMercadoria = R(c.mercadoria);
        d.aliquotaDestino = R(c.destino);
        d.aliquotaInterestadual = R(c.inter);
        d.reducaoDestino = R(c.reducao);
        d.partilha = Opt(c.partilha);
        d.pobreza = Opt(c.pobreza);
        // The calculation writes its results into d, and calls the function passed in for the
        // package's part.
        CalculaDifalPartilha(d, Pacote);
        // Share and fund are optionals, and an empty one would not equal any amount. These two
        // checks therefore also prove that a missing share comes back as 100 and a missing fund as
        // 0.
        EXPECT_EQ(d.partilha, R(c.partilhaFinal));
        EXPECT_EQ(d.pobreza, R(c.pobrezaFinal));
        EXPECT_EQ(d.baseDestino, R(c.base));
        EXPECT_EQ(d.valorInicio, R(c.inicio));
        EXPECT_EQ(d.valorDestino, R(c.valorDestino));
        EXPECT_EQ(d.valorPobreza, R(c.valorPobreza));
    }
}

// The gross-up of the other forms, amount by amount at several rates, against
// the formula worked in whole cents here: each amount rounded once to the
// cent, halves to even (212,00 at 12 % to 20,5 % reduced by 10 %: base 211,19
// and value 17,85, not 211,20 and 17,86 of a base first rounded to four places).
namespace {
// n / d rounded half to even (d > 0)
qint64 MeioPar(__int128 n, __int128 d) {
    // C++ division cuts toward zero, so for a negative n the remainder is negative too. The
    // correction below moves the quotient down to the floor: -7 / 2 starts as -3 remainder -1 and
    // becomes -4 remainder 1.
    __int128 q = n / d, r = n % d;
    if (r < 0) {
        r += d;
        --q;
    }
    // An exact half goes up only from an odd quotient: 5 / 2 stays 2, and 7 / 2 becomes 4. The
    // test is != 0 because q % 2 is -1 for a negative odd q.
    if (2 * r > d || (2 * r == d && (q % 2 != 0))) ++q;
    return qint64(q);
}
} // namespace

TEST(Difal, TheGrossUpRoundsEachAmountOnceAtTheCent) {
    {
        // Step by step: the origin tax is 25.44, leaving 186.56; reduced by 10 % that is 167.904,
        // taken as 167.90; divided by 0.795 it gives 211.19; 20.5 % of this is 43.29, less 25.44
        // is 17.85. Carrying 167.904 on unrounded would lead to 211.20.
        Difal d;
        d.forma = QStringLiteral("D");
        d.baseIcms = d.valorMercadoria = R("212.00");
        d.aliquotaDestino = R("20.5");
        d.aliquotaInterestadual = R("12");
        d.reducaoDestino = R("10");
        CalculaDifalPartilha(d, Pacote);
        EXPECT_EQ(d.baseDestino, R("211.19"));
        EXPECT_EQ(d.valorDestino, R("17.85"));
    }
    // rates in hundredths of a percent
    struct Taxas {
        // 2050 stands for 20.50 %. Every set has a reduction or a fund, and a new one needs it
        // too: without both, form "D" takes the package's values and the markers of Pacote would
        // come back instead of the gross-up.
        int destino, origem, reducao, pobreza;
    } taxas[] = {{2050, 1200, 1000, 0}, {2050, 700, 0, 200}, {1700, 700, 2000, 0}, {1800, 1200, 1000, 100},
                 {2200, 400, 0, 200}, {1950, 1200, 1000, 0}};
    for (const Taxas &t : taxas) {
        SCOPED_TRACE(testing::Message() << t.destino << "/" << t.origem << "/" << t.reducao << "/" << t.pobreza);
        // Mismatches are counted and only the first is described, so a wrong rounding rule gives
        // one readable failure per set of rates instead of thousands.
        int erradas = 0;
        QString primeira;
        auto confere = [&](qint64 centavos) {
            // the same steps in cents and hundredths of a percent
            const qint64 io = MeioPar(__int128(centavos) * t.origem, 10000);
            // The origin tax is already a whole number of cents when it is subtracted, and the
            // reduction below rounds again. Moving or merging these roundings shifts some results
            // by a cent.
            qint64 bd = centavos - io;
            if (t.reducao > 0) bd = MeioPar(__int128(bd) * (10000 - t.reducao), 10000);
            const int rt = t.destino + t.pobreza;
            // Dividing by 10000 - rt is the gross-up: at 19 % the divisor is 8100. The sets above
            // reach 24 % at most, so it stays positive.
            const qint64 base = MeioPar(__int128(bd) * 10000, 10000 - rt);
            const qint64 valor = MeioPar(__int128(base) * rt, 10000) - io;
            // The fund is taken on the goods, not on the grossed-up base, and comes out of the
            // destination's value in the comparison below.
            const qint64 pobreza = MeioPar(__int128(centavos) * t.pobreza, 10000);
            Difal d;
            d.forma = QStringLiteral("D");
            d.baseIcms = d.valorMercadoria = Currency::FromCents(centavos);
            // Currency's raw unit is a ten-thousandth, hence the factor 100 from hundredths of a
            // percent: 2050 becomes 205000, which is 20.5.
            d.aliquotaDestino = Currency::FromRaw(qint64(t.destino) * 100);
            d.aliquotaInterestadual = Currency::FromRaw(qint64(t.origem) * 100);
            d.reducaoDestino = Currency::FromRaw(qint64(t.reducao) * 100);
            d.pobreza = Currency::FromRaw(qint64(t.pobreza) * 100);
            CalculaDifalPartilha(d, Pacote);
            if (d.baseDestino != Currency::FromCents(base) ||
                d.valorDestino != Currency::FromCents(valor - pobreza) || d.valorPobreza != Currency::FromCents(pobreza)) {
                // The counter goes up on every mismatch, but only the one that finds it at zero
                // writes the text.
                if (erradas++ == 0)
                    primeira = QStringLiteral("%1: base %2 destino %3, esperado %4 %5")
                                   .arg(centavos)
                                   .arg(d.baseDestino.ToText(), d.valorDestino.ToText())
                                   .arg(base)
                                   .arg(valor - pobreza);
            }
        };
        // Every amount from 0.01 to 3000.00, so that halves and near halves at each step turn up
        // without being picked by hand.
        for (qint64 c = 1; c <= 300000; ++c) confere(c);
        // A sample of larger amounts, from 19999.99 downwards. Since 7 and 100 share no factor,
        // the step runs through every possible cent ending.
        for (qint64 c = 1999999; c >= 1900000; c -= 7) confere(c);
        EXPECT_EQ(erradas, 0) << primeira.toStdString();
    }
}

TEST(Difal, MissingRatesZeroTheValuesAndNoGoodsKeepThem) {
    struct Caso {
        const char *nome, *forma, *destino, *inter, *partilha, *pobreza, *mercadoria;
        // True when all three values must end at zero, false when the ones set beforehand must
        // survive. A rate of 100 % belongs to the first group because the gross-up would divide by
        // 1 - 100 % = 0.
        bool zera;
    } casos[] = {
        {"sem alíquota de destino", "U", "0", "7", nullptr, "0", "1000", true},
        {"sem alíquota interestadual", "D", "17", "0", nullptr, "0", "1000", true},
        {"partilha negativa", "U", "17", "7", "-5", "0", "1000", true},
        {"destino de 100 % com pobreza", "D", "100", "7", nullptr, "2", "1000", true},
        {"mercadoria zero mantém", "U", "17", "7", nullptr, "0", "0", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Difal d;
        d.forma = QString::fromLatin1(c.forma);
        // The base stays at 1000 even in the case with no goods, so it is the goods value alone
        // that makes the calculation leave the results as they were.
        d.baseIcms = R("1000");
        d.valorMercadoria = R(c.mercadoria);
        d.aliquotaDestino = R(c.destino);
        d.aliquotaInterestadual = R(c.inter);
        d.partilha = Opt(c.partilha);
        d.pobreza = R(c.pobreza);
        // Three different non-zero values, so a kept result can be told from a zeroed one and from
        // one written to the wrong field.
        d.valorInicio = R("1");
        d.valorDestino = R("2");
        d.valorPobreza = R("3");
        CalculaDifalPartilha(d, Pacote);
        EXPECT_EQ(d.valorInicio, c.zera ? Currency() : R("1"));
        EXPECT_EQ(d.valorDestino, c.zera ? Currency() : R("2"));
        EXPECT_EQ(d.valorPobreza, c.zera ? Currency() : R("3"));
    }
}

TEST(Difal, TheGrossUpDividesOnceAtTheFourthPlace) {
    // DivideComplemento divides an amount by one minus the rate: 930 / 0.81 = 1148.14814..., kept
    // to four places. Rounding to the cent, as in the 1148.15 of the split, comes later.
    EXPECT_EQ(DivideComplemento(R("930"), R("19")), R("1148.1481"));
    EXPECT_EQ(DivideComplemento(R("1000"), R("10")), R("1111.1111"));
    // 1 / (1 - 0.25) = 1.3333...; 0.0001 / 0.5 = 0.0002; halves to even at the fourth place
    EXPECT_EQ(DivideComplemento(R("1"), R("25")), R("1.3333"));
    EXPECT_EQ(DivideComplemento(R("0.0001"), R("50")), R("0.0002"));
    // The divisor is zero at 100 %, and the function answers with a zero amount instead of
    // dividing.
    EXPECT_EQ(DivideComplemento(R("1000"), R("100")), Currency());
}

// Each case ends in one of three ways: a new relief, a cleared one (value 0, no reason, no code)
// or the earlier 5.00 with reason 3 kept. On 1000 at 10 %, the relief on the base is 100, while
// the gross one is 1000 / 0.9 - 1000 = 111.1111; a reduction of 20 takes a fifth of that, 22.2222.
// METODO_O, METODO_H without a resolution and an unknown method keep what was there, even with the
// benefit flags on.
TEST(Desoneracao, TheReliefAndItsReasonFollowTheMethodAndTheBenefit) {
    struct Caso {
        const char *nome, *metodo;
        const char *suframa;
        int validadeDias;      // the registration's validity after the entry (negative: expired)
        bool orgao, exige, beneficio;
        int resolucao, tipo, diferimento, tipoReducao;
        const char *aliquota, *reducao;
        const char *valor;     // expected relief
        int motivo;            // expected reason (0: none)
        const char *ajuste;    // expected adjustment code
    } casos[] = {
        {"zona franca válida", "METODO_M", "123", 10, false, false, false, 0, 1, 0, 1, "7", "0", "70", 7, "ANT"},
        {"órgão público sem zona franca", "METODO_M", "", 0, true, false, false, 0, 1, 0, 1, "7", "0", "70", 8, "ANT"},
        {"órgão público com zona franca vencida", "METODO_H", "123", -1, true, false, false, 0, 1, 0, 1, "7", "0",
         "70", 8, "ANT"},
        {"METODO_O com zona franca mantém", "METODO_O", "123", 10, false, true, true, 1, 2, 0, 1, "10", "0", "5", 3,
         "ANT"},
        {"METODO_M sem resolução: sobre a base", "METODO_M", "", 0, false, true, true, 0, 2, 0, 1, "10", "0", "100",
         9, "ANT"},
        {"METODO_H sem resolução mantém", "METODO_H", "", 0, false, true, true, 0, 2, 0, 1, "10", "0", "5", 3, "ANT"},
        {"tipo 2 por dentro", "METODO_E", "", 0, false, true, true, 1, 2, 0, 1, "10", "0", "111.1111", 9, "ANT"},
        {"tipo 1 com redução", "METODO_E", "", 0, false, true, true, 1, 1, 0, 1, "10", "20", "22.2222", 9, "ANT"},
        {"tipo 1 sem redução limpa", "METODO_E", "", 0, false, true, true, 1, 1, 0, 1, "10", "0", "0", 0, ""},
        {"tipo 1 com diferimento", "METODO_E", "", 0, false, true, true, 1, 1, 1, 0, "10", "0", "111.1111", 9,
         "ANT"},
        {"sem benefício da empresa limpa", "METODO_E", "", 0, false, true, false, 1, 2, 0, 1, "10", "0", "0", 0, ""},
        {"alíquota 100 % não desonera", "METODO_E", "", 0, false, true, true, 1, 2, 0, 1, "100", "0", "0", 0, ""},
        {"método desconhecido mantém", "METODO_X", "", 0, false, true, true, 1, 2, 0, 1, "10", "0", "5", 3, "ANT"},
    };
    // A fixed entry date, from which the registration's validity is counted in days: -1 means it
    // ran out the day before the entry, whatever day the test runs.
    const QDate entrada(2026, 11, 20);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        CabecalhoDesoneracao h;
        h.metodo = QString::fromLatin1(c.metodo);
        h.suframa = QString::fromLatin1(c.suframa);
        h.validadeSuframa = entrada.addDays(c.validadeDias);
        h.dataEntrada = entrada;
        h.orgaoPublico = c.orgao;
        h.exigeBeneficio = c.exige;
        h.empresaPossuiBeneficio = c.beneficio;
        // Differs from the item's own "ANT", so the expected codes also show that a new relief
        // does not replace a code the item already has.
        h.ajusteCategoria = QStringLiteral("MT10000001");
        Desoneracao d;
        d.aliquota = R(c.aliquota);
        d.baseIcms = d.valorMercadoria = R("1000");
        d.reducaoIcms = R(c.reducao);
        d.possuiResolucao = c.resolucao;
        d.tipoTributacao = c.tipo;
        d.diferimento = c.diferimento;
        d.tipoReducao = c.tipoReducao;
        // an earlier relief: 5,00 for reason 3 with its code, released
        d.valor = R("5");
        d.motivo = 3;
        d.codigoAjuste = QStringLiteral("ANT");
        d.liberaValor = 1;
        CalculaValorDesoneracao(d, h);
        EXPECT_EQ(d.valor, R(c.valor));
        // A cleared reason may be empty or 0; both count as none here.
        EXPECT_EQ(d.motivo.value_or(0), c.motivo);
        EXPECT_EQ(d.codigoAjuste, QString::fromLatin1(c.ajuste));
        // Set to 1 before the call and expected at 0 in every case, including those that keep the
        // earlier relief.
        EXPECT_EQ(d.liberaValor, 0);
    }
}

// The category's code is only a fallback. The inputs are those of a type 2 relief under METODO_E,
// which gives a value above zero; in a case that clears the relief the code would be emptied and
// show nothing about precedence.
TEST(Desoneracao, TheItemsOwnAdjustmentCodeWinsOverTheCategorysAndAMissingOneGivesTheCategorys) {
    CabecalhoDesoneracao h;
    h.metodo = QStringLiteral("METODO_E");
    h.exigeBeneficio = h.empresaPossuiBeneficio = true;
    h.ajusteCategoria = QStringLiteral("MT10000001");
    for (const char *proprio : {"", "MT20000002"}) {
        SCOPED_TRACE(proprio);
        Desoneracao d;
        d.aliquota = R("10");
        d.valorMercadoria = R("1000");
        d.possuiResolucao = 1;
        d.tipoTributacao = 2;
        d.codigoAjuste = QString::fromLatin1(proprio);
        CalculaValorDesoneracao(d, h);
        // *proprio looks at the first character, which is the terminator for the empty string, so
        // that round expects the category's code.
        EXPECT_EQ(d.codigoAjuste, *proprio ? QString::fromLatin1(proprio) : h.ajusteCategoria);
    }
}

// The states decide the kind of nature required: the same state asks for DE, another one for FE,
// and EX for EI. Freight asks for none and refuses none.
TEST(CFOP, TheNatureMustSuitTheInvoicesGeography) {
    struct Caso {
        const char *nome;
        bool frete;
        const char *ufEmpresa, *ufParte, *tipo;
        const char *exigido;   // nullptr: any
        // The full refusal message, or an empty text when the nature is accepted.
        const char *recusa;
    } casos[] = {
        {"mesmo estado, dentro", false, "MT", "MT", "DE", "DE", ""},
        {"mesmo estado, fora", false, "MT", "MT", "FE",
         "DE", "Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"},
        {"outro estado, fora", false, "MT", "SP", "FE", "FE", ""},
        {"outro estado, dentro", false, "MT", "SP", "DE", "FE", "Não pode utilizar esta CFOP, pois não é Fora do Estado!"},
        {"exterior, importação", false, "MT", "EX", "EI", "EI", ""},
        {"exterior, fora", false, "MT", "EX", "FE", "EI",
         "Não pode utilizar esta CFOP, pois não é Exportação/Importação !"},
        {"frete aceita qualquer uma", true, "MT", "MT", "FE", nullptr, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString e = QString::fromLatin1(c.ufEmpresa), p = QString::fromLatin1(c.ufParte);
        // The messages have accented letters and are read as UTF-8; fromLatin1, enough for the
        // plain codes, would garble them.
        EXPECT_EQ(RecusaGeografiaCFOP(c.frete, e, p, QString::fromLatin1(c.tipo)), QString::fromUtf8(c.recusa));
        const auto exigido = TipoNaturezaExigido(c.frete, e, p);
        EXPECT_EQ(exigido.has_value(), c.exigido != nullptr);
        // Both sides are checked before use: the freight case has neither a required kind nor an
        // expected text, and the line above has already compared their presence.
        if (exigido && c.exigido) EXPECT_EQ(*exigido, QString::fromLatin1(c.exigido));
    }
}

TEST(CFOP, TheDiefOperationWithoutStNeedsBothStValuesAtZero) {
    // Two arbitrary, different values: the function only has to hand back the right one of them.
    const QVariant com(11), sem(22);
    EXPECT_EQ(OperacaoDief(com, sem, R("0"), R("0")), sem);
    // A negative ST value counts as no ST, just like zero.
    EXPECT_EQ(OperacaoDief(com, sem, R("-1"), R("0")), sem);
    // One cent in either of the two values is enough to choose the operation with ST.
    EXPECT_EQ(OperacaoDief(com, sem, R("0.01"), R("0")), com);
    EXPECT_EQ(OperacaoDief(com, sem, R("0"), R("5")), com);
}

// Seeds the tax tables on the first test of the run only, and the later tests rely on those rows
// still being there. Code 50 gets rates for both regimes, 73 only the non-cumulative ones; company
// 3 is the cumulative one; fiscal class 1 has rates for nature 1.101 with code 50, in separate
// tables for companies and for individuals.
class Tabelas : public incomingtest::Entrada {
protected:
    void SetUp() override {
        // Static, because a new fixture object is built for each test; a plain member would start
        // at false again and the INSERTs would run a second time.
        static bool semeado = false;
        Entrada::SetUp();
        if (semeado) return;
        semeado = true;
        // The UPDATEs expect codes 50 and 73 to exist already: on a missing code they would change
        // no row and raise no error, and the rates would only fail later in the tests.
        const char *sql[] = {
            "UPDATE vorna_fis.situacao_tributaria_pis_cofins SET incide_custo_medio = 1, aliq_pis_nao_cumulativo = 1.65,"
            " aliq_cofins_nao_cumulativo = 7.6, aliq_pis_cumulativo = 0.65, aliq_cofins_cumulativo = 3,"
            " possui_excecao_base_pis_cofins = 1, deduz_icms_base_pis = 1, deduz_fecp_base_cofins = 1"
            " WHERE codigo_situacao_pis_cofins = '50'",
            "UPDATE vorna_fis.situacao_tributaria_pis_cofins SET incide_custo_medio = 0, aliq_pis_nao_cumulativo = 1.65,"
            " aliq_cofins_nao_cumulativo = 7.6 WHERE codigo_situacao_pis_cofins = '73'",
            "INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, incidencia_trib_pis_cofins) VALUES"
            " (3, 'Frigorífico Lucro Presumido', 2)",
            "INSERT INTO vorna_fis.classificacao_fiscal_pc (id_classificacao_fiscal, codigo_natureza_operacao,"
            " codigo_situacao_pis_cofins, aliquota_pis, aliquota_cofins) VALUES (1, 1.101, '50', 1.2, 5.5)",
            "INSERT INTO vorna_fis.classificacao_fiscal_pc_fisica (id_classificacao_fiscal, codigo_natureza_operacao,"
            " codigo_situacao_pis_cofins, aliquota_pis, aliquota_cofins) VALUES (1, 1.101, '50', 0.99, 4.56)",
        };
        for (const char *s : sql) Sql(s);
    }
};

// An ST value above zero offers only code 1. Without ST a nature inside the state offers 3, 4 and
// 5, and one from outside also 2. The import nature and the "S" operation have no codes in these
// cases.
TEST_F(Tabelas, TheDiefListOffersTheCodesOfTheNatureTypeAndSt) {
    struct Caso {
        const char *operacao, *tipo, *valor;
        std::vector<int> codigos;
    } casos[] = {
        {"E", "DE", "10", {1}},       {"E", "DE", "0", {3, 4, 5}}, {"E", "FE", "0.01", {1}},
        {"E", "FE", "0", {2, 3, 4, 5}}, {"E", "EI", "10", {}},     {"S", "DE", "0", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(c.operacao), QString::fromLatin1(c.tipo),
                                                  QString::fromLatin1(c.valor)).toStdString());
        data::TQuery q;
        q.SQL() << sql::Dief();
        q.ParamByName(QStringLiteral("P_OPERACAO")).SetAsString(QString::fromLatin1(c.operacao));
        q.ParamByName(QStringLiteral("P_TIPO")).SetAsString(QString::fromLatin1(c.tipo));
        q.ParamByName(QStringLiteral("P_VALOR")).SetAsCurrency(R(c.valor));
        q.Open();
        // the first row is the empty choice
        ASSERT_FALSE(q.IsEmpty());
        EXPECT_TRUE(q.FieldByName(QStringLiteral("CODIGO")).IsNull());
        EXPECT_EQ(q.FieldByName(QStringLiteral("DESCRITIVO")).AsString(), QStringLiteral("NULL"));
        std::vector<int> codigos;
        // Starts with Next to step over the empty choice, so only real codes are collected.
        for (q.Next(); !q.Eof(); q.Next()) {
            codigos.push_back(q.FieldByName(QStringLiteral("CODIGO")).AsInteger());
            EXPECT_TRUE(q.FieldByName(QStringLiteral("DESCRITIVO")).AsString().startsWith(
                QString::number(codigos.back()) + QStringLiteral(" - ")));
        }
        // Compares the order as well as the content, since the list is shown as the query returns
        // it.
        EXPECT_EQ(codigos, c.codigos);
    }
}

TEST_F(Tabelas, PisCofinsRatesComeFromTheFiscalClassByPersonKindElseFromTheCodeByRegime) {
    struct Caso {
        const char *nome, *codigo, *ncm;
        qint64 fornecedor;
        const char *cfop;
        qint64 empresa;
        const char *pis, *cofins;
        bool classe, custo;
        // Expected for three flags at once: 1 when the rates come from code 50 itself, 0 when they
        // come from the class or from code 73, which is seeded without them.
        int excecao;
    } casos[] = {
        {"classe fiscal, pessoa jurídica", "50", "2309.90.90", 501, "1.101", 1, "1.2", "5.5", true, true, 0},
        {"classe fiscal, pessoa física", "50", "23099090", 503, "1.101", 1, "0.99", "4.56", true, true, 0},
        {"outro CFOP: o padrão do código, não cumulativo", "50", "23099090", 501, "2.556", 1, "1.65", "7.6", false,
         true, 1},
        {"NCM sem classe: regime cumulativo", "50", "99999999", 501, "1.101", 3, "0.65", "3", false, true, 1},
        {"tipo 1 sem custo médio", "73", "23099090", 501, "1.101", 1, "1.65", "7.6", false, false, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const auto p = PropoeAliquotasPisCofins(QString::fromLatin1(c.codigo), QString::fromLatin1(c.ncm),
                                                c.fornecedor, R(c.cfop), c.empresa);
        // ASSERT and not EXPECT, because the lines below read through p and an empty proposal must
        // end the test first.
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->aliquotaPis, R(c.pis));
        EXPECT_EQ(p->aliquotaCofins, R(c.cofins));
        EXPECT_EQ(p->daClasse, c.classe);
        EXPECT_EQ(p->creditaCusto, c.custo);
        EXPECT_EQ(p->possuiExcecao, c.excecao);
        EXPECT_EQ(p->deduzIcmsPis, c.excecao);
        EXPECT_EQ(p->deduzFecpCofins, c.excecao);
        // The seed turns on the ICMS deduction for PIS but not for COFINS, so this stays 0 even
        // where the others are 1, which would reveal two mixed-up columns.
        EXPECT_EQ(p->deduzIcmsCofins, 0);
    }
    // An unknown code yields no proposal at all, which a caller can tell apart from a proposal of
    // zero rates. A null code, below, does the same.
    EXPECT_FALSE(PropoeAliquotasPisCofins(QStringLiteral("XX"), {}, 501, R("1.101"), 1).has_value());
    EXPECT_FALSE(PropoeAliquotasPisCofins(QString(), {}, 501, R("1.101"), 1).has_value());
}

} // namespace
