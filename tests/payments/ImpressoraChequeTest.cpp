// A cheque on each kind of cheque printer: the drivers' calls as recorded by
// fakes of the makers' libraries, and the TSP bytes on a pseudo-terminal.
#include "payments/ImpressoraCheque.h"

#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/Pty.h"
#include "support/TestDb.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>


namespace {

// Stands in for the maker's library: each call is recorded as a list with the method name first
// and its arguments after it, so one comparison checks names, values and order. The test sets the
// two results beforehand; 1 in both is the outcome that raises no message.
struct Bematech : IDriverBematech {
    int porta = 1, resultado = 1;
    QList<QByteArrayList> chamadas;
    int IniciaPorta(const QByteArray &p) override {
        chamadas.append({"IniciaPorta", p});
        return porta;
    }
    int ImprimeCheque(const QByteArray &b, const QByteArray &v, const QByteArray &n, const QByteArray &c,
                      const QByteArray &d, const QByteArray &m) override {
        chamadas.append({"ImprimeCheque", b, v, n, c, d, m});
        return resultado;
    }
};

// Here only SendValor returns a result, so it is the one call that can report a failure. Integers
// are recorded as decimal text to fit the same kind of list as the byte strings.
struct Schalter : IDriverSchalter {
    int resultado = 1;
    QList<QByteArrayList> chamadas;
    void ChangePort(int i) override { chamadas.append({"ChangePort", QByteArray::number(i)}); }
    void SendBank(const QByteArray &b) override { chamadas.append({"SendBank", b}); }
    void SendCity(const QByteArray &c) override { chamadas.append({"SendCity", c}); }
    void SendDate(int z, const QByteArray &d, const QByteArray &m, const QByteArray &a) override {
        chamadas.append({"SendDate", QByteArray::number(z), d, m, a});
    }
    void SendName(const QByteArray &n) override { chamadas.append({"SendName", n}); }
    int SendValor(const QByteArray &v) override {
        chamadas.append({"SendValor", v});
        return resultado;
    }
};

// The values are picked so that each printer's format shows: a one-digit bank, an amount with
// thousands and cents, and a due date whose day differs from the cheque's. With comVencimento
// false the due date stays unset.
DadosChequeImpressora Cheque(bool comVencimento = true) {
    DadosChequeImpressora c;
    c.codigoBanco = 1;
    c.digitoImpressoraCheque = "01";
    c.nominal = "Curtume Vale do Araguaia Ltda";
    c.data = QDate(2025, 3, 1);
    if (comVencimento) c.dataVencimento = QDate(2025, 3, 5);
    c.valor = data::Currency::Parse("1234.56");
    return c;
}

const QString kCidade = QString::fromUtf8("São José do Rio Preto - SP");   // 26 characters

TEST(ImpressoraCheque, BematechGetsTheChequeInTheDriversFormats) {
    ui::ScriptedDialogs dlg;
    Bematech b;
    // The Bematech driver comes first and the Schalter one second; a null pointer stands for a
    // driver that is not installed.
    DriversCheque drivers{&b, nullptr};
    ImprimeChequeNaImpressora({"BEMATECH", "COM2"}, Cheque(), kCidade, drivers);
    ASSERT_EQ(b.chamadas.size(), 2);
    EXPECT_EQ(b.chamadas[0], (QByteArrayList{"IniciaPorta", "COM2"}));
    // Bank 1 is padded to 001, 1234.56 becomes 1.234,56, and the date is the cheque's own, 1 March
    // 2025 as 010325, not the due date. The city arrives whole, one byte per accented letter
    // (\xe3, \xe9), and the last argument stays empty.
    EXPECT_EQ(b.chamadas[1], (QByteArrayList{"ImprimeCheque", "001", "1.234,56", "Curtume Vale do Araguaia Ltda",
                                             "S\xe3o Jos\xe9 do Rio Preto - SP", "010325", ""}));
    EXPECT_TRUE(dlg.Messages().empty());

    // Each result of the driver and its message; a port that fails still prints.
    const struct {
        int porta, resultado;
        QStringList mensagens;
    } casos[] = {
        {0, 1, {"ERRO ao abrir a Porta COM2. Verifique!"}},
        {0, 0, {"ERRO ao abrir a Porta COM2. Verifique!", "Erro de comunicação com a Impressora. Verifique!"}},
        {1, -2, {"Parâmetro Inválido. Verifique!"}},
        {1, -3, {"Banco não encontrado no arquivo de bancos. Verifique!"}},
        {1, 7, {}},
    };
    // A closed port and a failed print each add their own message, which is why the second case
    // expects two. A result without a message of its own, such as 7, passes silently.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.resultado);
        dlg.ClearMessages();
        b.porta = c.porta;
        b.resultado = c.resultado;
        ImprimeChequeNaImpressora({"BEMATECH", "COM2"}, Cheque(), kCidade, drivers);
        EXPECT_EQ(dlg.Texts(), c.mensagens);
    }
}

TEST(ImpressoraCheque, SchalterGetsItsCallsInOrder) {
    ui::ScriptedDialogs dlg;
    Schalter s;
    DriversCheque drivers{nullptr, &s};
    for (const bool vencimento : {true, false}) {
        SCOPED_TRACE(vencimento);
        s.chamadas.clear();
        ImprimeChequeNaImpressora({"SCHALTER", "COM3"}, Cheque(vencimento), kCidade, drivers);
        // COM3 becomes index 2, as the driver counts ports from zero. The day is the due date's,
        // 05, and falls back to the cheque's, 01, when there is none. The amount goes in cents,
        // padded with zeros to 14 digits: 1234.56 gives 00000000123456.
        EXPECT_EQ(s.chamadas, (QList<QByteArrayList>{{"ChangePort", "2"},
                                                      {"SendBank", "001"},
                                                      {"SendCity", "S\xe3o Jos\xe9 do Rio Pret"},   // 20 characters
                                                      {"SendDate", "0", vencimento ? "05" : "01", "03", "25"},
                                                      {"SendName", "Curtume Vale do Araguaia Ltda"},
                                                      {"SendValor", "00000000123456"}}));
    }
    EXPECT_TRUE(dlg.Messages().empty());
    s.resultado = 0;
    ImprimeChequeNaImpressora({"SCHALTER", "COM1"}, Cheque(), kCidade, drivers);
    EXPECT_EQ(dlg.Texts(), QStringList{"Erro de comunicação com a Impressora. Verifique!"});
    // A port the driver has no index for is refused before any call.
    dlg.ClearMessages();
    s.chamadas.clear();
    ImprimeChequeNaImpressora({"SCHALTER", "COM5"}, Cheque(), kCidade, drivers);
    EXPECT_TRUE(s.chamadas.isEmpty());
    EXPECT_EQ(dlg.Texts(), QStringList{"Porta \"COM5\" não aceita pela impressora de cheques SCHALTER: use COM1 a COM4."});
}

TEST(ImpressoraCheque, TspBytesReachTheDevice) {
    testpty::Par pty;
    ASSERT_TRUE(pty.Aberto());
    // No drivers are passed: for this brand the bytes are written straight to the named device,
    // here the slave end of the pseudo-terminal, and read back at the other end.
    ImprimeChequeNaImpressora({"TSP", pty.nomeEscravo}, Cheque(), kCidade);
    // The literals are split after \x1b where the next letter is a hexadecimal digit (B, C, D),
    // because the compiler would otherwise take it into the escape. Name, city and amount end in
    // $, while bank and date do not. The bank field carries digitoImpressoraCheque, 01, and the
    // amount is in cents without padding.
    EXPECT_EQ(pty.Lidos(), QByteArray("\x1b@\x1bmREAL$REAIS$\x1b" "B01\x1bNCurtume Vale do Araguaia Ltda$"
                                      "\x1b" "CS\xe3o Jos\xe9 do Rio Preto - SP$\x1b" "D010325\x1bv123456$"));
    // The city of "<Todas>" is empty: the printer still gets the field.
    EXPECT_EQ(SequenciasTsp(Cheque(), QString())[4], QByteArray("\x1b" "C$"));

    QTemporaryDir dir;
    // A device that does not exist raises an exception instead of a dialog, and opening it must
    // not create an ordinary file under that name.
    EXPECT_THROW(ImprimeChequeNaImpressora({"TSP", dir.filePath("LPT1")}, Cheque(), kCidade), data::Exception);
    EXPECT_FALSE(QFile::exists(dir.filePath("LPT1")));
}

TEST(ImpressoraCheque, OtherBrandsAndMissingDriversPrintNothing) {
    ui::ScriptedDialogs dlg;
    Bematech b;
    DriversCheque drivers{&b, nullptr};
    // The brand is compared with its case, so "bematech" is not BEMATECH. The driver is present
    // here, so only the brand can be what stops the printing.
    for (const char *marca : {"", "bematech", "EPSON"}) {
        ImprimeChequeNaImpressora({marca, "COM1"}, Cheque(), kCidade, drivers);
        EXPECT_TRUE(b.chamadas.isEmpty()) << marca;
    }
    EXPECT_TRUE(dlg.Messages().empty());
    DriversCheque nenhum;
    // With both pointers null, a known brand is reported by name, unlike an unknown one, which is
    // passed over without a message.
    ImprimeChequeNaImpressora({"BEMATECH", "COM1"}, Cheque(), kCidade, nenhum);
    ImprimeChequeNaImpressora({"SCHALTER", "COM1"}, Cheque(), kCidade, nenhum);
    EXPECT_EQ(dlg.Texts(), (QStringList{"O driver da impressora de cheques BEMATECH não está instalado nesta estação.",
                                        "O driver da impressora de cheques SCHALTER não está instalado nesta estação."}));
}

} // namespace
