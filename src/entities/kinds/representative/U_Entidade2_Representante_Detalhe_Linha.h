// TF_Entidade2_Representante_Detalhe_Linha: one product line of an agent with
// the agent's discount and markup.
#pragma once

#include "entities/kinds/representative/DialogoLista.h"

// Holds one line link of the agent. The visible code is only the way in: DBEdit1Exit finds the
// line's sequential, which the link tables are compared by, and refuses a line that another link
// already holds.
class TF_Entidade2_Representante_Detalhe_Linha : public TDialogoListaRepresentante {
    UI_CLASS(TF_Entidade2_Representante_Detalhe_Linha, TDialogoListaRepresentante)
public:
    TF_Entidade2_Representante_Detalhe_Linha(ui::TComponent *AOwner, data::TDataSource *ds);

    ui::TDBEdit *DBEdit1 = nullptr, *dbeDescricao = nullptr, *dbeDesconto = nullptr, *dbeAcrescimo = nullptr;
    ui::TDBCheckBox *chkPrincipal = nullptr;
    ui::TSpeedButton *sbLinha = nullptr;

    // Passes on the result of the base class's row save.
    bool GravaLinhaRepresentante() { return GravaLinhaDaLista(); }
    void FormShow(ui::TObject *Sender) override;
    void sbLinhaClick(ui::TObject *Sender);
    void DBEdit1Exit(ui::TObject *Sender);
};

extern TF_Entidade2_Representante_Detalhe_Linha *F_Entidade2_Representante_Detalhe_Linha;
