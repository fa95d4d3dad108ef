/*
 * Adds a focusable button to the right of what a toolbar already shows, sized to its caption.
 */
#include "host/BotoesHost.h"

#include <algorithm>

ui::TBitBtn *NovoBotaoHost(ui::TComponent *owner, ui::TWinControl *toolbar, const QString &name,
                           const QString &caption, const QString &hint) {
    int left = 0;
    for (int i = 0; i < toolbar->ControlCount(); ++i) {
        ui::TControl *c = toolbar->Controls(i);
        // Hidden controls take no space, so a button hidden beforehand frees its place. If the
        // last visible one ends at 62, the new button starts at 64.
        if (c->Visible()) left = std::max(left, c->Left() + c->Width());
    }
    auto *b = ui::Make<ui::TBitBtn>(owner, name, toolbar);
    b->Font()->SetColor(ui::clNavy);
    b->Font()->SetStyle(ui::fsBold);
    b->SetCaption(caption);
    if (!hint.isEmpty()) {
        b->SetHint(hint);
        b->ShowHint = true;
    }
    int height = 26;
    if (auto *tb = dynamic_cast<ui::TToolBar *>(toolbar)) height = tb->ButtonHeight;
    // Font and caption must be set before this, because sizeHint measures them: a hint of 40 gives
    // the minimum of 60, a hint of 70 gives 82.
    b->SetBounds(left + 2, 1, std::max(60, b->Widget()->sizeHint().width() + 12), height - 2);
    return b;
}
