// Controls: visual components placed on a parent, with the properties and
// events the screens use. Each control wraps one Qt widget; the widget's
// objectName is the control's design name.
#pragma once

#include "platform/ui/Classes.h"

#include <QPointer>
#include <QWidget>

namespace ui {

class TWinControl;
class TCustomForm;
class TForm;
class TPopupMenu;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
enum TCursor : int { crDefault = 0, crArrow = -2, crHourGlass = -11, crSQLWait = -17,
                     crHandPoint = -21 };

using TKeyPressEvent = std::function<void(TObject *Sender, char &Key)>;
using TKeyEvent = std::function<void(TObject *Sender, Word &Key, TShiftState Shift)>;

class TControl;

// Font of a control; every change is applied to the control at once.
class TFont {
public:
    explicit TFont(TControl *control) : control_(control) {}
    TColor Color() const { return color_; }
    void SetColor(TColor c);
    unsigned Style() const { return style_; }   // TFontStyle bits
    void SetStyle(unsigned s);
    bool Bold() const { return style_ & fsBold; }
    int Size() const { return size_; }
    void SetSize(int s);
    QString Name() const { return name_; }
    void SetName(const QString &n);
    void Apply();

private:
    TControl *control_;
    TColor color_ = clWindowText;
    unsigned style_ = 0;
    int size_ = 0;   // 0: the widget's own
    QString name_;
};

class TControl : public TComponent {
    UI_CLASS(TControl, TComponent)
public:
    ~TControl() override;

    QWidget *Widget() const { return widget_; }
    // The control that wraps a widget (or one of its parents); nullptr if none.
    static TControl *FromWidget(const QWidget *w);

    void SetName(const QString &name) override;

    TWinControl *Parent() const { return parent_; }
    virtual void SetParent(TWinControl *parent);
    // The form the control sits on (through its parents).
    TCustomForm *ParentForm() const;

    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool e);
    bool Visible() const { return visible_; }
    virtual void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible and enabled, and so are all its parents.
    bool Showing() const;

    TColor Color() const { return color_; }
    virtual void SetColor(TColor c);
    TFont *Font() { return &font_; }
    bool ParentColor = false;

    virtual QString Caption() const { return caption_; }
    virtual void SetCaption(const QString &c);
    QString Text() const { return GetText(); }
    void SetText(const QString &t) { SetTextValue(t); }

    QString Hint() const { return hint_; }
    void SetHint(const QString &h);
    bool ShowHint = false;

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int v);
    void SetTop(int v);
    void SetWidth(int v);
    void SetHeight(int v);
    void SetBounds(int left, int top, int width, int height);
    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }

    TAlign Align() const { return align_; }
    void SetAlign(TAlign a);

    TCursor Cursor = crDefault;
    TPopupMenu *PopupMenu = nullptr;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    // Runs the click as a user's click would (OnClick). Called from code it
    // lets exceptions reach the caller.
    virtual void Click();
    virtual void DblClick();

    // Controls that report their own double clicks (grids).
    virtual bool HandlesDblClick() const { return false; }

    void Repaint();
    void Refresh() { Repaint(); }
    void Invalidate() { Repaint(); }
    void BringToFront();
    void SendToBack();

protected:
    TControl(TComponent *AOwner, QWidget *widget);
    virtual QString GetText() const { return caption_; }
    virtual void SetTextValue(const QString &t) { SetCaption(t); }
    // Applies colour and font to the widget: the font is the container's
    // (the form's screen font) with what this control's Font changes.
    virtual void ApplyStyle();
    // Runs after SetBounds placed the widget (a label sizes itself to its
    // text, a radio group places its buttons).
    virtual void BoundsChanged() {}
    // An edit the user cannot change: a white one shows the button face, so
    // a read-only field does not look like one to type in.
    virtual bool ShowsReadOnly() const { return false; }
    // The control itself when it is a form (ParentForm walks the parents
    // asking this, without a cast at each step).
    virtual const TCustomForm *AsForm() const { return nullptr; }

    friend class TFont;
    friend class TWinControl;
    friend class TCustomForm;

    QPointer<QWidget> widget_;

private:
    TWinControl *parent_ = nullptr;
    bool enabled_ = true;
    bool visible_ = true;
    TColor color_ = clBtnFace;
    TFont font_{this};
    QString caption_;
    QString hint_;
    TAlign align_ = alNone;
};

// A control that draws on its parent and takes no focus (labels, speed
// buttons, bevels, images).
class TGraphicControl : public TControl {
    UI_CLASS(TGraphicControl, TControl)
protected:
    using TControl::TControl;
};

// A control with a window of its own: it can hold controls and take focus.
class TWinControl : public TControl {
    UI_CLASS(TWinControl, TControl)
public:
    ~TWinControl() override;

    int ControlCount() const { return int(controls_.size()); }
    TControl *Controls(int i) const { return controls_.at(size_t(i)); }

    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return tabStop_; }
    virtual void SetTabStop(bool t);

    bool CanFocus() const;   // showing (visible and enabled up to the form)
    bool Focused() const;    // the active control of its form
    // Moves the focus here; the exit handler of the control that had it runs
    // first and can stop the move (its exception reaches the caller).
    virtual void SetFocus();

    // Controls in tab order, descending into containers (the form's walk).
    void GetTabOrderList(std::vector<TWinControl *> &list) const;
    // Controls of this container in tab order (not descending).
    std::vector<TWinControl *> TabList() const;

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TNotifyEvent OnResize;

    // Runs the enter/exit handlers (the form calls them on focus moves).
    virtual void DoEnter();
    virtual void DoExit();
    // Key handling of the control itself, after its OnKeyPress/OnKeyDown:
    // a control may change or consume (set 0) the key.
    virtual void KeyPress(char &Key);
    virtual void KeyDown(Word &Key, TShiftState Shift);

    // Lays out the aligned children (alTop, alClient...) in the client area.
    void AlignControls();

    // The widget that holds the children (the page of a tab sheet, the inner
    // area of a group box); the control's own widget by default.
    virtual QWidget *ClientWidget() const { return widget_; }
    // True when the control wants the focus on its own (edits, buttons); a
    // plain container passes it to its children.
    virtual bool AcceptsFocus() const { return true; }
    // Tab stays in the control (a memo with WantTabs, a grid with dgTabs).
    virtual bool WantsTab() const { return false; }

protected:
    TWinControl(TComponent *AOwner, QWidget *widget);
    friend class TControl;
    friend class TCustomForm;

private:
    std::vector<TControl *> controls_;
    bool tabStop_ = true;
    int tabOrder_ = -1;
};

// A windowed control that paints itself (panels, group boxes, grids).
class TCustomControl : public TWinControl {
    UI_CLASS(TCustomControl, TWinControl)
protected:
    using TWinControl::TWinControl;
};

// Creates a control or component with its design name and, for controls,
// its parent: ui::Make<TEdit>(this, "E_Codigo", Panel1).
template <class T>
T *Make(TComponent *owner, const QString &name, TWinControl *parent = nullptr) {
    T *c = new T(owner);
    c->SetName(name);
    if constexpr (std::is_base_of_v<TControl, T>) {
        if (parent) c->SetParent(parent);
    }
    return c;
}

} // namespace ui
