// The toolkit's standard texts follow the screens' language.
#include "platform/lang/Lang.h"
#include "platform/lang/ToolkitTranslations.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Runs the language switch for several languages in turn and checks the texts Qt then gives.
// Translators belong to the whole application, so both tests finish by installing English. The
// lookup happens at each call, and a text without a translation comes back as its English source.
QString yes() { return QCoreApplication::translate("QPlatformTheme", "&Yes"); }
QString cancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

TEST(ToolkitTranslations, StandardButtonsFollowTheLanguage) {
    struct Case {
        int language;
        const char *yes, *cancel;
    } cases[] = {
        {lang::Portuguese, "&Sim", "Cancelar"},
        {lang::Spanish, "&Sí", "Cancelar"},
        {lang::English, "&Yes", "Cancel"},
        {lang::Portuguese, "&Sim", "Cancelar"},  // back from English
    };
    // Order matters: Spanish directly follows Portuguese, so a Portuguese translator still
    // answering would give "&Sim" where "&Sí" is expected.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(lang::InstallToolkitTranslations(c.language));
        EXPECT_EQ(yes(), QString::fromUtf8(c.yes));
        EXPECT_EQ(cancel(), QString::fromUtf8(c.cancel));
    }
    lang::InstallToolkitTranslations(lang::English);
}

TEST(ToolkitTranslations, FileErrorsReadInPortuguese) {
    ASSERT_TRUE(lang::InstallToolkitTranslations(lang::Portuguese));
    QFile f("/nao/existe/remessa.rem");
    // The error text is translated when the open fails, so the language must be installed before
    // this.
    EXPECT_FALSE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.errorString(), QString::fromUtf8("Não existe o arquivo ou pasta"));
    lang::InstallToolkitTranslations(lang::English);
}

} // namespace
