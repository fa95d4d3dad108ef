// Password re-entry against the real server: the right password confirms, a
// wrong one (also the right one in other letter case) is refused and the
// dialog stays open; the shared connection is not touched.
#include "frame/FrameFixture.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace {

const char *kRole = "conf_senha_teste";
const char *kSenha = "Segredo#Certo1";

class PasswordDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The development cluster trusts its socket: the server then checks
        // the password through the stored verifier (vorna.confere_senha).
        PGconn *su = testdb::Connect("postgres");
        frametest::Sql(su, QString("DROP ROLE IF EXISTS %1").arg(kRole));
        frametest::Sql(su, QString("CREATE ROLE %1 LOGIN PASSWORD '%2' IN ROLE vorna_user").arg(kRole, kSenha));
        PQfinish(su);
    }
    static void TearDownTestSuite() {
        PGconn *su = testdb::Connect("postgres");
        try {
            frametest::Sql(su, QString("DROP ROLE IF EXISTS %1").arg(kRole));
        } catch (...) {
        }
        PQfinish(su);
    }
    void SetUp() override {
        host = testdb::Connect(kRole);
        dm = new TDataModule_Library(nullptr);
        dm->Database1->SetHandle(host);
        F_Login_Confirmacao = ui::CreateForm<TF_Login_Confirmacao>(nullptr);
    }
    void TearDown() override {
        ui::FreeAndNil(F_Login_Confirmacao);
        dm->Free();
        PQfinish(host);
    }
    PGconn *host = nullptr;
    TDataModule_Library *dm = nullptr;
};

} // namespace

TEST_F(PasswordDialog, RightPasswordConfirmsWrongOnesAreRefusedAndTheDialogStaysOpen) {
    ui::ScriptedDialogs dlg;
    TF_Login_Confirmacao *d = F_Login_Confirmacao;
    int rounds = 0;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        ASSERT_EQ(f, d);
        EXPECT_EQ(d->Usuario->Text(), "CONF_SENHA_TESTE");   // the session's user
        struct Try { QString senha; bool aceita; };
        const Try tries[] = {{"errada", false}, {"segredo#certo1", false}, {"", false}, {kSenha, true}};
        for (const Try &t : tries) {
            ++rounds;
            d->Senha->SetText(t.senha);
            if (t.aceita) {
                char enter = 13;   // Enter in the password runs OK
                d->HandleKeyPress(d->Senha, enter);
            } else {
                d->B_OK->Click();
            }
            EXPECT_EQ(d->conectou, t.aceita) << t.senha.toStdString();
            if (!t.aceita) {
                ASSERT_FALSE(dlg.Messages().empty());
                EXPECT_EQ(dlg.Last().text, QStringLiteral("Senha e usuário não combinam !"));
                EXPECT_EQ(dlg.Last().type, ui::mtError);
                EXPECT_EQ(d->ModalResult(), ui::mrNone);   // still open
                dlg.ClearMessages();
            }
        }
    };
    EXPECT_EQ(d->ShowModal(), ui::mrOk);
    EXPECT_EQ(rounds, 4);
    EXPECT_TRUE(d->conectou);
    EXPECT_EQ(d->current_user, "CONF_SENHA_TESTE");
    EXPECT_TRUE(dlg.Messages().empty());
    // The check's own connection is gone once the dialog closed; the shared
    // one still works in the same session.
    EXPECT_FALSE(d->Database_Login->Connected());
    EXPECT_FALSE(d->Database_Login->ConnectionString.contains(kSenha));   // not kept
    EXPECT_FALSE(d->Database_Login->Params.join('\n').contains(kSenha));
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);
    EXPECT_EQ(frametest::Valor(host, "SELECT current_user"), kRole);
    EXPECT_EQ(dm->Database1->Handle(), host);
}

TEST_F(PasswordDialog, EscCancelsAndAnotherUserNeedsHisOwnPassword) {
    ui::ScriptedDialogs dlg;
    TF_Login_Confirmacao *d = F_Login_Confirmacao;
    dlg.OnModal = [&](ui::TCustomForm *) {
        d->Senha->SetText(kSenha);
        char esc = 27;
        d->HandleKeyPress(d->Senha, esc);
    };
    EXPECT_EQ(d->ShowModal(), ui::mrCancel);
    EXPECT_FALSE(d->conectou);

    // A user name without a stored password (operador) is refused whatever is typed.
    EXPECT_FALSE(d->ConfereSenha("OPERADOR", kSenha));
    EXPECT_FALSE(d->ConfereSenha("NINGUEM", kSenha));
    EXPECT_TRUE(d->ConfereSenha("CONF_SENHA_TESTE", kSenha));
}

TEST_F(PasswordDialog, ReturnRightOfTheConfirmedEmployee) {
    // the rows as an administrator writes them: a plain user ties no login to a row
    testdb::Exec("DELETE FROM VORNA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO IN (90101, 90102)");
    testdb::Exec("INSERT INTO VORNA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, PERMITE_CLIENTE_DEV_ROMANEIO)"
                         " VALUES (90101, 'Conferente', 'CONF_SENHA_TESTE', 1), (90102, 'Outro', 'OUTRO', 0)");
    F_Login_Confirmacao->Usuario->SetText("CONF_SENHA_TESTE");
    EXPECT_TRUE(permiteClienteDevRomaneio());
    F_Login_Confirmacao->Usuario->SetText("OUTRO");
    EXPECT_FALSE(permiteClienteDevRomaneio());
    F_Login_Confirmacao->Usuario->SetText("SEM_CADASTRO");
    EXPECT_FALSE(permiteClienteDevRomaneio());
    frametest::Sql(host, "DELETE FROM VORNA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO IN (90101, 90102)");
}
