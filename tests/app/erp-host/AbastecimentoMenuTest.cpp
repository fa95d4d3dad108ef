// Documentos fiscais → "Ordem de abastecimento" previews the open supply
// orders of the demo's trips.
#include "edocs/manager/U_eDoc.h"
#include "EntradaMenu.h"
#include "HostNaDemo.h"

#include "frame/forms/U_Preview.h"
#include "platform/report/Report.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(AbastecimentoMenu, TheDemoTripsOpenOrdersArePreviewed) {
    auto h = teste::HostNaDemo();
    ASSERT_NE(h, nullptr);
    ui::ScriptedDialogs dlg;
    QStringList textos;
    // Installed before the menu entry is opened, because the preview is modal and the test regains
    // control after it closes. The texts are therefore gathered here and checked afterwards.
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *p = dynamic_cast<TF_Preview *>(f)) {
            // The pages are laid out by Prepare, so it comes before PageCount.
            p->Report()->Prepare();
            for (int i = 0; i < p->Report()->PageCount(); ++i) textos << p->Report()->Pages(i).Texts();
        }
        // Ends the modal state of whatever form was opened, a preview or not.
        f->SetModalResult(ui::mrCancel);
    };
    const host::MenuEntry *it = teste::EntradaMenu("Documentos fiscais", "Ordem de &abastecimento");
    ASSERT_NE(it, nullptr);
    it->open(h->Context(), true);
    EXPECT_TRUE(dlg.Texts().isEmpty()) << dlg.Texts().join("\n").toStdString();
    // 5101 (full tank), 5102 and 5105; 5103 cancelled, 5104 on an invoice
    for (const char *n : {"5101", "5102", "5105", "COMPLETAR O TANQUE", "220 LITROS", "180,5 LITROS"}) {
        SCOPED_TRACE(n);
        // The list search compares whole strings, so each value has to be a text item of its own
        // on a page; "220 LITROS" inside a longer text would not match.
        EXPECT_TRUE(textos.contains(QString::fromUtf8(n))) << textos.join("|").toStdString();
    }
    for (const char *n : {"5103", "5104"}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(textos.contains(QString::fromUtf8(n)));
    }
    h->Shutdown();
}

} // namespace
