#include "frame/forms/C_Consult_Form.h"

TF_Consult_Form::TF_Consult_Form(ui::TComponent *AOwner) : TF_Single_Form(AOwner) {
    SetBorderIcons(ui::biSystemMenu | ui::biMinimize | ui::biMaximize);
    b_legenda = NewToolButton(this, ToolBar1, "b_legenda", "&Legenda");
    b_legenda->SetVisible(false);
    b_grafico = NewToolButton(this, ToolBar1, "b_grafico", "&Gráfico", "Exibe gráfico");
    b_grafico->SetVisible(false);
    b_detalhe = NewToolButton(this, ToolBar1, "b_detalhe", "&Detalhes", "Exibe detalhes");
    b_imprime = NewToolButton(this, ToolBar1, "b_imprime", "&Imprime", "Imprime os dados");
    PrintDialog1 = ui::Make<ui::TPrintDialog>(this, "PrintDialog1");
}
