// The host's menu entry of a menu and caption (nullptr when none).
#pragma once

#include "erp-host/HostMenus.h"

#include <QString>

#include <algorithm>

namespace teste {

inline const host::MenuEntry *EntradaMenu(const QString &menu, const QString &caption) {
    const auto &entries = host::MenuEntries();
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const host::MenuEntry &e) {
        return e.menu == menu && e.caption == caption;
    });
    return it == entries.end() ? nullptr : &*it;
}

} // namespace teste
