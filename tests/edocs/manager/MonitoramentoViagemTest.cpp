// The manager's trip send through the hidden trip-monitoring screen against
// the Trafegus fake: a manifest sent, a refused send, one manifest's failure
// logged while the next is sent, a manifest with an invoice still pending.
#include "edocs/manager/U_eDoc.h"
#include "frame/U_Rotinas_Banco.h"
#include "platform/ui/ScriptedDialogs.h"
#include "integrations/tripmonitor/TrafegusFixture.h"

#include <QApplication>
#include <QWidget>

namespace {

using namespace ui;

// The fixture's manifest 700 of company 1 (layout 'T'), monitoring switched
// on, its invoices authorised, under key 14.
class EnvioViagem : public trafegustest::TrafegusFixture {
protected:
    // The base fixture comes first because the statements here change its rows. Each nota_fiscal
    // takes its id from sequencial_nota_saida, so one number finds an invoice in both tables.
    void SetUp() override {
        TrafegusFixture::SetUp();
        testdb::Exec("DELETE FROM vorna_nfe.nota_fiscal");
        testdb::Exec("DELETE FROM vorna.clausula_in_row");
        testdb::Exec("UPDATE vorna_ven.parametros SET utiliza_monitoramento_viagem = 1 WHERE codigo_empresa = 1");
        testdb::Exec("INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota, situacao,"
                     " tipo_documento, sequencial_nota_saida) SELECT sequencial_nota_saida, 1, numero_nota, 'A', 1,"
                     " sequencial_nota_saida FROM vorna_mat.nota_saida WHERE sequencial_romaneio = 700");
        LimpaClausulaIn(14);
        InsereClausulaIn(14, qint64(700));
        manager = ui::CreateForm<TF_eDoc>(nullptr);
    }
    // The form was created without an owner, so it is freed here, before the base fixture it was
    // built on is taken down.
    void TearDown() override {
        manager->Free();
        TrafegusFixture::TearDown();
    }
    // Empty lines are kept so that an index in this list is also the line number LineColor
    // expects.
    QStringList Log() const { return manager->RichProgresso->PlainText().split("\r\n"); }
    // Gives the colour of the first line with exactly this text. A missing line gives -1, which
    // fails the comparison with a real colour instead of reading past the end.
    TColor Cor(const QString &linha) const {
        const QStringList l = Log();
        for (int i = 0; i < l.size(); ++i)
            if (l[i] == linha) return manager->RichProgresso->LineColor(i);
        return TColor(-1);
    }
    TF_eDoc *manager = nullptr;
};

TEST_F(EnvioViagem, ASentTripIsAGreenLineWithTheScreensReply) {
    TudoConhecido();
    manager->enviarMonitoramentoViagem();
    // The trip is the fifth request. With fewer requests value(4) is an empty string, so the check
    // fails without a crash.
    EXPECT_EQ(Pedidos().value(4), "POST /trafegus/viagem");
    EXPECT_EQ(Estado(), "2/880001");
    const QStringList l = Log();
    // Stops the test here if lines are missing, since the indexes up to 3 below would be out of
    // range.
    ASSERT_GE(l.size(), 4);
    EXPECT_EQ(l[0], "Iniciando Integração Trafegus");
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(l[2], "Envio da Integração da Viagem Concluída!");
    EXPECT_EQ(Cor(l[2]), clGreen);
    // the screen's own lines follow, as its box shows them
    EXPECT_TRUE(l[3].startsWith("Buscando veículo")) << l[3].toStdString();
    // Looked up by position, because only the start of this line's text is fixed.
    EXPECT_EQ(manager->RichProgresso->LineColor(3), clGreen);
    // the screen worked hidden
    for (QWidget *w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

// "Monitoramento" of a company whose trips go to Trafegus: the manifests of
// the ticked invoices are sent through the hidden trip-monitoring screen.
TEST_F(EnvioViagem, TheMonitoringButtonSendsTheSelectedInvoicesManifests) {
    TudoConhecido();
    // Empties the list SetUp filled with manifest 700, so the manifest has to be found from the
    // ticked invoice.
    LimpaClausulaIn(14);
    manager->lerIntegracoesEmpresa(1);
    ASSERT_TRUE(manager->BtnMonitoramento->Enabled());
    ASSERT_TRUE(manager->utilizaMonitoramentoTrafegus);
    const QVariant nota = testdb::Scalar("SELECT min(sequencial_nota_saida) FROM vorna_mat.nota_saida"
                                         " WHERE sequencial_romaneio = 700");
    // A single ticked invoice is enough to have its manifest sent.
    manager->NFeMarcadas = {nota.toLongLong()};
    ScriptedDialogs dlg;
    // Queued before the click, because the question is asked while the click is being handled.
    dlg.Answer(mrYes);
    manager->BtnMonitoramento->Click();
    EXPECT_EQ(dlg.Last().text, "Confirma o envio do XML Viagem para Monitoramento?");
    EXPECT_EQ(Pedidos().value(4), "POST /trafegus/viagem");
    EXPECT_EQ(Estado(), "2/880001");
    EXPECT_EQ(Log().value(0), "Iniciando Integração Trafegus");
    EXPECT_TRUE(Log().contains("Envio da Integração da Viagem Concluída!"));
}

TEST_F(EnvioViagem, ARefusedTripIsARedErrorLine) {
    TudoConhecido();
    // Set after TudoConhecido and for POST alone, so the refusal falls on the trip itself.
    Roteiro("/viagem", 422, R"({"mensagem":"Viagem recusada"})", "POST");
    manager->enviarMonitoramentoViagem();
    const QStringList l = Log();
    ASSERT_GE(l.size(), 3);
    // Index 2 follows the heading and the blank line, the same place the success line takes in a
    // sent trip.
    EXPECT_TRUE(l[2].startsWith("Erro: ")) << l[2].toStdString();
    EXPECT_EQ(manager->RichProgresso->LineColor(2), clRed);
    EXPECT_NE(Estado(), "2/880001");
}

TEST_F(EnvioViagem, OneManifestsFailureIsLoggedAndTheNextIsSent) {
    // 699 (before 700) cannot be read: its cargo value overflows
    testdb::Exec("INSERT INTO vorna_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo) VALUES"
                 " (699, 1, 70)");
    // Two invoices are needed for the overflow: each value has thirteen integer digits, and their
    // sum, 19999999999999.98, has fourteen.
    testdb::Exec("INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota,"
                 " sequencial_romaneio, valor_total) VALUES (6991, 1, 6991, 699, 9999999999999.99),"
                 " (6992, 1, 6992, 699, 9999999999999.99)");
    // Joins 700 in the list under key 14. SetUp made nota_fiscal rows for 700 only, yet 699 must
    // still be attempted, as the failure line expected below shows.
    InsereClausulaIn(14, qint64(699));
    TudoConhecido();
    manager->enviarMonitoramentoViagem();
    const QStringList l = Log();
    int falha = -1, concluida = -1;
    for (int i = 0; i < l.size(); ++i) {
        if (l[i].startsWith("Falha ao enviar o integração da Viagem Monitoramento do Romaneio: 699. Erro: "))
            falha = i;
        if (l[i] == "Envio da Integração da Viagem Concluída!") concluida = i;
    }
    ASSERT_GE(falha, 0) << l.join("\n").toStdString();
    // Ties the failure to the numeric overflow, so that another error on 699 does not pass for it.
    EXPECT_TRUE(l[falha].contains("numeric")) << l[falha].toStdString();
    EXPECT_EQ(manager->RichProgresso->LineColor(falha), clRed);
    // Shows that the run went on after the failure. As falha is at least 0 by now, a success line
    // never found, left at -1, fails here too.
    EXPECT_GT(concluida, falha);
    EXPECT_EQ(Estado(), "2/880001");
}

TEST_F(EnvioViagem, ManifestsWithPendingInvoicesOrAnotherStateStayBehind) {
    const struct {
        const char *nome, *sql;
    } casos[] = {
        {"nota em 'G'", "UPDATE vorna_nfe.nota_fiscal SET situacao = 'G' WHERE id_nota_fiscal = 7031"},
        {"nota sem situação", "UPDATE vorna_nfe.nota_fiscal SET situacao = NULL WHERE id_nota_fiscal = 7031"},
        {"já enviado", "UPDATE vorna_ven.romaneio SET status_monitoramento = '2' WHERE sequencial_romaneio = 700"},
        {"sem monitoramento", "UPDATE vorna_ven.parametros SET utiliza_monitoramento_viagem = 0"},
        {"outro layout", "UPDATE vorna_ven.parametros SET layout_integracao = 'P'"},
    };
    // Each round first puts all rows back to a state that would be sent and then applies one
    // change, so a case is held back by that change alone and not by what the round before left.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        testdb::Exec("UPDATE vorna_nfe.nota_fiscal SET situacao = 'A'");
        testdb::Exec("UPDATE vorna_ven.romaneio SET status_monitoramento = NULL");
        testdb::Exec("UPDATE vorna_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'T'");
        testdb::Exec(QString::fromLatin1(c.sql));
        // One form serves all the cases, so its log is emptied before each.
        manager->RichProgresso->Clear();
        manager->enviarMonitoramentoViagem();
        // Not even a lookup may reach the server, which is why this test does not call
        // TudoConhecido. The requests are not cleared between rounds, so one made in an early case
        // also fails the later ones.
        EXPECT_TRUE(server->Requests().isEmpty());
        EXPECT_FALSE(Log().join("").contains("Concluída"));
    }
}

} // namespace
