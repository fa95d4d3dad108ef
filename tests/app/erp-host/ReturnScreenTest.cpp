// The host's return screen as a clerk meets it: reachable from the menu, a
// bank code that takes digits only, and the ERP's own actions saying so.
#include "host/U_Processar_Retorno.h"
#include "EntradaMenu.h"
#include "erp-host/HostMenus.h"

#include "platform/ui/Forms.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/UiTesting.h"
#include "support/TestDb.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

void type(QWidget *w, const QString &text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

TEST(ReturnScreen, TheLotesMenuOpensIt) {
    const host::MenuEntry *it = teste::EntradaMenu("Lotes", "Processar arquivo &retorno...");
    ASSERT_NE(it, nullptr);
    ui::ScriptedDialogs dlg;
    dlg.OnModal = [](ui::TCustomForm *f) { f->Close(); };
    host::HostContext ctx;
    it->open(ctx, true);
    ASSERT_EQ(dlg.ModalFormNames.size(), 1u);
    EXPECT_EQ(dlg.ModalFormNames[0], "F_Processar_Retorno");
    EXPECT_EQ(F_Processar_Retorno, nullptr);
}

TEST(ReturnScreen, TheBankTakesDigitsOnlyAndTheErpActionsSaySo) {
    ui::ScriptedDialogs dlg;
    auto *f = ui::CreateForm<TF_Processar_Retorno>(nullptr);
    f->Show();
    auto *edit = qobject_cast<QLineEdit *>(f->edtBanco->Widget());
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    type(edit, "3a4-1");
    EXPECT_EQ(f->edtBanco->Text(), "341");
    EXPECT_EQ(dlg.Beeps, 2);

    const struct {
        ui::TButton *button;
        const char *text;
    } cases[] = {
        {f->b_Cancelar, "\"Cancelar Títulos\" é uma ação do ERP: este host de demonstração não a executa."},
        {f->b_Visualiza, "\"Visualiza\" é uma ação do ERP: este host de demonstração não a executa."},
        {f->b_Imprime, "\"Imprime\" é uma ação do ERP: este host de demonstração não a executa."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        dlg.ClearMessages();
        c.button->Click();
        ASSERT_EQ(dlg.Messages().size(), 1u);
        EXPECT_EQ(dlg.Last().text, QString::fromUtf8(c.text));
    }
    f->Free();
}

} // namespace

namespace {

// Every enabled button of a host form, in the order Tab reaches them from
// the first control.
QStringList TabWalk(ui::TCustomForm *f) {
    QStringList seen;
    ui::TWinControl *start = f->FindNextControl(nullptr, true, true);
    ui::TWinControl *c = start;
    for (int i = 0; c && i < 50; ++i) {
        if (dynamic_cast<ui::TButton *>(c)) seen << c->Name();
        c = f->FindNextControl(c, true, true);
        if (c == start) break;
    }
    return seen;
}

TEST(HostForms, TabReachesEveryButtonOfTheReturnScreen) {
    ui::ScriptedDialogs dlg;
    auto *f = ui::CreateForm<TF_Processar_Retorno>(nullptr);
    f->Show();
    f->b_processa->SetEnabled(true);
    EXPECT_EQ(TabWalk(f), (QStringList{"B_SairHost", "b_processa", "b_Cancelar", "b_Visualiza", "b_Imprime", "b_arquivo", "b_executar"}));
    // Enter moves on as on the library's single-window screens.
    f->edtBanco->SetFocus();
    ui::user::Key(f->edtBanco, Qt::Key_Return);
    EXPECT_EQ(f->ActiveControl(), f->Edit2);
    // The exit, reached by Tab, closes the screen.
    f->Find<ui::TBitBtn>("B_SairHost")->Click();
    EXPECT_FALSE(f->Visible());
    f->Free();
}

} // namespace
