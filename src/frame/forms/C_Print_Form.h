// TF_Print_Form: report-parameter window with preview and print buttons. The
// derived screen collects the report's parameters and produces the report in
// its button handlers; the base ignores a second click while one runs.
#pragma once

#include "frame/forms/C_Global_Form.h"

// The guard both print bases put in front of the report buttons.
class ReportButtonGuard {
public:
    bool BotaoClicado = false;
    ui::TNotifyEvent EventoVisualizaFilho;
    ui::TNotifyEvent EventoImprimeFilho;
    // The window of both print bases: caption "Relatorio", single border with
    // the system menu only, key preview, centred on the screen.
    static void PreparaJanela(ui::TForm *form);
    // Keeps the derived handlers and routes both buttons through the guard.
    void Instala(ui::TCustomForm *form, ui::TSpeedButton *visualiza, ui::TSpeedButton *imprime);
    // Focus off the active control (its exit handler completes), then the
    // kept handler, unless one is already running.
    void Executa(ui::TCustomForm *form, ui::TObject *Sender, const ui::TNotifyEvent &filho);
};

class TF_Print_Form : public TF_Global_Form, public ReportButtonGuard {
    UI_CLASS(TF_Print_Form, TF_Global_Form)
public:
    explicit TF_Print_Form(ui::TComponent *AOwner);

    ui::TSpeedButton *B_Visualiza = nullptr;
    ui::TSpeedButton *B_Imprime = nullptr;
    ui::TSpeedButton *B_Sair = nullptr;
    ui::TPopupMenu *PopupMenu1 = nullptr;
    ui::TMenuItem *Visualiza1 = nullptr, *Imprime1 = nullptr, *Sair1 = nullptr;
    ui::TPrintDialog *PrintDialog1 = nullptr;

    virtual void FormCreate(ui::TObject *Sender);
    virtual void FormShow(ui::TObject *Sender);
    virtual void FormKeyPress(ui::TObject *Sender, char &Key);
    void B_SairClick(ui::TObject *Sender) override;
    virtual void B_ConfiguraClick(ui::TObject *Sender);
    virtual void B_VisualizaClick(ui::TObject *Sender) {}
    virtual void B_ImprimeClick(ui::TObject *Sender) {}
};
