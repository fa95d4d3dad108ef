// A progress line of a long run written into a rich-text log at once: in its
// colour, bold unless black; the log takes the focus when it can and is
// repainted, and the pending events are processed so the line shows while
// the run goes on.
#pragma once

#include "platform/ui/RichEdit.h"

namespace integracoes {

void ExibeLinhaLog(ui::TRichEdit &log, const QString &texto, ui::TColor cor);

} // namespace integracoes
