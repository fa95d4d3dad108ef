/*
 * Asks for a format and a path, then hands the export to a TF_Print_Form5 that lives exactly
 * between this form's FormCreate and FormDestroy. The search button inherited from the base is
 * relabelled as Save, so B_LocalizaClick is where the export starts. The dataset and the report
 * are public pointers that start null and are not set in this class; whoever opens the form
 * assigns the one its format needs before saving.
 */
#include "frame/forms/U_RelatorioExportar.h"

#include "frame/forms/C_Print_Form5.h"

TF_RelatorioExportar *F_RelatorioExportar = nullptr;

TF_RelatorioExportar::TF_RelatorioExportar(ui::TComponent *AOwner) : TF_Consult_Form5(AOwner) {
    SetName("F_RelatorioExportar");
    SetCaption("Exportar");
    SetWidth(520);
    SetHeight(170);
    Position = ui::poScreenCenter;
    B_Localiza->SetCaption("&Salvar");
    B_Localiza->SetHint("Salvar");
    b_detalhe->SetVisible(false);
    b_imprime->SetVisible(false);

    Label1 = ui::Make<ui::TLabel>(this, "Label1", this);
    Label1->SetCaption("Formato");
    Label1->SetBounds(12, 52, 60, 16);
    cxComboFormaExportar = ui::Make<ui::TComboBox>(this, "cxComboFormaExportar", this);
    cxComboFormaExportar->SetStyle(ui::csDropDownList);
    cxComboFormaExportar->Items()->AddStrings({"Excel", "PDF"});
    cxComboFormaExportar->SetBounds(80, 50, 120, 21);
    Label2 = ui::Make<ui::TLabel>(this, "Label2", this);
    Label2->SetCaption("Caminho");
    Label2->SetBounds(12, 84, 60, 16);
    caminho = ui::Make<ui::TEdit>(this, "caminho", this);
    caminho->SetBounds(80, 82, 390, 21);
    b_arquivo = ui::Make<ui::TSpeedButton>(this, "b_arquivo", this);
    b_arquivo->SetCaption("...");
    b_arquivo->SetBounds(474, 82, 24, 21);
    SaveDialog1 = ui::Make<ui::TSaveDialog>(this, "SaveDialog1");
    SaveDialog1->DefaultExt = "xlsx";
    b_arquivo->OnClick = [this](ui::TObject *s) { b_arquivoClick(s); };
}

void TF_RelatorioExportar::FormCreate(ui::TObject *Sender) {
    TF_Consult_Form5::FormCreate(Sender);
    // The helper form is held in the global F_Print_Form5, which B_LocalizaClick uses without a
    // check.
    F_Print_Form5 = ui::CreateForm<TF_Print_Form5>(ui::Application);
}

void TF_RelatorioExportar::FormShow(ui::TObject *Sender) {
    TF_Consult_Form5::FormShow(Sender);
    // Each showing starts again at Excel, whatever was chosen before; the path box is not reset
    // here.
    cxComboFormaExportar->SetItemIndex(0);
}

void TF_RelatorioExportar::FormDestroy(ui::TObject *Sender) {
    ui::FreeAndNil(F_Print_Form5);
    TF_Consult_Form5::FormDestroy(Sender);
}

void TF_RelatorioExportar::b_arquivoClick(ui::TObject *) {
    // Cancelling the dialog leaves the path as it was, including one typed by hand.
    if (SaveDialog1->Execute()) caminho->SetText(SaveDialog1->FileName);
}

void TF_RelatorioExportar::B_LocalizaClick(ui::TObject *Sender) {
    TF_Consult_Form5::B_LocalizaClick(Sender);
    if (caminho->Text().isEmpty()) {
        ui::MessageDlg("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!", ui::mtInformation,
                       {ui::mbOK});
        caminho->SetFocus();
        return;
    }
    // The choice compares the visible text, so renaming the "PDF" entry in the constructor would
    // send it to the spreadsheet branch. PDF uses the report, any other choice the dataset.
    if (cxComboFormaExportar->Text() == "PDF") F_Print_Form5->exportar_pdf(ppRelatorio, caminho->Text() + ".pdf");
    else F_Print_Form5->exportar_excel2(Q_Registro, caminho->Text());
}
