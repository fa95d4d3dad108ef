// "erp-host boleto-titulo" on the demo rows: the slip of a title issued
// through its slip-issue dialog, stored with the dialog's justification; in
// the demonstration the file is named instead of opened.
#include "erp-host/HostCommands.h"

#include "platform/data/Data.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>
#include <dlfcn.h>
#include <libpq-fe.h>

#include <memory>

namespace {

// The test keeps its own connection and a lambda in place of a fixture, since both runs share the
// same rows and the same output list.
TEST(BoletoTitulo, TheDialogIssuesADemoTitlesSlip) {
    testdb::Reset();
    testdb::LoadDemo();
    PGconn *conexao = testdb::Connect("operador");
    auto db = std::make_unique<data::TDatabase>();
    db->DatabaseName = "Data_Base";
    db->SetHandle(conexao);
    const host::HostCommand *cmd = host::FindCommand("boleto-titulo");
    ASSERT_NE(cmd, nullptr);
    EXPECT_TRUE(cmd->inDemo);
    QStringList saida;
    auto executa = [&](bool demo, const QStringList &args) {
        host::HostContext ctx;
        ctx.conn = conexao;
        ctx.library = dlopen(nullptr, RTLD_NOW);
        ctx.inDemo = demo;
        const host::SayHook antes = host::SetSayHook([&](const QString &l) { saida << l; });
        const int rc = cmd->run(ctx, args);
        host::SetSayHook(antes);
        return rc;
    };
    // The option without its number is a usage error, 2, and not the 1 of a failed run.
    EXPECT_EQ(executa(false, {"--titulo"}), 2);
    saida.clear();
    // As a demonstration step the command takes no arguments; the checks below find that it worked
    // on title 9201.
    EXPECT_EQ(executa(true, {}), 0) << saida.join("\n").toStdString();
    const QString texto = saida.join("\n");
    EXPECT_TRUE(texto.contains("  Boleto a visualizar: ")) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression("Título 9201: nosso número \\d+, linha \\d"))) << texto.toStdString();
    // One row in all: the refused call stored nothing and the demonstration stored one slip. With
    // a single row, min() is simply that row's value.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) || ' ' || min(origem) || ' ' || min(justificativa) "
                             "FROM vorna_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 9201")
                  .toString(),
              QString::fromUtf8("1 M Emissão pelo erp-host"));
    // The database object goes before the connection it was given.
    db.reset();
    PQfinish(conexao);
}

} // namespace
