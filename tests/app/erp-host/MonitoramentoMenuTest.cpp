// Integrações → "Monitoramento de viagens" asks a load manifest and opens the
// trip-monitoring screen on the demo's manifest, for its company; an unknown
// manifest opens nothing.
#include "erp-host/Host.h"
#include "EntradaMenu.h"
#include "erp-host/HostMenus.h"
#include "integrations/tripmonitor/U_IntegracaoMonitoramentoViagens.h"

#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/UiTesting.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

// Opens one menu entry twice, with a known and then an unknown manifest. Session rows, library and
// hand-over are set up before the entry is looked up, and each input answer is queued before the
// open that asks for it. The modal hook runs while the open call is still in progress, so it
// copies what the screen shows into locals, and the expectations compare them after the call
// returns.
TEST(MonitoramentoMenu, TheScreenOpensOnTheAskedManifest) {
    testdb::Reset();
    ASSERT_NO_THROW(testdb::LoadDemo());
    host::HostOptions o;
    o.conninfo = testdb::ConnectionString("operador");
    o.libraryPath = ERP_BINARY_DIR "/libK40213_QV52704.so";
    host::Host h(o);
    ASSERT_TRUE(h.Connect() && h.WriteSessionRows() && h.LoadLibrary() && h.HandOver());
    const host::MenuEntry *it = teste::EntradaMenu(QStringLiteral("Integrações"), "&Monitoramento de viagens");
    ASSERT_NE(it, nullptr);

    ui::ScriptedDialogs dlg;
    dlg.AnswerInput("9950");
    QStringList cabecalho;
    qint64 api = 0;
    int pedidos = 0;
    bool saiuComEsc = false;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *m = dynamic_cast<TF_IntegracaoMonitoramentoViagens *>(f)) {
            cabecalho << m->Caption() << m->dbRomaneio->Caption() << m->dbCodTransportador->Caption()
                      << m->dbPlaca->Caption();
            api = m->vIdApi;
            pedidos = m->Q_Romaneio.RecordCount();
            // the screen is left by its Sair, and by Esc
            auto *sair = m->Find<ui::TButton>("btnSair");
            ASSERT_NE(sair, nullptr);
            EXPECT_TRUE(sair->Showing());
            EXPECT_EQ(sair->Caption(), "&Sair");
            // Esc is sent to the form itself, and the hook returns without Close, since a Close
            // here would end the modal whatever Esc did.
            ui::user::Key(m, Qt::Key_Escape);
            saiuComEsc = m->ModalEnded() || m->ModalResult() != ui::mrNone;
            return;
        }
        f->Close();
    };
    it->open(h.Context(), true);
    // only the manifest was asked
    EXPECT_EQ(dlg.Texts(), QStringList{"Romaneio:"});
    EXPECT_EQ(cabecalho, (QStringList{QStringLiteral("Integração Monitoramento de Viagens"), "9950", "5201", "QAB4C21"}));
    EXPECT_EQ(api, 9040);
    EXPECT_EQ(pedidos, 3);
    EXPECT_TRUE(saiuComEsc);
    // The global form pointer must be null again once the entry has returned.
    EXPECT_EQ(F_IntegracaoMonitoramentoViagens, nullptr);

    dlg.ClearMessages();
    dlg.AnswerInput("123456");
    it->open(h.Context(), true);
    EXPECT_EQ(dlg.Texts(), (QStringList{"Romaneio:", QStringLiteral("Romaneio não encontrado.")}));
    // Counts the forms of both opens together: the one from manifest 9950 stays, and a screen
    // opened for 123456 would make it 2.
    EXPECT_EQ(dlg.ModalForms.size(), 1u);
}

} // namespace
