// TF_Entidade2_Cliente_Solicitacao_Credito: one credit-limit request of the
// client, on the client screen's request query. A new request takes the
// value and the client situation asked with it; an existing one only its
// remark. The save writes into the entity record's transaction and commits
// it; a refused request is undone alone.
#pragma once

#include "entities/kinds/supplier/GravacaoDialogo.h"

class TF_Entidade2_Cliente_Solicitacao_Credito : public TF_DialogoFornecedor {
    UI_CLASS(TF_Entidade2_Cliente_Solicitacao_Credito, TF_DialogoFornecedor)
public:
    TF_Entidade2_Cliente_Solicitacao_Credito(ui::TComponent *AOwner, data::TDataSource *ds);

    ui::TDBEdit *dbeData = nullptr, *dbeUsuario = nullptr, *dbeValor = nullptr, *dbeCodigoSituacao = nullptr,
                *dbeObservacao = nullptr;
    ui::TSpeedButton *sbSituacao = nullptr;
    ui::TLabel *lblDescricaoSituacao = nullptr;
    ui::TButton *btnSimulador = nullptr;

    void FormShow(ui::TObject *Sender) override;
    void dbeCodigoSituacaoExit(ui::TObject *Sender);
    void sbSituacaoClick(ui::TObject *Sender);
    void btnSimuladorClick(ui::TObject *Sender);
};
