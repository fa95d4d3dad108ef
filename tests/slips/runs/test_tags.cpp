// The slip remark's tags: each routine's replacement, the standard phrases
// switch, the value option, and a value that does not convert.
#include "slips/runs/U_EdocImpressaoBoleto.h"

#include <gtest/gtest.h>

namespace {

// One row with its values in mixed forms: amounts as texts with a decimal point, DIAS_PROTESTO as
// a number, DATA_DESCONTO as a QDate and DATA_PROTESTO as a text. The replacements must format
// alike whichever form the value comes in.
QVariantMap Linha() {
    return {{"DESCONTO_ABATIMENTO", "1234.5"}, {"VALOR_MULTA", "30"},      {"DIAS_PROTESTO", 5},
            {"MULTA", "2"},                    {"MORA_DIARIA", "1.255"},   {"PERCENTUAL_MORA_DIARIA", "0.1"},
            {"VALOR_DESCONTO", "15"},          {"DESCONTO", "1"},          {"DATA_DESCONTO", QDate(2026, 12, 20)},
            {"DATA_PROTESTO", "02/01/2027"}};
}

// The list holds, in this order, invoice number, order number, client code and agent code, as
// CadaTag's first two cases show. The two flags are dropped here, so a test that checks them calls
// AplicarTags itself.
QString Aplica(const QString &texto, const QVariantMap &linha, qint64 padrao = 0, qint64 opcao = 0) {
    bool abatimento = false, protesto = false;
    return AplicarTags(texto, linha, {"4711", "880", "9101", "12"}, padrao, opcao, abatimento, protesto);
}

} // namespace

TEST(AplicarTags, CadaTag) {
    struct Caso {
        const char *texto, *esperado;
    } casos[] = {
        {"NF <numero nota> pedido <numero pedido>", "NF 4711 pedido 880"},
        {"<codigo cliente>/<codigo agente>", "9101/12"},
        {"Abatimento <valor abatimento>", "Abatimento 1.234,50"},
        {"Multa <valor_multa> = <valor multa>", "Multa 30,00 = 30,00"},
        {"<dias protesto> dias", "5 dias"},
        {"<multa>% e <percentual multa>%", "2,00% e 2,00%"},
        {"Mora <valor mora diaria> (<percentual mora diaria>%)", "Mora 1,26 (0,10%)"},
        {"Desconto <valor desconto> (<percentual desconto>%) até <data desconto>", "Desconto 15,00 (1,00%) até 20/12/2026"},
        {"Protesto em <data protesto>", "Protesto em 02/01/2027"},
        {"<multa> <multa>", "2,00 2,00"},
        {"sem tags", "sem tags"},
    };
    // The daily interest "1.255" comes out as 1,26, so amounts are rounded to two places and not
    // cut.
    for (const auto &c : casos) EXPECT_EQ(Aplica(c.texto, Linha()), c.esperado) << c.texto;
}

TEST(AplicarTags, FrasesPadraoEOpcaoDeValor) {
    const QVariantMap linha = Linha();
    EXPECT_EQ(Aplica("<valor abatimento>", linha, 1), " Conceder Abatimento de R$1.234,50 sobre o Valor do Título");
    EXPECT_EQ(Aplica("<valor abatimento>", linha, 1, 2), ""); // the updated value takes no rebate
    EXPECT_EQ(Aplica("<dias protesto>", linha, 1), "Sujeito a Protesto após 5 dias do Vencimento");
    QVariantMap semDias = linha;
    // With the standard phrases on and no days in the row, the tag gives an empty text instead of
    // a phrase without a number, and the protest flag is raised.
    semDias["DIAS_PROTESTO"] = QVariant();
    bool abatimento = false, protesto = false;
    EXPECT_EQ(AplicarTags("Texto <dias protesto>", semDias, {}, 1, 0, abatimento, protesto), "Texto ");
    EXPECT_TRUE(protesto);
    EXPECT_FALSE(abatimento);
    // protesto is still true from the call before, so this also shows that AplicarTags resets both
    // flags itself.
    AplicarTags("sem tags", linha, {}, 0, 0, abatimento, protesto);
    EXPECT_FALSE(abatimento);
    EXPECT_FALSE(protesto);
}

// A value that does not convert leaves its tag and the replacements so far.
TEST(AplicarTags, ValorInvalidoDeixaATag) {
    // Neither "dois" nor 31 February converts. Both tags stay as written, while <valor_multa>,
    // which comes after them in the text, is still replaced by 30,00.
    QVariantMap linha = Linha();
    linha["DATA_DESCONTO"] = "31/02/2026";
    linha["MULTA"] = "dois";
    EXPECT_EQ(Aplica("<codigo cliente> <multa> <data desconto> <valor_multa>", linha),
              "9101 <multa> <data desconto> 30,00");
}
