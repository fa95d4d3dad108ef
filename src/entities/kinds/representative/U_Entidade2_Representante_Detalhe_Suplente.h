// TF_Entidade2_Representante_Detalhe_Suplente: one substitute of an agent
// (an agent of kind 'P') and the period it acts in.
#pragma once

#include "entities/kinds/representative/DialogoLista.h"

// Binds one substitute row to its edits. CODIGO_SUPLENTE is the key to the rest: DBEdit1Exit
// checks it and copies name, phones and e-mail into the row.
class TF_Entidade2_Representante_Detalhe_Suplente : public TDialogoListaRepresentante5 {
    UI_CLASS(TF_Entidade2_Representante_Detalhe_Suplente, TDialogoListaRepresentante5)
public:
    TF_Entidade2_Representante_Detalhe_Suplente(ui::TComponent *AOwner, data::TDataSource *ds);

    ui::TDBEdit *DBEdit1 = nullptr, *dbeRazaoSocial = nullptr, *dbeFone = nullptr, *dbeCelular = nullptr,
                *dbeEmail = nullptr;
    // The ends of the period are typed by the user; the lookup of the code does not touch them.
    ui::TDBDateEdit *dbeDataInicial = nullptr, *dbeDataFinal = nullptr;
    ui::TSpeedButton *SpeedButton3 = nullptr;

    void FormShow(ui::TObject *Sender) override;
    void SpeedButton3Click(ui::TObject *Sender);
    void DBEdit1Exit(ui::TObject *Sender);
};

extern TF_Entidade2_Representante_Detalhe_Suplente *F_Entidade2_Representante_Detalhe_Suplente;
