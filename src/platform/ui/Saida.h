// Whether a control's exit handler is running because the focus is leaving it
// (a tab, a click elsewhere, the focus taken off before a save), rather than
// because a screen called the handler itself. A check that refuses can then
// stop the move with an abort, and only then.
#pragma once

namespace ui {

class TWinControl;

bool SaidaEmCurso(const TWinControl *c);

} // namespace ui
