// TF_Single_Form: the single-window base with the exit button and Esc.
#pragma once

#include "frame/forms/C_Global_Form.h"

class TF_Single_Form : public TF_Global_Form {
    UI_CLASS(TF_Single_Form, TF_Global_Form)
public:
    explicit TF_Single_Form(ui::TComponent *AOwner);

    ui::TSpeedButton *B_Sair;
    ui::TPopupMenu *PopupMenu3;
    ui::TMenuItem *Sair1;

    // One pass over the pending window messages.
    virtual void FormCreate(ui::TObject *Sender);
    virtual void FormShow(ui::TObject *Sender);
    virtual void FormDestroy(ui::TObject *Sender);
    // Enter: next grid column or next control; a memo loses the focus too.
    virtual void FormKeyPress(ui::TObject *Sender, char &Key);
    void B_SairClick(ui::TObject *Sender) override;
    // Clicks B_Sair.
    virtual void Sair1Click(ui::TObject *Sender);
};
