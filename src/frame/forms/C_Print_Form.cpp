/*
 * Puts a shared guard in front of the preview and print buttons of a report window. The
 * constructor binds the buttons to virtual handlers, FormCreate has Instala replace those bindings
 * with wrappers, and a click then passes through Executa to the kept handler. Both buttons share
 * one flag, so a print click is dropped while a preview runs. Instala must come after the handlers
 * are set, because it keeps what it finds.
 */
#include "frame/forms/C_Print_Form.h"

#include "frame/U_Rotinas_Banco.h"

void ReportButtonGuard::PreparaJanela(ui::TForm *form) {
    form->SetCaption("Relatorio");
    form->SetBorderStyle(ui::bsSingle);
    form->SetBorderIcons(ui::biSystemMenu);
    form->KeyPreview = true;
    form->Position = ui::poScreenCenter;
}

void ReportButtonGuard::Instala(ui::TCustomForm *form, ui::TSpeedButton *visualiza, ui::TSpeedButton *imprime) {
    EventoVisualizaFilho = visualiza->OnClick;
    EventoImprimeFilho = imprime->OnClick;
    // Install once per form: a second call would keep a wrapper as the handler, and Executa would
    // drop it because the flag is already set.
    visualiza->OnClick = [this, form](ui::TObject *s) { Executa(form, s, EventoVisualizaFilho); };
    imprime->OnClick = [this, form](ui::TObject *s) { Executa(form, s, EventoImprimeFilho); };
    BotaoClicado = false;
}

void ReportButtonGuard::Executa(ui::TCustomForm *form, ui::TObject *Sender, const ui::TNotifyEvent &filho) {
    // Done before the flag test, so even an ignored click moves the focus.
    form->SetActiveControl(nullptr);
    if (BotaoClicado) return;
    BotaoClicado = true;
    // Clears the flag on a throw too; otherwise one failed report would leave both buttons dead.
    struct Solta {
        bool &b;
        ~Solta() { b = false; }
    } solta{BotaoClicado};
    if (filho) filho(Sender);
}

TF_Print_Form::TF_Print_Form(ui::TComponent *AOwner) : TF_Global_Form(AOwner) {
    PreparaJanela(this);
    B_Visualiza = NewToolButton(this, ToolBar1, "B_Visualiza", "&Visualiza", "Exibe o relatório no vídeo");
    B_Imprime = NewToolButton(this, ToolBar1, "B_Imprime", "&Imprime", "Imprime o relatório");
    B_Sair = NewToolButton(this, ToolBar1, "B_Sair", "&Sair", "Fecha a tela");
    PopupMenu1 = ui::Make<ui::TPopupMenu>(this, "PopupMenu1");
    Visualiza1 = ui::AddItem(this, PopupMenu1, "Visualiza1", "&Visualiza", "Ctrl+L");
    Imprime1 = ui::AddItem(this, PopupMenu1, "Imprime1", "&Imprime", "Ctrl+P");
    Sair1 = ui::AddItem(this, PopupMenu1, "Sair1", "&Sair", "Esc");
    PopupMenu = PopupMenu1;
    PrintDialog1 = ui::Make<ui::TPrintDialog>(this, "PrintDialog1");
    // The virtual call is resolved at click time, so a derived screen's override runs.
    B_Visualiza->OnClick = [this](ui::TObject *s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](ui::TObject *s) { B_ImprimeClick(s); };
    B_Sair->OnClick = [this](ui::TObject *s) { B_SairClick(s); };
    OnCreate = [this](ui::TObject *s) { FormCreate(s); };
    OnShow = [this](ui::TObject *s) { FormShow(s); };
    OnKeyPress = [this](ui::TObject *s, char &k) { FormKeyPress(s, k); };
}

void TF_Print_Form::FormCreate(ui::TObject *) {
    ui::Application->ProcessMessages();
    Instala(this, B_Visualiza, B_Imprime);
}

void TF_Print_Form::FormShow(ui::TObject *) {
    // One answer governs both buttons: without the permission to print there is no preview either.
    const bool pode = PermiteImprimir();
    B_Imprime->SetEnabled(pode);
    B_Visualiza->SetEnabled(pode);
}

void TF_Print_Form::FormKeyPress(ui::TObject *, char &Key) {
    if (Key == 13) HandleEnterKey(this, Key, false);
}

void TF_Print_Form::B_SairClick(ui::TObject *) { Close(); }

void TF_Print_Form::B_ConfiguraClick(ui::TObject *) { PrintDialog1->Execute(); }
