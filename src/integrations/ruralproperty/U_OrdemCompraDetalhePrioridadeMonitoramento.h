// TF_OrdemCompraDetalhePrioridadeMonitoramento: asks the priority ("Normal",
// "Urgente") and a remark of a new geo-monitoring request; the property
// selector lists the rural properties of key list 26 and shows only when it
// holds more than one.
#pragma once

#include "frame/forms/C_Form5.h"

class TF_OrdemCompraDetalhePrioridadeMonitoramento : public TF_Single_Form5 {
    UI_CLASS(TF_OrdemCompraDetalhePrioridadeMonitoramento, TF_Single_Form5)
public:
    // The key list (VORNA.CLAUSULA_IN) of the properties offered.
    static constexpr int kListaPropriedades = 26;

    explicit TF_OrdemCompraDetalhePrioridadeMonitoramento(ui::TComponent *AOwner);
    ~TF_OrdemCompraDetalhePrioridadeMonitoramento() override;

    bool vConfirmaSolicitacao = false;
    bool vNovaSolicitacao = false;

    std::unique_ptr<data::TQuery> Q_Propriedades;
    std::unique_ptr<data::TDataSource> DS_Propriedades;
    ui::TSpeedButton *btnSolicitar = nullptr;
    ui::TPanel *pnlPropriedade = nullptr;
    ui::TDBLookupComboBox *cbPropriedade = nullptr;
    ui::TRadioGroup *rgPrioridade = nullptr;
    ui::TMemo *memoObservacao = nullptr;

    void FormShow(ui::TObject *Sender) override;
    void btnSolicitarClick(ui::TObject *Sender);
    // "0" Normal, "1" Urgente.
    QString ValorPrioridade() const;
};

extern TF_OrdemCompraDetalhePrioridadeMonitoramento *F_OrdemCompraDetalhePrioridadeMonitoramento;
