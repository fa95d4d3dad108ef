// Financeiro → "Liquidação de títulos a receber" opens the settlement screen
// on the demo rows (both tabs); "erp-host liquidacao" settles a demo title by
// bank receipt and prints the rows.
#include "erp-host/Host.h"
#include "erp-host/HostCommands.h"
#include "erp-host/HostMenus.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"

#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<host::Host> HostNaDemo() {
    testdb::Reset();
    testdb::LoadDemo();
    host::HostOptions o;
    o.conninfo = testdb::ConnectionString("operador");
    o.libraryPath = ERP_BINARY_DIR "/libK40213_QV52704.so";
    auto h = std::make_unique<host::Host>(o);
    if (!(h->Connect() && h->WriteSessionRows() && h->LoadLibrary() && h->HandOver())) return nullptr;
    return h;
}

TEST(LiquidacaoMenu, OpensBothTabsOnTheDemoRows) {
    auto hd = HostNaDemo();
    ASSERT_NE(hd, nullptr);
    const auto &entries = host::MenuEntries();
    const auto it = std::find_if(entries.begin(), entries.end(), [](const host::MenuEntry &e) {
        return e.menu == "Financeiro" && e.caption == "&Liquidação de títulos a receber";
    });
    ASSERT_NE(it, entries.end());
    ui::ScriptedDialogs dlg;
    QList<qint64> abertos;
    int liquidados = 0;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *t = dynamic_cast<TF_Recebimento_Titulo *>(f)) {
            t->ComboBox1->SetItemIndex(TF_Recebimento_Titulo::crPeriodo);
            t->ComboBox1Change(t->ComboBox1);
            t->DateEdit1->SetDate(t->Data_Base().addDays(-60));
            t->DateEdit2->SetDate(t->Data_Base().addDays(60));
            t->b_executa->Click();
            for (t->Q_Titulo_Aberto.First(); !t->Q_Titulo_Aberto.Eof(); t->Q_Titulo_Aberto.Next())
                abertos << t->Q_Titulo_Aberto.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsLargeInt();
            t->PageControl1->SetActivePage(t->TabLiquidados);
            t->EntraLiquidados();
            liquidados = t->Q_Baixa.RecordCount();
        }
        f->Close();
    };
    it->open(hd->Context(), true);
    ASSERT_EQ(dlg.ModalFormNames.size(), 1u);
    EXPECT_EQ(dlg.ModalFormNames[0], "F_Recebimento_Titulo");
    for (qint64 k : {9020, 9021, 9022, 9023}) EXPECT_TRUE(abertos.contains(k)) << k;
    EXPECT_FALSE(abertos.contains(9024));
    // the bank, cash and cheque receipts of the last days
    EXPECT_GE(liquidados, 3);
    hd->Shutdown();
}

TEST(LiquidacaoDemo, SettlesADemoTitleByBankReceipt) {
    auto hd = HostNaDemo();
    ASSERT_NE(hd, nullptr);
    const host::HostCommand *cmd = host::FindCommand("liquidacao");
    ASSERT_NE(cmd, nullptr);
    EXPECT_TRUE(cmd->inDemo);
    QStringList saida;
    const host::SayHook antes = host::SetSayHook([&saida](const QString &l) { saida << l; });
    const int rc = cmd->run(hd->Context(), {});
    host::SetSayHook(antes);
    ASSERT_EQ(rc, 0) << saida.join("\n").toStdString();
    // the first open settlement title of the demo, LQ-1, late: its fine and late charge
    EXPECT_TRUE(saida.join("\n").contains("Título 9020 (LQ-1) recebido pelo movimento")) << saida.join("\n").toStdString();
    EXPECT_FALSE(testdb::Scalar("SELECT data_baixa FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = 9020")
                     .isNull());
    // a settled title is refused
    EXPECT_NE(cmd->run(hd->Context(), {"--titulo", "9020"}), 0);
    hd->Shutdown();
}

} // namespace
