// The rules of receivable titles that need no screen, to the cent and to the
// letter of their messages.
#include "receivables/titles/RegrasTituloReceber.h"

#include <gtest/gtest.h>

using namespace receber;

namespace {

Currency R(const char *t) {
    return Currency::Parse(QString::fromLatin1(t));
}
// A text that does not fit day/month/year gives an invalid date instead of an error, so a typing
// slip here shows up only in the result of the rule under test.
QDate D(const char *t) {
    return QDate::fromString(QString::fromLatin1(t), QStringLiteral("dd/MM/yyyy"));
}

// On 1000, METODO_C keeps the daily charge of 2 and turns the fine into 10% = 100; another method
// makes the charge 2% = 20 and keeps the fine of 10. Case and surrounding blanks in the method do
// not matter. A column filled from the kind is locked.
TEST(EncargosCobranca, MethodsWorkInOppositeDirections) {
    struct Caso {
        const char *nome, *valor, *mora, *multa, *metodo;
        const char *moraEsperada, *multaEsperada;
        bool moraBloqueada, multaBloqueada;
    };
    const Caso casos[] = {
        // a bank collection of 2 % late charge and 10 % fine, on 1000,00
        {"outro método: mora em valor, multa em percentual", "1000", "2", "10", "METODO_A", "20", "10", true, true},
        {"METODO_C: mora em percentual, multa em valor", "1000", "2", "10", "METODO_C", "2", "100", true, true},
        {"método em minúsculas", "1000", "2", "10", " metodo_c ", "2", "100", true, true},
        {"método ilegível conta como outro", "1000", "2", "10", "", "20", "10", true, true},
        // 0,25 x 2 % = 0,005: half a cent goes up, as the database's ROUND
        {"meio centavo arredonda para cima", "0.25", "2", "2", "METODO_A", "0.01", "2", true, true},
        {"meio centavo da multa", "0.25", "2", "2", "METODO_C", "2", "0.01", true, true},
        // a kind of another type gives no percentages: both columns stay, both free
        {"espécie sem encargos", "1000", "0", "0", "METODO_A", "7.5", "3", false, false},
    };
    for (const Caso &c : casos) {
        // The same method goes in for charge and fine, so mixed pairs are not covered here. The
        // last two arguments are what the columns hold already, and they come back only when the
        // kind has no percentages.
        const Encargos e = EncargosCobranca(R(c.valor), R(c.mora), R(c.multa), QString::fromLatin1(c.metodo),
                                            QString::fromLatin1(c.metodo), R("7.5"), R("3"));
        EXPECT_EQ(e.moraDiaria, R(c.moraEsperada)) << c.nome;
        EXPECT_EQ(e.multa, R(c.multaEsperada)) << c.nome;
        EXPECT_EQ(e.moraBloqueada, c.moraBloqueada) << c.nome;
        EXPECT_EQ(e.multaBloqueada, c.multaBloqueada) << c.nome;
    }
}

// Both ends belong to the window: three days before the 28th is the 25th, which passes, while the
// 24th and the 29th do not. Today is passed in, so the result does not depend on the clock. A null
// date is refused.
TEST(JanelaEmissao, ThreeDaysBackUpToToday) {
    const QDate hoje = D("28/12/2026");
    EXPECT_TRUE(EmissaoNaJanela(hoje, hoje, 3));
    EXPECT_TRUE(EmissaoNaJanela(D("25/12/2026"), hoje, 3));
    EXPECT_FALSE(EmissaoNaJanela(D("24/12/2026"), hoje, 3));
    EXPECT_FALSE(EmissaoNaJanela(D("29/12/2026"), hoje, 3));
    EXPECT_FALSE(EmissaoNaJanela(QDate(), hoje, 3));
    EXPECT_EQ(MensagemJanelaEmissao(hoje, 3),
              QStringLiteral("Data de Emissão não permitida!\n Informe uma data entre 25/12/2026 e 28/12/2026"));
}

TEST(Adiantamento, OneCentOverIsRefusedEqualPasses) {
    // advance 400,00; 100,00 already compensated, another refund of 50,00
    EXPECT_FALSE(ExcedeAdiantamento(R("250.00"), R("100.00"), R("50.00"), R("400.00")));
    // 250.01 + 100 + 50 = 400.01 is over the advance of 400; with 250.00 the sum equals it and
    // passes.
    EXPECT_TRUE(ExcedeAdiantamento(R("250.01"), R("100.00"), R("50.00"), R("400.00")));
    // both sides rounded half to even at the cent: 400,005 is 400,00
    EXPECT_FALSE(ExcedeAdiantamento(R("400.005"), R("0"), R("0"), R("400.00")));
    // The first amount in the text is 250.01 + 50 = 300,01, without the 100 compensated, which is
    // named separately. Amounts are printed here without a thousands point, as in 1400,00.
    EXPECT_EQ(MensagemAdiantamento(D("08/12/2026"), R("250.01"), R("100"), R("50"), R("1400")),
              QStringLiteral("Este título pertence a um Adiantamento de Fornecedores do dia 08/12/2026.A somatória "
                             "dos ressarcimentos: 300,01 com valor compensado :100,00, ultrapassa o valor do "
                             "adiantamento:1400,00. Por Favor, verifique!"));
}

TEST(SituacaoAprovacao, Descriptions) {
    EXPECT_EQ(DescricaoSituacaoAprovacao(QStringLiteral("P")), QStringLiteral("Pendente"));
    EXPECT_EQ(DescricaoSituacaoAprovacao(QStringLiteral("N")), QStringLiteral("Aguardando Aprovação"));
    EXPECT_EQ(DescricaoSituacaoAprovacao(QStringLiteral("R")), QStringLiteral("Reprovado"));
    EXPECT_EQ(DescricaoSituacaoAprovacao(QStringLiteral("A")), QStringLiteral("Aprovado"));
    // An empty situation reads as approved, the same as "A".
    EXPECT_EQ(DescricaoSituacaoAprovacao(QString()), QStringLiteral("Aprovado"));
}

TEST(NumeroParcela, SplitAtTheCompanySeparator) {
    struct Caso {
        const char *numero, *separador, *prefixo;
        // The counter is the next number to give out, not the one read: instalment 1 yields 2.
        qint64 contador;
    };
    const Caso casos[] = {
        {"123/1", "-", "123", 2},      // "/" reads as the separator too
        {"123-1", "-", "123", 2},
        {"123/1", "/", "123", 2},
        {"123/1/3", "-", "123", 2},    // the text after the second separator is a suffix
        {"4500", "/", "", 4501},       // digits only: the whole number is the instalment
        {"NF-7781", "/", "NF", 7782},
        {"ABC", "/", "", 1},           // not a whole number: from 1
        {"77120/A", "/", "77120", 1},
        {"500/", "/", "500", 2},       // an empty instalment part reads 1
        {"", "/", "", 2},
    };
    for (const Caso &c : casos) {
        // "NF-7781" splits at the dash although the separator is "/", so either sign works
        // whichever one the company uses. In "77120/A" the prefix is kept while the counter starts
        // again at 1.
        const NumeroParcela n = DivideNumeroParcela(QString::fromLatin1(c.numero), QString::fromLatin1(c.separador));
        EXPECT_EQ(n.prefixo, QString::fromLatin1(c.prefixo)) << c.numero;
        EXPECT_EQ(n.contador, c.contador) << c.numero;
    }
}

TEST(Csv, QuotedFieldsHeaderAndFileName) {
    EXPECT_EQ(CampoCsv(QStringLiteral("Boi Gordo")), QStringLiteral("Boi Gordo"));
    // A comma or a quote inside a field puts the field in quotes, and inner quotes are doubled.
    EXPECT_EQ(CampoCsv(QStringLiteral("Casa \"Boi\", Ltda")), QStringLiteral("\"Casa \"\"Boi\"\", Ltda\""));
    // The last field is preceded by a comma and a blank, the others by a comma alone. The header
    // has the same blank before its last title, and readers of the file may depend on both.
    EXPECT_EQ(LinhaCsv({QStringLiteral("1"), QStringLiteral("a,b"), QStringLiteral("fim")}),
              QStringLiteral("1,\"a,b\", fim"));
    EXPECT_EQ(CabecalhoCsv(),
              QStringLiteral("Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,"
                             "Vencimento Original ,Valor ,Data Baixa ,Valor Baixa ,Tipo Baixa, Espécie Cobrança "));
    EXPECT_EQ(NomeArquivoCsv(QStringLiteral("/tmp/lista")), QStringLiteral("/tmp/lista.csv"));
    EXPECT_EQ(NomeArquivoCsv(QStringLiteral("/tmp/lista.csv")), QStringLiteral("/tmp/lista.csv"));
    // The extension is recognised in any case, so no second one is added to LISTA.CSV.
    EXPECT_EQ(NomeArquivoCsv(QStringLiteral("/tmp/LISTA.CSV")), QStringLiteral("/tmp/LISTA.CSV"));
    // Amounts keep a decimal point and two places, so they hold no comma that would need quoting.
    EXPECT_EQ(ValorCsv(R("1234.5")), QStringLiteral("1234.50"));
    EXPECT_EQ(ValorCsv(R("-0.5")), QStringLiteral("-0.50"));
}

} // namespace
