// The toolkit's own texts (file, print and message dialogs, standard buttons)
// in the screens' language, from the translations installed with Qt.
#pragma once

namespace lang {

// Replaces the toolkit translation installed before; English removes it.
// Returns false when the language's file is not installed (the dialogs then
// keep the toolkit's English).
bool InstallToolkitTranslations(int language);

} // namespace lang
