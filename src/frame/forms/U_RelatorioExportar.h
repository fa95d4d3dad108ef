// TF_RelatorioExportar: asks for the format (spreadsheet or PDF) and the file
// of an export and runs it through a hidden report-parameter window.
#pragma once

#include "frame/forms/C_Consult_Form5.h"
#include "platform/data/Data.h"
#include "platform/report/Report.h"

class TF_RelatorioExportar : public TF_Consult_Form5 {
    UI_CLASS(TF_RelatorioExportar, TF_Consult_Form5)
public:
    explicit TF_RelatorioExportar(ui::TComponent *AOwner);

    ui::TLabel *Label1 = nullptr, *Label2 = nullptr;
    ui::TComboBox *cxComboFormaExportar = nullptr;
    ui::TEdit *caminho = nullptr;
    ui::TSpeedButton *b_arquivo = nullptr;
    ui::TSaveDialog *SaveDialog1 = nullptr;

    data::TDataSet *Q_Registro = nullptr;
    report::TReport *ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    void FormCreate(ui::TObject *Sender) override;
    void FormShow(ui::TObject *Sender) override;
    void FormDestroy(ui::TObject *Sender) override;
    void b_arquivoClick(ui::TObject *Sender);
    void B_LocalizaClick(ui::TObject *Sender) override;
};

extern TF_RelatorioExportar *F_RelatorioExportar;
