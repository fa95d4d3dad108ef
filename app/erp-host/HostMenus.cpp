/*
 * Keeps the window's menu entries in registration order, in a list built on first use so that
 * static initialisers elsewhere can add to it.
 */
#include "erp-host/HostMenus.h"

namespace host {

namespace {
QList<MenuEntry> &entries() {
    static QList<MenuEntry> list;
    return list;
}
} // namespace

bool RegisterMenuEntry(const QString &menu, const QString &caption, MenuEntryFn open) {
    entries().append({menu, caption, std::move(open)});
    return true;
}

const QList<MenuEntry> &MenuEntries() { return entries(); }

} // namespace host
