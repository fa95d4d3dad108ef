// The slip engine's model, its shared routines and the bank-class lookup
// (with classes of the test's own; the banks' rules have their own tests).
#include "slips/gbCobranca.h"

#include "slips/SlipsFixture.h"

#include <gtest/gtest.h>

#include <functional>

using slipstest::Mensagem;

namespace {

// A bank with only a name (999) and one with nothing at all (998).
const TgbClasseBanco kSoNome = {[] { return QStringLiteral("Banco de Teste"); }, nullptr, nullptr, nullptr};
// A registered class whose entries are all null: the lookup finds the bank, and each operation
// must then report itself as missing instead of calling through a null entry.
const TgbClasseBanco kVazio = {};
// A bank whose free field is whatever the test sets.
QString gCampoLivre;
// The entries are the name, the digit of the bank's number for the title, the free field and the
// slip formatting. The free-field function captures nothing and reads gCampoLivre at each call, so
// a test changes the result just by assigning that variable.
const TgbClasseBanco kCampoLivre = {[] { return QStringLiteral("Campo livre"); },
                                    [](const TgbTitulo &) { return QStringLiteral("7"); },
                                    [](const TgbTitulo &) { return gCampoLivre; }, nullptr};

// Registers the three classes once, before the first test of the program runs. The registry is
// given addresses, which stay valid because the class objects have static storage.
struct Registro : ::testing::Environment {
    void SetUp() override {
        gbRegistrarClasseBanco("TgbBanco999", &kSoNome);
        gbRegistrarClasseBanco("TgbBanco998", &kVazio);
        gbRegistrarClasseBanco("TgbBanco997", &kCampoLivre);
    }
};
// The initializer runs before main, which is early enough for RUN_ALL_TESTS to see the
// environment. GoogleTest takes ownership of the object, so nothing here deletes it.
const auto *const registro = ::testing::AddGlobalTestEnvironment(new Registro);

} // namespace

// Width, left alignment and fill sign follow the text in each case. Cleaning comes first and
// padding or cutting second, so the width counts the cleaned characters: "  ação " becomes the
// four letters ACAO and then gets two blanks.
TEST(gbRotinas, AjustarCampo) {
    struct Caso {
        QString texto;
        int largura;
        bool esquerda;
        QChar fill;
        QString esperado;
    } casos[] = {
        {"  ação ", 6, true, ' ', "ACAO  "},           // trimmed, folded, upper-cased
        {"Ñandú-Öre", 9, true, ' ', "NANDU-ORE"},     // the hyphen is kept
        {"a?b§c", 5, true, ' ', "A B C"},              // other characters become blanks
        {"x@#$%&*()_+=|/\\{}[]:;,.<>'\"`~!^", 31, true, ' ', "X@#$%&*()_+=|/\\{}[]:;,.<>'\"`~!^"},
        {"12", 5, false, '0', "00012"},
        {"123456", 3, false, '0', "456"},              // right-aligned keeps the last
        {"123456", 3, true, '0', "123"},               // left-aligned keeps the first
        {"12", 4, true, '0', "1200"},
        {"12", 4, false, '*', "  12"},                 // a fill sign fills with blanks
        {"", 3, false, '0', "000"},
        {"ab", 4, true, 'x', "ABXX"},                  // the result is upper-cased again
    };
    for (const auto &c : casos)
        EXPECT_EQ(gbAjustarCampo(c.texto, c.largura, c.esquerda, c.fill), c.esperado) << c.texto.toStdString();
}

TEST(gbRotinas, DigitosVerificadores) {
    EXPECT_EQ(gbModulo10("0019"), "0"); // 9x2 = 18 -> 9, + 1 = 10
    // From the right, with weights 2, 1, 2 and so on: 9x2 = 18 -> 9, 5x1 = 5, 9x1 = 9 and 1x2 = 2
    // add up to 25, and 5 are missing to 30.
    EXPECT_EQ(gbModulo10("001905009"), "5");
    // 7x2 = 14, whose digits add up to 5, and 10 - 5 = 5.
    EXPECT_EQ(gbModulo10("7"), "5");
    // Modulo 11: remainders 0 and 1 give the digit 0, the remainder itself on request.
    EXPECT_EQ(gbModulo11("0", 9, false), "0");
    // A remainder of 0 gives the same digit in both modes; the flag shows its effect with the "6"
    // below.
    EXPECT_EQ(gbModulo11("0", 9, true), "0");
    EXPECT_EQ(gbModulo11("6", 9, false), "0"); // 12 % 11 = 1
    EXPECT_EQ(gbModulo11("6", 9, true), "1");
    EXPECT_EQ(gbModulo11("5", 9, false), "1"); // remainder 10
    // The weights run from 2 to 9 from the right and then start at 2 again. The sum is 231 = 21 x
    // 11, so the remainder is 0.
    EXPECT_EQ(gbModulo11("1234567890", 9, false), "0");
    EXPECT_EQ(gbModulo11("11", 2, true), "4"); // weights 2, 2: 4 % 11
    // 1x2 = 2 and 11 - 2 = 9.
    EXPECT_EQ(gbModulo11Pesos2a9("001"), "9");
    // Safra: remainder 0 gives 1 and remainder 1 gives 0.
    EXPECT_EQ(gbModulo11Safra("0", 9, false), "1");
    EXPECT_EQ(gbModulo11Safra("6", 9, false), "0");
    // 5x2 = 10 leaves remainder 10, and 11 - 10 = 1, as in the common modulo 11; just the
    // remainders 0 and 1 are treated differently.
    EXPECT_EQ(gbModulo11Safra("5", 9, false), "1");
    EXPECT_EQ(gbModulo11Safra("6", 9, true), "1");
    // Rural: weights 0,1,9,7,3,1,9,7,3 ... from the left, the sum mod 10.
    EXPECT_EQ(gbModuloRural("0012"), "3");                  // 9 + 14 = 23
    EXPECT_EQ(gbModuloRural("111111111111111111111"), "0"); // the weights add up to 100
    EXPECT_EQ(gbModuloRural("02"), "2");
    // 21 digits are the most the routine takes; the 22nd is refused with an exception, not
    // ignored.
    EXPECT_THROW(gbModuloRural("1111111111111111111111"), EConvertError);
    // A letter, an inner blank and a hyphen are refused alike: the digit routines do not skip
    // separators, so a caller has to strip them first.
    for (const auto &f : std::initializer_list<std::function<void()>>{
             [] { gbModulo10("12a"); }, [] { gbModulo11("1 2", 9, false); }, [] { gbModulo11Safra("x", 9, false); },
             [] { gbModuloRural("1-"); }})
        EXPECT_THROW(f(), EConvertError);
}

TEST(gbRotinas, CortarZerosEsquerdaEMascaras) {
    // A text of zeros alone becomes empty and does not keep a last zero.
    EXPECT_EQ(gbCortarZerosEsquerda("000"), "");
    EXPECT_EQ(gbCortarZerosEsquerda("0012"), "12");
    // Cutting stops at the first character that is not a zero, here the sign, so the text need not
    // be a number.
    EXPECT_EQ(gbCortarZerosEsquerda("00-5"), "-5");
    EXPECT_EQ(gbCortarZerosEsquerda("0102"), "102");
    // A backslash in the mask makes the next character a literal, which is how the points and the
    // hyphen get between the digits.
    EXPECT_EQ(gbFormatarMascara("!000\\.000\\.000\\-00;0; ", "52998224725"), "529.982.247-25");
    EXPECT_EQ(gbFormatarMascara("00000-000;0; ", "01310100"), "01310-100");
    // The last part of the mask is the sign for a place without a digit. Four digits fill the
    // first four places, and the fifth and the three after the hyphen show "_".
    EXPECT_EQ(gbFormatarMascara("00000-000;0;_", "0131"), "0131_-___");
}

// The factor counts the days from 07/10/1997 and has four digits. After 9999 on 21/02/2025 it goes
// back to 1000, not 0000, so a round has 9000 values and its last day is 8999 days after its
// first.
TEST(gbRotinas, FatorVencimento) {
    struct Caso {
        QDate data;
        QString fator;
    } casos[] = {
        {QDate(1997, 10, 7), "0000"}, {QDate(2000, 7, 3), "1000"},  {QDate(2025, 2, 21), "9999"},
        {QDate(2025, 2, 22), "1000"}, {QDate(2025, 2, 23), "1001"}, {QDate(2025, 2, 22).addDays(8999), "9999"},
        // Every 9000 days after 22/02/2025 the factor runs from 1000 again.
        {QDate(2025, 2, 22).addDays(9000), "1000"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(gbFatorVencimento(c.data), c.fator) << c.data.toString(Qt::ISODate).toStdString();
}

TEST(gbModelo, BancoCodigoDigitoENome) {
    TgbBanco b;
    b.SetCodigo("1");
    EXPECT_EQ(b.Codigo(), "001");
    EXPECT_EQ(b.Digito(), "9");
    // The code is brought to three digits: "1" is filled with zeros to 001, and "1237" keeps its
    // last three.
    b.SetCodigo("1237");
    EXPECT_EQ(b.Codigo(), "237");
    for (const char *vazio : {"0", "000", ""}) {
        // A real code is set first, so that the empty result proves that the second call cleared
        // the code and its digit.
        b.SetCodigo("341");
        b.SetCodigo(vazio);
        EXPECT_EQ(b.Codigo(), "") << vazio;
        EXPECT_EQ(b.Digito(), "");
    }
    b.SetCodigo("999");
    EXPECT_EQ(b.Nome(), "Banco de Teste");
    // Two failures with messages of their own: 998 has a class without a name function, 229 has no
    // class at all.
    b.SetCodigo("998");
    EXPECT_EQ(Mensagem([&] { b.Nome(); }), "O nome do banco 998 não está disponível");
    b.SetCodigo("229");
    EXPECT_EQ(Mensagem([&] { b.Nome(); }), "O banco 229 não está disponível");
}

TEST(gbModelo, OperacoesAusentes) {
    TgbTitulo t;
    t.DataVencimento = QDate(2026, 12, 28);
    // Just the title's operations swap the number in their message; Banco.Nome reports 229 as it
    // is.
    t.Cedente.ContaBancaria.Banco.SetCodigo("229"); // reported as 237
    EXPECT_EQ(Mensagem([&] { t.CalcularDigitoNossoNumero(); }), "Os boletos para o banco 237 não estão disponíveis");
    EXPECT_EQ(Mensagem([&] { t.CodigoBarra(); }), "Os boletos para o banco 237 não estão disponíveis");
    // 998 does have a class, so the message now names the operation that is missing and not the
    // bank's slips as a whole.
    t.Cedente.ContaBancaria.Banco.SetCodigo("998");
    EXPECT_EQ(Mensagem([&] { t.DigitoNossoNumero(); }),
              "O cálculo do dígito do nosso número para o banco 998 não está disponível");
    EXPECT_EQ(Mensagem([&] { t.CodigoBarra(); }),
              "A geração de código de barras para títulos do banco 998 não está disponível");
    // Without FormatarBoleto the slip shows the engine's preset texts.
    t.Cedente.ContaBancaria.CodigoAgencia = "0057";
    t.Cedente.CodigoCedente = "12345";
    t.NossoNumero = "42";
    t.Carteira = "109";
    // esp and uso start with a text so that the checks below show that FormatarBoleto overwrites
    // them with nothing.
    QString ag, nn, cart, esp = "x", uso = "y";
    t.FormatarBoleto(ag, nn, cart, esp, uso);
    EXPECT_EQ(ag, "0057/12345");
    EXPECT_EQ(nn, "42");
    EXPECT_EQ(cart, "109");
    EXPECT_EQ(esp, "");
    EXPECT_EQ(uso, "");
    t.Cedente.ContaBancaria.Banco.SetCodigo("997");
    // With this switch on, the digit from the class's function, 7 for bank 997, is put after the
    // number with a hyphen.
    t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    t.FormatarBoleto(ag, nn, cart, esp, uso);
    EXPECT_EQ(nn, "42-7");
}

TEST(gbModelo, CodigoBarraRecusaOQueNaoCabe) {
    TgbTitulo t;
    t.Cedente.ContaBancaria.Banco.SetCodigo("997");
    t.DataVencimento = QDate(2026, 12, 28);
    t.ValorDocumento = data::Currency::Parse("1.00");
    gCampoLivre = "1234567890123456789012345";
    // Counted from 0, the due-date factor stands at 5 to 8 and the amount in cents at 9 to 18,
    // filled with zeros: 1.00 is 100 cents.
    EXPECT_EQ(t.CodigoBarra()->Codigo().mid(9, 10), "0000000100");

    const QString semVencimento =
        "O boleto do banco 997 precisa de uma data de vencimento a partir de 07/10/1997 para o código de barras";
    t.DataVencimento = QDate();
    EXPECT_EQ(Mensagem([&] { t.CodigoBarra(); }), semVencimento);
    // A missing date and a date before the factor's first day get the same message. The first day
    // itself is accepted below, with factor 0000.
    t.DataVencimento = QDate(1997, 10, 6);
    EXPECT_EQ(Mensagem([&] { t.CodigoBarra(); }), semVencimento);
    t.DataVencimento = QDate(1997, 10, 7);
    EXPECT_EQ(t.CodigoBarra()->Codigo().mid(5, 4), "0000");

    const QString valor =
        "O valor do boleto do banco 997 não cabe no código de barras: deve estar entre 0,00 e 99.999.999,99";
    // The largest amount that fits: 9999999999 cents fill the ten digits. The next case passes the
    // limit just by rounding, so the range has to be checked on the rounded amount.
    t.ValorDocumento = data::Currency::Parse("99999999.99");
    EXPECT_EQ(t.CodigoBarra()->Codigo().mid(9, 10), "9999999999");
    t.ValorDocumento = data::Currency::Parse("99999999.995"); // rounds up to 100.000.000,00
    EXPECT_EQ(Mensagem([&] { t.CodigoBarra(); }), valor);
    t.ValorDocumento = data::Currency::Parse("-0.01");
    EXPECT_EQ(Mensagem([&] { t.CodigoBarra(); }), valor);
    // The cents are rounded half away from zero.
    t.ValorDocumento = data::Currency::Parse("10.125");
    EXPECT_EQ(t.CodigoBarra()->Codigo().mid(9, 10), "0000001013");

    t.ValorDocumento = data::Currency::Parse("1.00");
    // One digit short, one digit long, and the right length with a blank among the digits: length
    // and content are both checked. The message quotes the free field as it came.
    for (const char *ruim : {"123456789012345678901234", "12345678901234567890123456", "12345678901234567890123 5"}) {
        gCampoLivre = ruim;
        EXPECT_EQ(Mensagem([&] { t.CodigoBarra(); }),
                  QString("O campo livre do código de barras do banco 997 deve ter 25 dígitos: \"%1\"").arg(ruim));
    }
}

// Fields that must not travel are given a value in the source as well, since an empty field in the
// copy proves nothing if the source was empty too.
TEST(gbModelo, AssignCopiaOQueDeve) {
    TgbTitulo a;
    a.NossoNumero = "123";
    a.DataJuliana = "1234";
    a.ChaveASBACE = "chave";
    a.Instrucoes = QStringList{"linha 1", "linha 2"};
    a.ValorOutrosCreditos = data::Currency::FromCents(5);
    a.DataBaixa = QDate(2026, 1, 2);
    a.GeraObsevacaoPadraoVariaveis = 1;
    a.Cedente.CodigoCedente = "55";
    a.Cedente.IdentificacaoEmpresa = "não copiado";
    a.Cedente.CodigoEmpresaBanco = "não copiado";
    a.Cedente.Cedente7posicoes = true;
    a.Cedente.Endereco.CEP = "01310100";
    a.Cedente.ContaBancaria.Banco.SetCodigo("341");
    a.Cedente.ContaBancaria.NumeroConta = "12345";
    a.Cedente.ContaBancaria.BancoCorrespondente = "320";
    a.Cedente.ContaBancaria.CIP = "130";
    a.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    a.Sacado.Nome = "Pagador";
    a.SacadoAvalista.ContaBancaria.DigitoContrato = "4";

    TgbTituloList lista;
    // Add returns the index of the new entry, 0 for the first one.
    EXPECT_EQ(lista.Add(a), 0);
    a.NossoNumero = "999"; // the list holds a copy
    const TgbTitulo &b = *lista.GetItem(0);
    EXPECT_EQ(b.NossoNumero, "123");
    EXPECT_EQ(b.DataJuliana, "");
    EXPECT_EQ(b.ChaveASBACE, "");
    EXPECT_EQ(b.Instrucoes, a.Instrucoes);
    EXPECT_EQ(b.ValorOutrosCreditos, a.ValorOutrosCreditos);
    EXPECT_EQ(b.DataBaixa, a.DataBaixa);
    EXPECT_EQ(b.GeraObsevacaoPadraoVariaveis, 1);
    EXPECT_EQ(b.Cedente.CodigoCedente, "55");
    EXPECT_EQ(b.Cedente.IdentificacaoEmpresa, "");
    EXPECT_EQ(b.Cedente.CodigoEmpresaBanco, "");
    EXPECT_TRUE(b.Cedente.Cedente7posicoes);
    EXPECT_EQ(b.Cedente.Endereco.CEP, "01310100");
    EXPECT_EQ(b.Cedente.ContaBancaria.Banco.Codigo(), "341");
    EXPECT_EQ(b.Cedente.ContaBancaria.NumeroConta, "12345");
    EXPECT_EQ(b.Cedente.ContaBancaria.BancoCorrespondente, "");
    EXPECT_EQ(b.Cedente.ContaBancaria.CIP, "");
    // The source had 1: the switch for printing the digit is not copied, so the title in the list
    // starts with it off.
    EXPECT_EQ(b.Cedente.ContaBancaria.ImprimirDigitoBoleto, 0);
    EXPECT_EQ(b.Sacado.Nome, "Pagador");
    EXPECT_EQ(b.SacadoAvalista.ContaBancaria.DigitoContrato, "4");
}

TEST(gbModelo, ListaGuardaEAchaOsObjetos) {
    // Adds no member; it is there so that FindInstanceOf has a second type to tell from the base.
    struct Derivado : TgbTitulo {};
    TgbTituloList lista;
    TgbTitulo modelo;
    lista.Add(modelo);
    auto d = std::make_unique<Derivado>();
    // Insert takes over the unique_ptr and leaves d empty, so the plain pointer is kept to look
    // the object up by address.
    Derivado *pd = d.get();
    lista.Insert(1, std::move(d));
    EXPECT_EQ(lista.IndexOf(pd), 1);
    // With true just the exact type counts, so the base type is found at 0 and the derived one at
    // 1. With false a derived object also passes as a TgbTitulo, and the second argument is the
    // index where the search starts.
    EXPECT_EQ(lista.FindInstanceOf<Derivado>(true), 1);
    EXPECT_EQ(lista.FindInstanceOf<TgbTitulo>(true), 0);
    EXPECT_EQ(lista.FindInstanceOf<TgbTitulo>(false, 1), 1);
    EXPECT_EQ(lista.FindInstanceOf<TgbTitulo>(false, 2), -1);
    lista.Remove(pd);
    EXPECT_EQ(lista.Count(), 1);
    // After the removal pd serves just as an address to compare and must not be followed.
    EXPECT_EQ(lista.IndexOf(pd), -1);
}

TEST(gbModelo, ModuloHsbc) {
    TgbTitulo t;
    // The three texts are added as numbers with a decimal comma: 1,5 + 2 + 0,25 = 3,75.
    EXPECT_EQ(t.ModuloHsbc("1,5", "2", "0,25"), "3,75");
    EXPECT_THROW(t.ModuloHsbc("1", "x", "2"), EConvertError);
}
