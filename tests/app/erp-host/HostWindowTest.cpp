// The host window when the server drops its session: it says so once, refuses
// to open screens on the dead connection, and a new connection handed over
// from the "Sessão" menu brings the library back without a restart.
#include "erp-host/Host.h"
#include "erp-host/HostWindow.h"

#include "frame/U_Datamodule_Library.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"
#include "ServicosDemoTeste.h"

#include <QAction>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QThread>
#include <gtest/gtest.h>

#include <libpq-fe.h>

namespace {

host::HostOptions options() {
    host::HostOptions o;
    o.conninfo = testdb::ConnectionString("operador");
    o.libraryPath = ERP_BINARY_DIR "/libK40213_QV52704.so";
    return o;
}

// Connected, the session rows written, the library loaded and handed the
// connection, as erp-host starts.
bool Start(host::Host &h) { return h.Connect() && h.WriteSessionRows() && h.LoadLibrary() && h.HandOver(); }

void terminateBackend(PGconn *victim) {
    PGconn *admin = testdb::Connect("postgres");
    const QByteArray pid = QByteArray::number(PQbackendPID(victim));
    const char *values[] = {pid.constData()};
    PQclear(PQexecParams(admin, "SELECT pg_terminate_backend($1::int, 5000)", 1, nullptr, values, nullptr,
                         nullptr, 0));
    PQfinish(admin);
}

TEST(HostWindow, LostConnectionIsToldOnceAndANewOneIsHandedOver) {
    host::Host h(options());
    ASSERT_TRUE(Start(h));
    ui::ScriptedDialogs dlg;
    host::HostWindow w(h);
    EXPECT_FALSE(h.ConnectionLost());
    EXPECT_EQ(w.statusBar()->currentMessage(), "Conectado — DBSync concluído");

    terminateBackend(h.Context().conn);
    bool lost = false;
    for (int i = 0; i < 50 && !(lost = h.ConnectionLost()); ++i) QThread::msleep(20);
    ASSERT_TRUE(lost);

    dlg.ClearMessages();
    w.Refresh();
    w.Refresh();
    EXPECT_TRUE(w.SayIfConnectionLost());
    ASSERT_EQ(dlg.Messages().size(), 1u) << "one message, not one per action";
    EXPECT_TRUE(dlg.Last().text.startsWith("A conexão com o banco de dados foi perdida."));
    EXPECT_TRUE(w.statusBar()->currentMessage().startsWith("A conexão com o banco de dados foi perdida."));

    PGconn *dead = h.Context().conn;
    w.Reconnect();
    EXPECT_NE(h.Context().conn, dead);
    EXPECT_FALSE(h.ConnectionLost());
    EXPECT_EQ(w.statusBar()->currentMessage(), "Conectado — DBSync concluído");
    // The library works in the new session.
    EXPECT_EQ(UsuarioBanco(), "OPERADOR");
    EXPECT_EQ(EmpresaAtual().toInt(), 1);

    // A second loss is told again.
    dlg.ClearMessages();
    terminateBackend(h.Context().conn);
    for (int i = 0; i < 50 && !h.ConnectionLost(); ++i) QThread::msleep(20);
    EXPECT_TRUE(w.SayIfConnectionLost());
    EXPECT_EQ(dlg.Messages().size(), 1u);
    h.Shutdown();
}

QAction *MenuAction(QMainWindow &w, const QString &text) {
    for (QAction *menu : w.menuBar()->actions())
        if (menu->menu())
            for (QAction *a : menu->menu()->actions())
                if (a->text() == text) return a;
    return nullptr;
}

// The window's demonstration, run twice on the demo rows: each run succeeds,
// the accounts' folders are the ones they had, and the library keeps the
// window's whole session (not only the language a step handed over).
TEST(HostWindow, TheDemonstrationRunsAgainAndLeavesTheSettingsAndTheSession) {
    testdb::Reset();
    ASSERT_NO_THROW(testdb::LoadDemo());
    ASSERT_NE(teste::ServicosDemoEmPortaLivre(), 0);
    QTemporaryDir remessa, retorno;
    testdb::Exec("UPDATE vorna_fin.parametro_pagamento_eletronico SET diretorio_arquivo_remessa = $1, "
                 "diretorio_arquivo_retorno = $2",
                 {remessa.path() + "/", retorno.path() + "/"});
    const QString pastas = "select string_agg(distinct diretorio_arquivo_remessa, ',') "
                           "from vorna_fin.parametro_pagamento_eletronico";
    {
        host::Host h(options());
        ASSERT_TRUE(Start(h));
        ui::ScriptedDialogs dlg;
        host::HostWindow w(h);
        QAction *demo = MenuAction(w, "&Demonstração");
        ASSERT_TRUE(demo);
        for (int vez = 1; vez <= 2; ++vez) {
            SCOPED_TRACE(vez);
            demo->trigger();
            const QString painel = w.findChild<QTextEdit *>()->toPlainText();
            EXPECT_EQ(w.statusBar()->currentMessage(), "Demonstração concluída") << painel.toStdString();
            EXPECT_EQ(testdb::Scalar(pastas).toString(), remessa.path() + "/");
            MenuAction(w, "&Atualizar")->trigger();
            const QString sessao = DataModule_Library->Database1->Params.join(" | ");
            for (const char *nome : {"LANGUAGE", "DEFAULT COMPANY", "SERVER NAME", "USER NAME"})
                EXPECT_TRUE(sessao.contains(nome)) << nome << " in " << sessao.toStdString();
            EXPECT_TRUE(w.findChild<QTextEdit *>()->toPlainText().contains("SERVER NAME"));
        }
        h.Shutdown();
    }
    testdb::Reset();
}

} // namespace
