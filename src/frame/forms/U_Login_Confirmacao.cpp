/*
 * Checks a typed user name and password by opening a second database connection with them.
 * B_OKClick passes the fields to ConfereSenha, which copies the shared connection's parameters,
 * puts the typed credentials in and tries to log in. Success is left in conectou and current_user,
 * which callers read after the dialog ends; a refusal clears the password and keeps the dialog
 * open. The second connection is closed on a failed check, before a new one and when the form
 * closes.
 */
#include "frame/forms/U_Login_Confirmacao.h"

#include "frame/U_Rotinas_Banco.h"

#include <libpq-fe.h>

TF_Login_Confirmacao *F_Login_Confirmacao = nullptr;

namespace {

// Quotes a value for a libpq connection string. Backslashes are doubled before quotes are escaped;
// in the other order the backslash added for a quote would be doubled too. For example, a'b\c
// becomes 'a\'b\\c'.
QString Quote(const QString &v) {
    QString s = v;
    s.replace('\\', "\\\\").replace('\'', "\\'");
    return "'" + s + "'";
}

// The shared connection's parameters (server, port, database, TLS...) with
// the typed user and password in place of its own.
QString ParametrosDoLogin(PGconn *shared, const QString &usuario, const QString &senha) {
    QStringList parts;
    if (shared) {
        // libpq allocates this array and ends it with an entry whose keyword is null; it has to be
        // released with PQconninfoFree, after the values have been copied.
        PQconninfoOption *opts = PQconninfo(shared);
        for (PQconninfoOption *o = opts; o && o->keyword; ++o) {
            const QString key = QString::fromLatin1(o->keyword);
            if (!o->val || !*o->val) continue;
            // User and password are replaced below. A password file carried over could supply a
            // password other than the typed one.
            if (key == "user" || key == "password" || key == "passfile" || key == "replication") continue;
            parts << key + "=" + Quote(QString::fromUtf8(o->val));
        }
        PQconninfoFree(opts);
    }
    // These follow the copied options because libpq keeps the last value of a repeated keyword, so
    // the ten-second limit replaces a timeout of the shared connection.
    parts << "user=" + Quote(usuario) << "password=" + Quote(senha) << "connect_timeout=10"
          << "application_name='confirmacao de senha'";
    return parts.join(' ');
}

} // namespace

TF_Login_Confirmacao::TF_Login_Confirmacao(ui::TComponent *AOwner) : TFilter(AOwner) {
    SetName("F_Login_Confirmacao");
    SetCaption("Login");
    SetBorderStyle(ui::bsDialog);
    SetBorderIcons(ui::biSystemMenu);
    Position = ui::poScreenCenter;
    SetWidth(330);
    SetHeight(190);
    // Enter has no meaning of its own here: only Enter in the password runs OK.
    KeyPreview = false;
    OnKeyPress = nullptr;

    Image1 = ui::Make<ui::TImage>(this, "Image1", this);
    Image1->SetBounds(12, 50, 48, 48);
    Label1 = ui::Make<ui::TLabel>(this, "Label1", this);
    Label1->SetCaption("Digite o nome do usuário e a senha");
    Label1->SetBounds(72, 46, 240, 16);
    Label2 = ui::Make<ui::TLabel>(this, "Label2", this);
    Label2->SetCaption("Usuário");
    Label2->SetBounds(72, 72, 60, 16);
    Usuario = ui::Make<ui::TEdit>(this, "Usuario", this);
    Usuario->SetBounds(136, 70, 170, 21);
    Usuario->SetCharCase(ui::ecUpperCase);
    Usuario->AutoSelect = false;
    Label3 = ui::Make<ui::TLabel>(this, "Label3", this);
    Label3->SetCaption("Senha");
    Label3->SetBounds(72, 102, 60, 16);
    Senha = ui::Make<ui::TEdit>(this, "Senha", this);
    Senha->SetBounds(136, 100, 170, 21);
    // The password goes to the server exactly as typed.
    Senha->SetPasswordChar('*');
    Senha->AutoSelect = false;

    PopupMenu1 = ui::Make<ui::TPopupMenu>(this, "PopupMenu1");
    Ok1 = ui::AddItem(this, PopupMenu1, "Ok1", "Ok", "Enter");
    Cancel1 = ui::AddItem(this, PopupMenu1, "Cancel1", "Cancel", "Esc");
    Cancel1->OnClick = [this](ui::TObject *s) { Cancel1Click(s); };

    query_ = std::make_unique<data::TQuery>();
    // Query1 and Database_Login are plain views of objects that the unique_ptr members own; they
    // must not be deleted through these names.
    Query1 = query_.get();
    Query1->Name = "Query1";
    Query1->SQL().append("SELECT 1 FROM DUAL");
    login_ = std::make_unique<data::TDatabase>();
    Database_Login = login_.get();
    Database_Login->DatabaseName = "Database_Senha";
    Database_Login->LoginPrompt = false;

    Usuario->OnExit = [this](ui::TObject *s) { UsuarioExit(s); };
    Usuario->OnKeyPress = [this](ui::TObject *s, char &k) { EditKeyPress(s, k); };
    Senha->OnKeyPress = [this](ui::TObject *s, char &k) { EditKeyPress(s, k); };
    OnActivate = [this](ui::TObject *s) { FormActivate(s); };
    OnShow = [this](ui::TObject *s) { FormShow(s); };
    OnClose = [this](ui::TObject *s, ui::TCloseAction &a) { FormClose(s, a); };
}

TF_Login_Confirmacao::~TF_Login_Confirmacao() {
    if (Database_Login) Database_Login->Close();
}

// Each activation puts the signed-in user's name in the field, whatever it held before.
void TF_Login_Confirmacao::FormActivate(ui::TObject *) { Usuario->SetText(UsuarioBanco()); }

void TF_Login_Confirmacao::FormShow(ui::TObject *) {
    if (Usuario->Text().isEmpty()) Usuario->SetText(UsuarioBanco());
    // Close comes first so that Open runs the statement again.
    Query1->Close();
    Query1->Open();
}

void TF_Login_Confirmacao::FormClose(ui::TObject *, ui::TCloseAction &) { Database_Login->Close(); }

void TF_Login_Confirmacao::UsuarioExit(ui::TObject *) { Usuario->SetText(Usuario->Text().toUpper()); }

// Esc cancels from either field, while Enter confirms only in the password. Setting Key to zero
// consumes the key, so the edit does not handle it as well.
void TF_Login_Confirmacao::EditKeyPress(ui::TObject *Sender, char &Key) {
    if (Key == 27) {
        Key = 0;
        B_CancelaClick(Sender);
    } else if (Key == 13 && Sender == Senha) {
        Key = 0;
        B_OKClick(Sender);
    }
}

bool TF_Login_Confirmacao::ConfereSenha(const QString &usuario, const QString &senha) {
    // A connection left from an earlier check would say nothing about the pair typed now.
    Database_Login->Close();
    // An empty password is never a password: libpq would fall back on the
    // password file or the environment.
    if (usuario.trimmed().isEmpty() || senha.isEmpty()) return false;
    try {
        data::TDatabase *shared = data::TDatabase::FindDatabase("Data_Base");
        PGconn *sharedConn = shared ? shared->Handle() : nullptr;
        // The ERP writes user names in capitals; the server's roles are the
        // same names folded to lower case.
        Database_Login->ConnectionString = ParametrosDoLogin(sharedConn, usuario.trimmed().toLower(), senha);
        Database_Login->Params.clear();
        Database_Login->Params << "SERVER NAME=" + (sharedConn ? QString::fromUtf8(PQhost(sharedConn)) : QString())
                               << "USER NAME=" + usuario.trimmed();
        // As a local object it clears the connection string on every way out, including an
        // exception from Open.
        struct Esquece {
            QString &s;
            ~Esquece() { s.clear(); }   // the password is not kept
        } esquece{Database_Login->ConnectionString};
        Database_Login->Open();
        PGconn *c = Database_Login->Handle();
        if (!c) return false;
        // libpq reports here whether the server asked for a password and got one; only then does
        // an open connection prove that the password is right.
        if (PQconnectionUsedPassword(c)) return true;
        // The server let the user in without asking for the password (trust
        // or peer authentication): the login proves nothing, so the password
        // is checked against the role's stored verifier by the server.
        const QByteArray u = usuario.trimmed().toLower().toUtf8(), p = senha.toUtf8();
        const char *values[2] = {u.constData(), p.constData()};
        // The pair travels as parameters and not as part of the SQL text. The last argument asks
        // for results in text format, where a true boolean reads "t"; an error, a null or another
        // row count is a refusal.
        PGresult *r = PQexecParams(c, "SELECT vorna.confere_senha($1, $2)", 2, nullptr, values, nullptr, nullptr, 0);
        const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 && !PQgetisnull(r, 0, 0) &&
                        qstrcmp(PQgetvalue(r, 0, 0), "t") == 0;
        PQclear(r);
        // This login was accepted without proof of the password, so the connection does not stay
        // open after a refusal.
        if (!ok) Database_Login->Close();
        return ok;
    } catch (const std::exception &) {
        Database_Login->Close();
        return false;
    }
}

void TF_Login_Confirmacao::B_OKClick(ui::TObject *) {
    // If Open throws, the handler ends here and the password is not tried.
    Query1->Close();
    Query1->Open();
    const QString usuario = Usuario->Text();
    if (ConfereSenha(usuario, Senha->Text())) {
        // Keeps the name as it stands in the field, not the lower-case form used for the login.
        current_user = usuario;
        conectou = true;
        Termina(ui::mrOk);
        return;
    }
    conectou = false;
    // A refused password is not left in the field to be sent again.
    Senha->SetText("");
    ui::MessageDlg("Senha e usuário não combinam !", ui::mtError, {ui::mbOK});
    Senha->SetFocus();
}

void TF_Login_Confirmacao::B_CancelaClick(ui::TObject *) {
    conectou = false;
    Termina(ui::mrCancel);
}

// A modal result has a meaning only while the form runs modally; shown any other way, the form is
// closed directly.
void TF_Login_Confirmacao::Termina(ui::TModalResult r) {
    if (Modal()) SetModalResult(r);
    else Close();
}

void TF_Login_Confirmacao::Cancel1Click(ui::TObject *Sender) { B_CancelaClick(Sender); }

// Works on the name left in the dialog's field, so the dialog must exist. No row, a null or a
// value other than 1 means no; a database error goes to the caller.
bool permiteClienteDevRomaneio() {
    if (!F_Login_Confirmacao) return false;
    auto q = std::make_unique<data::TQuery>();
    q->SQL() << "SELECT PERMITE_CLIENTE_DEV_ROMANEIO FROM VORNA_RH.FUNCIONARIO WHERE USERNAME = :USUARIO";
    q->ParamByName("USUARIO").SetAsString(F_Login_Confirmacao->Usuario->Text());
    q->Open();
    return !q->IsEmpty() && !q->Fields(0)->IsNull() && q->Fields(0)->AsInteger() == 1;
}
