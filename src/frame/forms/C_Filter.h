// TFilter: OK/Cancel dialog base.
#pragma once

#include "frame/forms/C_Global_Form.h"

class TFilter : public ui::TForm, public ToolbarStrip {
    UI_CLASS(TFilter, ui::TForm)
public:
    explicit TFilter(ui::TComponent *AOwner);

    ui::TSpeedButton *B_OK;
    ui::TSpeedButton *B_Cancela;

    // Both only close the window; a derived OK handler sets the modal result,
    // validates, then calls the inherited one.
    virtual void B_OKClick(ui::TObject *Sender);
    virtual void B_CancelaClick(ui::TObject *Sender);
    // Enter: next grid column or next control; a memo keeps its Enter.
    virtual void FormKeyPress(ui::TObject *Sender, char &Key);
};
