// Shared interface and file routines: control locking, focus, toolbar layout,
// grid export, files and folders, access keys, e-mail, cipher and text helpers.
#include "frame/U_Rotinas_Formatacao.h"
#include "frame/U_Rotinas_Interface.h"
#include "FrameFixture.h"
#include "platform/os/Planilha.h"
#include "platform/os/Shell.h"
#include "platform/report/VisualizaPdf.h"
#include "platform/ui/UiTesting.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Ui.h"
#include "support/Planilha.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

using namespace ui;

namespace {

// The example key of the NF-e taxpayer guide: Goiás (52), April 2006, CNPJ
// 33.009.911/0025-06, model 55, series 012, number 000000780; position 35
// set to emission type 1 (normal) of the current layout, check digit 3.
const QString kChave = "52060433009911002506550120000007801267301613";
// The key stores only the year and month of issue, here 0604. The day and the time have no
// counterpart in it.
const QDateTime kEmissao(QDate(2006, 4, 20), QTime(10, 0));
const QString kCNPJ = "33009911002506";

// A key with its check digit: state, year and month, issuer, model, series, number.
QString Chave(const QString &ufAamm, const QString &emitente, const QString &modeloSerieNumero) {
    // The parts must have 6, 14 and 14 digits. The fixed tail then starts at position 35 with
    // emission type 1 and brings the total to 43, ready for the check digit.
    const QString base = ufAamm + emitente + modeloSerieNumero + "126730161";
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a QString.
    EXPECT_EQ(base.size(), 43);
    return base + CalculaModulo11(base, 9, false);
}

class AmbienteTemporario {
public:
    // Sets an environment variable for the length of a scope. A null QByteArray removes the
    // variable, while an empty one sets it to empty text; the two are different cases for the code
    // under test.
    AmbienteTemporario(const char *nome, const QByteArray &valor) : nome_(nome) {
        // The old state is read before anything changes. qgetenv gives an empty array both for a
        // missing and for an empty variable, so tinha_ is needed to tell them apart when
        // restoring.
        antigo_ = qgetenv(nome);
        tinha_ = qEnvironmentVariableIsSet(nome);
        if (valor.isNull())
            qunsetenv(nome);
        else
            qputenv(nome, valor);
    }
    // Puts back exactly what was there, even when an ASSERT leaves the test early. Nested objects
    // for the same variable work because they are destroyed in reverse order, each restoring the
    // value it found.
    ~AmbienteTemporario() {
        if (tinha_)
            qputenv(nome_, antigo_);
        else
            qunsetenv(nome_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object. The callers here pass string
    // literals.
    const char *nome_;
    QByteArray antigo_;
    bool tinha_;
};

} // namespace

// ---------------------------------------------------------------- NF-e access key

TEST(ValidaChaveAcesso, LengthAndCheckDigitStopEverythingElse) {
    // All other arguments agree with the key, so the length alone causes the message, both one
    // digit short and one too long.
    EXPECT_EQ(ValidaChaveAcesso(kChave.left(43), 52, kCNPJ, kEmissao, 55, 12, 780, ""),
              "Chave de Acesso deve possuir 44 dígitos\r\n");
    EXPECT_EQ(ValidaChaveAcesso(kChave + "1", 52, kCNPJ, kEmissao, 55, 12, 780, ""),
              "Chave de Acesso deve possuir 44 dígitos\r\n");
    // Wrong check digit: only that message, though nothing else agrees either.
    EXPECT_EQ(
        ValidaChaveAcesso(kChave.left(43) + "4", 11, "1", QDateTime(QDate(2020, 1, 1), QTime()), 1, 1, 1, ""),
        "Chave de Acesso Inválida!\r\n");
    // No CNPJ typed: only the key itself is checked.
    EXPECT_EQ(ValidaChaveAcesso(kChave, 11, "", QDateTime(QDate(2020, 1, 1), QTime()), 1, 1, 1, ""), "");
    // Key and typed data agree in full, and the result is empty text. Empty means valid; anything
    // else is the message for the user.
    EXPECT_EQ(ValidaChaveAcesso(kChave, 52, kCNPJ, kEmissao, 55, 12, 780, ""), "");
}

// Emission type 0 (position 35) is no key, even with a matching check digit.
TEST(ValidaChaveAcesso, EmissionTypeZeroIsInvalid) {
    QString chave = kChave.left(43);
    // Index 34 is position 35. The check digit is calculated again afterwards, so the emission
    // type is the only thing wrong with this key.
    chave[34] = QLatin1Char('0');
    chave += CalculaModulo11(chave, 9, false);
    EXPECT_EQ(ValidaChaveAcesso(chave, 52, kCNPJ, kEmissao, 55, 12, 780, ""), "Chave de Acesso Inválida!\r\n");
    // Without a CNPJ the comparison with the typed data is skipped, but the emission type is still
    // tested, as it belongs to the key itself.
    EXPECT_EQ(ValidaChaveAcesso(chave, 52, "", kEmissao, 55, 12, 780, ""), "Chave de Acesso Inválida!\r\n");
}

TEST(ValidaChaveAcesso, EachDivergenceAddsItsLine) {
    // The heading and the closing sentence appear once each, with one line per divergence between
    // them.
    const QString inicio = "Divergencia entre Chave de Acesso e Informação Digitada na Nota: \r\n";
    const QString fim = "Por Favor Corrija a Informação e Tente Novamente!";
    struct Caso {
        const char *nome;
        int uf;
        QString cnpj;
        QDateTime emissao;
        int modelo, serie, numero;
        QString linhas;
    };
    // Each row but the last changes a single argument: the "year" row keeps April and moves only
    // to 2007. The last row changes them all and fixes the order of the lines, with the month
    // ahead of the year.
    const Caso casos[] = {
        {"state", 35, kCNPJ, kEmissao, 55, 12, 780, "   Estado inválido\r\n"},
        {"month", 52, kCNPJ, QDateTime(QDate(2006, 5, 1), QTime()), 55, 12, 780, "   Mês Inválido\r\n"},
        {"year", 52, kCNPJ, QDateTime(QDate(2007, 4, 1), QTime()), 55, 12, 780, "   Ano Inválido\r\n"},
        {"cnpj", 52, "33009911002507", kEmissao, 55, 12, 780, "   CNPJ/CPF inválido\r\n"},
        {"model", 52, kCNPJ, kEmissao, 65, 12, 780, "   Modelo inválido\r\n"},
        {"series", 52, kCNPJ, kEmissao, 55, 1, 780, "   Série inválida\r\n"},
        {"number", 52, kCNPJ, kEmissao, 55, 12, 781, "   Número inválido\r\n"},
        {"all", 11, "1", QDateTime(QDate(2010, 1, 1), QTime()), 1, 2, 3,
         "   Estado inválido\r\n   Mês Inválido\r\n   Ano Inválido\r\n   CNPJ/CPF inválido\r\n"
         "   Modelo inválido\r\n   Série inválida\r\n   Número inválido\r\n"},
    };
    // The whole text is compared, so a line too many fails the test just like a missing one.
    for (const auto &c : casos)
        EXPECT_EQ(ValidaChaveAcesso(kChave, c.uf, c.cnpj, c.emissao, c.modelo, c.serie, c.numero, ""),
                  inicio + c.linhas + fim)
            << c.nome;
}

TEST(ValidaChaveAcesso, CnpjFilledAlternativeAndSeries890) {
    // The typed CNPJ is filled with zeros to 14 digits: a CPF issuer.
    const QString cpf = Chave("520604", "00012345678909", "55012000000780");
    EXPECT_EQ(ValidaChaveAcesso(cpf, 52, "12345678909", kEmissao, 55, 12, 780, ""), "");
    // The blank must go before the zeros are added. With it the text has 12 characters, and
    // filling to 14 would leave a blank inside the number.
    EXPECT_EQ(ValidaChaveAcesso(cpf, 52, " 12345678909", kEmissao, 55, 12, 780, ""), "");
    // The alternative document matches as well.
    EXPECT_EQ(ValidaChaveAcesso(kChave, 52, "11222333000181", kEmissao, 55, 12, 780, kCNPJ), "");
    // Series 890-899 (issued on the tax office's own application): any positions 7-20.
    EXPECT_EQ(Chave("520604", "33009911002506", "55012000000780"), kChave);
    // An issuer of all nines cannot match the typed CNPJ, so only the series 890 exception lets
    // this key through.
    const QString avulsa = Chave("520604", "99999999999999", "55890000000780");
    EXPECT_EQ(ValidaChaveAcesso(avulsa, 52, kCNPJ, kEmissao, 55, 890, 780, ""), "");
    // The first series past the exception: the issuer is compared again and the same nines are
    // reported.
    const QString serie900 = Chave("520604", "99999999999999", "55900000000780");
    EXPECT_TRUE(
        ValidaChaveAcesso(serie900, 52, kCNPJ, kEmissao, 55, 900, 780, "").contains("CNPJ/CPF inválido"));
}

// ---------------------------------------------------------------- e-mail

TEST(ValidaEmail, AddressRules) {
    struct Caso {
        const char *email;
        bool valido;
    };
    // Blank text counts as valid, so a caller that requires an address must test for that itself.
    // The shortest domain accepted has 5 characters: "bc.co" passes and "b.co" does not. Blanks
    // around a real address are refused, not trimmed.
    const Caso casos[] = {
        {"", true},
        {"   ", true},
        {"financeiro@empresa.com.br", true},
        {"a.b_c-d@x-y.com", true},
        {"a@bc.co", true},
        {"a@b.co", false}, // domain of 4 characters
        {"semarroba.com.br", false},
        {"@empresa.com", false},
        {"a@bc.d", false},         // one character after the first dot
        {"a@b.c", false},          // domain shorter than 5
        {"a@bcdef", false},        // no dot
        {" a@empresa.com", false}, // leading blank
        {"a@empresa.com ", false},
        {"a@b@empresa.com", false}, // second "@"
        {"joão@empresa.com", false},
        {"a@empresa..com", true}, // the first dot has characters after it
    };
    for (const auto &c : casos)
        EXPECT_EQ(ValidaEmail(c.email), c.valido) << c.email;
    // Allowed are unaccented letters, digits, hyphen, dot and underscore. Empty text has no wrong
    // character and passes.
    EXPECT_TRUE(CaracteresEmailValidos(""));
    EXPECT_TRUE(CaracteresEmailValidos("Az09-._"));
    EXPECT_FALSE(CaracteresEmailValidos("a b"));
    EXPECT_FALSE(CaracteresEmailValidos("ç"));
}

// ---------------------------------------------------------------- cipher

TEST(CriptografaTexto, RoundTripsWithTheSameKey) {
    // Without this variable both directions throw, so it is set before the first call and put back
    // at the end of the test.
    AmbienteTemporario chave("ERP_CHAVE_CRIPTOGRAFIA", "chave-da-instalacao-de-teste");
    const QString textos[] = {"senha", "", "Ação 123 !@#", QString(300, 'x'), "|agência|0001|"};
    for (const QString &t : textos) {
        const QString c = CriptografaTexto("E", t, "");
        // Two hexadecimal digits for the seed and two for each character: "senha" gives 12. A
        // column that stores the result needs that width.
        EXPECT_EQ(c.size(), t.size() * 2 + 2) << t.toStdString();
        EXPECT_TRUE(QRegularExpression("^[0-9A-F]*$").match(c).hasMatch()) << c.toStdString();
        // Empty text enciphers to the seed alone, which the deciphering side refuses, so this pair
        // does not make the round trip.
        if (!t.isEmpty()) {
            EXPECT_EQ(CriptografaTexto("D", c, ""), t) << t.toStdString();
        }
    }
    const QString comChave = CriptografaTexto("E", "segredo", "abc");
    EXPECT_EQ(CriptografaTexto("D", comChave, "abc"), "segredo");
    // A wrong key raises no error here; it only gives other text. Callers cannot rely on an
    // exception to notice it.
    EXPECT_NE(CriptografaTexto("D", comChave, "abd"), "segredo");
    // A random seed: the same text does not always give the same cipher.
    QSet<QString> saidas;
    // Seeds may repeat by chance, so the test asks only for more than one distinct result in eight
    // calls and not for eight.
    for (int i = 0; i < 8; ++i)
        saidas.insert(CriptografaTexto("E", "segredo", "abc"));
    EXPECT_GT(saidas.size(), 1);
}

TEST(CriptografaTexto, StoredFormatAndErrors) {
    AmbienteTemporario chave("ERP_CHAVE_CRIPTOGRAFIA", "K");
    // Seed 00, key "K" (0x4B), "A" (0x41): (0 + 0x41) % 255 xor 0x4B = 0x0A.
    EXPECT_EQ(CriptografaTexto("D", "000A", ""), "A");
    // Lower-case hexadecimal digits are read as well, although CriptografaTexto itself writes
    // upper case.
    EXPECT_EQ(CriptografaTexto("D", "000a", ""), "A");
    // Seed 0x10, key "KK": 0x10 + 0x41 = 0x51 xor 0x4B = 0x1A; 0x1A + 0x42 = 0x5C xor 0x4B = 0x17.
    EXPECT_EQ(CriptografaTexto("D", "101A17", "K"), "AB");
    // The installation's key follows the caller's: "K" + "Z" enciphers the
    // second character with "Z" and then starts again at "K".
    {
        AmbienteTemporario z("ERP_CHAVE_CRIPTOGRAFIA", "Z");
        // With "K" followed by "Z", the letters A, B and C use the keys K, Z and K.
        const QString c = CriptografaTexto("E", "ABC", "K");
        EXPECT_EQ(CriptografaTexto("D", c, "K"), "ABC");
        // Replaces Z until the end of this block. It is destroyed before z, so the variable goes
        // back to Z and then to "K" for the lines below.
        AmbienteTemporario y("ERP_CHAVE_CRIPTOGRAFIA", "Y");
        EXPECT_NE(CriptografaTexto("D", c, "K"), "ABC");
    }
    // Without the installation's key nothing is enciphered or deciphered, also
    // when the caller passes a key of its own.
    {
        // The null array removes the variable; an empty text would only set it to nothing.
        AmbienteTemporario sem("ERP_CHAVE_CRIPTOGRAFIA", QByteArray());
        EXPECT_THROW(CriptografaTexto("E", "abc", ""), data::Exception);
        EXPECT_THROW(CriptografaTexto("E", "abc", "K"), data::Exception);
        EXPECT_THROW(CriptografaTexto("D", "000A", "K"), data::Exception);
        // An unknown operation gives empty text even without the installation's key, so the
        // operation is looked at before the key is demanded.
        EXPECT_EQ(CriptografaTexto("X", "abc", "K"), "");
    }
    EXPECT_EQ(CriptografaTexto("X", "abc", ""), "");
    EXPECT_EQ(CriptografaTexto("X", "abc", "k"), "");
    // The operation letter is case-sensitive: a lower-case "e" is unknown and gives empty text
    // without any error.
    EXPECT_EQ(CriptografaTexto("e", "abc", "k"), "");
    // The digits must be hexadecimal in the seed, as this case checks with "ZZ", and in the body,
    // as the next one checks with "GG".
    EXPECT_THROW(CriptografaTexto("D", "ZZ12", "K"), EConvertError);
    EXPECT_THROW(CriptografaTexto("D", "00GG", "K"), EConvertError);
    EXPECT_THROW(CriptografaTexto("D", "0A", "K"), EConvertError); // the seed alone
    EXPECT_THROW(CriptografaTexto("D", "", "K"), EConvertError);
}

// ---------------------------------------------------------------- text helpers

TEST(RotinasTexto, SubstituteSplitJoinAndClean) {
    EXPECT_EQ(SubstituiTexto("aXbXc", "X", "--"), "a--b--c");
    EXPECT_EQ(SubstituiTexto("aaa", "a", "aa"), "aaaaaa"); // replaced text is not scanned again
    EXPECT_EQ(SubstituiTexto("Abc abc", "abc", "x"), "Abc x");
    // An empty search text would match at every position, so the routine returns the text
    // unchanged.
    EXPECT_EQ(SubstituiTexto("abc", "", "x"), "abc");

    // Empty parts are kept, also at the end: four separators give five parts. Position in the list
    // therefore still tells which field a value belongs to. Empty text is the exception and gives
    // an empty list, not one empty part.
    EXPECT_EQ(SeparaTexto("a|b||c|", "|"), (QStringList{"a", "b", "", "c", ""}));
    // Line breaks are removed, not used as separators, so a field broken over two lines comes back
    // in one piece.
    EXPECT_EQ(SeparaTexto("a\r\nb|c\rd\ne", "|"), (QStringList{"ab", "cde"}));
    // The second argument is a set of single separators: either character splits the text, without
    // the other.
    EXPECT_EQ(SeparaTexto("a;b,c", ";,"), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(SeparaTexto("", "|"), QStringList{});
    EXPECT_EQ(SeparaTexto("abc", "|"), QStringList{"abc"});

    // Each line is trimmed before joining with one blank, and the final line break leaves nothing
    // behind. In the next case the empty line still counts as a line, hence two blanks between "a"
    // and "b".
    EXPECT_EQ(JuntaLinhas("  linha um \r\n linha dois\r\n"), "linha um linha dois");
    EXPECT_EQ(JuntaLinhas("a\r\n\r\nb"), "a  b");
    EXPECT_EQ(JuntaLinhas(""), "");

    // Each forbidden character becomes one "-", and neighbours are not merged: the quote, asterisk
    // and "<" between "a" and "b" give three.
    EXPECT_EQ(NomeArquivoValido("NF 1/2: \"a\"*<b>?c\\d|e.pdf"), "NF 1-2- -a---b--c-d-e.pdf");
    EXPECT_EQ(LimpaCMC7("<34191234<0010012345>123456789012:"), "341912340010012345123456789012");
    EXPECT_EQ(LimpaCMC7("!?Çç12"), "12");

    // Any non-zero condition counts as true. Both alternatives are ordinary arguments and are
    // evaluated before the call, so the condition cannot protect one of them from running.
    EXPECT_EQ(SeEntaoSenao(true, "sim", "nao").toString(), "sim");
    EXPECT_EQ(SeEntaoSenao(0, "sim", "nao").toString(), "nao");
    EXPECT_EQ(SeEntaoSenao(2, 1, 2).toInt(), 1);

    EXPECT_EQ(NomeDoMes(1), "Janeiro");
    EXPECT_EQ(NomeDoMes(3), "Março");
    EXPECT_EQ(NomeDoMes(12), "Dezembro");
    EXPECT_EQ(NomeDoMes(13), "");
}

TEST(NomeEstacao, TerminalClientOrComputerName) {
    // The expected fallback, built as the routine must give it: at most 15 characters, in upper
    // case.
    const QString computador = os::NomeComputador().left(15).toUpper();
    struct Caso {
        QByteArray cliente;
        QString esperado;
    };
    // A client name is used only if it looks like a real station name; otherwise the computer's
    // own name stands in. Two characters are too few, "Console" and "MS Sans Serif" are refused as
    // whole values, and "?" or a character of code 255 spoils the name.
    const Caso casos[] = {
        {"caixa-03", "CAIXA-03"},
        {" pc01 ", " PC01 "}, // as read, without trimming
        {"ab", computador},
        {"", computador},
        {QByteArray(), computador},
        {"Console", computador},
        {"MS Sans Serif", computador},
        {"pc??", computador},
        {QString("pc\u00ff1").toLocal8Bit(), computador},
    };
    for (const auto &c : casos) {
        // Lives for one pass of the loop, so no row sees the client name of the row before it.
        AmbienteTemporario e("ClientName", c.cliente);
        EXPECT_EQ(NomeEstacao(), c.esperado) << c.cliente.constData();
    }
    EXPECT_LE(computador.size(), 15);
}

TEST(ValidaInscricaoEstadual, ExemptAndStateRules) {
    // Returns 0 for a valid registration and 1 for an invalid one, so the result must not be read
    // as a bool. "ISENTO" passes for any state, even an empty one, but only in upper case.
    EXPECT_EQ(ValidaInscricaoEstadual("ISENTO", "SP"), 0);
    EXPECT_EQ(ValidaInscricaoEstadual("ISENTO", ""), 0);
    EXPECT_EQ(ValidaInscricaoEstadual("isento", "SP"), 1);
    EXPECT_EQ(ValidaInscricaoEstadual("251.040.852", "SC"), 0);
    // Differs from the valid number above only in its last digit, which is the check digit.
    EXPECT_EQ(ValidaInscricaoEstadual("251.040.853", "SC"), 1);
    EXPECT_EQ(ValidaInscricaoEstadual("110.042.490.114", "SP"), 0);
}

// ---------------------------------------------------------------- controls

class ControlesTest : public ::testing::Test {
protected:
    // Every test gets a new form, so a control locked or recoloured by one test cannot affect
    // another.
    void SetUp() override {
        form = new TForm(nullptr);
        form->SetName("F_Teste");
        form->SetBounds(0, 0, 600, 400);
    }
    void TearDown() override { form->Free(); }
    TForm *form = nullptr;
};

TEST_F(ControlesTest, HabilitaControlesLocksEveryLevel) {
    auto *painel = Make<TPanel>(form, "Panel1", form);
    auto *edit = Make<TEdit>(form, "Edit1", painel);
    auto *memo = Make<TMemo>(form, "Memo1", painel);
    auto *botao = Make<TButton>(form, "B_Grava", painel);
    auto *check = Make<TCheckBox>(form, "CheckBox1", painel);
    auto *interno = Make<TGroupBox>(form, "GroupBox1", painel);
    auto *editInterno = Make<TEdit>(form, "Edit2", interno);
    auto *rotulo = Make<TLabel>(form, "Label1", painel);
    auto *speed = Make<TSpeedButton>(form, "SpeedButton1", form);

    // Edits become read-only so that their text can still be selected, while the other input
    // controls and the buttons are disabled. Containers and labels stay enabled, and the edit
    // inside the inner group box shows that nested containers are searched too.
    HabilitaControles(form, false);
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_TRUE(edit->Enabled()); // plain edits stay enabled, only read-only
    EXPECT_TRUE(editInterno->ReadOnly());
    EXPECT_FALSE(memo->Enabled());
    EXPECT_FALSE(botao->Enabled());
    EXPECT_FALSE(check->Enabled());
    EXPECT_FALSE(speed->Enabled());
    EXPECT_TRUE(rotulo->Enabled());
    EXPECT_TRUE(painel->Enabled());

    HabilitaControles(form, true);
    EXPECT_FALSE(edit->ReadOnly());
    EXPECT_FALSE(editInterno->ReadOnly());
    EXPECT_TRUE(memo->Enabled());
    EXPECT_TRUE(botao->Enabled());
    EXPECT_TRUE(speed->Enabled());

    // A container without children must be accepted and simply leave nothing to do.
    HabilitaControles(Make<TPanel>(form, "Vazio", form), false); // an empty container
}

TEST_F(ControlesTest, LiberaEdicaoControleMemoStaysReachable) {
    auto *edit = Make<TEdit>(form, "Edit1", form);
    auto *memo = Make<TMemo>(form, "Memo1", form);
    auto *mascara = Make<TMaskEdit>(form, "MaskEdit1", form);

    // Unlike HabilitaControles, this also shows the lock: the background changes to clMenu, and
    // the edit leaves the tab order.
    LiberaEdicaoControle(edit, false);
    LiberaEdicaoControle(memo, false);
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_FALSE(edit->TabStop());
    EXPECT_EQ(edit->Color(), clMenu);
    EXPECT_TRUE(memo->ReadOnly());
    // The memo keeps its tab stop, so the keyboard can still reach a text that may be longer than
    // the box.
    EXPECT_TRUE(memo->TabStop());
    EXPECT_EQ(memo->Color(), clMenu);

    // Disabled first, to show that unlocking also enables the control and does not merely take
    // back the read-only state.
    edit->SetEnabled(false);
    LiberaEdicao(edit, true);
    EXPECT_FALSE(edit->ReadOnly());
    EXPECT_TRUE(edit->TabStop());
    EXPECT_TRUE(edit->Enabled());
    EXPECT_EQ(edit->Color(), clWhite);

    // Only the listed classes, exactly.
    const TColor antes = mascara->Color();
    // A class outside the list is passed over without any error: the mask edit stays editable and
    // keeps its colour. The caller gets no sign of that.
    LiberaEdicaoControle(mascara, false);
    EXPECT_FALSE(mascara->ReadOnly());
    EXPECT_EQ(mascara->Color(), antes);
}

TEST_F(ControlesTest, GridEditorsLockThroughTheirPropertiesAndStyle) {
    // These editors keep the read-only flag in Properties and the colour in Style, so the routine
    // must reach them by another way than TEdit.
    auto *data = Make<TcxDateEdit>(form, "cxDateEdit1", form);
    auto *dbData = Make<TcxDBDateEdit>(form, "cxDBDateEdit1", form);
    auto *calc = Make<TcxDBCalcEdit>(form, "cxDBCalcEdit1", form);
    auto *memo = Make<TcxDBMemo>(form, "cxDBMemo1", form);
    const std::vector<TcxCustomEdit *> editores = {data, dbData, calc, memo};

    // Tab stops are switched on for all four, so that a False after the lock can only come from
    // the routine.
    for (TcxCustomEdit *e : editores)
        e->SetTabStop(true);
    for (TcxCustomEdit *e : editores) {
        LiberaEdicaoControle(e, false);
        EXPECT_TRUE(e->Properties()->ReadOnly()) << e->Name().toStdString();
        EXPECT_EQ(e->Style()->Color(), clMenu) << e->Name().toStdString();
        EXPECT_EQ(e->TabStop(), e == memo) << e->Name().toStdString(); // the memo's is not touched
    }

    // Switched off by hand this time. If unlocking touched the memo's tab stop it would come back
    // on, and the check below expects it to stay off.
    memo->SetTabStop(false);
    for (TcxCustomEdit *e : editores) {
        e->SetEnabled(false);
        LiberaEdicaoControle(e, true);
        EXPECT_FALSE(e->Properties()->ReadOnly()) << e->Name().toStdString();
        EXPECT_EQ(e->Style()->Color(), clWhite) << e->Name().toStdString();
        // The memo is neither enabled nor put back in the tab order.
        EXPECT_EQ(e->Enabled(), e != memo) << e->Name().toStdString();
        EXPECT_EQ(e->TabStop(), e != memo) << e->Name().toStdString();
    }
}

TEST_F(ControlesTest, LiberaEdicaoControlesLocksADBRadioGroupThroughItsProperties) {
    auto *grupo = Make<TcxDBRadioGroup>(form, "cxDBRadioGroup1", form);
    auto *simples = Make<TcxRadioGroup>(form, "cxRadioGroup1", form);
    // The two radio groups are locked by different means: the data-bound one becomes read-only and
    // stays enabled, while the plain one is disabled and its Properties are left alone. Unlocking
    // must undo each by the same means.
    LiberaEdicaoControles(form, false);
    EXPECT_TRUE(grupo->Properties()->ReadOnly());
    EXPECT_TRUE(grupo->Enabled());
    EXPECT_FALSE(simples->Enabled());
    EXPECT_FALSE(simples->Properties()->ReadOnly());
    LiberaEdicaoControles(form, true);
    EXPECT_FALSE(grupo->Properties()->ReadOnly());
    EXPECT_TRUE(simples->Enabled());
}

TEST_F(ControlesTest, LiberaEdicaoControlesReachesAPanelWithOneEdit) {
    // One panel holds a single edit and the other an edit and a button, so the descent into
    // containers must not depend on how many children there are.
    auto *sozinho = Make<TPanel>(form, "Panel1", form);
    auto *editSozinho = Make<TEdit>(form, "Edit1", sozinho);
    auto *aba = Make<TPanel>(form, "Panel2", form);
    auto *edit2 = Make<TEdit>(form, "Edit2", aba);
    auto *botao = Make<TButton>(form, "Button1", aba);
    auto *check = Make<TCheckBox>(form, "CheckBox1", form);

    LiberaEdicaoControles(form, false);
    EXPECT_TRUE(editSozinho->ReadOnly());
    EXPECT_EQ(editSozinho->Color(), clMenu);
    EXPECT_TRUE(edit2->ReadOnly());
    EXPECT_FALSE(botao->Enabled());
    EXPECT_FALSE(check->Enabled());

    LiberaEdicaoControles(form, true);
    EXPECT_FALSE(editSozinho->ReadOnly());
    EXPECT_FALSE(edit2->ReadOnly());
    EXPECT_TRUE(botao->Enabled());
}

TEST_F(ControlesTest, OrganizaBotoesBarraByTag) {
    auto *barra = Make<TToolBar>(form, "ToolBar1", form);
    // Every button starts at 300, a place the layout never assigns here, so an unchanged position
    // means that the button was passed over.
    auto botao = [&](const char *nome, int tag, int largura) {
        auto *b = Make<TSpeedButton>(form, nome, barra);
        b->Tag = tag;
        b->SetWidth(largura);
        b->SetLeft(300);
        return b;
    };
    // Created in the order 2, 0, 1, so a layout by creation order would put them in the wrong
    // places.
    auto *b2 = botao("B_Sair", 2, 40);
    auto *b0 = botao("B_Novo", 0, 30);
    auto *b1 = botao("B_Grava", 1, 50);
    auto *oculto = botao("B_Exclui", 3, 20);
    oculto->SetVisible(false);

    // Each button starts where the one before it ends: 0, then 0 + 30 = 30, then 30 + 50 = 80. The
    // hidden one takes no width and is not moved.
    OrganizaBotoesBarra(barra);
    EXPECT_EQ(b0->Left(), 0);
    EXPECT_EQ(b1->Left(), 30);
    EXPECT_EQ(b2->Left(), 80);
    EXPECT_EQ(oculto->Left(), 300); // hidden: keeps its place

    // A gap in the tags: the buttons after it are still laid out.
    b1->Tag = 5;
    // The visible tags are now 0, 2 and 5. B_Sair follows B_Novo directly at 30, so a loop that
    // stopped at the first missing number would fail here.
    OrganizaBotoesBarra(barra);
    EXPECT_EQ(b0->Left(), 0);
    EXPECT_EQ(b2->Left(), 30);
}

TEST_F(ControlesTest, FocaControleBringsItsTabSheetForward) {
    auto *paginas = Make<TPageControl>(form, "PageControl1", form);
    auto *aba1 = Make<TTabSheet>(form, "TabSheet1", nullptr);
    aba1->SetPageControl(paginas);
    auto *aba2 = Make<TTabSheet>(form, "TabSheet2", nullptr);
    aba2->SetPageControl(paginas);
    Make<TEdit>(form, "Edit1", aba1);
    auto *painel = Make<TPanel>(form, "Panel1", aba2);
    auto *alvo = Make<TEdit>(form, "Edit2", painel);
    // Only a control that can be seen can take the focus, so the form must be shown before
    // FocaControle runs.
    form->Show();
    // The target starts on the hidden second sheet, inside a panel, so the routine has to look
    // above its direct parent to find the sheet.
    paginas->SetActivePage(aba1);

    FocaControle(alvo);
    EXPECT_EQ(paginas->ActivePage(), aba2);
    EXPECT_TRUE(alvo->Focused());
    // A null control must be accepted and ignored.
    FocaControle(nullptr);
}

// ---------------------------------------------------------------- grid export

class ExportaGridTest : public frametest::DataBaseFixture {
protected:
    void SetUp() override {
        DataBaseFixture::SetUp();
        form = new TForm(nullptr);
        // The rows come from a VALUES list, so the tests depend on no table. The third row has
        // NULL in both other columns, and the ordering puts "Ação" ahead of the two invoices.
        q.SQL() << "SELECT x.titulo, x.valor, x.vencimento"
                << "  FROM (VALUES ('NF 1', 10.5::numeric, DATE '2024-01-31'),"
                << "               ('NF 2', 1234.56, DATE '2024-02-29'),"
                << "               ('Ação', NULL, NULL)) AS x(titulo, valor, vencimento)"
                << " ORDER BY 1";
        q.Open();
        ds.SetDataSet(&q);
        grid = Make<TcxGrid>(form, "cxGrid1", form);
        view = Make<TcxGridDBTableView>(form, "cxGrid1DBTableView1");
        grid->SetActiveView(view);
        view->SetDataSource(&ds);
        for (const char *f : {"TITULO", "VALOR", "VENCIMENTO"}) {
            auto *c = view->CreateColumn();
            c->DataBinding()->SetFieldName(f);
        }
        view->Columns(0)->SetCaption("Título");
        view->Columns(1)->SetCaption("Valor");
        view->Columns(2)->SetCaption("Vencimento");
        // The export must ignore this format for the cell value: the tests expect the number 10.5
        // and not formatted text.
        q.FieldByName("VALOR").DisplayFormat = "##,###,##0.00";
    }
    // Undone in reverse order: the grid goes first, while the data source and the query it reads
    // still exist, and the base class comes last.
    void TearDown() override {
        form->Free();
        ds.SetDataSet(nullptr);
        q.Close();
        DataBaseFixture::TearDown();
    }
    static QJsonArray Le(const QString &arquivo) { return testsupport::LinhasPlanilha(arquivo); }
    TForm *form = nullptr;
    data::TQuery q;
    data::TDataSource ds;
    TcxGrid *grid = nullptr;
    TcxGridDBTableView *view = nullptr;
};

TEST_F(ExportaGridTest, XlsxReopensWithAllRows) {
    QTemporaryDir dir;
    // The upper-case extension must be recognised as xlsx.
    const QString arquivo = dir.filePath("titulos.XLSX");
    ScriptedDialogs dlg;
    dlg.AnswerFile(arquivo);
    // Puts the cursor on the third row. The export has to start from the first one to write them
    // all and then return here.
    q.Last();
    view->Columns(2)->SetVisible(true);
    ExportaGrid(grid);

    ASSERT_EQ(dlg.FileRequests.size(), 1u);
    EXPECT_EQ(dlg.FileRequests[0].title, "Exportar dados do grid");
    EXPECT_EQ(dlg.FileRequests[0].filter, "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
    EXPECT_TRUE(dlg.FileRequests[0].save);
    ASSERT_EQ(dlg.Messages().size(), 1u);
    EXPECT_EQ(dlg.Last().text, "Exportação do grid concluída.");
    EXPECT_EQ(dlg.Last().type, mtInformation);
    EXPECT_EQ(q.RecNo(), 3); // the current row is where it was

    const QJsonArray rows = Le(arquivo);
    // One heading row and three data rows. ASSERT stops the test here, so the fixed indexes below
    // are not used on a shorter array.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].toArray()[0].toString(), "Título");
    EXPECT_EQ(rows[0].toArray()[2].toString(), "Vencimento");
    EXPECT_EQ(rows[1].toArray()[0].toString(), "Ação");
    // NULL becomes an empty cell; a 0 would change a sum made in the spreadsheet.
    EXPECT_TRUE(rows[1].toArray()[1].isNull());
    EXPECT_EQ(rows[2].toArray()[0].toString(), "NF 1");
    EXPECT_DOUBLE_EQ(rows[2].toArray()[1].toDouble(), 10.5);
    EXPECT_EQ(rows[2].toArray()[2].toString(), "2024-01-31T00:00:00");
    EXPECT_DOUBLE_EQ(rows[3].toArray()[1].toDouble(), 1234.56);
}

TEST_F(ExportaGridTest, HiddenColumnsAreLeftOut) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("t.xlsx");
    ScriptedDialogs dlg;
    dlg.AnswerFile(arquivo);
    view->Columns(1)->SetVisible(false);
    ExportaGrid(grid);
    const QJsonArray rows = Le(arquivo);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].toArray().size(), 2);
    // The due date moves up to index 1: a hidden column leaves no empty one in its place.
    EXPECT_EQ(rows[0].toArray()[1].toString(), "Vencimento");
}

TEST_F(ExportaGridTest, CancelReplaceAndUnsupportedExtension) {
    QTemporaryDir dir;
    {
        ScriptedDialogs dlg;
        // An empty file name stands for a cancelled dialog. The export ends without a message and
        // without an error.
        dlg.AnswerFile(""); // cancelled
        ExportaGrid(grid);
        EXPECT_TRUE(dlg.Messages().empty());
    }
    const QString existente = dir.filePath("existe.xlsx");
    QFile f(existente);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("conteudo antigo");
    f.close();
    {
        ScriptedDialogs dlg;
        dlg.AnswerFile(existente);
        // Answering no must leave the old file as it was, which is why its content is read back
        // below; the next block answers yes and finds a real workbook in its place.
        dlg.Answer(mrNo);
        ExportaGrid(grid);
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text, "Arquivo já existe. Deseja substituí-lo?");
        EXPECT_EQ(dlg.Last().type, mtConfirmation);
        QFile g(existente);
        g.open(QIODevice::ReadOnly);
        EXPECT_EQ(g.readAll(), "conteudo antigo");
    }
    {
        ScriptedDialogs dlg;
        dlg.AnswerFile(existente);
        dlg.Answer(mrYes);
        ExportaGrid(grid);
        EXPECT_EQ(Le(existente).size(), 4);
    }
    {
        ScriptedDialogs dlg;
        dlg.AnswerFile(dir.filePath("dados.csv"));
        // Caught by hand and not with EXPECT_THROW because the text is checked too: it is what the
        // user reads.
        try {
            ExportaGrid(grid);
            FAIL() << "no error";
        } catch (const data::Exception &e) {
            EXPECT_EQ(e.Message(), "Extensão de arquivo não suportada!");
        }
        EXPECT_FALSE(QFile::exists(dir.filePath("dados.csv")));
    }
    // Runs only on a machine without the converter; where one is installed, this test checks
    // nothing about .xls.
    if (!os::ConversorPlanilhaDisponivel()) {
        // Without the office suite's converter the old format is refused.
        ScriptedDialogs dlg;
        dlg.AnswerFile(dir.filePath("dados.xls"));
        EXPECT_THROW(ExportaGrid(grid), data::Exception);
        EXPECT_FALSE(QFile::exists(dir.filePath("dados.xls")));
    }
}

// ---------------------------------------------------------------- files and folders

namespace {

// Writes a one-page PDF. The painter is declared after the writer, so it is destroyed first, and
// the file is complete when the function returns.
void GeraPdf(const QString &arquivo, const QString &texto) {
    QPdfWriter w(arquivo);
    QPainter p(&w);
    p.drawText(100, 100, texto);
}

} // namespace

TEST(Arquivos, JuntaPDFWritesIntoThePrivateTemporaryFolder) {
    QTemporaryDir dir;
    const QString a = dir.filePath("a.pdf"), b = dir.filePath("b.pdf");
    GeraPdf(a, "um");
    GeraPdf(b, "dois");
    QString caminho;
    // Only the file name of the request counts: the "../" is dropped, so the result cannot land
    // outside the temporary folder.
    JuntaPDF({a, b}, "../Merge.pdf", caminho);
    EXPECT_EQ(caminho, PastaTemporaria() + "Merge.pdf");
    QProcess p;
    // An independent program counts the pages, so qpdf must be installed where the test runs. Two
    // files of one page each give "2".
    p.start("qpdf", {"--show-npages", caminho});
    p.waitForFinished(30000);
    EXPECT_EQ(p.readAllStandardOutput().trimmed(), "2");
    // The merged file lies outside dir, so QTemporaryDir does not clean it up.
    QFile::remove(caminho);

    // A failed merge must leave the output path alone, so the caller never gets the path of a file
    // that was not made.
    QString nada = "inalterado";
    EXPECT_THROW(JuntaPDF({dir.filePath("falta.pdf")}, "x.pdf", nada), data::Exception);
    EXPECT_EQ(nada, "inalterado");
}

TEST(Arquivos, OpenAndPrintGoToTheShellOnlyForExistingFiles) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("nota.pdf");
    QFile f(pdf);
    f.open(QIODevice::WriteOnly);
    f.write("%PDF-1.4");
    f.close();
    const QString programa = dir.filePath("instalar.sh");
    QFile g(programa);
    g.open(QIODevice::WriteOnly);
    g.write("#!/bin/sh\n");
    g.close();

    QStringList abertos, impressos;
    // Replaces the desktop's open and print actions with recorders, so no program starts. They
    // refer to local lists and must be taken out again before the test ends.
    os::DefineAcoesShell({[&](const QString &a) {
                              abertos << a;
                              return true;
                          },
                          [&](const QString &a) {
                              impressos << a;
                              return true;
                          }});
    ScriptedDialogs dlg;
    // A missing file gives false without a message, and the lists compared at the end show that
    // the shell is not asked either. Telling the user is left to the caller.
    EXPECT_FALSE(AbreArquivo(dir.filePath("falta.pdf")));
    EXPECT_FALSE(ImprimeArquivo(dir.filePath("falta.pdf")));
    EXPECT_TRUE(AbreArquivo(pdf));
    EXPECT_TRUE(ImprimeArquivo(pdf));
    EXPECT_TRUE(dlg.Messages().empty());

    // A script is not run unless the user confirms.
    dlg.Answer(mrNo);
    // Refusing the warning counts as not opened, and the script does not reach the shell.
    EXPECT_FALSE(AbreArquivo(programa));
    ASSERT_EQ(dlg.Messages().size(), 1u);
    EXPECT_EQ(dlg.Last().type, mtWarning);
    EXPECT_TRUE(dlg.Last().text.contains("instalar.sh"));
    dlg.Answer(mrYes);
    EXPECT_TRUE(AbreArquivo(programa));
    // The actions are shared by the whole program; left in place, they would point to lists that
    // no longer exist.
    os::DefineAcoesShell({});

    EXPECT_EQ(abertos, (QStringList{pdf, programa}));
    EXPECT_EQ(impressos, QStringList{pdf});
}

TEST(Arquivos, FoldersAndLibrariesOfThisPlatform) {
    EXPECT_TRUE(PastaTemporaria().endsWith('/'));
    EXPECT_TRUE(QDir(PastaTemporaria()).exists());
    // regsvr32 is a Windows tool, so on this platform its path is empty and running it as
    // administrator reports failure.
    EXPECT_EQ(CaminhoRegsvr32(), "");
    EXPECT_FALSE(ExecutaComoAdministrador("regsvr32", "/s x.dll"));
    EXPECT_FALSE(DLLCarregavel("PDFSplitMerge.DLL"));
    EXPECT_TRUE(DLLCarregavel("libc.so.6"));
    EXPECT_FALSE(PastaDadosComuns().isEmpty());

    ScriptedDialogs dlg;
    InstalaPDFSplitMerge(true);                   // the merge is built in
    RegistraDLL("PDFSplitMerge.DLL", true, true); // cannot be loaded: nothing
    EXPECT_TRUE(dlg.Messages().empty());
    // A library that can be loaded gets as far as the message. The calls before it stayed silent,
    // so exactly one message is expected.
    RegistraDLL("libc.so.6", true, true);
    ASSERT_EQ(dlg.Messages().size(), 1u);
    EXPECT_EQ(dlg.Last().text, "DLL libc.so.6 registrada com sucesso!");
}

// A PDF the desktop has no program for shows in the module's own viewer,
// every page of it, and Esc leaves the viewer; a file that is no PDF is
// refused with the reason.
TEST(Arquivos, PdfWithoutADesktopViewerShowsInTheModulesViewer) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("Boletos.pdf");
    {
        // The inner block ends the painter and the writer before the file is opened; until then
        // the PDF is incomplete.
        QPdfWriter w(pdf);
        QPainter p(&w);
        p.drawText(100, 100, "um");
        w.newPage();
        p.drawText(100, 100, "dois");
    }
    QStringList pedidos;
    // The open action returns false, as on a desktop with no program for PDF files. That makes
    // AbreArquivo fall back to the built-in viewer.
    os::DefineAcoesShell({[&](const QString &a) {
                              pedidos << a;
                              return false;   // "Unable to detect a launcher"
                          },
                          {}});
    ScriptedDialogs dlg;
    int paginas = -1;
    bool saiu = false;
    // Plays the user while the viewer is open. An ASSERT in here leaves only this function, so
    // paginas and saiu start with values that fail the checks below if it never gets that far.
    dlg.OnModal = [&](TCustomForm *f) {
        auto *v = dynamic_cast<report::TF_VisualizaPdf *>(f);
        ASSERT_NE(v, nullptr);
        paginas = v->Paginas();
        ui::user::Key(v, Qt::Key_Escape);
        saiu = f->ModalEnded() || f->ModalResult() != mrNone;
    };
    // True although the shell refused: showing the file in the viewer counts as opening it. The
    // shell is still asked first, exactly once.
    EXPECT_TRUE(AbreArquivo(pdf));
    EXPECT_EQ(pedidos, QStringList{pdf});
    EXPECT_EQ(paginas, 2);
    EXPECT_TRUE(saiu);
    // what is not a PDF is not drawn
    const QString falso = dir.filePath("falso.pdf");
    QFile f(falso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("isto não é um PDF");
    f.close();
    // The name ends in .pdf but the content is plain text, so the failure comes from reading the
    // file and not from its extension. The user gets the reason, and the result is false.
    EXPECT_FALSE(AbreArquivo(falso));
    ASSERT_FALSE(dlg.Messages().empty());
    EXPECT_TRUE(dlg.Last().text.startsWith("Não foi possível ler o arquivo \"falso.pdf\"")) << dlg.Last().text.toStdString();
    os::DefineAcoesShell({});
}
