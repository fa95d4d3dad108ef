// TF_Entidade2_Fornecedor_Grupo: one material family and group the supplier
// serves.
#pragma once

#include "entities/kinds/supplier/DialogoFornecimento.h"

class TF_Entidade2_Fornecedor_Grupo : public TF_DialogoFornecimento {
    UI_CLASS(TF_Entidade2_Fornecedor_Grupo, TF_DialogoFornecimento)
public:
    explicit TF_Entidade2_Fornecedor_Grupo(ui::TComponent *AOwner);
    ~TF_Entidade2_Fornecedor_Grupo() override;

    ui::TDBEdit *dbeFamilia = nullptr, *dbeGrupo = nullptr;
    ui::TSpeedButton *sbFamilia = nullptr, *sbGrupo = nullptr;
    ui::TLabel *lblNomeFamilia = nullptr, *lblNomeGrupo = nullptr;

    // Remembers the codes, opens the row for them and inserts a new one when
    // asked.
    void PreparaDetalhe(double CFornec, double CFamilia, bool Insere, double CGrupo);
    void GravaGrupo() { Grava(); }
    void sbFamiliaClick(ui::TObject *Sender);
    void sbGrupoClick(ui::TObject *Sender);
    void MostraNomes();

protected:
    void NovaLinha() override;
    void AtualizaChamador() override;
    void DadosMudaram() override;

private:
    double fornecedor_ = 0;
};

extern TF_Entidade2_Fornecedor_Grupo *F_Entidade2_Fornecedor_Grupo;
