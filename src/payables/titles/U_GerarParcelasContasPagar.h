// TF_GerarParcelasContasPagar: creates further instalments of the title open
// in the detail, each a copy of it with its own key, number, due date and
// amount, and a copy of its cost lines.
#pragma once

#include "frame/forms/C_Form.h"
#include "platform/data/Currency.h"

class TF_Titulo_Pagar_Detalhe;

class TF_GerarParcelasContasPagar : public TF_Single_Form {
    UI_CLASS(TF_GerarParcelasContasPagar, TF_Single_Form)
public:
    TF_GerarParcelasContasPagar(ui::TComponent *AOwner, TF_Titulo_Pagar_Detalhe *Detalhe);

    TF_Titulo_Pagar_Detalhe *Detalhe;
    ui::TEdit *Edit1, *edtDiaFixo, *Edit2, *EditEmpresaLocal;
    ui::TRadioGroup *AdrockRadioGroup1, *cxRadioGroup1;
    ui::TDateTimePicker *cxDateEdit1, *cxDateEdit2;
    ui::TLabel *Label7, *Label5, *Label6, *Label8, *DBText1, *Label10;
    ui::TPanel *Panel2;
    ui::TSpeedButton *B_OK, *B_Local;

    // key and number of the last instalment created (0 when none)
    qlonglong v_new_sequencial = 0;
    QString v_numero_titulo;

    // Fills the dialog for the detail's title: for a contract the count the
    // contract value makes and fixed dates, else one instalment every 30 days.
    void Prepara(bool contrato);

    void FormShow(ui::TObject *Sender) override;
    void AdrockRadioGroup1Click(ui::TObject *Sender);
    void cxRadioGroup1Click(ui::TObject *Sender);
    void EditEmpresaLocalExit(ui::TObject *Sender);
    void B_LocalClick(ui::TObject *Sender);
    void Edit1Exit(ui::TObject *Sender);
    void B_OKClick(ui::TObject *Sender);

private:
    bool contrato_ = false;
};
