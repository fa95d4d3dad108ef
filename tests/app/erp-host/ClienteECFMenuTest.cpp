// Cadastros → "Entidade" → a demo client → "&Detalhe" on "Cliente" → "ECF":
// the client integrated in the point of sale keeps its flag; the client
// with a pending export switches it off, and its save cancels that export
// only.
#include "EntradaMenu.h"
#include "HostNaDemo.h"
#include "entities/core/U_Entidade2.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/client/U_Entidade2_Cliente.h"
#include "entities/kinds/client/U_Entidade2_Cliente_ECF.h"

#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/UiTesting.h"

#include <gtest/gtest.h>

namespace {

// What the tab shows before and after the click on the export flag. The discounts start at -1, a
// value neither client is expected to show, so a run that never reaches the client screen cannot
// pass as a discount of 0.
struct AbaECF {
    bool visivel = false, marcado = false, descontoGravavel = false, marcadoDepois = false,
         descontoGravavelDepois = false;
    double desconto = -1, descontoDepois = -1;
};

TEST(ClienteMenu, TheECFTabOnTheDemoClients) {
    auto h = teste::HostNaDemo();
    ASSERT_NE(h, nullptr);
    const host::MenuEntry *it = teste::EntradaMenu("Cadastros", "&Entidade");
    ASSERT_NE(it, nullptr);
    ui::ScriptedDialogs dlg;
    // The handler captures entidade, grava and aba by reference, so one handler serves both runs;
    // they have to be set before each open.
    qint64 entidade = 0;
    bool grava = false;
    AbaECF aba;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *l = dynamic_cast<TF_Entidade2 *>(f)) {
            l->B_Pesquisa->Click();
            // When the client is not found no record opens, the list closes and aba keeps its
            // defaults, which the visible or marked checks then report.
            if (l->qryEntidades->Locate("CODIGO_ENTIDADE", entidade)) l->B_AlteraClick(l);
        } else if (auto *e = dynamic_cast<TF_Entidade2_Detalhe *>(f)) {
            e->rbCliente->SetChecked(true);
            e->bbEditTipoEntidade->Click();
        } else if (auto *c = dynamic_cast<TF_Entidade2_Cliente *>(f)) {
            aba.visivel = c->tsECF->TabVisible() && c->tsECF->Enabled();
            c->PageControl1->SetActivePage(c->tsECF);
            // Despite its name this is the client dataset; the discount is read from it by field,
            // before and after the click.
            auto *desconto = c->qryCliente.get();
            aba.marcado = c->chkExportarModuloPDV->Checked();
            aba.descontoGravavel = !c->dbeDescontoVendaECF->Properties()->ReadOnly();
            aba.desconto = desconto->FieldByName("DESCONTO_VENDA_ECF").AsFloat();
            // Clears what was said while the screens opened, so the warning looked for below comes
            // from the click or from what follows it.
            dlg.ClearMessages();
            // Goes through the simulated user click rather than the control's own Click, and the
            // state is read back afterwards because the screen may refuse the change.
            ui::user::Click(c->chkExportarModuloPDV);
            aba.marcadoDepois = c->chkExportarModuloPDV->Checked();
            aba.descontoGravavelDepois = !c->dbeDescontoVendaECF->Properties()->ReadOnly();
            aba.descontoDepois = desconto->FieldByName("DESCONTO_VENDA_ECF").AsFloat();
            // The first run leaves the record unsaved; the second saves, since cancelling the
            // pending export is part of the save.
            if (grava)
                c->B_Grava->Click();
            else
                c->qryCliente->Cancel();
        }
        f->Close();
    };

    // integrated: the warning, the flag and the discount stay
    entidade = 1001;
    it->open(h->Context(), true);
    EXPECT_TRUE(aba.visivel);
    EXPECT_TRUE(aba.marcado);
    EXPECT_TRUE(aba.descontoGravavel);
    // An exact comparison holds because 2.5 has an exact binary form.
    EXPECT_EQ(aba.desconto, 2.5);
    EXPECT_TRUE(dlg.Texts().contains(
        QStringLiteral("Este cliente já foi integrado no módulo PDV e esta opção não poderá ser alterada!")))
        << dlg.Texts().join(" | ").toStdString();
    EXPECT_TRUE(aba.marcadoDepois);
    EXPECT_TRUE(aba.descontoGravavelDepois);
    EXPECT_EQ(aba.descontoDepois, 2.5);

    // pending: switched off and saved
    entidade = 1040;
    grava = true;
    // Without the reset, values left by the first client could satisfy the checks of the second.
    aba = {};
    it->open(h->Context(), true);
    // Also proves that the client screen was reached, as the false values expected next are the
    // defaults too.
    EXPECT_TRUE(aba.marcado);
    EXPECT_FALSE(aba.marcadoDepois);
    EXPECT_FALSE(aba.descontoGravavelDepois);
    EXPECT_EQ(aba.descontoDepois, 0.0);
    // Reads the saved state from the database. The fixed id range sorted by id makes r[0] to r[3]
    // the rows 71001 to 71004, and the boolean is cast to an integer for comparison.
    const auto r = testdb::Rows(
        "SELECT id_tabela_exportar_ponto_venda, (data_cancelamento IS NOT NULL)::int, usuario_cancelamento"
        " FROM vorna_pdv.tabela_exportar_ponto_venda"
        " WHERE id_tabela_exportar_ponto_venda BETWEEN 71001 AND 71004 ORDER BY 1");
    // Stops the test before the rows are indexed if one is absent.
    ASSERT_EQ(r.size(), 4);
    EXPECT_EQ(r[0][1].toInt(), 0); // 1001's, integrated
    EXPECT_EQ(r[1][1].toInt(), 1); // 1040's pending export, cancelled now
    EXPECT_EQ(r[1][2].toString(), "OPERADOR");
    // An export cancelled earlier keeps its old time, which shows that the save does not stamp it
    // a second time.
    EXPECT_EQ(testdb::Scalar("SELECT data_cancelamento::text FROM vorna_pdv.tabela_exportar_ponto_venda"
                             " WHERE id_tabela_exportar_ponto_venda = 71003")
                  .toString(),
              "2026-11-20 09:15:00");
    EXPECT_EQ(r[3][1].toInt(), 0); // a price table's export under the same key
    // The cleared flag must have reached the client row, not just the check box.
    EXPECT_EQ(testdb::Scalar("SELECT exportar_modulo_pdv FROM vorna_fin.cliente WHERE codigo_cliente = 1040")
                  .toInt(),
              0);
    h->Shutdown();
}

} // namespace
