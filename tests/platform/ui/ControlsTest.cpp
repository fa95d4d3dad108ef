// Standard controls: which changes run their events, lists, pages and masks.
#include "UiFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include "platform/ui/ScriptedDialogs.h"

using namespace ui;

TEST_F(UiTest, ChangingAChoiceFromCodeRunsOnClickAsTheUsersClickDoes) {
    int checkClicks = 0, radioClicks = 0, comboChanges = 0;
    auto *cb = Add<TCheckBox>("CheckBox1");
    cb->OnClick = [&](TObject *) { ++checkClicks; };
    cb->SetChecked(true);
    cb->SetChecked(true);   // no change, no click
    EXPECT_EQ(checkClicks, 1);
    // The click toggles the box from checked to unchecked, and the count goes from 1 to 2: one
    // event per change, whichever side it comes from.
    user::Click(cb);
    EXPECT_FALSE(cb->Checked());
    EXPECT_EQ(checkClicks, 2);

    auto *rg = Add<TRadioGroup>("RadioGroup1");
    rg->Items()->Add("Pendentes");
    rg->Items()->Add("Vistados");
    rg->OnClick = [&](TObject *) { ++radioClicks; };
    rg->SetItemIndex(1);
    EXPECT_EQ(rg->ItemIndex(), 1);
    EXPECT_EQ(radioClicks, 1);
    // Clearing the choice is a change of index too, but it selects no button, so OnClick doesn't
    // run and the count stays at 1.
    rg->SetItemIndex(-1);
    EXPECT_EQ(radioClicks, 1);

    // A combo's index set from code runs nothing; the user's choice runs OnChange.
    auto *combo = Add<TComboBox>("ComboBox1");
    combo->SetStyle(csDropDownList);
    combo->Items()->Add("Bradesco");
    combo->Items()->Add("Itaú");
    combo->OnChange = [&](TObject *) { ++comboChanges; };
    // Text follows the index at once even though no event runs. Code that relies on OnChange to
    // refresh something else has to do so itself after setting the index.
    combo->SetItemIndex(1);
    EXPECT_EQ(comboChanges, 0);
    EXPECT_EQ(combo->Text(), "Itaú");
    auto *qc = static_cast<QComboBox *>(combo->Widget());
    qc->setCurrentIndex(0);   // the user's pick
    // Qt emits `activated` only for a user's choice, not for setCurrentIndex, so the test emits it
    // by hand. The expected count of 1 also shows that the index change alone adds no second
    // OnChange.
    Q_EMIT qc->activated(0);
    EXPECT_EQ(comboChanges, 1);
    EXPECT_EQ(combo->ItemIndex(), 0);
}

TEST_F(UiTest, AComboTakesNoMoreTypedCharactersThanItsLimit) {
    auto *combo = Add<TComboBox>("ComboBox1");
    combo->SetMaxLength(5);
    user::Type(combo, "ABCDEFG");
    EXPECT_EQ(combo->Text(), "ABCDE");
    // the limit holds when the style is set after it
    auto *outro = Add<TComboBox>("ComboBox2");
    outro->SetStyle(csDropDownList);
    // A QComboBox that is not editable has no line edit to carry a limit. The value 3 therefore
    // has to be remembered and applied once the style allows typing; otherwise all seven letters
    // would get in.
    outro->SetMaxLength(3);
    outro->SetStyle(csDropDown);
    user::Type(outro, "ABCDEFG");
    EXPECT_EQ(outro->Text(), "ABC");
}

TEST_F(UiTest, RadioButtonsOfOneParentExcludeEachOther) {
    auto *a = Add<TRadioButton>("AdrockRadioButton1");
    auto *b = Add<TRadioButton>("AdrockRadioButton2");
    int clicks = 0;
    // Only b is watched: checking it runs its event once, and the exclusion that unchecks a must
    // not add another click to b.
    b->OnClick = [&](TObject *) { ++clicks; };
    a->SetChecked(true);
    user::Click(b);
    EXPECT_TRUE(b->Checked());
    EXPECT_FALSE(a->Checked());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, EditTextChangesRunOnChangeOnce) {
    auto *e = Add<TEdit>("Edit1");
    int changes = 0;
    e->OnChange = [&](TObject *) { ++changes; };
    e->SetText("abc");
    // The text is already "abc", so nothing changes and the count stays at 1.
    e->SetText("abc");
    EXPECT_EQ(changes, 1);
    e->SetFocus();
    user::Type(e, "d");
    EXPECT_EQ(e->Text(), "abcd");
    EXPECT_EQ(changes, 2);
    // The new case covers the text already there as well as later typing: "abcd" followed by "e"
    // ends as "ABCDE", not "abcdE".
    e->SetCharCase(ecUpperCase);
    user::Type(e, "e");
    EXPECT_EQ(e->Text(), "ABCDE");
    // Read-only stops the user's typing, so the "f" leaves no trace.
    e->SetReadOnly(true);
    user::Type(e, "f");
    EXPECT_EQ(e->Text(), "ABCDE");
}

TEST_F(UiTest, MemoLinesAndTextAgree) {
    auto *m = Add<TMemo>("Memo1");
    m->Lines()->Add("primeira");
    m->Lines()->Add("segunda");
    // Lines are joined with CR LF and no break follows the last one. In the other direction, two
    // breaks give three lines.
    EXPECT_EQ(m->Text(), "primeira\r\nsegunda");
    m->SetText("um\r\ndois\r\ntrês");
    EXPECT_EQ(m->Lines()->Count(), 3);
    EXPECT_EQ(m->Lines()->Strings(2), "três");
}

TEST_F(UiTest, HiddenTabsKeepTheirPages) {
    auto *pc = Add<TPageControl>("PageControl1");
    auto *t1 = Add<TTabSheet>("TabSheet1", pc);
    auto *t2 = Add<TTabSheet>("TabSheet2", pc);
    auto *t3 = Add<TTabSheet>("TabSheet3", pc);
    t1->SetCaption("Itaú");
    t2->SetCaption("Bradesco");
    t3->SetCaption("Safra");
    EXPECT_EQ(pc->PageCount(), 3);
    EXPECT_EQ(pc->ActivePage(), t1);
    // From here the two indexes part: PageIndex counts all pages, TabIndex just the visible tabs.
    // The hidden t2 has tab index -1, while t3 is page 2 but tab 1. Mixing them up would select
    // the wrong page.
    t2->SetTabVisible(false);
    EXPECT_EQ(t2->TabIndex(), -1);
    EXPECT_EQ(t3->TabIndex(), 1);
    EXPECT_EQ(t3->PageIndex(), 2);
    pc->SetActivePage(t3);
    EXPECT_EQ(pc->ActivePageIndex(), 2);
    EXPECT_EQ(pc->TabIndex(), 1);
    // The next page skips the hidden tab.
    pc->SelectNextPage(false);
    // With t2 hidden, t1 is the only other page that can be shown, so the step from t3 has to land
    // there.
    EXPECT_EQ(pc->ActivePage(), t1);
    auto *e = Add<TEdit>("Edit1", t3);
    EXPECT_EQ(e->Parent(), t3);
}

TEST_F(UiTest, AlignedChildrenFillTheirContainer) {
    form->SetBounds(0, 0, 400, 300);
    auto *top = Add<TPanel>("Panel_ToolBar");
    top->SetHeight(37);
    top->SetAlign(alTop);
    auto *client = Add<TPanel>("Panel_Client");
    client->SetAlign(alClient);
    // The form is shown before anything is measured, so that the alignment has been applied to
    // real sizes.
    form->Show();
    EXPECT_EQ(top->Top(), 0);
    // Measured against the client widget and not the 400 given above, since the aligned children
    // share the client area. The client panel gets what the toolbar leaves: a client height of 300
    // would give 263.
    EXPECT_EQ(top->Width(), form->ClientWidget()->width());
    EXPECT_EQ(client->Top(), 37);
    EXPECT_EQ(client->Height(), form->ClientWidget()->height() - 37);
}

TEST_F(UiTest, MaskEditKeepsOrDropsLiterals) {
    auto *m = Add<TMaskEdit>("MaskEdit1");
    // The field after the first semicolon decides what Text returns: 0 drops the literals, 1 keeps
    // them. EditText shows them either way, so the 14 digits appear as "11.222.333/0001-81" while
    // Text gives back the bare digits.
    m->SetEditMask("99.999.999/9999-99;0;_");
    m->SetText("11222333000181");
    EXPECT_EQ(m->EditText(), "11.222.333/0001-81");
    EXPECT_EQ(m->Text(), "11222333000181");
    // With 1 in that field the slashes belong to the value, so code that stores Text has to expect
    // them.
    m->SetEditMask("99/99/9999;1;_");
    m->SetText("25/12/2026");
    EXPECT_EQ(m->Text(), "25/12/2026");
}

TEST(FileDialogs, AnOpenDialogTakesANewNameUnlessTheFileMustExist) {
    // Saving outranks mustExist: the third case sets both and still accepts a new name. Among the
    // open cases, multiSelect turns ExistingFile into ExistingFiles.
    const struct {
        bool save, mustExist, multi;
        QFileDialog::FileMode mode;
    } cases[] = {
        {false, false, false, QFileDialog::AnyFile},       // a name to write, chosen in an open dialog
        {false, true, false, QFileDialog::ExistingFile},   // a file to read
        {true, true, false, QFileDialog::AnyFile},
        {false, true, true, QFileDialog::ExistingFiles},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.save << c.mustExist << c.multi);
        ui::FileDialogRequest r;
        r.save = c.save;
        r.mustExist = c.mustExist;
        r.multiSelect = c.multi;
        EXPECT_EQ(ui::FileModeFor(r), c.mode);
    }
    // The component passes its option on.
    ui::ScriptedDialogs dlg;
    ui::TOpenDialog open;
    open.Execute();
    open.FileMustExist = true;
    open.Execute();
    // ASSERT rather than EXPECT, because the lines below index into the list.
    ASSERT_EQ(dlg.FileRequests.size(), 2u);
    EXPECT_FALSE(dlg.FileRequests[0].mustExist);
    EXPECT_TRUE(dlg.FileRequests[1].mustExist);
}

TEST_F(UiTest, ButtonMnemonicsShowAndClickOnceThroughTheForm) {
    auto *grava = Add<ui::TButton>("B_Grava");
    grava->SetCaption("&Grava");
    auto *sair = Add<ui::TSpeedButton>("B_Sair");
    // A single ampersand marks the mnemonic letter; a doubled one stands for a literal ampersand
    // in the caption.
    sair->SetCaption("&Sair && fechar");
    auto *edit = Add<ui::TEdit>("E_Nome");
    int cliques = 0;
    grava->OnClick = [&](ui::TObject *) { ++cliques; };
    form->Show();
    for (ui::TControl *c : std::initializer_list<ui::TControl *>{grava, sair}) {
        auto *b = qobject_cast<QAbstractButton *>(c->Widget());
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), c->Caption());          // the letter is underlined
        // QAbstractButton derives a shortcut from the ampersand in its text. It has to be cleared,
        // or Qt and the form would both answer Alt+G.
        EXPECT_TRUE(b->shortcut().isEmpty());         // and only the form handles it
    }
    // The focus is on the edit, so the key doesn't reach the button directly. The click has to
    // come through the form, and a count of 1 rules out a second handler.
    ui::user::Focus(edit);
    ui::user::Key(edit, Qt::Key_G, Qt::AltModifier, "g");
    EXPECT_EQ(cliques, 1);
}
