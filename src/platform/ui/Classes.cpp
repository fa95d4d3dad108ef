/*
 * Holds the ground the controls stand on: components that own and watch one another, string lists
 * that announce their changes, and the translation of colours and keys to and from Qt. A component
 * deletes what it owns, and watching is recorded on both sides so that whichever goes first can
 * tell the other. String lists send their changes through changed(), which stays silent while
 * update_ is above zero. A shortcut is one number, key plus modifier bits, shared by the text and
 * key functions.
 */
#include "platform/ui/Classes.h"

#include <QHash>

#include <algorithm>
#include <cstring>

namespace ui {

// ---------------------------------------------------------------- form classes

namespace {
// Never destroyed: classes are listed during static initialisation.
std::vector<detail::FormClass> &formClasses() {
    // Built on the first call, so it does not matter which source file registers its class first.
    static auto *l = new std::vector<detail::FormClass>;
    return *l;
}
} // namespace

// The first class listed under a name stays; a later one with the same name is ignored.
void detail::AddFormClass(const FormClass &c) {
    auto &l = formClasses();
    for (const FormClass &k : l)
        if (std::strcmp(k.name, c.name) == 0) return;
    l.push_back(c);
}

const std::vector<detail::FormClass> &FormClasses() { return formClasses(); }

// ---------------------------------------------------------------- components

TComponent::TComponent(TComponent *AOwner) {
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    // Set first, so that a Free called from a notification or from an owned component returns
    // instead of deleting twice.
    destroying_ = true;
    // Those that asked to be told forget us; we forget those we watched.
    auto notifies = freeNotifies_;
    // The list is set aside and emptied before anyone is told, so a RemoveFreeNotification made in
    // answer does not disturb the walk.
    freeNotifies_.clear();
    for (TComponent *c : notifies) {
        // The other side drops its entry before it is told. By now just the TComponent part of
        // this object is left, so the receiver may compare the pointer but not use it as its
        // former class.
        auto &l = c->freeNotifies_;
        l.erase(std::remove(l.begin(), l.end(), this), l.end());
        c->Notification(this, true);
    }
    // Owned components go in reverse creation order, each still whole when
    // its BeforeDestruction runs.
    while (!components_.empty()) {
        TComponent *c = components_.back();
        // Taken off the list and cut from its owner first, so the child's destructor does not call
        // RemoveComponent on the list being emptied. The loop looks at the list afresh each turn,
        // so it may change meanwhile.
        components_.pop_back();
        c->owner_ = nullptr;
        c->BeforeDestruction();
        delete c;
    }
    // Reached with an owner when the component is deleted on its own, not by its owner.
    if (owner_) owner_->RemoveComponent(this);
}

void TComponent::SetName(const QString &name) { name_ = name; }

int TComponent::ComponentIndex() const {
    if (!owner_) return -1;
    auto &l = owner_->components_;
    auto it = std::find(l.begin(), l.end(), this);
    return it == l.end() ? -1 : int(it - l.begin());
}

// An empty name finds nothing; otherwise it would match the first component without a name. The
// search covers direct components, not those they own.
TComponent *TComponent::FindComponent(const QString &name) const {
    if (name.isEmpty()) return nullptr;
    for (TComponent *c : components_)
        if (c->name_.compare(name, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

// Leaving the former owner first keeps a component in one list at most, so it is not deleted
// twice. Inserting it again under the same owner moves it to the end.
void TComponent::InsertComponent(TComponent *c) {
    if (c->owner_) c->owner_->RemoveComponent(c);
    c->owner_ = this;
    components_.push_back(c);
}

void TComponent::RemoveComponent(TComponent *c) {
    auto it = std::find(components_.begin(), components_.end(), c);
    if (it != components_.end()) components_.erase(it);
    if (c->owner_ == this) c->owner_ = nullptr;
}

// BeforeDestruction runs here while the object is still whole; a plain delete would skip it. The
// component must have been made with new.
void TComponent::Free() {
    if (destroying_) return;
    BeforeDestruction();
    delete this;
}

// Each is entered in the other's list, once. If A asks about B, B's end is told to A, and A's end
// also removes it from B's list, so B keeps no dangling pointer.
void TComponent::FreeNotification(TComponent *AComponent) {
    if (!AComponent || AComponent == this) return;
    auto add = [](std::vector<TComponent *> &l, TComponent *c) {
        if (std::find(l.begin(), l.end(), c) == l.end()) l.push_back(c);
    };
    add(AComponent->freeNotifies_, this);
    add(freeNotifies_, AComponent);
}

// Clears both directions, so neither is told of the other's end any more.
void TComponent::RemoveFreeNotification(TComponent *AComponent) {
    if (!AComponent) return;
    auto &a = AComponent->freeNotifies_;
    a.erase(std::remove(a.begin(), a.end(), this), a.end());
    freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), AComponent),
                        freeNotifies_.end());
}

// ---------------------------------------------------------------- strings

void TStrings::changed() {
    if (update_ == 0 && OnChange) OnChange();
}
// With nested updates the event comes from the outermost EndUpdate, once for all changes. A call
// too many is ignored and does not take the count below zero.
void TStrings::EndUpdate() {
    if (update_ > 0 && --update_ == 0) changed();
}
void TStrings::SetStrings(int i, const QString &s) {
    list_[i] = s;
    changed();
}
int TStrings::Add(const QString &s) {
    list_.append(s);
    changed();
    return int(list_.size()) - 1;
}
// objects_ may be shorter than list_, as Add does not extend it and a missing entry reads as 0. It
// is shifted just when the new line falls within the part it covers.
void TStrings::Insert(int i, const QString &s) {
    list_.insert(i, s);
    if (i < objects_.size()) objects_.insert(i, 0);
    changed();
}
void TStrings::Delete(int i) {
    list_.removeAt(i);
    if (i < objects_.size()) objects_.removeAt(i);
    changed();
}
// Clearing an empty list raises no event.
void TStrings::Clear() {
    if (list_.isEmpty()) return;
    list_.clear();
    objects_.clear();
    changed();
}
int TStrings::IndexOf(const QString &s) const {
    for (int i = 0; i < list_.size(); ++i)
        if (list_[i].compare(s, Qt::CaseInsensitive) == 0) return i;
    return -1;
}
// The last line gets its CR LF too, which SetText takes off again, so text survives the round
// trip.
QString TStrings::Text() const {
    QString t;
    for (const QString &l : list_) t += l + QStringLiteral("\r\n");
    return t;
}
// CR LF must be replaced before a lone CR, or each would count as two breaks. "a\r\nb\r\n" splits
// into "a", "b" and an empty tail, which is dropped; an empty text gives no lines at all.
void TStrings::SetText(const QString &text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList l = t.split(QLatin1Char('\n'));
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    list_ = l;
    objects_.clear();
    changed();
}
void TStrings::Assign(const QStringList &l) {
    list_ = l;
    objects_.clear();
    changed();
}
void TStrings::AddStrings(const QStringList &l) {
    list_ += l;
    changed();
}
// The first line with that name wins, and its value starts after the first "=": the line "a=b=c"
// gives "b=c" for "a". A missing name and an empty value both read as empty.
QString TStrings::Values(const QString &name) const {
    for (const QString &l : list_) {
        int eq = l.indexOf(QLatin1Char('='));
        if (eq >= 0 && l.left(eq).compare(name, Qt::CaseInsensitive) == 0) return l.mid(eq + 1);
    }
    return {};
}
// An empty value removes the line, and adds none when the name is missing. Add raises the change
// event itself, so the last step needs no call to changed().
void TStrings::SetValues(const QString &name, const QString &value) {
    for (int i = 0; i < list_.size(); ++i) {
        int eq = list_[i].indexOf(QLatin1Char('='));
        if (eq >= 0 && list_[i].left(eq).compare(name, Qt::CaseInsensitive) == 0) {
            if (value.isEmpty())
                list_.removeAt(i);
            else
                list_[i] = name + QLatin1Char('=') + value;
            changed();
            return;
        }
    }
    if (!value.isEmpty()) Add(name + QLatin1Char('=') + value);
}
qintptr TStrings::Objects(int i) const { return objects_.value(i, 0); }
// Fills objects_ with zeros up to the number of lines first, so the index exists even when no
// object was set before.
void TStrings::SetObjects(int i, qintptr value) {
    if (i < 0 || i >= list_.size()) return;
    while (objects_.size() < list_.size()) objects_.append(0);
    objects_[i] = value;
    changed();
}
QString TStrings::Names(int i) const {
    int eq = list_[i].indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : list_[i].left(eq);
}

// ---------------------------------------------------------------- colours

QColor ColorToQColor(TColor c) {
    // A value with its top byte set names a system colour and not an RGB one. Those not listed get
    // the grey of a button face.
    if (c & 0xFF000000u) {
        switch (c) {
        case clWindow: return QColor(255, 255, 255);
        case clBtnFace: return QColor(240, 240, 240);
        case clMenu: return QColor(240, 240, 240);
        case clWindowText: case clMenuText: case clBtnText: case clCaptionText:
        case clInfoText: return QColor(0, 0, 0);
        case clHighlight: return QColor(0, 120, 215);
        case clHighlightText: return QColor(255, 255, 255);
        case clGrayText: return QColor(109, 109, 109);
        case clBtnShadow: return QColor(160, 160, 160);
        case clInfoBk: return QColor(255, 255, 225);
        case clActiveCaption: return QColor(153, 180, 209);
        case clInactiveCaption: return QColor(191, 205, 219);
        default: return QColor(240, 240, 240);
        }
    }
    if (c == clNone || c == clDefault) return QColor();
    // The lowest byte is red: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// ---------------------------------------------------------------- keys

TFormatSettings &FormatSettings() {
    static TFormatSettings s;
    return s;
}

TShortCut ShortCut(Word key, TShiftState shift) {
    TShortCut sc = key;
    if (shift.Contains(ssShift)) sc |= scShift;
    if (shift.Contains(ssCtrl)) sc |= scCtrl;
    if (shift.Contains(ssAlt)) sc |= scAlt;
    return sc;
}

namespace {
struct KeyName {
    const char *name;
    Word key;
};
// ShortCutToText takes the first name of a key, so the short forms must stay ahead of "Delete",
// "Insert", "Escape" and "Return", which serve for reading.
const KeyName kKeyNames[] = {
    {"BkSp", VK_BACK}, {"Tab", VK_TAB}, {"Enter", VK_RETURN}, {"Esc", VK_ESCAPE},
    {"Space", VK_SPACE}, {"PgUp", VK_PRIOR}, {"PgDn", VK_NEXT}, {"End", VK_END},
    {"Home", VK_HOME}, {"Left", VK_LEFT}, {"Up", VK_UP}, {"Right", VK_RIGHT},
    {"Down", VK_DOWN}, {"Ins", VK_INSERT}, {"Del", VK_DELETE}, {"Delete", VK_DELETE},
    {"Insert", VK_INSERT}, {"Escape", VK_ESCAPE}, {"Return", VK_RETURN},
};
} // namespace

// Modifiers may come in any order and case. "ctrl+shift+f5" strips both prefixes, then reads "f5"
// as VK_F1 + 5 - 1. "F13" names no key and gives scNone, with its modifiers dropped.
TShortCut TextToShortCut(const QString &text) {
    QString t = text.trimmed();
    if (t.isEmpty()) return scNone;
    TShortCut mods = 0;
    for (;;) {
        if (t.startsWith(QLatin1String("Shift+"), Qt::CaseInsensitive)) { mods |= scShift; t = t.mid(6); }
        else if (t.startsWith(QLatin1String("Ctrl+"), Qt::CaseInsensitive)) { mods |= scCtrl; t = t.mid(5); }
        else if (t.startsWith(QLatin1String("Alt+"), Qt::CaseInsensitive)) { mods |= scAlt; t = t.mid(4); }
        else break;
    }
    Word key = 0;
    for (const auto &k : kKeyNames)
        if (t.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0) key = k.key;
    // The length test leaves a lone "F" to the single-character rule below, which makes it the
    // letter key.
    if (!key && t.size() >= 2 && (t[0] == QLatin1Char('F') || t[0] == QLatin1Char('f'))) {
        bool ok = false;
        int n = t.mid(1).toInt(&ok);
        if (ok && n >= 1 && n <= 12) key = Word(VK_F1 + n - 1);
    }
    if (!key && t.size() == 1) key = Word(t[0].toUpper().unicode());
    return key ? (key | mods) : scNone;
}

// Modifiers are written in a fixed order, so "ctrl+shift+f5" comes back as "Shift+Ctrl+F5". The
// mask keeps the low 13 bits, the key without its modifiers.
QString ShortCutToText(TShortCut sc) {
    if (!sc) return {};
    QString s;
    if (sc & scShift) s += QLatin1String("Shift+");
    if (sc & scCtrl) s += QLatin1String("Ctrl+");
    if (sc & scAlt) s += QLatin1String("Alt+");
    Word key = Word(sc & 0x1FFF);
    for (const auto &k : kKeyNames)
        if (k.key == key) return s + QLatin1String(k.name);
    if (key >= VK_F1 && key <= VK_F12) return s + QLatin1Char('F') + QString::number(key - VK_F1 + 1);
    return s + QChar(key);
}

// Several Qt keys may share one code: Backtab counts as Tab, and both Enter keys as VK_RETURN.
// Letters and digits have the same number on both sides and pass unchanged; 0 means no
// counterpart.
Word VirtualKeyOf(int k) {
    switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: break;
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return Word(VK_F1 + (k - Qt::Key_F1));
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return Word(k);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return Word(k);
    return 0;
}

// The way back from VirtualKeyOf, though not for all keys: Shift, Control and Alt give 0 here, and
// VK_TAB gives Tab, never Backtab.
int QtKeyOf(Word vk) {
    switch (vk) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_RETURN: return Qt::Key_Return;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_END: return Qt::Key_End;
    case VK_HOME: return Qt::Key_Home;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    default: break;
    }
    if (vk >= VK_F1 && vk <= VK_F12) return Qt::Key_F1 + (vk - VK_F1);
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return vk;
    return 0;
}

} // namespace ui
