// TF_Entidade2_Cliente_Itens_Instrucao_Cobranca: one standing collection
// instruction of the client, on the client screen's instruction query: the
// instruction's code with its lookup and description, and the complement,
// open only for an instruction that takes one typed. The save writes the row
// at once into the entity record's transaction.
#pragma once

#include "entities/kinds/supplier/GravacaoDialogo.h"

class TF_Entidade2_Cliente_Itens_Instrucao_Cobranca : public TF_DialogoFornecedor {
    UI_CLASS(TF_Entidade2_Cliente_Itens_Instrucao_Cobranca, TF_DialogoFornecedor)
public:
    TF_Entidade2_Cliente_Itens_Instrucao_Cobranca(ui::TComponent *AOwner, data::TDataSource *ds);

    ui::TDBEdit *dbeInstrucao = nullptr, *dbeDescricao = nullptr, *dbeComplemento = nullptr;
    ui::TSpeedButton *sbPesquisaInstrucao = nullptr;

    void FormShow(ui::TObject *Sender) override;
    // The instruction's description by the code typed (empty when not
    // found), and the complement opened or closed by its kind.
    void dbeInstrucaoExit(ui::TObject *Sender);
    void sbPesquisaInstrucaoClick(ui::TObject *Sender);

protected:
    QString TextoGravar() const override;

private:
    data::TDataSource *ds_;
    void HabilitaComplemento();
};
