/*
 * Swaps the application-wide QTranslator that serves Qt's own dialogs and buttons, keeping the
 * current one in a function-local static so that the next call can take it out.
 */
#include "platform/lang/ToolkitTranslations.h"
#include "platform/lang/Lang.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace lang {

namespace {
std::unique_ptr<QTranslator> &installed() {
    static std::unique_ptr<QTranslator> t;
    return t;
}
} // namespace

bool InstallToolkitTranslations(int language) {
    if (!QCoreApplication::instance()) return false;
    // The old translator leaves the application before it is destroyed, and before the new file is
    // loaded, so a failed load ends with none installed.
    if (installed()) {
        QCoreApplication::removeTranslator(installed().get());
        installed().reset();
    }
    const char *file = language == Portuguese ? "qtbase_pt_BR" : language == Spanish ? "qtbase_es" : nullptr;
    if (!file) return true;
    auto t = std::make_unique<QTranslator>();
    if (!t->load(QString::fromLatin1(file), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
    QCoreApplication::installTranslator(t.get());
    installed() = std::move(t);
    return true;
}

} // namespace lang
