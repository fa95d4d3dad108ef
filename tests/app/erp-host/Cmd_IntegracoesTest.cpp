// "erp-host reclassificacao" and "erp-host cielo" as steps of the
// demonstration: on the demo rows, against the fake-services program started
// for each step on the port the registry names, trusted only while it runs.
#include "erp-host/HostCommands.h"

#include "platform/data/Data.h"
#include "ServicosDemoTeste.h"
#include "support/TestDb.h"

#include <QTcpServer>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>

namespace {

class IntegracoesDemo : public ::testing::Test {
protected:
    void SetUp() override {
        testdb::Reset();
        testdb::LoadDemo();
        // Zero means no port was obtained; the fatal check then skips the test body, while
        // TearDown still runs.
        porta = teste::ServicosDemoEmPortaLivre();
        ASSERT_NE(porta, 0);
        // Drops a value inherited from the shell, so the later check that it is unset speaks about
        // the step itself.
        qunsetenv("ERP_INTEGRACAO_CA");
        conexao = testdb::Connect("operador");
        db = std::make_unique<data::TDatabase>();
        db->DatabaseName = "Data_Base";
        db->SetHandle(conexao);
    }
    void TearDown() override {
        // The database object was handed this connection, so it goes before the connection is
        // closed.
        db.reset();
        PQfinish(conexao);
        // The environment belongs to the process: the path to a missing program set by the last
        // test would otherwise reach other tests.
        qunsetenv("ERP_FAKE_SERVICES");
    }
    // Returns the command's own code, or -1 when the name is unknown or the command is no
    // demonstration step; no test expects -1, so a lost registration shows as a failure. Lines are
    // appended to saida, not replaced.
    int Passo(const QString &nome) {
        const host::HostCommand *cmd = host::FindCommand(nome);
        if (!cmd || !cmd->inDemo) return -1;
        host::HostContext ctx;
        ctx.conn = conexao;
        ctx.inDemo = true;
        const host::SayHook antes = host::SetSayHook([this](const QString &l) { saida << l; });
        const int rc = cmd->run(ctx, {});
        // The hook captures this fixture, so the former one must be back before the fixture is
        // destroyed.
        host::SetSayHook(antes);
        return rc;
    }
    // Flattens an order's card history into one text, oldest first: operation, status, colon,
    // value. An operation C with status 5 and no value reads "C5:-". With no rows the aggregate is
    // null and the result an empty string.
    static QString Historico(int pedido) {
        return testdb::Scalar("SELECT string_agg(operacao || status || ':' || coalesce(valor::text, '-'), ' '"
                              " ORDER BY id_historico_transacao_cartao) FROM vorna_ven.historico_transacao_cartao"
                              " WHERE sequencial_pedido = $1",
                              {pedido})
            .toString();
    }
    quint16 porta = 0;
    // Stays null if SetUp stops early; PQfinish accepts null, so TearDown needs no test for it.
    PGconn *conexao = nullptr;
    std::unique_ptr<data::TDatabase> db;
    QStringList saida;
};

TEST_F(IntegracoesDemo, TheStepsRunAgainstTheStandInAndLeaveNothingBehind) {
    EXPECT_EQ(Passo("reclassificacao"), 0) << saida.join("\n").toStdString();
    EXPECT_TRUE(saida.contains("Reclassificação FAT 9900: OK")) << saida.join("\n").toStdString();
    // Two columns are joined into one text: the state, then the flag 0 right behind it.
    EXPECT_EQ(testdb::Scalar("SELECT situacao || resolve_integracao FROM vorna_mat.integracao_log"
                             " WHERE chave = '9900'")
                  .toString(),
              QString::fromUtf8("Integração Concluida0"));

    EXPECT_EQ(Passo("cielo"), 0) << saida.join("\n").toStdString();
    // 9204: created, updated, an unchanged query, paid (authorised), the
    // order's payment, captured at the invoice's total
    EXPECT_EQ(Historico(9204), "A1:500.00 A1:500.00 P7:500.00 F7:500.00 V2:480.00");
    // Reads as state A, card state A and the prefix test's "true". The rest of the link number is
    // left open.
    EXPECT_EQ(testdb::Scalar("SELECT situacao || cartao_situacao || (order_number_link LIKE 'on-%')::text"
                             "  FROM vorna_ven.pedido WHERE sequencial_pedido = 9204")
                  .toString(),
              "AAtrue");
    // 9205: created, paid, voided, its link removed
    EXPECT_EQ(Historico(9205), "A1:231.25 P7:231.25 C5:231.25 C5:-");
    // A null link would make the whole concatenation null, so it is turned into a dash: "-C" means
    // no link and card state C.
    EXPECT_EQ(testdb::Scalar("SELECT coalesce(id_link, '-') || cartao_situacao FROM vorna_ven.pedido"
                             " WHERE sequencial_pedido = 9205")
                  .toString(),
              "-C");
    // The log row is found through its resource's name, so the test doesn't depend on the
    // resource's id.
    const QString capturas = testdb::Scalar("SELECT json_envio FROM vorna_mat.integracao_log l"
                                            "  JOIN vorna_mat.integracao_recurso r USING (id_integracao_recurso)"
                                            " WHERE r.nome_recurso = 'CapturarTransacao'")
                                 .toString();
    EXPECT_EQ(capturas, "{}");
    // the bearer token never reached a log row nor the output
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_mat.integracao_log WHERE json_envio LIKE '%fk-%'"
                             " OR json_retorno LIKE '%fk-%' OR mensagem_retorno LIKE '%fk-%'")
                  .toInt(),
              0);
    EXPECT_FALSE(saida.join("\n").contains("fk-"));

    // the stand-in stopped with its step and its authority is trusted no more
    EXPECT_FALSE(qEnvironmentVariableIsSet("ERP_INTEGRACAO_CA"));
    QTcpServer depois;
    // Listening here succeeds only once no other listener holds the port.
    EXPECT_TRUE(depois.listen(QHostAddress::LocalHost, porta));
}

TEST_F(IntegracoesDemo, TheTripMonitoringStepReleasesTheDemoManifestTwice) {
    // The second pass meets rows the first one already changed, and must still end in the same
    // state with the same messages.
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        // Without this, the second pass could be satisfied by lines of the first.
        saida.clear();
        EXPECT_EQ(Passo("monitoramento"), 0) << saida.join("\n").toStdString();
        EXPECT_TRUE(saida.contains(QStringLiteral("  Carregamento de Pedidos confirmado"))) << saida.join("\n").toStdString();
        EXPECT_TRUE(saida.contains(QStringLiteral("  Processo de Liberação de Viagem Concluído")))
            << saida.join("\n").toStdString();
        EXPECT_EQ(testdb::Scalar("SELECT status_monitoramento FROM vorna_ven.romaneio WHERE sequencial_romaneio = 9950")
                      .toString(),
                  "3");
        // the Ravex manifest went whole, then was found integrated
        EXPECT_TRUE(saida.contains(QStringLiteral("  Notas Fiscal Concluída"))) << saida.join("\n").toStdString();
        EXPECT_TRUE(saida.contains(QStringLiteral("  Viagem já está integrado com Ravex")))
            << saida.join("\n").toStdString();
        // Counts items that carry an id, not sends, so it stays at 6 on the second pass.
        EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_nfe.item_nota WHERE id_nota_fiscal IN (9981, 9982)"
                                 " AND id_integracao_monitoramento IS NOT NULL")
                      .toInt(),
                  6);
        // the routing screen's orders went with their master data
        for (const char *pedido : {"9983", "9984"})
            EXPECT_TRUE(saida.contains(QStringLiteral("  Pedido %1 integrado com sucesso...").arg(pedido)))
                << saida.join("\n").toStdString();
        EXPECT_EQ(testdb::Scalar("SELECT string_agg(sequencial_pedido || situacao_integracao, ' ' ORDER BY 1)"
                                 " FROM vorna_ven.pedido_integracao WHERE sequencial_pedido IN (9983, 9984)")
                      .toString(),
                  "9983E 9984E");
        // the routing screen's truck, its carrier not known to Ravex
        EXPECT_TRUE(saida.contains(QStringLiteral("  Transportadora não localizada"))) << saida.join("\n").toStdString();
        EXPECT_TRUE(saida.contains(QStringLiteral("  Veículo enviado com sucesso..."))) << saida.join("\n").toStdString();
    }
    // six items were sent on each run
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_mat.integracao_log WHERE id_integracao_recurso = 9087").toInt(),
              12);
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_mat.integracao_log WHERE json_envio LIKE '%demo-ravex%'"
                             " OR json_retorno LIKE '%rvx-%' OR mensagem_retorno LIKE '%rvx-%'")
                  .toInt(),
              0);
    EXPECT_FALSE(saida.join("\n").contains("rvx-"));
    // the orders of both routes went in one confirmation; no secret in the rows or the output
    EXPECT_EQ(testdb::Scalar("SELECT json_envio FROM vorna_mat.integracao_log WHERE id_integracao_recurso = 9042"
                             " ORDER BY id_integracao_log LIMIT 1")
                  .toString(),
              R"([{"idRoute":"R-501","pois":["POI-CUIABA-01","POI-CUIABA-02","POI-VARZEA-01"]}])");
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_mat.integracao_log WHERE json_envio LIKE '%demo-pathfind%'"
                             " OR json_retorno LIKE '%pf-%' OR mensagem_retorno LIKE '%pf-%'")
                  .toInt(),
              0);
    EXPECT_FALSE(saida.join("\n").contains("pf-"));
    EXPECT_FALSE(saida.join("\n").contains("demo-pathfind"));
}

// Uses the same step as the previous test but follows manifest 9960, which ends in status 2 with a
// trip id of its own. It too runs twice, so records sent before must go through again.
TEST_F(IntegracoesDemo, TheTripMonitoringStepSendsTheTrafegusManifest) {
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        saida.clear();
        EXPECT_EQ(Passo("monitoramento"), 0) << saida.join("\n").toStdString();
        for (const char *linha : {"  Veículo enviado com sucesso!", "  Motorista enviado com sucesso!",
                                  "  Ajudante enviado com sucesso!", "  Transportador enviado com sucesso!",
                                  "  Viagem enviado com sucesso!", "  Viagem Efetivada com sucesso!"})
            EXPECT_TRUE(saida.contains(QString::fromUtf8(linha))) << linha << "\n" << saida.join("\n").toStdString();
        // A missing trip id would make the whole text null and fail the comparison, just as a zero
        // id would give "2/false".
        EXPECT_EQ(testdb::Scalar("SELECT status_monitoramento || '/' || (id_viagem_trafegus > 0)::text"
                                 " FROM vorna_ven.romaneio WHERE sequencial_romaneio = 9960")
                      .toString(),
                  "2/true");
    }
    EXPECT_EQ(testdb::Scalar("SELECT (id_integracao_trafegus > 0)::text FROM vorna_fro.equipamento WHERE codigo = 9960")
                  .toString(),
              "true");
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_mat.integracao_log WHERE json_envio LIKE '%demo-trafegus%'"
                             " OR json_retorno LIKE '%demo-trafegus%' OR mensagem_retorno LIKE '%demo-trafegus%'")
                  .toInt(),
              0);
    EXPECT_FALSE(saida.join("\n").contains("demo-trafegus"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("ERP_TRAFEGUS_APP"));
}

// Layout 'R': demo manifest 9970 sent over SOAP with its two deliveries,
// then its trip cancelled; the copies printed, the password nowhere.
TEST_F(IntegracoesDemo, TheSoapTripStepSendsAndCancelsTheDemoManifest) {
    testdb::Exec("UPDATE vorna_ven.parametros SET web_service_url = replace(web_service_url, ':8443/', ':' || $1 || '/')",
                 {QString::number(porta)});
    EXPECT_EQ(Passo("monitoramento-soap"), 0) << saida.join("\n").toStdString();
    EXPECT_TRUE(saida.contains("Monitoramento SOAP do romaneio 9970, enviar: 880001 - Viagem importada"))
        << saida.join("\n").toStdString();
    EXPECT_TRUE(saida.contains("Monitoramento SOAP do romaneio 9970, cancelar: 880001 - Viagem cancelada"))
        << saida.join("\n").toStdString();
    const QString texto = saida.join("\n");
    // Counted over the output of both the sending and the cancelling, so the two deliveries must
    // appear once and the cancellation must add none.
    EXPECT_EQ(texto.count("<Entrega>"), 2);
    EXPECT_EQ(texto.count("<NotaFiscal>"), 2);
    EXPECT_FALSE(texto.contains("demo-soap"));
    // State C followed by the protocol: cancelling changes the state but keeps the number 880001
    // that the sending received.
    EXPECT_EQ(testdb::Scalar("SELECT status_monitoramento || protocolo_envio_moni FROM vorna_ven.romaneio"
                             " WHERE sequencial_romaneio = 9970")
                  .toString(),
              "C880001");
}

// The routing's routes imported as manifests, then one route cancelled under
// its routing return, through erp-host's routing commands.
TEST_F(IntegracoesDemo, TheRoutingCommandsImportTheRoutesAndCancelOne) {
    teste::ServicosDemoRodando servicos;
    ASSERT_TRUE(servicos.Inicia(porta));
    const host::HostCommand *cmd = host::FindCommand("roteirizacao");
    ASSERT_NE(cmd, nullptr);
    host::HostContext ctx;
    ctx.conn = conexao;
    const host::SayHook antes = host::SetSayHook([this](const QString &l) { saida << l; });
    const int importa = cmd->run(ctx, {"retorno", "--empresa", "2"});
    // The import creates this id, so it can only be read between the import and the cancellation;
    // the highest one is the latest.
    const QString retorno =
        testdb::Scalar("SELECT max(id_retorno_roteirizador) FROM vorna_ven.retorno_roteirizador").toString();
    const int cancela = cmd->run(ctx, {"cancelar-rota", "--retorno", retorno, "--empresa", "2"});
    // Leaves out --retorno, which the cancellation requires, and expects code 2.
    const int uso = cmd->run(ctx, {"cancelar-rota", "--empresa", "2"});
    // Results are kept in locals and checked after this point, so no failed assertion can leave
    // the test with the hook still in place.
    host::SetSayHook(antes);
    const std::string texto = saida.join("\n").toStdString();
    EXPECT_EQ(importa, 0) << texto;
    EXPECT_EQ(cancela, 0) << texto;
    EXPECT_EQ(uso, 2);
    EXPECT_TRUE(saida.contains(QString::fromUtf8("  Roteirização id: 77001 concluída..."))) << texto;
    EXPECT_TRUE(saida.contains(QString::fromUtf8("  Roteirização Cancelada com sucesso..."))) << texto;
    // The join gives one row per order. Two orders on the same manifest would read "77001 77001",
    // so this also proves each route got its own.
    EXPECT_EQ(testdb::Scalar("SELECT string_agg(r.id_integracao_ravex, ' ' ORDER BY r.id_integracao_ravex)"
                             "  FROM vorna_ven.romaneio r JOIN vorna_ven.pedido p USING (sequencial_romaneio)"
                             " WHERE p.sequencial_pedido IN (9985, 9986)")
                  .toString(),
              "77001 77002");
}

TEST_F(IntegracoesDemo, AStepWhoseStandInCannotServeFails) {
    QTcpServer ocupada;
    ASSERT_TRUE(ocupada.listen(QHostAddress::LocalHost, porta));
    EXPECT_EQ(Passo("cielo"), 1);
    EXPECT_TRUE(saida.join("\n").contains("FALHOU: ")) << saida.join("\n").toStdString();
    // Empty means the failed step recorded no card operation for the order.
    EXPECT_EQ(Historico(9204), "");
    qputenv("ERP_FAKE_SERVICES", "/nao/existe/fake-services");
    // Frees the port first, so the second failure can come only from the missing program.
    ocupada.close();
    EXPECT_EQ(Passo("reclassificacao"), 1);
    EXPECT_TRUE(saida.last().startsWith(QString::fromUtf8("FALHOU: não foi possível iniciar"))) << saida.last().toStdString();
}

} // namespace
