// Cadastros → "Entidade" → a demo client → "&Detalhe" on "Cliente" opens the
// client record of the library (not the plain kind screen), whose tabs and
// dialogs open on the demo rows.
#include "entities/core/U_Entidade2.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/client/U_Entidade2_Cliente.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Anexo.h"
#include "erp-host/Host.h"
#include "erp-host/HostMenus.h"

#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

TEST(ClienteMenu, TheEntityRecordOpensTheClientRecordWithItsTabsAndDialogs) {
    testdb::Reset();
    ASSERT_NO_THROW(testdb::LoadDemo());
    host::HostOptions o;
    o.conninfo = testdb::ConnectionString("operador");
    o.libraryPath = ERP_BINARY_DIR "/libK40213_QV52704.so";
    host::Host h(o);
    ASSERT_TRUE(h.Connect() && h.WriteSessionRows() && h.LoadLibrary() && h.HandOver());
    const auto &entries = host::MenuEntries();
    const auto it = std::find_if(entries.begin(), entries.end(), [](const host::MenuEntry &e) {
        return e.menu == "Cadastros" && e.caption == "&Entidade";
    });
    ASSERT_NE(it, entries.end());
    ui::ScriptedDialogs dlg;
    QStringList abas;
    int proprietarios = 0, locais = 0, anexos = 0;
    QString diasFixos;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *l = dynamic_cast<TF_Entidade2 *>(f)) {
            l->B_Pesquisa->Click();
            if (l->qryEntidades->Locate("CODIGO_ENTIDADE", 1001)) l->B_AlteraClick(l);
        } else if (auto *e = dynamic_cast<TF_Entidade2_Detalhe *>(f)) {
            e->rbCliente->SetChecked(true);
            e->bbEditTipoEntidade->Click();
        } else if (auto *c = dynamic_cast<TF_Entidade2_Cliente *>(f)) {
            proprietarios = c->Q_Entidade2_Proprietario->RecordCount();
            locais = c->qryLocalEntrega->RecordCount();
            for (int i = 0; i < c->PageControl1->PageCount(); ++i) {
                ui::TTabSheet *t = c->PageControl1->Pages(i);
                if (!t->TabVisible() || !t->Enabled()) continue;
                c->PageControl1->SetActivePage(t);
                c->PageControl1Change(c->PageControl1);
                abas << t->Caption();
            }
            c->pcPreferencias->SetActivePage(c->tsDiasFixos);
            if (c->edtDiasVencimento->Enabled()) diasFixos = c->edtDiasVencimento->Text();
            c->B_ModificaProprietario->Click();
            c->B_ModificaLocal->Click();
            c->btnAnexarArquivo->Click();
            c->qryCliente->Cancel();
        } else if (auto *a = dynamic_cast<TF_Entidade2_Cliente_Anexo *>(f)) {
            anexos = a->MainTable->RecordCount();
            a->B_Altera->Click();
        } else if (auto *d = dynamic_cast<TDetailGridBase *>(f)) {
            d->Cancela();
        }
        f->Close();
    };
    it->open(h.Context(), true);
    EXPECT_EQ(dlg.ModalFormNames,
              (std::vector<QString>{"F_Entidade2", "F_Entidade2_Detalhe", "F_Entidade2_Cliente",
                                    "F_Entidade2_Cliente_Proprietario", "F_Entidade2_Cliente_Local_Entrega",
                                    "F_Entidade2_Cliente_Anexo", "F_Entidade2_Cliente_Anexo_Detalhe"}));
    EXPECT_EQ(abas,
              (QStringList{"Dados pessoais", "Endereços", "Preferências", "Suframa", "Rede", "Bloqueios",
                           "Observações"}));
    EXPECT_EQ(diasFixos, "5,15,25");
    EXPECT_EQ(proprietarios, 2);
    EXPECT_EQ(locais, 2);
    EXPECT_EQ(anexos, 1);
    // the demo client's type asks for an owner and an agent, which it has
    for (const QString &t : dlg.Texts())
        EXPECT_FALSE(t.startsWith(QStringLiteral("É necessário incluir"))) << t.toStdString();
    h.Shutdown();
}

} // namespace
