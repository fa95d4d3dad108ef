// Cadastros → "Entidade" → demo client 1001 → "&Detalhe" on "Cliente": the
// commercial information shows the demo classification, and the commercial
// preferences' category dialog, the price-table and CNAE lookups and the
// price-table kinds register with its dialog open on the demo rows.
#include "EntradaMenu.h"
#include "HostNaDemo.h"
#include "PassoAteCliente.h"
#include "entities/core/U_Tipo_Tabela.h"
#include "entities/kinds/client/U_Entidade2_Cliente.h"
#include "erp-host/HostMenus.h"
#include "frame/forms/C_PesquisaGlobal5.h"

#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

// Drives the screens from one modal handler: a click that opens a dialog calls the handler again
// for that dialog before the click returns. The values gathered on the way are compared after the
// outermost window has closed.
TEST(ClienteComercialMenu, CommercialTabsAndDialogsOpenOnTheDemoClient) {
    auto h = teste::HostNaDemo();
    ASSERT_TRUE(h);
    const host::MenuEntry *it = teste::EntradaMenu("Cadastros", "&Entidade");
    ASSERT_NE(it, nullptr);
    ui::ScriptedDialogs dlg;
    QStringList comercial, categorias, listados;
    int tabelas = 0, atividades = 0, tipos = 0;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        // The empty body is intended: a true result means the step towards client 1001 was taken
        // for this form, which then just has to close.
        if (teste::PassoAteCliente(f, 1001)) {
        } else if (auto *c = dynamic_cast<TF_Entidade2_Cliente *>(f)) {
            c->PageControl1->SetActivePage(c->tsInformacoesComerciais);
            for (const char *campo : {"DESCRICAO_TIPO_CLIENTE", "DESCRICAO_TIPO_ATENDIMENTO", "DESCRICAO_CANAL_VENDAS",
                                      "NIVEL", "DESCRICAO_TIPO_TABELA"})
                comercial << c->qryCliente->FieldByName(campo).AsString();
            c->PageControl1->SetActivePage(c->tsPreferencias);
            // Walks the rows with the dataset's own cursor and joins category and default mark, so
            // a row without the mark ends in a bare slash, as in "Exportação/".
            data::TQuery *q = c->Q_Categoria_Pedido_Cliente.get();
            for (q->First(); !q->Eof(); q->Next())
                categorias << q->FieldByName("DESCRICAO").AsString() + "/" +
                                  q->FieldByName("DESCRICAO_DEFAULT").AsString();
            tabelas = c->Q_TabelaPreco->RecordCount();
            atividades = c->Q_CNAECliente->RecordCount();
            // The four pages are checked for being enabled, with the index as the failure message;
            // three of them are then brought to the front for their buttons.
            for (int i : {5, 6, 7, 8})
                EXPECT_TRUE(c->pcPreferencias->Pages(i)->Enabled()) << i;
            c->pcPreferencias->SetActivePage(c->pcPreferencias->Pages(5));
            c->B_ModificaCategoriaPedido->Click();
            c->pcPreferencias->SetActivePage(c->pcPreferencias->Pages(6));
            // This click and the one on B_AdicionaCNAE both open the global lookup, first for
            // price tables and then for activities, which gives the two consecutive
            // F_PesquisaGlobal5 names expected below.
            c->B_AdicionaTabelaPreco->Click();
            c->pcPreferencias->SetActivePage(c->pcPreferencias->Pages(8));
            c->B_AdicionaCNAE->Click();
            // Opens the price-table kinds register, whose own branch counts the kinds and opens
            // its detail dialog.
            c->sbCadastraTipoTabela->Click();
            // Drops the pending edit before the form closes, so the walk leaves the client record
            // as it was.
            c->qryCliente->Cancel();
        } else if (auto *t = dynamic_cast<TF_Tipo_Tabela *>(f)) {
            tipos = t->Q_Tipo_Tabela->RecordCount();
            t->B_Altera->Click();
        } else if (f == F_PesquisaGlobal5) {
            // Runs once for each lookup and appends to the same list. Price-table codes such as
            // "102" and activity codes such as "5611-2/01" differ in form, so the checks below can
            // tell them apart.
            data::TQuery *l = F_PesquisaGlobal5->Query.get();
            for (l->First(); !l->Eof(); l->Next())
                listados << l->FieldByName("Código").AsString();
        } else if (auto *d = dynamic_cast<TDetailGridBase *>(f)) {
            // The general base class is tried last, after the forms that need steps of their own;
            // the dialogs that reach it are cancelled unsaved.
            d->Cancela();
        }
        f->Close();
    };
    it->open(h->Context(), true);
    // Names and order must match exactly, so a button that opens nothing, or an extra dialog,
    // fails here. The dialog texts are printed because a refusal message usually explains a
    // missing form.
    EXPECT_EQ(dlg.ModalFormNames,
              (std::vector<QString>{"F_Entidade2", "F_Entidade2_Detalhe", "F_Entidade2_Cliente",
                                    "F_Entidade2_ClienteCateg", "F_PesquisaGlobal5", "F_PesquisaGlobal5",
                                    "F_Tipo_Tabela", "F_Tipo_Tabela_Detalhe"}))
        << dlg.Texts().join(" | ").toStdString();
    // The order is that of the field names read in the handler, not an order on the screen.
    EXPECT_EQ(comercial, (QStringList{"SUPERMERCADO", "AUTOSSERVIÇO", "AUTOSSERVIÇO", "OURO", "VENDA NORMAL"}));
    // the categories' list has no order of its own
    categorias.sort();
    EXPECT_EQ(categorias, (QStringList{"Exportação/", "Mercado interno/Sim"}));
    EXPECT_EQ(tabelas, 1);
    EXPECT_EQ(atividades, 1);
    EXPECT_EQ(tipos, 3);
    // the price tables offered: neither the client's, nor cancelled; then the
    // activities the client does not have
    EXPECT_TRUE(listados.contains("102")) << listados.join(",").toStdString();
    EXPECT_FALSE(listados.contains("101"));
    EXPECT_FALSE(listados.contains("202"));
    EXPECT_TRUE(listados.contains("5611-2/01"));
    EXPECT_FALSE(listados.contains("4711-3/02"));
    h->Shutdown();
}

} // namespace
