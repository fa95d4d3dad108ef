// Password re-entry: before an action that the person at the keyboard must
// confirm, the signed-in user types the database password again and the pair
// is checked on a second connection to the same server; the shared
// connection is not touched.
#pragma once

#include "frame/forms/C_Filter.h"
#include "platform/data/Data.h"

#include <memory>

class TF_Login_Confirmacao : public TFilter {
    UI_CLASS(TF_Login_Confirmacao, TFilter)
public:
    explicit TF_Login_Confirmacao(ui::TComponent *AOwner);
    ~TF_Login_Confirmacao() override;

    ui::TImage *Image1 = nullptr;
    ui::TLabel *Label1 = nullptr;
    ui::TLabel *Label2 = nullptr;
    ui::TLabel *Label3 = nullptr;
    ui::TEdit *Usuario = nullptr;
    ui::TEdit *Senha = nullptr;
    ui::TPopupMenu *PopupMenu1 = nullptr;
    ui::TMenuItem *Ok1 = nullptr;
    ui::TMenuItem *Cancel1 = nullptr;
    data::TQuery *Query1 = nullptr;
    // The second connection ("Database_Senha"); parameters filled at each check.
    data::TDatabase *Database_Login = nullptr;

    bool conectou = false;
    QString current_user;

    void FormActivate(ui::TObject *Sender);
    void FormShow(ui::TObject *Sender);
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action);
    void UsuarioExit(ui::TObject *Sender);
    void EditKeyPress(ui::TObject *Sender, char &Key);
    void B_OKClick(ui::TObject *Sender) override;
    void B_CancelaClick(ui::TObject *Sender) override;
    void Cancel1Click(ui::TObject *Sender);

    // The check itself: true when the server accepts the pair.
    bool ConfereSenha(const QString &usuario, const QString &senha);

private:
    void Termina(ui::TModalResult r);
    std::unique_ptr<data::TQuery> query_;
    std::unique_ptr<data::TDatabase> login_;
};

extern TF_Login_Confirmacao *F_Login_Confirmacao;

// True when the employee whose user name is in the dialog's Usuario field
// may return a load manifest's client.
bool permiteClienteDevRomaneio();
