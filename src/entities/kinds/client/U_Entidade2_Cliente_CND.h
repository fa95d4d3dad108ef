// TF_Entidade2_Cliente_CND: one debt-clearance certificate of the client,
// on the client screen's certificate query: number, protocol and validity
// date, each required in that order. The save writes into the entity
// record's transaction and commits it; a refused one is undone alone.
#pragma once

#include "frame/forms/C_DetailGrid5.h"

class TF_Entidade2_Cliente_CND : public TF_DetailGrid5 {
    UI_CLASS(TF_Entidade2_Cliente_CND, TF_DetailGrid5)
public:
    TF_Entidade2_Cliente_CND(ui::TComponent *AOwner, data::TDataSource *ds);

    ui::TDBEdit *dbeCodigo = nullptr, *dbeNumero = nullptr, *dbeProtocolo = nullptr;
    ui::TDBDateEdit *dbeDataValidade = nullptr;

    void Grava();
    // Deletes the certificate after the question, as the save writes.
    void Exclui(data::TQuery *Query);
    // The checks before the certificate is posted.
    void Confere(data::TDataSet *d);

    void B_GravaClick(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;

protected:
    void GravaVirtual() override { Grava(); }
};
