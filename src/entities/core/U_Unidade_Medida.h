// TF_Unidade_Medida: the units of measure of the materials, each tied to at
// most one CT-e unit; TF_Unidade_Medida_Detalhe edits one unit.
#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "frame/forms/C_EntryGrid2.h"

class TF_Unidade_Medida_Detalhe;

// Owns the query, its update statements and the data source; the dialog only works on them.
class TF_Unidade_Medida : public TF_EntryGrid2 {
    UI_CLASS(TF_Unidade_Medida, TF_EntryGrid2)
public:
    explicit TF_Unidade_Medida(ui::TComponent *AOwner);
    ~TF_Unidade_Medida() override;

    std::unique_ptr<data::TQuery> Query1;
    std::unique_ptr<data::TUpdateSQL> UpdateSQL1;
    std::unique_ptr<data::TDataSource> DataSource1;
    // Created once in the constructor with this form as owner, then reused for new, change and
    // delete.
    TF_Unidade_Medida_Detalhe *Detalhe = nullptr;

    void B_NovoClick(ui::TObject *Sender) override;
    void B_AlteraClick(ui::TObject *Sender) override;
    void B_ExcluiClick(ui::TObject *Sender) override;
};

class TF_Unidade_Medida_Detalhe : public TF_DetailGrid2 {
    UI_CLASS(TF_Unidade_Medida_Detalhe, TF_DetailGrid2)
public:
    TF_Unidade_Medida_Detalhe(ui::TComponent *AOwner, data::TDataSource *ds);
    ui::TDBEdit *dbeSigla = nullptr, *dbeDescricao = nullptr, *dbeUnidadeCTe = nullptr,
                *dbeDescricaoCTe = nullptr;
    ui::TDBRadioGroup *dbrgFator = nullptr;
    ui::TSpeedButton *sbUnidadeCTe = nullptr;

    void FormShow(ui::TObject *Sender) override;
    void Novo() override;
    // Also called by sbUnidadeCTeClick after a pick, so both ways of entering a code share one
    // lookup.
    void dbeUnidadeCTeExit(ui::TObject *Sender);
    void sbUnidadeCTeClick(ui::TObject *Sender);
    // Installed as the list query's BeforePost: upper-cases the unit's code and aborts the post if
    // another unit already has the same CT-e unit.
    void AntesDeGravar(data::TDataSet *DataSet);
};

extern TF_Unidade_Medida *F_Unidade_Medida;
extern TF_Unidade_Medida_Detalhe *F_Unidade_Medida_Detalhe;
