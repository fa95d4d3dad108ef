// TF_Entidade2_Cliente_Detalhe_Especie_Cobranca: one collection kind of the
// client, on the client screen's collection-kind query: the kind's code with
// its lookup and description, and whether it is the client's default. The
// save writes the row at once into the entity record's transaction.
#pragma once

#include "entities/kinds/supplier/GravacaoDialogo.h"

class TF_Entidade2_Cliente_Detalhe_Especie_Cobranca : public TF_DialogoFornecedor {
    UI_CLASS(TF_Entidade2_Cliente_Detalhe_Especie_Cobranca, TF_DialogoFornecedor)
public:
    TF_Entidade2_Cliente_Detalhe_Especie_Cobranca(ui::TComponent *AOwner, data::TDataSource *ds);

    ui::TDBEdit *dbeEspecie = nullptr, *dbeDescricao = nullptr, *dbeTipo = nullptr;
    ui::TSpeedButton *sbPesquisaEspecie = nullptr;
    ui::TDBCheckBox *chkPadrao = nullptr;

    // The kind's description and spelled type by the code typed; empty when
    // the code is not found.
    void dbeEspecieExit(ui::TObject *Sender);
    void sbPesquisaEspecieClick(ui::TObject *Sender);

protected:
    QString TextoGravar() const override;

private:
    data::TDataSource *ds_;
};
