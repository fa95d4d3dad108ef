/*
 * Shows a report in a modal, maximized window with page navigation, zoom and printing. Execute
 * stores the report pointer and opens the window; FormShow then resets the zoom and gives the page
 * box the focus, and entering that box hands the report to the viewer. The Executed flag keeps
 * this to one run per showing. Afterwards toolbar buttons, menu items and the page box act on the
 * viewer, which reports page and status changes back through callbacks that refresh the box and
 * the status label.
 */
#include "frame/forms/U_Preview.h"

TF_Preview *F_Preview = nullptr;

TF_Preview::TF_Preview(ui::TComponent *AOwner) : TF_Global_Form5(AOwner) {
    SetName("F_Preview");
    SetCaption("Visualização");
    SetWindowState(ui::wsMaximized);
    SetWidth(900);
    SetHeight(700);

    B_Sair = NewToolButton(this, ToolBar1, "B_Sair", "&Sair", "Fechar a janela", true);
    B_Imprime = NewToolButton(this, ToolBar1, "B_Imprime", "&Imprime", "Imprimir o relatório", true);
    SpeedButton3 = NewToolButton(this, ToolBar1, "SpeedButton3", "|<", "Primeira página");
    SpeedButton4 = NewToolButton(this, ToolBar1, "SpeedButton4", "<", "Página anterior");
    SpeedButton5 = NewToolButton(this, ToolBar1, "SpeedButton5", ">", "Próxima página");
    SpeedButton6 = NewToolButton(this, ToolBar1, "SpeedButton6", ">|", "Última página");
    Label1 = ui::Make<ui::TLabel>(this, "Label1", ToolBar1);
    Label1->SetCaption("Paginação");
    NumEdit1 = ui::Make<TNumEdit>(this, "NumEdit1", ToolBar1);
    NumEdit1->SetDecimals(0);
    NumEdit1->SetShowSeparator(false);
    NumEdit1->SetAlignment(ui::taCenter);
    NumEdit1->SetHint("Ir para a página ...");
    NumEdit1->ShowHint = true;
    NumEdit1->SetWidth(50);
    NumEdit1->SetTabOrder(0);
    Label2 = ui::Make<ui::TLabel>(this, "Label2", ToolBar1);
    Label2->SetCaption("Zoom");
    AdrockComboBox1 = ui::Make<ui::TComboBox>(this, "AdrockComboBox1", ToolBar1);
    AdrockComboBox1->SetStyle(ui::csDropDownList);
    // The list must keep the order of ZoomItems, because AdrockComboBox1Change passes the viewer a
    // bare item index.
    AdrockComboBox1->Items()->AddStrings(report::TReportViewer::ZoomItems());
    AdrockComboBox1->SetTabOrder(1);

    ppViewer1 = ui::Make<TppViewer>(this, "ppViewer1", this);
    ppViewer1->SetAlign(ui::alClient);
    ppViewer1->SetTabStop(false);
    L_Status = ui::Make<ui::TLabel>(this, "L_Status", this);
    L_Status->SetAlign(ui::alBottom);

    PopupMenu1 = ui::Make<ui::TPopupMenu>(this, "PopupMenu1");
    Imprime1 = ui::AddItem(this, PopupMenu1, "Imprime1", "Imprime", "Ctrl+P");
    Irparapgina1 = ui::AddItem(this, PopupMenu1, "Irparapgina1", "Ir para página ...", "Ctrl+G");
    Zoom1 = ui::AddItem(this, PopupMenu1, "Zoom1", "Zoom", "Ctrl+Z");
    Sair1 = ui::AddItem(this, PopupMenu1, "Sair1", "Sair", "Esc");
    PopupMenu = PopupMenu1;

    report::TReportViewer *v = ppViewer1->Viewer();
    v->SetZoomSetting(report::TZoomSetting::zsPageWidth);
    v->OnPageChange = [this](report::TReportViewer *rv) { NumEdit1->SetValue(rv->AbsolutePageNo()); };
    v->OnStatusChange = [this](report::TReportViewer *rv) { L_Status->SetCaption(rv->Status()); };

    B_Sair->OnClick = [this](ui::TObject *s) { B_SairClick(s); };
    Sair1->OnClick = [this](ui::TObject *s) { B_SairClick(s); };
    B_Imprime->OnClick = [this](ui::TObject *s) { B_ImprimeClick(s); };
    Imprime1->OnClick = [this](ui::TObject *s) { B_ImprimeClick(s); };
    SpeedButton3->OnClick = [this](ui::TObject *) { ppViewer1->Viewer()->FirstPage(); };
    SpeedButton4->OnClick = [this](ui::TObject *) { ppViewer1->Viewer()->PriorPage(); };
    SpeedButton5->OnClick = [this](ui::TObject *) { ppViewer1->Viewer()->NextPage(); };
    SpeedButton6->OnClick = [this](ui::TObject *) { ppViewer1->Viewer()->LastPage(); };
    // The menu item just moves the focus; the jump happens when Enter is pressed in the box or the
    // box is left.
    Irparapgina1->OnClick = [this](ui::TObject *) { NumEdit1->SetFocus(); };
    Zoom1->OnClick = [this](ui::TObject *) { AdrockComboBox1->SetFocus(); };
    NumEdit1->OnEnter = [this](ui::TObject *s) { NumEdit1Enter(s); };
    NumEdit1->OnExit = [this](ui::TObject *s) { NumEdit1Exit(s); };
    NumEdit1->OnKeyDown = [this](ui::TObject *s, ui::Word &k, ui::TShiftState sh) { NumEdit1KeyDown(s, k, sh); };
    NumEdit1->OnKeyPress = [this](ui::TObject *s, char &k) { NumEdit1KeyPress(s, k); };
    AdrockComboBox1->OnChange = [this](ui::TObject *s) { AdrockComboBox1Change(s); };
    OnShow = [this](ui::TObject *s) { FormShow(s); };
}

// The pointer must be stored before ShowModal, since FormShow runs inside that call and needs it.
// The form does not delete the report, so it has to stay alive while the window is open. With a
// null pointer the window opens but no report is given to the viewer.
void TF_Preview::Execute(report::TReport *Report) {
    report_ = Report;
    ShowModal();
}

void TF_Preview::FormShow(ui::TObject *) {
    // Cleared on each show, otherwise a second Execute on the same form would skip loading its
    // report.
    Executed = false;
    AdrockComboBox1->SetItemIndex(0);
    ppViewer1->Viewer()->SetZoomSetting(report::TZoomSetting::zsPageWidth);
    // The page box is the first control that takes the focus: the report is
    // produced as the window opens.
    NumEdit1->SetFocus();
    // Covers the case where SetFocus did not fire OnEnter, for example because the box already had
    // the focus.
    if (!Executed) NumEdit1Enter(NumEdit1);
}

void TF_Preview::NumEdit1Enter(ui::TObject *) {
    if (Executed || !report_) return;
    // Set before the viewer gets the report, so that a focus change during loading cannot start it
    // again. Later entries, such as after a zoom change, return at the guard above.
    Executed = true;
    report_->Unprepare();
    ppViewer1->Viewer()->SetReport(report_);
}

// Values below 1 cause no jump, and the box is always rewritten with the viewer's page: typing 0
// while on page 3 puts 3 back.
void TF_Preview::NumEdit1Exit(ui::TObject *) {
    const int pagina = int(NumEdit1->Value());
    if (pagina >= 1) ppViewer1->Viewer()->GotoPage(pagina);
    NumEdit1->SetValue(ppViewer1->Viewer()->AbsolutePageNo());
}

void TF_Preview::NumEdit1KeyPress(ui::TObject *Sender, char &Key) {
    if (Key == 13) {
        // Enter is consumed here and the focus stays in the box, so OnExit would not run by
        // itself; it is called directly.
        Key = 0;
        NumEdit1Exit(Sender);
    }
}

void TF_Preview::NumEdit1KeyDown(ui::TObject *, ui::Word &Key, ui::TShiftState Shift) {
    // The page box normally holds the focus, so it forwards its keys to let the viewer page from
    // the keyboard.
    ppViewer1->Viewer()->HandlePageKey(Key, Shift);
}

void TF_Preview::AdrockComboBox1Change(ui::TObject *) {
    ppViewer1->Viewer()->SetZoomItem(AdrockComboBox1->ItemIndex());
    NumEdit1->SetFocus();
}

void TF_Preview::B_ImprimeClick(ui::TObject *) { ppViewer1->Viewer()->Print(); }

void TF_Preview::B_SairClick(ui::TObject *) { Close(); }
