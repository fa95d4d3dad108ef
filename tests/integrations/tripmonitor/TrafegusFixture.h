// The trip-monitoring screen of a Trafegus company on a connection of the
// test: company 1 (layout 'T', API 60 on a fake of the service on
// 127.0.0.1), load manifest 700 with vehicle 70 (plate "ABC 1D23", a truck),
// driver 7001, helper 7002 and carrier 70, and its orders: 702 (client 802,
// at its delivery place in Goiânia, loaded first), 701 and 703 (client 801,
// loaded second and third), 704 (client 803 abroad, loaded before all). The
// invoices 1011 (701) and 1031 (703, to another state) go with CT-e 5001;
// order 702 has CT-e 5002 and no invoice. A scripted answer for a path (its
// end, of one method) takes the place of the fake's own.
#pragma once

#include "frame/U_Datamodule_Library.h"
#include "integrations/tripmonitor/U_IntegracaoMonitoramentoViagens.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/FakeHttpServer.h"
#include "support/FakeTrafegus.h"
#include "support/TestDb.h"

#include <QMutex>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <map>
#include <memory>

namespace trafegustest {

// Registra stores this password for API 60 and SemSegredos searches the log for it, so both must
// use the same constant.
inline const char *const kSenha = "tfg-S3cr3t-91";
// The workstation's clock, four hours behind UTC.
inline QDateTime Relogio() {
    // The offset is given in seconds: -4 * 3600 = -14400, so 10:00 here is 14:00 in UTC, on the
    // same day.
    return QDateTime(QDate(2026, 12, 28), QTime(10, 0, 0), QTimeZone(-4 * 3600));
}

// Tests derive from this class and get a new object each, with the screen already shown. Rows are
// removed at the start of the next SetUp, not in TearDown, so the tables still hold a test's data
// after it ends.
class TrafegusFixture : public ::testing::Test {
protected:
    // The order matters: the environment is set before the form exists, the tables are emptied
    // before Registra fills them with fixed keys, Registra needs the URL of the started server,
    // and the form is shown only once its rows and the database handle are in place.
    void SetUp() override {
        qputenv("ERP_INTEGRACAO_TEMPO_MS", "3000");
        qputenv("ERP_TRAFEGUS_APP", "042");
        Limpa();
        trafegus = std::make_unique<fake::FakeTrafegus>();
        roteiro.clear();
        server = std::make_unique<fake::FakeHttpServer>();
        // A scripted answer is tried first, and the fake service replies only when none fits. The
        // handler captures this, so the server must not outlive the fixture's other members.
        server->Respond([this](const fake::SeenRequest &r) {
            {
                // The lock covers only the search of roteiro, which Roteiro may change while the
                // server runs. The answer is copied into the return value before the lock is
                // released.
                QMutexLocker l(&mutex);
                // The first match in key order wins, not the longest or the newest. An empty
                // method sorts before "POST", so for one path end an entry for any method hides an
                // entry for a single method.
                for (const auto &[chave, resposta] : roteiro)
                    if (r.path.endsWith(chave.second) && (chave.first.isEmpty() || chave.first == r.method))
                        return resposta;
            }
            return trafegus->Responde(r);
        });
        server->Start();
        Registra(server->Url("/trafegus").toString());
        // The fixture owns this connection: Database1 is handed the handle here, and TearDown
        // closes it with PQfinish.
        host = testdb::Connect("operador");
        dm = new TDataModule_Library(nullptr);
        dm->Database1->SetHandle(host);
        NovaTela();
    }
    // Teardown goes from user to used: the form first, then the server, whose handler calls
    // trafegus, then trafegus itself. The data module goes before the connection whose handle it
    // holds. The variables are unset so that later tests in the same process don't inherit them.
    void TearDown() override {
        form.reset();
        server.reset();
        trafegus.reset();
        dm->Free();
        PQfinish(host);
        qunsetenv("ERP_INTEGRACAO_TEMPO_MS");
        qunsetenv("ERP_TRAFEGUS_APP");
    }
    static void Limpa() {
        // These tables are emptied completely, whoever wrote the rows. Dependent rows go before
        // the ones they point to, such as integracao_recurso before integracao_api, and
        // cte_viagem_pedido before cte_viagem before cte.
        for (const char *t :
             {"vorna_mat.integracao_log", "vorna_mat.integracao_recurso", "vorna_mat.integracao_api",
              "vorna_ven.pedido", "vorna_ven.romaneio", "vorna_fro.equipamento", "vorna_mat.nota_saida",
              "vorna_fis.cte_viagem_pedido", "vorna_fis.cte_viagem", "vorna_fis.cte",
              "vorna_fin.local_entrega", "vorna_ven.transportadora"})
            testdb::Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        // From here on only the fixture's own keys are deleted and other rows stay. A new client,
        // city, employee or entity in Registra needs its key added here, or the next SetUp inserts
        // it twice.
        testdb::Exec("DELETE FROM vorna_fin.cliente WHERE codigo_cliente IN (801, 802, 803, 900)");
        testdb::Exec("DELETE FROM vorna_fin.cidade WHERE id_cidade IN (5103403, 5208707)");
        testdb::Exec("DELETE FROM vorna_rh.funcionario WHERE codigo_funcionario IN (7001, 7002)");
        testdb::Exec("DELETE FROM vorna_ven.entidade WHERE id_entidade IN (7001, 7002, 7070)");
        testdb::Exec("DELETE FROM vorna_fis.empresa WHERE codigo_empresa = 1");
    }
    // A test can call this again after changing rows, to open the screen on the new state. The new
    // form is built before the old one is destroyed, and the old one is gone by the time FormShow
    // runs.
    void NovaTela() {
        form = std::make_unique<TF_IntegracaoMonitoramentoViagens>(nullptr);
        // The fixed clock, the company and the manifest are set before FormShow, so the screen
        // never opens without them.
        form->Agora = [] { return Relogio(); };
        form->vCodigoEmpresa = 1;
        form->vSequencialRomaneio = 700;
        form->FormShow(form.get());
    }
    // Almost every insert uses fixed keys with no conflict clause, so Limpa must run before each
    // call.
    static void Registra(const QString &base) {
        // The stored user name has a space at each end, so code that sends it untrimmed sends the
        // spaces too.
        testdb::Exec(
            "INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES"
            " (60, 'Trafegus', $1, ' tf-user ', $2)",
            {base, QString::fromLatin1(kSenha)});
        // Search paths end in a slash and sending paths don't, which keeps them apart in Roteiro:
        // "/veiculo" does not match a path ending in "/veiculo/ABC1D23". Resources 71 and 72 share
        // one path, so a path end alone can't tell an update from a cancellation.
        testdb::Exec(
            "INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
            "nome_recurso,"
            " stored_procedure) VALUES"
            " (61, 60, 'Authenticate', '/login'), (62, 60, 'BuscarVeiculo', '/veiculo/'),"
            " (63, 60, 'EnviarVeiculo', '/veiculo'), (64, 60, 'BuscarMotorista', '/motorista/'),"
            " (65, 60, 'EnviarMotorista', '/motorista'), (66, 60, 'BuscarAjudante', '/ajudante/'),"
            " (67, 60, 'EnviarAjudante', '/ajudante'), (68, 60, 'BuscarTransportador', '/transportador/'),"
            " (69, 60, 'EnviarTransportador', '/transportador'), (70, 60, 'InserirViagem', '/viagem'),"
            " (71, 60, 'AtualizarViagem', '/viagem/:id_viagem/status'),"
            " (72, 60, 'cancelarViagem', '/viagem/:id_viagem/status')");
        // Limpa leaves this table alone, so the row for company 1 may already exist. The conflict
        // branch must repeat the inserted values, and columns not named in it keep what they had.
        testdb::Exec(
            "INSERT INTO vorna_ven.parametros (codigo_empresa, layout_integracao, id_api_carga_trafegus,"
            " codigo_pgr_padrao) VALUES (1, 'T', 60, 'PGR-7')"
            " ON CONFLICT (codigo_empresa) DO UPDATE SET layout_integracao = 'T', id_api_carga_trafegus = 60,"
            " codigo_pgr_padrao = 'PGR-7'");
        testdb::Exec("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, nome, cnpj, endereco, "
                     "numero, bairro,"
                     " cidade, cep, uf) VALUES (1, 'Frigorífico Serra Azul Ltda', 'Serra Azul Matriz', "
                     "'12457836000107',"
                     " 'RODOVIA BR-163', 'KM 12', 'DISTRITO INDUSTRIAL', 'CUIABÁ', '78098-000', 'MT')");
        // Documents are stored with punctuation here, while TudoConhecido registers them as digits
        // only: 111.444.777-35 becomes 11144477735.
        testdb::Exec("INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj) VALUES"
                     " (7001, 7001, 'JOAO MOTORISTA', '111.444.777-35'), (7002, 7002, 'PEDRO AJUDANTE', "
                     "'529.982.247-25'),"
                     " (7070, 7070, 'TRANSPORTES RIO CLARO LTDA', '12.345.678/0001-95')");
        testdb::Exec("INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES"
                     " (7001, 'JOAO MOTORISTA', 7001), (7002, 'PEDRO AJUDANTE', 7002)");
        testdb::Exec(
            "INSERT INTO vorna_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc)"
            " VALUES (70, 7070, 'TRANSPORTES RIO CLARO LTDA', '12.345.678/0001-95')");
        // The plate is held twice, with a space in placa and without one in numero_placa. The fake
        // service knows the form without the space.
        testdb::Exec(
            "INSERT INTO vorna_fro.equipamento (codigo, descricao, placa, numero_placa, tipo_rodado) VALUES"
            " (70, 'TRUCK BAU', 'ABC 1D23', 'ABC1D23', '01')");
        testdb::Exec(
            "INSERT INTO vorna_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo,"
            " codigo_motorista, codigo_entregador, sequencial_transportadora, polyline_roteirizador) VALUES"
            " (700, 1, 70, 7001, 7002, 70, 'h~nbB`zmvI_@')");
        testdb::Exec(
            "INSERT INTO vorna_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) VALUES"
            " (5103403, 5103403, 'CUIABÁ', 'MT', 5103403), (5208707, 5208707, 'GOIÂNIA', 'GO', 5208707)");
        // Each client is a different case. 801 has long, accented texts; 802 has coordinates of -1
        // and a Cuiabá address that differs from its delivery place; 803 has no document,
        // coordinates or city code; 900 has the company's own CNPJ, punctuated.
        testdb::Exec(
            "INSERT INTO vorna_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, endereco, "
            "numero, bairro,"
            " cidade, uf, cep, latitude, longitude, codigo_cidade) VALUES"
            " (801, 'MERCEARIA SAO JOAO LTDA', 'AÇOUGUE E MERCEARIA SÃO JOÃO DA SERRA', '03.778.130/0001-48',"
            "  'AVENIDA DA CONSTITUIÇÃO E DAS NAÇÕES UNIDAS DO CENTRO', '1234', 'JARDIM DAS AMÉRICAS E "
            "ADJACÊNCIAS LESTE',"
            "  'CUIABÁ', 'MT', '78060-000', '-15.6145231', '-56.0601284', 5103403),"
            " (802, 'SUPERMERCADO GOIAS LTDA', 'SUPERMERCADO GOIÁS', '02.916.265/0001-60', 'RUA X', '1', "
            "'CENTRO',"
            "  'CUIABÁ', 'MT', '78000-000', '-1', '-1', 5103403),"
            " (803, 'IMPORTADORA DO PARAGUAI', 'IMPORTADORA', '', 'CALLE 1', '10', '', 'ASUNCION', 'EX', '', "
            "'', '',"
            "  NULL),"
            " (900, 'FRIGORIFICO SERRA AZUL', 'SERRA AZUL', '12.457.836/0001-07', 'RODOVIA BR-163', 'KM 12', "
            "'', '',"
            "  'MT', '', '-15.5989', '-56.0949', 5103403)");
        testdb::Exec(
            "INSERT INTO vorna_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero,"
            " bairro, cidade, uf, cep, latitude, longitude, codigo_cidade) VALUES"
            " (8021, 802, 'RUA DAS PALMEIRAS', '45', 'SETOR CENTRAL', 'GOIÂNIA', 'GO', '74003-010',"
            "  '-16.6868912', '-49.2647943', 5208707)");
        // Order 701 is billed to client 900 and reaches 801 only through codigo_cliente_remessa.
        // Sorted by ordem_carregamento the orders run 704, 702, 701, 703, which differs from key
        // order, so a missing sort shows.
        testdb::Exec(
            "INSERT INTO vorna_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio,"
            " codigo_cliente, codigo_cliente_remessa, sequencial_local_entrega, ordem_carregamento) VALUES"
            " (701, 1, 700, 900, 801, NULL, 2), (702, 1, 700, 802, NULL, 8021, 1),"
            " (703, 1, 700, 801, NULL, NULL, 3), (704, 1, 700, 803, NULL, NULL, 0)");
        // The two invoices under CT-e 5001 add up to 1500.50 + 99.49 = 1599.99. Invoice 1031 has
        // GO as its destination although client 801 is in MT, and invoice 1041 of order 704 has no
        // CT-e.
        testdb::Exec(
            "INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota,"
            " sequencial_romaneio, sequencial_pedido, codigo_cliente, uf, uf_dest, valor_total) VALUES"
            " (7011, 1, 1011, 700, 701, 801, 'MT', 'MT', 1500.50), (7031, 1, 1031, 700, 703, 801, 'MT', 'GO',"
            " 99.49), (7041, 1, 1041, 700, 704, 803, 'MT', 'EX', 10.00)");
        // CT-e 5001 carries 701 and 703; 5002 carries 702; 5003 is cancelled
        testdb::Exec(
            "INSERT INTO vorna_fis.cte (id_cte, codigo_empresa, numero_documento, situacao,"
            " valor_prestacao_servico_total) VALUES (901, 1, 5001, 'A', 850.00), (902, 1, 5002, 'A', 410.25),"
            " (903, 1, 5003, 'C', 1.00)");
        testdb::Exec(
            "INSERT INTO vorna_fis.cte_viagem (id_cte_viagem, id_cte) VALUES (9011, 901), (9021, 902),"
            " (9031, 903)");
        // Order 701 is linked to both 9011 and 9031, the second belonging to the cancelled CT-e
        // 5003, so a query that ignores situacao finds two documents for it.
        testdb::Exec("INSERT INTO vorna_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido) VALUES"
                     " (9011, 701), (9011, 703), (9021, 702), (9031, 701)");
    }
    // A scripted answer for the requests whose path ends so (of one method, if given).
    void Roteiro(const QByteArray &fim, int status, const QByteArray &corpo,
                 const QByteArray &metodoHttp = {}) {
        QMutexLocker l(&mutex);
        // A second call with the same method and path end replaces the first. An answer is not
        // used up: it serves each matching request until the next SetUp.
        roteiro[{metodoHttp, fim}] = fake::HttpAnswer::Status(status, corpo, "application/json");
    }
    // The service knows the manifest's vehicle, driver, helper and carrier.
    void TudoConhecido() {
        // The four ids differ, so an id sent in the wrong field can be recognised.
        trafegus->Conhece("veiculo", "ABC1D23", 301);
        trafegus->Conhece("motorista", "11144477735", 302);
        trafegus->Conhece("ajudante", "52998224725", 303);
        trafegus->Conhece("transportador", "12345678000195", 304);
    }
    static void Estado(const QVariant &status, const QVariant &viagem = {}) {
        // Both columns are written on each call, so leaving out viagem does not keep an earlier
        // trip id.
        testdb::Exec("UPDATE vorna_ven.romaneio SET status_monitoramento = $1, id_viagem_trafegus = $2"
                     " WHERE sequencial_romaneio = 700",
                     {status, viagem});
    }
    // Returns status and trip id joined by a slash: status "X" with trip 555 gives "X/555", and
    // two nulls give "/". A null and an empty status look the same.
    static QString Estado() {
        return testdb::Scalar("SELECT COALESCE(status_monitoramento, '') || '/' || "
                              "COALESCE(id_viagem_trafegus::text, '')"
                              " FROM vorna_ven.romaneio WHERE sequencial_romaneio = 700")
            .toString();
    }
    // The progress lines as written.
    QStringList Linhas() const {
        QStringList l;
        const QStringList texto = form->memoRetorno->PlainText().split("\r\n");
        // LineCount decides how many lines are returned, not the split: "a\r\nb\r\n" splits into
        // three pieces, but a count of 2 yields just "a" and "b". If the text has fewer pieces,
        // value(i) gives an empty string instead of failing.
        for (int i = 0; i < form->memoRetorno->LineCount(); ++i)
            l << texto.value(i);
        return l;
    }
    bool TemLinha(const QString &linha, ui::TColor cor) const {
        // Text and colour must match on the same line, and the text must match in full.
        for (int i = 0; i < form->memoRetorno->LineCount(); ++i)
            if (Linhas().value(i) == linha && form->memoRetorno->LineColor(i) == cor) return true;
        return false;
    }
    // "METHOD path" of every request, in order.
    QStringList Pedidos() const {
        QStringList l;
        for (const auto &r : server->Requests())
            l << QString::fromUtf8(r.method + ' ' + r.path);
        return l;
    }
    // Later matches overwrite earlier ones, so the last request wins. With no match the result is
    // a default SeenRequest. Unlike in Roteiro, an empty method does not stand for any method.
    fake::SeenRequest Ultimo(const QByteArray &metodoHttp, const QByteArray &fim) const {
        fake::SeenRequest achado;
        for (const auto &r : server->Requests())
            if (r.method == metodoHttp && r.path.endsWith(fim)) achado = r;
        return achado;
    }
    // Log rows in order: resource, identifier, key, situation, pending flag, sent, reply, message.
    static QList<QVariantList> Log() {
        // Resumo reads columns 0, 1 and 7 by position, so a new column belongs at the end of the
        // list.
        return testdb::Rows(
            "SELECT id_integracao_recurso, identificador, chave, situacao, resolve_integracao,"
            " json_envio, json_retorno, mensagem_retorno FROM vorna_mat.integracao_log"
            " ORDER BY id_integracao_log");
    }
    // "resource identifier: message" of every log row.
    static QStringList Resumo() {
        QStringList l;
        for (const auto &r : Log())
            l << r[0].toString() + " " + r[1].toString() + ": " + r[7].toString();
        return l;
    }
    // Checks each column that Log selects and reports every hit, since EXPECT_FALSE does not stop
    // the test. An empty log passes too.
    static void SemSegredos() {
        for (const auto &l : Log())
            for (const QVariant &v : l)
                EXPECT_FALSE(v.toString().contains(QLatin1String(kSenha))) << v.toString().toStdString();
    }

    PGconn *host = nullptr;
    TDataModule_Library *dm = nullptr;
    std::unique_ptr<fake::FakeHttpServer> server;
    std::unique_ptr<fake::FakeTrafegus> trafegus;
    QMutex mutex;
    // The key is the method and the path end, in that order; an empty method fits any request.
    // Access it under mutex once the server is running.
    std::map<std::pair<QByteArray, QByteArray>, fake::HttpAnswer> roteiro;
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> form;
    ui::ScriptedDialogs dialogos;
};

} // namespace trafegustest
