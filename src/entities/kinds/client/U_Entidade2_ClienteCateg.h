// TF_Entidade2_ClienteCateg: one order category the client may use, and
// whether it is one of its default categories. The save writes the row and
// commits, and the delete too, each under its own savepoint: a refused or
// failed write goes back to the user with only its own changes undone.
#pragma once

#include "frame/forms/C_DetailGrid5.h"

class TF_Entidade2_ClienteCateg : public TF_DetailGrid5 {
    UI_CLASS(TF_Entidade2_ClienteCateg, TF_DetailGrid5)
public:
    TF_Entidade2_ClienteCateg(ui::TComponent *AOwner, data::TDataSource *ds);

    ui::TDBEdit *dbSequencialCateg = nullptr, *dbeDescricao = nullptr;
    ui::TDBCheckBox *chkDefault = nullptr;
    ui::TSpeedButton *psqCategoria = nullptr;

    void FormShow(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    void Grava();
    // Deletes the list's current row after the base's question, with the
    // user's delete right.
    void Exclui(data::TQuery *Query);
    // The active categories the client does not have yet.
    void psqCategoriaClick(ui::TObject *Sender);
    // The active category's description by the code typed (empty when none).
    void dbSequencialCategExit(ui::TObject *Sender);

protected:
    void GravaVirtual() override { Grava(); }

private:
    data::TDataSource *ds_;
};

extern TF_Entidade2_ClienteCateg *F_Entidade2_ClienteCateg;
