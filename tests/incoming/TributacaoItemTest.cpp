// The tax recalculation of an incoming item and the invoice's tax rows,
// figures computed by hand: header products 4000,00, discount 100,00,
// expenses 40,00, freight 80,00 and an item of 1000,00 give D 25, A 30,
// N 1005.
#include "incoming/TributacaoItemEntrada.h"

#include <gtest/gtest.h>

using namespace tributacaoitem;
using data::Currency;
using data::Decimal10;

namespace {

// Parses the amount from text instead of a double, so expected figures such as 67.4958 carry no
// binary rounding error. The texts use a dot as decimal separator and no thousands separator.
Currency R(const char *t) {
    return Currency::Parse(QString::fromLatin1(t));
}

// valorServico stays unset, so the products alone divide the shares: an item of 1000 is a quarter
// of the invoice. Many expected bases below are this header's N, and changing one amount here
// moves them all.
Cabecalho Nota() {
    Cabecalho c;
    c.totalProdutos = R("4000");
    c.descontos = R("100");
    c.despesasAcessorias = R("40");
    c.frete = R("80");
    return c;
}

// a header whose only item is the whole invoice, without shares
Cabecalho SemParticipacoes() {
    Cabecalho c;
    c.totalProdutos = R("1000");
    return c;
}

// Goods value and total start out equal; a test that must tell which of the two a formula reads
// raises valorTotal afterwards. The quantity of 1 matters only to the pauta price, which is
// multiplied by it.
Item Item1000() {
    Item i;
    i.valorMercadoria = R("1000");
    i.valorTotal = R("1000");
    i.quantidadeConversao = R("1");
    return i;
}

// Leaves pergunta and atualizaValorDesoneracao as Flags sets them; the tests that need those two
// assign them themselves.
Flags Tudo() {
    Flags f;
    f.atualizaBase = f.atualizaValorImposto = f.atualizaBaseIpi = f.atualizaValorIpi = true;
    f.atualizaBasePisCofins = f.atualizaBaseIss = f.atualizaValorPis = f.atualizaValorCofins = true;
    f.atualizaValorIss = true;
    return f;
}

// Every argument is a plain int, so a swapped pair still compiles. The order is ICMS, reduction,
// IPI, PIS/COFINS, substitution, and what is omitted is 0.
TiposCodigos Tipos(int icms, int reducao = 0, int ipi = 0, int pisCofins = 0, int st = 0) {
    TiposCodigos t;
    t.tipoIcms = icms;
    t.tipoReducao = reducao;
    t.tipoIpi = ipi;
    t.tipoPisCofins = pisCofins;
    t.substituicao = st;
    return t;
}

// The lambda keeps the raw pointer, so the counter must outlive the returned function. With a null
// pointer the answer is given without being counted.
std::function<bool()> Responde(bool sim, int *vezes = nullptr) {
    return [sim, vezes] {
        if (vezes) ++*vezes;
        return sim;
    };
}

TEST(ParticipacoesDoItem, DiscountAndExpensesOverProductsAndServicesFreightOverProducts) {
    struct Caso {
        const char *nome;
        Cabecalho cabecalho;
        const char *d, *a, *n;
    };
    Cabecalho servicos = Nota();
    servicos.valorServico = R("1000");
    // Discount, expenses and freight stay filled while their divisor is zero, so this case covers
    // the division by zero: the shares must come out 0 and N must stay at the item's 1000.
    Cabecalho zerado = Nota();
    zerado.totalProdutos = Currency();
    // Taken at face value, the discount of -100 would give a share of -25 and raise N, and the
    // freight of -80 would lower it by 20. Both are expected to count as 0.
    Cabecalho negativos;
    negativos.totalProdutos = R("4000");
    negativos.descontos = R("-100");
    negativos.frete = R("-80");
    const Caso casos[] = {
        {"nota comum", Nota(), "25", "30", "1005"},
        // discount 100 x 1000 / 5000; expenses 40 x 1000 / 5000 + freight 80 x 1000 / 4000
        {"com serviços", servicos, "20", "28", "1008"},
        {"produtos zerados dão participação 0", zerado, "0", "0", "1000"},
        {"valores não positivos não participam", negativos, "0", "0", "1000"},
        {"sem valores no cabeçalho", SemParticipacoes(), "0", "0", "1000"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const Participacoes p = CalculaParticipacoes(R("1000"), c.cabecalho);
        EXPECT_EQ(p.desconto, R(c.d));
        EXPECT_EQ(p.acrescimo, R(c.a));
        EXPECT_EQ(p.liquido, R(c.n));
    }
    // a share that does not fall on the fourth place is rounded once there, halves to even
    Cabecalho terco;
    terco.totalProdutos = R("3");
    terco.descontos = R("1");
    // 1 x 1 / 3 = 0,33333..., kept as 0,3333.
    EXPECT_EQ(CalculaParticipacoes(R("1"), terco).desconto, R("0.3333"));
}

// Type 1 charges base x rate less the deferred part; type 2 keeps the base but zeroes value and
// rate; type 3 does the same, except for code 090 in a transfer, which is taxed at the typed rate.
TEST(VerificaSituacao, IcmsBaseAndValueByCode) {
    struct Caso {
        const char *nome;
        Cabecalho cabecalho;
        TiposCodigos tipos;
        QString codigo;
        bool transferencia;
        const char *valorTotal, *aliquota, *reducao, *diferido;
        // Three states: empty leaves the item outside the pauta mode, "0" sets the mode without a
        // price and must fall back to the normal base, and a price replaces the base by price x
        // quantity.
        std::optional<const char *> pauta;
        const char *base, *valor, *aliquotaFinal;
    };
    // Worked figures: 1005 x 12 % = 120,60. Reduction: 1050 x 41,67 % = 437,535, then 1000 -
    // 437,535 = 562,465, and 12 % of that is 67,4958. Deferral of 33,33 %: 120 - 39,996 = 80,004,
    // with the base untouched.
    const Caso casos[] = {
        {"000 a 12 %", Nota(), Tipos(1), "000", false, "1000", "12", "0", "0", {}, "1005", "120.6", "12"},
        // the reduction on the item total (goods plus IPI 50,00), the base from the goods value
        {"020 a 41,67 % com IPI", SemParticipacoes(), Tipos(1, 1), "020", false, "1050", "12", "41.67", "0", {},
         "562.465", "67.4958", "12"},
        {"020 sem tipo de redução zera a redução", SemParticipacoes(), Tipos(1, 0), "020", false, "1050", "12",
         "41.67", "0", {}, "1000", "120", "12"},
        {"051 diferido 100 %", Nota(), Tipos(1), "051", false, "1000", "12", "0", "100", {}, "1005", "0", "12"},
        {"051 diferido 33,33 %", SemParticipacoes(), Tipos(1), "051", false, "1000", "12", "0", "33.33", {},
         "1000", "80.004", "12"},
        {"040 isento", Nota(), Tipos(2), "040", false, "1000", "12", "0", "0", {}, "1005", "0", "0"},
        {"090 em transferência fica com a alíquota digitada", Nota(), Tipos(3), "090", true, "1000", "5", "0", "0",
         {}, "1005", "120.6", "12"},
        {"090 fora de transferência", Nota(), Tipos(3), "090", false, "1000", "12", "0", "0", {}, "1005", "0", "0"},
        {"060 em transferência zera", Nota(), Tipos(3), "060", true, "1000", "12", "0", "0", {}, "1005", "0", "0"},
        // 4,115 x 3 = 12,345 rounded halves away from zero
        {"pauta", SemParticipacoes(), Tipos(1), "000", false, "1000", "10", "0", "0", "4.115", "12.35", "1.235",
         "10"},
        {"modalidade de pauta sem preço de pauta", SemParticipacoes(), Tipos(1), "000", false, "1000", "10", "0",
         "0", "0", "1000", "100", "10"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Item i = Item1000();
        i.valorTotal = R(c.valorTotal);
        i.icms = R(c.aliquota);
        i.reducaoIcms = R(c.reducao);
        i.icmsDiferido = R(c.diferido);
        // A stale value that no case expects, so an expected 0 shows that the value was really
        // written and not just left at its default.
        i.valorIcms = R("999");
        if (c.pauta) {
            i.modalidadeIcms = 1;
            i.valorUnitarioPauta = Decimal10::Parse(QString::fromLatin1(*c.pauta));
            i.quantidadeConversao = R("3");
        }
        Contexto ctx;
        ctx.codigoIcms = c.codigo;
        ctx.transferencia = c.transferencia;
        // The same typed rate goes into every case. In the 090 transfer the item itself says 5, so
        // the final 12 can come only from here; the pauta cases keep the item's 10, which shows
        // that the typed rate is otherwise ignored.
        ctx.aliquotaDigitada = R("12");
        int perguntas = 0;
        const Aspectos a = VerificaSituacao(i, c.cabecalho, c.tipos, Tudo(), ctx, Responde(true, &perguntas));
        // Must be an ASSERT: the next line dereferences the optional.
        ASSERT_TRUE(i.baseIcms.has_value());
        EXPECT_EQ(*i.baseIcms, R(c.base));
        EXPECT_EQ(i.valorIcms, R(c.valor));
        EXPECT_EQ(i.icms, R(c.aliquotaFinal));
        // The base starts empty and its update is requested, so there is nothing to confirm with
        // the user.
        EXPECT_EQ(perguntas, 0);
        // A filled percentage is not enough: the case with 41,67 but reduction type 0 expects the
        // aspect off.
        EXPECT_EQ(a.reducaoIcms, c.tipos.tipoIcms == 1 && c.tipos.tipoReducao != 0);
        EXPECT_EQ(a.baseEAliquotaIcms, c.codigo == QLatin1String("090") && c.transferencia);
    }
}

// The total of 1050 and the goods value of 1000 separate the two ways to the base. A normal
// recalculation reduces by 41,67 % of 1050 and gives 562,465; after a Yes the reduction is 416,70,
// taken on 1000, and gives 583,30.
TEST(VerificaSituacao, FilledBaseAsksAndTheAnswerReprocessesFromTheGoodsValue) {
    struct Caso {
        const char *nome;
        bool pergunta, atualizaBase, atualizaValor, resposta;
        std::optional<const char *> baseAntes;
        int perguntas;
        const char *base, *valor;
    };
    // The question needs pergunta on, a base that is neither empty nor zero, and atualizaBase off.
    // When the base of 700 stays, the value follows its own flag: 700 x 12 % = 84 if requested,
    // otherwise the old 5 remains. An empty or zero base is recalculated even though atualizaBase
    // is off.
    const Caso casos[] = {
        // Yes: reduction on the goods value, no IPI in it
        {"sim", true, false, true, true, "700", 1, "583.3", "69.996"},
        {"não recalcula o valor da base que ficou", true, false, true, false, "700", 1, "700", "84"},
        {"não, sem valor pedido", true, false, false, false, "700", 1, "700", "5"},
        {"sem pergunta", false, false, true, true, "700", 0, "700", "84"},
        {"base vazia recalcula sem perguntar", true, false, true, true, {}, 0, "562.465", "67.4958"},
        {"base zero recalcula sem perguntar", true, false, true, true, "0", 0, "562.465", "67.4958"},
        {"base pedida não pergunta", true, true, true, true, "700", 0, "562.465", "67.4958"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Item i = Item1000();
        i.valorTotal = R("1050");
        i.icms = R("12");
        i.reducaoIcms = R("41.67");
        i.valorIcms = R("5");
        // Without a previous base the optional stays empty, which is a different input from a base
        // filled with 0, although both lead to the same result.
        if (c.baseAntes) i.baseIcms = R(*c.baseAntes);
        Flags f;
        f.pergunta = c.pergunta;
        f.atualizaBase = c.atualizaBase;
        f.atualizaValorImposto = c.atualizaValor;
        int perguntas = 0;
        const Aspectos a = VerificaSituacao(i, SemParticipacoes(), Tipos(1, 1), f, Contexto{}, Responde(c.resposta, &perguntas));
        EXPECT_EQ(perguntas, c.perguntas);
        // perguntou reports that the question was put, whether the answer was yes or no.
        EXPECT_EQ(a.perguntou, c.perguntas == 1);
        EXPECT_EQ(*i.baseIcms, R(c.base));
        EXPECT_EQ(i.valorIcms, R(c.valor));
    }
    // The trailing space belongs to the expected text, so trimming the message breaks this check.
    EXPECT_TRUE(TextoPerguntaReprocessa().endsWith(QLatin1String("destes campos? ")));
}

// IPI type 1 taxes N: 1005 x 5 % = 50,25. The other types tried zero rate and value and use 1005 +
// 50 = 1055 as base. PIS/COFINS types 1 and 3 compute the values, 1005 x 1,65 % = 16,5825 and 1005
// x 7,6 % = 76,38, while types 2 and 0 write only the bases.
TEST(VerificaSituacao, IpiPisCofinsAndIss) {
    struct Caso {
        const char *nome;
        int tipoIpi, tipoPisCofins;
        bool liminar;
        const char *baseIpi, *valorIpi, *ipi, *basePis, *valorPis, *baseCofins, *valorCofins;
        bool caixas;
    };
    const Caso casos[] = {
        {"IPI 00 e PIS/COFINS 50", 1, 1, false, "1005", "50.25", "5", "1005", "16.5825", "1005", "76.38", true},
        // the base keeps the IPI of the document on top of N
        {"IPI não tributado", 2, 1, false, "1055", "0", "0", "1005", "16.5825", "1005", "76.38", true},
        {"IPI 01 alíquota zero", 0, 1, false, "1055", "0", "0", "1005", "16.5825", "1005", "76.38", true},
        // 1005 less the highlighted ICMS 120,60
        {"liminar", 1, 1, true, "1005", "50.25", "5", "884.4", "14.5926", "884.4", "67.2144", true},
        {"tipo 3 sem caixas", 1, 3, false, "1005", "50.25", "5", "1005", "16.5825", "1005", "76.38", false},
        {"70 deixa os valores", 1, 2, false, "1005", "50.25", "5", "1005", "3", "1005", "4", false},
        {"73 deixa os valores", 1, 0, false, "1005", "50.25", "5", "1005", "3", "1005", "4", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Item i = Item1000();
        i.icms = R("12");
        i.ipi = R("5");
        // valorIpi is the input that comes with the document; the computed tax goes to
        // valorIpiNfe, so the two can differ, here 50 against 50,25.
        i.valorIpi = R("50");
        i.aliquotaPis = R("1.65");
        i.aliquotaCofins = R("7.6");
        i.aliquotaIss = R("5");
        // Markers for the types that must leave the values alone: 3 and 4 have to survive even
        // though the bases change.
        i.valorPis = R("3");
        i.valorCofins = R("4");
        i.valorIcmsDestacado = R("120.6");
        Cabecalho cab = Nota();
        cab.liminarExcluiIcmsBasePis = c.liminar;
        Contexto ctx;
        // The deductions are enabled in every case, yet only the one with the header's liminar set
        // lowers the bases. Both settings are needed.
        ctx.deducoes.icmsPis = ctx.deducoes.icmsCofins = true;
        // The question callback may be empty here because the base is requested and so nothing is
        // asked.
        const Aspectos a = VerificaSituacao(i, cab, Tipos(1, 0, c.tipoIpi, c.tipoPisCofins), Tudo(), ctx, {});
        EXPECT_EQ(i.baseIpi, R(c.baseIpi));
        EXPECT_EQ(i.valorIpiNfe, R(c.valorIpi));
        EXPECT_EQ(i.ipi, R(c.ipi));
        EXPECT_EQ(i.basePis, R(c.basePis));
        EXPECT_EQ(i.valorPis, R(c.valorPis));
        EXPECT_EQ(i.baseCofins, R(c.baseCofins));
        EXPECT_EQ(i.valorCofins, R(c.valorCofins));
        // The boxes are on for type 1 alone; type 3 computes the same values with the boxes off.
        EXPECT_EQ(a.cbPis, c.caixas);
        EXPECT_EQ(a.cbCofins, c.caixas);
        EXPECT_EQ(i.baseIss, R("1005"));
        EXPECT_EQ(i.valorIss, R("50.25"));
    }
}

// The old values 1, 2, 3, 4 and 6 differ from one another and from any computed result, so a
// failure shows which flag was ignored.
TEST(VerificaSituacao, ReleasedValuesAreLeftWhenTheirFlagIsOff) {
    Item i = Item1000();
    i.icms = R("12");
    i.ipi = R("5");
    i.aliquotaPis = R("1.65");
    i.aliquotaCofins = R("7.6");
    i.aliquotaIss = R("5");
    i.baseIcms = R("1005");
    i.valorIcms = R("1");
    i.valorIpiNfe = R("2");
    i.valorPis = R("3");
    i.valorCofins = R("4");
    i.valorIss = R("6");
    Flags f = Tudo();
    f.atualizaValorImposto = f.atualizaValorIpi = f.atualizaValorPis = f.atualizaValorCofins = false;
    f.atualizaValorIss = false;
    VerificaSituacao(i, Nota(), Tipos(1, 0, 1, 1), f, Contexto{}, {});
    EXPECT_EQ(i.valorIcms, R("1"));
    EXPECT_EQ(i.valorIpiNfe, R("2"));
    EXPECT_EQ(i.valorPis, R("3"));
    EXPECT_EQ(i.valorCofins, R("4"));
    EXPECT_EQ(i.valorIss, R("6"));
    // the bases follow
    EXPECT_EQ(i.baseIpi, R("1005"));
    EXPECT_EQ(i.basePis, R("1005"));
    // the court order's deductions: the poverty fund only from COFINS here
    Cabecalho cab = Nota();
    cab.liminarExcluiIcmsBasePis = true;
    i.valorIcmsDestacado = R("120.6");
    i.valorCombatePobreza = R("20");
    // Each tax has its own switches: PIS drops the highlighted ICMS, 1005 - 120,60 = 884,40, and
    // COFINS drops only the fund, 1005 - 20 = 985. The flags for the values are still off in this
    // second run.
    Contexto ctx;
    ctx.deducoes.icmsPis = true;
    ctx.deducoes.fecpCofins = true;
    VerificaSituacao(i, cab, Tipos(1, 0, 1, 1), f, ctx, {});
    EXPECT_EQ(i.basePis, R("884.4"));
    EXPECT_EQ(i.baseCofins, R("985"));
}

// No update flag is set, so what changes here is cleanup by substitution group. With substitution
// the ST figures stay and the retained ones are cleared; without it the ST base, rate and
// anulacaoProporcional are zeroed, while the ST value survives unless the format is 1 and nothing
// was retained.
TEST(VerificaSituacao, SubstitutionGroupsAndTheRetainedFormat) {
    struct Caso {
        const char *nome;
        int substituicao;
        std::optional<int> formato;
        const char *retido;
        const char *valorSt, *baseSt;
        bool comCredito, camposRetido, valorNoRetido;
    };
    // 1050 x 1,40 = 1470, and 18 % of it is 264,60; less an own ICMS of 120,00 this leaves 144,60.
    // The first case also brings in a format of 1, so that its removal can be seen.
    const Caso casos[] = {
        // 010: base, rate and value from the document (an MVA of 40 % on 1050,00)
        {"010 com crédito", 1, 1, "0", "144.6", "1470", true, false, false},
        {"060 formato 1 sem retido zera o ST", 0, 1, "0", "0", "0", false, true, true},
        {"060 formato 1 com retido", 0, 1, "30", "144.6", "0", false, true, true},
        {"060 formato 2 mantém", 0, 2, "0", "144.6", "0", false, true, true},
        {"060 sem formato", 0, {}, "0", "144.6", "0", false, false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Item i = Item1000();
        i.baseIcmsSt = R("1470");
        i.aliquotaIcmsSt = R("18");
        i.valorIcmsSt = R("144.6");
        i.anulacaoProporcional = R("1");
        i.formatoIcmsStRetido = c.formato;
        i.valorIcmsStRetido = R(c.retido);
        i.baseIcmsStRetido = R("100");
        const Aspectos a = VerificaSituacao(i, Nota(), Tipos(1, 0, 0, 0, c.substituicao), Flags{}, Contexto{}, {});
        EXPECT_EQ(i.valorIcmsSt, R(c.valorSt));
        EXPECT_EQ(i.baseIcmsSt, R(c.baseSt));
        EXPECT_EQ(a.stComCredito, c.comCredito);
        EXPECT_EQ(a.stSemCredito, !c.comCredito);
        // The retained fields depend on a format being present, not on the amount: format 1 with 0
        // retained still shows them.
        EXPECT_EQ(a.stRetidoCampos, c.camposRetido);
        EXPECT_EQ(a.valorRetidoNoRetido, c.valorNoRetido);
        if (c.comCredito) {
            EXPECT_FALSE(i.formatoIcmsStRetido.has_value());
            EXPECT_EQ(i.baseIcmsStRetido, Currency());
        } else {
            EXPECT_EQ(i.aliquotaIcmsSt, Currency());
            EXPECT_EQ(i.anulacaoProporcional, Currency());
        }
    }
}

// The relief moves part of the ICMS to another field: 1000 x 12 % = 120, of which 10 % gives 12
// relieved and 108 still due. Regime, flag and edit mode must hold together; if one is missing,
// the ICMS stays whole and the old relief is not touched.
TEST(VerificaSituacao, ReliefUnderTheSpecialRegimeOnly) {
    struct Caso {
        const char *nome;
        bool regime, flag, edicao;
        const char *percentual, *desoneracaoAntes;
        const char *icms, *desonerado;
    };
    const Caso casos[] = {
        {"10 %", true, true, true, "10", "0", "108", "12"},
        {"100 %", true, true, true, "100", "0", "0", "120"},
        {"sem percentual limpa o desonerado", true, true, true, "0", "5", "120", "0"},
        {"sem regime", false, true, true, "10", "5", "120", "5"},
        {"sem o pedido", true, false, true, "10", "5", "120", "5"},
        {"fora de edição", true, true, false, "10", "5", "120", "5"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Item i = Item1000();
        i.icms = R("12");
        i.aliquotaDesoneracao = R(c.percentual);
        // The earlier 5 tells clearing from skipping: a percentage of 0 with the three conditions
        // met resets it to 0, while an unmet condition leaves 5.
        i.valorDesoneracao = R(c.desoneracaoAntes);
        Flags f;
        f.atualizaBase = f.atualizaValorImposto = true;
        f.atualizaValorDesoneracao = c.flag;
        Contexto ctx;
        ctx.regimeEspecial = c.regime;
        ctx.emEdicao = c.edicao;
        VerificaSituacao(i, SemParticipacoes(), Tipos(1), f, ctx, {});
        EXPECT_EQ(i.valorIcms, R(c.icms));
        EXPECT_EQ(i.valorDesoneracao, R(c.desonerado));
    }
}

// The boxes mirror the item's own credit fields even with no update flag set, and aliquotaInterna
// follows the nature type held in the context: on for FE, off for DE.
TEST(VerificaSituacao, CreditBoxesAndTheInterstateRate) {
    Item i = Item1000();
    i.creditaIcms = 1;
    i.creditaIpi = 1;
    Contexto ctx;
    ctx.tipoNatureza = QStringLiteral("FE");
    Aspectos a = VerificaSituacao(i, Nota(), Tipos(1, 0, 1, 1), Flags{}, ctx, {});
    EXPECT_TRUE(a.cbIcms);
    EXPECT_FALSE(a.cbIcmsSt);
    EXPECT_TRUE(a.cbIpi);
    EXPECT_TRUE(a.aliquotaInterna);
    // Item and context are reused, so only the nature type and the two ICMS credit fields differ
    // from the first call.
    ctx.tipoNatureza = QStringLiteral("DE");
    i.creditaIcms = 0;
    i.creditaIcmsSt = 1;
    a = VerificaSituacao(i, Nota(), Tipos(1, 0, 1, 1), Flags{}, ctx, {});
    EXPECT_FALSE(a.cbIcms);
    EXPECT_TRUE(a.cbIcmsSt);
    EXPECT_FALSE(a.aliquotaInterna);
}

TEST(TributacaoDaNota, RowsSumTheItemsEachAtTheCent) {
    // three items of 0,3350: each 0,34, the row 1,02 (a rounded sum would be 1,01)
    std::vector<Parcela> parcelas;
    // The base shows the same rule as the value: 2,7917 becomes 2,79 per item and the row 8,37,
    // whereas the raw sum of 8,3751 would round to 8,38.
    for (int k = 0; k < 3; ++k) parcelas.push_back({ImpostoICMS, 1, R("12"), R("2.7917"), R("0.335")});
    parcelas.push_back({ImpostoICMS, 1, R("7"), R("100.005"), R("7.0004")});
    parcelas.push_back({ImpostoICMS, TributacaoST, R("18"), R("1470"), R("144.6")});
    // A negative tie goes away from zero, -0,125 to -0,13. The row is kept although its value is
    // 0.
    parcelas.push_back({ImpostoPIS, 1, R("1.65"), R("-0.125"), R("0")});
    const std::vector<Parcela> linhas = AgrupaTributacao(parcelas);
    // Rows are keyed by tax, type and rate. The 7 % row comes before the 12 % one although it was
    // added later, and ST keeps a row of its own under ICMS.
    const std::vector<Parcela> esperado = {
        {ImpostoICMS, 1, R("7"), R("100.01"), R("7")},
        {ImpostoICMS, 1, R("12"), R("8.37"), R("1.02")},
        {ImpostoICMS, TributacaoST, R("18"), R("1470"), R("144.6")},
        {ImpostoPIS, 1, R("1.65"), R("-0.13"), R("0")},
    };
    // Comparing whole vectors checks the order of the rows too, not just their contents.
    EXPECT_EQ(linhas, esperado);
}

// One item can give several ICMS parts: its own, the ST and the rate differential, whose rate,
// base and value are passed as arguments and not read from the item.
TEST(TributacaoDaNota, PartsOfAnItemByKindTypeAndRate) {
    Item i = Item1000();
    i.icms = R("12");
    i.baseIcms = R("1005");
    i.valorIcms = R("120.6");
    i.baseIcmsSt = R("1470");
    i.aliquotaIcmsSt = R("18");
    i.valorIcmsSt = R("144.6");
    i.ipi = R("5");
    i.baseIpi = R("1005");
    i.valorIpiNfe = R("50.25");
    i.aliquotaPis = R("1.65");
    i.basePis = R("1005");
    i.valorPis = R("16.5825");
    i.aliquotaCofins = R("7.6");
    i.baseCofins = R("1005");
    i.valorCofins = R("76.38");
    i.aliquotaIss = R("5");
    i.baseIss = R("1005");
    i.valorIss = R("50.25");
    const std::vector<Parcela> esperado = {
        {ImpostoICMS, 1, R("12"), R("1005"), R("120.6")},
        {ImpostoICMS, TributacaoST, R("18"), R("1470"), R("144.6")},
        {ImpostoICMS, TributacaoDiferencial, R("10"), R("1000"), R("100")},
        {ImpostoIPI, 1, R("5"), R("1005"), R("50.25")},
        {ImpostoPIS, 1, R("1.65"), R("1005"), R("16.5825")},
        {ImpostoCOFINS, 1, R("7.6"), R("1005"), R("76.38")},
        {ImpostoISS, 1, R("5"), R("1005"), R("50.25")},
    };
    // The parts keep four decimal places, such as 16,5825 for PIS; rounding to the cent is left to
    // AgrupaTributacao.
    EXPECT_EQ(ParcelasDoItem(i, Tipos(1, 0, 1, 1), R("10"), R("1000"), R("100"), false), esperado);
    // a freight invoice has no ISS; a tax with neither base nor value gives no part
    std::vector<Parcela> frete(esperado.begin(), esperado.end() - 1);
    // Position 2 is the differential. Its rate of 10 is still passed below, but with base and
    // value both zero the rate alone must not produce a part.
    frete.erase(frete.begin() + 2);
    EXPECT_EQ(ParcelasDoItem(i, Tipos(1, 0, 1, 1), R("10"), Currency(), Currency(), true), frete);
}

} // namespace
