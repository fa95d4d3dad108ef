#include "integrations/registry/LinhaLog.h"

#include <QCoreApplication>
#include <QWidget>

namespace integracoes {

void ExibeLinhaLog(ui::TRichEdit &log, const QString &texto, ui::TColor cor) {
    log.AddLine(texto, cor, cor != ui::clBlack);
    if (log.CanFocus()) log.SetFocus();
    if (QWidget *w = log.Widget()) w->repaint();
    QCoreApplication::processEvents();
}

} // namespace integracoes
