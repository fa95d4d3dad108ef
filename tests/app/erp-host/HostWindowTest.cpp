// The host window when the server drops its session: it says so once, refuses
// to open screens on the dead connection, and a new connection handed over
// from the "Sessão" menu brings the library back without a restart.
#include "erp-host/Host.h"
#include "erp-host/HostWindow.h"

#include "frame/U_Rotinas_Banco.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <QStatusBar>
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
    ASSERT_TRUE(h.Connect());
    ASSERT_TRUE(h.WriteSessionRows());
    ASSERT_TRUE(h.LoadLibrary());
    ASSERT_TRUE(h.HandOver());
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

} // namespace
