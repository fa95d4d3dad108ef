// TFilter5: the newer OK/Cancel dialog base.
#pragma once

#include "frame/forms/C_Global_Form.h"

class TFilter5 : public ui::TForm, public ToolbarStrip {
    UI_CLASS(TFilter5, ui::TForm)
public:
    explicit TFilter5(ui::TComponent *AOwner);

    ui::TSpeedButton *SpeedButton2;   // OK
    ui::TSpeedButton *SpeedButton1;   // Cancela

    // Take the focus off the active control (its exit handler runs and may
    // stop here), then end the dialog with OK / Cancel.
    virtual void SpeedButton2Click(ui::TObject *Sender);
    virtual void SpeedButton1Click(ui::TObject *Sender);
    // Enter: next grid column or next control, only when a control has the
    // focus; a memo loses the focus too; errors while moving are ignored.
    virtual void FormKeyPress(ui::TObject *Sender, char &Key);
};
