// TDetail_Form: the small dialog base with OK and exit buttons.
#pragma once

#include "frame/forms/C_Global_Form.h"

class TDetail_Form : public ui::TForm, public ToolbarStrip {
    UI_CLASS(TDetail_Form, ui::TForm)
public:
    explicit TDetail_Form(ui::TComponent *AOwner);

    ui::TSpeedButton *B_OK;     // no action in the base
    ui::TSpeedButton *B_Sair;

    // Closes the window.
    virtual void B_SairClick(ui::TObject *Sender);
};
