// TF_Entidade2_Cliente_Agente: one sales agent of the client with the
// agent's visiting plan, on the client screen's agent query. Only an agent
// of the client's region is offered; an agent outside it is warned about, a
// blocked one refused. A new link to an agent whose earlier link was
// removed brings that link back instead ("&Grava" and "&Novo"); closing
// writes nothing.
#pragma once

#include "entities/kinds/supplier/GravacaoDialogo.h"

class TF_Entidade2_Cliente;

class TF_Entidade2_Cliente_Agente : public TF_DialogoFornecedor {
    UI_CLASS(TF_Entidade2_Cliente_Agente, TF_DialogoFornecedor)
public:
    TF_Entidade2_Cliente_Agente(ui::TComponent *AOwner, data::TDataSource *ds, TF_Entidade2_Cliente *cliente);

    ui::TDBEdit *dbeAgente = nullptr, *dbeFantasia = nullptr, *dbeRota = nullptr, *dbeSequencia = nullptr,
                *dbeMediaCompra = nullptr, *dbeLimitePedido = nullptr;
    ui::TSpeedButton *sbAgente = nullptr;
    ui::TDBRadioGroup *rgPeriodicidade = nullptr;
    ui::TLabel *lblDiaSemana = nullptr, *lblDiaMes = nullptr;
    ui::TDBComboBox *cbDiaSemana = nullptr, *cbDiaSemana2 = nullptr, *cbDiaMes = nullptr;

    void FormShow(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    // The day choices the periodicity shows, and its description.
    void AplicaPeriodicidade();
    void sbAgenteClick(ui::TObject *Sender);
    // Leaving one of the five edits: the agent against the client's region.
    void AgenteExit(ui::TObject *Sender);

private:
    TF_Entidade2_Cliente *cliente_;
    // True when the new row's agent had a removed link, now brought back
    // (committed) in place of the new row.
    bool Reativa();
};
