// TF_Cotacao_Novo: the offers for the focused item of the purchase-order
// approval (proposals and quotations of its purchase process), the winner first.
#pragma once

#include "payables/approval/U_Aprovacao_Consultas.h"

class TF_Cotacao_Novo : public TF_Aprovacao_Consulta {
    UI_CLASS(TF_Cotacao_Novo, TF_Aprovacao_Consulta)
public:
    explicit TF_Cotacao_Novo(ui::TComponent *AOwner);
    // :Ano, :Numero (the purchase process) and :Material.
    data::TQuery *Q_Proposta = nullptr;
    ui::TLabel *Label1 = nullptr, *lblMaterial = nullptr;
    void FormShow(ui::TObject *Sender) override;
};

extern TF_Cotacao_Novo *F_Cotacao_Novo;
