// TF_Entidade2_Fornecedor_Material: one material the supplier supplies, with
// the supplier's own code, description, unit and classification for it.
#pragma once

#include "entities/kinds/supplier/DialogoFornecimento.h"

class TF_Entidade2_Fornecedor_Material : public TF_DialogoFornecimento {
    UI_CLASS(TF_Entidade2_Fornecedor_Material, TF_DialogoFornecimento)
public:
    explicit TF_Entidade2_Fornecedor_Material(ui::TComponent *AOwner);
    ~TF_Entidade2_Fornecedor_Material() override;

    std::unique_ptr<data::TQuery> qryUnidade;
    std::unique_ptr<data::TDataSource> dsUnidade;
    ui::TDBEdit *dbeMaterial = nullptr, *dbeCodigoFornecedor = nullptr, *dbeDescricao = nullptr,
                *dbeCategoria = nullptr, *dbeSubcategoria = nullptr, *dbeGrupo = nullptr,
                *dbeSubgrupo = nullptr;
    ui::TDBLookupComboBox *dblUnidade = nullptr;
    ui::TSpeedButton *sbMaterial = nullptr;
    ui::TLabel *lblNomeMaterial = nullptr;

    void PreparaDetalhe(double CFornec, double CFamilia, bool Insere, double CMaterial, double CGrupo);
    void GravaMaterial() { Grava(); }
    void FormShow(ui::TObject *Sender) override;
    void sbMaterialClick(ui::TObject *Sender);
    // The material's name, and its own code as the supplier's when none.
    void SaidaMaterial();

protected:
    void NovaLinha() override;
    void AtualizaChamador() override;
    void DadosMudaram() override;

private:
    double fornecedor_ = 0, familia_ = 0, grupo_ = 0;
    bool saindo_ = false;
};

extern TF_Entidade2_Fornecedor_Material *F_Entidade2_Fornecedor_Material;
