// TF_Entidade2_Cliente_Local_Entrega: one delivery place of the client,
// edited on the client screen's delivery-place query. Its postal code fills
// the address from the register or the postal-code service.
#pragma once

#include "entities/kinds/supplier/GravacaoDialogo.h"

class TF_Entidade2_Cliente_Local_Entrega : public TF_DialogoFornecedor {
    UI_CLASS(TF_Entidade2_Cliente_Local_Entrega, TF_DialogoFornecedor)
public:
    TF_Entidade2_Cliente_Local_Entrega(ui::TComponent *AOwner, data::TDataSource *ds);

    ui::TDBEdit *dbeCEP = nullptr, *dbeEndereco = nullptr, *dbeNumero = nullptr, *dbeBairro = nullptr,
                *dbeCidade = nullptr, *dbeUF = nullptr, *dbeTelefone = nullptr, *dbeCNPJ = nullptr,
                *dbeInscricaoEstadual = nullptr, *dbeItinerario = nullptr, *dbeNumeroMatricula = nullptr,
                *dbeRazaoSocial = nullptr, *dbeLatitude = nullptr, *dbeLongitude = nullptr,
                *dbePontoReferencia = nullptr;
    ui::TLabel *lblCNPJ = nullptr;
    ui::TSpeedButton *sbPesquisaCEP = nullptr;

    // Street and district open (white) or locked (grey); city and state locked.
    void HabilitaCamposEndereco(bool Habilitar);
    void FormShow(ui::TObject *Sender) override;
    void dbeCEPExit(ui::TObject *Sender);
    void sbPesquisaCEPClick(ui::TObject *Sender);

private:
    data::TDataSource *ds_;
    data::TQuery *Local() const;
};
