// The receivable title record over the list's row: the late charge and fine
// the collection kind gives when the value is typed, the bank-account check
// (correspondent move, another company's account), the approval button and
// the locks applied to its controls.
#include "ReceberFixture.h"
#include "payables/approval/U_Aprovacao_Consultas.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

using namespace recebertest;
using namespace ui;

namespace {

// Fixture for the record's own rules on charges, bank accounts and approval. It borrows the record
// form from the list, as the list's dataset is what the form edits.
class Detalhe : public Receber {
protected:
    void SetUp() override {
        Receber::SetUp();
        detalhe = lista->F_Titulo_Receber_Novo_Detalhe;
        // One insertion per process. The flag is raised after the loop, once the statements have
        // run.
        static bool contas = false;
        if (!contas) {
            // Account 9010 of bank 901 points to 9020 of bank 902, which the correspondent test
            // follows. Account 9030 is also under bank 902 but belongs to company 2, so it can be
            // wrong by bank or by company. The link is set last, when both accounts exist.
            const char *sql[] = {
                "INSERT INTO vorna_fin.banco (codigo_banco, nome, banco_correspondente) VALUES"
                " (901, 'Banco Correspondido', 1), (902, 'Banco Correspondente', 0)",
                "INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES"
                " (901, 901, '1'), (902, 902, '2')",
                "INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa,"
                " numero_conta, nome) VALUES (9020, 902, 1, '777-0', 'Conta do correspondente'),"
                " (9010, 901, 1, '111-1', 'Conta correspondida'), (9030, 902, 2, '888-8', 'Conta da filial')",
                "UPDATE vorna_fin.conta_corrente SET seq_conta_correspondente = 9020 WHERE sequencial_conta_corrente = 9010",
            };
            for (const char *s : sql)
                testdb::Exec(QString::fromUtf8(s));
            contas = true;
        }
        // Repeated for each test, because the tests below change the calculation methods and the
        // local company setting and leave them changed.
        testdb::Exec("UPDATE vorna.config_vorna SET calculo_mora = NULL, calculo_multa = NULL, utiliza_empresa_local = 0");
    }
    // Opens the list and starts a row with collection kind 1, the kind that brings charges. A test
    // that needs another kind changes it afterwards.
    void Novo() {
        Pesquisa(true, true, true);
        auto &q = *lista->Q_Titulo_Receber;
        q.Insert();
        q.FieldByName("ID_ESPECIE_COBRANCA").SetValue(1);
    }
    TF_Titulo_Receber_Novo_Detalhe *detalhe = nullptr;
};

// Leaving the value field turns the kind's charges into the row's daily charge and fine, by the
// method configured for each.
TEST_F(Detalhe, ValueExitTakesTheCollectionKindsCharges) {
    struct Caso {
        const char *metodo, *mora, *multa;
    };
    // Traced with a value of 1000: METODO_A gives a daily charge of 20, which is 2 per cent of the
    // value, and a fine of 10. METODO_C gives 2 and a fine of 100, which is 10 per cent. The same
    // method name thus acts differently on the two columns.
    for (const Caso c : {Caso{"METODO_A", "20", "10"}, Caso{"METODO_C", "2", "100"}}) {
        testdb::Exec(QStringLiteral("UPDATE vorna.config_vorna SET calculo_mora = $1, calculo_multa = $1"),
                     {QString::fromLatin1(c.metodo)});
        Novo();
        auto &q = *lista->Q_Titulo_Receber;
        q.FieldByName("VALOR").SetAsCurrency(R("1000"));
        detalhe->DBEdit4Exit(detalhe->DBEdit4);
        EXPECT_EQ(q.FieldByName("MORA_DIARIA").AsCurrency(), R(c.mora)) << c.metodo;
        EXPECT_EQ(q.FieldByName("MULTA").AsCurrency(), R(c.multa)) << c.metodo;
        // Charges that come from the kind are locked against typing.
        EXPECT_FALSE(detalhe->DBEdit6->Enabled());
        EXPECT_FALSE(detalhe->DBEdit5->Enabled());
        q.Cancel();
    }
    // a kind of another type: the columns stay and the fields are free
    Novo();
    auto &q = *lista->Q_Titulo_Receber;
    // The charge of 1.5 is typed in before the value, so finding it unchanged shows that the exit
    // neither recalculated nor cleared it for kind 2.
    q.FieldByName("ID_ESPECIE_COBRANCA").SetValue(2);
    q.FieldByName("MORA_DIARIA").SetAsCurrency(R("1.5"));
    q.FieldByName("VALOR").SetAsCurrency(R("1000"));
    detalhe->DBEdit4Exit(detalhe->DBEdit4);
    EXPECT_EQ(q.FieldByName("MORA_DIARIA").AsCurrency(), R("1.5"));
    EXPECT_TRUE(detalhe->DBEdit6->Enabled());
    q.Cancel();
}

TEST_F(Detalhe, AccountOfACorrespondentBankMovesToTheCorrespondent) {
    Novo();
    auto &q = *lista->Q_Titulo_Receber;
    // The row is filled in as if the user had chosen account 9010. Its bank, name and number are
    // expected again below, in the correspondent columns.
    q.FieldByName("CODIGO_BANCO").SetValue(901);
    q.FieldByName("NOME_BANCO").SetAsString("Banco Correspondido");
    q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(9010);
    q.FieldByName("NUMERO_CONTA").SetAsString("111-1");
    detalhe->ValidaContaCorrente();
    // The two sides change places: the row now carries 9020 of bank 902, and the original 9010 of
    // bank 901 is kept in the correspondent columns, so the account first chosen is not lost.
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsLargeInt(), 9020);
    EXPECT_EQ(q.FieldByName("CODIGO_BANCO").AsInteger(), 902);
    EXPECT_EQ(q.FieldByName("NUMERO_CONTA").AsString(), "777-0");
    EXPECT_EQ(q.FieldByName("SEQ_CONTA_CORRESPONDENTE").AsLargeInt(), 9010);
    EXPECT_EQ(q.FieldByName("BANCO_CORRESPONDENTE").AsInteger(), 901);
    EXPECT_EQ(q.FieldByName("NUMERO_CONTA_CORRES").AsString(), "111-1");
    EXPECT_EQ(q.FieldByName("NOME_BANCO_CORRESPONDENTE").AsString(), "Banco Correspondido");
    q.Cancel();
}

TEST_F(Detalhe, AccountOfAnotherBankOrCompanyIsRefused) {
    Novo();
    auto &q = *lista->Q_Titulo_Receber;
    q.FieldByName("CODIGO_BANCO").SetValue(901);
    q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(9030);
    q.FieldByName("NUMERO_CONTA").SetAsString("888-8");
    dlg->ClearMessages();
    // Account 9030 exists, but under bank 902 and not 901. Besides aborting, the check empties the
    // account, so the invalid pair does not stay in the row.
    EXPECT_THROW(detalhe->ValidaContaCorrente(), data::EAbort);
    EXPECT_EQ(dlg->Last().text, QStringLiteral("Conta corrente inválida ou não pertence ao banco informado!"));
    EXPECT_TRUE(q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").IsNull());
    // the branch's account under the right bank, with local companies in use
    testdb::Exec("UPDATE vorna.config_vorna SET utiliza_empresa_local = 1");
    q.FieldByName("CODIGO_BANCO").SetValue(902);
    // Set again because the refusal above cleared it. The bank is right this time, which leaves
    // company 2 as the reason for the refusal.
    q.FieldByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(9030);
    EXPECT_THROW(detalhe->ValidaContaCorrente(), data::EAbort);
    EXPECT_EQ(dlg->Last().text, QStringLiteral("A Conta Corrente informada pertence a outra empresa. Por favor verifique!"));
    q.Cancel();
}

TEST_F(Detalhe, ApprovalButtonAndLocksOfAManualTitle) {
    // The approval of manual titles is switched on for company 1 before the title is opened; the
    // button rule depends on it.
    testdb::Exec("UPDATE vorna_fin.parametros SET obrig_aprov_receber_manuais = 1 WHERE codigo_empresa = 1");
    Titulo(90, "M-90", "500.00", 20, "situacao_aprovacao = 'P', manual = 1");
    Pesquisa(true, true, true);
    auto &q = *lista->Q_Titulo_Receber;
    ASSERT_TRUE(q.Locate("CHAVE", 90));
    q.Edit();
    // The two calls set up the button, the situation panel and the locks for the current row. A
    // pending title can be sent and its value is still editable.
    detalhe->RegraBotaoAprovacao();
    detalhe->AplicaTravas();
    EXPECT_TRUE(detalhe->B_EnviarAprovacao->Visible());
    EXPECT_EQ(detalhe->B_EnviarAprovacao->Caption(), QStringLiteral("Enviar Aprovação"));
    EXPECT_EQ(detalhe->pnlSituacaoAprovacao->Caption(), "Pendente");
    EXPECT_FALSE(detalhe->DBEdit4->ReadOnly());
    // Given before the click, which asks for confirmation before it sends.
    dlg->Answer(mrYes);
    detalhe->B_EnviarAprovacaoClick(detalhe->B_EnviarAprovacao);
    // The situation is read from the table: sending writes 'N' at once, although the row in the
    // dataset has not been posted by the test.
    EXPECT_EQ(testdb::Scalar("SELECT situacao_aprovacao FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = 90")
                  .toString(),
              "N");
    EXPECT_EQ(detalhe->B_EnviarAprovacao->Caption(), QStringLiteral("Retornar Edição"));
    EXPECT_EQ(detalhe->pnlSituacaoAprovacao->Caption(), QStringLiteral("Aguardando Aprovação"));
    // The click applies the locks anew, so the value can no longer change while the title awaits a
    // decision.
    EXPECT_TRUE(detalhe->DBEdit4->ReadOnly());
    // while awaiting, nothing can be sent
    dlg->ClearMessages();
    EXPECT_THROW(detalhe->B_EnviarAprovacaoClick(detalhe->B_EnviarAprovacao), data::EAbort);
    // Only the opening of the text is compared; what follows it is left open.
    EXPECT_TRUE(dlg->Last().text.startsWith(QStringLiteral("Existem Solicitações Pendentes")));
    q.Cancel();
    // Switched off again here, since this fixture's SetUp does not reset it.
    testdb::Exec("UPDATE vorna_fin.parametros SET obrig_aprov_receber_manuais = 0");
}

} // namespace

namespace {

// The approval desk opens the title in its record, read-only.
TEST_F(Detalhe, TheApprovalDeskOpensTheRecordReadOnly) {
    // Two titles that differ in company: 95 stays with the default one, 96 is moved to company 9,
    // which the user may not see.
    Titulo(95, "AP-95", "700.00", 20);
    Titulo(96, "AP-96", "700.00", 20, "codigo_empresa = 9, codigo_empresa_local = 9");
    bool somenteLeitura = false;
    QString numero;
    // Reads the state while the record is open, as it may be gone once the call returns. Other
    // modal forms are closed without being read, so the call does not wait for a user.
    dlg->OnModal = [&](ui::TCustomForm *f) {
        if (auto *d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe *>(f)) {
            // Read-only means more than locked edits: saving is disabled and the instalment button
            // hidden, while leaving stays possible.
            somenteLeitura = d->DBEdit4->ReadOnly() && d->DBEdit2->ReadOnly() && !d->B_Grava->Enabled() &&
                             d->B_Sair->Enabled() && !d->b_parcela->Visible();
            numero = d->Lista->Q_Titulo_Receber->FieldByName("NUMERO_TITULO").AsString();
        }
        f->Close();
    };
    aprovacao::ConsultaTituloReceber(nullptr, 95);
    EXPECT_EQ(numero, "AP-95");
    EXPECT_TRUE(somenteLeitura);
    // another company's title is not shown
    numero.clear();
    // Emptied so that a number found after the next call could only come from title 96 having been
    // opened.
    dlg->ClearMessages();
    aprovacao::ConsultaTituloReceber(nullptr, 96);
    EXPECT_TRUE(numero.isEmpty());
    EXPECT_EQ(dlg->Last().text, QStringLiteral("Título a receber não encontrado ou de empresa não permitida!"));
}

} // namespace

namespace {

// The record as the clerk opens it from the list: the users who made and
// decided the title, the rebate, the updated value, the correspondent's slip
// number, today's and the rates, the loss write-off, the exchange
// closing and the outgoing invoice, with their formats; a title in dollars
// shows the national symbols and the exchange panel, one in reais not; no
// two controls shown over each other.
TEST_F(Detalhe, TheRecordShowsEveryColumnOfTheTitleInItsPlace) {
    // The last argument sets further columns of the title. The values are chosen so that their
    // formats show: 1150.5 needs both a thousands separator and a second decimal, and the
    // timestamps carry a time.
    Titulo(97, "US-97", "1000.00", 20,
           "codigo_indice = 2, abatimento = 1150.5, nosso_numero_bcocorrespondente = '00012345',"
           " data_baixa_perda = DATE '2026-12-01', data_fechamento_cambio = DATE '2026-12-02',"
           " valor_fechamento_cambio = 5.1234, usuario_criacao = 'JFERRAZ',"
           " data_criacao = TIMESTAMP '2026-12-01 10:30:00', situacao_aprovacao = 'R', usuario_aprovacao = 'RLINS',"
           " data_aprovacao = TIMESTAMP '2026-12-03 08:00:00'");
    Titulo(98, "BR-98", "700.00", 20);
    struct Caso {
        qint64 chave;
        bool estrangeira;
    };
    for (const Caso c : {Caso{97, true}, Caso{98, false}}) {
        SCOPED_TRACE(c.chave);
        Pesquisa(true, true, true);
        ASSERT_TRUE(lista->Q_Titulo_Receber->Locate("CHAVE", c.chave));
        QStringList sobrepostos;
        dlg->OnModal = [&](ui::TCustomForm *f) {
            auto *d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe *>(f);
            if (!d) return;
            // Finds a label by its component name. A missing label gives "?", so the comparison
            // fails with a readable value instead of dereferencing null.
            auto texto = [d](const char *nome) {
                auto *t = dynamic_cast<TCustomLabel *>(d->FindComponent(QString::fromLatin1(nome)));
                return t ? t->Caption() : QStringLiteral("?");
            };
            // The bindings are checked for both titles, as they do not depend on the currency or
            // on the columns being filled.
            EXPECT_EQ(d->DBEdit24->DataField(), "NOSSO_NUMERO_BCOCORRESPONDENTE");
            EXPECT_EQ(d->txtDataBaixaPerda->DataField(), "DATA_BAIXA_PERDA");
            EXPECT_EQ(d->cxDBDateEdit1->DataField(), "DATA_FECHAMENTO_CAMBIO");
            EXPECT_EQ(d->DBEdit20->DataField(), "VALOR_FECHAMENTO_CAMBIO");
            EXPECT_EQ(d->DBEdit21->DataField(), "NOTA_SAIDA");
            EXPECT_TRUE(d->DBEdit21->ReadOnly() && d->DBEdit22->ReadOnly() && d->DBEdit23->ReadOnly());
            if (c.estrangeira) {
                EXPECT_EQ(d->DBText13->Caption(), "1.150,50");
                EXPECT_EQ(d->DBEdit24->Text(), "00012345");
                EXPECT_EQ(d->txtDataBaixaPerda->Caption(), "01/12/2026");
                EXPECT_EQ(texto("txtUsuarioCriacao"), "JFERRAZ");
                EXPECT_EQ(texto("txtDataCriacao"), "01/12/2026 10:30:00");
                EXPECT_EQ(texto("txtUsuarioAprovacao"), "RLINS");
                // Title 97 has situation 'R', so the heading above the deciding user reads as a
                // rejection; title 98 keeps the approval wording.
                EXPECT_EQ(d->lblAprovacao->Caption(), "Reprovação:");
                // Just the end is compared: the rate, with five decimals and a decimal comma. What
                // stands before it is not fixed by the test.
                EXPECT_TRUE(d->txtCotacao->Caption().endsWith(" - 5,00000")) << d->txtCotacao->Caption().toStdString();
                EXPECT_EQ(d->DBTextMoeda1->Caption(), "R$");
            } else {
                EXPECT_EQ(d->lblAprovacao->Caption(), "Aprovação:");
            }
            EXPECT_FALSE(d->DBText12->Caption().isEmpty());
            for (TControl *x : std::initializer_list<TControl *>{d->pnlFechamentoCambio, d->DBTextMoeda1,
                                                                  d->DBTextMoeda2, d->Label45, d->DBText28})
                EXPECT_EQ(x->Visible(), c.estrangeira) << x->Name().toStdString();
            // the header and the document tab: every control shown apart from the others
            for (TWinControl *pai : {static_cast<TWinControl *>(d->FindComponent("Panel1")),
                                     static_cast<TWinControl *>(d->TabSheet1)}) {
                std::vector<TControl *> vistos;
                for (int i = 0; i < pai->ControlCount(); ++i) {
                    TControl *x = pai->Controls(i);
                    // Hidden controls may share a place with visible ones, as with panels shown in
                    // turn, and a control without a widget has no geometry to compare.
                    if (!x->Visible() || !x->Widget()) continue;
                    // Compares with the controls seen so far, so a pair is tested once. Qt
                    // geometry is relative to the parent, which is why the list starts afresh for
                    // each parent. Rectangles that merely touch do not intersect.
                    for (TControl *o : vistos)
                        if (x->Widget()->geometry().intersects(o->Widget()->geometry()))
                            sobrepostos << o->Name() + "|" + x->Name();
                    vistos.push_back(x);
                }
            }
            // Ends the edit that the Altera button began, so the record closes with no change
            // open.
            d->Lista->Q_Titulo_Receber->Cancel();
            d->Close();
        };
        lista->B_Altera->Click();
        // The hook holds references to this pass's locals and is removed before they go out of
        // scope.
        dlg->OnModal = nullptr;
        EXPECT_TRUE(sobrepostos.isEmpty()) << sobrepostos.join(", ").toStdString();
    }
}

} // namespace
