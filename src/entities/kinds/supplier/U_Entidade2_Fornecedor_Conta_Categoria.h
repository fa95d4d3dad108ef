// TF_Entidade2_Fornecedor_Conta_Categoria: the supplier's ledger account for
// one incoming-invoice category, in a company or the current one.
#pragma once

#include "entities/kinds/supplier/DialogoFornecimento.h"

// Modal dialog that edits one account row, built from four code fields, each paired with a
// description field, an exit handler and a search button. The supplier screen creates it, calls
// PreparaDetalhe to choose between a new row and an existing one, and then shows it.
// GravaContaCategoria gives callers public access to the inherited Grava.
class TF_Entidade2_Fornecedor_Conta_Categoria : public TF_DialogoFornecimento {
    UI_CLASS(TF_Entidade2_Fornecedor_Conta_Categoria, TF_DialogoFornecimento)
public:
    explicit TF_Entidade2_Fornecedor_Conta_Categoria(ui::TComponent *AOwner);
    ~TF_Entidade2_Fornecedor_Conta_Categoria() override;

    ui::TDBEdit *dbeEmpresa = nullptr, *dbeCategoria = nullptr, *dbeConta = nullptr, *dbeHistorico = nullptr;
    ui::TDBEdit *dbeNomeEmpresa = nullptr, *dbeDescricaoCategoria = nullptr, *dbeDescricaoConta = nullptr,
                *dbeDescricaoHistorico = nullptr;
    ui::TSpeedButton *sbEmpresa = nullptr, *sbCategoria = nullptr, *sbConta = nullptr, *sbHistorico = nullptr;

    // Call before ShowModal. The supplier screen passes CSequencial 0 with Insere true for a new
    // row, or the selected row's SEQUENCIAL_CONTA_CATEGORIA with Insere false.
    void PreparaDetalhe(double CFornec, double CSequencial, bool Insere);
    void GravaContaCategoria() { Grava(); }
    void dbeEmpresaExit(ui::TObject *Sender);
    void dbeCategoriaExit(ui::TObject *Sender);
    void dbeContaExit(ui::TObject *Sender);
    void dbeHistoricoExit(ui::TObject *Sender);
    void sbEmpresaClick(ui::TObject *Sender);
    void sbCategoriaClick(ui::TObject *Sender);
    void sbContaClick(ui::TObject *Sender);
    void sbHistoricoClick(ui::TObject *Sender);
    void AntesDeGravar(data::TDataSet *DataSet);

protected:
    void NovaLinha() override;
    void AtualizaChamador() override;

private:
    double fornecedor_ = 0;
    QString categoriaAnterior_;
    // The row's company, else the current one.
    QVariant Empresa() const;
    data::TField &Campo(const char *nome) const;
};

// Set only while CategoriaClick runs; its scope guard frees the form and nulls this pointer.
extern TF_Entidade2_Fornecedor_Conta_Categoria *F_Entidade2_Fornecedor_Conta_Categoria;
