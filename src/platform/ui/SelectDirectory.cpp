/*
 * Asks for a folder by one of two ways, chosen by the type of the current dialogs service. Both
 * start from the same folder, and both write Directory only on success, so a cancelled call leaves
 * the caller's path as it was.
 */
#include "platform/ui/SelectDirectory.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/UiPrivate.h"

#include <QFileDialog>

namespace ui {

bool SelectDirectory(const QString &Caption, const QString &Root, QString &Directory) {
    const QString inicio = Directory.isEmpty() ? Root : Directory;
    if (dynamic_cast<QtDialogs *>(&Dialogs())) {
        Dispatcher::NestedLoop nested;
        const QString pasta = QFileDialog::getExistingDirectory(detail::DialogParent(), Caption, inicio,
                                                                QFileDialog::ShowDirsOnly);
        if (pasta.isEmpty()) return false;
        Directory = pasta;
        return true;
    }
    // A service other than the Qt one gets an ordinary file request; an accepted answer with an
    // empty name also counts as cancelled.
    FileDialogRequest r;
    r.title = Caption;
    r.initialDir = inicio;
    r.mustExist = true;
    if (!Dialogs().FileDialog(r) || r.fileName.isEmpty()) return false;
    Directory = r.fileName;
    return true;
}

} // namespace ui
