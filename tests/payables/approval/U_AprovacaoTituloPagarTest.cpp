// The approval desk offscreen: its first list and enabling, the password
// re-entry before an action, a walk over the selection that a refused row
// ends with the list refreshed and the timer running again.
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payables/approval/U_AprovacaoTituloPagar.h"
#include "payables/approval/U_Aprovacao_Consultas.h"
#include "payables/approval/U_AprovacaoTituloPagarDetalhe.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "payables/approval/AprovacaoTeste.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/UiTesting.h"

#include <QItemSelectionModel>
#include <QTableView>

using aprovacaoteste::Sessao;

namespace {

// Drives the approval desk through its controls and checks its list, its buttons and the approval
// table. Abre is separate from SetUp so that a test can first change the user or the rows;
// Detalhes, the fixture built on this one, opens the desk itself after adding the data its screens
// join. Rows are named "kind:key", as in "T:1001", and that text leads from the list to the grid
// row. Modal screens are answered or recorded by the OnModal handler while they exist. The timer
// is off during a detail screen and must run again after it.
class Mesa : public Sessao {
protected:
    void Abre() {
        F_AprovacaoTituloPagar = ui::CreateForm<TF_AprovacaoTituloPagar>(nullptr);
        F_AprovacaoTituloPagar->Show();
    }
    void TearDown() override {
        ui::FreeAndNil(F_AprovacaoTituloPagar);
        Sessao::TearDown();
    }
    // Texts come in list order, so an index in this list is also used as the row index in the
    // grid.
    QStringList Lista() {
        QStringList l;
        data::TQuery *q = F_AprovacaoTituloPagar->Q_Titulo;
        for (int i = 0; i < q->RecordCount(); ++i)
            l << q->FieldByName("TIPO").ValueAt(i).toString() + ":" +
                     q->FieldByName("CHAVE").ValueAt(i).toString();
        return l;
    }
    // The password dialog answers with `senha` (empty: cancelled).
    void Senha(ui::ScriptedDialogs &dlg, const QString &senha) {
        // senha is copied into the handler, which runs after this method has returned. Modal forms
        // other than the password dialog get no answer here.
        dlg.OnModal = [senha](ui::TCustomForm *f) {
            auto *d = dynamic_cast<TF_Login_Confirmacao *>(f);
            if (!d) return;
            if (senha.isEmpty()) {
                d->B_Cancela->Click();
                return;
            }
            d->Senha->SetText(senha);
            d->B_OK->Click();
        };
    }
};

} // namespace

TEST_F(Mesa, AnApproverStartsOnTheEndorsedListWithTheFirstRowsControlsSet) {
    ui::ScriptedDialogs dlg;
    Abre();
    TF_AprovacaoTituloPagar *f = F_AprovacaoTituloPagar;
    // AdrockRadioButton2 is the endorsed list, AdrockRadioButton1 the pending one and
    // AdrockRadioButton3 the approved one.
    EXPECT_TRUE(f->AdrockRadioButton2->Checked());
    EXPECT_EQ(Lista(), QStringList({"M:2005", "T:1002"})); // by due date
    // The enabling of the first row is there without a focus change.
    EXPECT_TRUE(f->b_Aprovar->Enabled());
    EXPECT_FALSE(f->b_vistar->Enabled());
    // The caption follows the kind of the current row, here the movement M:2005.
    EXPECT_EQ(f->btnDetalhes->Caption(), "Detalhes Movimento");
    EXPECT_TRUE(f->Timer1->Enabled());
    EXPECT_EQ(f->Timer1->Interval(), 300000);
    // Company 1 needs one approval: one approval column.
    f->DBLookupComboBox1->SetKeyValue(1);
    f->SpeedButton1->Click();
    EXPECT_TRUE(f->cxGridDBTableView1->GetColumnByFieldName("USUARIO_APROVACAO")->Visible());
    EXPECT_FALSE(f->cxGridDBTableView1->GetColumnByFieldName("APROVACAO1")->Visible());
    // Back to the entry for all companies, where key 0 stands for "<Todas>"; the change of list
    // below reads the rows again.
    f->DBLookupComboBox1->SetKeyValue(0);

    f->AdrockRadioButton1->SetChecked(true);
    EXPECT_EQ(Lista().size(), 11);
    EXPECT_TRUE(f->b_vistar->Enabled());
    // With "<Todas>" the largest requirement (company 2's two) decides.
    EXPECT_TRUE(f->cxGridDBTableView1->GetColumnByFieldName("APROVACAO1")->Visible());
    EXPECT_TRUE(f->cxGridDBTableView1->GetColumnByFieldName("APROVACAO2")->Visible());
    EXPECT_FALSE(f->cxGridDBTableView1->GetColumnByFieldName("APROVACAO3")->Visible());
}

TEST_F(Mesa, AUserWithoutAnEmployeeRowStartsOnPendingWithNothingToDo) {
    ui::ScriptedDialogs dlg;
    // Como comes before Abre, as the starting list and the enabling depend on the user found at
    // opening.
    Como("apv_semfunc");
    Abre();
    TF_AprovacaoTituloPagar *f = F_AprovacaoTituloPagar;
    EXPECT_TRUE(f->AdrockRadioButton1->Checked());
    EXPECT_TRUE(Lista().isEmpty());
    EXPECT_FALSE(f->b_vistar->Enabled() || f->b_Aprovar->Enabled() || f->b_redirecionar->Enabled() ||
                 f->b_seleciona->Enabled());
    EXPECT_EQ(f->DBGrid1->DataSource()->DataSet()->RecordCount(), 0);
}

TEST_F(Mesa, ACancelledPasswordDoesNothingAndAWalkEndsAtARefusedRowWithTheListRefreshed) {
    ui::ScriptedDialogs dlg;
    Abre();
    TF_AprovacaoTituloPagar *f = F_AprovacaoTituloPagar;
    f->AdrockRadioButton1->SetChecked(true);
    f->cxGridDBTableView1->SelectAll();

    // An empty text cancels the dialog, and the walk must not start: this user has no endorsement
    // in the table afterwards.
    Senha(dlg, "");
    ui::user::Click(f->b_vistar);
    EXPECT_EQ(testdb::Scalar(
                  "SELECT count(*) FROM vorna_fin.titulo_pagar_aprovacao WHERE usuario = 'APV_APROVADOR' "
                  "AND tipo = 'V'")
                  .toLongLong(),
              0);

    // Every pending row: his own (1030) is skipped; the walk stops at the first
    // refused one; the rows before it keep their endorsement.
    testdb::Exec(
        "UPDATE vorna_rh.funcionario_subordinado SET aprovacao_titulo = 0 WHERE codigo_subordinado = 1 "
        "AND codigo_funcionario = 3");
    // The flag was taken away after the list had been read, so the grid still offers rows that are
    // refused when the endorsement is attempted.
    Senha(dlg, aprovacaoteste::Senha());
    f->cxGridDBTableView1->SelectAll();
    ui::user::Click(f->b_vistar);
    // The steps of the last walk in order. A refusal ends the walk, so it has to be the last step.
    const auto &passos = f->UltimosPassos();
    ASSERT_FALSE(passos.empty());
    EXPECT_EQ(int(passos.back().resultado), int(aprovacao::Resultado::Recusado));
    EXPECT_TRUE(passos.back().motivo.contains("não participa")) << passos.back().motivo.toStdString();
    ASSERT_FALSE(dlg.Messages().empty());
    EXPECT_TRUE(dlg.Last().text.contains("não participa")) << dlg.Last().text.toStdString();
    EXPECT_TRUE(f->Timer1->Enabled());
    // Refreshed: the hierarchy's rows left with the flag.
    EXPECT_FALSE(Lista().contains("T:1001"));
}

TEST_F(Mesa, EndorsedRowsLeaveThePendingListForTheEndorsedOne) {
    ui::ScriptedDialogs dlg;
    Como("apv_vistador");
    Abre();
    TF_AprovacaoTituloPagar *f = F_AprovacaoTituloPagar;
    EXPECT_TRUE(f->AdrockRadioButton1->Checked());
    ASSERT_TRUE(Lista().contains("T:1001"));
    Senha(dlg, aprovacaoteste::Senha());
    f->cxGridDBTableView1->SelectAll();
    ui::user::Click(f->b_vistar);
    // Skipped rows are acceptable here, refused ones are not. An empty list of steps would pass
    // this loop; the pending list, empty below although it held T:1001, shows that the walk took
    // place.
    for (const auto &p : f->UltimosPassos())
        EXPECT_NE(int(p.resultado), int(aprovacao::Resultado::Recusado)) << p.motivo.toStdString();
    EXPECT_TRUE(Lista().isEmpty());
    f->AdrockRadioButton2->SetChecked(true);
    EXPECT_TRUE(Lista().contains("T:1001"));
    EXPECT_TRUE(Lista().contains("O:4001"));
    EXPECT_TRUE(f->Timer1->Enabled());
}

TEST_F(Mesa, ARowTheUserMayNotApproveSaysWhyAndEverySituationListsAtOnce) {
    ui::ScriptedDialogs dlg;
    // His own item, endorsed: "Aprovar" is offered on it, the walk leaves it.
    testdb::Exec("UPDATE vorna_fin.titulo_pagar SET situacao_aprovacao = 'V' WHERE sequencial_titulo_pagar = 1030");
    // Opened after the UPDATE, so that title 1030 is already in the endorsed list the desk starts
    // on.
    Abre();
    TF_AprovacaoTituloPagar *f = F_AprovacaoTituloPagar;
    const int i = Lista().indexOf("T:1030");
    ASSERT_GE(i, 0) << Lista().join(' ').toStdString();
    // Focus and selection are separate: focus decides which buttons are enabled, the selection
    // decides which rows the walk takes. Both are set to the same row.
    f->cxGridDBTableView1->SetFocusedRowIndex(i);
    ASSERT_TRUE(f->b_Aprovar->Enabled());
    // that row alone selected
    auto *tabela = qobject_cast<QTableView *>(f->cxGrid1->Widget());
    ASSERT_TRUE(tabela);
    // Works on the Qt table under the grid, because SelectAll would take the other rows too.
    // ClearAndSelect drops a previous selection and Rows extends the index in column 0 to its
    // whole row.
    tabela->selectionModel()->select(tabela->model()->index(i, 0),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ASSERT_EQ(f->cxGridDBTableView1->SelectedRowCount(), 1);
    Senha(dlg, aprovacaoteste::Senha());
    ui::user::Click(f->b_Aprovar);
    bool disse = false;
    for (const auto &m : dlg.Messages())
        disse = disse || m.text.contains(QString::fromUtf8("Título 1030: criado pelo próprio usuário"));
    EXPECT_TRUE(disse) << dlg.Texts().join(" / ").toStdString();
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.titulo_pagar_aprovacao WHERE sequencial_titulo_pagar = 1030")
                  .toLongLong(),
              0);

    // Each situation's button lists its rows as it is chosen, "Aprovados" too.
    const auto lista = [&](aprovacao::Situacao s) {
        data::TQuery q;
        aprovacao::AbreLista(q, s, 0, 0, f->AdrockDateTimeEdit2->Date(), f->AdrockDateTimeEdit1->Date());
        QStringList l;
        for (int r = 0; r < q.RecordCount(); ++r)
            l << q.FieldByName("TIPO").ValueAt(r).toString() + ":" + q.FieldByName("CHAVE").ValueAt(r).toString();
        return l;
    };
    // T:1002 is present now and absent after the click, so a list that was not read again cannot
    // pass.
    ASSERT_TRUE(Lista().contains("T:1002"));
    ui::user::Click(f->AdrockRadioButton3);
    EXPECT_TRUE(f->AdrockDateTimeEdit1->Visible());
    EXPECT_FALSE(Lista().contains("T:1002"));
    EXPECT_EQ(Lista(), lista(aprovacao::Situacao::Aprovados));
    ui::user::Click(f->AdrockRadioButton1);
    EXPECT_EQ(Lista(), lista(aprovacao::Situacao::Pendentes));
    ui::user::Click(f->AdrockRadioButton2);
    EXPECT_EQ(Lista(), lista(aprovacao::Situacao::Vistados));
}

TEST_F(Mesa, AWrongPasswordIsClearedFromTheFieldAndNothingIsDone) {
    ui::ScriptedDialogs dlg;
    Abre();
    TF_AprovacaoTituloPagar *f = F_AprovacaoTituloPagar;
    f->cxGridDBTableView1->SelectAll();
    const auto registros = [] { return testdb::Scalar("SELECT count(*) FROM vorna_fin.titulo_pagar_aprovacao").toLongLong(); };
    const qint64 antes = registros();
    // Starts as a text the field will not hold: finding "" at the end proves both that the handler
    // ran and that the field was cleared.
    QString depois = "?";
    dlg.OnModal = [&](ui::TCustomForm *form) {
        auto *d = dynamic_cast<TF_Login_Confirmacao *>(form);
        if (!d) return;
        d->Senha->SetText("nao-e-esta");
        // OK with a wrong password leaves the dialog open, which lets the next line read the
        // field; B_Cancela then ends it.
        d->B_OK->Click();
        depois = d->Senha->Text();
        d->B_Cancela->Click();
    };
    ui::user::Click(f->b_Aprovar);
    EXPECT_EQ(depois, "");
    ASSERT_FALSE(dlg.Messages().empty());
    EXPECT_EQ(dlg.Messages().front().text, QString::fromUtf8("Senha e usuário não combinam !"));
    EXPECT_EQ(registros(), antes);
}

namespace {

class Detalhes : public Mesa {
protected:
    // The statements prepare the rows before Abre, because the desk reads its list on opening.
    // COALESCE fills in missing values only and ON CONFLICT DO NOTHING leaves existing rows alone,
    // so what the shared seed already set is kept. The desk is left on the pending list, from
    // which most tests pick their rows.
    void SetUp() override {
        Mesa::SetUp();
        // the approver may see every user's titles of the kind
        testdb::Exec("UPDATE vorna_rh.funcionario SET visualizar_titulo_pagar = 1");
        // what the title list joins: the currency index and the collection place
        testdb::Exec("INSERT INTO vorna_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$')"
                     " ON CONFLICT DO NOTHING");
        testdb::Exec("UPDATE vorna_fin.titulo_pagar SET codigo_indice = COALESCE(codigo_indice, 1),"
                     " codigo_empresa_local = COALESCE(codigo_empresa_local, codigo_empresa)");
        testdb::Exec("INSERT INTO vorna_fin.especie_titulo_usuario (id_especie_titulo, usuario)"
                     " SELECT sequencial_especie_titulo, 'APV_APROVADOR' FROM vorna_fin.especie_titulo ON CONFLICT DO NOTHING");
        Abre();
        F_AprovacaoTituloPagar->AdrockRadioButton1->SetChecked(true);
    }
    void Vai(const QString &tipoChave) {
        const int i = Lista().indexOf(tipoChave);
        ASSERT_GE(i, 0) << tipoChave.toStdString();
        F_AprovacaoTituloPagar->cxGridDBTableView1->SetFocusedRowIndex(i);
        // RecNo counts from 1 and the grid from 0. The check proves that the query followed the
        // focus, since the detail buttons work on the current record. A failure returns only from
        // Vai.
        ASSERT_EQ(F_AprovacaoTituloPagar->Q_Titulo->RecNo(), i + 1);
    }
    // What the modal screen shows: its class, and its grid's rows as texts of
    // the column (or of every column when empty).
    struct Visto {
        QString classe, caption;
        QStringList linhas;
        // True if Timer1 was off while the modal form was open.
        bool timerParado = false;
        // Filled only for a title's detail: whether it was fully read-only and whether TabSheet1
        // was visible.
        bool somenteLeitura = false, documento = false;
        QString pagina;
    };
    // One entry per modal form. Tests clear it between clicks and expect exactly one, so an extra
    // or missing screen shows.
    std::vector<Visto> vistos;
    // Installs a handler that copies what a form shows, as the form cannot be read after the
    // click. coluna is kept as a pointer, so it has to outlive the clicks; the string literals
    // passed here do.
    void Olha(ui::ScriptedDialogs &dlg, const char *coluna) {
        dlg.OnModal = [this, coluna](ui::TCustomForm *f) {
            Visto v;
            v.classe = f->className();
            v.caption = f->Caption();
            v.timerParado = !F_AprovacaoTituloPagar->Timer1->Enabled();
            if (auto *c = dynamic_cast<TF_Aprovacao_Consulta *>(f))
                for (int i = 0; i < c->Q_Registro->RecordCount(); ++i)
                    v.linhas << c->Q_Registro->FieldByName(coluna).ValueAt(i).toString();
            // For a title's detail the recorded line is the key of the title on screen, whatever
            // coluna says.
            if (auto *d = dynamic_cast<TF_Titulo_Pagar_Detalhe *>(f)) {
                v.linhas << d->MainTable->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString();
                // Read-only takes five conditions together: the field is locked, saving is
                // disabled, the form is in approval mode, leaving is still possible and the save
                // item is hidden.
                v.somenteLeitura = d->DBEdit1->ReadOnly() && !d->B_Grava->Enabled() && d->aprovacao &&
                                   d->B_Sair->Enabled() && !d->Grava1->Visible();
                v.pagina = d->PageControl1->ActivePage()->Name();
                v.documento = d->TabSheet1->TabVisible();
            }
            vistos.push_back(v);
        };
    }
};

} // namespace

TEST_F(Detalhes, EachKindOpensItsRecordReadOnlyAndTheTimerRunsAgain) {
    ui::ScriptedDialogs dlg;
    Olha(dlg, "Chave");
    struct Caso {
        const char *linha, *caption, *chave;
    };
    // The key is that of the record opened, not of the row: occurrence 4001 leads to title 1001,
    // like T:1001 itself, and instruction 3001 leads to receivable title 801.
    const Caso casos[] = {{"T:1001", "Título Pagar Detalhe", "1001"},
                          {"O:4001", "Título Pagar Detalhe", "1001"}, // the occurrence's title
                          {"M:2001", "Detalhes Movimento de Contas", "2001"},
                          {"I:3001", "Detalhes do Título a Receber", "801"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.linha);
        vistos.clear();
        Vai(c.linha);
        ui::user::Click(F_AprovacaoTituloPagar->btnDetalhes);
        ASSERT_EQ(vistos.size(), 1u);
        EXPECT_EQ(vistos[0].caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(vistos[0].linhas, QStringList{c.chave});
        EXPECT_TRUE(vistos[0].timerParado);
        EXPECT_TRUE(F_AprovacaoTituloPagar->Timer1->Enabled());
        if (c.linha[0] == 'T' || c.linha[0] == 'O') {
            // the title's own screens, read-only; an occurrence shows only its occurrences
            EXPECT_EQ(vistos[0].classe, "TF_Titulo_Pagar_Detalhe");
            EXPECT_TRUE(vistos[0].somenteLeitura);
            EXPECT_EQ(vistos[0].documento, c.linha[0] == 'T');
            EXPECT_EQ(vistos[0].pagina, c.linha[0] == 'T' ? "TabSheet1" : "TabSheet5");
            EXPECT_EQ(F_Titulo_Pagar, nullptr); // freed with its detail
        }
    }
    // A failing screen leaves the timer running too.
    dlg.OnModal = [](ui::TCustomForm *) { throw data::Exception("falhou"); };
    Vai("T:1001");
    ui::user::Click(F_AprovacaoTituloPagar->btnDetalhes);
    EXPECT_TRUE(F_AprovacaoTituloPagar->Timer1->Enabled());
}

TEST_F(Detalhes, InvoiceConvertedTitlesApprovalRecordsAndCancellations) {
    ui::ScriptedDialogs dlg;
    Olha(dlg, "Chave");
    Vai("T:1021");
    ui::user::Click(F_AprovacaoTituloPagar->b_Nota);
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].caption, "Detalhes Nota Entrada");
    EXPECT_EQ(vistos[0].linhas, QStringList{"72"});

    // A converted title shows its origin titles, not an invoice.
    vistos.clear();
    Vai("T:1022");
    ui::user::Click(F_AprovacaoTituloPagar->b_Nota);
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].classe, "TF_AprovacaoTituloPagarTitulosConvertido");
    EXPECT_EQ(vistos[0].linhas, QStringList{"1023"});
    EXPECT_TRUE(F_AprovacaoTituloPagar->Timer1->Enabled());

    vistos.clear();
    Olha(dlg, "Motivo");
    Vai("T:1001");
    ui::user::Click(F_AprovacaoTituloPagar->SpeedButton4);
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].linhas, QStringList({"Valor errado", "Vencimento errado"}));
    // An occurrence's history is read by its own key: none.
    vistos.clear();
    // Title 1001, to which occurrence 4001 belongs, has two cancellations; showing them here would
    // mean the wrong key was used.
    Vai("O:4001");
    ui::user::Click(F_AprovacaoTituloPagar->SpeedButton4);
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_TRUE(vistos[0].linhas.isEmpty());
}

TEST_F(Detalhes, ApprovalRecordsAreOneLineEachByTheItemsOwnKey) {
    ui::ScriptedDialogs dlg;
    // This record and the next share the number 2001 in different key columns, one for the
    // movement and one for a title. A search by number alone would list both users.
    testdb::Exec(
        "INSERT INTO vorna_fin.titulo_pagar_aprovacao (tipo, usuario, data, sequencial_movimento_bancario) "
        "VALUES ('V', 'APV_VISTADOR', localtimestamp(0), 2001)");
    // Records of a title with the same number as the movement must not show.
    testdb::Exec(
        "INSERT INTO vorna_fin.titulo_pagar_aprovacao (tipo, usuario, data, sequencial_titulo_pagar) "
        "VALUES ('A', 'APV_DESTINO', localtimestamp(0), 2001)");
    Olha(dlg, "Usuário");
    Vai("M:2001");
    ui::user::Click(F_AprovacaoTituloPagar->SpeedButton2);
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].classe, "TF_Detalhe_Aprovacao_Titulo_Pagar");
    EXPECT_EQ(vistos[0].linhas, QStringList{"APV_VISTADOR"});

    vistos.clear();
    F_AprovacaoTituloPagar->AdrockRadioButton3->SetChecked(true);
    F_AprovacaoTituloPagar->SpeedButton1->Click();
    Vai("T:1018");
    ui::user::Click(F_AprovacaoTituloPagar->SpeedButton2);
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].linhas, QStringList({"APV_APROVADOR2", "APV_APROVADOR", "APV_DESTINO"}));
}

namespace {

// An instruction whose receivable title came from a sales order with
// commission rows: the returns detail, with the order's returned items and
// the agents' current account; without commission rows, the title itself.
TEST_F(Detalhes, InstructionOfAnOrderWithCommissionsOpensTheReturnsDetail) {
    // Clears the tables this test fills. item_pedido goes before produto and
    // motivo_devolucao_venda, whose codes its rows carry, and conta_corrente_agente before
    // especie_comissao.
    for (const char *t : {"vorna_fin.relacionamento_titulo_receber", "vorna_fin.conta_corrente_agente",
                          "vorna_ven.item_pedido", "vorna_ven.produto", "vorna_ven.motivo_devolucao_venda",
                          "vorna_ven.nota_pedido", "vorna_fin.especie_comissao"})
        testdb::Exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    // Ties receivable title 801, the one instruction 3001 leads to, to order 90.
    testdb::Exec("INSERT INTO vorna_fin.relacionamento_titulo_receber VALUES (801, 90)");
    testdb::Exec("INSERT INTO vorna_ven.produto VALUES (1, 'Picanha'), (2, 'Alcatra')");
    testdb::Exec("INSERT INTO vorna_ven.motivo_devolucao_venda VALUES (1, 'Avaria')");
    testdb::Exec("INSERT INTO vorna_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, codigo_produto,"
                 " quantidade_devolvida, desconto, id_motivo_devolucao_venda, tipo_devolucao) VALUES"
                 " (1, 90, 1, 12.5, 80.10, 1, 'D'), (2, 90, 2, 3, 0, NULL, 'B'), (3, 90, 2, 1, 19.90, NULL, 'Q')");
    testdb::Exec("INSERT INTO vorna_ven.nota_pedido VALUES (90, '000451')");
    testdb::Exec("INSERT INTO vorna_fin.especie_comissao VALUES (1, 'Devolução', 'D'), (2, 'Venda', 'C')");
    // Rows 1 and 3 are commissions: 50 + 10 = 60 on a base of 1000 + 200 = 1200. Row 2 is the
    // reversal of 4, whose base of 80 is not added to the 1200.
    testdb::Exec("INSERT INTO vorna_fin.conta_corrente_agente (id_conta_corrente_agente, sequencial_pedido,"
                 " id_especie_comissao, tipo_liberacao, valor, valor_base) VALUES"
                 " (1, 90, 2, 'C', 50.00, 1000.00), (2, 90, 1, 'D', 4.00, 80.00), (3, 90, 2, 'C', 10.00, 200.00)");
    ui::ScriptedDialogs dlg;
    QStringList itens;
    QString classe, pedido, nota, comissao, base, extorno;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        // Taken before the cast, so the second click, which opens another form, is recorded too.
        classe = f->className();
        auto *d = dynamic_cast<TF_AprovacaoTituloPagarDetalhe *>(f);
        if (!d) return;
        pedido = d->Q_Detalhes->FieldByName("SEQUENCIAL_PEDIDO").AsString();
        nota = d->Q_Detalhes->FieldByName("NOTA_SAIDA").AsString();
        // Amounts are compared as text: 80.10 reads "80.1" because ToText drops the final zero.
        for (d->Q_Comissao->First(); !d->Q_Comissao->Eof(); d->Q_Comissao->Next())
            itens << d->Q_Comissao->FieldByName("PRODUTO").AsString() + "|" +
                         d->Q_Comissao->FieldByName("DESCONTO").AsCurrency().ToText() + "|" +
                         d->Q_Comissao->FieldByName("TIPO").AsString() + "|" +
                         d->Q_Comissao->FieldByName("DESCONTO_COMISSAO").AsCurrency().ToText();
        comissao = d->Q_ContaCorrente->FieldByName("VALOR_COMISSAO").AsCurrency().ToText();
        base = d->Q_ContaCorrente->FieldByName("VALOR_PEDIDO").AsCurrency().ToText();
        extorno = d->Q_ContaCorrente->FieldByName("EXTORNO_COMISSAO").AsCurrency().ToText();
        // Checked inside the handler, because the form is already freed when the click returns.
        EXPECT_EQ(d->PageControl1->ActivePage(), d->tsInstrucoes);
        EXPECT_EQ(d->Q_Instrucao->RecordCount(), 2);
        EXPECT_TRUE(d->b_imprime->Enabled());
    };
    Vai("I:3001");
    ui::user::Click(F_AprovacaoTituloPagar->btnDetalhes);
    EXPECT_EQ(classe, "TF_AprovacaoTituloPagarDetalhe");
    EXPECT_EQ(pedido, "90");
    EXPECT_EQ(nota, "000451");
    // items without a discount are left out; the commission of the reversals
    EXPECT_EQ(itens, (QStringList{QString::fromUtf8("Picanha|80.1|Devolução|4"),
                                  QString::fromUtf8("Alcatra|19.9|Quebra de Peso|4")}));
    EXPECT_EQ(base, "1200");
    EXPECT_EQ(comissao, "60");
    EXPECT_EQ(extorno, "4");
    EXPECT_EQ(F_AprovacaoTituloPagarDetalhe, nullptr);
    EXPECT_TRUE(F_AprovacaoTituloPagar->Timer1->Enabled());
    // an order without commission rows: the receivable title directly
    testdb::Exec("DELETE FROM vorna_fin.conta_corrente_agente");
    // Emptied so that the class left by the first click cannot satisfy the check. No Vai is
    // needed: row I:3001 is still the current one.
    classe.clear();
    ui::user::Click(F_AprovacaoTituloPagar->btnDetalhes);
    EXPECT_EQ(classe, "TF_Aprovacao_Consulta");
}

} // namespace
