// TF_Entidade2_Fornecedor_Grupo_Adiciona: links families and groups to the
// supplier in bulk: one family and group, every group of a family not yet
// linked, or every family and group not yet linked.
#pragma once

#include "frame/forms/C_Filter5.h"

class TF_Entidade2_Fornecedor_Grupo_Adiciona : public TFilter5 {
    UI_CLASS(TF_Entidade2_Fornecedor_Grupo_Adiciona, TFilter5)
public:
    explicit TF_Entidade2_Fornecedor_Grupo_Adiciona(ui::TComponent *AOwner);
    ~TF_Entidade2_Fornecedor_Grupo_Adiciona() override;

    ui::TEdit *edtFamilia = nullptr, *edtGrupo = nullptr;
    ui::TSpeedButton *sbFamilia = nullptr, *sbGrupo = nullptr;
    ui::TLabel *lblNomeFamilia = nullptr, *lblNomeGrupo = nullptr;
    double CodigoFornecedor = 0;

    // Links through the database's routine: group 0 every group of the
    // family not yet linked, family 0 every family and group not yet linked.
    void Incluir(double codigo_grupo, double codigo_fornecedor, double codigo_familia);
    void FormShow(ui::TObject *Sender);
    void edtFamiliaChange(ui::TObject *Sender);
    void edtFamiliaExit(ui::TObject *Sender);
    void edtGrupoExit(ui::TObject *Sender);
    void sbFamiliaClick(ui::TObject *Sender);
    void sbGrupoClick(ui::TObject *Sender);
    void SpeedButton2Click(ui::TObject *Sender) override;

private:
    double Familia() const;
    double Grupo() const;
    void HabilitaGrupo(bool sim);
};

extern TF_Entidade2_Fornecedor_Grupo_Adiciona *F_Entidade2_Fornecedor_Grupo_Adiciona;
