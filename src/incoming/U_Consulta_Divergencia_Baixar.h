// TF_Consulta_Divergencia_Baixar ("Informe uma Justificativa..."): asks for
// the justification of an invoice's divergence write-off (at most 250
// characters). OK closes it only with a text that is not blank.
#pragma once

#include "frame/forms/C_Filter.h"

class TF_Consulta_Divergencia_Baixar : public TFilter {
    UI_CLASS(TF_Consulta_Divergencia_Baixar, TFilter)
public:
    explicit TF_Consulta_Divergencia_Baixar(ui::TComponent *AOwner);

    ui::TMemo *Memo1;
    ui::TPopupMenu *PopupMenu1;
    ui::TMenuItem *Cancela1;

    void B_OKClick(ui::TObject *Sender) override;
    void B_CancelaClick(ui::TObject *Sender) override;
};

extern TF_Consulta_Divergencia_Baixar *F_Consulta_Divergencia_Baixar;
