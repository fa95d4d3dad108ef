// "Títulos Liquidados": the settlements of a period, undoing one, taking a
// title out of a bank receipt, changing a recorded receipt's accounts.
#include "receivables/settlement/LiquidacaoFixture.h"

namespace {

using namespace liquidacao;

// A bank receipt of R-1 and R-2 (movement 7001, 1.510,10) and a cash receipt
// of R-3, both on 26/12/2026, besides the cash receipt of R-6 on 20/12.
const char *kRecebidos = R"SQL(
INSERT INTO vorna_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, codigo_historico,
       codigo_especie_movimento, tipo, documento, origem, valor, codigo_empresa) VALUES
  (7001, 1, DATE '2026-12-26', 21, 'DEP', 'C', 'DIVERSOS', 'R', 1508.10, 1);
INSERT INTO vorna_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, codigo_tipo_baixa,
       valor_bruto, valor_liquido, acrescimo1, desconto1, conta_acrescimo1, conta_desconto1, data) VALUES
  (7001, 8001, 50, 1000.00, 1010.10, 10.10, 0, 9001, 0, DATE '2026-12-26'),
  (7001, 8002, 50, 500.00, 498.00, 0, 2.00, 0, 9002, DATE '2026-12-26');
INSERT INTO vorna_fin.recebimento_fatura (id_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa, data,
       valor_bruto, valor_liquido, acrescimo1, conta_acrescimo1) VALUES
  (5003, 8003, 51, DATE '2026-12-26', 300.00, 301.00, 1.00, 9001)
)SQL";

// Fixture for the settled tab: the base screen plus recorded receipts. Tests call the form's
// handlers directly and then check both the screen and the tables. Lista has to run before VaiPara
// or Detalhe, because those read whatever the last search left open.
class Liquidados : public Liquidacao {
public:
    void SetUp() override {
        Liquidacao::SetUp();
        // The receipts refer to titles 8001 to 8003, so they go in after the base SetUp has
        // created those.
        Semeia(QString::fromUtf8(kRecebidos));
        // Grants the cancel right on this screen object only. A test that creates a new screen
        // loses this value and gets what the new screen read for itself.
        tela->cancelar_liquidacao = 1;
    }
    // The default period takes in the receipts of 26/12 and leaves out R-6's of 20/12; a test
    // passes 1 December to bring that one in. The dates are set after EntraLiquidados, so the
    // search uses these. The type filter is not reset here, so a type chosen earlier still
    // applies.
    void Lista(QDate de = QDate(2026, 12, 21), QDate ate = QDate(2026, 12, 31)) {
        tela->PageControl1->SetActivePage(tela->TabLiquidados);
        tela->EntraLiquidados();
        tela->AdrockDateTimeEdit1->SetDate(de);
        tela->AdrockDateTimeEdit2->SetDate(ate);
        tela->SpeedButton1Click(tela->SpeedButton1);
    }
    // One text per row in the query's current order, so a comparison checks sorting as well as
    // content. The walk ends past the last row: call VaiPara again before acting on a particular
    // settlement.
    QStringList Linhas() {
        QStringList l;
        data::TQuery &q = tela->Q_Baixa;
        for (q.First(); !q.Eof(); q.Next())
            l << q.FieldByName("ESPECIE").AsString() + " " + q.FieldByName("DOCUMENTO").AsString() + " " +
                     pagamentos::FormataValor(q.FieldByName("VALOR").AsCurrency());
        return l;
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the document is
    // printed to show which search failed. The function returns void because gtest's fatal
    // assertions need that.
    void VaiPara(const char *documento) {
        ASSERT_TRUE(tela->Q_Baixa.Locate("DOCUMENTO", QString::fromLatin1(documento))) << documento;
    }
    // Reads through the data source rather than a fixed query, so it follows whatever detail
    // belongs to the current row, bank or cash. With no data set, or a closed one, the result is
    // an empty list.
    QStringList Detalhe() {
        QStringList l;
        data::TDataSet *d = tela->DS_Detalhe.DataSet();
        if (!d || !d->Active()) return l;
        for (d->First(); !d->Eof(); d->Next())
            l << d->FieldByName("NUMERO_TITULO").AsString() + " " + pagamentos::FormataValor(d->FieldByName("VALOR_LIQUIDO").AsCurrency());
        return l;
    }
    // Open means that data_baixa is null. A partly received title also has it null, so true does
    // not mean that nothing was received.
    static bool Aberto(int titulo) {
        return testdb::Scalar("SELECT data_baixa FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = $1",
                              {titulo})
            .isNull();
    }
};

TEST_F(Liquidados, ListsTheSettlementsOfThePeriod) {
    Lista();
    // A bank movement is one row however many titles it holds; a cash receipt is a row of its own
    // under the title's number.
    EXPECT_EQ(Linhas(), (QStringList{"DEP DIVERSOS 1.508,10", "T I T R-3 301,00"}));
    // 1.508,10 of the movement plus 301,00 of R-3 gives 1.809,10. R-6's 80,00 lies outside the
    // period and is not counted.
    EXPECT_EQ(tela->Label_ValorTotal->Caption(), "1.809,10");
    EXPECT_EQ(tela->Label_Quantidade->Caption(), "2");
    VaiPara("DIVERSOS");
    EXPECT_EQ(Detalhe(), (QStringList{"R-1 1.010,10", "R-2 498,00"}));
    EXPECT_TRUE(tela->SpeedButton2->Enabled());
    VaiPara("R-3");
    EXPECT_EQ(Detalhe(), (QStringList{"R-3 301,00"}));
    // Taking a single title out applies to a bank receipt, so the button goes off on a cash row
    // even though the user has the right.
    EXPECT_FALSE(tela->SpeedButton2->Enabled());
    // by type, and a wider period
    tela->DBLookupComboBox2->SetKeyValue(51);
    // Type 51 drops the bank movement, recorded with type 50, although its date is inside the
    // period; the earlier start brings in R-6.
    Lista(QDate(2026, 12, 1));
    EXPECT_EQ(Linhas(), (QStringList{"T I T R-6 80,00", "T I T R-3 301,00"}));
}

// A column title sorts the settlements; F9 runs the list again in that
// order, Esc leaves.
TEST_F(Liquidados, SortingSearchKeyAndEsc) {
    Lista();
    ui::TColumn *valor = tela->DBGrid1->Columns()->Items(5);
    // The column is taken by position, so this stops the test if the grid's layout changes, before
    // a click sorts by some other field.
    ASSERT_EQ(valor->FieldName(), "VALOR");
    tela->DBGrid1->OnTitleClick(valor);
    EXPECT_EQ(Linhas(), (QStringList{"T I T R-3 301,00", "DEP DIVERSOS 1.508,10"}));
    tela->AdrockDateTimeEdit1->SetDate(QDate(2026, 12, 1));
    ui::Word f9 = ui::VK_F9;
    tela->HandleKeyDown(tela->DBGrid1, f9, {});
    // the wider period, still by value
    EXPECT_EQ(Linhas(), (QStringList{"T I T R-6 80,00", "T I T R-3 301,00", "DEP DIVERSOS 1.508,10"}));
    ASSERT_TRUE(tela->Visible());
    ui::Word esc = ui::VK_ESCAPE;
    tela->HandleKeyDown(tela->DBGrid1, esc, {});
    EXPECT_FALSE(tela->Visible());
}

// Undoing each kind reopens its titles and leaves the rest as it was.
TEST_F(Liquidados, UndoEachKind) {
    // The counts are cumulative, since the cases share one set of data and are not seeded again.
    // After the bank undo two bills remain, 5003 and R-6's; after R-3's undo only R-6's does.
    // Changing the order of the cases means changing the numbers.
    struct Caso {
        const char *documento;
        std::initializer_list<int> reabertos;
        int movimentos, recebimentosTitulo, faturas;
    } casos[] = {{"DIVERSOS", {8001, 8002}, 0, 0, 2}, {"R-3", {8003}, 0, 0, 1}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.documento);
        Lista();
        VaiPara(c.documento);
        // The answer is queued before the click because the question is asked inside the handler,
        // which does not return until it is answered.
        dialogos.Answer(ui::mrYes);
        tela->b_cancelarClick(tela->b_cancelar);
        EXPECT_EQ(dialogos.Last().text, "Deseja Realmente Cancelar a Baixa ?");
        for (int t : c.reabertos) EXPECT_TRUE(Aberto(t)) << t;
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.movimento_bancario"), c.movimentos);
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.recebimento_titulo"), c.recebimentosTitulo);
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.recebimento_fatura"), c.faturas);
        EXPECT_EQ(testdb::Scalar("SELECT valor_recebido FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = $1",
                                 {*c.reabertos.begin()})
                      .toString(),
                  "0.00");
        // each removed receipt stays in its title's cancelled write-offs, by this user
        for (int t : c.reabertos)
            EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.v_cancelamento_tit_receber WHERE usuario = 'OPERADOR'"
                            " AND valor > 0 AND data_baixa IS NOT NULL AND data_cancelamento IS NOT NULL"
                            " AND sequencial_titulo_receber = $1",
                            {t}),
                      1)
                << t;
    }
    // Two receipts from the bank movement and one from the bill: the history keeps a row per
    // title, not per undo.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.v_cancelamento_tit_receber"), 3);
    // the earlier receipt is untouched; the list is empty
    EXPECT_FALSE(Aberto(8006));
    // Lista is not called again after the last undo, so this also checks that the handler itself
    // refreshes the list.
    EXPECT_TRUE(Linhas().isEmpty());
    EXPECT_FALSE(tela->b_cancelar->Enabled());
    // the reopened titles are listed again as open
    ListaPeriodo();
    EXPECT_EQ(Listados(), (QList<qint64>{8001, 8002, 8003, 8004, 8005}));
}

// The same settlement undone from two stations at once: the second waits for
// the first, finds nothing left and says so; nothing is undone twice.
TEST_F(Liquidados, UndoFromTwoStationsUndoesOnce) {
    // desfazB is what the other station does in plain SQL, left uncommitted while this screen
    // tries the same undo. cancelamentos counts only what those statements leave in the history,
    // as the screen's own attempt must add nothing.
    struct Caso {
        const char *nome;
        const char *documento;
        bool tiraTitulo;              // "Ca&ncelar" of one title (else the row's "C&ancelar")
        std::initializer_list<const char *> desfazB;
        int cancelamentos;            // receipts kept as cancelled write-offs
    } casos[] = {
        {"bank", "DIVERSOS", false,
         {"SELECT 1 FROM vorna_fin.movimento_bancario WHERE sequencial_movimento_bancario = 7001 FOR UPDATE",
          "DELETE FROM vorna_fin.recebimento_titulo WHERE sequencial_movimento_bancario = 7001",
          "DELETE FROM vorna_fin.movimento_bancario WHERE sequencial_movimento_bancario = 7001"},
         2},
        {"bill", "R-3", false, {"DELETE FROM vorna_fin.recebimento_fatura WHERE id_recebimento_fatura = 5003"}, 1},
        {"one title", "DIVERSOS", true,
         {"SELECT 1 FROM vorna_fin.movimento_bancario WHERE sequencial_movimento_bancario = 7001 FOR UPDATE",
          "DELETE FROM vorna_fin.recebimento_titulo WHERE sequencial_movimento_bancario = 7001"
          " AND sequencial_titulo_receber = 8001",
          "UPDATE vorna_fin.movimento_bancario SET valor = 498.00 WHERE sequencial_movimento_bancario = 7001"},
         1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        testdb::Exec("DELETE FROM vorna_fin.recebimento_titulo");
        testdb::Exec("DELETE FROM vorna_fin.movimento_bancario");
        testdb::Exec("DELETE FROM vorna_fin.recebimento_fatura WHERE id_recebimento_fatura = 5003");
        // Deleting a receipt by plain SQL also records a cancelled write-off, so the history is
        // emptied after the deletes above. Otherwise the rows of the previous case would be
        // counted in this one.
        testdb::Exec("DELETE FROM vorna_fin.historico_cancelamento_liquida");
        Semeia(QString::fromUtf8(kRecebidos));
        Lista();
        VaiPara(c.documento);
        // The row is chosen before the other station touches it, so the screen acts on a
        // settlement it still shows but that is about to disappear.
        if (c.tiraTitulo) ASSERT_TRUE(tela->Q_Recebimento.Locate("SEQUENCIAL_TITULO_RECEBER", 8001));
        testdb::Corrida b("operador");
        for (const char *sql : c.desfazB) b.Roda(QString::fromLatin1(sql));
        dialogos.ClearMessages();
        dialogos.Answer(ui::mrYes);
        // The process id is that of the screen's session, which lets the other station commit once
        // that session is seen waiting on its locks. The result tells whether the wait happened;
        // without it the case would not have tested the collision.
        const bool esperou = b.ConfirmaQuandoEsperar(PQbackendPID(conexao), [&] {
            if (c.tiraTitulo)
                tela->SpeedButton2Click(tela->SpeedButton2);
            else
                tela->b_cancelarClick(tela->b_cancelar);
        });
        EXPECT_TRUE(esperou);
        EXPECT_EQ(b.Erro(), "");
        ASSERT_FALSE(dialogos.Messages().empty());
        EXPECT_EQ(dialogos.Last().text, QString::fromUtf8("Esta liquidação não existe mais: ela já foi desfeita em outra "
                                                          "estação. Nada foi desfeito."));
        EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.v_cancelamento_tit_receber"), c.cancelamentos);
        // the other receipts are as they were
        EXPECT_FALSE(Aberto(8006));
        // R-2 is reopened only when the whole movement is undone: true for "bank", false for
        // "bill" and for "one title", which takes out R-1 alone. QLatin1String makes this compare
        // the text, not the pointers.
        EXPECT_EQ(Aberto(8002), !c.tiraTitulo && QLatin1String(c.documento) == QLatin1String("DIVERSOS"));
    }
}

TEST_F(Liquidados, NoAnswerChangesNothing) {
    Lista();
    VaiPara("DIVERSOS");
    dialogos.Answer(ui::mrNo);
    tela->b_cancelarClick(tela->b_cancelar);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.recebimento_titulo"), 2);
    EXPECT_FALSE(Aberto(8001));
    // An empty history shows that the refusal came before any delete, not that a delete was made
    // good afterwards.
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.v_cancelamento_tit_receber"), 0);
}

// Taking one of two titles out keeps the movement with the other's net;
// taking the last one removes it. Only that title is reopened.
TEST_F(Liquidados, TakeOutOneThenTheLast) {
    Lista();
    VaiPara("DIVERSOS");
    ASSERT_TRUE(tela->Q_Recebimento.Locate("SEQUENCIAL_TITULO_RECEBER", 8001));
    tela->SpeedButton2Click(tela->SpeedButton2);
    EXPECT_TRUE(Aberto(8001));
    EXPECT_FALSE(Aberto(8002));
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.v_cancelamento_tit_receber WHERE sequencial_titulo_receber = 8001"), 1);
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.v_cancelamento_tit_receber"), 1);
    EXPECT_FALSE(Aberto(8003));
    // 1508.10 less R-1's net of 1010.10 leaves 498.00, the net of R-2.
    EXPECT_EQ(testdb::Scalar("SELECT valor FROM vorna_fin.movimento_bancario WHERE sequencial_movimento_bancario = 7001")
                  .toString(),
              "498.00");
    // The account's balance has to follow the reduced movement, the only one on this account here.
    EXPECT_EQ(testdb::Scalar("SELECT saldo_dia FROM vorna_fin.saldo_conta WHERE sequencial_conta_corrente = 1").toString(),
              "498.00");
    EXPECT_EQ(Detalhe(), (QStringList{"R-2 498,00"}));
    // No Locate is needed this time: R-2 is the only title left in the detail, so it is the
    // current one.
    tela->SpeedButton2Click(tela->SpeedButton2);
    EXPECT_TRUE(Aberto(8002));
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.movimento_bancario"), 0);
    EXPECT_EQ(Linhas(), (QStringList{"T I T R-3 301,00"}));
}

// Without the cancel right the undo actions are off and refuse when run.
TEST_F(Liquidados, UndoNeedsTheRight) {
    testdb::Exec("UPDATE vorna_rh.funcionario SET cancelar_liquidacao = 0");
    // The screen is built again after the update because it takes the right from the employee's
    // row when created; the old object would keep the 1 set in SetUp.
    F_Recebimento_Titulo->Free();
    tela = ui::CreateForm<TF_Recebimento_Titulo>(nullptr);
    tela->Show();
    tela->DBLookupComboBox1->SetKeyValue(1);
    EXPECT_EQ(tela->cancelar_liquidacao, 0);
    Lista();
    VaiPara("DIVERSOS");
    EXPECT_FALSE(tela->b_cancelar->Enabled());
    EXPECT_FALSE(tela->SpeedButton2->Enabled());
    // Changing the accounts undoes nothing, so it does not depend on the cancel right.
    EXPECT_TRUE(tela->b_modifica->Enabled());
    for (ui::TSpeedButton *b : {tela->b_cancelar, tela->SpeedButton2}) {
        dialogos.ClearMessages();
        // The handlers are called directly, past the disabled buttons, to show that they refuse by
        // themselves. An abort is accepted but not required; the message and the untouched
        // receipts are what count.
        try {
            b == tela->b_cancelar ? tela->b_cancelarClick(b) : tela->SpeedButton2Click(b);
        } catch (const data::EAbort &) {
        }
        EXPECT_EQ(dialogos.Last().text, "Usuário sem permissão para cancelar liquidações !");
    }
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.recebimento_titulo"), 2);
    // a right taken away after the screen opened is seen too
    testdb::Exec("UPDATE vorna_rh.funcionario SET cancelar_liquidacao = 1");
    // The screen's copy says 1 while the database says 0, so the undo is stopped only if the
    // handler reads the right again.
    tela->cancelar_liquidacao = 1;
    testdb::Exec("UPDATE vorna_rh.funcionario SET cancelar_liquidacao = 0");
    try {
        tela->b_cancelarClick(tela->b_cancelar);
    } catch (const data::EAbort &) {
    }
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.recebimento_titulo"), 2);
}

// The accounts of a recorded receipt change; its amounts do not, whatever
// is typed.
TEST_F(Liquidados, ChangesOnlyTheAccounts) {
    struct Caso {
        const char *documento;
        const char *sql;
    } casos[] = {
        {"R-3", "SELECT conta_acrescimo1 || '|' || conta_desconto1 || '|' || valor_bruto || '|' || valor_liquido"
                " FROM vorna_fin.recebimento_fatura WHERE id_recebimento_fatura = 5003"},
        {"DIVERSOS", "SELECT conta_acrescimo1 || '|' || conta_desconto1 || '|' || valor_bruto || '|' || valor_liquido"
                     " FROM vorna_fin.recebimento_titulo WHERE sequencial_titulo_receber = 8001"},
    };
    // In the same order as casos. The accounts are stored as keys: 3.1.02 is 9002 and 3.1.01 is
    // 9001, so the two end up swapped. Joining with || gives null if any part is null, so R-3's
    // match also shows that its discount account, empty in the seed, was written.
    const char *esperado[] = {"9002|9001|300.00|301.00", "9002|9001|1000.00|1010.10"};
    int i = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.documento);
        Lista();
        VaiPara(c.documento);
        bool valorBloqueado = false;
        // Set before the click, as the dialog opens and closes inside b_modificaClick. If the cast
        // fails, the ASSERT leaves only this lambda; valorBloqueado then stays false and the check
        // after the click fails too.
        dialogos.OnModal = [&](ui::TCustomForm *f) {
            auto *d = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe *>(f);
            ASSERT_NE(d, nullptr);
            valorBloqueado = d->DBEdit1->ReadOnly() && d->DBEdit6->ReadOnly() && d->DBEdit7->ReadOnly();
            data::TQuery &w = *d->MainTable;
            EXPECT_EQ(w.FieldByName("CONTA_CA1").AsString(), "3.1.01");
            w.FieldByName("CONTA_CA1").SetAsString("3.1.02");
            w.FieldByName("CONTA_CD1").SetAsString("3.1.01");
            // Writes to the data set directly, past the read-only edits. The stored net must still
            // be 301.00 or 1010.10, so saving has to leave the amounts out.
            w.FieldByName("VALOR_LIQUIDO").SetAsString("1.00");
            Clica(d->B_Grava);
        };
        tela->b_modificaClick(tela->b_modifica);
        EXPECT_TRUE(valorBloqueado);
        EXPECT_EQ(testdb::Scalar(QString::fromLatin1(c.sql)).toString(), QString::fromLatin1(esperado[i++]));
        // the work query has its own statement back
        EXPECT_TRUE(tela->Q_Recebimento_Titulo.SQLText().contains("WORK_RECEBIMENTO"));
    }
}

// In return mode an undo stays in the wizard's open transaction.
TEST_F(Liquidados, ReturnModeUndoCommitsNothing) {
    tela->Em_Devolucao = true;
    Lista();
    VaiPara("DIVERSOS");
    // Stands in for the transaction the wizard would have open; the handler must work inside it
    // and neither commit nor end it.
    db->StartTransaction();
    dialogos.Answer(ui::mrYes);
    tela->b_cancelarClick(tela->b_cancelar);
    ASSERT_TRUE(db->InTransaction());
    // NaSessao reads on the screen's own connection and sees the movement gone; Conta reads from
    // outside the transaction and still finds it, which proves that nothing was committed.
    EXPECT_EQ(NaSessao("SELECT count(*) FROM vorna_fin.movimento_bancario"), "0");
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.movimento_bancario"), 1);
    db->Rollback();
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.recebimento_titulo"), 2);
    EXPECT_FALSE(Aberto(8001));
}

} // namespace
