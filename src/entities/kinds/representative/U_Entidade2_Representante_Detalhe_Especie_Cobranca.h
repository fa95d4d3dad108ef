// TF_Entidade2_Representante_Detalhe_Especie_Cobranca: one collection kind an
// agent may sell with, and its minimum order.
#pragma once

#include "entities/kinds/representative/DialogoLista.h"

// Binds one row of the agent's collection kinds to its edits. The code is checked on leaving
// DBEdit1 or after a search, and saving is left to the base class.
class TF_Entidade2_Representante_Detalhe_Especie_Cobranca : public TDialogoListaRepresentante {
    UI_CLASS(TF_Entidade2_Representante_Detalhe_Especie_Cobranca, TDialogoListaRepresentante)
public:
    TF_Entidade2_Representante_Detalhe_Especie_Cobranca(ui::TComponent *AOwner, data::TDataSource *ds);

    ui::TDBEdit *DBEdit1 = nullptr, *dbeDescricao = nullptr, *dbePedidoMinimo = nullptr;
    ui::TSpeedButton *sbEspecie = nullptr;

    // Adds no check of its own; the result is that of the base class's row save.
    bool GravaEspecieRepresentante() { return GravaLinhaDaLista(); }
    void FormShow(ui::TObject *Sender) override;
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action) override;
    void sbEspecieClick(ui::TObject *Sender);
    void DBEdit1Exit(ui::TObject *Sender);

protected:
    // Also called by FormClose, so the list is queried again even when nothing was saved.
    void DepoisDeGravar() override;
};

extern TF_Entidade2_Representante_Detalhe_Especie_Cobranca *F_Entidade2_Representante_Detalhe_Especie_Cobranca;
