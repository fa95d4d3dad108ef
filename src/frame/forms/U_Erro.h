// The error dialog: every exception that escapes a screen's handler after the
// hand-over ends here. It shows the database's readable text of the error and
// keeps the technical text for copying; errors of the accounting posting
// ("CTB_ONLINE") go to the accounting-inconsistency report instead.
#pragma once

#include "platform/ui/Ui.h"

#include <exception>

class TF_Erro : public ui::TForm {
    UI_CLASS(TF_Erro, ui::TForm)
public:
    explicit TF_Erro(ui::TComponent *AOwner);

    ui::TImage *Image1 = nullptr;
    ui::TImage *Image2 = nullptr;
    ui::TMemo *Memo1 = nullptr;
    ui::TSpeedButton *SpeedButton1 = nullptr;
    ui::TPopupMenu *PopupMenu1 = nullptr;
    ui::TMenuItem *Copiarinformaestcnicas1 = nullptr;
    ui::TMenuItem *Fechar1 = nullptr;
    QString sMensagemTecnica;

    // The application's exception handler.
    void Translate(ui::TObject *Sender, const std::exception &E);
    void SpeedButton1Click(ui::TObject *Sender);
    void Copiarinformaestcnicas1Click(ui::TObject *Sender);

    // The text of an exception as the user and the log see it.
    static QString MensagemDe(const std::exception &E);
    // The clipboard text of "Copiar informações técnicas".
    QString InformacoesTecnicas() const;

private:
    // The technical text, when given, is what "Copiar informações técnicas"
    // copies besides the message (empty: the message itself).
    void MostraMensagem(const QString &mensagem, const QString &tecnica = {});
    void Exibe(const QString &mensagem, const QString &tecnica);
    bool mostrando_ = false;
    QList<QPair<QString, QString>> pendentes_;
    void TrataContabilizacao();
    // The screen the error came from: its labels name the fields.
    ui::TCustomForm *origem_ = nullptr;
    QString NomeiaCampo(const QString &legivel) const;
};

extern TF_Erro *F_Erro;
