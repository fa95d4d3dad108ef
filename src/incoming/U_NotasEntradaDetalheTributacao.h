// TF_NotasEntradaDetalheTributacao ("Nota Entrada Tributacão  Detalhes"): one
// row of the invoice's tax summary (the invoice editor's Q_Grid_Tributacao):
// taxation type, tax kind, base, rate, amount, the corresponding ICMS rate
// and the remarks. Only the remarks stay editable on a customer return.
#pragma once

#include "frame/forms/C_DetailGrid5.h"

class TF_NotasEntradaDetalhe;

class TF_NotasEntradaDetalheTributacao : public TF_DetailGrid5 {
    UI_CLASS(TF_NotasEntradaDetalheTributacao, TF_DetailGrid5)
public:
    TF_NotasEntradaDetalheTributacao(ui::TComponent *AOwner, TF_NotasEntradaDetalhe *Nota);

    TF_NotasEntradaDetalhe *Nota;
    // 1 on a customer-return invoice (set by the invoice editor)
    double nota_devolucao = 0;

    ui::TPanel *PnlTributacao;
    ui::TDBRadioGroup *cx, *cxDBRadioGroup1;
    ui::TDBEdit *DBEdit5, *DBEdit6, *DBEdit7, *DBEdit8, *DBEdit9;

    void FormShow(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    void cxDBRadioGroup1Click(ui::TObject *Sender);
    void cxClick(ui::TObject *Sender) {}
    void DBEdit7Exit(ui::TObject *Sender);
};

namespace notasentrada {
// An edit enabled in the window colour, or disabled in the menu colour.
void HabilitaCampo(ui::TWinControl *c, bool habilita);
// A data edit on `pai` with its caption above it (none when empty).
ui::TDBEdit *CampoRotulado(ui::TComponent *dono, ui::TWinControl *pai, const char *nome, const QString &rotulo,
                           const char *campo, data::TDataSource *ds, int x, int y, int w);
} // namespace notasentrada
