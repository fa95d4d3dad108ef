/*
 * Builds menus as trees of items, each paired with a QAction that Qt shows. A click on the action
 * goes through the Dispatcher to Click(), while a key reaches the same Click() through IsShortCut
 * and a search of the tree. The Qt menus are made on demand and refilled from the tree by
 * SubMenu(), so the item lists decide what is shown. Items point to their parent and the parent
 * lists them, and both sides must change together.
 */
#include "platform/ui/Menus.h"

#include "platform/ui/Forms.h"
#include "platform/ui/UiPrivate.h"

#include <QAction>
#include <QCursor>
#include <QHash>
#include <QKeySequence>
#include <QMenu>

#include <algorithm>

namespace ui {

TMenuItem::TMenuItem(TComponent *AOwner) : TComponent(AOwner) {
    detail::EnsureGlue();
    action_ = new QAction;
    // The action is also the context of its connection, so deleting it in the destructor ends the
    // connection.
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        Dispatcher::Run(this, [this] { Click(); });
    });
}

TMenuItem::~TMenuItem() {
    // Sub-items are not deleted here, only cut loose, so that none keeps a pointer to a destroyed
    // parent.
    for (TMenuItem *i : items_) i->parent_ = nullptr;
    if (parent_) {
        auto &l = parent_->items_;
        l.erase(std::remove(l.begin(), l.end(), this), l.end());
    }
    delete submenu_;
    delete action_;
}

void TMenuItem::SetCaption(const QString &c) {
    caption_ = c;
    action_->setSeparator(IsLine());
    // Qt would take "&S" as its own accelerator: the layer handles them.
    action_->setText(QString(c).replace(QLatin1String("&&"), QLatin1String("\x01"))
                         .remove(QLatin1Char('&'))
                         .replace(QLatin1Char('\x01'), QLatin1Char('&')));
    if (submenu_) submenu_->setTitle(action_->text());
}
void TMenuItem::SetEnabled(bool e) {
    enabled_ = e;
    action_->setEnabled(e);
}
void TMenuItem::SetVisible(bool v) {
    visible_ = v;
    action_->setVisible(v);
}
void TMenuItem::SetChecked(bool c) {
    checked_ = c;
    // Qt ignores a check on an action that is not checkable, so this comes before setChecked.
    action_->setCheckable(c || RadioItem);
    action_->setChecked(c);
}
void TMenuItem::SetShortCut(TShortCut s) {
    shortCut_ = s;
    // Shown in the menu only; the form runs the shortcut itself.
    // A key sequence is read from its text; the few shortcuts of a program
    // are read once each.
    static QHash<TShortCut, QKeySequence> lidas;
    auto it = lidas.constFind(s);
    if (it == lidas.cend())
        it = lidas.insert(s, QKeySequence(ShortCutToText(s)
                                              .replace(QLatin1String("Esc"), QLatin1String("Escape"))
                                              .replace(QLatin1String("Ins"), QLatin1String("Insert"))
                                              .replace(QLatin1String("Del"), QLatin1String("Delete"))));
    action_->setShortcut(*it);
    action_->setShortcutContext(Qt::WidgetShortcut);
}

void TMenuItem::Add(TMenuItem *item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem *item) {
    // The item leaves its former parent before the index is clamped, because a move inside one
    // list shortens it. With A, B, C, Add(A) asks for index 3; after the removal Count() is 2, so
    // A goes in at 2, the end.
    if (item->parent_) item->parent_->Remove(item);
    index = std::clamp(index, 0, Count());
    items_.insert(items_.begin() + index, item);
    item->parent_ = this;
    if (submenu_) {
        // The item is already in the list, so its follower is at index + 1; a null action makes Qt
        // append.
        QAction *before = index + 1 < Count() ? items_[size_t(index + 1)]->Action() : nullptr;
        submenu_->insertAction(before, item->Action());
    }
}

void TMenuItem::Remove(TMenuItem *item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    items_.erase(it);
    item->parent_ = nullptr;
    if (submenu_) submenu_->removeAction(item->Action());
}

int TMenuItem::MenuIndex() const {
    if (!parent_) return -1;
    auto &l = parent_->items_;
    return int(std::find(l.begin(), l.end(), this) - l.begin());
}

void TMenuItem::Click() {
    if (!enabled_) return;
    if (OnClick) OnClick(this);
}

// Searches depth first: an item, then its sub-items, then the next sibling. A hidden or disabled
// item closes its whole branch, and the first of two equal shortcuts wins.
TMenuItem *TMenuItem::FindShortCut(TShortCut sc) {
    for (TMenuItem *i : items_) {
        if (!i->visible_ || !i->enabled_) continue;
        if (i->shortCut_ == sc && !i->IsLine()) return i;
        if (TMenuItem *s = i->FindShortCut(sc)) return s;
    }
    return nullptr;
}

QMenu *TMenuItem::SubMenu() {
    if (!submenu_) {
        submenu_ = new QMenu;
        submenu_->setTitle(action_->text());
    }
    // Refilled on each call, so changes of order and level show up. clear() deletes only actions
    // the menu owns; the items' actions have no parent and survive.
    submenu_->clear();
    for (TMenuItem *i : items_) {
        // An item with sub-items is shown by its submenu's own action, so its visibility has to be
        // copied there.
        if (i->Count() > 0)
            submenu_->addMenu(i->SubMenu())->setVisible(i->Visible());
        else
            submenu_->addAction(i->Action());
    }
    return submenu_;
}

// The root item has no owner, which is why the destructor deletes it.
TMenu::TMenu(TComponent *AOwner) : TComponent(AOwner), items_(new TMenuItem(nullptr)) {}

TMenu::~TMenu() { delete items_; }

bool TMenu::IsShortCut(Word Key, TShiftState Shift) {
    TShortCut sc = ShortCut(Key, Shift);
    if (!sc) return false;
    TMenuItem *i = items_->FindShortCut(sc);
    if (!i) return false;
    // Click() is called directly, so an exception from the handler reaches the caller. The result
    // is true once an item is found, even if it has no OnClick.
    i->Click();
    return true;
}

void TPopupMenu::Popup(int X, int Y) {
    // OnPopup runs before SubMenu() fills the Qt menu, so items it adds, hides or renames already
    // show in this opening.
    Dispatcher::Run(this, [this] {
        if (OnPopup) OnPopup(this);
    });
    QMenu *m = Items()->SubMenu();
    Dispatcher::NestedLoop nested;
    // exec() takes screen coordinates and returns only when the menu closes; the nested-loop guard
    // lives that long.
    m->exec(QPoint(X, Y));
}

TMenuItem *AddItem(TComponent *owner, TMenu *menu, const QString &name, const QString &caption,
                   const QString &shortCut) {
    return AddItem(owner, menu->Items(), name, caption, shortCut);
}

TMenuItem *AddItem(TComponent *owner, TMenuItem *parent, const QString &name,
                   const QString &caption, const QString &shortCut) {
    // The owner is the component passed in; the parent item only lists the new one.
    auto *i = new TMenuItem(owner);
    i->SetName(name);
    i->SetCaption(caption);
    if (!shortCut.isEmpty()) i->SetShortCut(TextToShortCut(shortCut));
    parent->Add(i);
    return i;
}

} // namespace ui
