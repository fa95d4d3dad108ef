// Suprimentos → "Nota de Entrada…" opens the invoice editor on a demo
// invoice for change and read-only, and the approval desk's invoice command
// reaches the same editor read-only.
#include "erp-host/Host.h"
#include "EntradaMenu.h"
#include "erp-host/HostMenus.h"
#include "incoming/U_NotasEntradaDetalhe.h"
#include "payables/approval/U_Aprovacao_Consultas.h"

#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

// Reaches one invoice editor by two ways and checks that its save command follows the way taken.
// The menu entry is opened twice, each time with a fresh set of scripted answers, and the modal
// hook copies what the editor shows before closing it. The approval desk's call then opens the
// same form by key, with no answers queued, and must show it without its save command.
TEST(NotasEntradaMenu, OpensTheDemoInvoiceForChangeAndForViewing) {
    testdb::Reset();
    ASSERT_NO_THROW(testdb::LoadDemo());
    host::HostOptions o;
    o.conninfo = testdb::ConnectionString("operador");
    o.libraryPath = ERP_BINARY_DIR "/libK40213_QV52704.so";
    host::Host h(o);
    ASSERT_TRUE(h.Connect() && h.WriteSessionRows() && h.LoadLibrary() && h.HandOver());
    const host::MenuEntry *it = teste::EntradaMenu("Suprimentos", "&Nota de Entrada…");
    ASSERT_NE(it, nullptr);
    struct Visto {
        QString nome, numero, situacao;
        bool grava = false;
        int itens = 0;
    };
    for (bool alterar : {true, false}) {
        SCOPED_TRACE(alterar ? "alteração" : "consulta");
        ui::ScriptedDialogs dlg;
        dlg.AnswerInput(QStringLiteral("1"));
        dlg.AnswerInput(QStringLiteral("15/12/2026"));
        dlg.AnswerInput(QStringLiteral("6802"));
        // The last answer decides the mode: mrYes must give an editor that saves, mrNo a read-only
        // one.
        dlg.Answer(alterar ? ui::mrYes : ui::mrNo);
        // Made anew in each pass, so the second cannot pass on values left by the first. Since
        // grava also starts false, it is the name and number that prove the editor opened in the
        // read-only pass.
        Visto visto;
        dlg.OnModal = [&](ui::TCustomForm *f) {
            visto.nome = f->Name();
            if (auto *d = dynamic_cast<TF_NotasEntradaDetalhe *>(f)) {
                visto.numero = d->DBEdit4->Text();
                visto.grava = d->Grava1->Visible() && d->DBEdit4->Enabled();
                visto.itens = d->Q_Item_Entrada->RecordCount();
            }
            f->Close();
        };
        it->open(h.Context(), true);
        EXPECT_EQ(visto.nome, QStringLiteral("F_NotasEntradaDetalhe"));
        EXPECT_EQ(visto.numero, QStringLiteral("88213"));
        EXPECT_EQ(visto.grava, alterar);
        EXPECT_EQ(visto.itens, 4);
    }
    // the desk's "Nota Fiscal": the same editor, read-only
    ui::ScriptedDialogs dlg;
    // Starts true, so only a hook that saw the editor with Grava1 hidden can turn it false.
    bool grava = true;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *d = dynamic_cast<TF_NotasEntradaDetalhe *>(f)) grava = d->Grava1->Visible();
        f->Close();
    };
    aprovacao::ConsultaNotaEntrada(nullptr, 6501);
    EXPECT_EQ(dlg.ModalFormNames, std::vector<QString>{QStringLiteral("F_NotasEntradaDetalhe")});
    EXPECT_FALSE(grava);
    h.Shutdown();
}

} // namespace
