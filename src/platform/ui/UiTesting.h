// Input as the user gives it, for tests: keys and clicks travel the same path
// as real ones (key preview, shortcuts, the control's handlers, the widget).
#pragma once

#include "platform/ui/Controls.h"

#include <Qt>

namespace ui::user {

// One key press and release on the control's widget. `text` is what the key
// types (empty for Enter, Esc, F3... which the layer knows).
void Key(TControl *c, int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = {});
// Each character as a key of its own.
void Type(TControl *c, const QString &text);
// A click as the mouse gives it (buttons, check boxes, speed buttons).
void Click(TControl *c);
// Moves the focus as a mouse click into the control would (the pending exit
// handler of the former control runs through the dispatcher).
void Focus(TWinControl *c);

} // namespace ui::user
