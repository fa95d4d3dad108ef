// The returns wizard's settlement step: the settlement screen in return
// mode on the returned client's titles, inside the wizard's transaction.
#include "receivables/settlement/LiquidacaoFixture.h"

#include "receivables/titles/U_DevolucaoMercadoriaAssistente.h"

namespace {

using namespace liquidacao;

TEST_F(Liquidacao, TheReturnsWizardOpensTheSettlementInReturnMode) {
    F_Recebimento_Titulo->Free();
    tela = nullptr;
    // a title of client 10 on another local: return mode takes every local
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET codigo_empresa_local = 2 WHERE sequencial_titulo_receber = 8003");
    auto *w = ui::CreateForm<TF_DevolucaoMercadoriaAssistente>(nullptr);
    w->edtCliente->SetText("10");
    w->chkIntegral->SetChecked(true);
    bool devolucao = false, total = false, travado = true;
    QString cliente;
    QList<qint64> titulos;
    int recebidos = -1;
    dialogos.OnModal = [&](ui::TCustomForm *f) {
        if (auto *d = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe *>(f)) {
            Clica(d->B_Grava);
            return;
        }
        auto *t = dynamic_cast<TF_Recebimento_Titulo *>(f);
        ASSERT_NE(t, nullptr);
        tela = t;
        devolucao = t->Em_Devolucao;
        total = t->Devolucao_Total;
        cliente = t->Label2->Caption();
        for (ui::TControl *c : std::initializer_list<ui::TControl *>{t->DBLookupComboBox1, t->DBLookupComboBox3,
                                                                    t->DataBase, t->ComboBox1, t->Edit2, t->b_cliente})
            travado = travado && !c->Enabled();
        titulos = Listados();
        // a total return settles by cancellation for nothing, uncommitted (the
        // working company is the row's local: 8002's has its parameters)
        Vai(8002);
        Tipo(53);
        Clica(t->b_baixar);
        recebidos = NaSessao("SELECT count(*) FROM vorna_fin.recebimento_fatura WHERE sequencial_titulo_receber = 8002"
                             " AND valor_bruto = 0").toInt();
        tela = nullptr;
    };
    w->btnBaixaTitulo->Click();
    EXPECT_TRUE(devolucao);
    EXPECT_TRUE(total);
    EXPECT_TRUE(travado);
    EXPECT_EQ(cliente, "CASA BOI GORDO");
    EXPECT_EQ(titulos, (QList<qint64>{8001, 8002, 8003, 8005}));
    EXPECT_EQ(recebidos, 1);
    EXPECT_FALSE(w->btnBaixaTitulo->Enabled());
    // the wizard's transaction holds it until "Concluir"; closing rolls it back
    EXPECT_TRUE(db->InTransaction());
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.recebimento_fatura WHERE sequencial_titulo_receber = 8002"), 0);
    w->Close();
    w->Free();
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_fin.recebimento_fatura WHERE sequencial_titulo_receber = 8002"), 0);
    EXPECT_TRUE(testdb::Scalar("SELECT data_baixa FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = 8002")
                    .isNull());
}

} // namespace
