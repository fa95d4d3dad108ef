// TF_ConsultaPreCadastroEntidade: the pending client pre-registrations; one
// is confirmed (it becomes an entity and a client, shown in the entity
// record) or cancelled with a reason (TF_PreCadastroEntidadeMotivoCancelamento).
#pragma once

#include "frame/forms/C_Form5.h"

// Search form over one cached-update query. It owns the query, its update statement and the data
// source through smart pointers; the controls are raw pointers, created with the form as their
// owner.
class TF_ConsultaPreCadastroEntidade : public TF_Single_Form5 {
    UI_CLASS(TF_ConsultaPreCadastroEntidade, TF_Single_Form5)
public:
    explicit TF_ConsultaPreCadastroEntidade(ui::TComponent *AOwner);
    ~TF_ConsultaPreCadastroEntidade() override;

    std::unique_ptr<data::TQuery> MainTable;
    std::unique_ptr<data::TUpdateSQL> UpdMainTable;
    std::unique_ptr<data::TDataSource> dsMainTable;
    ui::TDBGrid *Grid = nullptr;
    ui::TComboBox *cmbCampo = nullptr, *cmbOperador = nullptr;
    ui::TEdit *edtConteudo = nullptr;
    ui::TSpeedButton *B_Localiza = nullptr, *B_Efetivar = nullptr, *B_Cancelar = nullptr;

    void FormShow(ui::TObject *Sender) override;
    void B_LocalizaClick(ui::TObject *Sender);
    void B_EfetivarClick(ui::TObject *Sender);
    void B_CancelarClick(ui::TObject *Sender);

private:
    // The base SELECT without search or ordering; empty until FormShow or the first search copies
    // it from MainTable.
    QStringList sqlAntiga;
    // True while B_LocalizaClick runs, to turn away a nested call.
    bool exetutandoLocalizar = false;
};

// Modal dialog that ends with mrOk once a reason of at least 10 characters, outer blanks not
// counted, is confirmed; the caller must read mmMotivoCancelamento before freeing the form.
class TF_PreCadastroEntidadeMotivoCancelamento : public TF_Single_Form5 {
    UI_CLASS(TF_PreCadastroEntidadeMotivoCancelamento, TF_Single_Form5)
public:
    explicit TF_PreCadastroEntidadeMotivoCancelamento(ui::TComponent *AOwner);
    ui::TMemo *mmMotivoCancelamento = nullptr;
    ui::TSpeedButton *B_Confirmar = nullptr;
    void FormShow(ui::TObject *Sender) override;
    void B_ConfirmarClick(ui::TObject *Sender);
};

extern TF_ConsultaPreCadastroEntidade *F_ConsultaPreCadastroEntidade;
extern TF_PreCadastroEntidadeMotivoCancelamento *F_PreCadastroEntidadeMotivoCancelamento;
