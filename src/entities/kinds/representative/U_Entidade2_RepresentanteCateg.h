// TF_Entidade2_RepresentanteCateg: one order category an agent sells in,
// and whether it is one of the agent's default categories.
#pragma once

#include "entities/kinds/representative/DialogoLista.h"

class TF_Entidade2_RepresentanteCateg : public TDialogoListaRepresentante5 {
    UI_CLASS(TF_Entidade2_RepresentanteCateg, TDialogoListaRepresentante5)
public:
    TF_Entidade2_RepresentanteCateg(ui::TComponent *AOwner, data::TDataSource *ds);

    ui::TDBEdit *dbSequencialCateg = nullptr, *dbeDescricao = nullptr;
    ui::TDBCheckBox *chkDefault = nullptr;
    ui::TSpeedButton *psqCategoria = nullptr;

    void FormShow(ui::TObject *Sender) override;
    void psqCategoriaClick(ui::TObject *Sender);
    void dbSequencialCategExit(ui::TObject *Sender);
};

extern TF_Entidade2_RepresentanteCateg *F_Entidade2_RepresentanteCateg;
