// The collection-instruction screen in returns mode: the return's titles
// and instruction preset, the instruction chosen again by the kind, the
// complement preset, each row tied to the return, instructed titles leaving
// the list, "Remove" taking exactly one entry, and the close check that
// removes only the rows this screen wrote.
#include "ReceberFixture.h"
#include "receivables/titles/U_DevolucaoMercadoriaAssistente.h"
#include "receivables/titles/U_Instrucao_Titulo.h"

using namespace recebertest;
using namespace ui;

namespace {

// Drives the instruction screen through its buttons and handlers, with dlg answering the dialogs
// it opens, and checks the outcome in the database. SetUp writes two titles of order 9400, one of
// another order and an integral return, then prepares the screen for that return and runs its
// FormShow. Adiciona queues an instruction for a title, and the confirm button then writes the
// queued ones. A test that changes the return row calls PreparaDevolucao again before it goes on,
// so that the screen works with the new values.
class Devolucao : public Receber {
protected:
    void SetUp() override {
        Receber::SetUp();
        static bool semeado = false;
        if (!semeado) {
            // Four different codes let a preset show which parameter it came from: 41 partial and
            // 42 integral for electronic collection, 43 and 44 likewise for deposit.
            const char *sql[] = {
                "INSERT INTO vorna_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento,"
                " tipo_complemento) VALUES (41, 'Abatimento parcial', 1, 'N'), (42, 'Abatimento integral', 1, 'N'),"
                " (43, 'Parcial por depósito', 1, 'N'), (44, 'Integral por depósito', 1, 'N')",
                "UPDATE vorna_fin.parametros SET codigo_instrucao_parcial = 41, codigo_instrucao_integral = 42,"
                " instrucao_parcial_deposito = 43, instrucao_integral_deposito = 44 WHERE codigo_empresa = 1",
                "INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco,"
                " cobranca_eletronica) VALUES (941, 'Eletrônica', 'CO', 941, 1), (942, 'Depósito', 'CA', NULL, 0)",
            };
            for (const char *s : sql)
                testdb::Exec(QString::fromUtf8(s));
            semeado = true;
        }
        // The rows tying instructions to returns go before the returns they name.
        testdb::Exec("DELETE FROM vorna_ven.devolucao_pedido_instrucao");
        testdb::Exec("DELETE FROM vorna_ven.devolucao_pedido");
        Titulo(9401, QStringLiteral("D-1"), "1000", 10);
        Titulo(9402, QStringLiteral("D-2"), "500", 20);
        Titulo(9403, QStringLiteral("D-3"), "700", 20);   // of another order
        testdb::Exec("INSERT INTO vorna_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido)"
                     " VALUES (9401, 9400), (9402, 9400), (9403, 9499)");
        // integral return of kind 0: 250 of goods and 50 of tax substitution
        testdb::Exec("INSERT INTO vorna_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido, codigo_empresa,"
                     " tipo_devolucao, extensao, total_desconto, total_desconto_2, total_valor_icms_st, total_geral)"
                     " VALUES (9400, 9400, 1, 0, 1, 300, 250, 50, 1300)");
        tela = CreateForm<TF_Instrucao_Titulo>(nullptr);
        ASSERT_TRUE(tela->PreparaDevolucao(9400));
        tela->FormShow(tela);
    }
    void TearDown() override {
        tela->Free();
        Receber::TearDown();
    }
    // Walks the title query to its end and returns the keys sorted, so comparisons do not depend
    // on the query's order. The cursor is left past the last row, so a title has to be located
    // again before use, as Adiciona does.
    QList<qlonglong> Listados() {
        QList<qlonglong> r;
        auto &q = *tela->Q_Titulo;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("Chave").AsLargeInt();
        std::sort(r.begin(), r.end());
        return r;
    }
    // "Adiciona" on title `chave`, the dialog taking its preset as it is.
    QString Adiciona(qlonglong chave) {
        QString preset;
        // Set before the click, because the click opens the dialog and comes back only after it
        // has closed. The preset is read while the dialog is open, before OK accepts it.
        dlg->OnModal = [&](TCustomForm *f) {
            auto *d = dynamic_cast<TF_Instrucao_Titulo_Detalhe *>(f);
            ASSERT_NE(d, nullptr);
            preset = tela->Q_Instrucao->FieldByName("COMPLEMENTO").AsString();
            d->B_OK->Click();
        };
        EXPECT_TRUE(tela->Q_Titulo->Locate(QStringLiteral("Chave"), chave));
        tela->b_adiciona->Click();
        return preset;
    }
    TF_Instrucao_Titulo *tela = nullptr;
};

// Title 9403 belongs to order 9499 and must not be listed. The instruction depends on two things,
// the extent of the return and whether the kind is collected electronically: integral gives 42, or
// 44 for kind 942, and partial gives 41.
TEST_F(Devolucao, TheReturnsTitlesAndInstructionArePreset) {
    EXPECT_EQ(tela->devolucao, 1);
    EXPECT_EQ(Listados(), (QList<qlonglong>{9401, 9402}));
    EXPECT_EQ(tela->Edit_Instrucao->Text(), QStringLiteral("42"));
    EXPECT_EQ(tela->Lb_Instrucao->Caption(), QStringLiteral("Abatimento integral"));
    EXPECT_FALSE(tela->ComboBox1->Enabled());
    EXPECT_FALSE(tela->B_Pesquisa->Enabled());
    EXPECT_FALSE(tela->CheckBox1->Enabled());
    // a kind without electronic collection: the deposit instruction
    tela->Edit_Especie->SetText(QStringLiteral("942"));
    // Setting the text from code does not leave the field, so the exit handler that chooses the
    // instruction again is called by hand.
    tela->Edit_EspecieExit(tela->Edit_Especie);
    EXPECT_EQ(tela->Edit_Instrucao->Text(), QStringLiteral("44"));
    EXPECT_EQ(tela->Lb_Instrucao->Caption(), QStringLiteral("Integral por depósito"));
    tela->Edit_Especie->SetText(QStringLiteral("941"));
    tela->Edit_EspecieExit(tela->Edit_Especie);
    EXPECT_EQ(tela->Edit_Instrucao->Text(), QStringLiteral("42"));
    // partial: the partial instructions
    testdb::Exec("UPDATE vorna_ven.devolucao_pedido SET extensao = 0");
    ASSERT_TRUE(tela->PreparaDevolucao(9400));
    EXPECT_EQ(tela->Edit_Instrucao->Text(), QStringLiteral("41"));
    EXPECT_FALSE(tela->PreparaDevolucao(9999));
}

// Both open amounts, 1000 and 500, cover the 250 + 50 of the return, so each preset is 300,00. Two
// entries are queued so that removing the one for 9402 can be seen to spare 9401, the only one
// confirmed afterwards.
TEST_F(Devolucao, ConfirmTiesEachRowToTheReturnAndDropsTheTitle) {
    // the discount and tax substitution when the open amount covers them
    EXPECT_EQ(Adiciona(9401), QStringLiteral("300,00"));
    EXPECT_EQ(Adiciona(9402), QStringLiteral("300,00"));
    ASSERT_EQ(tela->Q_Instrucao->RecordCount(), 2);
    // "Remove" takes exactly the chosen entry
    ASSERT_TRUE(tela->Q_Instrucao->Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), 9402));
    tela->b_removeClick(tela->b_remove);
    ASSERT_EQ(tela->Q_Instrucao->RecordCount(), 1);
    EXPECT_EQ(tela->Q_Instrucao->FieldByName("SEQUENCIAL_TITULO_RECEBER").AsLargeInt(), 9401);
    tela->b_confirmar->Click();
    EXPECT_EQ(dlg->Last().text, QStringLiteral("Operação confirmada !"));
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.instrucao_titulo i JOIN vorna_ven.devolucao_pedido_instrucao d ON"
                    " d.sequencial_instrucao_receber = i.sequencial_instrucao_receber WHERE d.id_devolucao_pedido = 9400"
                    " AND i.sequencial_titulo_receber = 9401 AND i.complemento = '300,00' AND i.codigo_instrucao_cobranca = 42"),
              1);
    // the instructed title leaves the wizard's list (key list 5)
    EXPECT_EQ(Listados(), QList<qlonglong>{9402});
    // the open amount below the discount: the open amount
    testdb::Exec("UPDATE vorna_ven.devolucao_pedido SET total_desconto_2 = 600");
    // The return now comes to 600 + 50 = 650, more than the 500 open on title 9402, so the preset
    // is capped at 500. The complement is text, and this one is expected without decimals.
    ASSERT_TRUE(tela->PreparaDevolucao(9400));
    EXPECT_EQ(Adiciona(9402), QStringLiteral("500"));
}

// The older row 9490 has no entry tying it to the return, yet its 100 counts in the sum of 400, so
// the check goes by more than the rows written here. The removal after No does not: it takes the
// new instruction and its tie and leaves 9490 alone.
TEST_F(Devolucao, CloseCheckRemovesOnlyThisScreensRows) {
    // an older instruction of the order, already at the bank
    testdb::Exec("INSERT INTO vorna_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,"
                 " codigo_instrucao_cobranca, complemento, sequencial_remessa) VALUES (9490, 9402, 42, '100', 1)");
    Adiciona(9401);
    tela->b_confirmar->Click();
    const qlonglong nova = testdb::Scalar("SELECT sequencial_instrucao_receber FROM vorna_fin.instrucao_titulo WHERE"
                                          " sequencial_titulo_receber = 9401").toLongLong();
    // 100 + 300 against a return of 300: asked; No keeps the screen and removes only the new row
    dlg->ClearMessages();
    // The answer has to be in place first, as the question is asked and answered inside FormClose.
    dlg->Answer(mrNo);
    TCloseAction a = caHide;
    tela->FormClose(tela, a);
    EXPECT_EQ(a, caNone);
    EXPECT_EQ(dlg->Last().text, QStringLiteral("Valor da Instrução (R$ 400,00) não confere com o Valor Total da "
                                               "Devolução (R$ 300,00). Deseja Continuar!"));
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.instrucao_titulo WHERE sequencial_instrucao_receber = $1", {nova}), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_ven.devolucao_pedido_instrucao WHERE sequencial_instrucao_receber = $1",
                    {nova}),
              0);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.instrucao_titulo WHERE sequencial_instrucao_receber = 9490"), 1);
    // the sums agree: no question
    testdb::Exec("UPDATE vorna_fin.instrucao_titulo SET complemento = '300,00' WHERE sequencial_instrucao_receber = 9490");
    dlg->ClearMessages();
    // The refused close left caNone in the variable, so it is set back to show that this close
    // does not change it.
    a = caHide;
    tela->FormClose(tela, a);
    EXPECT_EQ(a, caHide);
    EXPECT_TRUE(dlg->Messages().empty());
    // a partial return is not checked
    testdb::Exec("UPDATE vorna_fin.instrucao_titulo SET complemento = '1' WHERE sequencial_instrucao_receber = 9490");
    testdb::Exec("UPDATE vorna_ven.devolucao_pedido SET extensao = 0");
    ASSERT_TRUE(tela->PreparaDevolucao(9400));
    tela->FormClose(tela, a);
    EXPECT_TRUE(dlg->Messages().empty());
}

TEST_F(Devolucao, TheWizardOpensTheScreenInItsTransaction) {
    auto *w = CreateForm<TF_DevolucaoMercadoriaAssistente>(nullptr);
    w->id_devolucao_pedido = 9400;
    // Starts at -1 so that a handler that never ran is not mistaken for an empty list. An ASSERT
    // inside the handler leaves only the handler, which makes the check after the click necessary.
    int listados = -1;
    // One handler serves both dialogs. The click on b_adiciona opens the detail dialog while the
    // instruction screen is still modal, so the handler is entered a second time and reaches the
    // last branch. The count is taken first because confirming removes the title from the list.
    dlg->OnModal = [&](TCustomForm *f) {
        if (auto *t = dynamic_cast<TF_Instrucao_Titulo *>(f)) {
            listados = t->Q_Titulo->RecordCount();
            ASSERT_TRUE(t->Q_Titulo->Locate(QStringLiteral("Chave"), 9402));
            t->b_adiciona->Click();
            t->b_confirmar->Click();
            // the sums agree with the return: it closes
            f->Close();
            return;
        }
        if (auto *d = dynamic_cast<TF_Instrucao_Titulo_Detalhe *>(f)) d->B_OK->Click();
    };
    w->btnInstrucoesClick(w->btnInstrucoes);
    EXPECT_EQ(listados, 2);
    // The database object comes from the fixture's own screen, so these checks rely on the wizard
    // working on the same one. Reading through it shows the row while the transaction is still
    // open; cancelling then ends the transaction and the row is gone.
    data::TDatabase *db = tela->Q_Titulo->Database();
    EXPECT_TRUE(db->InTransaction());
    EXPECT_EQ(db->ExecuteScalar(QStringLiteral("SELECT count(*) FROM vorna_fin.instrucao_titulo WHERE"
                                               " sequencial_titulo_receber = 9402"))
                  .toInt(),
              1);
    // cancelled: nothing stays
    w->btnCancelar->Click();
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.instrucao_titulo WHERE sequencial_titulo_receber = 9402"), 0);
    w->Free();
}

} // namespace
