// "erp-host boletos-matricial": the host's slip query over demo titles handed
// to a form's export with a matrix-printer component, the job into a PDF.
#include "erp-host/HostCommands.h"

#include "platform/data/Data.h"
#include "support/TestDb.h"

#include <QFile>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>

namespace {

// Drives the command twice over the same demo titles: a full print into a PDF, then a variant it
// does not know.
TEST(BoletosMatricialCmd, AVarianteImprimeENumeraOsTitulosDeDemonstracao) {
    testdb::Reset();
    testdb::LoadDemo();
    PGconn *conexao = testdb::Connect("operador");
    auto db = std::make_unique<data::TDatabase>();
    db->DatabaseName = "Data_Base";
    db->SetHandle(conexao);
    QStringList saida;
    // Returns -1 when the command is not registered, a code that matches neither the 0 nor the 2
    // expected below.
    auto executa = [&](const QStringList &args) {
        const host::HostCommand *cmd = host::FindCommand("boletos-matricial");
        if (!cmd) return -1;
        host::HostContext ctx;
        ctx.conn = conexao;
        ctx.library = dlopen(nullptr, RTLD_NOW);
        const host::SayHook antes = host::SetSayHook([&saida](const QString &l) { saida << l; });
        const int rc = cmd->run(ctx, args);
        host::SetSayHook(antes);
        return rc;
    };
    QTemporaryDir dir;
    const QString pdf = dir.filePath("boletos.pdf");
    EXPECT_EQ(executa({"--variante", "bradesco", "--titulos", "9241,9242,9243", "--primeiro", "1000", "--pdf", pdf}), 0)
        << saida.join("\n").toStdString();
    // Numbers run on from --primeiro in the order of the titles: 9241 takes 1000, 9242 takes 1001
    // and 9243 takes 1002. The whole list is compared, so an extra line would fail too.
    EXPECT_EQ(saida, QStringList({QString::fromUtf8("  Título 9241: boleto 1000, situação I"),
                                  QString::fromUtf8("  Título 9242: boleto 1001, situação I"),
                                  QString::fromUtf8("  Título 9243: boleto 1002, situação I")}));
    EXPECT_TRUE(QFile::exists(pdf));
    // The printer variable must not be set once the run is over, or later tests in the process
    // would inherit it.
    EXPECT_FALSE(qEnvironmentVariableIsSet("ERP_IMPRESSORA_MATRICIAL"));
    saida.clear();
    // The title is valid here, so the 2 comes from the unknown variant.
    EXPECT_EQ(executa({"--variante", "outra", "--titulos", "9241"}), 2);
    db.reset();
    PQfinish(conexao);
}

} // namespace
