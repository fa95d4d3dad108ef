// TF_Consult_Form: read-only consult window with details, print and chart
// buttons for the derived screens.
#pragma once

#include "frame/forms/C_Form.h"

class TF_Consult_Form : public TF_Single_Form {
    UI_CLASS(TF_Consult_Form, TF_Single_Form)
public:
    explicit TF_Consult_Form(ui::TComponent *AOwner);

    ui::TSpeedButton *b_legenda = nullptr;
    ui::TSpeedButton *b_grafico = nullptr;
    ui::TSpeedButton *b_detalhe = nullptr;
    ui::TSpeedButton *b_imprime = nullptr;
    ui::TPrintDialog *PrintDialog1 = nullptr;
};
