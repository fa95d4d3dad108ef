// The folder dialog. It goes through the dialogs service: the Qt dialogs
// show the toolkit's folder chooser; another service (the tests' scripted
// one) gets it as an open request that must exist, answered with the
// folder's path.
#pragma once

#include <QString>

namespace ui {

// Asks for a folder, starting at `Directory` (else `Root`); false when
// cancelled, the chosen folder in `Directory` otherwise.
bool SelectDirectory(const QString &Caption, const QString &Root, QString &Directory);

} // namespace ui
