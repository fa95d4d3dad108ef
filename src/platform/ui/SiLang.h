// The language component a form carries: a text table whose entries are
// applied to the form's components by name (Caption, Hint, Text, Items).
#pragma once

#include "platform/lang/Lang.h"
#include "platform/ui/Classes.h"

namespace ui {

class TsiLang : public TComponent, public lang::TsiLang {
    UI_CLASS(TsiLang, TComponent)
public:
    // The owner (usually the form) is where components are found by name; an
    // entry for the owner's own name sets the owner's caption.
    explicit TsiLang(TComponent *AOwner);
};

} // namespace ui
