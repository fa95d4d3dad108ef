// Modulo 10/11 check digits, bank-slip bar codes and typeable lines, CNPJ/CPF.
//
// Published references used below:
// - typeable line 00190.50095 40144.816069 06809.350314 3 37370000000100 and its
//   bar code: the worked example of Banco do Brasil's published slip layout;
// - typeable line 23793.38128 60007.827136 95000.063305 9 75520000370000: the
//   worked example of Bradesco's published slip layout;
// - NF-e access key 5206 0433 0099 1100 2506 5501 2000 0007 8002 6730 1615: the
//   example key of the NF-e taxpayer guide (Manual de Orientação do Contribuinte);
// - CNPJ 11.222.333/0001-81 and CPF 529.982.247-25, 111.444.777-35: the examples
//   used in the Receita Federal's description of the check-digit rule.
#include "frame/U_Rotinas_Formatacao.h"

#include <gtest/gtest.h>

namespace {
const QString kLinhaBB = "00190500954014481606906809350314337370000000100";
const QString kCodigoBB = "00193373700000001000500940144816060680935031";
const QString kLinhaBradesco = "23793381286000782713695000063305975520000370000";
const QString kCodigoBradesco = "23799755200003700003381260007827139500006330";
const QString kChaveNFe43 = "5206043300991100250655012000000780026730161"; // DV 5

QString Troca(QString s, int pos1, QChar c) {
    s[pos1 - 1] = c;
    return s;
}
} // namespace

TEST(DigitosVerificadores, CalculaDVModulo) {
    struct Caso {
        QString numero;
        int modulo;
        int dv;
    };
    const Caso casos[] = {
        // The three fields of the published typeable lines (modulo 10).
        {"001905009", 10, 5},
        {"4014481606", 10, 9},
        {"0680935031", 10, 4},
        {"237933812", 10, 8},
        {"19", 10, 0},  // 18 -> 9, + 1 = 10: a multiple of 10 gives 0
        {"1-9", 10, 0}, // non-digits are skipped without moving the weight
        {"123", 10, 0},
        {"7", 10, 5},
        // Modulo 11, weights 2..9.
        {kChaveNFe43, 11, 5},
        {"6", 11, 0},          // 12 % 11 = 1 -> 0
        {"0", 11, 0},          // remainder 0 -> 0
        {"5", 11, 1},          // remainder 10 -> 1
        {"1234567890", 11, 0}, // weights restart at 2 after 9
        {"12.34", 11, CalculaDVModulo("1234", 11)},
    };
    for (const auto &c : casos)
        EXPECT_EQ(CalculaDVModulo(c.numero, c.modulo), c.dv) << c.numero.toStdString() << " mod " << c.modulo;
}

TEST(DigitosVerificadores, CalculaModulo11) {
    struct Caso {
        QString numero;
        int pesoMaximo;
        bool somenteResto;
        QString esperado;
    };
    const Caso casos[] = {
        {kChaveNFe43, 9, false, "5"},
        {"0", 9, true, "0"},
        {"6", 9, true, "1"},
        {"5", 9, true, "10"}, // the remainder itself, up to "10"
        {"6", 9, false, "0"},
        {"5", 9, false, "1"},
        {"2", 9, false, "7"},
        // Weight cap: with 7 the eighth digit from the right gets 2 again.
        {"10000000", 7, true, "3"},
        {"10000000", 9, true, "9"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(CalculaModulo11(c.numero, c.pesoMaximo, c.somenteResto), c.esperado)
            << c.numero.toStdString();
    EXPECT_THROW(CalculaModulo11("12a", 9, false), EConvertError);
    EXPECT_THROW(CalculaModulo11("", 9, false), EConvertError);
}

TEST(DigitosVerificadores, CalculaDVSeteDigitos) {
    struct Caso {
        QString numero, dv;
    };
    const Caso casos[] = {
        {"1234567", "4"},               // 2+14+18+20+20+18+14 = 106, 106 % 11 = 7
        {"0000000", "0"}, {"300", "0"}, // filled to 0000300: 12 % 11 = 1 -> 0
        {"5", "1"},                     // 0000005: 10 % 11 = 10 -> 1
        {"9999999", "3"},               // 9 * 29 = 261, 261 % 11 = 8
    };
    for (const auto &c : casos)
        EXPECT_EQ(CalculaDVSeteDigitos(c.numero), c.dv) << c.numero.toStdString();
    EXPECT_THROW(CalculaDVSeteDigitos("12x"), EConvertError);
}

TEST(DigitosVerificadores, BarCodeGeneralCheckDigit) {
    EXPECT_EQ(CalculaDVCodigoBarras(kCodigoBB), 3);
    EXPECT_EQ(CalculaDVCodigoBarras(kCodigoBradesco), 9);
    EXPECT_TRUE(ValidaCodigoBarras(kCodigoBB));
    EXPECT_TRUE(ValidaCodigoBarras(kCodigoBradesco));
    EXPECT_FALSE(ValidaCodigoBarras(Troca(kCodigoBB, 5, '4')));
    EXPECT_FALSE(ValidaCodigoBarras(Troca(kCodigoBB, 44, '2')));

    // Remainder 10 (a lone 5 at weight 2) and remainder 0 both give 1.
    const QString resto10 = "0000" + QString("1") + QString(38, '0') + "5";
    ASSERT_EQ(resto10.size(), 44);
    EXPECT_EQ(CalculaDVCodigoBarras(resto10), 1);
    EXPECT_TRUE(ValidaCodigoBarras(resto10));
    EXPECT_EQ(CalculaDVCodigoBarras(QString(44, '0')), 1);

    // The calculation trims, keeps 44 characters, fills zeros on the right and
    // counts a non-digit as 0.
    EXPECT_EQ(CalculaDVCodigoBarras("  " + kCodigoBB + "999"), 3);
    EXPECT_EQ(CalculaDVCodigoBarras("0019"), CalculaDVCodigoBarras("0019" + QString(40, '0')));
    EXPECT_EQ(CalculaDVCodigoBarras(Troca(kCodigoBB, 10, 'X')),
              CalculaDVCodigoBarras(Troca(kCodigoBB, 10, '0')));

    EXPECT_THROW(ValidaCodigoBarras(Troca(kCodigoBB, 10, 'X')), EConvertError);
    EXPECT_FALSE(ValidaCodigoBarras(kCodigoBB.left(43)));
}

TEST(DigitosVerificadores, TypeableLineFieldChecks) {
    EXPECT_TRUE(ValidaLinhaDigitavel(kLinhaBB));
    EXPECT_TRUE(ValidaLinhaDigitavel(kLinhaBradesco));
    struct Caso {
        int posicao;
        QChar digito;
        bool valida;
    };
    const Caso casos[] = {
        {10, '6', false}, // field 1 check digit
        {3, '2', false},  // a digit of field 1
        {15, '0', false}, // a digit of field 2
        {21, '0', false}, // field 2 check digit
        {28, '0', false}, // a digit of field 3
        {32, '5', false}, // field 3 check digit
        {33, '0', true},  // the general check digit is not tested here
        {47, '9', true},  // nor the amount
    };
    for (const auto &c : casos)
        EXPECT_EQ(ValidaLinhaDigitavel(Troca(kLinhaBB, c.posicao, c.digito)), c.valida) << c.posicao;
    EXPECT_THROW(ValidaLinhaDigitavel(Troca(kLinhaBB, 40, 'a')), EConvertError);
    EXPECT_FALSE(ValidaLinhaDigitavel(kLinhaBB.left(46)));
}

TEST(DigitosVerificadores, CnpjAndCpf) {
    struct Caso {
        QString numero;
        bool valido;
    };
    const Caso cnpjs[] = {
        {"11.222.333/0001-81", true},  {"11222333000181", true},      {"33009911002506", true},
        {"11.222.333/0001-82", false}, {"11.222.333/0001-91", false}, {"1122233300018", false},
        {"11222333000181a", false},    {"00000000000000", false},     {"", false},
    };
    for (const auto &c : cnpjs)
        EXPECT_EQ(CNPJValido(c.numero), c.valido) << c.numero.toStdString();
    const Caso cpfs[] = {
        {"529.982.247-25", true},  {"52998224725", true},     {"111.444.777-35", true},
        {"529.982.247-26", false}, {"529.982.247-15", false}, {"5299822472", false},
        {"11111111111", false},    {"52998224725x", false},   {"", false},
    };
    for (const auto &c : cpfs)
        EXPECT_EQ(CPFValido(c.numero), c.valido) << c.numero.toStdString();
}
