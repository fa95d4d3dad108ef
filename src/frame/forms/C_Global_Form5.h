// TF_Global_Form5: the newer window base, a form with the toolbar strip.
#pragma once

#include "frame/forms/C_Global_Form.h"

class TF_Global_Form5 : public ui::TForm, public ToolbarStrip {
    UI_CLASS(TF_Global_Form5, ui::TForm)
public:
    explicit TF_Global_Form5(ui::TComponent *AOwner);
};
