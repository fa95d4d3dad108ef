// Financeiro → "Títulos a receber" opens the receivables list on the demo
// rows, and the list shows the demo's titles.
#include "erp-host/Host.h"
#include "erp-host/HostMenus.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"

#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

TEST(ReceberMenu, TheFinanceiroMenuOpensTheListOnTheDemoRows) {
    testdb::Reset();
    ASSERT_NO_THROW(testdb::LoadDemo());
    host::HostOptions o;
    o.conninfo = testdb::ConnectionString("operador");
    o.libraryPath = ERP_BINARY_DIR "/libK40213_QV52704.so";
    host::Host h(o);
    ASSERT_TRUE(h.Connect() && h.WriteSessionRows() && h.LoadLibrary() && h.HandOver());
    const auto &entries = host::MenuEntries();
    const auto it = std::find_if(entries.begin(), entries.end(), [](const host::MenuEntry &e) {
        return e.menu == "Financeiro" && e.caption == "Títulos a &receber";
    });
    ASSERT_NE(it, entries.end());
    ui::ScriptedDialogs dlg;
    QList<qlonglong> chaves;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        auto *l = dynamic_cast<TF_Titulo_Receber_Novo *>(f);
        if (l) {
            l->CheckBox2->SetChecked(true);
            l->CheckBox3->SetChecked(true);
            l->B_Pesquisa->Click();
            auto &q = *l->Q_Titulo_Receber;
            for (q.First(); !q.Eof(); q.Next())
                chaves << q.FieldByName("CHAVE").AsLargeInt();
        }
        f->Close();
    };
    it->open(h.Context(), true);
    ASSERT_EQ(dlg.ModalFormNames.size(), 1u);
    EXPECT_EQ(dlg.ModalFormNames[0], "F_Titulo_Receber_Novo");
    EXPECT_EQ(F_Titulo_Receber_Novo, nullptr);
    for (qlonglong k : {9001, 9002, 9003, 9009, 9010, 9013, 6301})
        EXPECT_TRUE(chaves.contains(k)) << k;
    h.Shutdown();
}

} // namespace
