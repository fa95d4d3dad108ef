// Cadastros → "Entidade" → a demo third party → "&Detalhe" on "Terceiro"
// opens the third party record of the library, whose tabs and dialogs open on
// the demo rows: the vehicle owner 1026 with his references, pictures,
// dependant and block history, and the driver 1025 with his blocks.
#include "entities/core/U_Entidade2.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/employee/U_Entidade2_Funcionario_Dependente.h"
#include "entities/kinds/thirdparty/U_Entidade2_Terceiro.h"
#include "HostNaDemo.h"
#include "erp-host/HostMenus.h"

#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

// Each open blocks while its form is modal, and the clicks made inside OnModal open the next form,
// so the callback runs nested: list, detail, third party record, then its dialogs. Values are
// gathered there and checked only once both opens have returned.
TEST(TerceiroMenu, TheEntityRecordOpensTheThirdPartyRecordWithItsTabsAndDialogs) {
    auto h = teste::HostNaDemo();
    ASSERT_TRUE(h);
    const auto &entries = host::MenuEntries();
    // Menu and caption must both match exactly, the accelerator mark & included.
    const auto it = std::find_if(entries.begin(), entries.end(), [](const host::MenuEntry &e) {
        return e.menu == "Cadastros" && e.caption == "&Entidade";
    });
    ASSERT_NE(it, entries.end());
    ui::ScriptedDialogs dlg;
    QStringList abas;
    int referencias = 0, fotos = 0, dependentes = 0, historico = 0, empresas = 0;
    QString bloqueio, caption, mae;
    bool foto = false, assinatura = false;
    QStringList bloqueiosMotorista;
    // Captured by reference, so one callback serves both runs: 1026 first, then 1025 once the
    // first open has returned.
    qint64 entidade = 1026;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *l = dynamic_cast<TF_Entidade2 *>(f)) {
            l->B_Pesquisa->Click();
            // When the search does not bring the entity, nothing more opens and the list of form
            // names checked below comes out short.
            if (l->qryEntidades->Locate("CODIGO_ENTIDADE", entidade)) l->B_AlteraClick(l);
        } else if (auto *e = dynamic_cast<TF_Entidade2_Detalhe *>(f)) {
            // The kind is marked before the click, since the form that must open next is the third
            // party's.
            e->rbTerceiro->SetChecked(true);
            e->bbEditTipoEntidade->Click();
        } else if (auto *t = dynamic_cast<TF_Entidade2_Terceiro *>(f)) {
            if (entidade == 1025) {
                data::TQuery *q = t->qryHistorico.get();
                for (q->First(); !q->Eof(); q->Next())
                    bloqueiosMotorista << q->FieldByName("DESCRICAO_SITUACAO").AsString();
                // Added after the history rows, so the last item is the situation shown on the
                // form: three rows and this one make the four expected.
                bloqueiosMotorista << t->dbeDescricaoBloqueio->Text();
                if (t->Editando()) t->qryFuncionario->Cancel();
            } else {
                caption = t->Caption();
                mae = t->qryFuncionario->FieldByName("NOME_MAE").AsString();
                for (int i = 0; i < t->PageControl1->PageCount(); ++i) {
                    ui::TTabSheet *a = t->PageControl1->Pages(i);
                    t->PageControl1->SetActivePage(a);
                    // The handler is called directly, so its work for the page runs without
                    // relying on SetActivePage to raise the event.
                    t->PageControl1Change(t->PageControl1);
                    abas << a->Caption();
                }
                // Read after the walk over the tabs, when the handler has run for each page.
                foto = !t->imgFoto->Empty();
                assinatura = !t->imgAssinatura->Empty();
                referencias = t->qryReferencias->RecordCount();
                fotos = t->qryFotos->RecordCount();
                dependentes = t->qryFuncDependente->RecordCount();
                historico = t->qryHistorico->RecordCount();
                empresas = t->qryEmpresas->RecordCount();
                bloqueio = t->dbeDescricaoBloqueio->Text();
                // Each click returns only after the nested callback has closed its dialog, so the
                // dialogs come one at a time: dependant, reference, then company.
                t->B_ModificaDependente->Click();
                t->B_ModificaReferencia->Click();
                // A pending edit of the record is dropped before the company dialog opens and the
                // form closes.
                if (t->Editando()) t->qryFuncionario->Cancel();
                t->AdicionaEmpresa1->Click();
            }
        } else if (auto *d = dynamic_cast<TDetailGridBase *>(f)) {
            // A dialog built on this base is cancelled, not saved, before it closes.
            d->Cancela();
        }
        // Runs whichever branch was taken: a form left open would keep the click or the menu entry
        // that showed it from returning.
        f->Close();
    };
    it->open(h->Context(), true);
    entidade = 1025;
    it->open(h->Context(), true);
    // Six forms for the owner, then three for the driver, whose branch clicks none of the dialog
    // buttons.
    EXPECT_EQ(dlg.ModalFormNames,
              (std::vector<QString>{"F_Entidade2", "F_Entidade2_Detalhe", "F_Entidade2_Terceiro",
                                    "F_Entidade2_Funcionario_Dependente", "F_Entidade2_Funcionario_Referencias",
                                    "F_Entidade2_Funcionario_Empresa", "F_Entidade2", "F_Entidade2_Detalhe", "F_Entidade2_Terceiro"}));
    // Filled in the owner's branch alone, so the second run adds no captions.
    EXPECT_EQ(abas, (QStringList{"Dados Pessoais", "Documentos", "Identificação", "Dependentes", "Fotos",
                                 "Referências", "Histórico Bloqueio"}));
    EXPECT_EQ(caption, "Terceiro: 1026 - Terceiro Pessoa 1026");
    EXPECT_EQ(mae, "Lurdes Pereira");
    EXPECT_TRUE(foto);
    EXPECT_TRUE(assinatura);
    EXPECT_EQ(referencias, 2);
    EXPECT_EQ(fotos, 2);
    EXPECT_EQ(dependentes, 1);
    EXPECT_EQ(historico, 1);
    EXPECT_EQ(empresas, 1);
    EXPECT_EQ(bloqueio, "Desbloqueado");
    // newest first, then the current situation
    EXPECT_EQ(bloqueiosMotorista, (QStringList{"Bloqueado", "Desbloqueado", "Bloqueado", "Bloqueado"}));
    // the vehicle owner has both references: nothing reported on close
    for (const QString &t : dlg.Texts())
        EXPECT_FALSE(t.startsWith(QStringLiteral("É Necessário"))) << t.toStdString();
    h->Shutdown();
}

} // namespace
