/*
 * Keeps a tree of controls in step with the Qt widgets they wrap: setters store the value in the
 * control, then push it to the widget if there is one. Event code gets back from a widget to its
 * control through a dynamic property that the constructor sets and the destructor clears. Parent
 * links are kept on both sides, in parent_ and controls_, and SetParent and the destructors must
 * change both together. Changes of parent, bounds, alignment or visibility end in AlignControls of
 * the container, while colour and font changes end in ApplyStyle.
 */
#include "platform/ui/Controls.h"

#include "platform/ui/Forms.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UiPrivate.h"

#include <QVariant>

#include <algorithm>
#include <cstdio>

namespace ui {

// Each copy of the layer in a process (a host's and a library it loads each
// carry one) tags its widgets under a name of its own: the key, focus and
// mouse routing of one copy must never take the other's controls for its own,
// or each key would be handled twice.
const char *detail::ControlProperty() {
    // Plain storage: controls may still go during static destruction.
    static char name[40];
    // The address of this function differs between copies loaded in one process, which makes the
    // name unique. The static initialiser fills the buffer once, on the first call; prefix, at
    // most 16 hex digits and terminator take 29 of the 40 bytes.
    static const bool named = std::snprintf(name, sizeof name, "_ui_control_%zx",
                                            size_t(&detail::ControlProperty)) > 0;
    (void)named;
    return name;
}

// ---------------------------------------------------------------- font

void TFont::SetColor(TColor c) { color_ = c; Apply(); }
void TFont::SetStyle(unsigned s) { style_ = s; Apply(); }
void TFont::SetSize(int s) { size_ = s; Apply(); }
void TFont::SetName(const QString &n) { name_ = n; Apply(); }
// Setters come through here even when one attribute changed, because ApplyStyle rebuilds the whole
// palette and font. A font without a control just keeps its values.
void TFont::Apply() {
    if (control_) control_->ApplyStyle();
}

// ---------------------------------------------------------------- control

TControl::TControl(TComponent *AOwner, QWidget *widget) : TComponent(AOwner), widget_(widget) {
    detail::EnsureGlue();
    if (widget_) {
        // The pointer is stored as a TControl pointer turned into void, and FromWidget casts it
        // back to exactly that type. Storing a derived type's pointer here would break that cast.
        widget_->setProperty(detail::ControlProperty(), QVariant::fromValue<void *>(this));
        // The control deletes its widget itself, so closing a window must not do it.
        widget_->setAttribute(Qt::WA_DeleteOnClose, false);
    }
}

// For a windowed control ~TWinControl has already run and detached the children, so deleting the
// widget here does not take their widgets along. widget_ is a QPointer and reads null if Qt
// destroyed the widget first.
TControl::~TControl() {
    if (parent_) {
        auto &l = parent_->controls_;
        l.erase(std::remove(l.begin(), l.end(), this), l.end());
        parent_ = nullptr;
    }
    if (widget_) {
        // An invalid QVariant removes the property, so a lookup made while the widget is being
        // deleted cannot return this half-destroyed control.
        widget_->setProperty(detail::ControlProperty(), QVariant());
        delete widget_.data();
    }
}

// Climbs from the widget to the nearest tagged ancestor, so an inner part of a composite widget
// resolves to the control around it.
TControl *TControl::FromWidget(const QWidget *w) {
    for (; w; w = w->parentWidget()) {
        QVariant v = w->property(detail::ControlProperty());
        if (v.isValid()) {
            if (void *p = v.value<void *>()) return static_cast<TControl *>(p);
        }
    }
    return nullptr;
}

void TControl::SetName(const QString &name) {
    TComponent::SetName(name);
    if (widget_) widget_->setObjectName(name);
}

void TControl::SetParent(TWinControl *parent) {
    if (parent == parent_) return;
    if (parent_) {
        auto &l = parent_->controls_;
        l.erase(std::remove(l.begin(), l.end(), this), l.end());
    }
    TWinControl *old = parent_;
    parent_ = parent;
    if (parent_) {
        parent_->controls_.push_back(this);
        if (auto *wc = dynamic_cast<TWinControl *>(this)) {
            // A windowed control joins at the end of the tab order: with two windowed siblings
            // already there it gets 2. Graphic controls are not counted.
            int n = 0;
            for (TControl *c : parent_->controls_)
                if (c != this && dynamic_cast<TWinControl *>(c)) ++n;
            wc->tabOrder_ = n;
        }
    }
    if (widget_) {
        // QWidget::setParent moves the widget to the origin and hides it, so the geometry is saved
        // and restored and visibility applied again. Without a parent it stays hidden instead of
        // popping up as a window.
        QRect g = widget_->geometry();
        widget_->setParent(parent_ ? parent_->ClientWidget() : nullptr);
        widget_->setGeometry(g);
        if (parent_) widget_->setVisible(visible_);
    }
    // The old container closes the gap before the new one makes room. The style comes last because
    // the base font depends on whether the widget is now a window.
    if (old && align_ != alNone) old->AlignControls();
    if (parent_ && align_ != alNone) parent_->AlignControls();
    ApplyStyle();
}

TCustomForm *TControl::ParentForm() const {
    const TControl *c = this;
    while (c) {
        if (const TCustomForm *f = c->AsForm()) return const_cast<TCustomForm *>(f);
        c = c->parent_;
    }
    return nullptr;
}

void TControl::SetEnabled(bool e) {
    enabled_ = e;
    if (widget_) widget_->setEnabled(e);
}

// Without a parent only the flag is stored, and SetParent applies it later. An aligned control
// gives up or claims its strip, so the container is laid out again, but only on a real change.
void TControl::SetVisible(bool v) {
    const bool mudou = visible_ != v;
    visible_ = v;
    if (widget_ && parent_) widget_->setVisible(v);
    if (mudou && parent_ && align_ != alNone) parent_->AlignControls();
}

// The form's own flag counts too, since it is tested before the walk stops there; CanFocus does
// these two in the opposite order.
bool TControl::Showing() const {
    for (const TControl *c = this; c; c = c->parent_) {
        if (!c->visible_) return false;
        if (dynamic_cast<const TCustomForm *>(c)) return true;
    }
    return true;
}

void TControl::SetColor(TColor c) {
    color_ = c;
    ApplyStyle();
}

void TControl::SetCaption(const QString &c) { caption_ = c; }

void TControl::SetHint(const QString &h) {
    hint_ = h;
    if (widget_) widget_->setToolTip(h);
}

int TControl::Left() const { return widget_ ? widget_->x() : 0; }
int TControl::Top() const { return widget_ ? widget_->y() : 0; }
int TControl::Width() const { return widget_ ? widget_->width() : 0; }
int TControl::Height() const { return widget_ ? widget_->height() : 0; }
void TControl::SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
void TControl::SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
void TControl::SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
void TControl::SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
// Negative sizes become 0. For an aligned control the container then has the last word: an alTop
// control given new bounds keeps only its height.
void TControl::SetBounds(int left, int top, int width, int height) {
    if (!widget_) return;
    widget_->setGeometry(left, top, std::max(0, width), std::max(0, height));
    BoundsChanged();
    if (parent_ && align_ != alNone) parent_->AlignControls();
}

void TControl::SetAlign(TAlign a) {
    align_ = a;
    // Runs for alNone too: the control stays where it is and its siblings take the room it held.
    if (parent_) parent_->AlignControls();
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

void TControl::Repaint() {
    if (widget_) widget_->update();
}
void TControl::BringToFront() {
    if (widget_) widget_->raise();
}
void TControl::SendToBack() {
    if (widget_) widget_->lower();
}

void TControl::ApplyStyle() {
    if (!widget_) return;
    QPalette p = widget_->palette();
    if (!ParentColor && color_ != clDefault && color_ != clNone) {
        // Only the shown colour changes for a read-only field; color_ stays clWindow, so the white
        // returns once ShowsReadOnly answers false and the style is applied again.
        QColor bg = ColorToQColor(color_ == clWindow && ShowsReadOnly() ? clBtnFace : color_);
        p.setColor(QPalette::Window, bg);
        p.setColor(QPalette::Base, bg);
        // Disabled (itself or with its container), a white field is not one
        // to type in either.
        if (color_ == clWindow) {
            p.setColor(QPalette::Disabled, QPalette::Window, ColorToQColor(clBtnFace));
            p.setColor(QPalette::Disabled, QPalette::Base, ColorToQColor(clBtnFace));
        }
    }
    QColor fg = ColorToQColor(font_.Color());
    p.setColor(QPalette::WindowText, fg);
    p.setColor(QPalette::Text, fg);
    p.setColor(QPalette::ButtonText, fg);
    const QColor grey = ColorToQColor(clGrayText);
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, r, grey);
    // Setting the same palette again would still tell every child.
    if (!widget_->testAttribute(Qt::WA_SetPalette) || p != widget_->palette() ||
        p.resolveMask() != widget_->palette().resolveMask())
        widget_->setPalette(p);
    // Only what the control's Font sets is the widget's own: family, size and
    // weight otherwise come from its container, as a parent font does.
    QFont f = widget_->isWindow() ? ScreenFont() : QFont();
    // A style bit that is off is left unset, not set to false, so a control without fsBold still
    // inherits bold from its container.
    if (font_.Style() & fsBold) f.setBold(true);
    if (font_.Style() & fsItalic) f.setItalic(true);
    if (font_.Style() & fsUnderline) f.setUnderline(true);
    if (font_.Style() & fsStrikeOut) f.setStrikeOut(true);
    if (font_.Size() > 0) f.setPixelSize(DesignPixels(font_.Size()));
    if (!font_.Name().isEmpty()) f.setFamily(font_.Name());
    // Fonts can compare equal yet differ in which attributes are set and which inherited, hence
    // the extra look at the resolve masks.
    if (!widget_->testAttribute(Qt::WA_SetFont) || f != widget_->font() ||
        f.resolveMask() != widget_->font().resolveMask())
        widget_->setFont(f);
}

// ---------------------------------------------------------------- windowed control

TWinControl::TWinControl(TComponent *AOwner, QWidget *widget) : TControl(AOwner, widget) {}

TWinControl::~TWinControl() {
    detail::ForgetControl(this);
    // Children keep living (their owner frees them): take their widgets off
    // ours so they are not deleted with it.
    auto children = controls_;
    // Clearing parent_ keeps a child's later destructor from reaching into this freed list. The
    // child's visible_ is untouched, so a new SetParent can show it again.
    for (TControl *c : children) {
        c->parent_ = nullptr;
        if (c->widget_) {
            c->widget_->hide();
            c->widget_->setParent(nullptr);
        }
    }
    controls_.clear();
}

std::vector<TWinControl *> TWinControl::TabList() const {
    std::vector<TWinControl *> l;
    for (TControl *c : controls_)
        if (auto *w = dynamic_cast<TWinControl *>(c)) l.push_back(w);
    // The sort is stable, so equal numbers keep the order in which the controls were added.
    std::stable_sort(l.begin(), l.end(),
                     [](TWinControl *a, TWinControl *b) { return a->tabOrder_ < b->tabOrder_; });
    return l;
}

// Answers the position among the siblings, not the stored number: stored values 0, 5 and 9 read as
// 0, 1 and 2.
int TWinControl::TabOrder() const {
    if (!Parent()) return -1;
    auto l = Parent()->TabList();
    auto it = std::find(l.begin(), l.end(), this);
    return it == l.end() ? -1 : int(it - l.begin());
}

void TWinControl::SetTabOrder(int order) {
    if (!Parent()) {
        tabOrder_ = order;
        return;
    }
    // Takes the control out, clamps, puts it back and renumbers all from 0. With A, B, C, moving C
    // to 0 leaves A, B, then gives C, A, B as 0, 1, 2. Clamping after the removal makes the upper
    // limit the last place.
    auto l = Parent()->TabList();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    order = std::clamp(order, 0, int(l.size()));
    l.insert(l.begin() + order, this);
    for (size_t i = 0; i < l.size(); ++i) l[i]->tabOrder_ = int(i);
}

void TWinControl::SetTabStop(bool t) { tabStop_ = t; }

bool TWinControl::CanFocus() const {
    // Visible and enabled up to the form; the form itself may still be hidden.
    for (const TControl *c = this; c; c = c->Parent()) {
        if (dynamic_cast<const TCustomForm *>(c)) return true;
        if (!c->Visible() || !c->Enabled()) return false;
    }
    return true;
}

bool TWinControl::Focused() const {
    TCustomForm *f = ParentForm();
    return f && f->ActiveControl() == this;
}

void TWinControl::SetFocus() {
    if (TCustomForm *f = ParentForm()) f->FocusControl(this);
}

// A container comes before its own children. Nothing is filtered by TabStop or CanFocus, so that
// is up to the caller.
void TWinControl::GetTabOrderList(std::vector<TWinControl *> &list) const {
    for (TWinControl *c : TabList()) {
        list.push_back(c);
        c->GetTabOrderList(list);
    }
}

void TWinControl::DoEnter() {
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
    if (OnExit) OnExit(this);
}

void TWinControl::KeyPress(char &Key) {
    if (OnKeyPress) OnKeyPress(this, Key);
}

// Key is a reference, so a handler that changes it or sets it to 0 is seen by the caller.
void TWinControl::KeyDown(Word &Key, TShiftState Shift) {
    if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

// Each pass cuts its strips off the free rectangle r, and the pass order decides who gets the
// corners. In a 200x100 area an alTop of height 20 leaves 200x80, an alLeft of width 50 then
// leaves 150x80 at (50, 20) for alClient. Widgets are placed directly because SetBounds would call
// this method again without end.
void TWinControl::AlignControls() {
    QWidget *cw = ClientWidget();
    if (!cw) return;
    QRect r = cw->rect();
    auto place = [&](TAlign which) {
        for (TControl *c : controls_) {
            if (c->Align() != which || !c->Visible() || !c->widget_) continue;
            QWidget *w = c->widget_;
            switch (which) {
            case alTop:
                w->setGeometry(r.left(), r.top(), r.width(), w->height());
                r.setTop(r.top() + w->height());
                break;
            case alBottom:
                // QRect::bottom() is top + height - 1, hence the + 1: in a height of 100 a strip
                // of 20 starts at 99 - 20 + 1 = 80, and the rest ends at 79. alRight works the
                // same way.
                w->setGeometry(r.left(), r.bottom() - w->height() + 1, r.width(), w->height());
                r.setBottom(r.bottom() - w->height());
                break;
            case alLeft:
                w->setGeometry(r.left(), r.top(), w->width(), r.height());
                r.setLeft(r.left() + w->width());
                break;
            case alRight:
                w->setGeometry(r.right() - w->width() + 1, r.top(), w->width(), r.height());
                r.setRight(r.right() - w->width());
                break;
            // r is not reduced here, so several alClient controls share the same rectangle.
            case alClient: w->setGeometry(r); break;
            default: break;
            }
            // The child may have a new size, so its own aligned children are laid out in turn.
            if (auto *wc = dynamic_cast<TWinControl *>(c)) wc->AlignControls();
        }
    };
    place(alTop);
    place(alBottom);
    place(alLeft);
    place(alRight);
    place(alClient);
}

} // namespace ui
