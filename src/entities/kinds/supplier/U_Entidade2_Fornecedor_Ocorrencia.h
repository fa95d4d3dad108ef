// TF_Entidade2_Fornecedor_Ocorrencia: one note about the supplier, edited on
// the supplier screen's occurrence query; a note marked as read is shown but
// no longer changed.
#pragma once

#include "entities/kinds/supplier/GravacaoDialogo.h"

class TF_Entidade2_Fornecedor_Ocorrencia : public TF_DialogoFornecedor {
    UI_CLASS(TF_Entidade2_Fornecedor_Ocorrencia, TF_DialogoFornecedor)
public:
    TF_Entidade2_Fornecedor_Ocorrencia(ui::TComponent *AOwner, data::TDataSource *ds);

    ui::TPanel *pnlTopo = nullptr, *pnlRodape = nullptr;
    ui::TDBEdit *dbeNumero = nullptr, *dbeCriacao = nullptr, *dbeData = nullptr, *dbeBaixado = nullptr,
                *dbeDataLeitura = nullptr;
    ui::TDBMemo *dbmHistorico = nullptr;

    void FormShow(ui::TObject *Sender) override;
};

extern TF_Entidade2_Fornecedor_Ocorrencia *F_Entidade2_Fornecedor_Ocorrencia;
