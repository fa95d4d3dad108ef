// Base vocabulary of the screens layer: objects with a platform class name,
// components with an owner and a name, string lists, colours, keys and
// shortcuts as the module's screens write them.
#pragma once

#include <QChar>
#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

class QObject;

namespace ui {

// Declares the platform class name of a class and its place in the class
// chain, so className() and InheritsFrom() answer as the screens expect
// ("TSpeedButton", "TDBEdit"...). Use in every class that has a name of its own:
//   class TF_Titulo_Pagar : public TF_Single_Form { UI_CLASS(TF_Titulo_Pagar, TF_Single_Form) ... };
#define UI_CLASS(Cls, Base)                                                                   \
public:                                                                                       \
    QString className() const override { return QStringLiteral(#Cls); }                      \
    bool InheritsFrom(const QString &n) const override {                                     \
        return n.compare(QLatin1String(#Cls), Qt::CaseInsensitive) == 0 || Base::InheritsFrom(n); \
    }                                                                                         \
                                                                                              \
private:                                                                                      \
    static inline const bool uiClassListed_ = ::ui::detail::ListClass<Cls>(#Cls);

class TComponent;
class TCustomForm;

namespace detail {
// Every form class the process carries, listed when its declaring code is
// loaded: what lays out or checks all screens at once walks this list.
// `make` is null for a form that needs more than its owner to be created.
struct FormClass {
    const char *name;
    TCustomForm *(*make)(TComponent *owner);
};
void AddFormClass(const FormClass &c);
template <class Cls> bool ListClass(const char *name) {
    // Only a form is listed; its base is complete wherever a form is declared.
    if constexpr (std::is_base_of_v<TCustomForm, Cls>) {
        if constexpr (!std::is_abstract_v<Cls> && std::is_constructible_v<Cls, TComponent *>)
            AddFormClass({name, [](TComponent *owner) -> TCustomForm * { return new Cls(owner); }});
        else
            AddFormClass({name, nullptr});
    }
    return true;
}
} // namespace detail
// The form classes listed so far, in load order.
const std::vector<detail::FormClass> &FormClasses();

class TObject {
public:
    virtual ~TObject() = default;
    virtual QString className() const { return QStringLiteral("TObject"); }
    // The class or a descendant of it, by platform class name (case ignored).
    virtual bool InheritsFrom(const QString &name) const {
        return name.compare(QLatin1String("TObject"), Qt::CaseInsensitive) == 0;
    }
    // Exactly this class.
    bool ClassNameIs(const QString &name) const {
        return className().compare(name, Qt::CaseInsensitive) == 0;
    }
};

using TNotifyEvent = std::function<void(TObject *Sender)>;

class TPersistent : public TObject {
    UI_CLASS(TPersistent, TObject)
};

// A component belongs to its owner, which frees it; the owner keeps its
// components in creation order and finds them by name.
class TComponent : public TPersistent {
    UI_CLASS(TComponent, TPersistent)
public:
    explicit TComponent(TComponent *AOwner = nullptr);
    ~TComponent() override;
    TComponent(const TComponent &) = delete;
    TComponent &operator=(const TComponent &) = delete;

    QString Name() const { return name_; }
    virtual void SetName(const QString &name);
    TComponent *Owner() const { return owner_; }

    int ComponentCount() const { return int(components_.size()); }
    TComponent *Components(int i) const { return components_.at(size_t(i)); }
    int ComponentIndex() const;
    // Name matched without regard to case; nullptr when there is none.
    TComponent *FindComponent(const QString &name) const;
    template <class T> T *Find(const QString &name) const {
        return dynamic_cast<T *>(FindComponent(name));
    }

    void InsertComponent(TComponent *c);
    void RemoveComponent(TComponent *c);

    int Tag = 0;

    // Runs before the object is deleted while it is still whole (forms run
    // OnDestroy here). Free() and the owner's destruction call it.
    virtual void BeforeDestruction() {}
    // Frees through BeforeDestruction; prefer it (or FreeAndNil) to delete.
    void Free();
    bool Destroying() const { return destroying_; }

    // Told when a component this one refers to goes away (FreeNotification).
    virtual void Notification(TComponent *AComponent, bool removed) {}
    void FreeNotification(TComponent *AComponent);
    void RemoveFreeNotification(TComponent *AComponent);

private:
    QString name_;
    TComponent *owner_ = nullptr;
    std::vector<TComponent *> components_;
    std::vector<TComponent *> freeNotifies_;
    bool destroying_ = false;
};

template <class T> void FreeAndNil(T *&p) {
    T *q = p;
    p = nullptr;
    if (q) q->Free();
}

// ---------------------------------------------------------------- strings

// A list of lines that tells its control when it changes (Items of a combo or
// radio group, Lines of a memo).
class TStrings {
public:
    int Count() const { return int(list_.size()); }
    QString Strings(int i) const { return list_.at(i); }
    QString operator[](int i) const { return list_.at(i); }
    void SetStrings(int i, const QString &s);
    int Add(const QString &s);
    void Insert(int i, const QString &s);
    void Delete(int i);
    void Clear();
    int IndexOf(const QString &s) const;   // case ignored, as the platform does
    QString Text() const;                  // lines each ended by "\r\n"
    void SetText(const QString &text);
    QString CommaText() const { return list_.join(','); }
    void Assign(const QStringList &l);
    void AddStrings(const QStringList &l);
    const QStringList &List() const { return list_; }
    // name=value lines
    QString Values(const QString &name) const;
    void SetValues(const QString &name, const QString &value);
    QString Names(int i) const;
    // The value attached to line i (0 when none); it follows its line when
    // lines are inserted or deleted.
    qintptr Objects(int i) const;
    void SetObjects(int i, qintptr value);
    void BeginUpdate() { ++update_; }
    void EndUpdate();

    std::function<void()> OnChange;   // the owning control listens here

private:
    void changed();
    QStringList list_;
    QList<qintptr> objects_;
    int update_ = 0;
};

class TStringList : public TStrings {};

// ---------------------------------------------------------------- colours

// Colours as $00BBGGRR values; the system colours are symbolic values that
// keep their identity (a control painted clMenu answers clMenu).
using TColor = quint32;
constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000,
                 clOlive = 0x008080, clNavy = 0x800000, clPurple = 0x800080,
                 clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0,
                 clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00,
                 clWhite = 0xFFFFFF, clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6,
                 clCream = 0xF0FBFF, clMedGray = 0xA4A0A0;
constexpr TColor clScrollBar = 0xFF000000, clBackground = 0xFF000001,
                 clActiveCaption = 0xFF000002, clInactiveCaption = 0xFF000003,
                 clMenu = 0xFF000004, clWindow = 0xFF000005, clWindowFrame = 0xFF000006,
                 clMenuText = 0xFF000007, clWindowText = 0xFF000008,
                 clCaptionText = 0xFF000009, clHighlight = 0xFF00000D,
                 clHighlightText = 0xFF00000E, clBtnFace = 0xFF00000F,
                 clBtnShadow = 0xFF000010, clGrayText = 0xFF000011, clBtnText = 0xFF000012,
                 clInfoText = 0xFF000017, clInfoBk = 0xFF000018;
constexpr TColor clNone = 0x1FFFFFFF, clDefault = 0x20000000;
QColor ColorToQColor(TColor c);
constexpr TColor RGB(int r, int g, int b) { return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16); }

// ---------------------------------------------------------------- keys

using Word = unsigned short;
enum TShiftStateItem : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16,
                                  ssMiddle = 32, ssDouble = 64 };
struct TShiftState {
    unsigned bits = 0;
    TShiftState() = default;
    TShiftState(std::initializer_list<TShiftStateItem> l) { for (auto i : l) bits |= i; }
    bool Contains(TShiftStateItem i) const { return bits & i; }
    bool Empty() const { return bits == 0; }
    bool operator==(const TShiftState &o) const { return bits == o.bits; }
};

// Virtual key codes as the screens compare them in OnKeyDown.
enum : Word {
    VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,
    VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36,
    VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46,
    VK_F1 = 112, VK_F2, VK_F3, VK_F4, VK_F5, VK_F6, VK_F7, VK_F8, VK_F9, VK_F10, VK_F11, VK_F12
};

// Shortcuts: key code plus modifier bits, as menu items hold them.
using TShortCut = unsigned;
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000, scNone = 0;
TShortCut ShortCut(Word key, TShiftState shift);
// "Esc", "Ins", "Alt+V", "Ctrl+S", "Ctrl+Del", "Enter", "Alt+Enter", "F3"...
TShortCut TextToShortCut(const QString &text);
QString ShortCutToText(TShortCut sc);

// Number and date separators of the module (Brazilian by default).
struct TFormatSettings {
    QChar DecimalSeparator = QLatin1Char(',');
    QChar ThousandSeparator = QLatin1Char('.');
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
};
TFormatSettings &FormatSettings();

// Qt key to virtual key code (0 when it has none).
Word VirtualKeyOf(int qtKey);
int QtKeyOf(Word vk);

} // namespace ui
