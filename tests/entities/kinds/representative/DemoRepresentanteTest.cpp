// The agent screen and its dialogs open from the entity screen on the demo
// rows, as Cadastros → "Entidade" → "Agente" → "&Detalhe" reaches them.
#include "entities/core/EntidadeFixture.h"
#include "entities/core/U_Entidade2_Tipos.h"
#include "entities/kinds/representative/U_Entidade2_Representante.h"

using namespace ui;

namespace {

// Opens the agent screen on the demo rows and walks through three of its dialogs. The demo data is
// loaded once for the suite and reset at its end, so suites run later do not find it. The single
// modal handler serves the screen and the dialogs opened from it.
class DemoRepresentante : public frametest::DataBaseFixture {
protected:
    static void SetUpTestSuite() {
        testdb::Reset();
        testdb::LoadDemo();
    }
    static void TearDownTestSuite() { testdb::Reset(); }
};

TEST_F(DemoRepresentante, TheManagerOpensWithItsListsAndDialogs) {
    ScriptedDialogs dlg;
    QStringList vistos;
    auto *e = CreateForm<TF_Entidade2_Detalhe>(nullptr);
    e->PreparaDetalhe(1004, false);
    e->situacao = "A";
    // Clicks made in the agent screen's branch open further modal forms, which call this same
    // handler again before the first call ends. Each form notes its name on entry, so `vistos`
    // holds the screen first and then its dialogs in click order.
    dlg.OnModal = [&](TCustomForm *f) {
        vistos << f->Name();
        if (auto *r = dynamic_cast<TF_Entidade2_Representante *>(f)) {
            EXPECT_EQ(r->rgTipoAgente->ItemIndex(), 1);
            EXPECT_TRUE(r->gbComissaoEquipe->Visible());
            EXPECT_EQ(r->Q_Linha->RecordCount(), 2);
            EXPECT_EQ(r->Q_Setor->RecordCount(), 2);
            EXPECT_EQ(r->Q_Cliente_Representante->RecordCount(), 1);
            EXPECT_EQ(r->Q_Suplente->RecordCount(), 1);
            EXPECT_EQ(r->Q_AgenteVendedor->RecordCount(), 1);
            EXPECT_EQ(r->Q_PagamentoComissao->RecordCount(), 2);
            EXPECT_EQ(r->Q_Numeracao_Pedidos->RecordCount(), 1);
            EXPECT_EQ(r->Q_Tipo_Comissao->FieldByName("COMISSAO_FIXA").AsString(), "3");
            EXPECT_TRUE(entidadeteste::Clica(r->b_modifica_linha));
            EXPECT_TRUE(entidadeteste::Clica(r->SpeedButton7));
            r->PagamentoComissaoClick(1);
            dlg.Answer(mrNo);
        } else if (auto *d = dynamic_cast<TDetailGridBase *>(f)) {
            // A dialog with a row in edit or insert has it cancelled first, so closing leaves
            // nothing pending to ask about or store.
            if (d->MainTable && (d->MainTable->State() == data::TDataSetState::dsEdit ||
                                 d->MainTable->State() == data::TDataSetState::dsInsert))
                d->MainTable->Cancel();
        }
        f->Close();
    };
    // The opening is modal: the handler has closed all the forms by the time this returns.
    entidade::AbreTela(entidade::TipoRepresentante);
    dlg.OnModal = nullptr;
    e->Free();
    EXPECT_EQ(vistos, (QStringList{"F_Entidade2_Representante", "F_Entidade2_Representante_Detalhe_Linha",
                                   "F_Entidade2_Representante_Detalhe_Suplente", "F_CriterioPagamentoComissao"}));
}

} // namespace
