// The approval desk offscreen: its first list and enabling, the password
// re-entry before an action, a walk over the selection that a refused row
// ends with the list refreshed and the timer running again.
#include "payables/approval/U_AprovacaoTituloPagar.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "payables/approval/AprovacaoTeste.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/UiTesting.h"

using aprovacaoteste::Sessao;

namespace {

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
    QStringList Lista() {
        QStringList l;
        data::TQuery *q = F_AprovacaoTituloPagar->Q_Titulo;
        for (int i = 0; i < q->RecordCount(); ++i)
            l << q->FieldByName("TIPO").ValueAt(i).toString() + ":" + q->FieldByName("CHAVE").ValueAt(i).toString();
        return l;
    }
    // The password dialog answers with `senha` (empty: cancelled).
    void Senha(ui::ScriptedDialogs &dlg, const QString &senha) {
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
    EXPECT_TRUE(f->AdrockRadioButton2->Checked());
    EXPECT_EQ(Lista(), QStringList({"M:2005", "T:1002"}));   // by due date
    // The enabling of the first row is there without a focus change.
    EXPECT_TRUE(f->b_Aprovar->Enabled());
    EXPECT_FALSE(f->b_vistar->Enabled());
    EXPECT_EQ(f->btnDetalhes->Caption(), "Detalhes Movimento");
    EXPECT_TRUE(f->Timer1->Enabled());
    EXPECT_EQ(f->Timer1->Interval(), 300000);
    // Company 1 needs one approval: one approval column.
    f->DBLookupComboBox1->SetKeyValue(1);
    f->SpeedButton1->Click();
    EXPECT_TRUE(f->cxGridDBTableView1->GetColumnByFieldName("USUARIO_APROVACAO")->Visible());
    EXPECT_FALSE(f->cxGridDBTableView1->GetColumnByFieldName("APROVACAO1")->Visible());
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

    Senha(dlg, "");
    ui::user::Click(f->b_vistar);
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.titulo_pagar_aprovacao WHERE usuario = 'APV_APROVADOR' "
                             "AND tipo = 'V'").toLongLong(), 0);

    // Every pending row: his own (1030) is skipped; the walk stops at the first
    // refused one; the rows before it keep their endorsement.
    testdb::Exec("UPDATE vorna_rh.funcionario_subordinado SET aprovacao_titulo = 0 WHERE codigo_subordinado = 1 "
                 "AND codigo_funcionario = 3");
    Senha(dlg, aprovacaoteste::Senha());
    f->cxGridDBTableView1->SelectAll();
    ui::user::Click(f->b_vistar);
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
    for (const auto &p : f->UltimosPassos())
        EXPECT_NE(int(p.resultado), int(aprovacao::Resultado::Recusado)) << p.motivo.toStdString();
    EXPECT_TRUE(Lista().isEmpty());
    f->AdrockRadioButton2->SetChecked(true);
    EXPECT_TRUE(Lista().contains("T:1001"));
    EXPECT_TRUE(Lista().contains("O:4001"));
    EXPECT_TRUE(f->Timer1->Enabled());
}
