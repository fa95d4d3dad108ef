// "erp-host smgeo monitoramento": a request filed for the demo property and
// then consulted, against fake-services on a free port of the loopback.
#include "erp-host/HostCommands.h"
#include "EntradaMenu.h"
#include "erp-host/HostMenus.h"

#include "integrations/ruralproperty/U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "integrations/ruralproperty/U_PropriedadeRuralDetalhe.h"
#include "platform/ui/ScriptedDialogs.h"

#include "platform/data/Data.h"
#include "ServicosDemoTeste.h"
#include "support/TestDb.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>

namespace {

// Supplies "smgeo" as the subcommand; the action, such as monitoramento, stays the first argument
// of each call.
class SmgeoDemo : public teste::ComandoComServicos {
protected:
    int Comando(const QStringList &args) { return ComandoComServicos::Comando("smgeo", args); }
};

// The first call has no request number and files one; the second passes the number printed by the
// first, 5001, and consults it.
TEST_F(SmgeoDemo, FilesARequestForTheDemoPropertyAndReadsItsMonitoring) {
    EXPECT_EQ(Comando({"monitoramento", "--propriedade", "9101"}), 0) << saida.join("\n").toStdString();
    EXPECT_TRUE(saida.contains("  idSolicitacao: 5001")) << saida.join("\n").toStdString();
    EXPECT_TRUE(saida.contains("  status_solicitacao: 0 Em Aberto")) << saida.join("\n").toStdString();
    EXPECT_EQ(Comando({"monitoramento", "--propriedade", "9101", "--solicitacao", "5001"}), 0)
        << saida.join("\n").toStdString();
    EXPECT_TRUE(saida.contains("  status_monitoramento: 1 Liberado")) << saida.join("\n").toStdString();
    // The log is compared whole and in order: the first two entries come from filing, the last
    // three from consulting. Each run authenticates again instead of reusing the earlier token.
    EXPECT_EQ(testdb::Scalar("SELECT string_agg(r.nome_recurso || ':' || l.situacao, ' ' ORDER BY l.id_integracao_log)"
                             "  FROM vorna_mat.integracao_log l JOIN vorna_mat.integracao_recurso r"
                             "    USING (id_integracao_recurso) WHERE r.id_integracao_api = 9010")
                  .toString(),
              "autenticacao:Executada solicitacao:Executada autenticacao:Executada "
              "solicitacao_consulta:Executada monitoramento:Executada");
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_mat.integracao_log WHERE json_retorno LIKE '%tok-smgeo-%'")
                  .toInt(),
              0);
    // These runs come after the log checks so that they cannot add entries to the sequence
    // compared there. Text instead of a number is a usage error, 2; a number with no property
    // behind it is a failure, 1.
    EXPECT_EQ(Comando({"monitoramento", "--propriedade", "x"}), 2);
    EXPECT_EQ(Comando({"monitoramento", "--propriedade", "424242"}), 1);
}

// Cadastros → "Propriedade rural" opens the detail screen on the demo
// property, whose monitoring button files a request at the stand-in.
TEST_F(SmgeoDemo, PropertyMenuOpensTheScreenAndFilesARequest) {
    const host::MenuEntry *it = teste::EntradaMenu("Cadastros", "&Propriedade rural");
    ASSERT_NE(it, nullptr);
    ui::ScriptedDialogs dlg;
    // Queued before the entry is opened, because the menu asks for the property number first.
    dlg.AnswerInput("9101");
    auto clica = [](ui::TControl *c) { return ui::Dispatcher::Run(c, [c] { c->Click(); }); };
    // A record count cannot be negative, so -1 left in either variable shows that the screen never
    // reached the handler.
    int historico = -1, depois = -1;
    QString dica;
    bool adepara = false;
    // Called for each modal form, and nested here: the click on the property screen opens the
    // priority form, which enters this handler again and is answered by the first branch. Only
    // then does the outer call go on to count the new row.
    dlg.OnModal = [&](ui::TCustomForm *f) {
        if (auto *p = dynamic_cast<TF_OrdemCompraDetalhePrioridadeMonitoramento *>(f)) {
            EXPECT_TRUE(clica(p->btnSolicitar));
            return;
        }
        auto *t = dynamic_cast<TF_PropriedadeRuralDetalhe *>(f);
        if (!t) return;
        historico = t->Q_Monitoramento->RecordCount();
        adepara = t->dbeAdepara->Visible();
        EXPECT_EQ(t->Q_Distancia->RecordCount(), 2);
        EXPECT_EQ(t->Q_Documentos->RecordCount(), 2);
        EXPECT_TRUE(clica(t->btnIntegracaoNicePlanet)) << dlg.Texts().join(" | ").toStdString();
        // Read after the nested form has closed, so the history must have grown from 2 rows to 3.
        depois = t->Q_Monitoramento->RecordCount();
        dica = t->btnIntegracaoNicePlanet->Hint();
    };
    host::HostContext ctx;
    ctx.conn = conexao;
    // The handler works on the screen during this call, so the values it captured can be checked
    // once it returns.
    it->open(ctx, true);
    EXPECT_EQ(historico, 2);
    EXPECT_EQ(depois, 3);
    EXPECT_TRUE(adepara);
    EXPECT_EQ(dica, "Consultar Monitoramento");
    EXPECT_EQ(testdb::Scalar("SELECT id_solicitacao || ' ' || situacao_solicitacao FROM "
                             "vorna_pec.ordem_compra_monitoramento WHERE id_propriedade_rural = 9101 ORDER BY "
                             "id_ordem_compra_monitoramento DESC LIMIT 1")
                  .toString(),
              "5001 0");
}

} // namespace
