// Leaving and confirming windows from the keyboard: Esc leaves every modal
// window (by its own exit button where it has one), Enter presses a dialog's
// default button instead of reaching the edit.
#include "UiFixture.h"
#include "platform/data/Data.h"
#include "platform/ui/UiTesting.h"

#include <QApplication>

using namespace ui;

namespace {

// A modal window made by `monta`, shown, with `age` run on it as the user.
TModalResult Modal(ScriptedDialogs &dlg, const std::function<void(TForm *)> &monta,
                   const std::function<void(TForm *)> &age, bool *terminou = nullptr) {
    auto *f = new TForm(nullptr);
    f->SetName("F_Dialogo");
    f->SetBounds(0, 0, 300, 160);
    monta(f);
    // ShowModal returns only once the window has ended, so the user's actions have to run from
    // this hook, while the window is up.
    dlg.OnModal = [&](TCustomForm *) {
        age(f);
        // A window may end by being closed or by being given a result, so either one counts. It is
        // read here because the form is freed before Modal returns.
        if (terminou) *terminou = f->ModalEnded() || f->ModalResult() != mrNone;
    };
    const TModalResult r = f->ShowModal();
    // The hook holds references to this call's arguments and to the local form pointer, so it is
    // dropped before they go out of scope.
    dlg.OnModal = nullptr;
    f->Free();
    return r;
}

} // namespace

TEST_F(UiTest, EscLeavesEveryModalWindowThroughItsOwnExit) {
    struct Caso {
        const char *janela;
        std::function<void(TForm *, int &)> monta;
        int cliques;   // the exit button's handler ran
    };
    const Caso casos[] = {
        {"sem botões", [](TForm *, int &) {}, 0},
        {"Sair de barra",
         [](TForm *f, int &n) {
             auto *b = Make<TSpeedButton>(f, "B_Sair", f);
             b->SetCaption("&Sair");
             // The counter is captured by reference because the click comes after monta has
             // returned. It lives in the test's loop, which outlasts the window. No result is set
             // on this button, so the window ends through the handler's Close.
             b->OnClick = [f, &n](TObject *) {
                 ++n;
                 f->Close();
             };
         },
         1},
        {"Cancelar que responde Cancel",
         [](TForm *f, int &n) {
             // OK comes first and has a result of its own, so Esc must not simply take the first
             // button that ends the window. Pressing this one would give mrOk and leave the count
             // at 0, failing both checks.
             auto *ok = Make<TButton>(f, "btnOK", f);
             ok->SetCaption("&OK");
             ok->ModalResult = mrOk;
             auto *c = Make<TButton>(f, "btnCancela", f);
             c->SetCaption("&Cancelar");
             c->ModalResult = mrCancel;
             c->OnClick = [&n](TObject *) { ++n; };
         },
         1},
        {"botão Cancel",
         [](TForm *f, int &n) {
             auto *c = Make<TButton>(f, "Button2", f);
             c->SetCaption("Voltar");
             // Neither the name "Button2" nor the caption "Voltar" matches the other cases' exit
             // buttons. The Cancel flag is what marks this one as the answer to Esc.
             c->Cancel = true;
             c->OnClick = [f, &n](TObject *) {
                 ++n;
                 f->SetModalResult(mrAbort);
             };
         },
         1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.janela);
        int cliques = 0;
        bool terminou = false;
        const TModalResult r = Modal(
            dlg,
            [&](TForm *f) {
                // Esc is sent to this edit and not to the window, so the key has to get from a
                // field to the form, as it does for someone typing.
                auto *e = Make<TEdit>(f, "E_Texto", f);
                e->SetBounds(8, 8, 120, 21);
                c.monta(f, cliques);
            },
            [](TForm *f) { user::Key(f->Find<TEdit>("E_Texto"), Qt::Key_Escape); }, &terminou);
        EXPECT_TRUE(terminou);
        // The exact count also catches an Esc handled twice: a button pressed two times would give
        // 2 instead of 1.
        EXPECT_EQ(cliques, c.cliques);
        // The exits give different results, mrAbort in the last case for example, so the common
        // rule is only that leaving never counts as confirming.
        EXPECT_NE(r, mrOk);
    }
    // A window that is not modal stays where it is.
    auto *e = Add<TEdit>("E_Lista");
    form->Show();
    e->SetFocus();
    user::Key(e, Qt::Key_Escape);
    EXPECT_TRUE(form->Visible());
}

TEST_F(UiTest, EnterPressesTheDialogsDefaultButtonAndTheTextKeepsNoEnter) {
    struct Caso {
        const char *janela;
        // marcado sets Default on the OK button. previa gives the form a key handler that turns
        // Enter into a move to the next field.
        bool marcado, previa;
        // mrNone means that Enter must leave the window open.
        TModalResult esperado;
    };
    const Caso casos[] = {
        {"OK marcado", true, false, mrOk},
        {"OK de um diálogo sem marca", false, false, mrOk},
        {"tela que usa Enter como Tab", false, true, mrNone},
        {"marcado numa tela que usa Enter como Tab", true, true, mrOk},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.janela);
        QString digitado;
        TWinControl *foco = nullptr;
        const TModalResult r = Modal(
            dlg,
            [&](TForm *f) {
                auto *e = Make<TEdit>(f, "edChave", f);
                e->SetBounds(8, 8, 200, 21);
                auto *outro = Make<TEdit>(f, "edOutro", f);
                outro->SetBounds(8, 40, 200, 21);
                auto *ok = Make<TButton>(f, "btnOK", f);
                ok->SetCaption("&OK");
                ok->SetBounds(8, 80, 80, 26);
                ok->Default = c.marcado;
                // The button's ModalResult is left unset, so getting mrOk back proves that Enter
                // ran this handler.
                ok->OnClick = [f](TObject *) { f->SetModalResult(mrOk); };
                auto *cancela = Make<TButton>(f, "btnCancelar", f);
                cancela->SetCaption("&Cancelar");
                cancela->SetBounds(96, 80, 80, 26);
                cancela->OnClick = [f](TObject *) { f->SetModalResult(mrCancel); };
                if (c.previa) {
                    // With KeyPreview the form sees the character before the edit does. Setting it
                    // to 0 swallows the Enter, and the focus then moves on. When OK is also marked
                    // as default, the result must still be mrOk.
                    f->KeyPreview = true;
                    f->OnKeyPress = [f](TObject *, char &k) {
                        if (k == '\r') {
                            k = 0;
                            f->SelectNext(f->ActiveControl(), true, true);
                        }
                    };
                }
            },
            [&](TForm *f) {
                auto *e = f->Find<TEdit>("edChave");
                e->SetFocus();
                user::Type(e, "35261");
                user::Key(e, Qt::Key_Return);
                digitado = e->Text();
                foco = f->ActiveControl();
                // Only the unmarked Enter-as-Tab case should arrive here without a result. The
                // focus must then have moved from edChave to edOutro, and the test ends the window
                // itself with mrIgnore, which neither button gives.
                if (f->ModalResult() == mrNone) {
                    EXPECT_EQ(foco, f->Find<TEdit>("edOutro"));
                    f->SetModalResult(mrIgnore);
                }
            });
        EXPECT_EQ(digitado, "35261");
        // An expected mrNone is compared as mrIgnore, the value set above when Enter left the
        // window open. The other cases compare directly with mrOk.
        EXPECT_EQ(r, c.esperado == mrNone ? mrIgnore : c.esperado);
    }
}
