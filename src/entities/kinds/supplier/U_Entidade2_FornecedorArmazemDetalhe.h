// TF_Entidade2_FornecedorArmazemDetalhe: one warehouse the supplier keeps,
// edited on the supplier screen's warehouse query: its address by the local
// postal codes, its unit of measure and capacity.
#pragma once

#include "entities/kinds/supplier/GravacaoDialogo.h"

// Edits a single warehouse row through a data source owned by the caller. The exit steps validate
// the postal code and the unit, and the search clicks end by calling them, so a change to a lookup
// rule belongs in the exit step.
class TF_Entidade2_FornecedorArmazemDetalhe : public TF_DialogoFornecedor {
    UI_CLASS(TF_Entidade2_FornecedorArmazemDetalhe, TF_DialogoFornecedor)
public:
    TF_Entidade2_FornecedorArmazemDetalhe(ui::TComponent *AOwner, data::TDataSource *ds);

    ui::TDBEdit *dbeFornecedor = nullptr, *dbeNome = nullptr, *dbeEndereco = nullptr, *dbeBairro = nullptr,
                *dbeCEP = nullptr, *dbeCidade = nullptr, *dbeUF = nullptr, *dbeFone = nullptr,
                *dbeUnidade = nullptr, *dbeCapacidade = nullptr;
    // Not bound to the row: FormShow fills it from the supplier's register.
    ui::TEdit *edtNomeFornecedor = nullptr;
    ui::TDBMemo *dbmObservacao = nullptr;
    ui::TSpeedButton *sbFornecedor = nullptr, *sbPesquisaCEP = nullptr, *sbCadastroCep = nullptr,
                     *sbPesquisaUnidade = nullptr, *sbCadastroUnidade = nullptr;

    void FormShow(ui::TObject *Sender) override;
    void dbeCEPExit(ui::TObject *Sender);
    void dbeUnidadeExit(ui::TObject *Sender);
    void sbPesquisaCEPClick(ui::TObject *Sender);
    void sbCadastroCepClick(ui::TObject *Sender);
    void sbPesquisaUnidadeClick(ui::TObject *Sender);
    void sbCadastroUnidadeClick(ui::TObject *Sender);

private:
    // The named field of MainTable, which must be set before this is called.
    data::TField &Campo(const char *nome) const;
};

extern TF_Entidade2_FornecedorArmazemDetalhe *F_Entidade2_FornecedorArmazemDetalhe;
