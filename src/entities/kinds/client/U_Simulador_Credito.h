// TF_Simulador_Credito: an amount asked as credit turned into a quantity of
// a crop at the crop's quote on a base date, and that quantity into
// hectares at the crop's average yield and into kilograms. `valor` carries
// the amount in and, on "&OK", out.
#pragma once

#include "frame/forms/C_Filter.h"
#include "platform/data/Currency.h"

class TF_Simulador_Credito : public TFilter {
    UI_CLASS(TF_Simulador_Credito, TFilter)
public:
    explicit TF_Simulador_Credito(ui::TComponent *AOwner);

    data::Currency valor;
    ui::TEdit *edtCultura = nullptr, *edtValor = nullptr, *edtQuantidade = nullptr, *edtHectares = nullptr,
              *edtQuilos = nullptr;
    ui::TSpeedButton *sbCultura = nullptr;
    ui::TLabel *lblDescricaoCultura = nullptr, *lblUnidade = nullptr;
    ui::TDateTimePicker *edtDataBase = nullptr;

    void FormShow(ui::TObject *Sender);
    void B_OKClick(ui::TObject *Sender) override;
    void edtCulturaExit(ui::TObject *Sender);
    void sbCulturaClick(ui::TObject *Sender);
    // The quantity the amount buys at the base date, then its conversion.
    void CalculaQuantidade();
    // Hectares and kilograms of the typed quantity.
    void Converte();

private:
    QVariant cultura_; // the crop row's key, empty when the code is none
};
