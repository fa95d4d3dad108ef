#include "frame/forms/C_Form5.h"

TF_Single_Form5::TF_Single_Form5(ui::TComponent *AOwner)
    : TSingleWindow(AOwner, "Fechar a tela", "&Sair", true, true) {}

// The newer window base has none: the exit closes the window itself.
static_assert(!HasExitHandler<TF_Global_Form5>);
