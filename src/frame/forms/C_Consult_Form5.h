// TF_Consult_Form5: the newer read-only consult window: locate, details,
// print and chart buttons for the derived screens, title-click sorting.
#pragma once

#include "frame/forms/C_Form5.h"
#include "platform/ui/Grids.h"

class TF_Consult_Form5 : public TF_Single_Form5 {
    UI_CLASS(TF_Consult_Form5, TF_Single_Form5)
public:
    explicit TF_Consult_Form5(ui::TComponent *AOwner);

    ui::TSpeedButton *B_Localiza = nullptr;
    ui::TSpeedButton *b_detalhe = nullptr;
    ui::TSpeedButton *b_imprime = nullptr;
    ui::TSpeedButton *b_grafico = nullptr;
    ui::TPrintDialog *PrintDialog1 = nullptr;

    // Takes the focus off the active control; derived screens add the search.
    virtual void B_LocalizaClick(ui::TObject *Sender);
    // Title click: sorts the grid's query by the column, ascending.
    virtual void CliqueTitulo(ui::TColumn *Column);
};
