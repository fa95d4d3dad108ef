/*
 * Switches the texts of forms between languages. A table attached to a dispatcher follows its
 * language and one without keeps its own; a switch on either side ends in ApplyAll, which passes
 * each entry to the Apply callback. Dispatcher and tables hold plain pointers to each other, and
 * each destructor clears the other side, so either may go first. Attach through SetDispatcher,
 * which updates both sides.
 */
#include "platform/lang/Lang.h"

#include <algorithm>

namespace lang {

TsiLangDispatcher::TsiLangDispatcher() = default;

TsiLangDispatcher::~TsiLangDispatcher() {
    for (TsiLang *t : tables_) t->dispatcher_ = nullptr;
}

void TsiLangDispatcher::SetActiveLanguage(int language) {
    if (language < 1 || language > LanguageCount) return;
    active_ = language;
    // Apply callbacks may create or destroy tables, so the loop runs over a copy and skips a table
    // that has left the list meanwhile.
    const auto tables = tables_;
    for (TsiLang *t : tables)
        if (std::find(tables_.begin(), tables_.end(), t) != tables_.end()) t->ApplyAll();
    if (OnChangeLanguage) OnChangeLanguage();
}

void TsiLangDispatcher::Register(TsiLang *table) {
    if (std::find(tables_.begin(), tables_.end(), table) == tables_.end()) tables_.push_back(table);
}

void TsiLangDispatcher::Unregister(TsiLang *table) {
    tables_.erase(std::remove(tables_.begin(), tables_.end(), table), tables_.end());
}

TsiLangDispatcher &MainDispatcher() {
    static TsiLangDispatcher d;
    return d;
}

TsiLang::TsiLang() = default;

TsiLang::~TsiLang() {
    if (dispatcher_) dispatcher_->Unregister(this);
}

void TsiLang::SetDispatcher(TsiLangDispatcher *d) {
    if (d == dispatcher_) return;
    if (dispatcher_) dispatcher_->Unregister(this);
    dispatcher_ = d;
    // Attaching applies nothing; the texts change at the next switch or ApplyAll.
    if (d) d->Register(this);
}

int TsiLang::ActiveLanguage() const { return dispatcher_ ? dispatcher_->ActiveLanguage() : ownLanguage_; }

void TsiLang::SetActiveLanguage(int language) {
    if (language < 1 || language > LanguageCount) return;
    if (dispatcher_) {
        dispatcher_->SetActiveLanguage(language);
        return;
    }
    ownLanguage_ = language;
    ApplyAll();
}

void TsiLang::AddText(const QString &component, const QString &property, const QString &portuguese,
                      const QString &spanish, const QString &english) {
    // A repeated component and property replaces the earlier texts.
    for (Entry &e : entries_) {
        if (e.component.compare(component, Qt::CaseInsensitive) == 0 &&
            e.property.compare(property, Qt::CaseInsensitive) == 0) {
            e.text[0] = portuguese;
            e.text[1] = spanish;
            e.text[2] = english;
            return;
        }
    }
    entries_.push_back({component, property, {portuguese, spanish, english}});
}

void TsiLang::AddString(const QString &id, const QString &pt, const QString &es, const QString &en) {
    strings_[id.toUpper()] = {pt, es, en};
}

QString TsiLang::pick(const QString (&t)[LanguageCount]) const {
    int l = ActiveLanguage();
    // Languages count from 1, so English, 3, reads t[2].
    const QString &s = t[l - 1];
    return s.isEmpty() ? t[0] : s;
}

QString TsiLang::GetText(const QString &id) const {
    auto it = strings_.constFind(id.toUpper());
    if (it == strings_.constEnd()) return {};
    QString t[LanguageCount] = {(*it)[0], (*it)[1], (*it)[2]};
    return pick(t);
}

QString TsiLang::GetTextOrDefault(const QString &id) const {
    // A known id whose texts are empty gives an empty string, not the id.
    if (!strings_.contains(id.toUpper())) return id;
    return GetText(id);
}

QString TsiLang::TextOf(const QString &component, const QString &property) const {
    for (const Entry &e : entries_)
        if (e.component.compare(component, Qt::CaseInsensitive) == 0 &&
            e.property.compare(property, Qt::CaseInsensitive) == 0)
            return pick(e.text);
    return {};
}

void TsiLang::ApplyAll() {
    if (!Apply) return;
    // Apply must not add texts to this table: entries_ could be reallocated during the loop.
    for (const Entry &e : entries_) Apply(e.component, e.property, pick(e.text));
}

} // namespace lang
