// Standard controls: edits, memos, labels, buttons, check boxes, combos,
// containers, page controls, timers, images and date pickers.
#pragma once

#include "platform/ui/Controls.h"

#include <QDateTime>

// Only pointers to these classes appear here, so a forward declaration is enough; a source that
// calls into one includes its Qt header itself.
class QLineEdit;
class QPlainTextEdit;
class QTimer;

namespace ui {

// ---------------------------------------------------------------- edits

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
// The enums are unscoped, so their names all land in namespace ui and a new one must not clash:
// the prefix bs is shared by these border styles, the bevel shapes and the bevel styles.
enum TBorderStyle { bsNoneBorder, bsSingleBorder };

// Base of both the single-line edits and the memos, so code here cannot count on a QLineEdit
// behind the control. Whatever depends on the widget goes through virtuals such as GetText,
// SetTextValue and ApplyStyle, which the memo overrides for its QPlainTextEdit.
class TCustomEdit : public TWinControl {
    UI_CLASS(TCustomEdit, TWinControl)
public:
    bool ReadOnly() const { return readOnly_; }
    virtual void SetReadOnly(bool r);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int m);
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase c);
    // A null character until set. Assigning the field runs no code; SetPasswordChar is the call
    // that can act on the change.
    QChar PasswordChar;
    void SetPasswordChar(QChar c);
    bool AutoSelect = true;
    TBorderStyle BorderStyle = bsSingleBorder;
    bool Ctl3D = true;
    TAlignment Alignment() const { return alignment_; }
    virtual void SetAlignment(TAlignment a);

    void SelectAll();
    int SelStart() const;
    void SetSelStart(int s);
    int SelLength() const;
    void SetSelLength(int l);
    QString SelText() const;
    void SetSelText(const QString &t);   // replaces the selection (types it)
    // Goes through SetText and not straight to the widget, so it takes the same path as any text
    // set by code, Change included.
    void Clear() { SetText(QString()); }
    bool Modified = false;

    TNotifyEvent OnChange;
    // Runs OnChange; the user's edits and SetText call it.
    virtual void Change();

    QLineEdit *LineEdit() const;

protected:
    // The derived constructor hands in the widget, which lets each kind of edit choose its own.
    // Being protected, it also keeps this class from being created by itself.
    TCustomEdit(TComponent *AOwner, QWidget *w);
    bool ShowsReadOnly() const override { return readOnly_; }
    QString GetText() const override;
    // Only the storing half of setting a text: callers use SetText, which is the one that leads to
    // Change.
    void SetTextValue(const QString &t) override;
    void ApplyStyle() override;
    // The user changed the text.
    virtual void UserEdited();
    // UserEdited is protected, so the glue needs friendship to report an edit. Friendship is not
    // inherited: protected members that a derived class adds stay closed to EditGlue.
    friend class EditGlue;

private:
    bool readOnly_ = false;
    int maxLength_ = 0;
    TEditCharCase charCase_ = ecNormal;
    TAlignment alignment_ = taLeftJustify;
};

// Built publicly from an owner alone. The inherited constructor keeps its protected access, so a
// derived class can still pass a widget of its own while other code cannot.
class TEdit : public TCustomEdit {
    UI_CLASS(TEdit, TCustomEdit)
public:
    explicit TEdit(TComponent *AOwner);

protected:
    using TCustomEdit::TCustomEdit;
};

// An edit with an input mask ("99/99/9999", "99.999.999/9999-99;0;_").
class TCustomMaskEdit : public TCustomEdit {
    UI_CLASS(TCustomMaskEdit, TCustomEdit)
public:
    QString EditMask() const { return editMask_; }
    void SetEditMask(const QString &m);
    // The text without the mask's literals when the mask says so (";0").
    QString EditText() const;

protected:
    using TCustomEdit::TCustomEdit;
    // Only reading is specialised for the mask; storing a text still uses TCustomEdit's
    // SetTextValue.
    QString GetText() const override;

private:
    QString editMask_;
    // Literals are kept until a mask asks otherwise. "99/99/9999" has no second field and says
    // nothing about them, while the ";0" in "99.999.999/9999-99;0;_" asks for bare digits, without
    // the dots, slash and dash.
    bool saveLiterals_ = true;
};

class TMaskEdit : public TCustomMaskEdit {
    UI_CLASS(TMaskEdit, TCustomMaskEdit)
public:
    explicit TMaskEdit(TComponent *AOwner);
};

// ---------------------------------------------------------------- memos

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TCustomMemo : public TCustomEdit {
    UI_CLASS(TCustomMemo, TCustomEdit)
public:
    // Points at a member, so it is valid only while the memo lives and must not be deleted.
    // Callers can change the lines through it without calling a method of the memo.
    TStrings *Lines() { return &lines_; }
    bool WantReturns = true;
    bool WantTabs = false;
    bool WordWrap = true;
    TScrollStyle ScrollBars = ssNone;
    // QLineEdit and QPlainTextEdit each have their own setReadOnly and share no base that declares
    // it, so the memo has to pass the flag on to its widget itself.
    void SetReadOnly(bool r) override;
    QPlainTextEdit *TextEdit() const;

protected:
    TCustomMemo(TComponent *AOwner);
    QString GetText() const override;
    void SetTextValue(const QString &t) override;
    void ApplyStyle() override;
    void syncLines();
    // A second holder of the text beside the QPlainTextEdit. Either side can change first, the
    // widget by typing and this list through Lines(), so the two have to be brought into step.
    TStringList lines_;
    bool syncing_ = false;
};

// Adds nothing but a public constructor. Behaviour belongs in the TCustom class, where other
// descendants get it too; the same split is used for labels, check boxes, combos, panels and
// groups.
class TMemo : public TCustomMemo {
    UI_CLASS(TMemo, TCustomMemo)
public:
    explicit TMemo(TComponent *AOwner) : TCustomMemo(AOwner) {}
};

// ---------------------------------------------------------------- labels

enum TTextLayout { tlTop, tlCenter, tlBottom };

class TCustomLabel : public TGraphicControl {
    UI_CLASS(TCustomLabel, TGraphicControl)
public:
    void SetCaption(const QString &c) override;
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);
    bool AutoSize = true;
    bool Transparent = true;
    bool WordWrap = false;
    TTextLayout Layout = tlTop;
    TWinControl *FocusControl = nullptr;

    // With AutoSize (and no WordWrap) the label is as wide and high as its
    // text; a right-justified one keeps its right edge.
    void AdjustSize();

protected:
    explicit TCustomLabel(TComponent *AOwner);
    void ApplyStyle() override;
    // Each bounds change leads back into AdjustSize, so code there that sets the bounds must come
    // to rest once the text fits, or the two would keep calling each other.
    void BoundsChanged() override { AdjustSize(); }

private:
    // Decides which edge stays put when the label is resized to its text: right-justified at left
    // 100 and width 80, a text now 50 wide moves the label to left 130, and the right edge stays
    // at 180.
    TAlignment alignment_ = taLeftJustify;
};

class TLabel : public TCustomLabel {
    UI_CLASS(TLabel, TCustomLabel)
public:
    explicit TLabel(TComponent *AOwner) : TCustomLabel(AOwner) {}
};

// ---------------------------------------------------------------- buttons

class TButtonControl : public TWinControl {
    UI_CLASS(TButtonControl, TWinControl)
protected:
    using TWinControl::TWinControl;
};

class TButton : public TButtonControl {
    UI_CLASS(TButton, TButtonControl)
public:
    explicit TButton(TComponent *AOwner);
    void SetCaption(const QString &c) override;
    int ModalResult = 0;   // set on its form when clicked (mrOk...)
    bool Default = false;
    bool Cancel = false;
    // TBitBtn has no Click of its own, so its clicks come through here as well, with the same
    // handling of ModalResult.
    void Click() override;
};

class TBitBtn : public TButton {
    UI_CLASS(TBitBtn, TButton)
public:
    explicit TBitBtn(TComponent *AOwner) : TButton(AOwner) {}
    enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort,
                       bkRetry, bkIgnore, bkAll };
    // A plain field: assigning a kind does not by itself change the caption, the glyph or
    // ModalResult.
    TBitBtnKind Kind = bkCustom;
    void SetGlyph(const QString &resourceOrFile);
};

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// A flat button that takes no focus: clicking it leaves the focus (and the
// pending exit handler) where it was.
class TSpeedButton : public TGraphicControl {
    UI_CLASS(TSpeedButton, TGraphicControl)
public:
    // The base is TGraphicControl and not TButtonControl, so a speed button has no ModalResult,
    // Default or Cancel, and code that looks for a TButtonControl passes it by.
    explicit TSpeedButton(TComponent *AOwner);
    void SetCaption(const QString &c) override;
    bool Flat = true;
    bool Down() const { return down_; }
    void SetDown(bool d);
    int GroupIndex = 0;
    bool AllowAllUp = false;
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout l);
    void SetGlyph(const QString &resourceOrFile);
    void Click() override;

private:
    bool down_ = false;
    TButtonLayout layout_ = blGlyphLeft;
};

// ---------------------------------------------------------------- checks

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCustomCheckBox : public TButtonControl {
    UI_CLASS(TCustomCheckBox, TButtonControl)
public:
    void SetCaption(const QString &c) override;
    // A grayed box reads as false here, just like an unchecked one. Code that copies or saves all
    // three states must use State().
    bool Checked() const { return state_ == cbChecked; }
    // Changing the state runs OnClick, as a click does.
    virtual void SetChecked(bool c);
    TCheckBoxState State() const { return state_; }
    void SetState(TCheckBoxState s);
    bool AllowGrayed = false;
    bool ReadOnly() const { return readOnly_; }
    // Stores the flag and tells the widget nothing, so a user's toggle can still arrive; the flag
    // has to be consulted when the toggle is handled.
    void SetReadOnly(bool r) { readOnly_ = r; }
    TAlignment Alignment = taRightJustify;

protected:
    explicit TCustomCheckBox(TComponent *AOwner);
    // The user toggled it.
    virtual void Toggled();
    void showState();
    friend class CheckGlue;
    // Checked() and State() answer from this field and not from the widget, so the two have to
    // agree after a change from either side.
    TCheckBoxState state_ = cbUnchecked;
    bool readOnly_ = false;
};

class TCheckBox : public TCustomCheckBox {
    UI_CLASS(TCheckBox, TCustomCheckBox)
public:
    explicit TCheckBox(TComponent *AOwner) : TCustomCheckBox(AOwner) {}
};

// Buttons are grouped by parent alone, so two independent sets on one form need a container each,
// for example two panels.
class TRadioButton : public TButtonControl {
    UI_CLASS(TRadioButton, TButtonControl)
public:
    explicit TRadioButton(TComponent *AOwner);
    void SetCaption(const QString &c) override;
    bool Checked() const { return checked_; }
    // Checking unchecks the other radio buttons of the same parent and runs
    // OnClick.
    void SetChecked(bool c);

private:
    friend class RadioGlue;
    bool checked_ = false;
};

// ---------------------------------------------------------------- combos

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed,
                      csOwnerDrawVariable };

class TCustomComboBox : public TWinControl {
    UI_CLASS(TCustomComboBox, TWinControl)
public:
    TStrings *Items() { return &items_; }
    // The class has no index field, unlike TCustomRadioGroup, so the choice is worked out on each
    // call and not remembered here.
    int ItemIndex() const;
    void SetItemIndex(int i);   // no OnChange, as the platform does
    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle s);
    int DropDownCount = 8;
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool r);
    TEditCharCase CharCase = ecNormal;
    // The most characters the user may type into the edit part (0: no limit).
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int m);
    bool DroppedDown() const;
    void SetDroppedDown(bool d);
    void Clear();
    // Items drawn grey (an owner-drawn list's disabled look); read whenever
    // the items change.
    std::function<bool(int index)> ItemGrey;
    // Item i as painted: grey or the list's own colour.
    bool ItemShownGrey(int i) const;

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;
    virtual void Change();

protected:
    explicit TCustomComboBox(TComponent *AOwner);
    QString GetText() const override;
    void SetTextValue(const QString &t) override;
    void ApplyStyle() override;
    // The user chose an item or typed.
    virtual void UserSelected();
    // Typed text may match no item, so an override must not take for granted that ItemIndex()
    // names one, as it may after a choice from the list.
    virtual void UserTyped();
    friend class ComboGlue;
    void syncItems();
    TStringList items_;
    TComboBoxStyle style_ = csDropDown;
    int maxLength_ = 0;
    bool readOnly_ = false;
    bool syncing_ = false;
};

class TComboBox : public TCustomComboBox {
    UI_CLASS(TComboBox, TCustomComboBox)
public:
    explicit TComboBox(TComponent *AOwner) : TCustomComboBox(AOwner) {}
};

class TListBox : public TWinControl {
    UI_CLASS(TListBox, TWinControl)
public:
    explicit TListBox(TComponent *AOwner);
    TStrings *Items() { return &items_; }
    int ItemIndex() const;
    void SetItemIndex(int i);
    bool MultiSelect = false;
    bool Selected(int i) const;
    void SetSelected(int i, bool s);
    int Count() const { return items_.Count(); }

private:
    void syncItems();
    // Count() counts this list and not the widget's rows, so it is right as soon as Items() has
    // been changed.
    TStringList items_;
};

// ---------------------------------------------------------------- containers

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TCustomPanel : public TCustomControl {
    UI_CLASS(TCustomPanel, TCustomControl)
public:
    void SetCaption(const QString &c) override;
    TBevelCut BevelInner = bvNone;
    TBevelCut BevelOuter = bvRaised;
    int BevelWidth = 1;
    TAlignment Alignment = taCenter;
    // BevelOuter can also be assigned directly, but that runs no code; a change made through this
    // setter is the one that can restyle the panel.
    void SetBevelOuter(TBevelCut b);

protected:
    explicit TCustomPanel(TComponent *AOwner);
    // A panel only holds other controls, so the focus belongs to them and not to the panel.
    bool AcceptsFocus() const override { return false; }
    void ApplyStyle() override;
};

class TPanel : public TCustomPanel {
    UI_CLASS(TPanel, TCustomPanel)
public:
    explicit TPanel(TComponent *AOwner) : TCustomPanel(AOwner) {}
};

class TCustomGroupBox : public TCustomControl {
    UI_CLASS(TCustomGroupBox, TCustomControl)
public:
    void SetCaption(const QString &c) override;

protected:
    explicit TCustomGroupBox(TComponent *AOwner);
    bool AcceptsFocus() const override { return false; }
};

class TGroupBox : public TCustomGroupBox {
    UI_CLASS(TGroupBox, TCustomGroupBox)
public:
    explicit TGroupBox(TComponent *AOwner) : TCustomGroupBox(AOwner) {}
};

// A group of radio buttons built from Items; ItemIndex is the chosen one.
class TCustomRadioGroup : public TCustomGroupBox {
    UI_CLASS(TCustomRadioGroup, TCustomGroupBox)
public:
    TStrings *Items() { return &items_; }
    int ItemIndex() const { return itemIndex_; }
    // Changing the choice runs OnClick, as a click does.
    virtual void SetItemIndex(int i);
    int Columns() const { return columns_; }
    void SetColumns(int c);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool r);
    TNotifyEvent OnChange;
    // Places the buttons in their columns over the group's current size.
    void ArrangeButtons();

protected:
    explicit TCustomRadioGroup(TComponent *AOwner);
    // Turns the focus back on after TCustomGroupBox refused it: the buttons are bare widgets and
    // not controls, so the group is the control that stands for them.
    bool AcceptsFocus() const override { return true; }
    // The buttons' places depend on the group's size, so each resize lays them out again.
    void BoundsChanged() override { ArrangeButtons(); }
    // The user picked a button.
    virtual void UserPicked(int i);
    void rebuild();
    TStringList items_;
    // -1 means that no button is chosen, which is how a new group starts; check for it before
    // using the index on Items().
    int itemIndex_ = -1;
    // Five items in two columns take three rows, the last one half filled.
    int columns_ = 1;
    bool readOnly_ = false;
    // Raw pointers: clearing the vector deletes no widget, so code that drops a button from it
    // must also see to the widget's end.
    std::vector<QWidget *> buttons_;
};

class TRadioGroup : public TCustomRadioGroup {
    UI_CLASS(TRadioGroup, TCustomRadioGroup)
public:
    explicit TRadioGroup(TComponent *AOwner) : TCustomRadioGroup(AOwner) {}
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
    UI_CLASS(TBevel, TGraphicControl)
public:
    explicit TBevel(TComponent *AOwner);
    TBevelShape Shape = bsBox;
    TBevelStyle Style = bsLowered;
};

class TImage : public TGraphicControl {
    UI_CLASS(TImage, TGraphicControl)
public:
    explicit TImage(TComponent *AOwner);
    bool Stretch = false;
    bool Proportional = false;
    bool Center = false;
    bool Transparent = false;
    // The picture: from a file or from bytes (BLOB contents); empty clears it.
    bool LoadFromFile(const QString &file);
    bool LoadFromData(const QByteArray &bytes);
    void Clear();
    bool Empty() const;
    // The bytes are in the requested format and need not equal those loaded: a JPEG saved with the
    // default comes out as PNG.
    QByteArray SaveToData(const char *format = "PNG") const;
};

// ---------------------------------------------------------------- pages

class TPageControl;

class TTabSheet : public TWinControl {
    UI_CLASS(TTabSheet, TWinControl)
public:
    explicit TTabSheet(TComponent *AOwner);
    ~TTabSheet() override;
    TPageControl *PageControl() const { return pageControl_; }
    void SetPageControl(TPageControl *p);
    // A page control as parent makes the sheet one of its pages.
    void SetParent(TWinControl *parent) override;
    void SetCaption(const QString &c) override;
    // Whether its tab shows; a hidden tab's page cannot be chosen by the user.
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool v);
    // Counts hidden sheets too, which TabIndex does not. With sheets A, B (hidden) and C, C has
    // page index 2 but tab index 1, and B has page index 1 and tab index -1.
    int PageIndex() const;
    int TabIndex() const;   // among the visible tabs; -1 when hidden
    TNotifyEvent OnShow, OnHide;

protected:
    bool AcceptsFocus() const override { return false; }

private:
    friend class TPageControl;
    // The counterpart of the control's pages_, null for a sheet that belongs to none. Both sides
    // hold raw pointers, so they must change together, and neither object may outlive the other
    // while still linked to it.
    TPageControl *pageControl_ = nullptr;
    bool tabVisible_ = true;
};

class TPageControl : public TWinControl {
    UI_CLASS(TPageControl, TWinControl)
public:
    explicit TPageControl(TComponent *AOwner);
    ~TPageControl() override;
    int PageCount() const { return int(pages_.size()); }
    // Valid from 0 to PageCount() - 1. Any other index throws std::out_of_range; a negative one
    // turns into a huge size_t and throws as well.
    TTabSheet *Pages(int i) const { return pages_.at(size_t(i)); }
    TTabSheet *ActivePage() const { return active_; }
    void SetActivePage(TTabSheet *p);   // no OnChange, as the platform does
    int ActivePageIndex() const;
    void SetActivePageIndex(int i);
    int TabIndex() const;
    void SelectNextPage(bool GoForward, bool CheckTabVisible = true);

    TNotifyEvent OnChange;
    // The handler answers through the reference: setting AllowChange to false refuses the change.
    // An empty std::function throws when called, so it must be tested first.
    std::function<void(TObject *Sender, bool &AllowChange)> OnChanging;

protected:
    bool AcceptsFocus() const override { return false; }

private:
    // Lets a sheet reach the private addPage and removePage when it joins or leaves a page
    // control.
    friend class TTabSheet;
    friend class PageGlue;
    void addPage(TTabSheet *p);
    void removePage(TTabSheet *p);
    void syncTabs();
    // Takes a tab index, which skips hidden pages, so it must be turned into a page before pages_
    // is used.
    void userChose(int tabIndex);
    std::vector<TTabSheet *> pages_;
    // Null or one of pages_. Removing the page it points to has to move it too, or ActivePage()
    // would return a sheet that is no longer here.
    TTabSheet *active_ = nullptr;
    bool syncing_ = false;
};

// ---------------------------------------------------------------- toolbar

class TToolBar : public TWinControl {
    UI_CLASS(TToolBar, TWinControl)
public:
    explicit TToolBar(TComponent *AOwner);
    int ButtonHeight = 22;
    int ButtonWidth = 23;
    bool Flat = true;
    bool ShowCaptions = false;

protected:
    bool AcceptsFocus() const override { return false; }
};

// ---------------------------------------------------------------- progress

class TProgressBar : public TWinControl {
    UI_CLASS(TProgressBar, TWinControl)
public:
    explicit TProgressBar(TComponent *AOwner);
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    void SetMin(int v);
    void SetMax(int v);
    void SetPosition(int v);   // kept within Min..Max
    int Step = 10;
    // Stops at the end and does not wrap: at 95 with Step 10 it asks for 105, and SetPosition
    // keeps it at 100. StepBy also takes a negative delta, so -20 from 5 ends at 0.
    void StepIt() { SetPosition(position_ + Step); }
    void StepBy(int delta) { SetPosition(position_ + delta); }

    bool AcceptsFocus() const override { return false; }

private:
    void show();
    // position_ must stay within min_..max_; narrowing the range can put it outside, so the rule
    // concerns SetMin and SetMax as well as SetPosition.
    int min_ = 0, max_ = 100, position_ = 0;
};

class TStatusBar : public TWinControl {
    UI_CLASS(TStatusBar, TWinControl)
public:
    explicit TStatusBar(TComponent *AOwner);
    QString SimpleText() const { return simpleText_; }
    void SetSimpleText(const QString &t);
    bool SimplePanel = true;
    // Panels[i].Text
    int PanelCount() const { return int(panels_.size()); }
    // Panels must exist before they are read: after SetPanelCount(3) the indexes 0 to 2 are valid,
    // and PanelText throws std::out_of_range beyond them.
    void SetPanelCount(int n);
    QString PanelText(int i) const { return panels_.at(size_t(i)); }
    void SetPanelText(int i, const QString &t);

    bool AcceptsFocus() const override { return false; }

private:
    void show();
    QString simpleText_;
    std::vector<QString> panels_;
};

// ---------------------------------------------------------------- timers

class TTimer : public TComponent {
    UI_CLASS(TTimer, TComponent)
public:
    explicit TTimer(TComponent *AOwner);
    ~TTimer() override;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool e);
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    TNotifyEvent OnTimer;
    // Runs one tick now (tests; the layer calls it on each tick).
    void Tick();

private:
    void restart();
    // Has no initial value here, so the constructor must set it before anything that uses it,
    // restart() included.
    QTimer *timer_;
    // A new timer counts as enabled, with an interval of 1000 ms, so one that is meant to wait has
    // to be switched off explicitly.
    bool enabled_ = true;
    int interval_ = 1000;
};

// ---------------------------------------------------------------- dates

enum TDateTimeKind { dtkDate, dtkTime };

class TDateTimePicker : public TWinControl {
    UI_CLASS(TDateTimePicker, TWinControl)
public:
    explicit TDateTimePicker(TComponent *AOwner);
    // The class keeps no copy of the date or time, only the kind, so no field here can fall out of
    // step with what the user picks.
    QDateTime DateTime() const;
    void SetDateTime(const QDateTime &d);
    QDate Date() const;
    void SetDate(const QDate &d);
    QTime Time() const;
    void SetTime(const QTime &t);
    TDateTimeKind Kind() const { return kind_; }
    void SetKind(TDateTimeKind k);
    bool ShowCheckbox = false;
    bool Checked = true;
    // Case matters: in Qt's formats MM is the month and mm the minutes.
    QString Format;   // "dd/MM/yyyy" by default
    TNotifyEvent OnChange;
    TNotifyEvent OnCloseUp;

private:
    friend class DateGlue;
    TDateTimeKind kind_ = dtkDate;
};

} // namespace ui
