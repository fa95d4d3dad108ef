// TF_Titulo_Pagar_Ocorrencia: shows the remark of an occurrence, read-only.
#pragma once

#include "frame/forms/C_Form5.h"

class TF_Titulo_Pagar_Ocorrencia : public TF_Single_Form5 {
    UI_CLASS(TF_Titulo_Pagar_Ocorrencia, TF_Single_Form5)
public:
    explicit TF_Titulo_Pagar_Ocorrencia(ui::TComponent *AOwner);
    ui::TMemo *mObservacao;
};
