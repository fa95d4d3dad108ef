// The error dialog after the hand-over: an exception escaping a screen's
// handler is shown with the database's readable text and the technical one
// kept for copying; without the database the technical text is shown; the
// accounting errors ("CTB_ONLINE") open the inconsistency report of this
// session only.
#include "frame/FrameFixture.h"
#include "frame/K40213_QV52704.h"
#include "frame/forms/U_Erro.h"
#include "frame/forms/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Ui.h"
#include "support/TestDb.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <dlfcn.h>
#include <libpq-fe.h>

#include <functional>

namespace {

// A screen of the library with one button whose handler does `acao`.
class TelaDeTeste : public ui::TForm {
public:
    // The action is copied into the click handler, so a temporary lambda may be passed in.
    explicit TelaDeTeste(std::function<void()> acao) : ui::TForm(nullptr) {
        SetName("F_TelaDeTeste");
        B_Grava = ui::Make<ui::TButton>(this, "B_Grava", this);
        B_Grava->SetCaption("&Grava");
        B_Grava->OnClick = [acao](ui::TObject *) { acao(); };
    }
    ui::TButton *B_Grava;
};

// The user's click on the button, delivered by the toolkit.
void ClicaComoUsuario(ui::TButton *b) {
    // Clicking the widget, instead of calling OnClick, sends the exception along the road a real
    // click takes. The assertion returns from this helper only; the calling test goes on.
    auto *w = qobject_cast<QAbstractButton *>(b->Widget());
    ASSERT_NE(w, nullptr);
    w->click();
}

// What one modal form showed, noted while it was open. tecnica and copiado are filled for the
// error dialog only, linhas for the inconsistency report only.
struct Visto {
    QString classe, memo, tecnica, copiado;
    int linhas = 0;
};

// Starts the library, hands it a connection through DBSync and answers its modal forms from a
// script. Each form that opens adds one entry to vistos, so the size of vistos tells how many
// forms a click brought up and an empty vistos means none.
class ErrorDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // The error dialog must exist once the library has started, before any connection is
        // handed over.
        frame::IniciaBiblioteca();
        ASSERT_NE(F_Erro, nullptr);
        host = testdb::Connect("operador");
        DBSync(host);
        dlg = std::make_unique<ui::ScriptedDialogs>();
        // Stands in for the user: it reads what the form shows, closes it and records it. The
        // class of the form decides what is read.
        dlg->OnModal = [this](ui::TCustomForm *f) {
            Visto v;
            v.classe = f->className();
            if (auto *e = dynamic_cast<TF_Erro *>(f)) {
                v.memo = e->Memo1->Text().trimmed();
                v.tecnica = e->sMensagemTecnica;
                // The menu item is clicked while the dialog is open, and the clipboard is read
                // straight after, so copiado is what this very dialog copied.
                e->Copiarinformaestcnicas1->Click();
                v.copiado = QGuiApplication::clipboard()->text();
                // Enter closes it ("Fechar").
                ui::Word key = ui::VK_RETURN;
                e->HandleKeyDown(e->Memo1, key, {});
                EXPECT_EQ(e->ModalResult(), ui::mrOk);
            } else if (auto *r = dynamic_cast<TF_ProcessarContabilizacaoInconsistencia *>(f)) {
                // The rows are counted while the report is open, because they are gone from the
                // table by the time the click that opened it returns.
                v.linhas = r->Q_Inconsistencia->RecordCount();
                ASSERT_TRUE(r->Relatorio->Prepare());
                // Only the first page is read, so the texts a test looks for have to be on it.
                v.memo = r->Relatorio->Pages(0).Texts().join('\n');
                f->Close();
            }
            vistos.push_back(v);
        };
    }
    // The order matters: the scripted dialogs go first, then the library shuts down, and the
    // connection it was given in DBSync is closed last.
    void TearDown() override {
        dlg.reset();
        LibExit();
        PQfinish(host);
    }
    PGconn *host = nullptr;
    std::unique_ptr<ui::ScriptedDialogs> dlg;
    std::vector<Visto> vistos;
};

} // namespace

TEST_F(ErrorDialog, HandlerExceptionAfterDBSyncShowsTheReadableTextAndKeepsTheTechnicalOne) {
    // The fixed key is cleared before and after the test, so that each run starts without the row.
    frametest::Sql(host, "DELETE FROM VORNA.NOTIFICACAO WHERE ID_NOTIFICACAO = 990001");
    TelaDeTeste tela([] {
        // The same key twice: the server refuses the second row.
        for (int i = 0; i < 2; ++i) {
            data::TQuery q;
            q.SQL() << "INSERT INTO VORNA.NOTIFICACAO (ID_NOTIFICACAO, DATA_CRIACAO, TIPO) VALUES (990001, LOCALTIMESTAMP, 'E')";
            q.ExecSQL();
        }
    });
    tela.Show();
    ClicaComoUsuario(tela.B_Grava);
    ASSERT_EQ(vistos.size(), 1u);
    // The reference points into vistos and is good only while nothing is added to it or cleared.
    const Visto &v = vistos[0];
    EXPECT_EQ(v.classe, "TF_Erro");
    EXPECT_EQ(v.memo, QStringLiteral("Registro já cadastrado: já existe um registro com esta chave."));
    EXPECT_TRUE(v.tecnica.contains("duplicate key")) << v.tecnica.toStdString();
    // The copied text is a heading, the shown text, an empty line, a second heading and the
    // technical text, in that order.
    EXPECT_EQ(v.copiado, "****** Mensagem Exibida ******\n" + v.memo + "\n\n****** Mensagem Técnica ******\n" + v.tecnica);
    EXPECT_TRUE(tela.Visible());   // the screen stays open
    frametest::Sql(host, "DELETE FROM VORNA.NOTIFICACAO WHERE ID_NOTIFICACAO = 990001");
}

// Three ways to name the column are tried: a label linked to the edit, a label standing beside it,
// and no edit at all, where the column's own name appears in upper case. The label's "&" and its
// closing colon do not reach the message, which ends in its own full stop.
TEST_F(ErrorDialog, AMissingRequiredFieldIsNamedByTheScreensLabel) {
    // The server refuses a NULL column; the screen shows that field as "Código" (its
    // label focuses the edit) and the description as "Descrição:" (the label beside it).
    struct Caso {
        const char *coluna, *esperado;
    };
    for (const Caso &c : {Caso{"codigo_unidade_medida", "Campo obrigatório não informado: Código."},
                          Caso{"descricao", "Campo obrigatório não informado: Descrição."},
                          Caso{"sigla", "Campo obrigatório não informado: SIGLA."}}) {
        SCOPED_TRACE(c.coluna);
        // The same fixture serves all three cases, so the previous case's entry has to go before
        // the size is checked again.
        vistos.clear();
        const QString coluna = c.coluna;
        TelaDeTeste tela([coluna] {
            data::TQuery q;
            q.SQL() << QString("SELECT pg_temp.falta('%1')").arg(coluna);
            q.Open();
        });
        // The function belongs to the session's temporary schema, so it must be created in the
        // session where the click calls it, and before that click. It must also be called with the
        // pg_temp prefix, as the server does not look there for unqualified function names. OR
        // REPLACE lets the later cases define it again.
        data::TQuery criar;
        // The error carries the server's usual wording and code for a NULL column, without a
        // failed insert. The column is named in the message text only, since RAISE sets no
        // separate column field here.
        criar.SQL() << "CREATE OR REPLACE FUNCTION pg_temp.falta(c text) RETURNS int LANGUAGE plpgsql AS $$"
                       " BEGIN RAISE not_null_violation USING MESSAGE = format('null value in column \"%s\" of relation \"unidade_medida\" violates not-null constraint', c); END $$";
        criar.ExecSQL();
        auto *codigo = ui::Make<ui::TDBEdit>(&tela, "DBEdit1", &tela);
        codigo->SetDataField("CODIGO_UNIDADE_MEDIDA");
        codigo->SetBounds(80, 10, 60, 21);
        auto *rotulo = ui::Make<ui::TLabel>(&tela, "Label1", &tela);
        rotulo->SetCaption("&Código");
        rotulo->SetBounds(400, 200, 40, 13);   // far away: the focus link names it
        rotulo->FocusControl = codigo;
        auto *descricao = ui::Make<ui::TDBEdit>(&tela, "DBEdit2", &tela);
        descricao->SetDataField("DESCRICAO");
        descricao->SetBounds(80, 40, 200, 21);
        auto *outro = ui::Make<ui::TLabel>(&tela, "Label2", &tela);
        outro->SetCaption("Descrição:");
        // This label has no focus link; its place ties it to the edit. It spans 10 to 60 across,
        // just left of the edit at 80, and 44 to 57 down, within the edit's 40 to 61.
        outro->SetBounds(10, 44, 50, 13);
        tela.Show();
        ClicaComoUsuario(tela.B_Grava);
        ASSERT_EQ(vistos.size(), 1u);
        EXPECT_EQ(vistos[0].memo, QString::fromUtf8(c.esperado));
    }
}

TEST_F(ErrorDialog, WithoutTheReadableTextTheTechnicalTextIsShown) {
    // The host's transaction broke: every statement of the session fails,
    // the readable-text query too.
    frametest::Sql(host, "BEGIN");
    // The division by zero is meant to fail, so it is sent directly: the Sql helper would throw.
    // From here until the rollback the server refuses the session's ordinary statements.
    PQclear(PQexec(host, "SELECT 1/0"));
    // This exception never touches the server, so the broken transaction affects only the search
    // for a readable text.
    TelaDeTeste tela([] { throw data::Exception("Falha ao gravar o título 123: conexão perdida"); });
    tela.Show();
    ClicaComoUsuario(tela.B_Grava);
    // The rollback comes before the assertions, so that a failed one still leaves TearDown a
    // session out of its broken transaction.
    frametest::Sql(host, "ROLLBACK");
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].classe, "TF_Erro");
    EXPECT_EQ(vistos[0].memo, QStringLiteral("Falha ao gravar o título 123: conexão perdida"));
    EXPECT_EQ(vistos[0].tecnica, QStringLiteral("Falha ao gravar o título 123: conexão perdida"));
}

TEST_F(ErrorDialog, ALostConnectionSaysSoAndKeepsTheServersWords) {
    // The server drops the host's session (an administrator ends it).
    PGconn *admin = testdb::Connect("postgres");
    const QByteArray pid = QByteArray::number(PQbackendPID(host));
    const char *values[] = {pid.constData()};
    // The second argument makes the server wait up to 5000 ms for the session to end, so the click
    // that follows does not race with its closing.
    PQclear(PQexecParams(admin, "SELECT pg_terminate_backend($1::int, 5000)", 1, nullptr, values, nullptr, nullptr, 0));
    PQfinish(admin);
    // The client learns of the dropped session on its next use, which is this query.
    TelaDeTeste tela([] {
        data::TQuery q;
        q.SQL() << "SELECT 1 FROM DUAL";
        q.Open();
    });
    tela.Show();
    ClicaComoUsuario(tela.B_Grava);
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].memo, QStringLiteral("A conexão com o banco de dados foi perdida."));
    // The technical text opens with the readable sentence on a line of its own, followed by the
    // server's message. "terminat" fits more than one ending of the server's word.
    EXPECT_TRUE(vistos[0].tecnica.startsWith("A conexão com o banco de dados foi perdida.\n"));
    EXPECT_TRUE(vistos[0].tecnica.contains("terminat")) << vistos[0].tecnica.toStdString();
    EXPECT_TRUE(vistos[0].copiado.contains(vistos[0].tecnica));
}

TEST_F(ErrorDialog, EmptyReadableTextStillCopiesBothHeadings) {
    // The fields are set by hand and no dialog opens. With an empty shown text, three line breaks
    // remain between the headings: one after the first heading and two before the second.
    F_Erro->Memo1->SetText(QString());
    F_Erro->sMensagemTecnica = "ORA-00001";
    EXPECT_EQ(F_Erro->InformacoesTecnicas(),
              QStringLiteral("****** Mensagem Exibida ******\n\n\n****** Mensagem Técnica ******\nORA-00001"));
}

TEST_F(ErrorDialog, AccountingErrorShowsThisSessionsInconsistenciesAndClearsOnlyThem) {
    // The table is emptied first, because the counts below cover all sessions.
    testdb::Exec("DELETE FROM VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO");
    testdb::Exec("INSERT INTO VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO (SESSAO, CODIGO_EMPRESA, DATA, CHAVE, ESPECIE,"
                 " DOCUMENTO, DESCRICAO_ERRO) VALUES ('outra', 1, DATE '2024-01-02', 'K9', 'NFE', '9', 'de outro usuário')");
    // This entry goes in through the host's connection so that it belongs to the session the
    // library works in. The row above carries the session name "outra" and must neither be listed
    // nor deleted.
    frametest::Sql(host, "SELECT pkg_inconsistencia_contabil.adiciona_inconsistencia(1, DATE '2024-05-06', 'TP-77',"
                         " 'DUPLICATA', '000123', 'Conta contábil não informada para o histórico 12')");
    // The mark CTB_ONLINE inside the message, not the exception's class, leads to the report.
    TelaDeTeste tela([] { throw data::EDatabaseError("ERRO: ORA-20100: CTB_ONLINE - contabilização com inconsistências"); });
    tela.Show();
    ClicaComoUsuario(tela.B_Grava);
    ASSERT_EQ(vistos.size(), 1u);   // the report, never the error dialog
    EXPECT_EQ(vistos[0].classe, "TF_ProcessarContabilizacaoInconsistencia");
    EXPECT_EQ(vistos[0].linhas, 1);
    // The date is stored as 2024-05-06 and must be printed day first.
    for (const char *t : {"Relação Inconsistências Contabilização", "TP-77", "DUPLICATA", "000123", "06/05/2024",
                          "Conta contábil não informada para o histórico 12", "Vorna - Sistemas Corporativos - RB"})
        EXPECT_TRUE(vistos[0].memo.contains(t)) << t;
    EXPECT_FALSE(vistos[0].memo.contains("de outro usuário"));
    // This session's rows and the package's state are gone; the other user's stay.
    EXPECT_EQ(frametest::Valor(host, "SELECT count(*) FROM VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO"), "1");
    EXPECT_EQ(frametest::Valor(host, "SELECT sessao FROM VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO"), "outra");
    EXPECT_EQ(frametest::Valor(host, "SELECT count(*) FROM VORNA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE"
                                     " WHERE sessao = vorna.sessao_atual()"), "0");

    // Nothing recorded: no screen, no dialog.
    vistos.clear();
    // The handler throws the same error again, but the first report used up this session's
    // entries. Even the ordinary error dialog stays away: vistos would record a form and Messages
    // a message box.
    ClicaComoUsuario(tela.B_Grava);
    EXPECT_TRUE(vistos.empty());
    EXPECT_TRUE(dlg->Messages().empty());

    // Only the exact upper-case mark takes that road.
    TelaDeTeste outra([] { throw data::Exception("falha ctb_online minúsculo"); });
    outra.Show();
    ClicaComoUsuario(outra.B_Grava);
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0].classe, "TF_Erro");
    // Removes the other session's row, which the library rightly left in place.
    testdb::Exec("DELETE FROM VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO");
}

TEST_F(ErrorDialog, AnErrorWhileTheDialogIsUpIsShownAfterItCloses) {
    std::vector<QString> mostradas;
    // This replaces the fixture's callback, so vistos stays empty here and the callback must close
    // the dialog itself.
    dlg->OnModal = [&](ui::TCustomForm *f) {
        auto *e = static_cast<TF_Erro *>(f);
        mostradas.push_back(e->sMensagemTecnica);
        if (mostradas.size() == 1) {
            // Another screen's handler fails while the first error is on screen.
            ui::Dispatcher::Run(e, [] { throw data::Exception("segundo erro"); });
            EXPECT_EQ(mostradas.size(), 1u);
        }
        e->SpeedButton1->Click();
    };
    TelaDeTeste tela([] { throw data::Exception("primeiro erro"); });
    tela.Show();
    ClicaComoUsuario(tela.B_Grava);
    // The order counts as well as the number: the waiting error comes second.
    EXPECT_EQ(mostradas, (std::vector<QString>{"primeiro erro", "segundo erro"}));
}

// The same road inside the built library, as the host loads it: after its
// DBSync a failing handler of one of its screens reaches its F_Erro.
TEST(ErrorDialogInTheLibrary, HandlerExceptionAfterDBSyncReachesTheLibrarysErrorDialog) {
    // Every symbol below is fetched through this handle, so F_Erro, the dispatcher and the dialog
    // hook are the library's own and not those linked into the test program.
    void *so = dlopen(ERP_BINARY_DIR "/libK40213_QV52704.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_TRUE(so) << dlerror();
    auto dbsync = reinterpret_cast<TDBSync>(dlsym(so, "DBSync"));
    auto libexit = reinterpret_cast<TLibExit>(dlsym(so, "LibExit"));
    auto erro = reinterpret_cast<TF_Erro **>(dlsym(so, "F_Erro"));
    // C++ functions are looked up by their mangled names, which include the parameter types. If a
    // signature changes, the lookup gives null and the assertion below stops the test before a bad
    // call.
    auto setDialogs = reinterpret_cast<ui::IDialogs *(*)(ui::IDialogs *)>(dlsym(so, "_ZN2ui10SetDialogsEPNS_8IDialogsE"));
    using RunFn = bool (*)(ui::TObject *, const std::function<void()> &);
    auto run = reinterpret_cast<RunFn>(dlsym(so, "_ZN2ui10Dispatcher3RunEPNS_7TObjectERKSt8functionIFvvEE"));
    ASSERT_TRUE(dbsync && libexit && erro && setDialogs && run);
    ui::ScriptedDialogs dlg;
    // The previous dialogs are kept and put back before dlg, a local object, goes out of scope.
    ui::IDialogs *anterior = setDialogs(&dlg);
    QString classe, texto;
    dlg.OnModal = [&](ui::TCustomForm *f) {
        classe = f->className();
        if (auto *e = dynamic_cast<TF_Erro *>(f)) texto = e->Memo1->Text().trimmed();
        // The result is set directly to let the modal call end, whichever form opened.
        f->SetModalResult(ui::mrOk);
    };
    PGconn *host = testdb::Connect("operador");
    dbsync(host);
    ASSERT_NE(*erro, nullptr);
    // The handler is run through the library's dispatcher with no sender. The leading "ERRO:
    // ORA-20001: " must not appear in the shown text.
    run(nullptr, [] { throw data::Exception("ERRO: ORA-20001: Título já baixado."); });
    EXPECT_EQ(classe, "TF_Erro");
    EXPECT_EQ(texto, QStringLiteral("Título já baixado."));
    libexit();
    // Leaving the library also resets its pointer to null; the connection is still open at this
    // moment and is closed last.
    EXPECT_EQ(*erro, nullptr);
    setDialogs(anterior);
    PQfinish(host);
}

// A later unit's module-wide object after the error dialog: created after it
// and before the data module, freed after it and before the data module.
TEST(ObjetosGlobais, StartUpAndLibExitKeepTheirOrder) {
    // The list is static because the registered callbacks stay registered after this test returns
    // and write to it on later starts and exits.
    static std::vector<QString> eventos;
    auto estado = [](const char *passo) {
        eventos.push_back(QString("%1 erro=%2 dm=%3")
                              .arg(passo)
                              .arg(F_Erro != nullptr)
                              .arg(DataModule_Library != nullptr));
    };
    // The static flag registers the object once, even if the test body runs again in the same
    // process; a second registration would double the events.
    static const bool registrado =
        frame::RegistraObjetoGlobal(frame::OrdemErro + 5, "Teste", [estado] { estado("cria"); },
                                    [estado] { estado("libera"); });
    ASSERT_TRUE(registrado);
    // An already started library is stopped first, so that the start below creates everything
    // anew. That exit can record a "libera", so the list is cleared after it.
    if (frame::BibliotecaIniciada()) LibExit();
    eventos.clear();
    // Emptied to prove that starting the library sets the date format.
    ShortDateFormat.clear();
    frame::IniciaBiblioteca();
    EXPECT_EQ(ShortDateFormat, "dd/mm/yyyy");
    EXPECT_NE(DataModule_Library, nullptr);
    LibExit();
    EXPECT_EQ(DataModule_Library, nullptr);
    // At creation the error dialog exists and the data module does not. At release the dialog is
    // already gone and the data module still stands, so the exit does not simply reverse the
    // start.
    EXPECT_EQ(eventos, (std::vector<QString>{"cria erro=1 dm=0", "libera erro=0 dm=1"}));
}
