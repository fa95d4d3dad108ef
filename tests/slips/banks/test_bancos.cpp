// The 28 banks' slip rules: name, slip-number digit, free field and printed
// forms, through the engine as the slip screens reach them.
//
// Published references:
// - Banco do Brasil, typeable line 00190.50095 40144.816069 06809.350314 3
//   37370000000100: the worked example of the bank's published slip layout
//   (agreement of 6 digits, 11-digit slip number);
// - Bradesco, typeable line 23793.38128 60007.827136 95000.063305 9
//   75520000370000: the worked example of Bradesco's published slip layout;
// - Itaú, agency 0057, account 12345, portfolio 110, slip number 12345678,
//   check digit 8: the worked example of Itaú's published slip layout;
// - Santander, beneficiary code 0282033, slip number 566612457800, check
//   digit 2, portfolio 101: the worked example of Santander's published
//   bar-code layout (free field 9, code, number and digit, IOS 0, portfolio);
// - Sicredi, cooperative 0165, outpost 02, beneficiary 00623, slip number
//   07/200003, check digit 1: the worked example of Sicredi's published
//   slip layout.
#include "slips/banks/gbRegras.h"

#include "slips/SlipsFixture.h"

#include <gtest/gtest.h>

#include <functional>

using slipstest::Mensagem;

namespace {

const bool registradas = (gbRegistrarClassesBanco(), true);

QString CampoLivre(const TgbTitulo &t) {
    return gbClasseBanco("TgbBanco" + t.Cedente.ContaBancaria.Banco.Codigo())->GetCampoLivreCodigoBarra(t);
}

void Preenche(TgbTitulo &t, const QString &banco) { slipstest::PreencheTitulo(t, banco); }

struct Impresso {
    QString ag, nn, cart, esp, uso;
};

Impresso Formata(const TgbTitulo &t) {
    Impresso i;
    t.FormatarBoleto(i.ag, i.nn, i.cart, i.esp, i.uso);
    return i;
}

} // namespace

// Every bank: its name, a free field of 25 digits, a bar code and typeable line
// that the frame's checks accept, and the printed boxes ("D" stands for the
// slip-number digit).
TEST(gbBancos, TodosOsBancos) {
    const QString m347 = gbModulo10("0000000001234" "0057" "1234567");
    const QString m356 = gbModulo10("0001234" "0057" "0012345");
    struct Caso {
        const char *banco, *nome;
        QString ag, nn, cart, esp, uso;
    } casos[] = {
        {"001", "Banco do Brasil SA", "0057-1/01234567-8", "00000001234-D", "09", "DM", ""},
        {"004", "BANCO DO NORDESTE", "0057-1/1234567-8", "0001234-D", "09", "DM", ""},
        {"021", "BANESTES", "0057/00001234567-8", "00001234-D", "09", "DM", ""},
        {"033", "Santander", "0057/1234567", "0001234-D", "009", "DM", ""},
        {"094", "Banco FINAXIS", "0057-1/1234567-8", "0000001234-D", "09", "DM", ""},
        {"104", "Caixa Econ. Federal", "0057/234567-8", "00000000000001234-D", "09", "DM", ""},
        {"212", " Banco Original S/A", "00571/012345678", "00571/009/0000001234-D", "009", "DM", ""},
        {"224", "BANCO FIBRA", "0057/0012345678", "0057/009/0000001234-D", "009", "DM", ""},
        {"237", "BRADESCO S.A.", "0057-1/1234567-8", "09/00000001234-D", "09", "DM", ""},
        {"246", "ABC do Brasil", "00571/012345678", "00571/009/0000001234-D", "009", "DM", ""},
        {"275", "Banco Real S.A.", "0057/0012345-6", "000000000001234-D", "9", "", ""},
        {"329", "QI SCD", "0057-1/0012345-6", "00000001234-D", "009", "DM", ""},
        {"341", "Banco Itaú S.A.", "0057/12345-7", "009/00001234-D", "009", "DM", ""},
        {"347", "SUDAMERIS", "0057.1234567." + m347, "0000000001234", "09", "01", ""},
        {"356", "Banco Real ABN AMRO", "0057/0012345-" + m356, "0001234", "09", "DM", ""},
        {"399", "HSBC", "0057/12345-06", "0000001234-D", "09", "", ""},
        {"409", "UNIBANCO", "0057-1/234567-8", "1/0000001234D/S", "09 ", "DM", ""},
        {"422", "Banco Safra", "00057/01234567-8", "00001234-D", "09", "DM", ""},
        {"453", "BANCO RURAL", "0057 03.0012345-6", "0001234-D", "CV", "DM", "0000000000"},
        {"457", "UY3", "0057-1/0012345-6", "09/00000001234-D", "09", "DM", ""},
        {"479", "Bank Boston", "0057/1234567", "          1234-D", "09 ", "DM", ""},
        {"604", "BANCO INDUSTRIAL DO BRASIL", "00571/012345678", "00571/009/0000001234-D", "009", "DM", ""},
        {"643", "Banco Pine S/A", "0057/1234567", "0057/009/0000001234D", "009", "DM", ""},
        {"653", "Banco Indusval S. A. - Voiter", "0057/001234567-8", "00001234", "009", "DM", ""},
        {"707", "DAYCOVAL", "0057-1/1234567-8", "00571/009/0000001234-D", "009", "DM", ""},
        {"745", "CITIBANK", "0057/000123456", "0000001234-D", "09", "DM", ""},
        {"748", "SICREDI", "0057.05.34567", "00/001234-D", "009", "DM", ""},
        {"756", "SICOOB", "0057/2345678", "0001234-D", "9", "DM", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.banco);
        TgbTitulo t;
        Preenche(t, c.banco);
        EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Nome(), c.nome);
        const QString dv = t.DigitoNossoNumero();
        EXPECT_EQ(dv.size(), QString(c.banco) == "021" ? 2 : 1);
        const QString livre = CampoLivre(t);
        EXPECT_EQ(livre.size(), 25) << livre.toStdString();
        const auto codigo = t.CodigoBarra();
        EXPECT_EQ(codigo->Codigo().left(3), c.banco);
        EXPECT_EQ(codigo->Codigo().mid(19), livre);
        EXPECT_TRUE(ValidaCodigoBarras(codigo->Codigo()));
        QString linha = codigo->LinhaDigitavel();
        EXPECT_EQ(linha.size(), 54);
        EXPECT_TRUE(ValidaLinhaDigitavel(linha.remove(' ').remove('.')));
        EXPECT_EQ(t.ChaveASBACE, QString(c.banco) == "021" ? livre : "");

        Impresso i = Formata(t);
        QString nn = c.nn;
        nn.replace("D", dv);
        if (QString(c.banco) == "409") nn.replace("S", gbModulo11("10000001234" + dv, 9, false));
        EXPECT_EQ(i.ag, c.ag);
        EXPECT_EQ(i.nn, nn);
        EXPECT_EQ(i.cart, c.cart);
        EXPECT_EQ(i.esp, c.esp);
        EXPECT_EQ(i.uso, c.uso);
    }
}

TEST(gbBancos, ExemplosPublicados) {
    struct Caso {
        const char *banco;
        std::function<void(TgbTitulo &)> dados;
        QDate vencimento;
        const char *valor, *codigo, *linha;
    } casos[] = {
        {"001",
         [](TgbTitulo &t) {
             t.Cedente.CodigoConvenio = "050094";
             t.NossoNumero = "05009401448";
             t.Cedente.ContaBancaria.CodigoAgencia = "1606";
             t.Cedente.CodigoCedente = "06809350";
             t.Carteira = "31";
         },
         QDate(1997, 10, 7).addDays(3737), "1.00", "00193373700000001000500940144816060680935031",
         "00190.50095 40144.816069 06809.350314 3 37370000000100"},
        {"237",
         [](TgbTitulo &t) {
             t.Cedente.ContaBancaria.CodigoAgencia = "3381";
             t.Carteira = "26";
             t.NossoNumero = "00078271395";
             t.Cedente.ContaBancaria.NumeroConta = "0000633";
         },
         QDate(1997, 10, 7).addDays(7552), "3700.00", "23799755200003700003381260007827139500006330",
         "23793.38128 60007.827136 95000.063305 9 75520000370000"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.banco);
        TgbTitulo t;
        t.Cedente.ContaBancaria.Banco.SetCodigo(c.banco);
        c.dados(t);
        t.DataVencimento = c.vencimento;
        t.ValorDocumento = data::Currency::Parse(c.valor);
        const auto codigo = t.CodigoBarra();
        EXPECT_EQ(codigo->Codigo(), c.codigo);
        EXPECT_EQ(codigo->LinhaDigitavel(), c.linha);
    }
}

// The slip-number digits and free fields of the other banks' published
// examples (sources in the head of this file).
TEST(gbBancos, DigitosDosManuais) {
    struct Caso {
        const char *banco;
        std::function<void(TgbTitulo &)> dados;
        const char *digito, *livre, *impresso;
    } casos[] = {
        {"341",
         [](TgbTitulo &t) {
             t.Cedente.ContaBancaria.CodigoAgencia = "0057";
             t.Cedente.ContaBancaria.NumeroConta = "12345";
             t.Carteira = "110";
             t.NossoNumero = "12345678";
         },
         "8", "1101234567880057123457000", "110/12345678-8"},
        {"033",
         [](TgbTitulo &t) {
             t.Cedente.CodigoCedente = "0282033";
             t.Carteira = "101";
             t.NossoNumero = "566612457800";
         },
         "2", "9028203356661245780020101", "566612457800-2"},
        {"748",
         [](TgbTitulo &t) {
             t.Cedente.ContaBancaria.CodigoAgencia = "0165";
             t.Cedente.ContaBancaria.PostoAgencia = "02";
             t.Cedente.CodigoCedente = "00623";
             t.Carteira = "1";
             t.NossoNumero = "07200003";
         },
         "1", nullptr, "07/200003-1"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.banco);
        TgbTitulo t;
        Preenche(t, c.banco);
        c.dados(t);
        EXPECT_EQ(t.DigitoNossoNumero(), c.digito);
        if (c.livre) {
            EXPECT_EQ(CampoLivre(t), c.livre);
        }
        EXPECT_EQ(Formata(t).nn, c.impresso);
    }
    // Sicredi's free field: registered (1), portfolio, number and digit,
    // cooperative, outpost, beneficiary, "10", then its own digit.
    TgbTitulo sicredi;
    Preenche(sicredi, "748");
    casos[2].dados(sicredi);
    const QString livre = CampoLivre(sicredi);
    EXPECT_EQ(livre.left(24), "11" "072000031" "0165" "02" "00623" "10");
}

TEST(gbBancos, ExemplosTrabalhados) {
    // Itaú: agency 0057, account 12345, portfolio 109, slip number 12345678.
    TgbTitulo itau;
    Preenche(itau, "341");
    itau.Carteira = "109";
    itau.NossoNumero = "12345678";
    EXPECT_EQ(itau.DigitoNossoNumero(), "0");
    EXPECT_EQ(CampoLivre(itau), "1091234567800057123457000");
    itau.NossoNumero = "999912345678"; // a longer number keeps its last 8 digits
    EXPECT_EQ(itau.DigitoNossoNumero(), "0");
    EXPECT_EQ(CampoLivre(itau), "1091234567800057123457000");

    // Bradesco without correspondent, portfolio 09.
    TgbTitulo bradesco;
    Preenche(bradesco, "237");
    for (auto [nn, dv] : {std::pair{"2", "P"}, {"7", "0"}, {"1", "1"}}) {
        bradesco.NossoNumero = nn;
        EXPECT_EQ(bradesco.DigitoNossoNumero(), dv) << nn;
    }
    bradesco.NossoNumero = "2";
    EXPECT_EQ(Formata(bradesco).nn, "09/00000000002-P");
    // The same P-rule at 094 (portfolio and 10 digits: 9 x 6 = 54) and at 329
    // and 457 (portfolio and 11 digits, as Bradesco).
    struct Caso {
        const char *banco, *p, *zero;
    } casosP[] = {{"094", "1", "6"}, {"329", "2", "7"}, {"457", "2", "7"}};
    for (const auto &c : casosP) {
        TgbTitulo t;
        Preenche(t, c.banco);
        t.NossoNumero = c.p;
        EXPECT_EQ(t.DigitoNossoNumero(), "P") << c.banco;
        t.NossoNumero = c.zero;
        EXPECT_EQ(t.DigitoNossoNumero(), "0") << c.banco;
    }

    // Caixa: beneficiary 123456-7, slip number 14000000000000001.
    TgbTitulo caixa;
    Preenche(caixa, "104");
    caixa.Cedente.CodigoCedente = "123456";
    caixa.Cedente.DigitoCodigoCedente = "7";
    caixa.NossoNumero = "14000000000000001";
    EXPECT_EQ(caixa.DigitoNossoNumero(), "4");
    EXPECT_EQ(CampoLivre(caixa), "1234567000100040000000014");
    // Seven positions: the code takes 7 digits and its own digit is left out.
    caixa.Cedente.CodigoCedente = "7654321";
    caixa.Cedente.Cedente7posicoes = true;
    EXPECT_EQ(CampoLivre(caixa).left(16), "7654321000100040");
    EXPECT_EQ(Formata(caixa).ag, "0057/7654321-7");
}

TEST(gbBancos, VariantesDosBancos) {
    // Banco do Brasil: 7-character agreements take the 17-digit number.
    TgbTitulo bb;
    Preenche(bb, "001");
    bb.Cedente.CodigoConvenio = "1234567";
    bb.NossoNumero = "12345670000000001";
    bb.Carteira = "18";
    EXPECT_EQ(CampoLivre(bb), "000000" "12345670000000001" "18");
    EXPECT_EQ(bb.DigitoNossoNumero(), gbModulo11("12345670000000001", 9, false));
    for (const char *convenio : {"123456", "12345678"}) {
        bb.Cedente.CodigoConvenio = convenio;
        bb.NossoNumero = "12345";
        EXPECT_EQ(CampoLivre(bb), "00000012345" "0057" "01234567" "18") << convenio;
    }

    // Santander: 7 characters use the 7-digit form, 8 and more the 12-digit one.
    TgbTitulo st;
    Preenche(st, "033");
    st.NossoNumero = "1234567";
    EXPECT_EQ(CampoLivre(st).mid(1, 20), "1234567" "00000" "1234567" + st.DigitoNossoNumero());
    st.NossoNumero = "12345678";
    EXPECT_EQ(CampoLivre(st).mid(8, 13), "000012345678" + st.DigitoNossoNumero());
    EXPECT_EQ(Formata(st).nn, "000012345678-" + st.DigitoNossoNumero());

    // HSBC unregistered (CNR): the digit over the number as stored, the free
    // field without its last three characters and with the Julian date.
    TgbTitulo hsbc;
    Preenche(hsbc, "399");
    hsbc.CobrancaRegistrada = 0;
    hsbc.NossoNumero = "123456789012345";
    hsbc.DataJuliana = "3626";
    EXPECT_EQ(hsbc.DigitoNossoNumero(), gbModulo11("123456789012345", 9, false));
    EXPECT_EQ(CampoLivre(hsbc), "1234567" "0123456789012" "3626" "2");
    const Impresso cnr = Formata(hsbc);
    EXPECT_EQ(cnr.ag, "1234567"); // the preset: the beneficiary code alone
    EXPECT_EQ(cnr.nn, "123456789012345");
    // Registered through 637 with a one-character digit: six account digits.
    hsbc.CobrancaRegistrada = 1;
    hsbc.NossoNumero = "1234";
    hsbc.Cedente.ContaBancaria.BancoCorrespondente = "637";
    EXPECT_EQ(CampoLivre(hsbc).mid(15), "0123456" "001");
    EXPECT_EQ(Formata(hsbc).ag, "0057/012345-6");

    // Sicredi: a code of zeros is replaced by the account; the registration
    // flag leads the free field.
    TgbTitulo a, b;
    Preenche(a, "748");
    Preenche(b, "748");
    a.Cedente.CodigoCedente = "00000";
    a.Cedente.ContaBancaria.NumeroConta = "54321";
    b.Cedente.CodigoCedente = "54321";
    b.Cedente.ContaBancaria.NumeroConta = "99999";
    EXPECT_EQ(a.DigitoNossoNumero(), b.DigitoNossoNumero());
    EXPECT_EQ(CampoLivre(a), CampoLivre(b));
    EXPECT_EQ(CampoLivre(a).left(1), "1");
    a.CobrancaRegistrada = 0;
    EXPECT_EQ(CampoLivre(a).left(1), "3");

    // Unibanco: the due date enters the free field, not the digit.
    TgbTitulo u;
    Preenche(u, "409");
    const QString dv = u.DigitoNossoNumero();
    EXPECT_EQ(CampoLivre(u).mid(2, 6), "261228");
    u.DataVencimento = QDate(2027, 1, 5);
    EXPECT_EQ(CampoLivre(u).mid(2, 6), "270105");
    EXPECT_EQ(u.DigitoNossoNumero(), dv);

    // Sicoob: the instalment is right-aligned with zeros.
    TgbTitulo s;
    Preenche(s, "756");
    for (const char *parcela : {"1", "001"}) {
        s.Parcela = parcela;
        EXPECT_EQ(CampoLivre(s).right(3), "001") << parcela;
    }
    s.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    EXPECT_EQ(Formata(s).nn, "0001234-" + s.DigitoNossoNumero());

    // Rural prints "CV" whatever the portfolio.
    TgbTitulo rural;
    Preenche(rural, "453");
    rural.Carteira = "";
    EXPECT_EQ(Formata(rural).cart, "CV");
}

TEST(gbBancos, BanestesDuploDigito) {
    // The second digit's rule raises the first (9 wrapping to 0) until the
    // remainder of weights 2..7 is not 1.
    bool elevou = false, voltouAZero = false;
    for (int n = 1; n <= 5000 && !(elevou && voltouAZero); ++n) {
        TgbTitulo t;
        Preenche(t, "021");
        t.NossoNumero = QString::number(n);
        const QString livre = CampoLivre(t);
        const QString k = livre.left(23);
        const int luhn = gbModulo10(k).toInt();
        const int a = livre.mid(23, 1).toInt();
        const int r = gbModulo11(k + QString::number(a), 7, true).toInt();
        EXPECT_NE(r, 1);
        EXPECT_EQ(livre.right(1), QString::number(r == 0 ? 0 : 11 - r));
        if (a != luhn) {
            EXPECT_EQ(gbModulo11(k + QString::number(luhn), 7, true), "1");
            elevou = true;
            voltouAZero = voltouAZero || (luhn == 9 && a == 0);
        } else {
            EXPECT_NE(gbModulo11(k + QString::number(luhn), 7, true), "1");
        }
    }
    EXPECT_TRUE(elevou);
    EXPECT_TRUE(voltouAZero);
    TgbTitulo t;
    Preenche(t, "021");
    EXPECT_EQ(t.DigitoNossoNumero().size(), 2);
}

TEST(gbBancos, BradescoComSafraUsaOAnoDoProcessamento) {
    TgbTitulo t;
    Preenche(t, "237");
    t.Cedente.ContaBancaria.BancoCorrespondente = "422";
    const QString safra = gbModulo11Safra("00001234", 9, false);
    EXPECT_EQ(CampoLivre(t).mid(6, 11), "26" "00001234" + safra);
    const Impresso i = Formata(t);
    EXPECT_EQ(i.nn, "09/2600001234" + safra + "-" + t.DigitoNossoNumero());
    EXPECT_EQ(i.uso, "CIP130");
    t.DataProcessamento = QDate(2027, 1, 2);
    EXPECT_EQ(CampoLivre(t).mid(6, 2), "27");
    t.DataProcessamento = QDate();
    EXPECT_EQ(Mensagem([&] { t.DigitoNossoNumero(); }),
              "O boleto do banco 237 com correspondente 422 precisa da data de processamento");
    // Correspondent 320 takes the correspondent's agency into the digit.
    TgbTitulo f;
    Preenche(f, "237");
    f.Cedente.ContaBancaria.BancoCorrespondente = "320";
    f.Cedente.ContaBancaria.CodigoAgenciaCorrespondente = "12";
    EXPECT_EQ(f.DigitoNossoNumero(), [] {
        const int r = gbModulo11("09" "12" "000001234", 7, true).toInt();
        return r == 0 ? QString("0") : r == 1 ? QString("P") : QString::number(11 - r);
    }());
    // Standard rule with no correspondent: the portfolio's three digits.
    TgbTitulo p;
    Preenche(p, "237");
    p.Cedente.ContaBancaria.NossoNumeroRegraPadrao = 1;
    p.NossoNumero = "98765432";
    p.Cedente.ContaBancaria.UsoBanco = "8";
    const Impresso ip = Formata(p);
    EXPECT_EQ(ip.nn, "009/9876/8765432-" + p.DigitoNossoNumero());
    EXPECT_EQ(ip.cart, "009");
    EXPECT_EQ(ip.uso, "0000008");
}

TEST(gbBancos, CampoNaoNumericoNomeiaBancoECampo) {
    TgbTitulo t;
    Preenche(t, "341");
    t.Carteira = "1A9";
    const QString esperado = "Boleto do banco 341: o campo Carteira não é numérico (\"1A9\")";
    EXPECT_EQ(Mensagem([&] { t.DigitoNossoNumero(); }), esperado);
    EXPECT_EQ(Mensagem([&] { t.CodigoBarra(); }), esperado);
    EXPECT_THROW(t.DigitoNossoNumero(), EConvertError);
    // The portfolio enters only the free field at Banco do Brasil.
    Preenche(t, "001");
    t.Carteira = "X";
    EXPECT_NO_THROW(t.DigitoNossoNumero());
    EXPECT_EQ(Mensagem([&] { t.CodigoBarra(); }), "Boleto do banco 001: o campo Carteira não é numérico (\"X\")");
    // An empty slip number fits to zeros.
    Preenche(t, "104");
    t.NossoNumero = "";
    EXPECT_EQ(t.DigitoNossoNumero(), gbModulo11("00000000000000000", 9, false));
}

// Banco do Brasil's slip-number digit: weights 9 down to 2 from the right and
// the remainder itself, 10 written "X"; the eleven-digit number (agreements of
// six digits) printed with it.
TEST(gbBancos, BancoDoBrasilDigitoX) {
    struct Caso {
        const char *nn, *digito;
    } casos[] = {
        {"05009401448", "1"}, // the bank's published example
        {"00000000006", "X"}, // 6 x 9 = 54, remainder 10
        {"00000000014", "0"}, // 1 x 8 + 4 x 9 = 44, remainder 0
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nn);
        TgbTitulo t;
        Preenche(t, "001");
        t.Cedente.CodigoConvenio = "050094";
        t.NossoNumero = c.nn;
        EXPECT_EQ(t.DigitoNossoNumero(), c.digito);
        EXPECT_EQ(Formata(t).nn, QString(c.nn) + "-" + c.digito);
    }
    // The seventeen-digit number of a seven-digit agreement carries no digit
    // unless the account asks for it.
    TgbTitulo t;
    Preenche(t, "001");
    t.Cedente.CodigoConvenio = "1234567";
    t.NossoNumero = "12345670000000006";
    EXPECT_EQ(Formata(t).nn, "12345670000000006");
    t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
    EXPECT_EQ(Formata(t).nn, "12345670000000006-" + t.DigitoNossoNumero());
}
