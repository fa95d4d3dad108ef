// The window bases: toolbar strip, exit button and Esc, the Enter key per
// class, the dialog buttons and the provider-flag routines.
#include "frame/forms/C_DETAIL_FORM.h"
#include "frame/forms/C_Filter.h"
#include "frame/forms/C_Filter5.h"
#include "frame/forms/C_Form.h"
#include "frame/forms/C_Form5.h"
#include "frame/forms/C_Global_Form.h"
#include "frame/forms/C_Global_Form5.h"
#include "frame/forms/C_Global_Form7.h"
#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/UiTesting.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ui;

namespace {

enum class Enter { None, NextControl, MemoKeeps, Filter5 };

// One row per base class, with the result expected when Enter is pressed in a grid, in a memo and
// in a plain edit. The flags are separate because the rules do not go together: TF_Single_Form5
// moves on from an edit but lets a memo keep its line break.
struct BaseCase {
    const char *name;
    std::function<TForm *()> make;
    bool gridNextColumn;
    bool memoKeepsEnter;
    bool otherNextControl;
};

// The name is more than a trace label, since the test compares it with className(). Each make call
// builds a fresh form without an owner, and the caller has to free it.
std::vector<BaseCase> baseCases() {
    return {
        {"TF_Single_Form", [] { return new TF_Single_Form(nullptr); }, true, false, true},
        {"TF_Single_Form5", [] { return new TF_Single_Form5(nullptr); }, true, true, true},
        {"TCF_Global_Form7", [] { return new TCF_Global_Form7(nullptr); }, true, false, true},
        {"TFilter", [] { return new TFilter(nullptr); }, true, true, true},
        {"TFilter5", [] { return new TFilter5(nullptr); }, true, false, true},
        {"TF_Global_Form", [] { return new TF_Global_Form(nullptr); }, false, true, false},
        {"TF_Global_Form5", [] { return new TF_Global_Form5(nullptr); }, false, true, false},
        {"TDetail_Form", [] { return new TDetail_Form(nullptr); }, false, true, false},
    };
}

// A screen with two edits around a memo and a three-column grid.
struct Tela {
    TForm *f;
    TEdit *e1, *e2;
    TMemo *memo;
    TDBGrid *grid;
    // The creation order gives the tab order the tests count on: from e1 Enter goes to the memo,
    // and from the memo to e2. The grid's columns get the indexes 0 to 2.
    explicit Tela(TForm *form) : f(form) {
        e1 = Make<TEdit>(f, "E_1", f);
        memo = Make<TMemo>(f, "Memo1", f);
        e2 = Make<TEdit>(f, "E_2", f);
        grid = Make<TDBGrid>(f, "DBGrid1", f);
        for (const char *c : {"CODIGO", "NOME", "VALOR"}) grid->Columns()->Add()->SetFieldName(c);
    }
    // Tela takes over the form it is given, so a test that wraps a form must not free it as well.
    ~Tela() { f->Free(); }
};

class BaseFormsTest : public ::testing::Test {
protected:
    ScriptedDialogs dlg;
};

} // namespace

TEST_F(BaseFormsTest, EnterKeyFollowsTheTableOfEachBase) {
    for (const BaseCase &c : baseCases()) {
        SCOPED_TRACE(c.name);
        Tela s(c.make());
        EXPECT_EQ(s.f->className(), c.name);

        // Other controls: the next control in tab order.
        s.e1->SetFocus();
        user::Key(s.e1, Qt::Key_Return);
        // TMemo* and TEdit* have no common type for the conditional operator; casting one side to
        // TWinControl* lets the other convert.
        EXPECT_EQ(s.f->ActiveControl(), c.otherNextControl ? (TWinControl *)s.memo : s.e1);

        // A memo keeps its Enter as a line break, or loses the focus.
        s.memo->SetFocus();
        s.memo->SetText("linha");
        s.memo->SelectAll();
        // "linha" has five characters, so position 5 is the end of the text. A memo that keeps
        // Enter opens a second line there, and the count becomes 2.
        s.memo->SetSelStart(5);
        user::Key(s.memo, Qt::Key_Return);
        if (c.memoKeepsEnter) {
            EXPECT_EQ(s.f->ActiveControl(), s.memo);
            EXPECT_EQ(s.memo->Lines()->Count(), 2);
        } else {
            EXPECT_EQ(s.f->ActiveControl(), s.e2);
            EXPECT_EQ(s.memo->Text(), "linha");
        }

        // A grid moves to the next column and from the last back to the first.
        s.grid->SetFocus();
        // Index 1 is the middle column, so a moving grid goes to 2 here and wraps from 2 to 0
        // below. A grid without the rule stays at 1 and then at 2.
        s.grid->SetSelectedIndex(1);
        user::Key(s.grid, Qt::Key_Return);
        EXPECT_EQ(s.grid->SelectedIndex(), c.gridNextColumn ? 2 : 1);
        s.grid->SetSelectedIndex(2);
        user::Key(s.grid, Qt::Key_Return);
        EXPECT_EQ(s.grid->SelectedIndex(), c.gridNextColumn ? 0 : 2);
        // Holds for both kinds of base: the grid keeps the focus whether or not its column moved.
        EXPECT_EQ(s.f->ActiveControl(), s.grid);
    }
}

TEST_F(BaseFormsTest, EnterWithNoFocusedControlDoesNothingOnTFilter5Only) {
    Tela f5(new TFilter5(nullptr));
    f5.f->SetActiveControl(nullptr);
    // The key goes to the form itself because no control is active that could receive it.
    user::Key(f5.f, Qt::Key_Return);
    EXPECT_EQ(f5.f->ActiveControl(), nullptr);

    Tela f(new TFilter(nullptr));
    user::Key(f.f, Qt::Key_Return);
    // Nothing was focused by hand on this form, and Enter ends on e1, the first control Tela
    // creates.
    EXPECT_EQ(f.f->ActiveControl(), f.e1);
    EXPECT_TRUE(dlg.Messages().empty());
}

TEST_F(BaseFormsTest, TFilter5IgnoresAFailureWhileMovingTheFocus) {
    Tela s(new TFilter5(nullptr));
    // OnExit runs as the focus tries to leave e1, so the exception is raised in the middle of the
    // move. The focus must stay on e1 and no message may appear, which means the error is
    // swallowed on the way.
    s.e1->OnExit = [](TObject *) { throw data::Exception("Valor inválido"); };
    s.e1->SetFocus();
    user::Key(s.e1, Qt::Key_Return);
    EXPECT_EQ(s.f->ActiveControl(), s.e1);
    EXPECT_TRUE(dlg.Messages().empty());
}

namespace {
// Overrides the exit handler to count its calls. While inherited is false the base handler is not
// reached, so a test can tell "the handler ran" apart from "the window closed".
template <class Base> struct TF_Teste : public Base {
    int sair = 0;
    bool inherited = false;
    TF_Teste() : Base(nullptr) {}
    void B_SairClick(TObject *Sender) override {
        ++sair;
        if (inherited) Base::B_SairClick(Sender);
    }
};

template <class Base> void exitRunsTheDerivedHandler() {
    auto *f = CreateForm<TF_Teste<Base>>();
    auto *e = Make<TEdit>(f, "E_Codigo", f);
    f->Show();
    e->SetFocus();
    // Escape is sent to the edit and not to the form, so the exit must work while some other
    // control has the focus.
    user::Key(e, Qt::Key_Escape);
    EXPECT_EQ(f->sair, 1);
    EXPECT_TRUE(f->Visible());   // the derived handler did not close
    // The menu item clicks the button: the derived handler again.
    f->Sair1->Click();
    EXPECT_EQ(f->sair, 2);
    // Calling the inherited handler closes the window.
    f->inherited = true;
    user::Key(e, Qt::Key_Escape);
    EXPECT_EQ(f->sair, 3);
    // Closing only hides the window. The object is still there to be asked, and it has to be freed
    // by hand afterwards.
    EXPECT_FALSE(f->Visible());
    f->Free();
}
} // namespace

TEST_F(BaseFormsTest, EscRunsTheDerivedExitHandlerOnBothSingleWindowBases) {
    {
        SCOPED_TRACE("TF_Single_Form");
        exitRunsTheDerivedHandler<TF_Single_Form>();
    }
    {
        SCOPED_TRACE("TF_Single_Form5");
        exitRunsTheDerivedHandler<TF_Single_Form5>();
    }
}

TEST_F(BaseFormsTest, AMenuItemOfADerivedScreenRunsTheDerivedButtonHandler) {
    struct TF_Aprovacao : public TF_Single_Form {
        TSpeedButton *b_vistar;
        TMenuItem *Vistar1;
        int vistos = 0;
        TF_Aprovacao() : TF_Single_Form(nullptr) {
            b_vistar = NewToolButton(this, ToolBar1, "b_vistar", "&Vistar");
            // The lambda is wired in the base constructor but calls a virtual method when the
            // click happens. By then the object is complete, so an override in a further derived
            // screen is the one that runs.
            b_vistar->OnClick = [this](TObject *s) { b_vistarClick(s); };
            Vistar1 = AddItem(this, PopupMenu3, "Vistar1", "Vistar", "Alt+V");
            // The menu item clicks the button instead of calling the handler, so both ways in
            // share one path.
            Vistar1->OnClick = [this](TObject *) { b_vistar->Click(); };
        }
        virtual void b_vistarClick(TObject *) { ++vistos; }
    };
    struct TF_AprovacaoDerivada : public TF_Aprovacao {
        int derivada = 0;
        void b_vistarClick(TObject *) override { ++derivada; }
    };
    auto *f = CreateForm<TF_AprovacaoDerivada>();
    auto *e = Make<TEdit>(f, "Edit1", f);
    e->SetFocus();
    // Alt+V leads through the button's click to the override, giving derivada 1 and vistos 0. The
    // letter V is marked in the button's caption as well as in the shortcut, and the exact count
    // shows that one key press does not run the handler twice.
    user::Key(e, Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(f->derivada, 1);
    EXPECT_EQ(f->vistos, 0);
    f->Free();
}

TEST_F(BaseFormsTest, WindowPropertiesButtonsAndToolbarStrip) {
    struct Props {
        const char *name;
        std::function<TForm *()> make;
        const char *caption;
        // The three rows with false are the same bases whose edits keep the focus on Enter in
        // baseCases(). With KeyPreview a form sees keys before its focused control does.
        bool keyPreview;
        TPosition position;
    };
    std::vector<Props> props = {
        {"TF_Global_Form", [] { return new TF_Global_Form(nullptr); }, "<Inserir um Título>", false, poScreenCenter},
        {"TF_Single_Form", [] { return new TF_Single_Form(nullptr); }, "<Inserir um Título>", true, poScreenCenter},
        {"TF_Global_Form5", [] { return new TF_Global_Form5(nullptr); }, "<Inserir um Título>", false, poScreenCenter},
        {"TF_Single_Form5", [] { return new TF_Single_Form5(nullptr); }, "<Inserir um Título>", true, poScreenCenter},
        {"TCF_Global_Form7", [] { return new TCF_Global_Form7(nullptr); }, "<Inserir um Título>", true, poScreenCenter},
        {"TFilter", [] { return new TFilter(nullptr); }, "Filter", true, poScreenCenter},
        {"TFilter5", [] { return new TFilter5(nullptr); }, "Filter5", true, poDesigned},
        {"TDetail_Form", [] { return new TDetail_Form(nullptr); }, "Detail_Form", false, poDesigned},
    };
    for (const Props &p : props) {
        SCOPED_TRACE(p.name);
        // The deleter calls Free, so the form is released even when the ASSERT below leaves the
        // test early.
        std::unique_ptr<TForm, void (*)(TForm *)> f(p.make(), [](TForm *x) { x->Free(); });
        EXPECT_EQ(f->Caption(), QString::fromUtf8(p.caption));
        EXPECT_EQ(f->KeyPreview, p.keyPreview);
        EXPECT_EQ(f->Position, p.position);
        auto *tb = f->Find<TPanel>("Panel_ToolBar");
        // An ASSERT, because the pointer is used on the next lines.
        ASSERT_NE(tb, nullptr);
        EXPECT_EQ(tb->Height(), 37);
        EXPECT_EQ(tb->Color(), clWhite);
        EXPECT_EQ(f->Find<TPanel>("Panel_TopToolBar")->Height(), 5);
        auto *toolbar = f->Find<TToolBar>("ToolBar1");
        EXPECT_EQ(toolbar->Height(), 30);
        EXPECT_EQ(toolbar->ButtonHeight, 26);
        EXPECT_EQ(toolbar->Color(), clWhite);
        EXPECT_EQ(f->Find<TBevel>("Bevel_Panel")->Height(), 3);
    }

    struct Button {
        std::function<TForm *()> make;
        const char *control, *caption, *hint;
    };
    // Control names do not tell the role. In TFilter5 the button numbered 2 confirms and number 1
    // cancels, and in TDetail_Form B_Sair carries the caption for cancelling.
    std::vector<Button> buttons = {
        {[] { return new TF_Single_Form(nullptr); }, "B_Sair", "&Sair", "Cerra la pantalla"},
        {[] { return new TF_Single_Form5(nullptr); }, "B_Sair", "&Sair", "Fechar a tela"},
        {[] { return new TFilter(nullptr); }, "B_OK", "&OK", ""},
        {[] { return new TFilter(nullptr); }, "B_Cancela", "&Cancela", ""},
        {[] { return new TFilter5(nullptr); }, "SpeedButton2", "&OK", ""},
        {[] { return new TFilter5(nullptr); }, "SpeedButton1", "&Cancela", ""},
        {[] { return new TDetail_Form(nullptr); }, "B_OK", "&OK", "Grava e insere um novo registro"},
        {[] { return new TDetail_Form(nullptr); }, "B_Sair", "&Cancela", "Fechar a tela"},
    };
    for (const Button &b : buttons) {
        std::unique_ptr<TForm, void (*)(TForm *)> f(b.make(), [](TForm *x) { x->Free(); });
        // Several rows share a form class, so the trace needs the control name too to point at the
        // failing row.
        SCOPED_TRACE(f->className().toStdString() + "." + b.control);
        auto *sb = f->Find<TSpeedButton>(b.control);
        ASSERT_NE(sb, nullptr);
        EXPECT_EQ(sb->Caption(), QString::fromUtf8(b.caption));
        EXPECT_EQ(sb->Hint(), QString::fromUtf8(b.hint));
        EXPECT_EQ(sb->Font()->Color(), clNavy);
        EXPECT_TRUE(sb->Font()->Bold());
        EXPECT_TRUE(sb->Flat);
    }

    TF_Single_Form single(nullptr);
    EXPECT_EQ(single.Sair1->Caption(), "&Salir");
    EXPECT_EQ(single.Sair1->ShortCut(), TShortCut(VK_ESCAPE));
    EXPECT_EQ(single.PopupMenu, single.PopupMenu3);
    // Exactly these two icons are set, so the window offers no maximize button.
    EXPECT_EQ(single.BorderIcons(), unsigned(biSystemMenu | biMinimize));
    TF_Single_Form5 single5(nullptr);
    EXPECT_EQ(single5.Sair1->Caption(), "&Sair");
    EXPECT_EQ(single5.B_Sair->Layout(), blGlyphTop);
}

TEST_F(BaseFormsTest, TFilter5ButtonsRunThePendingExitBeforeEndingTheDialog) {
    Tela s(new TFilter5(nullptr));
    auto *f = static_cast<TFilter5 *>(s.f);
    int exits = 0;
    // A speed button does not take the focus, so a click on it would not make the edit lose it and
    // run this check. The dialog's button handler has to trigger it. Abort raises a silent
    // exception, which leaves the MessageDlg text as the only message.
    s.e1->OnExit = [&](TObject *) {
        ++exits;
        if (s.e1->Text().isEmpty()) {
            MessageDlg("Informe o valor.", mtError, {mbOK});
            data::Abort();
        }
    };
    // The hook plays the user while ShowModal is running. The first click meets an empty edit, so
    // the check aborts and the dialog stays open with mrNone. After "10" is typed the second click
    // passes and ends it.
    dlg.OnModal = [&](TCustomForm *) {
        s.e1->SetFocus();
        user::Click(f->SpeedButton2);
        EXPECT_FALSE(f->ModalEnded());
        EXPECT_EQ(f->ModalResult(), mrNone);
        s.e1->SetText("10");
        user::Click(f->SpeedButton2);
        EXPECT_TRUE(f->ModalEnded());
    };
    EXPECT_EQ(f->ShowModal(), mrOk);
    // One run for each click on OK: the refused one and the accepted one.
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(dlg.Texts(), QStringList{"Informe o valor."});

    // The edit still holds "10" from the first round, so its exit check has no reason to stop the
    // cancel button.
    dlg.OnModal = [&](TCustomForm *) { user::Click(f->SpeedButton1); };
    EXPECT_EQ(f->ShowModal(), mrCancel);
}

TEST_F(BaseFormsTest, TFilterClosesKeepingTheResultTheDerivedHandlerSet) {
    struct TF_Filtro : public TFilter {
        bool valido = true;
        TF_Filtro() : TFilter(nullptr) {}
        void B_OKClick(TObject *Sender) override {
            // The result is set before the inherited handler is called, because that handler
            // closes the dialog with whatever result it finds.
            SetModalResult(mrOk);
            if (!valido) {
                // A refused filter takes the result back and aborts before the inherited call, so
                // the dialog neither closes nor keeps a leftover mrOk.
                SetModalResult(mrNone);
                data::Abort();
            }
            TFilter::B_OKClick(Sender);
        }
    };
    // The same instance is shown three times, so ending the dialog must not destroy it.
    auto *f = CreateForm<TF_Filtro>();
    dlg.OnModal = [&](TCustomForm *) { user::Click(f->B_OK); };
    EXPECT_EQ(f->ShowModal(), mrOk);
    dlg.OnModal = [&](TCustomForm *) { user::Click(f->B_Cancela); };
    EXPECT_EQ(f->ShowModal(), mrCancel);
    f->valido = false;
    dlg.OnModal = [&](TCustomForm *) {
        user::Click(f->B_OK);
        EXPECT_FALSE(f->ModalEnded());
    };
    EXPECT_EQ(f->ShowModal(), mrCancel);   // left open by the hook
    f->Free();
}

TEST_F(BaseFormsTest, SetFlagKeyAndSetFlagField) {
    data::TDatabase db;
    db.DatabaseName = "Data_Base";
    db.ConnectionString = testdb::ConnectionString("vorna");
    data::TQuery q;
    q.SQL() << "SELECT 1 AS CODIGO_EMPRESA, 2 AS NUMERO, 'x' AS NOME, 3 AS VALOR";
    q.Open();
    // VALOR starts with three flags so that the result shows which one SetFlagKey removes:
    // pfInWhere goes, while pfInUpdate and pfHidden stay.
    q.FieldByName("VALOR").ProviderFlags = data::pfInUpdate | data::pfInWhere | data::pfHidden;
    q.FieldByName("NOME").Required = true;
    TCF_Global_Form7 f(nullptr);
    // The second name is in lower case although the field is NUMERO, so key names must match
    // without regard to case.
    f.SetFlagKey(&q, {"CODIGO_EMPRESA", "numero"});
    const unsigned all = data::pfInUpdate | data::pfInWhere | data::pfInKey;
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").ProviderFlags, all);
    EXPECT_EQ(q.FieldByName("NUMERO").ProviderFlags, all);
    EXPECT_EQ(q.FieldByName("NOME").ProviderFlags, unsigned(data::pfInUpdate));
    EXPECT_EQ(q.FieldByName("VALOR").ProviderFlags, unsigned(data::pfInUpdate | data::pfHidden));

    // Unlike SetFlagKey, this replaces the whole set: NOME loses pfInUpdate and VALOR ends with
    // pfHidden alone. It also clears Required, which was set on NOME above.
    f.SetFlagField(&q, {"NOME", "VALOR"}, data::pfHidden);
    EXPECT_EQ(q.FieldByName("NOME").ProviderFlags, unsigned(data::pfHidden));
    EXPECT_EQ(q.FieldByName("VALOR").ProviderFlags, unsigned(data::pfHidden));
    EXPECT_FALSE(q.FieldByName("NOME").Required);
    // An unknown field name is an error and is not skipped.
    EXPECT_THROW(f.SetFlagField(&q, {"INEXISTENTE"}, 0), data::Exception);
}

TEST_F(BaseFormsTest, FormCreateOfTheSingleBasesRunsOnceAndDerivedShowRuns) {
    struct TF_X : public TF_Single_Form5 {
        int created = 0, shown = 0;
        TF_X() : TF_Single_Form5(nullptr) {}
        // A base constructor cannot reach an override in a derived class. The count of 1 therefore
        // depends on the create event being fired after the whole object has been built.
        void FormCreate(TObject *s) override {
            TF_Single_Form5::FormCreate(s);
            ++created;
        }
        void FormShow(TObject *s) override {
            TF_Single_Form5::FormShow(s);
            ++shown;
        }
    };
    auto *f = CreateForm<TF_X>();
    f->Show();
    EXPECT_EQ(f->created, 1);
    EXPECT_EQ(f->shown, 1);
    f->Free();
}

// Enter in a list's search box ("Conteúdo") runs the search, on the bases
// that take Enter as Tab; in any other edit it still moves to the next field.
TEST(EnterPesquisa, EnterInTheSearchBoxRunsTheSearch) {
    struct Caso {
        const char *base;
        std::function<TCustomForm *()> cria;
    };
    const Caso casos[] = {
        {"TF_Single_Form", [] { return CreateForm<TF_Single_Form>(nullptr); }},
        {"TF_Single_Form5", [] { return CreateForm<TF_Single_Form5>(nullptr); }},
        {"TCF_Global_Form7", [] { return CreateForm<TCF_Global_Form7>(nullptr); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.base);
        TCustomForm *f = c.cria();
        auto *outro = Make<TEdit>(f, "E_Outro", f);
        outro->SetBounds(8, 50, 100, 21);
        auto *rotulo = Make<TLabel>(f, "lblConteudo", f);
        // The ampersand that marks the access key sits inside the word, so comparing the caption
        // as it stands with "Conteúdo" would not match.
        rotulo->SetCaption("Co&nteúdo");
        auto *caixa = Make<TEdit>(f, "Edit3", f);
        caixa->SetBounds(8, 80, 100, 21);
        // The edit's own name, Edit3, says nothing about searching. This link ties the label to
        // it.
        rotulo->FocusControl = caixa;
        auto *depois = Make<TEdit>(f, "E_Depois", f);
        depois->SetBounds(8, 110, 100, 21);
        auto *pesquisa = Make<TSpeedButton>(f, "B_Pesquisa", f);
        pesquisa->SetCaption("&Pesquisa");
        pesquisa->SetBounds(120, 80, 80, 25);
        int pesquisas = 0;
        // The counter is captured by reference; the form is freed before the loop turn ends, so
        // the handler does not outlive it.
        pesquisa->OnClick = [&](TObject *) { ++pesquisas; };
        f->Show();
        caixa->SetFocus();
        user::Type(caixa, "BOI");
        user::Key(caixa, Qt::Key_Return);
        EXPECT_EQ(pesquisas, 1);
        // The search replaces the move: the focus stays in the box and the typed text is kept.
        EXPECT_EQ(f->ActiveControl(), caixa);
        EXPECT_EQ(caixa->Text(), "BOI");
        outro->SetFocus();
        user::Key(outro, Qt::Key_Return);
        // Still 1 from the earlier search. This Enter only moved the focus, and the next check
        // asks no more than that it left the edit.
        EXPECT_EQ(pesquisas, 1);
        EXPECT_NE(f->ActiveControl(), outro);
        f->Free();
    }
}
