// Menus: main and popup menus with items that carry shortcuts. An item whose
// click handler clicks a button makes the button's handler run (the derived
// one where a screen overrides it).
#pragma once

#include "platform/ui/Controls.h"

class QMenu;
class QAction;

namespace ui {

class TMenu;

class TMenuItem : public TComponent {
    UI_CLASS(TMenuItem, TComponent)
public:
    explicit TMenuItem(TComponent *AOwner);
    ~TMenuItem() override;

    QString Caption() const { return caption_; }
    void SetCaption(const QString &c);   // "-" is a separator
    bool IsLine() const { return caption_ == QLatin1String("-"); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool e);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool Checked() const { return checked_; }
    void SetChecked(bool c);
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut s);
    QString Hint;
    bool RadioItem = false;
    int GroupIndex = 0;

    // Sub-items.
    void Add(TMenuItem *item);
    void Insert(int index, TMenuItem *item);
    void Remove(TMenuItem *item);
    int Count() const { return int(items_.size()); }
    TMenuItem *Items(int i) const { return items_.at(size_t(i)); }
    TMenuItem *Parent() const { return parent_; }
    int MenuIndex() const;

    TNotifyEvent OnClick;
    // Runs OnClick (when enabled); from code, exceptions reach the caller.
    void Click();

    // The item (here or below) whose shortcut this is, enabled and visible.
    TMenuItem *FindShortCut(TShortCut sc);
    QAction *Action() const { return action_; }
    QMenu *SubMenu();

private:
    QString caption_;
    bool enabled_ = true, visible_ = true, checked_ = false;
    TShortCut shortCut_ = scNone;
    std::vector<TMenuItem *> items_;
    TMenuItem *parent_ = nullptr;
    QAction *action_ = nullptr;
    QMenu *submenu_ = nullptr;
};

class TMenu : public TComponent {
    UI_CLASS(TMenu, TComponent)
public:
    explicit TMenu(TComponent *AOwner);
    ~TMenu() override;
    // The root item; its sub-items are the menu's items.
    TMenuItem *Items() const { return items_; }
    void Add(TMenuItem *item) { items_->Add(item); }
    // Runs the item of a shortcut; true when one ran.
    bool IsShortCut(Word Key, TShiftState Shift);

private:
    TMenuItem *items_;
};

class TPopupMenu : public TMenu {
    UI_CLASS(TPopupMenu, TMenu)
public:
    explicit TPopupMenu(TComponent *AOwner) : TMenu(AOwner) {}
    TNotifyEvent OnPopup;
    bool AutoPopup = true;
    TComponent *PopupComponent = nullptr;
    void Popup(int X, int Y);
};

class TMainMenu : public TMenu {
    UI_CLASS(TMainMenu, TMenu)
public:
    explicit TMainMenu(TComponent *AOwner) : TMenu(AOwner) {}
};

// Creates an item under a menu or item: ui::AddItem(this, PopupMenu3, "Sair1", "&Sair", "Esc").
TMenuItem *AddItem(TComponent *owner, TMenu *menu, const QString &name, const QString &caption,
                   const QString &shortCut = {});
TMenuItem *AddItem(TComponent *owner, TMenuItem *parent, const QString &name,
                   const QString &caption, const QString &shortCut = {});

} // namespace ui
