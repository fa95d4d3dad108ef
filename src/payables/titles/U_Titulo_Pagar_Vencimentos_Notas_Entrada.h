// TF_Titulo_Pagar_Vencimentos_Notas_Entrada: every payable title of one
// incoming invoice with its open and settled amounts, read-only.
#pragma once

#include "frame/forms/C_Form5.h"

class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public TF_Single_Form5 {
    UI_CLASS(TF_Titulo_Pagar_Vencimentos_Notas_Entrada, TF_Single_Form5)
public:
    explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(ui::TComponent *AOwner);
    ~TF_Titulo_Pagar_Vencimentos_Notas_Entrada() override;

    qlonglong pb_Sequencial_Nota_Entrada = 0;
    data::TQuery *Q_VencimentosNotaEntrada;
    data::TDataSource *DS_VencimentosNotaEntrada;
    ui::TDBGrid *DBGrid1;

    void FormShow(ui::TObject *Sender) override;
};
