// The carrier screen on the demo rows, as erp-host reaches it (the entity
// record of a demo carrier, its carrier kind, "&Detalhe"): every tab and the
// three dialogs open on the demo's lists.
#include "entities/core/U_Entidade2_Tipos.h"
#include "entities/kinds/carrier/U_Entidade2_Transportadora.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "frame/FrameFixture.h"
#include "frame/forms/C_BaseComum.h"
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

// A database of the demo rows for this test alone, put back empty after it.
class DemoTransportadora : public frametest::DataBaseFixture {
protected:
    // Resets before loading, so the counts the test expects come from the demo rows alone. The
    // rows are in place before the base fixture sets itself up.
    void SetUp() override {
        testdb::Reset();
        testdb::LoadDemo();
        DataBaseFixture::SetUp();
    }
    // The base fixture finishes first and the database is emptied last, so tests that run later do
    // not find demo rows.
    void TearDown() override {
        DataBaseFixture::TearDown();
        testdb::Reset();
    }
};

} // namespace

TEST_F(DemoTransportadora, EveryTabAndDialogOpensOnTheDemoCarrier) {
    auto *entidade = CreateForm<TF_Entidade2_Detalhe>(nullptr);
    // AbreTela is given only the kind, so the entity record has to be open on carrier 1010 before
    // it is called.
    entidade->PreparaDetalhe(1010, false);
    ScriptedDialogs dlg;
    QStringList dialogos;
    bool abriu = false;
    // The handler is entered again for each dialog opened from the carrier screen. Those calls
    // take the first branch, which notes the caption and cancels; the carrier screen itself goes
    // on to the checks.
    dlg.OnModal = [&](TCustomForm *form) {
        auto *f = dynamic_cast<TF_Entidade2_Transportadora *>(form);
        if (!f) {
            dialogos << form->Caption();
            form->SetModalResult(mrCancel);
            return;
        }
        // The checks sit inside the handler, so without this flag the test would pass if the
        // carrier screen did not open at all.
        abriu = true;
        EXPECT_EQ(f->lblEntidade->Caption(), "Transportadora: 1010 - Transportadora Demonstração 1010 Ltda");
        EXPECT_EQ(f->Q_Rateio_Frete_Compra->RecordCount(), 1);
        EXPECT_EQ(f->Q_Transportadora_Frete_Venda->RecordCount(), 2);
        EXPECT_EQ(f->qryTransportadora_Serie->RecordCount(), 3);
        EXPECT_EQ(f->Q_SerieEmpresa->RecordCount(), 3);
        EXPECT_EQ(f->qryTransportadora_Seguro->RecordCount(), 2);
        EXPECT_EQ(f->qryCND->RecordCount(), 2);
        EXPECT_TRUE(f->chkGerarCte->Checked());
        EXPECT_TRUE(f->chkSerieForaEstado->Checked());
        EXPECT_TRUE(f->chkGerarMdfe->Checked());
        EXPECT_EQ(f->rgTipoSubcontratacao->ItemIndex(), transportadora::CartaFrete);
        EXPECT_EQ(f->cbTipoEmitente->ItemIndex(), 1);
        EXPECT_TRUE(f->PermiteSeguro);
        // Pages are activated one by one, and the trace names the tab on which a check failed.
        for (TPageControl *pc : {f->PageControl1, f->pcFreteVenda, f->pcConhecimento, f->pcCartao})
            for (int i = 0; i < pc->PageCount(); ++i) {
                SCOPED_TRACE(pc->Pages(i)->Caption().toStdString());
                pc->SetActivePage(pc->Pages(i));
                EXPECT_EQ(pc->ActivePage(), pc->Pages(i));
            }
        // showing the CT-e and MDF-e tabs keeps what the row holds
        EXPECT_EQ(f->QryTransportadora->FieldByName("SERIE_TRANSPORTE").AsString(), "1");
        EXPECT_EQ(f->QryTransportadora->FieldByName("RNTRC").AsString(), "123");
        // The three dialogs are opened in this order, and the captions collected in dialogos are
        // compared in the same order.
        Dispatcher::Run(f, [f] { f->SerieClick(1); });
        Dispatcher::Run(f, [f] { f->SeguroClick(1); });
        Dispatcher::Run(f, [f] { f->CNDClick(1); });
        // A row still being edited is cancelled before the screen closes, so this visit posts
        // nothing from it.
        if (basecomum::EmEdicao(f->QryTransportadora.get())) f->QryTransportadora->Cancel();
        f->SetModalResult(mrCancel);
    };
    entidade::AbreTela(entidade::TipoTransportadora);
    EXPECT_TRUE(abriu);
    EXPECT_EQ(dialogos, (QStringList{QString::fromUtf8("Detalhes Configuração por Empresa"),
                                     QString::fromUtf8("Detalhes Transportadora Seguro"),
                                     QString::fromUtf8("Certidão de Negatividade de Débitos")}));
    // The test expects no message boxes, so each one that came up is reported as a failure with
    // its own text.
    for (const auto &m : dlg.Messages())
        ADD_FAILURE() << "unexpected message: " << m.text.toStdString();
    entidade->Free();
}
