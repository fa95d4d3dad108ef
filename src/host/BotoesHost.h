// Toolbar buttons of the host's own forms. Unlike the library's flat speed
// buttons they take the focus, so a clerk reaches every action with Tab.
#pragma once

#include "platform/ui/Ui.h"

ui::TBitBtn *NovoBotaoHost(ui::TComponent *owner, ui::TWinControl *toolbar, const QString &name,
                           const QString &caption, const QString &hint = {});
