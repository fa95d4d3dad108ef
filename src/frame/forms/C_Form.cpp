#include "frame/forms/C_Form.h"

TF_Single_Form::TF_Single_Form(ui::TComponent *AOwner)
    : TSingleWindow(AOwner, "Cerra la pantalla", "&Salir", false, false) {}

// The exit goes through the window base's own handler.
static_assert(HasExitHandler<TF_Global_Form>);
