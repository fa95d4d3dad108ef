// TF_Entidade2_Representante_Detalhe_Regiao: one sales region of an agent,
// chosen by its sector.
#pragma once

#include "entities/kinds/representative/DialogoLista.h"

// Ties a region to the agent by way of its sector. The two names are looked up on leaving the code
// edits, and b_regiaoClick filters by the sector in the row, so the sector comes first.
class TF_Entidade2_Representante_Detalhe_Regiao : public TDialogoListaRepresentante {
    UI_CLASS(TF_Entidade2_Representante_Detalhe_Regiao, TDialogoListaRepresentante)
public:
    TF_Entidade2_Representante_Detalhe_Regiao(ui::TComponent *AOwner, data::TDataSource *ds);

    ui::TDBEdit *dbeSetor = nullptr, *dbeNomeSetor = nullptr, *dbeRegiao = nullptr, *dbeNomeRegiao = nullptr;
    ui::TSpeedButton *b_setor = nullptr, *b_regiao = nullptr;

    // Adds nothing to the base class's row save.
    bool GravaRegiaoRepresentante() { return GravaLinhaDaLista(); }
    void FormShow(ui::TObject *Sender) override;
    void b_setorClick(ui::TObject *Sender);
    void b_regiaoClick(ui::TObject *Sender);
    void dbeSetorExit(ui::TObject *Sender);
    void dbeRegiaoExit(ui::TObject *Sender);

protected:
    void DepoisDeGravar() override;
    // Puts the focus back on the sector edit when it can take it.
    void DepoisDeNovo() override;
};

extern TF_Entidade2_Representante_Detalhe_Regiao *F_Entidade2_Representante_Detalhe_Regiao;
