// Focus moves, exit handlers and the key pipeline.
#include "UiFixture.h"

#include "platform/data/Data.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>

#include <dlfcn.h>

using namespace ui;

namespace {
// Checks where the focus goes and which handlers see a key. A move runs the exit of the control
// being left before the enter of the next, and an exit may refuse by aborting or send the focus
// elsewhere; Log and plain counters record the order and number of calls. The key tests follow a
// key through the form's preview, menu shortcuts and caption letters to the control. The last test
// loads a second copy of this layer and checks that a key is still handled once.
struct Log {
    std::vector<QString> items;
    // The handler keeps a pointer to this Log and its own copy of n, so the Log must still exist
    // whenever the event fires.
    TNotifyEvent enter(const QString &n) {
        return [this, n](TObject *) { items.push_back("enter " + n); };
    }
    TNotifyEvent exit(const QString &n) {
        return [this, n](TObject *) { items.push_back("exit " + n); };
    }
};
} // namespace

TEST_F(UiTest, SetFocusRunsTheFormerExitThenTheNewEnter) {
    Log log;
    auto *a = Add<TEdit>("E_A");
    auto *b = Add<TEdit>("E_B");
    a->OnEnter = log.enter("A");
    a->OnExit = log.exit("A");
    b->OnEnter = log.enter("B");
    a->SetFocus();
    b->SetFocus();
    EXPECT_EQ(log.items, (std::vector<QString>{"enter A", "exit A", "enter B"}));
    EXPECT_EQ(form->ActiveControl(), b);
    EXPECT_TRUE(b->Focused());
}

TEST_F(UiTest, AnExitCheckThatAbortsKeepsTheFocus) {
    auto *a = Add<TEdit>("E_Codigo");
    auto *b = Add<TEdit>("E_Nome");
    a->OnExit = [&](TObject *) {
        if (a->Text().isEmpty()) {
            MessageDlg("Informe o código.", mtError, {mbOK});
            // Asking for the focus inside a's own exit must not start that exit again: two
            // attempts to leave give two messages.
            a->SetFocus();
            data::Abort();
        }
    };
    a->SetFocus();
    // From code the abort reaches the caller; the focus stays.
    EXPECT_THROW(b->SetFocus(), data::EAbort);
    EXPECT_EQ(form->ActiveControl(), a);
    // Moved by the user, the abort is silent and the focus comes back.
    user::Focus(b);
    EXPECT_EQ(form->ActiveControl(), a);
    EXPECT_EQ(dlg.Texts(), (QStringList{"Informe o código.", "Informe o código."}));
    // With a text in the edit the check passes, and the same move goes through.
    a->SetText("10");
    user::Focus(b);
    EXPECT_EQ(form->ActiveControl(), b);
}

// An exit handler that sends the focus elsewhere (a date that fills the next
// field and jumps to it): the handler runs once, its move stands, the control
// the user was heading for is not entered, and the control it moved to is left
// normally afterwards. However the user leaves the field.
TEST_F(UiTest, AnExitHandlerThatMovesTheFocusRunsOnceAndItsMoveStands) {
    // Each case is one way of leaving the field. Two of them name the control to go to, and the
    // other two start from the field and take whatever comes next, so sai receives both.
    struct Caso {
        const char *como;
        std::function<void(TEdit *from, TEdit *to)> sai;
    };
    const Caso casos[] = {
        {"código", [](TEdit *, TEdit *to) { to->SetFocus(); }},
        {"clique", [](TEdit *, TEdit *to) { user::Focus(to); }},
        {"Tab", [](TEdit *from, TEdit *) { user::Key(from, Qt::Key_Tab); }},
        {"Perform", [](TEdit *from, TEdit *) { from->ParentForm()->Perform(WM_NEXTDLGCTL, 0, 0); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.como);
        // Each case gets a new form, so no focus or handler of the round before can affect it.
        form->Free();
        form = new TForm(nullptr);
        form->SetName("F_Teste");
        Log log;
        auto *data = Add<TEdit>("E_Data");
        auto *seguinte = Add<TEdit>("E_Seguinte");
        auto *indice = Add<TEdit>("E_Indice");
        int profundidade = 0, maior = 0;
        data->OnEnter = log.enter("Data");
        data->OnExit = [&](TObject *) {
            // maior keeps the deepest nesting reached. If the move inside the exit ran the exit
            // again it would become 2, and the limit below ends such a recursion so that it shows
            // as a wrong number and not as a stack overflow.
            maior = std::max(maior, ++profundidade);
            log.items.push_back("exit Data");
            if (profundidade < 3) indice->SetFocus();   // recursion stops here if it comes back
            --profundidade;
        };
        seguinte->OnEnter = log.enter("Seguinte");
        indice->OnEnter = log.enter("Indice");
        indice->OnExit = log.exit("Indice");
        data->SetFocus();
        c.sai(data, seguinte);
        EXPECT_EQ(maior, 1);
        EXPECT_EQ(log.items, (std::vector<QString>{"enter Data", "exit Data", "enter Indice"}));
        EXPECT_EQ(form->ActiveControl(), indice);
        // An ordinary move afterwards must run Indice's exit and then Seguinte's enter, which
        // shows that the earlier jump has not left exits switched off.
        seguinte->SetFocus();
        EXPECT_EQ(log.items.back(), "enter Seguinte");
        EXPECT_EQ(log.items.at(log.items.size() - 2), "exit Indice");
        EXPECT_EQ(form->ActiveControl(), seguinte);
    }
}

// Two handlers that send the focus to each other's field end with the last
// move; each runs once per leaving.
TEST_F(UiTest, ExitHandlersMovingTheFocusToEachOtherDoNotLoop) {
    auto *a = Add<TEdit>("E_A");
    auto *b = Add<TEdit>("E_B");
    auto *c = Add<TEdit>("E_C");
    int saidasA = 0, saidasB = 0;
    a->OnExit = [&](TObject *) {
        ++saidasA;
        b->SetFocus();
    };
    b->OnExit = [&](TObject *) {
        ++saidasB;
        a->SetFocus();
    };
    a->SetFocus();
    // The move heads for c, but a's exit sends it to b, and there it ends. The exit of b does not
    // run, because b has only just been reached.
    c->SetFocus();
    EXPECT_EQ(form->ActiveControl(), b);
    EXPECT_EQ(saidasA, 1);
    EXPECT_EQ(saidasB, 0);
    // Now b is left, and its exit sends the focus to a. The exit of a stays at one call, since a
    // is entered here and not left.
    c->SetFocus();
    EXPECT_EQ(form->ActiveControl(), a);
    EXPECT_EQ(saidasA, 1);
    EXPECT_EQ(saidasB, 1);
}

TEST_F(UiTest, SettingNoActiveControlRunsThePendingExit) {
    auto *a = Add<TEdit>("E_Valor");
    int exits = 0;
    bool refuse = true;
    a->OnExit = [&](TObject *) {
        ++exits;
        if (refuse) data::Abort();
    };
    a->SetFocus();
    // Clearing the active control counts as leaving it. The exit runs, its abort reaches the
    // caller and the focus stays; the second try runs the exit again, hence two in all.
    EXPECT_THROW(form->SetActiveControl(nullptr), data::EAbort);
    EXPECT_EQ(form->ActiveControl(), a);
    refuse = false;
    form->SetActiveControl(nullptr);
    EXPECT_EQ(form->ActiveControl(), nullptr);
    EXPECT_EQ(exits, 2);
}

TEST_F(UiTest, NextControlFollowsTabOrderIntoContainersSkippingWhatCannotTakeFocus) {
    auto *first = Add<TEdit>("E_1");
    auto *panel = Add<TPanel>("Panel1");
    auto *inner2 = Add<TEdit>("E_3", panel);
    auto *inner1 = Add<TEdit>("E_2", panel);
    // E_3 was created first, so without this it would come before E_2.
    inner1->SetTabOrder(0);   // before E_3 in the panel
    auto *hidden = Add<TEdit>("E_Oculto");
    hidden->SetVisible(false);
    auto *disabled = Add<TEdit>("E_Desabilitado");
    disabled->SetEnabled(false);
    auto *noStop = Add<TEdit>("E_SemParada");
    noStop->SetTabStop(false);
    auto *last = Add<TCheckBox>("CB_Ultimo");
    auto *label = Add<TLabel>("Label1");
    (void)label;

    std::vector<TWinControl *> order;
    TWinControl *c = first;
    first->SetFocus();
    for (int i = 0; i < 5; ++i) {
        form->SelectNext(form->ActiveControl(), true, true);
        order.push_back(form->ActiveControl());
    }
    // Five steps from E_1 go into the panel for E_2 and E_3, on to CB_Ultimo, then round to E_1
    // and E_2 again. The panel itself and the hidden, disabled and no-stop edits do not come up.
    EXPECT_EQ(order, (std::vector<TWinControl *>{inner1, inner2, last, first, inner1}));
    // Backwards wraps the other way.
    first->SetFocus();
    form->SelectNext(first, false, true);
    EXPECT_EQ(form->ActiveControl(), last);
    (void)c;
}

TEST_F(UiTest, TabAndPerformMoveToTheNextControl) {
    auto *a = Add<TEdit>("E_A");
    auto *b = Add<TEdit>("E_B");
    a->SetFocus();
    user::Key(a, Qt::Key_Tab);
    EXPECT_EQ(form->ActiveControl(), b);
    // Two zeros ask for the next control, as in the Windows message of that name. After b the
    // order wraps round to a.
    form->Perform(WM_NEXTDLGCTL, 0, 0);
    EXPECT_EQ(form->ActiveControl(), a);
}

TEST_F(UiTest, TabLeavesAGridForTheNextControl) {
    data::TDatabase db;
    db.DatabaseName = "Data_Base";
    db.SetHandle(testdb::Connect("operador"));
    data::TQuery q;
    q.SQL() << "SELECT 1 AS a, 'x' AS b UNION ALL SELECT 2, 'y' ORDER BY 1";
    q.Open();
    data::TDataSource ds;
    ds.SetDataSet(&q);
    auto *grid = Add<TDBGrid>("G_Lista");
    grid->SetDataSource(&ds);
    auto *after = Add<TEdit>("E_Depois");
    form->Show();
    for (const bool rowSelect : {false, true}) {
        SCOPED_TRACE(rowSelect);
        // The option is switched on or off by its own bit, so the others stay. With or without row
        // selection, Tab has to leave the grid and not step through its cells.
        grid->SetOptions(rowSelect ? grid->Options() | dgRowSelect : grid->Options() & ~unsigned(dgRowSelect));
        grid->SetFocus();
        ASSERT_EQ(form->ActiveControl(), grid);
        user::Key(grid, Qt::Key_Tab);
        EXPECT_EQ(form->ActiveControl(), after);
        user::Key(after, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(form->ActiveControl(), grid);
    }
    q.Close();
}

TEST_F(UiTest, KeyPreviewSeesTheKeyFirstAndCanConsumeIt) {
    auto *e = Add<TEdit>("E_Nome");
    std::vector<QString> log;
    form->KeyPreview = true;
    form->OnKeyPress = [&](TObject *, char &k) {
        log.push_back(QString("form %1").arg(k));
        // Zero consumes the key, so the edit's handler is not called for x and nothing is
        // inserted.
        if (k == 'x') k = 0;
    };
    e->OnKeyPress = [&](TObject *, char &k) {
        log.push_back(QString("edit %1").arg(k));
        if (k == 'a') k = 'b';   // a handler may change the key
    };
    e->SetFocus();
    // The a passes the form and becomes b in the edit's handler, the x ends at the form, and the c
    // goes through unchanged, which leaves bc.
    user::Type(e, "axc");
    EXPECT_EQ(e->Text(), "bc");
    EXPECT_EQ(log, (std::vector<QString>{"form a", "edit a", "form x", "form c", "edit c"}));
    // Without key preview the form does not see it.
    form->KeyPreview = false;
    log.clear();
    user::Type(e, "d");
    EXPECT_EQ(log, (std::vector<QString>{"edit d"}));
}

TEST_F(UiTest, MenuShortcutRunsTheItemAndAnItemCanClickAButton) {
    auto *b = Add<TSpeedButton>("B_Sair");
    auto *menu = Make<TPopupMenu>(form, "PopupMenu3");
    auto *sair1 = AddItem(form, menu, "Sair1", "&Sair", "Esc");
    auto *vistar = AddItem(form, menu, "Vistar1", "Vistar", "Alt+V");
    // The items answer their shortcuts once the menu belongs to the form; it does not have to be
    // open.
    form->PopupMenu = menu;
    int clicks = 0, vistos = 0;
    b->OnClick = [&](TObject *) { ++clicks; };
    // The Esc key reaches the button by way of the item: shortcut, item handler, then b->Click(),
    // for one click in all.
    sair1->OnClick = [&](TObject *) { b->Click(); };
    vistar->OnClick = [&](TObject *) { ++vistos; };
    auto *e = Add<TEdit>("Edit1");
    e->SetFocus();
    user::Key(e, Qt::Key_Escape);
    EXPECT_EQ(clicks, 1);
    user::Key(e, Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(vistos, 1);
    // Alt+V was used up as a shortcut, so no letter may end up in the edit.
    EXPECT_EQ(e->Text(), "");
    // A disabled item does not answer its shortcut.
    vistar->SetEnabled(false);
    user::Key(e, Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(vistos, 1);
}

TEST_F(UiTest, AltAndTheCaptionLetterClicksTheButton) {
    auto *b = Add<TSpeedButton>("B_Grava");
    // The letter after the ampersand is the one that answers to Alt, even while the focus is in
    // another control.
    b->SetCaption("&Grava");
    int clicks = 0;
    b->OnClick = [&](TObject *) { ++clicks; };
    auto *e = Add<TEdit>("Edit1");
    e->SetFocus();
    user::Key(e, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);
    b->SetEnabled(false);
    user::Key(e, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ASpeedButtonClickLeavesTheFocusAndItsPendingExitAlone) {
    auto *e = Add<TEdit>("E_Valor");
    auto *b = Add<TSpeedButton>("B_OK");
    int exits = 0;
    e->OnExit = [&](TObject *) { ++exits; };
    e->SetFocus();
    user::Click(b);
    EXPECT_EQ(form->ActiveControl(), e);
    EXPECT_EQ(exits, 0);
    // With this policy Qt does not move the focus on a click, so the edit is not left and its exit
    // is still to come.
    EXPECT_EQ(b->Widget()->focusPolicy(), Qt::NoFocus);
}

// The library the host loads carries a copy of this layer of its own. Once
// that copy routes keys too, each copy must take only its own controls: a key
// typed into one of ours reaches our handlers once, and not the library's.
TEST_F(UiTest, AKeyReachesTheHandlersOnceWhenALoadedLibraryRoutesKeysToo) {
    const char *so = ERP_BINARY_DIR "/libK40213_QV52704.so";
    if (!QFileInfo::exists(so)) GTEST_SKIP() << "the library is not built";
    // RTLD_LOCAL keeps the library's symbols from serving libraries loaded later, so its functions
    // are fetched by name through the handle.
    void *h = dlopen(so, RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(h) << dlerror();
    // These are the mangled names of ui::detail::EnsureGlue() and ui::TControl::FromWidget(const
    // QWidget *). If a namespace or parameter changes, so does the name; dlsym then returns null
    // and the assertion below ends the test.
    auto ensureGlue = reinterpret_cast<void (*)()>(dlsym(h, "_ZN2ui6detail10EnsureGlueEv"));
    auto theirs = reinterpret_cast<TControl *(*)(const QWidget *)>(
        dlsym(h, "_ZN2ui8TControl10FromWidgetEPK7QWidget"));
    ASSERT_TRUE(ensureGlue && theirs);
    ensureGlue();

    auto *e = Add<TEdit>("E_Valor");
    auto *grid = Add<TDBGrid>("DBGrid1");
    // The grid has no data source here, so it needs columns made by hand for the selected index to
    // move along.
    for (const char *c : {"CODIGO", "NOME", "VALOR"}) grid->Columns()->Add()->SetFieldName(c);
    int presses = 0;
    form->KeyPreview = true;
    form->OnKeyPress = [&](TObject *, char &Key) {
        ++presses;
        // 13 is the Return key's character. The step from column 0 must end at 1; a key handled
        // twice would end at 2.
        if (Key == 13) grid->SetSelectedIndex(grid->SelectedIndex() + 1);
    };
    e->SetFocus();
    user::Type(e, "7");
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(e->Text(), "7");
    grid->SetFocus();
    user::Key(grid, Qt::Key_Return);
    EXPECT_EQ(grid->SelectedIndex(), 1);
    // The library's copy must not recognise our widget, while our own copy maps it back to e. That
    // division is what keeps one key from being handled by both.
    EXPECT_EQ(theirs(e->Widget()), nullptr);
    EXPECT_EQ(TControl::FromWidget(e->Widget()), e);
    dlclose(h);
}
