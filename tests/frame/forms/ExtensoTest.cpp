// Amounts in words as the receipts and cheques print them.
#include "frame/forms/Extenso.h"

#include <gtest/gtest.h>

namespace {

// Amounts are whole centavos: 21537 is 215 reais and 37 centavos. The table holds the joining
// rules. "e" precedes a last group that is below one hundred or a round hundred ("mil e quinze",
// "mil e quinhentos"), but not 234 ("mil duzentos e trinta e quatro"). "de" appears only when the
// reais end in whole millions or billions. The sign is dropped, so -250 reads as 250 would.
TEST(Extenso, AmountsInWords) {
    struct Caso {
        qint64 centavos;
        const char *texto;
    } casos[] = {
        {0, "zero reais"},
        {1, "um centavo"},
        {45, "quarenta e cinco centavos"},
        {100, "um real"},
        {150, "um real e cinquenta centavos"},
        {10000, "cem reais"},
        {10100, "cento e um reais"},
        {21537, "duzentos e quinze reais e trinta e sete centavos"},
        {100000, "mil reais"},
        {101500, "mil e quinze reais"},
        {150000, "mil e quinhentos reais"},
        {123400, "mil duzentos e trinta e quatro reais"},
        {200000000, "dois milhões de reais"},
        {100000000, "um milhão de reais"},
        {100000001, "um milhão de reais e um centavo"},
        {150000000, "um milhão e quinhentos mil reais"},
        {123456789, "um milhão duzentos e trinta e quatro mil quinhentos e sessenta e sete reais e oitenta e "
                    "nove centavos"},
        {1100000000, "onze milhões de reais"},
        {100000000000, "um bilhão de reais"},
        {-250, "dois reais e cinquenta centavos"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.centavos);
        EXPECT_EQ(ValorPorExtenso(c.centavos), QString::fromUtf8(c.texto));
    }
}

// Replacing Moeda and Moedas changes the currency words but not the word for cents. 200001 is 2000
// units and 1 centavo, so it takes the plural; exactly 100 takes the singular.
TEST(Extenso, OtherCurrencyWords) {
    TExtenso e;
    e.Moeda = "dólar";
    e.Moedas = "dólares";
    EXPECT_EQ(e.Texto(200001), QString::fromUtf8("dois mil dólares e um centavo"));
    EXPECT_EQ(e.Texto(100), QString::fromUtf8("um dólar"));
}

} // namespace

namespace {

// The cheque form differs from the receipt form: zero gives an empty text, accented letters are
// raised too, and no "E" stands between the millions and a round thousands group, so 150000000 is
// "UM MILHÃO QUINHENTOS MIL REAIS". In 200101110 (2.001.011,10) a thousands group of one is just
// "MIL".
TEST(Extenso, ChequeWriting) {
    struct Caso {
        qint64 centavos;
        const char *texto;
    } casos[] = {
        {0, ""},
        {1, "UM CENTAVO"},
        {100, "UM REAL"},
        {10000, "CEM REAIS"},
        {12300, "CENTO E VINTE E TRÊS REAIS"},
        {110000, "MIL E CEM REAIS"},
        {123000, "MIL DUZENTOS E TRINTA REAIS"},
        {100000000, "UM MILHÃO DE REAIS"},
        {150000000, "UM MILHÃO QUINHENTOS MIL REAIS"},
        {1400000, "QUATORZE MIL REAIS"},
        {5000, "CINQUENTA REAIS"},
        {200101110, "DOIS MILHÕES MIL E ONZE REAIS E DEZ CENTAVOS"},
        {999999999999, "NOVE BILHÕES NOVECENTOS E NOVENTA E NOVE MILHÕES NOVECENTOS E NOVENTA E NOVE MIL "
                       "NOVECENTOS E NOVENTA E NOVE REAIS E NOVENTA E NOVE CENTAVOS"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.centavos);
        EXPECT_EQ(ValorChequePorExtenso(c.centavos), QString::fromUtf8(c.texto));
    }
}

} // namespace
