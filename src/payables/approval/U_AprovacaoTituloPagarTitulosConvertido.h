// TF_AprovacaoTituloPagarTitulosConvertido: the origin titles of the
// conversions that created a payable title.
#pragma once

#include "payables/approval/U_Aprovacao_Consultas.h"

class TF_AprovacaoTituloPagarTitulosConvertido : public TF_Aprovacao_Consulta {
    UI_CLASS(TF_AprovacaoTituloPagarTitulosConvertido, TF_Aprovacao_Consulta)
public:
    explicit TF_AprovacaoTituloPagarTitulosConvertido(ui::TComponent *AOwner);
    // :sequencial_titulo_pagar, the destination title.
    data::TQuery *Q_TItulos = nullptr;
    ui::TSpeedButton *B_NotaFiscal = nullptr;
    void Q_TItulosAfterScroll(data::TDataSet *DataSet);
    void B_NotaFiscalClick(ui::TObject *Sender);
};
