// TF_Print_Form5: the newer report-parameter window: preview, print, and the
// export routines to a spreadsheet and to PDF.
#pragma once

#include "frame/forms/C_Global_Form5.h"
#include "frame/forms/C_Print_Form.h"
#include "platform/data/Data.h"
#include "platform/report/Report.h"

class TF_Print_Form5 : public TF_Global_Form5, public ReportButtonGuard {
    UI_CLASS(TF_Print_Form5, TF_Global_Form5)
public:
    explicit TF_Print_Form5(ui::TComponent *AOwner);

    ui::TSpeedButton *B_Visualiza = nullptr;
    ui::TSpeedButton *B_Imprime = nullptr;
    ui::TSpeedButton *B_Exportar = nullptr;
    ui::TSpeedButton *B_Envia = nullptr;
    ui::TSpeedButton *B_Sair = nullptr;
    ui::TPrintDialog *PrintDialog1 = nullptr;

    virtual void FormCreate(ui::TObject *Sender);
    virtual void FormKeyPress(ui::TObject *Sender, char &Key);
    virtual void B_SairClick(ui::TObject *Sender);
    virtual void B_ConfiguraClick(ui::TObject *Sender);
    virtual void B_VisualizaClick(ui::TObject *Sender) {}
    virtual void B_ImprimeClick(ui::TObject *Sender) {}

    // The preview window with the report; released also on error.
    void Preview(ui::TObject *Sender, report::TReport *Report);
    // The query as a spreadsheet: first sheet "Relatório", a title row of the
    // fields' labels, numbers and dates kept as such.
    void exportar_excel2(data::TDataSet *Query, const QString &FileName);
    // The same through the office suite's rules: overwrite question, the first
    // NumeroColunas fields (0: all), values typed by how their text reads.
    void exportar_excel(data::TDataSet *Query, const QString &FileName, int NumeroColunas);
    void exportar_pdf(report::TReport *Report, const QString &FileName);
    void exportar_relatorio(data::TDataSet *Query, report::TReport *Report, int NumeroColunas);
};

extern TF_Print_Form5 *F_Print_Form5;
