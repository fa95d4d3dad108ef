// Menu entries of the host window for the library's screens that no export
// opens: each calls what the screen's opener calls in the ERP. Each subsystem
// registers its entries from a file of its own in this folder.
#pragma once

#include "erp-host/HostCommands.h"

#include <QList>
#include <QString>
#include <functional>

namespace host {

using MenuEntryFn = std::function<void(HostContext &ctx, bool modal)>;

struct MenuEntry {
    QString menu;     // "Financeiro", "Cadastros", ...
    QString caption;  // the entry's text, with its "&" mnemonic
    MenuEntryFn open;
};

// Registers an entry at static-initialisation time; returns true. Menus
// appear in the order their first entry was registered, entries in the order
// of registration, after the screen exports where the menu is "Financeiro".
bool RegisterMenuEntry(const QString &menu, const QString &caption, MenuEntryFn open);
const QList<MenuEntry> &MenuEntries();

} // namespace host
