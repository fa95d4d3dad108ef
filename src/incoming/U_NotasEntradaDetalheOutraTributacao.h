// TF_NotasEntradaDetalheOutraTributacao ("Detalhes Imposto"): one of the
// invoice's other taxes (the invoice editor's Q_Outra_Tributacao): operation
// nature, tax kind, withholding code, base, rate, amount and whether the
// document states it. A returns invoice's rows open read-only.
#pragma once

#include "frame/forms/C_DetailGrid2.h"
#include "platform/data/Currency.h"

class TF_NotasEntradaDetalhe;

namespace notasentrada {
// An other tax's amount from its base and rate: to the cent, halves away from zero.
data::Currency ValorOutroImposto(data::Currency base, data::Currency aliquota);
// The withholding codes a tax kind allows (:tipo), ordered by code.
QStringList TextoRetencoesPermitidas();
} // namespace notasentrada

class TF_NotasEntradaDetalheOutraTributacao : public TF_DetailGrid2 {
    UI_CLASS(TF_NotasEntradaDetalheOutraTributacao, TF_DetailGrid2)
public:
    TF_NotasEntradaDetalheOutraTributacao(ui::TComponent *AOwner, TF_NotasEntradaDetalhe *Nota);

    TF_NotasEntradaDetalhe *Nota;
    ui::TPanel *Panel1, *PanelCodigoRetencao, *Panel2;
    ui::TDBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5, *DBEdit6;
    ui::TDBText *DBText1, *DBText2, *DBText3;
    ui::TSpeedButton *btnNatureza, *b_imposto, *b_CodigoRetencao;
    ui::TDBCheckBox *AdrockDBCheckBox1;   // "Destacado"

    void FormShow(ui::TObject *Sender) override;
    void b_impostoClick(ui::TObject *Sender);
    void DBEdit4Exit(ui::TObject *Sender);
    void btnNaturezaClick(ui::TObject *Sender);
    void DBEdit5Exit(ui::TObject *Sender);
    void b_CodigoRetencaoClick(ui::TObject *Sender);
    void DBEdit6Exit(ui::TObject *Sender);
    void DBEdit1Exit(ui::TObject *Sender);
    void DBEdit2Exit(ui::TObject *Sender);
    // Every editing control of the form enabled or not; "Sair" always.
    void HabilitaEdicao(bool E);

private:
    data::TDataSet *Linha() const;
    bool Inserindo() const;
    void Foca(ui::TWinControl *c);
    void CalculaValor();
};
