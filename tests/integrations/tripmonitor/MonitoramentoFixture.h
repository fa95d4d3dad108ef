// The trip-monitoring screen on a connection of the test: company 1 with the
// PathFind API 50 (its resources on a fake of the service on 127.0.0.1),
// load manifest 700 with vehicle 70 and driver 7001, and its orders 701 and
// 702 on route "R-10" and 703 on route "R-20". A scripted answer for a path
// (its end) takes the place of the fake's own.
#pragma once

#include "frame/U_Datamodule_Library.h"
#include "integrations/tripmonitor/U_IntegracaoMonitoramentoViagens.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/FakeHttpServer.h"
#include "support/FakePathfind.h"
#include "support/FakeRavex.h"
#include "support/TestDb.h"

#include <QMutex>

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <map>
#include <memory>

namespace monitoramentotest {

// Gives each test a known set of rows, a running fake server and an open screen, and takes them
// down afterwards. A request from the screen reaches the server's handler, which looks for a
// scripted answer first and otherwise hands it to one of the two fakes. The scripts are shared
// between the test and that handler, so both sides take the mutex. What a click did is then read
// back from the progress lines, the manifest's state, the log rows and the requests the server
// saw. This password goes into the API row, and SemSegredos looks for it in the log.
inline const char *const kSenha = "uuid-S3cr3t-77";
// One fixed instant for the screen's clock and for the token stamps, so a token's age does not
// depend on when the tests run.
inline const QDateTime kAgora(QDate(2026, 12, 28), QTime(10, 0, 0));

class MonitoramentoFixture : public ::testing::Test {
protected:
    // The order matters: the server starts before RegistraPathfind, which stores its address
    // through Base(), and the rows and the connection exist before NovaTela, whose FormShow reads
    // them.
    void SetUp() override {
        qputenv("ERP_INTEGRACAO_TEMPO_MS", "3000");
        for (const char *t : {"vorna_mat.integracao_log", "vorna_mat.integracao_recurso", "vorna_mat.integracao_api",
                              "vorna_ven.pedido", "vorna_ven.romaneio", "vorna_fro.equipamento"})
            testdb::Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        testdb::Exec("DELETE FROM vorna_rh.funcionario WHERE codigo_funcionario = 7001");
        testdb::Exec("DELETE FROM vorna_ven.entidade WHERE id_entidade = 7001");
        server = std::make_unique<fake::FakeHttpServer>();
        server->Respond([this](const fake::SeenRequest &r) {
            {
                // The lock covers just the lookup: the answer is returned by value, and the fakes
                // below run without the mutex.
                QMutexLocker l(&mutex);
                for (const auto &[fim, resposta] : roteiro) {
                    const QByteArray &m = metodo[fim];
                    // An empty method matches whatever the request used. With "/liberacao"
                    // scripted for "POST", the GET query on the same path falls through to the
                    // fake; "/liberacao/reverter" ends differently and does not match.
                    if (r.path.endsWith(fim) && (m.isEmpty() || m == r.method)) return resposta;
                }
            }
            if (fake::FakeRavex::Atende(r)) return ravex.Responde(r);
            return pathfind.Responde(r);
        });
        server->Start();
        RegistraPathfind();
        RegistraRomaneio();
        host = testdb::Connect("operador");
        dm = new TDataModule_Library(nullptr);
        dm->Database1->SetHandle(host);
        NovaTela();
    }
    // The screen goes first, since it works on the connection; PQfinish comes after the data
    // module that holds the handle. A test may have reset the server already, and a second reset
    // does nothing.
    void TearDown() override {
        form.reset();
        server.reset();
        dm->Free();
        PQfinish(host);
        qunsetenv("ERP_INTEGRACAO_TEMPO_MS");
    }
    // A fresh screen on the same database: its flags, status and lines start over, while the
    // manifest's state, the token and the log stay. FormShow is called directly, so no window has
    // to open. The clock reads agora at each call, so a later change to it reaches a screen
    // already built.
    void NovaTela() {
        form = std::make_unique<TF_IntegracaoMonitoramentoViagens>(nullptr);
        form->Agora = [this] { return agora; };
        form->vCodigoEmpresa = 1;
        form->vSequencialRomaneio = 700;
        form->FormShow(form.get());
    }
    QString Base() const { return server->Url("/pathfind").toString(); }
    void RegistraPathfind(const QString &layout = "P") {
        testdb::Exec("INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio)"
                     " VALUES (50, 'PathFind', $1, ' pf-user ', $2, ' OP01 ')",
                     {Base(), QString::fromLatin1(kSenha)});
        // Resources 53, 54 and 55 share one address, so the path does not tell them apart; the id
        // in the log row does.
        testdb::Exec("INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api,"
                     " nome_recurso, stored_procedure) VALUES"
                     " (51, 50, 'Authenticate', '/login'),"
                     " (52, 50, 'confirmarCarregamento', '/carregamento/confirmar'),"
                     " (53, 50, 'consultarliberacaoViagem', '/rotas/:idRoute/liberacao'),"
                     " (54, 50, 'liberarViagem', '/rotas/:idRoute/liberacao'),"
                     " (55, 50, 'consultaliberacaoViagem', '/rotas/:idRoute/liberacao'),"
                     " (57, 50, 'reverterliberacaoViagem', '/rotas/:idRoute/liberacao/reverter')");
        // SetUp does not empty this table, so company 1 may still have the row of an earlier test,
        // with another layout. The upsert puts it back to the layout given here.
        testdb::Exec("INSERT INTO vorna_ven.parametros (codigo_empresa, layout_integracao, id_api_carga_pathfind,"
                     " id_api_carga_trafegus, codigo_pgr_padrao, id_api_ravex) VALUES (1, $1, 50, 50, 'PGR1', 50)"
                     " ON CONFLICT (codigo_empresa) DO UPDATE SET layout_integracao = EXCLUDED.layout_integracao,"
                     " id_api_carga_pathfind = 50, id_api_carga_trafegus = 50, codigo_pgr_padrao = 'PGR1',"
                     " id_api_ravex = 50",
                     {layout});
    }
    // The manifest is inserted without a status_monitoramento, which is why a test whose
    // confirmation fails expects a null state.
    static void RegistraRomaneio() {
        testdb::Exec("INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj) VALUES"
                     " (7001, 7001, 'JOAO MOTORISTA', '111.444.777-35')");
        testdb::Exec("INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES"
                     " (7001, 'JOAO MOTORISTA', 7001)");
        testdb::Exec("INSERT INTO vorna_fro.equipamento (codigo, descricao, placa, tipo_rodado) VALUES"
                     " (70, 'TRUCK BAU', 'ABC 1D23', '01')");
        testdb::Exec("INSERT INTO vorna_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo,"
                     " codigo_motorista) VALUES (700, 1, 70, 7001)");
        RegistraPedidos();
    }
    static void RegistraPedidos() {
        testdb::Exec("INSERT INTO vorna_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio,"
                     " rota_monitoramento_id, rota_monitoramento_poi) VALUES"
                     " (701, 1, 700, 'R-10', 'POI-A'), (702, 1, 700, 'R-10', 'POI-B'), (703, 1, 700, 'R-20', 'POI-C')");
    }
    // A scripted answer for the requests whose path ends so (of one method, if given).
    void Roteiro(const QByteArray &fim, int status, const QByteArray &corpo, const QByteArray &metodoHttp = {}) {
        QMutexLocker l(&mutex);
        roteiro[fim] = fake::HttpAnswer::Status(status, corpo, "application/json");
        metodo[fim] = metodoHttp;
    }
    // An empty QVariant sets the column to NULL, the state of a manifest not yet sent.
    static void Estado(const QVariant &status) {
        testdb::Exec("UPDATE vorna_ven.romaneio SET status_monitoramento = $1 WHERE sequencial_romaneio = 700",
                     {status});
    }
    static QVariant Estado() {
        return testdb::Scalar("SELECT status_monitoramento FROM vorna_ven.romaneio WHERE sequencial_romaneio = 700");
    }
    // The progress lines as written.
    QStringList Linhas() const {
        QStringList l;
        // Takes the count from LineCount and the text from the split; value(i) gives an empty
        // string past the end, so an empty last line is still listed.
        for (int i = 0; i < form->memoRetorno->LineCount(); ++i)
            l << form->memoRetorno->PlainText().split("\r\n").value(i);
        return l;
    }
    // Log rows in order: resource, identifier, key, situation, pending flag, sent, reply, message.
    static QList<QVariantList> Log() {
        // Tests read these columns by position, such as 3 for the situation or 6 for the reply, so
        // a new column belongs at the end.
        return testdb::Rows("SELECT id_integracao_recurso, identificador, chave, situacao, resolve_integracao,"
                            " json_envio, json_retorno, mensagem_retorno FROM vorna_mat.integracao_log"
                            " ORDER BY id_integracao_log");
    }
    static void SemSegredos(const QString &token = {}) {
        for (const auto &l : Log())
            for (const QVariant &v : l) {
                EXPECT_FALSE(v.toString().contains(QLatin1String(kSenha))) << v.toString().toStdString();
                // The emptiness check is needed because every string contains the empty string.
                if (!token.isEmpty()) EXPECT_FALSE(v.toString().contains(token)) << v.toString().toStdString();
            }
    }
    // A valid token on the API row, stamped `minutos` ago.
    static void TokenGuardado(const QString &token, int minutos) {
        // The token lasts 120 minutes from its stamp: with minutos = 10 it is valid for another
        // 110, until 11:50 on the fixed clock. A value above 120 gives an expired token.
        testdb::Exec("UPDATE vorna_mat.integracao_api SET token = $1, validade_token = $2 WHERE id_integracao_api = 50",
                     {token, kAgora.addSecs((120 - minutos) * 60)});
    }
    // Reads the running server, so it must be called before a test resets it.
    int PedidosA(const QByteArray &fim) const {
        int n = 0;
        for (const auto &r : server->Requests()) n += r.path.endsWith(fim) ? 1 : 0;
        return n;
    }

    // A date-time as the harness reads a timestamp column.
    static QString Texto(const QDateTime &d) { return d.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")); }

    QDateTime agora = kAgora;
    // Owned by the fixture: opened in SetUp, lent to Database1 and closed in TearDown.
    PGconn *host = nullptr;
    TDataModule_Library *dm = nullptr;
    std::unique_ptr<fake::FakeHttpServer> server;
    fake::FakePathfind pathfind;
    fake::FakeRavex ravex;
    QMutex mutex;
    std::map<QByteArray, fake::HttpAnswer> roteiro;
    // Same keys as roteiro, written together in Roteiro. The handler walks roteiro, so an entry
    // left here alone has no effect.
    std::map<QByteArray, QByteArray> metodo;
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> form;
    ui::ScriptedDialogs dialogos;
};

} // namespace monitoramentotest
