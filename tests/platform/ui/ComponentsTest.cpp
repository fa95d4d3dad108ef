// Components: owner, names, creation order, class names and freeing.
#include "UiFixture.h"

using namespace ui;

TEST_F(UiTest, OwnerKeepsCreationOrderAndFindsByNameIgnoringCase) {
    auto *a = Add<TEdit>("E_Codigo");
    auto *b = Add<TSpeedButton>("B_Grava");
    // A timer has no place on the form's surface, yet it takes the next position in the same
    // component list as the controls.
    auto *c = Make<TTimer>(form, "Timer1");
    ASSERT_EQ(form->ComponentCount(), 3);
    EXPECT_EQ(form->Components(0), a);
    EXPECT_EQ(form->Components(1), b);
    EXPECT_EQ(form->Components(2), c);
    EXPECT_EQ(form->FindComponent("b_grava"), b);
    EXPECT_EQ(form->FindComponent("B_Nada"), nullptr);
    // The Qt widget carries the component's name as its object name, so the two can be matched.
    EXPECT_EQ(a->Widget()->objectName(), "E_Codigo");
    EXPECT_EQ(b->ComponentIndex(), 1);
}

TEST_F(UiTest, ClassNamesAnswerThePlatformNamesAndTheirAncestry) {
    struct Case {
        TComponent *c;
        const char *name;
        // `is` holds ancestors, `isNot` holds classes that are easily mistaken for one. TDBEdit
        // descends from TCustomEdit but not from TEdit, so code that looks for TEdit must not pick
        // up data-bound edits.
        std::vector<const char *> is, isNot;
    };
    auto *grid = Add<TDBGrid>("DBGrid1");
    auto *cx = Add<TcxGrid>("cxGrid1");
    std::vector<Case> cases = {
        {Add<TDBEdit>("DBEdit1"), "TDBEdit", {"TCustomMaskEdit", "TCustomEdit", "TWinControl"}, {"TEdit"}},
        {Add<TEdit>("Edit1"), "TEdit", {"TCustomEdit"}, {"TDBEdit"}},
        {Add<TDBMemo>("DBMemo1"), "TDBMemo", {"TCustomMemo", "TCustomEdit"}, {"TMemo"}},
        {Add<TSpeedButton>("SpeedButton1"), "TSpeedButton", {"TGraphicControl", "TControl"}, {"TWinControl"}},
        {Add<TBitBtn>("BitBtn1"), "TBitBtn", {"TButton", "TButtonControl"}, {"TSpeedButton"}},
        {Add<TDBRadioGroup>("DBRadioGroup1"), "TDBRadioGroup", {"TCustomRadioGroup", "TCustomGroupBox"}, {"TRadioGroup"}},
        {Add<TDBCheckBox>("DBCheckBox1"), "TDBCheckBox", {"TCustomCheckBox"}, {"TCheckBox"}},
        {grid, "TDBGrid", {"TCustomDBGrid", "TCustomControl"}, {"TcxGrid"}},
        {cx, "TcxGrid", {"TCustomControl"}, {"TCustomDBGrid"}},
        {Make<TMenuItem>(form, "Sair1"), "TMenuItem", {"TComponent"}, {"TControl"}},
        {form, "TForm", {"TCustomForm", "TWinControl"}, {}},
    };
    for (const Case &k : cases) {
        EXPECT_EQ(k.c->className(), k.name);
        EXPECT_TRUE(k.c->ClassNameIs(k.name));
        // Ancestry is asked for by name, so these strings have to match the platform's class names
        // and not just the C++ hierarchy.
        for (const char *n : k.is) EXPECT_TRUE(k.c->InheritsFrom(n)) << k.name << " is " << n;
        for (const char *n : k.isNot) EXPECT_FALSE(k.c->InheritsFrom(n)) << k.name << " is not " << n;
    }
}

namespace {
// Writes its name to the log just before it is destroyed. The hook is virtual and reads Name(), so
// it reaches this class only while the derived part still exists; called from a base destructor it
// would not get here.
class TProbe : public TComponent {
public:
    TProbe(TComponent *o, std::vector<QString> &log, const QString &n) : TComponent(o), log_(log) { SetName(n); }
    void BeforeDestruction() override { log_.push_back(Name()); }

private:
    // A reference, so the log has to outlive every probe; the test declares it before the owner.
    std::vector<QString> &log_;
};
} // namespace

TEST_F(UiTest, FreeingTheOwnerFreesItsComponentsInReverseOrderWhileTheyAreWhole) {
    std::vector<QString> log;
    auto *owner = new TComponent(nullptr);
    // The pointer is not kept: passing the owner to the constructor hands the probe over, and the
    // owner frees it.
    new TProbe(owner, log, "A");
    new TProbe(owner, log, "B");
    new TProbe(owner, log, "C");
    owner->Free();
    EXPECT_EQ(log, (std::vector<QString>{"C", "B", "A"}));
}

TEST_F(UiTest, FreeNotificationTellsTheWatcherAndAFreedControlLeavesItsParent) {
    auto *panel = Add<TPanel>("Panel1");
    auto *edit = Add<TEdit>("Edit1", panel);
    EXPECT_EQ(panel->ControlCount(), 1);
    EXPECT_EQ(edit->Parent(), panel);
    // The edit has two ties, to the form that owns it and to the panel that is its parent. Free
    // has to undo both, or the panel or the form would keep a dangling pointer. `edit` itself must
    // not be used after this.
    edit->Free();
    EXPECT_EQ(panel->ControlCount(), 0);
    EXPECT_EQ(form->FindComponent("Edit1"), nullptr);
    // A freed container leaves its children alive and parentless.
    auto *edit2 = Add<TEdit>("Edit2", panel);
    // The form owns Edit2 and the panel is merely its parent, which is why the edit survives and
    // can still be found by name.
    panel->Free();
    EXPECT_EQ(edit2->Parent(), nullptr);
    EXPECT_EQ(form->FindComponent("Edit2"), edit2);
}

TEST_F(UiTest, FormRunsOnCreateOnceAndOnDestroyWhenFreed) {
    int created = 0, destroyed = 0;
    struct TF_X : public TForm {
        // References to the test's counters, so that `destroyed` can still be read once the form
        // is gone.
        int &c, &d;
        TF_X(int &c_, int &d_) : TForm(nullptr), c(c_), d(d_) {
            // The handler is assigned in the constructor and `created` is already 1 when
            // CreateForm returns, so the event runs after construction and not at the first Show.
            OnCreate = [this](TObject *) { ++c; };
            OnDestroy = [this](TObject *) { ++d; };
        }
    };
    auto *f = CreateForm<TF_X>(created, destroyed);
    EXPECT_EQ(created, 1);
    f->Show();
    EXPECT_EQ(created, 1);
    f->Free();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(UiTest, ShortcutTextsAndColours) {
    EXPECT_EQ(TextToShortCut("Esc"), TShortCut(VK_ESCAPE));
    // A shortcut is a key code with modifier bits added by OR, so it can be compared as a single
    // number.
    EXPECT_EQ(TextToShortCut("Alt+V"), TShortCut('V' | scAlt));
    EXPECT_EQ(TextToShortCut("Ctrl+Del"), TShortCut(VK_DELETE | scCtrl));
    EXPECT_EQ(TextToShortCut("Ins"), TShortCut(VK_INSERT));
    EXPECT_EQ(TextToShortCut("F3"), TShortCut(VK_F3));
    EXPECT_EQ(ShortCutToText(ShortCut('S', {ssCtrl})), "Ctrl+S");
    EXPECT_EQ(ColorToQColor(RGB(10, 36, 106)), QColor(10, 36, 106));
    // Colours keep red in the lowest byte: 0x0A is 10 for red, 0x24 is 36 for green and 0x6A is
    // 106 for blue. Reading the number as RRGGBB would swap red and blue.
    EXPECT_EQ(ColorToQColor(0x006A240A), QColor(10, 36, 106));
    EXPECT_EQ(ColorToQColor(clWindow), QColor(Qt::white));
    auto *e = Add<TEdit>("Edit1");
    EXPECT_EQ(e->Color(), clWindow);
    e->SetColor(clMenu);
    EXPECT_EQ(e->Color(), clMenu);
    // Default colours depend on the class: a panel starts with the button face, an edit with the
    // window colour.
    EXPECT_EQ(Add<TPanel>("Panel1")->Color(), clBtnFace);
}
