// TF_Aprovar_Compra_Detalhes_Pagamento: how the supplier of the focused
// purchase order is paid.
#pragma once

#include "payables/approval/U_Aprovacao_Consultas.h"

class TF_Aprovar_Compra_Detalhes_Pagamento : public TF_Aprovacao_Consulta {
    UI_CLASS(TF_Aprovar_Compra_Detalhes_Pagamento, TF_Aprovacao_Consulta)
public:
    explicit TF_Aprovar_Compra_Detalhes_Pagamento(ui::TComponent *AOwner);
    // :ano_ordem, :numero_ordem.
    data::TQuery *Q_Pagamento = nullptr;
};

extern TF_Aprovar_Compra_Detalhes_Pagamento *F_Aprovar_Compra_Detalhes_Pagamento;
