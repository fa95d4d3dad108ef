// The cheque reader of the write-off dialog: the workstation's settings on
// the port, a CMC-7 line over a pseudo-terminal or typed, and the paying
// account it chooses (bank, agency and the account's digits).
#include "PagamentoTeste.h"

#include "frame/forms/C_PesquisaGlobal.h"
#include "payments/LeitorChequeBaixa.h"
#include "platform/serial/ComPort.h"
#include "support/Pty.h"

#include <QCoreApplication>
#include <QElapsedTimer>

using namespace teste;

namespace {

// A reading of Caixa's (104) agency 0567, cheque 000125, account ...002003.
QString Leitura(const QString &banco = "104", const QString &conta = "002003") {
    // The parts sit at fixed positions: bank at 0, agency at 3, cheque at 12 and account at 25,
    // counted from zero, 32 characters in all. Replacements for bank and account must keep their
    // lengths of 3 and 6, or the later parts shift.
    return banco + "0567" + "00180" + "000125" + "5000000" + conta + "9";
}

class LeitorCheque : public PagamentoTeste {
    Relogio relogio;

public:
    // The base fixture goes first, since the statements after it need its database and screen.
    // ClientName must equal the estacao of the settings row that the port test inserts, and the
    // search form has to exist before a reading that matches several accounts.
    void SetUp() override {
        PagamentoTeste::SetUp();
        qputenv("ClientName", "CAIXA01");
        testdb::Exec("UPDATE vorna.config_vorna SET utiliza_leitor_cheque = 1");
        F_PesquisaGlobal = ui::CreateForm<TF_PesquisaGlobal>(nullptr);
        ListaChaves({7001});
        Tipo(1);
    }
    // Undone in the reverse order of SetUp. The variable belongs to the whole process and would
    // otherwise stay set for the tests that follow.
    void TearDown() override {
        ui::FreeAndNil(F_PesquisaGlobal);
        qunsetenv("ClientName");
        PagamentoTeste::TearDown();
    }
    // The dialog open, `acao` run on it, then cancelled.
    void NoDialogo(const std::function<void(TF_Pagamento_Titulo_Novo_Baixa *)> &acao) {
        // The second callback cancels the dialog once the action has run, so tests copy what they
        // want to check into local variables inside the action.
        Baixa([&](TF_Pagamento_Titulo_Novo_Baixa *d) { acao(d); }, [](TF_Pagamento_Titulo_Novo_Baixa *d) {
            d->B_Cancela->Click();
        });
    }
    QString Conta() { return tela->Q_TransacaoPag.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsString(); }
};

TEST_F(LeitorCheque, TheReadingsPartsAndItsAccounts) {
    const LeituraCMC7 l = PartesCMC7(Leitura());
    EXPECT_EQ(l.banco, "104");
    EXPECT_EQ(l.agencia, "0567");
    EXPECT_EQ(l.cheque, "000125");
    EXPECT_EQ(l.conta, "002003");
    // Ten characters hold the bank and the agency but end before the cheque number, so both later
    // parts come back empty rather than cut short.
    const LeituraCMC7 curta = PartesCMC7("1040567001");
    EXPECT_EQ(curta.cheque, "");
    EXPECT_EQ(curta.conta, "");
    // The account's digits count: another account of the same agency is not it.
    auto chaves = [](const QList<ContaDaLeitura> &c) {
        QList<qint64> r;
        for (const auto &x : c) r << x.chave;
        return r;
    };
    EXPECT_EQ(chaves(ContasDaLeitura(l)), QList<qint64>{1});
    EXPECT_TRUE(ContasDaLeitura(PartesCMC7(Leitura("104", "009998"))).isEmpty());
    // The account's own digit takes part in the match: once it is 7, a reading that ends in 7
    // finds account 3.
    testdb::Exec("UPDATE vorna_fin.conta_corrente SET digito_conta = '7' WHERE sequencial_conta_corrente = 3");
    EXPECT_EQ(chaves(ContasDaLeitura(PartesCMC7(Leitura("104", "099997")))), QList<qint64>{3});   // with its digit
    // Punctuation in the stored number is ignored: 0-002003 matches the digits 002003, so the same
    // reading now finds two accounts.
    testdb::Exec("INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, "
                 "numero_conta, nome, codigo_indice, ativa) VALUES (9, 1, 1, '0-002003', 'Caixa - Outra', 1, 'S')");
    EXPECT_EQ(chaves(ContasDaLeitura(l)), (QList<qint64>{1, 9}));
    // A bank that is not a number is an error, distinct from the empty list that a well-formed
    // reading without an account gives.
    EXPECT_THROW(ContasDaLeitura(PartesCMC7(Leitura("1X4"))), data::Exception);
}

TEST_F(LeitorCheque, ATypedReadingChoosesThePayingAccount) {
    // The answers are queued and each click below takes one. The matching reading comes last, so
    // the failures before it must leave the dialog able to read again.
    dialogos.AnswerInput("   ");
    dialogos.AnswerInput(Leitura("ABC"));
    dialogos.AnswerInput(Leitura("104", "777777"));
    dialogos.AnswerInput(Leitura());
    QString conta, nome;
    bool visivel = false;
    NoDialogo([&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        visivel = d->Leitor->b_CodBarManual->Visible();
        tela->Q_TransacaoPag.FieldByName("NUMERO_CONTA").Clear();
        for (int i = 0; i < 4; ++i) d->Leitor->b_CodBarManual->Click();
        conta = Conta();
        nome = d->lblNomeConta->Caption();
    });
    EXPECT_TRUE(visivel);
    // Four prompts for four clicks: neither the blank answer nor the rejected readings kept the
    // next click from asking.
    EXPECT_EQ(dialogos.InputPrompts.size(), 4u);
    QStringList m = dialogos.Texts();
    EXPECT_TRUE(m.contains("Erro na leitura do cheque!")) << Mensagens().toStdString();
    EXPECT_TRUE(m.contains("Conta Corrente não encontrada.")) << Mensagens().toStdString();
    EXPECT_EQ(conta, "1");
    EXPECT_EQ(nome, "Caixa - Pagamentos");
}

TEST_F(LeitorCheque, SeveralAccountsAreOfferedToChooseFrom) {
    testdb::Exec("INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, "
                 "numero_conta, nome, codigo_indice, ativa) VALUES (9, 1, 1, '9002003', 'Caixa - Outra', 1, 'S')");
    QStringList oferecidas;
    // Answers the search form that opens when a reading fits more than one account. The assertion
    // leaves only this lambda, not the test.
    OutroModal = [&](ui::TCustomForm *f) {
        auto *p = dynamic_cast<TF_PesquisaGlobal *>(f);
        ASSERT_NE(p, nullptr);
        data::TQuery &q = *p->Query;
        for (q.First(); !q.Eof(); q.Next()) oferecidas << q.FieldByName("Nro. da Conta").AsString();
        // Locate also moves the query to the row with ID 9, and the form's current row is what
        // mrOk confirms.
        if (q.Locate("ID", 9)) p->SetModalResult(ui::mrOk);
    };
    QString conta;
    NoDialogo([&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        // The reading goes directly to the packet handler, so this test needs neither a port nor a
        // settings row.
        d->Leitor->ComDataPacket1Packet(Leitura(), true);
        conta = Conta();
    });
    EXPECT_EQ(oferecidas, (QStringList{"1002003", "9002003"}));
    EXPECT_EQ(conta, "9");
}

TEST_F(LeitorCheque, TheWorkstationsReaderOnItsPort) {
    testpty::Par pty;
    ASSERT_TRUE(pty.Aberto());
    // The row is tied to company 1 and to the station named in SetUp, and its port is the
    // pseudo-terminal's slave end, so the dialog opens that as if it were the reader.
    testdb::Exec("INSERT INTO vorna_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, "
                 "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) "
                 "VALUES (1, 'CAIXA01', 'S', $1, 9600, 8, '1', 'Nenhum', 'Nenhum')",
                 {pty.nomeEscravo});
    bool aberta = false;
    QString dica, conta;
    NoDialogo([&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        aberta = d->Leitor->ComPort->Connected();
        dica = d->Leitor->ComLed1->Hint();
        tela->Q_TransacaoPag.FieldByName("NUMERO_CONTA").Clear();
        // The reading travels between \x02< and :\x03. The account is still found, so these marks
        // do not count in the positions of the parts.
        pty.Escreve(QByteArray("\x02<") + Leitura().toLatin1() + ":\x03");
        // The bytes are delivered through the event loop, so the wait has to process events. The
        // limit of five seconds turns a lost reading into a failed comparison instead of a hang.
        QElapsedTimer t;
        t.start();
        while (Conta() != "1" && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        conta = Conta();
    });
    EXPECT_TRUE(aberta);
    EXPECT_EQ(dica, "Leitor Ativado");
    EXPECT_EQ(conta, "1");
    EXPECT_TRUE(dialogos.Messages().empty() || !Mensagens().contains("Problemas")) << Mensagens().toStdString();

    // Another kind of reader: the port stays closed, without a message; the
    // installation without a reader hides the buttons.
    testdb::Exec("UPDATE vorna_pcp.parametro_balanca SET tipo_leitor = 'N'");
    // Without this, the check for "Problemas" below would also see messages from the first
    // opening.
    dialogos.ClearMessages();
    ListaChaves({7001});
    NoDialogo([&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        aberta = d->Leitor->ComPort->Connected();
        // The buttons depend on utiliza_leitor_cheque, not on the kind of reader: with kind N the
        // port stays closed but its button is still shown.
        EXPECT_TRUE(d->Leitor->B_Porta->Visible());
    });
    EXPECT_FALSE(aberta);
    EXPECT_FALSE(Mensagens().contains("Problemas"));
    testdb::Exec("UPDATE vorna.config_vorna SET utiliza_leitor_cheque = 0");
    ListaChaves({7001});
    NoDialogo([&](TF_Pagamento_Titulo_Novo_Baixa *d) {
        EXPECT_FALSE(d->Leitor->B_Porta->Visible());
        EXPECT_FALSE(d->Leitor->b_CodBarManual->Visible());
    });
}

} // namespace
