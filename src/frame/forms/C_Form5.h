// TF_Single_Form5: the newer single-window base with the exit button and Esc.
#pragma once

#include "frame/forms/C_Global_Form5.h"

class TF_Single_Form5 : public TF_Global_Form5 {
    UI_CLASS(TF_Single_Form5, TF_Global_Form5)
public:
    explicit TF_Single_Form5(ui::TComponent *AOwner);

    ui::TSpeedButton *B_Sair;
    ui::TPopupMenu *PopupMenu3;
    ui::TMenuItem *Sair1;

    virtual void FormCreate(ui::TObject *Sender);
    virtual void FormShow(ui::TObject *Sender);
    virtual void FormDestroy(ui::TObject *Sender);
    // Enter: next grid column or next control; a memo keeps its Enter.
    virtual void FormKeyPress(ui::TObject *Sender, char &Key);
    // Closes the window.
    virtual void B_SairClick(ui::TObject *Sender);
    virtual void Sair1Click(ui::TObject *Sender);
};
