#pragma once

#include "platform/ui/Ui.h"

// TF_Entidade2_Cliente_EnderecoR: the clients already registered at the
// address an entity is about to become a client at.
class TF_Entidade2_Cliente_EnderecoR : public ui::TForm {
    UI_CLASS(TF_Entidade2_Cliente_EnderecoR, ui::TForm)
public:
    explicit TF_Entidade2_Cliente_EnderecoR(ui::TComponent *AOwner);
    ui::TLabel *lblAtencao = nullptr;
    ui::TDBGrid *Grid = nullptr;
    ui::TButton *btnConfirmar = nullptr, *btnCancelar = nullptr;
};

extern TF_Entidade2_Cliente_EnderecoR *F_Entidade2_Cliente_EnderecoR;
