// TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza: the read-only window of a
// receivable title's details beside its slips; the consult base's behaviour
// only.
#pragma once

#include "frame/forms/C_Consult_Form5.h"

class TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza : public TF_Consult_Form5 {
    UI_CLASS(TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza, TF_Consult_Form5)
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(ui::TComponent *AOwner);
};
