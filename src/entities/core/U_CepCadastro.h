// TF_CepCadastro: the local postal-code register kept by hand (the lookup
// fills the same table); TF_CepCadastroDetalhe edits one code.
#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "frame/forms/C_EntryGrid2.h"

class TF_CepCadastroDetalhe;

class TF_CepCadastro : public TF_EntryGrid2 {
    UI_CLASS(TF_CepCadastro, TF_EntryGrid2)
public:
    explicit TF_CepCadastro(ui::TComponent *AOwner);
    ~TF_CepCadastro() override;

    std::unique_ptr<data::TQuery> Q_Cep;
    std::unique_ptr<data::TUpdateSQL> Upd_Cep;
    std::unique_ptr<data::TDataSource> DS_Cep;
    TF_CepCadastroDetalhe *Detalhe = nullptr;

    void FormShow(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    void B_AlteraClick(ui::TObject *Sender) override;
    void B_ExcluiClick(ui::TObject *Sender) override;
    void B_PrintClick(ui::TObject *Sender) override;
};

class TF_CepCadastroDetalhe : public TF_DetailGrid2 {
    UI_CLASS(TF_CepCadastroDetalhe, TF_DetailGrid2)
public:
    explicit TF_CepCadastroDetalhe(ui::TComponent *AOwner, data::TDataSource *ds);
    ui::TDBEdit *dbeCep = nullptr, *dbeLogradouro = nullptr, *dbeCidade = nullptr, *dbeNomeCidade = nullptr;
    ui::TSpeedButton *sbCidade = nullptr;
    void FormShow(ui::TObject *Sender) override;
    // A code that is not five digits, a dash and three digits is refused
    // before it reaches the register.
    void Grava() override;
    void dbeCidadeExit(ui::TObject *Sender);
    void sbCidadeClick(ui::TObject *Sender);
};

extern TF_CepCadastro *F_CepCadastro;
