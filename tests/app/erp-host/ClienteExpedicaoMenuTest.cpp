// The demo client's expedition preferences through the host: Cadastros →
// "Entidade" → client 1001 → "&Detalhe" on "Cliente", the product lines with
// their refused SIF codes opened in the line dialog, the label models and
// the label and file layouts as the demo keeps them.
#include "EntradaMenu.h"
#include "HostNaDemo.h"
#include "entities/core/U_Entidade2.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/client/U_Entidade2_Cliente.h"
#include "entities/kinds/client/U_Entidade2_ClienteLinha.h"
#include "erp-host/HostMenus.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(ClienteExpedicaoMenu, LinesLabelModelsAndLayoutsOpenOnTheDemoClient) {
    auto h = teste::HostNaDemo();
    ASSERT_TRUE(h);
    const host::MenuEntry *it = teste::EntradaMenu("Cadastros", "&Entidade");
    ASSERT_NE(it, nullptr);
    ui::ScriptedDialogs dlg;
    QStringList linhas, modelos, restricoes;
    QString etiqueta, arquivo;
    bool layoutAberto = false;
    // Called for each modal form, also for one opened by a click made inside the handler, so the
    // calls nest: list, entity, client, line dialog. Each level closes its form once its clicks
    // have returned.
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *l = dynamic_cast<TF_Entidade2 *>(f)) {
            l->B_Pesquisa->Click();
            if (l->qryEntidades->Locate("CODIGO_ENTIDADE", 1001)) l->B_AlteraClick(l);
        } else if (auto *e = dynamic_cast<TF_Entidade2_Detalhe *>(f)) {
            e->rbCliente->SetChecked(true);
            e->bbEditTipoEntidade->Click();
        } else if (auto *c = dynamic_cast<TF_Entidade2_Cliente *>(f)) {
            c->PageControl1->SetActivePage(c->tsPreferencias);
            // The preference pages are chosen by index, so inserting or moving a page changes what
            // this test reaches.
            c->pcPreferencias->SetActivePage(c->pcPreferencias->Pages(2));
            data::TQuery *q = c->Q_Cliente_Linha.get();
            // Joins each line to its refused SIF codes, giving "BOV/1234, 2507" for two codes and
            // "SUI/" for none.
            for (q->First(); !q->Eof(); q->Next())
                linhas << q->FieldByName("CODIGO_LINHA").AsString() + "/" + q->FieldByName("SIF_BLOQUEADO").AsString();
            // The loop leaves the cursor past the last row. Going back to the first puts the
            // dialog on "BOV", the line that has codes; on "SUI" the restrictions would come out
            // empty.
            q->First();
            c->B_ModificaLinha->Click();
            c->pcPreferencias->SetActivePage(c->pcPreferencias->Pages(4));
            // The same pointer now walks the label models; the lines' dataset is no longer needed.
            for (q = c->Q_Modelo_Etiqueta.get(), q->First(); !q->Eof(); q->Next())
                modelos << q->FieldByName("DESCRICAO").AsString();
            etiqueta = c->qryCliente->FieldByName("LAYOUT_ETQ_CLIENTE_DESCRICAO").AsString();
            arquivo = c->qryCliente->FieldByName("DESCRICAO_LAYOUT").AsString();
            // Both the layout field and its search button must be enabled for the layout to count
            // as open to editing.
            layoutAberto = c->DBEdit_LayoutExpedicao->Enabled() && c->sbLayoutExpedicao->Enabled();
            // Nothing was meant to change, so the edit is dropped before the form closes.
            c->qryCliente->Cancel();
        } else if (auto *d = dynamic_cast<TF_Entidade2_ClienteLinha *>(f)) {
            // The restrictions are read through the grid's data source. The cast is not checked at
            // run time and relies on that dataset being a TQuery.
            data::TQuery *r = static_cast<data::TQuery *>(d->grdRestricaoSIF->DataSource()->DataSet());
            for (r->First(); !r->Eof(); r->Next())
                restricoes << r->FieldByName("CODIGO_SIF").AsString();
            // Leaves the line dialog without saving; the branch stands before the general one
            // because it reads the grid first.
            d->Cancela();
        } else if (auto *b = dynamic_cast<TDetailGridBase *>(f)) {
            b->Cancela();
        }
        f->Close();
    };
    it->open(h->Context(), true);
    EXPECT_EQ(dlg.ModalFormNames, (std::vector<QString>{"F_Entidade2", "F_Entidade2_Detalhe", "F_Entidade2_Cliente",
                                                        "F_Entidade2_ClienteLinha"}));
    EXPECT_EQ(linhas, (QStringList{"BOV/1234, 2507", "SUI/"}));
    // The dialog lists the codes in another order than the joined text of the line, so the two
    // expectations differ on purpose.
    EXPECT_EQ(restricoes, (QStringList{"2507", "1234"}));
    // the inactive layout's model stays stored but is not listed
    EXPECT_EQ(modelos, QStringList{"ETIQUETA CAIXA 100X150"});
    EXPECT_EQ(etiqueta, QString::fromUtf8("ETIQUETA PEÇA 60X40"));
    EXPECT_EQ(arquivo, QString::fromUtf8("EXPEDIÇÃO CLIENTE PADRÃO"));
    EXPECT_TRUE(layoutAberto);
    h->Shutdown();
}

} // namespace
