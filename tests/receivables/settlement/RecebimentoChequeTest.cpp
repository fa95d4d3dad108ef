// The cheque settlement: the cheques entered, their total against the
// titles', one transaction for everything, the CMC-7 reader.
#include "receivables/settlement/LiquidacaoFixture.h"

#include "platform/serial/ComPort.h"
#include "support/Pty.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

using namespace liquidacao;

// Drives the cheque settlement through its dialogs and checks the outcome in the database.
// BaixaCheque lists and marks titles, opens the settlement dialog and hands it to a test's
// callback, which enters cheques through the detail dialog and then confirms or cancels. What the
// detail does is set in advance through the aoCheque hook, since it runs while the click that
// opens it is still in progress. Checks go through two views, NaSessao for the application's own
// session and Conta for what is committed, so rows pending in the open transaction can be told
// from stored ones.
class RecebimentoCheque : public Liquidacao {
public:
    // The cheque settlement of `titulos`; `acao` runs on the dialog (by
    // default nothing: the dialog is left).
    void BaixaCheque(std::initializer_list<qint64> titulos, std::function<void(TF_Recebimento_Titulo_Cheque *)> acao) {
        // The titles have to be listed before they can be marked, and type 54 chosen before Baixa,
        // because the type decides which dialog opens; the cast below fails the test if it is
        // another one.
        ListaPeriodo();
        Tipo(54);
        Marca(titulos);
        Baixa([&](ui::TCustomForm *f) {
            auto *c = dynamic_cast<TF_Recebimento_Titulo_Cheque *>(f);
            ASSERT_NE(c, nullptr);
            // The text is set by code, so the exit handler is called by hand to have the account
            // processed as if the clerk had left the field.
            c->Edit3->SetText("1002003");
            c->Edit3Exit(c->Edit3);
            if (acao) acao(c);
        });
    }
    // A cheque typed in the detail: `valor` empty keeps the prefilled amount.
    void Cheque(TF_Recebimento_Titulo_Cheque *c, const char *numero, const char *valor) {
        // The two pointers are captured by value because the hook stays assigned after this method
        // returns; a reference to the parameters would dangle if a later detail ran it.
        aoCheque = [&, numero, valor](TF_Recebimento_Titulo_Cheque_Detalhe *d) {
            data::TQuery &q = *d->MainTable;
            // Read before anything is written, as VALOR may be replaced a few lines below.
            prefilled = q.FieldByName("VALOR").AsCurrency();
            q.FieldByName("CODIGO_BANCO").SetAsString("104");
            q.FieldByName("CODIGO_AGENCIA").SetAsString("0567");
            q.FieldByName("NUMERO_CONTA").SetAsString("123456");
            q.FieldByName("NUMERO_CHEQUE").SetAsString(QString::fromLatin1(numero));
            // Only the first character is tested, so `valor` must be a string, possibly empty, but
            // not null.
            if (*valor) q.FieldByName("VALOR").SetAsString(QString::fromLatin1(valor));
            q.FieldByName("VENCIMENTO_ORIGINAL").SetAsDateTime(QDate(2027, 1, 30).startOfDay());
            Clica(d->B_Grava);
        };
        // This click opens the detail and runs the hook, so aoCheque must already be set.
        Clica(c->SpeedButton1);
    }
    // The workstation CAIXA01's serial reader on the slave side of `pty`, at
    // 9600 bits per second, 8 data bits, `parada` stop bits.
    static void LeitorSerial(const testpty::Par &pty, const char *parada) {
        // The variable belongs to the whole process and outlives the test, so the tests that use
        // this reader remove it again at their end.
        qputenv("ClientName", "CAIXA01");
        testdb::Exec("UPDATE vorna.config_vorna SET utiliza_leitor_cheque = 1");
        // The row is keyed by the same station name as ClientName. The stop bits go in as text,
        // which lets a test pass "1,5".
        testdb::Exec("INSERT INTO vorna_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, "
                     "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, "
                     "controle_fluxo_leitor) VALUES (1, 'CAIXA01', 'S', $1, 9600, 8, $2, 'Nenhum', 'Nenhum')",
                     {pty.nomeEscravo, QString::fromLatin1(parada)});
    }
    // The amount the detail proposed at the latest Cheque call; the next call overwrites it, so it
    // is checked in between.
    data::Currency prefilled;
    bool fechou = false;
};

// Title 8003 is worth 295,00 net (300,00 less a 5,00 rebate). With a first cheque of 100,00, a
// second of 194,99 gives 294,99 and is refused, while 195,00 matches exactly. The refused case
// runs first: it must leave the title open for the accepted one, whose rows are then examined
// after the loop.
TEST_F(RecebimentoCheque, ChequesMustAddUpToTheTitles) {
    struct Caso {
        const char *segundo;
        bool aceita;
    } casos[] = {{"194.99", false}, {"195.00", true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.segundo);
        // Cleared so that the last message examined below comes from this case.
        dialogos.ClearMessages();
        BaixaCheque({8003}, [&](TF_Recebimento_Titulo_Cheque *r) {
            Cheque(r, "000101", "100.00");
            EXPECT_EQ(prefilled, R("295.00"));
            // one title takes any number of cheques
            EXPECT_TRUE(r->SpeedButton1->Enabled());
            Cheque(r, "000102", c.segundo);
            EXPECT_EQ(r->lbTotalCheque->Caption(), c.aceita ? "295,00" : "294,99");
            Clica(r->B_OK);
            fechou = r->ModalResult() == ui::mrOk;
            // the cheques are in the settlement's transaction, not committed
            if (!c.aceita) {
                // The same count differs between the two views: two cheques inside the
                // settlement's session, none committed.
                EXPECT_EQ(NaSessao("SELECT count(*) FROM vorna_fin.cheque_pre"), "2");
                EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cheque_pre"), 0);
                // The refused OK leaves the dialog open, so it is left by Cancel, which also has
                // to discard the two pending cheques.
                Clica(r->B_Cancela);
            }
        });
        EXPECT_EQ(fechou, c.aceita);
        if (!c.aceita) {
            EXPECT_EQ(dialogos.Messages().back().text,
                      QString::fromUtf8("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\n"
                                        "Processamento Cancelado."));
            // Cancel leaves no cheque
            EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cheque_pre"), 0);
            EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.recebimento_titulo_cheque"), 0);
        }
    }
    auto cheques = testdb::Rows("SELECT numero_cheque, valor, codigo_cliente, sequencial_conta_corrente,"
                                " sequencial_agencia, sequencial_especie_titulo, vencimento, data, codigo_empresa"
                                " FROM vorna_fin.cheque_pre ORDER BY 1");
    ASSERT_EQ(cheques.size(), 2);
    QStringList v;
    // Ordered by number, the row at index 1 is cheque 000102; its columns are joined in the order
    // of the SELECT.
    for (const QVariant &x : cheques[1]) v << x.toString();
    EXPECT_EQ(v.join("|"), "000102|195.00|10|1|1|902|2027-01-30|2026-12-26|1");
    // Two cheques still make a single receipt of 295,00 for the title; the two links tie it to
    // each cheque.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.recebimento_titulo_cheque WHERE sequencial_titulo_receber = 8003"
                    " AND valor_liquido = 295"),
              1);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.link_recebimento_cheque"), 2);
    EXPECT_EQ(testdb::Scalar("SELECT codigo_tipo_baixa FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = 8003")
                  .toInt(),
              54);
}

TEST_F(RecebimentoCheque, SeveralTitlesTakeOneChequeLinkedToEach) {
    BaixaCheque({8001, 8002}, [&](TF_Recebimento_Titulo_Cheque *r) {
        // The empty amount keeps the proposal, 1.010,10 + 490,00 = 1.500,10, so the totals agree
        // without typing.
        Cheque(r, "000201", "");
        EXPECT_EQ(prefilled, R("1500.10"));
        // With several titles one cheque is the limit, so the button that adds another is disabled
        // after the first.
        EXPECT_FALSE(r->SpeedButton1->Enabled());
        Clica(r->B_OK);
        fechou = r->ModalResult() == ui::mrOk;
    });
    EXPECT_TRUE(fechou);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cheque_pre WHERE valor = 1500.10"), 1);
    // DISTINCT counts receipts rather than links: both titles' receipts must be linked, not one of
    // them twice.
    EXPECT_EQ(Conta("SELECT count(DISTINCT l.id_recebimento_titulo_cheque) FROM vorna_fin.link_recebimento_cheque l"
                    "  JOIN vorna_fin.recebimento_titulo_cheque r USING (id_recebimento_titulo_cheque)"
                    " WHERE r.sequencial_titulo_receber IN (8001, 8002)"),
              2);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber WHERE data_baixa IS NOT NULL"
                    " AND sequencial_titulo_receber IN (8001, 8002)"),
              2);
    // the settled list shows the cheque once; undoing it removes cheque, receipts and links
    tela->PageControl1->SetActivePage(tela->TabLiquidados);
    tela->EntraLiquidados();
    // Both ends of the period are the settlement's date, so the list covers that single day.
    tela->AdrockDateTimeEdit1->SetDate(QDate(2026, 12, 26));
    tela->AdrockDateTimeEdit2->SetDate(QDate(2026, 12, 26));
    tela->SpeedButton1Click(tela->SpeedButton1);
    ASSERT_EQ(tela->Q_Baixa.RecordCount(), 1);
    EXPECT_EQ(tela->Q_Baixa.FieldByName("ESPECIE").AsString(), "P R E");
    EXPECT_EQ(tela->Q_Recebimento_Titulo_Cheque.RecordCount(), 2);
    // The answer is queued before the click because the confirmation is asked inside the handler.
    dialogos.Answer(ui::mrYes);
    tela->b_cancelarClick(tela->b_cancelar);
    for (const char *t : {"cheque_pre", "recebimento_titulo_cheque", "link_recebimento_cheque"})
        EXPECT_EQ(Conta(QStringLiteral("SELECT count(*) FROM vorna_fin.") + QLatin1String(t)), 0) << t;
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.titulo_receber WHERE data_baixa IS NULL"
                    " AND sequencial_titulo_receber IN (8001, 8002)"),
              2);
}

// A CMC-7 line of 30 digits: bank 104, agency 0567, cheque 000321, account
// digits 765432 at 24 to 29.
const char *kLinha = "104056780180003210500007654321";

// Sends a reading through a pseudo-terminal and expects the detail to assemble it, drop the
// framing characters and fill the fields. Nothing is saved: the hook only reads the fields, and
// the settlement is cancelled.
TEST_F(RecebimentoCheque, ReaderOnAPseudoTerminal) {
    testpty::Par pty;
    ASSERT_TRUE(pty.Aberto());
    LeitorSerial(pty, "1");
    QString lido, dica;
    bool aberta = false, linhaSoLeitura = false;
    BaixaCheque({8003}, [&](TF_Recebimento_Titulo_Cheque *r) {
        aoCheque = [&](TF_Recebimento_Titulo_Cheque_Detalhe *d) {
            aberta = d->ComPort->Connected();
            dica = d->ComLed1->Hint();
            linhaSoLeitura = d->DBEdit4->ReadOnly() && d->DBEdit1->ReadOnly();
            // the reading arrives in three writes
            const QByteArray l(kLinha);
            // The 30 digits are cut into 8, 12 and 10, with marks between them and control
            // characters at both ends. The cuts show that a partial reading must be kept until the
            // rest arrives.
            pty.Escreve(QByteArray("\x02<") + l.left(8) + "<");
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            pty.Escreve(l.mid(8, 12) + ">");
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            pty.Escreve(l.mid(20) + ":\x03");
            QElapsedTimer t;
            t.start();
            data::TQuery &q = *d->MainTable;
            // The reading is delivered through the event loop, so events must be processed while
            // waiting; after 5 seconds the loop gives up and the comparison below fails instead of
            // the test hanging.
            while (q.FieldByName("NUMERO_CHEQUE").AsString().isEmpty() && t.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            lido = q.FieldByName("CODIGO_BANCO").AsString() + "|" + q.FieldByName("CODIGO_AGENCIA").AsString() + "|" +
                   q.FieldByName("NUMERO_CHEQUE").AsString() + "|" + q.FieldByName("NUMERO_CONTA").AsString() + "|" +
                   q.FieldByName("CODIGO_BARRA").AsString();
        };
        Clica(r->SpeedButton1);
        Clica(r->B_Cancela);
    });
    EXPECT_TRUE(aberta);
    EXPECT_EQ(dica, "Leitor Ativado");
    EXPECT_TRUE(linhaSoLeitura);
    EXPECT_EQ(lido, QStringLiteral("104|0567|000321|765432|") + QLatin1String(kLinha));
    qunsetenv("ClientName");
}

// A setting the system's ports cannot take (1,5 stop bits): the message
// tells the port's reason, the port stays closed and the cheque is still
// entered by its typed line.
TEST_F(RecebimentoCheque, ReaderSettingThePortRefuses) {
    testpty::Par pty;
    ASSERT_TRUE(pty.Aberto());
    LeitorSerial(pty, "1,5");
    // These start at the opposite of what is expected, so a hook that never ran fails the test.
    bool aberta = true, botao = false;
    ui::DialogMessage mensagem;
    QString lido;
    BaixaCheque({8003}, [&](TF_Recebimento_Titulo_Cheque *r) {
        aoCheque = [&](TF_Recebimento_Titulo_Cheque_Detalhe *d) {
            aberta = d->ComPort->Connected();
            // Taken first, before later steps in the detail can add another message.
            mensagem = dialogos.Last();
            botao = d->B_CodigoBarra->Enabled();
            Clica(d->B_CodigoBarra);
            data::TQuery &q = *d->MainTable;
            q.FieldByName("CODIGO_BARRA").SetAsString(QString::fromLatin1(kLinha));
            // Setting the field does not stand for leaving it; the exit handler is what splits the
            // line into bank and cheque.
            d->DBEdit4Exit(d->DBEdit4);
            lido = q.FieldByName("CODIGO_BANCO").AsString() + "|" + q.FieldByName("NUMERO_CHEQUE").AsString();
        };
        Clica(r->SpeedButton1);
        Clica(r->B_Cancela);
    });
    EXPECT_FALSE(aberta);
    EXPECT_EQ(mensagem.type, ui::mtError);
    EXPECT_TRUE(mensagem.text.startsWith(QString::fromUtf8("Problemas ao abrir conexão com o leitor de CodBar!")))
        << mensagem.text.toStdString();
    EXPECT_TRUE(mensagem.text.endsWith(QStringLiteral("Porta %1: 1,5 bit de parada não é aceito neste sistema")
                                           .arg(pty.nomeEscravo)))
        << mensagem.text.toStdString();
    EXPECT_TRUE(botao);
    EXPECT_EQ(lido, "104|000321");
    qunsetenv("ClientName");
}

TEST_F(RecebimentoCheque, TypedLineAndNoSettings) {
    qputenv("ClientName", "CAIXA01");
    testdb::Exec("UPDATE vorna.config_vorna SET utiliza_leitor_cheque = 1");
    // no settings row: the port stays closed, the line read-only until its button
    bool aberta = true, soLeitura = false, botao = false;
    QString mensagem, lido;
    BaixaCheque({8003}, [&](TF_Recebimento_Titulo_Cheque *r) {
        aoCheque = [&](TF_Recebimento_Titulo_Cheque_Detalhe *d) {
            aberta = d->ComPort->Connected();
            soLeitura = d->DBEdit4->ReadOnly();
            botao = d->B_CodigoBarra->Enabled();
        };
        Clica(r->SpeedButton1);
        // a reader of typed lines ('L'): 29 characters are refused, 30 read
        testdb::Exec("INSERT INTO vorna_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor) VALUES"
                     " (1, 'CAIXA01', 'L')");
        // The settings row was inserted while the settlement dialog stayed open, so this second
        // detail must read the settings anew to find its line editable.
        aoCheque = [&](TF_Recebimento_Titulo_Cheque_Detalhe *d) {
            data::TQuery &q = *d->MainTable;
            EXPECT_FALSE(d->DBEdit4->ReadOnly());
            // The first 29 digits still hold every part, as the account ends at position 29, so
            // only the length can cause the refusal.
            q.FieldByName("CODIGO_BARRA").SetAsString(QString::fromLatin1(kLinha).left(29));
            try {
                d->DBEdit4Exit(d->DBEdit4);
            } catch (const data::EAbort &) {
            }
            // Kept before the full line is tried, so it is the refusal of the short one.
            mensagem = dialogos.Last().text;
            q.FieldByName("CODIGO_BARRA").SetAsString(QString::fromLatin1(kLinha));
            d->DBEdit4Exit(d->DBEdit4);
            lido = q.FieldByName("NUMERO_CHEQUE").AsString() + "|" + q.FieldByName("NUMERO_CONTA").AsString();
        };
        Clica(r->SpeedButton1);
        Clica(r->B_Cancela);
    });
    EXPECT_FALSE(aberta);
    EXPECT_TRUE(soLeitura);
    EXPECT_TRUE(botao);
    EXPECT_EQ(mensagem, QString::fromUtf8("Quantidade de caracteres inválida para o código de barras !"));
    EXPECT_EQ(lido, "000321|765432");
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cheque_pre"), 0);
    qunsetenv("ClientName");
}

// Another station receiving the same title by bank at the same time: the
// cheque receipt waits for it, then is refused; no cheque receipt is kept.
TEST_F(RecebimentoCheque, TitleReceivedByAnotherStationMeanwhileIsRefused) {
    testdb::Corrida b("operador");
    RecebeNaEstacaoB(b, "8003");
    // The process id is that of this session's backend, the one expected to wait. The whole
    // settlement runs inside the callback because it blocks until the other station commits.
    const bool esperou = b.ConfirmaQuandoEsperar(PQbackendPID(conexao), [&] {
        BaixaCheque({8002, 8003}, [&](TF_Recebimento_Titulo_Cheque *r) {
            // The proposed amount covers both titles, so the totals agree and the refusal can only
            // come from the shared title.
            Cheque(r, "000301", "");
            Clica(r->B_OK);
            fechou = r->ModalResult() == ui::mrOk;
            if (!fechou) Clica(r->B_Cancela);
        });
    });
    EXPECT_TRUE(esperou);
    EXPECT_EQ(b.Erro(), "");
    EXPECT_FALSE(fechou);
    EXPECT_TRUE(Disse("Título(s) já liquidado(s): R-3 !"));
    // Title 8002 was free, yet it gets no receipt either: the settlement is refused as a whole.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.recebimento_titulo_cheque"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.cheque_pre"), 0);
    EXPECT_EQ(RecebidosAlemDoValor(), "");
}

// Needs no fixture or database, since the function works on the string alone. Counting from 1, the
// bank is at 1 to 3, the agency at 4 to 7, the cheque at 12 to 17 and the account at 24 to 29; the
// digits in between belong to none of the four.
TEST(PartesCMC7, PositionsOfACleanedLine) {
    const recebimento::PartesCheque p = recebimento::PartesCMC7Limpo(QString::fromLatin1(kLinha));
    EXPECT_EQ(p.banco, "104");
    EXPECT_EQ(p.agencia, "0567");
    EXPECT_EQ(p.cheque, "000321");
    EXPECT_EQ(p.conta, "765432");
}

} // namespace
