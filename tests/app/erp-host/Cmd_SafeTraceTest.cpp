// "erp-host safetrace" as a step of the demonstration: demo manifest 9740
// sent through the stand-in plug-in built with erp-host.
#include "erp-host/HostCommands.h"

#include "platform/data/Data.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>

namespace {

TEST(SafeTraceDemo, TheDemoManifestIsBuiltStoredAndSent) {
    testdb::Reset();
    testdb::LoadDemo();
    qunsetenv("ERP_SAFETRACE_PLUGIN");
    PGconn *conexao = testdb::Connect("operador");
    auto db = std::make_unique<data::TDatabase>();
    db->DatabaseName = "Data_Base";
    db->SetHandle(conexao);
    const host::HostCommand *cmd = host::FindCommand("safetrace");
    ASSERT_TRUE(cmd && cmd->inDemo);
    host::HostContext ctx;
    ctx.conn = conexao;
    ctx.inDemo = true;
    QStringList saida;
    const host::SayHook antes = host::SetSayHook([&](const QString &l) { saida << l; });
    const int rc = cmd->run(ctx, {});
    host::SetSayHook(antes);
    const std::string texto = saida.join("\n").toStdString();
    EXPECT_EQ(rc, 0) << texto;
    EXPECT_TRUE(saida.contains(QString::fromUtf8("Safe Trace do romaneio 9740: Envio do XML Concluído!"))) << texto;
    EXPECT_TRUE(saida.contains(QString::fromUtf8("  Pedido 9741: situação E"))) << texto;
    // the stand-in answers nothing: the document went all the same
    EXPECT_TRUE(saida.join("\n").contains(QString::fromUtf8("  Romaneio: situação E, enviado em 2"))) << texto;
    // two boxes; the deboned quarter and the re-processed cut's quarter
    const QString xml = testdb::Scalar("SELECT xml_remessa FROM vorna_ven.safetrace_pedido"
                                       " WHERE sequencial_pedido = 9741").toString();
    EXPECT_EQ(xml.count("<caixa>"), 2) << xml.toStdString();
    EXPECT_EQ(xml.count("<entrada>"), 2) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<idBanda>2</idBanda>")) << xml.toStdString();
    EXPECT_FALSE(saida.join("\n").contains("demo-safetrace"));
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("ERP_SAFETRACE_PLUGIN"));
    db.reset();
    PQfinish(conexao);
}

} // namespace
