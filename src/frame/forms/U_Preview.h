// TF_Preview: the preview window of the page-layout reports: the report's
// pages with page moves, a page box with the scroll keys, zoom and print.
#pragma once

#include "frame/forms/C_Global_Form5.h"
#include "frame/forms/NumEdit.h"
#include "platform/report/Preview.h"

// The engine's page viewer as a control of a form.
using TppViewer = report::TRViewerControl;

class TF_Preview : public TF_Global_Form5 {
    UI_CLASS(TF_Preview, TF_Global_Form5)
public:
    explicit TF_Preview(ui::TComponent *AOwner);

    TppViewer *ppViewer1 = nullptr;
    ui::TSpeedButton *B_Sair = nullptr, *B_Imprime = nullptr;
    ui::TSpeedButton *SpeedButton3 = nullptr, *SpeedButton4 = nullptr, *SpeedButton5 = nullptr, *SpeedButton6 = nullptr;
    ui::TLabel *Label1 = nullptr, *Label2 = nullptr;
    TNumEdit *NumEdit1 = nullptr;
    ui::TComboBox *AdrockComboBox1 = nullptr;
    ui::TLabel *L_Status = nullptr;
    ui::TPopupMenu *PopupMenu1 = nullptr;
    ui::TMenuItem *Imprime1 = nullptr, *Irparapgina1 = nullptr, *Zoom1 = nullptr, *Sair1 = nullptr;
    bool Executed = false;

    // Binds the report to the viewer and shows the window modally.
    void Execute(report::TReport *Report);
    report::TReport *Report() const { return report_; }

    void FormShow(ui::TObject *Sender);
    void NumEdit1Enter(ui::TObject *Sender);
    void NumEdit1Exit(ui::TObject *Sender);
    void NumEdit1KeyDown(ui::TObject *Sender, ui::Word &Key, ui::TShiftState Shift);
    void NumEdit1KeyPress(ui::TObject *Sender, char &Key);
    void AdrockComboBox1Change(ui::TObject *Sender);
    void B_ImprimeClick(ui::TObject *Sender);
    void B_SairClick(ui::TObject *Sender);

private:
    report::TReport *report_ = nullptr;
};

extern TF_Preview *F_Preview;
