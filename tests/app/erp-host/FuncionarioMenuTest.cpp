// Cadastros → "Entidade" → a demo employee → "&Detalhe" on "Funcionário"
// opens the list of his employments per company (the payroll is in use), and
// "Altera" the employee record of the library, whose tabs and dialogs open on
// the demo rows: 1019 with his dependants, allowed companies and subordinate,
// and 1020, readmitted, with his dismissed row in the history.
#include "entities/core/U_Entidade2.h"
#include "EntradaMenu.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/employee/U_Entidade2_Funcionario.h"
#include "entities/kinds/employee/U_Entidade2_Funcionario_Empresa.h"
#include "HostNaDemo.h"
#include "erp-host/HostMenus.h"

#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

// A click as the user's: a refusal ends the action, not the walk.
bool Clica(ui::TControl *c) {
    // Run's result goes back to the caller, which expects it to be true and names the button, so a
    // refused click is reported while the remaining steps still run.
    return ui::Dispatcher::Run(c, [c] { c->Click(); });
}

// Shows every page of `pc` the user can reach, as a click on its tab does.
void PercorreAbas(ui::TPageControl *pc, QStringList &abas) {
    for (int i = 0; i < pc->PageCount(); ++i) {
        ui::TTabSheet *a = pc->Pages(i);
        // Hidden and disabled pages are passed over, so `abas` holds only the reachable captions,
        // in tab order.
        if (!a->TabVisible() || !a->Enabled()) continue;
        pc->SetActivePage(a);
        // The handler is called by hand once the page is active, so that it finds the new page as
        // the current one. It may be unset.
        if (pc->OnChange) pc->OnChange(pc);
        abas << a->Caption();
    }
}

// The same menu entry is opened twice, for 1019 and then for 1020. Each click inside OnModal shows
// the next form, whose own OnModal call runs before that click returns, so the forms nest from the
// entity list down to the employee record and close from the innermost outwards. `entidade`,
// captured by reference, tells the handler which of the two walks it is on.
TEST(FuncionarioMenu, TheEntityRecordOpensTheEmploymentsAndTheEmployeeRecordWithItsDialogs) {
    auto h = teste::HostNaDemo();
    ASSERT_TRUE(h);
    const host::MenuEntry *it = teste::EntradaMenu("Cadastros", "&Entidade");
    ASSERT_NE(it, nullptr);
    ui::ScriptedDialogs dlg;
    qint64 entidade = 1019;
    QStringList abas, abasFolha, abasPermissao;
    QString caption, lista, codigoAberto, historico;
    int empregos1019 = 0, empregos1020 = 0, dependentes = 0, empresas = 0, subordinados = 0, demissoes = 0;
    bool permissoes = false, retornou = false;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *l = dynamic_cast<TF_Entidade2 *>(f)) {
            l->B_Pesquisa->Click();
            // If the search did not bring the entity, nothing further opens and the list of form
            // names below comes out short.
            if (l->qryEntidades->Locate("CODIGO_ENTIDADE", entidade)) l->B_AlteraClick(l);
        } else if (auto *e = dynamic_cast<TF_Entidade2_Detalhe *>(f)) {
            // The kind is chosen before the detail button is clicked, as the button leads to the
            // record of the chosen kind.
            e->rbFuncionario->SetChecked(true);
            e->bbEditTipoEntidade->Click();
        } else if (auto *p = dynamic_cast<TF_Entidade2_Detalhe_Funcionario_Empresa *>(f)) {
            (entidade == 1019 ? empregos1019 : empregos1020) = p->MainTable->RecordCount();
            // Kept from the first walk only, so that the second does not overwrite it.
            if (entidade == 1019) lista = p->Caption();
            EXPECT_TRUE(Clica(p->B_Altera)) << "B_Altera";
        } else if (auto *t = dynamic_cast<TF_Entidade2_Funcionario *>(f)) {
            if (entidade == 1019) {
                caption = t->Caption();
                permissoes = t->tsPermissoes->TabVisible();
                // The outer pages are walked first, then those of the two inner controls, so each
                // count below is read with its page already visited.
                PercorreAbas(t->PageControl1, abas);
                PercorreAbas(t->PageControl3, abasFolha);
                PercorreAbas(t->PageControl2, abasPermissao);
                dependentes = t->qryFuncDependente->RecordCount();
                empresas = t->qryEmpresas->RecordCount();
                subordinados = t->qrySubordinados->RecordCount();
                // Each of these three clicks opens a dialog that is dismissed before the next
                // click, which gives the order dependant, company, subordinate in the names below.
                EXPECT_TRUE(Clica(t->B_ModificaDependente)) << "B_ModificaDependente";
                EXPECT_TRUE(Clica(t->B_AdicionaEmpresa)) << "B_AdicionaEmpresa";
                EXPECT_TRUE(Clica(t->B_AdicionaSubordinado)) << "B_AdicionaSubordinado";
            } else {
                // The code is noted before the history opens, because the same query is read again
                // afterwards: it goes from 5201 to 1020 and must be back on 5201 after B_Retornar.
                codigoAberto = t->qryFuncionario->FieldByName("CODIGO_FUNCIONARIO").AsString();
                demissoes = t->Q_RegistroDemissoes->RecordCount();
                // the open row is saved, as the demo left it, before the history opens
                EXPECT_TRUE(Clica(t->B_ExibirDetalhes)) << "B_ExibirDetalhes";
                historico = t->qryFuncionario->FieldByName("CODIGO_FUNCIONARIO").AsString();
                EXPECT_TRUE(Clica(t->B_Retornar)) << "B_Retornar";
                retornou = t->qryFuncionario->FieldByName("CODIGO_FUNCIONARIO").AsString() == codigoAberto;
            }
            // A pending edit is dropped first, so that closing the record has none left to deal
            // with.
            if (t->Editando()) t->qryFuncionario->Cancel();
        } else if (auto *d = dynamic_cast<TDetailGridBase *>(f)) {
            // The cast is to a base class, so one branch serves the dialogs derived from it.
            // Cancelling leaves the demo rows as they were.
            d->Cancela();
        }
        f->Close();
    };
    it->open(h->Context(), true);
    // The handler sees the new value through its reference, and the second walk takes the 1020
    // branch.
    entidade = 1020;
    it->open(h->Context(), true);
    // Names in order of opening over both walks: seven forms for 1019, then four for 1020, whose
    // history is shown in the record itself and opens no form.
    EXPECT_EQ(
        dlg.ModalFormNames,
        (std::vector<QString>{"F_Entidade2", "F_Entidade2_Detalhe", "F_Entidade2_Detalhe_Funcionario_Empresa",
                              "F_Entidade2_Funcionario", "F_Entidade2_Funcionario_Dependente",
                              "F_Entidade2_Funcionario_Empresa", "F_Entidade2_Funcionario_Subordinado",
                              "F_Entidade2", "F_Entidade2_Detalhe", "F_Entidade2_Detalhe_Funcionario_Empresa",
                              "F_Entidade2_Funcionario"}));
    EXPECT_EQ(lista, "Funcionário: 1019 - Funcionário Demonstração 1019 Ltda");
    EXPECT_EQ(caption, "Funcionário: 1019 - Funcionário Demonstração 1019 Ltda");
    EXPECT_TRUE(permissoes) << "the demo user administers rights";
    // Compared as a whole, so a page that is hidden, disabled, renamed or moved fails here.
    EXPECT_EQ(abas,
              (QStringList{"Geral", "Documentos", "Empresas Permitidas", "Subordinados", "Objetos de Custo",
                           "Permissões", "Folha Pagamento", "Manutenção Industrial"}));
    EXPECT_EQ(abasFolha, (QStringList{"Identificação", "Admissão", "Dependentes", "Cálculo", "Demissão",
                                      "Arquivos Digitais"}));
    EXPECT_FALSE(abasPermissao.isEmpty());
    EXPECT_EQ(dependentes, 9) << "one of each relationship";
    EXPECT_EQ(empresas, 2);
    EXPECT_EQ(subordinados, 1);
    EXPECT_EQ(empregos1019, 1);
    EXPECT_EQ(empregos1020, 1) << "a readmission lists its company once";
    EXPECT_EQ(codigoAberto, "5201") << "the open employment first";
    EXPECT_EQ(demissoes, 1);
    EXPECT_EQ(historico, "1020");
    EXPECT_TRUE(retornou);
    // No message was shown in either walk, including the save that precedes the history.
    EXPECT_TRUE(dlg.Texts().isEmpty()) << dlg.Texts().join(" | ").toStdString();
    h->Shutdown();
}

} // namespace
