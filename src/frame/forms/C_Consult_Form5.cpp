#include "frame/forms/C_Consult_Form5.h"

#include "frame/forms/C_DetailGrid5.h"
#include "frame/forms/C_OrdenacaoTitulo.h"

TF_Consult_Form5::TF_Consult_Form5(ui::TComponent *AOwner) : TF_Single_Form5(AOwner) {
    SetBorderIcons(ui::biSystemMenu | ui::biMinimize | ui::biMaximize);
    B_Localiza = NewToolButton(this, ToolBar1, "B_Localiza", "&Localizar", "Localiza um registro", true);
    b_detalhe = NewToolButton(this, ToolBar1, "b_detalhe", "&Detalhes", "Exibir detalhes do item selecionado", true);
    b_imprime = NewToolButton(this, ToolBar1, "b_imprime", "&Imprime", "Imprimir os dados da consulta", true);
    b_grafico = NewToolButton(this, ToolBar1, "b_grafico", "&Gráfico", "Exibir o gráfico da consulta", true);
    b_grafico->SetVisible(false);
    PrintDialog1 = ui::Make<ui::TPrintDialog>(this, "PrintDialog1");
    B_Localiza->OnClick = [this](ui::TObject *s) { B_LocalizaClick(s); };
}

void TF_Consult_Form5::B_LocalizaClick(ui::TObject *) { SetActiveControl(nullptr); }

void TF_Consult_Form5::CliqueTitulo(ui::TColumn *Column) {
    OrdenaColunaPorMarcas(Column, int(ordenacao::MarcaFiltro::SemOrderBy));
}
