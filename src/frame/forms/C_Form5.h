// TF_Single_Form5: the newer single-window base with the exit button and Esc.
#pragma once

#include "frame/forms/C_Form.h"
#include "frame/forms/C_Global_Form5.h"

class TF_Single_Form5 : public TSingleWindow<TF_Global_Form5> {
    UI_CLASS(TF_Single_Form5, TF_Global_Form5)
public:
    // A memo keeps its Enter as a line break.
    explicit TF_Single_Form5(ui::TComponent *AOwner);
};
