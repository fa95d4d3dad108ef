// TCF_DetailGrid7: the toolbar record window on TCF_Global_Form7; saving is
// the derived screen's own.
#pragma once

#include "frame/forms/C_Global_Form7.h"

class TCF_DetailGrid7 : public TCF_Global_Form7 {
    UI_CLASS(TCF_DetailGrid7, TCF_Global_Form7)
public:
    explicit TCF_DetailGrid7(ui::TComponent *AOwner);

    ui::TSpeedButton *B_Novo = nullptr, *B_Grava = nullptr, *B_Sair = nullptr;
    ui::TPopupMenu *Detail_PopupMenu = nullptr, *Child_PopupMenu = nullptr;
    ui::TMenuItem *Novo1 = nullptr, *Grava1 = nullptr, *Sair1 = nullptr;
    ui::TMenuItem *Adiciona1 = nullptr, *Modifica1 = nullptr, *Exclui1 = nullptr;

    virtual void B_NovoClick(ui::TObject *Sender);
    virtual void B_SairClick(ui::TObject *Sender);
};
