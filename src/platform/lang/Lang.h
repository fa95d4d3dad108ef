// Language switching of the screens: one dispatcher holds the active language
// (1 Portuguese, 2 Spanish, 3 English); each form's text table holds, per
// component and property, the text in each language, plus texts by id. When
// the active language changes every registered table applies its texts.
#pragma once

#include <QHash>
#include <array>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace lang {

enum : int { Portuguese = 1, Spanish = 2, English = 3 };
constexpr int LanguageCount = 3;

class TsiLang;

class TsiLangDispatcher {
public:
    TsiLangDispatcher();
    ~TsiLangDispatcher();
    TsiLangDispatcher(const TsiLangDispatcher &) = delete;
    TsiLangDispatcher &operator=(const TsiLangDispatcher &) = delete;

    QString Name;
    QStringList LangNames{QStringLiteral("Portuguese"), QStringLiteral("Spanish"),
                          QStringLiteral("English")};
    int ActiveLanguage() const { return active_; }
    // Out of 1..3 is ignored. Every table applies its texts.
    void SetActiveLanguage(int language);
    std::function<void()> OnChangeLanguage;

    void Register(TsiLang *table);
    void Unregister(TsiLang *table);
    int TableCount() const { return int(tables_.size()); }

private:
    int active_ = Portuguese;
    std::vector<TsiLang *> tables_;
};

// The module's dispatcher (siLangDispatcher_Main lives in the data module and
// points here); tables with no dispatcher of their own use it.
TsiLangDispatcher &MainDispatcher();

// One form's texts.
class TsiLang {
public:
    TsiLang();
    ~TsiLang();
    TsiLang(const TsiLang &) = delete;
    TsiLang &operator=(const TsiLang &) = delete;

    QString Name;
    // Registers with the dispatcher (nullptr: none; texts stay as applied).
    void SetDispatcher(TsiLangDispatcher *d);
    TsiLangDispatcher *Dispatcher() const { return dispatcher_; }
    int ActiveLanguage() const;
    // Applying without a dispatcher switches this table alone.
    void SetActiveLanguage(int language);

    // A property text of a component in each language ("Caption", "Hint"...).
    // An empty text in a language falls back to the first language's.
    void AddText(const QString &component, const QString &property, const QString &portuguese,
                 const QString &spanish, const QString &english);
    void AddCaption(const QString &component, const QString &pt, const QString &es,
                    const QString &en) {
        AddText(component, QStringLiteral("Caption"), pt, es, en);
    }
    // A message by id (IDS_0...).
    void AddString(const QString &id, const QString &pt, const QString &es, const QString &en);
    QString GetText(const QString &id) const;              // empty when unknown
    QString GetTextOrDefault(const QString &id) const;     // the id itself when unknown
    QString TextOf(const QString &component, const QString &property) const;

    // Applies the texts of the active language: called with (component,
    // property, text) for each entry. The form that holds the table sets it.
    std::function<void(const QString &component, const QString &property, const QString &text)>
        Apply;
    void ApplyAll();

private:
    friend class TsiLangDispatcher;
    struct Entry {
        QString component, property;
        QString text[LanguageCount];
    };
    QString pick(const QString (&t)[LanguageCount]) const;
    std::vector<Entry> entries_;
    QHash<QString, std::array<QString, LanguageCount>> strings_;
    TsiLangDispatcher *dispatcher_ = nullptr;
    int ownLanguage_ = Portuguese;
};

} // namespace lang
