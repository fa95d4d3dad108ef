// The trip-monitoring screen's checks before any request: the company's
// settings and the manifest's state against the action, the credentials
// (HTTP Basic, the PathFind and Ravex token grants and the token's reuse),
// the reply field search and the screen's log rows.
#include "integrations/tripmonitor/MonitoramentoFixture.h"

#include "integrations/registry/CamposJson.h"

#include <QUrlQuery>

using monitoramentotest::kAgora;
using monitoramentotest::kSenha;

namespace {

class Validacao : public monitoramentotest::MonitoramentoFixture {};

// Expected whenever the API of the active layout is missing, whichever of the three settings that
// is.
const char *const M1 = "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos "
                       "Parâmetros Comerciais, aba Sistema Monitoramento";
// Only layout T asks for this code, and only once its API is set: with both settings empty the
// table expects M1 alone.
const char *const PGR = "Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. "
                        "Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento";

} // namespace

// The layouts treat a missing API differently. With P the check ends at M1, whatever the state.
// With T the state is still examined: state 1 with "Envia" gives M1 and then the scheduled
// message, and the failure fields end up with the values of the later check.
TEST_F(Validacao, SettingsAndStatesAgainstTheAction) {
    const struct {
        const char *layout;
        const char *estado; // nullptr: null
        const char *acao;
        // Several settings can be emptied in one case, with their column names joined by a plus
        // sign.
        const char *semColuna; // the setting emptied
        std::vector<const char *> mensagens;
        bool resultado;
        // The failure fields that later go into a pending row. They are compared exactly, so the
        // blank at the end of "Validação Romaneio " counts. The status 999 stands for a failure
        // without any HTTP reply, and 0 means that the fields were left untouched.
        const char *recurso, *identificador;
        int status;
    } casos[] = {
        {"P", nullptr, "Envia", nullptr, {}, true, "", "", 0},
        {"P", "0", "Envia", "id_api_carga_pathfind", {M1}, false, "Parametrização", "API não encontrada", 999},
        // the state of a cancellation is checked only once the API is there
        {"P", "1", "Cancela", "id_api_carga_pathfind", {M1}, false, "Parametrização", "API não encontrada", 999},
        {"P", "1", "Cancela", nullptr, {"Atenção viagem não liberada!"}, false, "Validação Romaneio ",
         "Viagem não liberada", 999},
        {"P", "0", "Cancela", nullptr, {"Atenção viagem não liberada!"}, false, "Validação Romaneio ",
         "Viagem não liberada", 999},
        {"P", "3", "Cancela", nullptr, {}, true, "", "", 0},
        {"P", "0", "Resolve", nullptr, {"Atenção, viagem não enviada, utilize o botão Envia"}, false,
         "Validação Romaneio Pathfind", "700", 999},
        {"P", "3", "Envia", nullptr, {"Viagem Liberada"}, false, "Validação Romaneio Pathfind", "700", 999},
        {"P", "3", "Resolve", nullptr, {"Viagem Liberada"}, false, "Validação Romaneio Pathfind", "700", 999},
        {"P", "2", "Envia", nullptr, {"Viagem em Liberação, utilize a opção Resolve"}, false,
         "Validação Romaneio Pathfind", "700", 999},
        {"P", "1", "Resolve", nullptr, {}, true, "", "", 0},
        {"P", "2", "Resolve", nullptr, {}, true, "", "", 0},
        // a letter of the SOAP layout is no state of these services
        {"P", "A", "Resolve", nullptr, {"Atenção, viagem não enviada, utilize o botão Envia"}, false,
         "Validação Romaneio Pathfind", "700", 999},
        {"T", "0", "Envia", nullptr, {}, true, "", "", 0},
        {"T", "0", "Envia", "id_api_carga_trafegus+codigo_pgr_padrao", {M1}, false, "Parametrização",
         "API não encontrada", 999},
        {"T", "0", "Envia", "codigo_pgr_padrao", {PGR}, false, "Parametrização", "Código PGR Padrão não encontrada",
         999},
        {"T", "1", "Envia", nullptr, {"Atenção Viagem Agendada, utilize a opção resolve!"}, false,
         "Validação Romaneio Trafegus", "700", 999},
        {"T", "1", "Envia", "id_api_carga_trafegus", {M1, "Atenção Viagem Agendada, utilize a opção resolve!"}, false,
         "Validação Romaneio Trafegus", "700", 999},
        {"T", "2", "Envia", nullptr, {"Atenção Viagem Enviada!"}, false, "Validação Romaneio Trafegus", "700", 999},
        {"T", "0", "Resolve", nullptr, {"Atenção, viagem não enviada, utilize o botão Envia"}, false,
         "Validação Romaneio Trafegus", "700", 999},
        {"T", "3", "Cancela", nullptr, {"Atenção, Viagem Cancelada"}, false, "Validação Romaneio Trafegus", "700", 999},
        {"T", "3", "Envia", nullptr, {"Atenção Viagem Cancelada"}, false, "Validação Romaneio Trafegus", "700", 999},
        {"T", "1", "Cancela", nullptr, {}, true, "", "", 0},
        // Ravex keeps no state: only its API is checked
        {"X", "2", "Envia", nullptr, {}, true, "", "", 0},
        {"X", "0", "Resolve", nullptr, {}, true, "", "", 0},
        {"X", "3", "Cancela", "id_api_carga_pathfind+id_api_carga_trafegus", {}, true, "", "", 0},
        {"X", "0", "Envia", "id_api_ravex", {M1}, false, "Parametrização", "API não encontrada", 999},
        // another letter: the first state row fails as it is, the others only mark the fields
        {"Z", "0", "Resolve", nullptr, {"Atenção, viagem não enviada, utilize o botão Envia"}, false, "", "700", 999},
        {"Z", "3", "Envia", nullptr, {}, true, "", "700", 999},
        {"Z", "2", "Envia", nullptr, {}, true, "", "700", 999},
        {"Z", "1", "Cancela", nullptr, {}, true, "", "", 0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4")
                         .arg(c.layout, c.estado ? c.estado : "null", c.acao, c.semColuna ? c.semColuna : "")
                         .toStdString());
        // All settings are written again for each case, so a column emptied by an earlier one does
        // not carry over.
        testdb::Exec("UPDATE vorna_ven.parametros SET layout_integracao = $1, id_api_carga_pathfind = 50,"
                     " id_api_carga_trafegus = 50, codigo_pgr_padrao = 'PGR1', id_api_ravex = 50 WHERE codigo_empresa = 1",
                     {c.layout});
        if (c.semColuna)
            for (const QString &coluna : QString::fromLatin1(c.semColuna).split('+'))
                testdb::Exec(QStringLiteral("UPDATE vorna_ven.parametros SET %1 = NULL WHERE codigo_empresa = 1").arg(coluna));
        Estado(c.estado ? QVariant(c.estado) : QVariant());
        NovaTela();
        // The check is called directly, so the action that a button would have set is filled in by
        // hand.
        form->actionButton = QString::fromUtf8(c.acao);
        EXPECT_EQ(form->ValidaParametrizacao(50, QString::fromLatin1(c.layout)), c.resultado);
        QStringList esperadas;
        for (const char *m : c.mensagens) esperadas << QString::fromUtf8(m);
        EXPECT_EQ(Linhas(), esperadas);
        for (int i = 0; i < form->memoRetorno->LineCount(); ++i) EXPECT_EQ(form->memoRetorno->LineColor(i), ui::clRed);
        EXPECT_EQ(form->vRecurso, QString::fromUtf8(c.recurso));
        EXPECT_EQ(form->vIdentificador, QString::fromUtf8(c.identificador));
        EXPECT_EQ(form->vStatusCode, c.status);
        // The flag follows the messages and not the failure fields: layout Z in state 3 with
        // "Envia" has status 999 but no message, so it stays false and the result is true.
        EXPECT_EQ(form->vErro, !c.mensagens.empty());
        // A refused or passed check prepares no request body.
        EXPECT_TRUE(form->vJsonEnvio.isEmpty());
    }
}

// The two rules differ in strength. Every order needs a route: with 702 and 703 lacking one, the
// check fails and names 702. For the points of interest one order is enough: with only 703 having
// one, the check passes.
TEST_F(Validacao, PathfindOrdersNeedARouteAndSomePointOfInterest) {
    const struct {
        const char *sql;
        bool resultado;
        const char *identificador, *mensagem;
    } casos[] = {
        {"UPDATE vorna_ven.pedido SET rota_monitoramento_id = NULL WHERE sequencial_pedido IN (702, 703)", false,
         "Pedido sem id de monitoramento", "Atenção, pedido 702 não possui id de monitoramento informado "},
        // the point-of-interest message names the manifest's first order
        {"UPDATE vorna_ven.pedido SET rota_monitoramento_poi = NULL", false, "Pedido sem poi de monitoramento",
         "Atenção, pedido 701 não possui poi de monitoramento informado "},
        // a missing route is told before the points, which are then not checked
        {"UPDATE vorna_ven.pedido SET rota_monitoramento_poi = NULL,"
         " rota_monitoramento_id = CASE sequencial_pedido WHEN 703 THEN NULL ELSE rota_monitoramento_id END",
         false, "Pedido sem id de monitoramento", "Atenção, pedido 703 não possui id de monitoramento informado "},
        {"UPDATE vorna_ven.pedido SET rota_monitoramento_poi = NULL WHERE sequencial_pedido <> 703", true, "", nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.sql);
        // The orders are removed and registered again, because each statement assumes a full set
        // with routes and points; what the previous case cleared would otherwise add up.
        testdb::Exec("DELETE FROM vorna_ven.pedido");
        RegistraPedidos();
        testdb::Exec(c.sql);
        NovaTela();
        form->actionButton = "Envia";
        EXPECT_EQ(form->ValidaParametrizacao(50, "P"), c.resultado);
        EXPECT_EQ(Linhas(), c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{});
        EXPECT_EQ(form->vIdentificador, QString::fromUtf8(c.identificador));
        // The resource is compared only for the failing cases, where the check fills it in.
        if (c.mensagem) EXPECT_EQ(form->vRecurso, QStringLiteral("Validação Romaneio"));
    }
}

// ---------------------------------------------------------------- credentials

namespace {

class Autenticacao : public monitoramentotest::MonitoramentoFixture {
protected:
    // Reads the stored token and its validity for API 50. Without a row value(0) gives an empty
    // list, and the reads on it give empty strings instead of going out of range.
    QVariantList Api() {
        return testdb::Rows("SELECT token, validade_token FROM vorna_mat.integracao_api WHERE id_integracao_api = 50")
            .value(0);
    }
};

} // namespace

// The layout decides the kind of credentials and not the API's record: under T the same API 50
// that posts a login in the next test only yields a Basic header.
TEST_F(Autenticacao, TrafegusSendsBasicCredentialsWithoutAnyRequest) {
    testdb::Exec("UPDATE vorna_ven.parametros SET layout_integracao = 'T' WHERE codigo_empresa = 1");
    NovaTela();
    ASSERT_TRUE(form->Autenticacao(50, "Authenticate"));
    EXPECT_TRUE(server->Requests().isEmpty());
    EXPECT_TRUE(Log().isEmpty());
    // every following request carries them
    form->restClient.BaseURL = server->Url("/trafegus/veiculo").toString();
    form->restRequest.CorpoJson("{}");
    monitoramento::Executa(form->restClient, form->restRequest, form->restResponse);
    ASSERT_EQ(server->Requests().size(), 1);
    EXPECT_EQ(server->Requests().first().Header("Authorization"),
              "Basic " + QByteArray("pf-user:").append(kSenha).toBase64());
}

TEST_F(Autenticacao, GrantsStoreTheTokenAndLogOneRowWithoutSecrets) {
    // PathFind: a JSON login; Ravex: a password grant of three form fields
    testdb::Exec("INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)"
                 " VALUES (60, 'Ravex', $1, 'rv-user', $2)",
                 {server->Url("/ravex").toString(), QString::fromLatin1(kSenha)});
    // The path of the grant is the API's url followed by the resource's stored_procedure: "/ravex"
    // and "/token".
    testdb::Exec("INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,"
                 " stored_procedure) VALUES (61, 60, 'Authenticate', '/token')");
    Roteiro("/ravex/token", 200, R"({"access_token":"rv-tok-998877","token_type":"bearer","expires_in":3599})");
    {
        ASSERT_TRUE(form->Autenticacao(50, "Authenticate"));
        const fake::SeenRequest r = server->Requests().last();
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.path, "/pathfind/login");
        EXPECT_TRUE(r.Header("Content-Type").startsWith("application/json"));
        // The real login does carry the password, in the field uuid. The logged copy further down
        // has the same field emptied.
        EXPECT_EQ(r.body, QByteArray(R"({"operationCode":"OP01","userCode":"pf-user","uuid":")") + kSenha + "\"}");
        const QString token = Api().value(0).toString();
        EXPECT_TRUE(token.startsWith("pf-"));
        // The token has to agree in three places: the database row, the screen's field and the
        // client's header. The next steps use the header, a later screen the row.
        EXPECT_EQ(form->accessToken, token);
        // The validity is the test clock plus the 7200 seconds that the reply names in expiresIn.
        EXPECT_EQ(Api().value(1).toString(), Texto(kAgora.addSecs(7200)));
        EXPECT_EQ(form->restClient.Autorizacao(), "Bearer " + token.toUtf8());
        const auto log = Log();
        ASSERT_EQ(log.size(), 1);
        EXPECT_EQ(log[0][0].toInt(), 51);
        EXPECT_EQ(log[0][1].toString(), QStringLiteral("Atualização Token INCLUSÃO"));
        EXPECT_EQ(log[0][2].toString(), "700");
        EXPECT_EQ(log[0][3].toString(), QStringLiteral("Integração Concluida"));
        // The row keeps the shape of both texts but empties the secret values: uuid in the request
        // and token in the reply. The harmless fields, such as expiresIn, stay readable.
        EXPECT_EQ(log[0][5].toString(), R"({"operationCode":"OP01","userCode":"pf-user","uuid":""})");
        EXPECT_EQ(log[0][6].toString(), R"({"token":"","expiresIn":7200})");
        SemSegredos(token);
    }
    {
        testdb::Exec("UPDATE vorna_ven.parametros SET layout_integracao = 'X', id_api_ravex = 60 WHERE codigo_empresa = 1");
        NovaTela();
        // Layout X makes the new screen take its API from id_api_ravex, so the id 60 is checked
        // before it is used for the grant.
        ASSERT_EQ(form->vIdApi, 60);
        ASSERT_TRUE(form->Autenticacao(60, "Authenticate"));
        const fake::SeenRequest r = server->Requests().last();
        EXPECT_EQ(r.path, "/ravex/token");
        EXPECT_EQ(r.Header("Content-Type"), "application/x-www-form-urlencoded");
        // The body is parsed and not compared as text, so the encoding of special characters does
        // not matter, while the number and order of the fields still do.
        const QList<QPair<QString, QString>> campos = QUrlQuery(QString::fromUtf8(r.body)).queryItems();
        ASSERT_EQ(campos.size(), 3);
        EXPECT_EQ(campos[0], qMakePair(QStringLiteral("password"), QString::fromLatin1(kSenha)));
        EXPECT_EQ(campos[1], qMakePair(QStringLiteral("username"), QStringLiteral("rv-user")));
        EXPECT_EQ(campos[2], qMakePair(QStringLiteral("grant_type"), QStringLiteral("password")));
        EXPECT_EQ(testdb::Scalar("SELECT token FROM vorna_mat.integracao_api WHERE id_integracao_api = 60").toString(),
                  "rv-tok-998877");
        const auto log = Log();
        // The row of the PathFind block is still there, so the Ravex grant is the second one, at
        // index 1.
        ASSERT_EQ(log.size(), 2);
        EXPECT_EQ(log[1][0].toInt(), 61);
        // A form body is not copied into the log; an empty object stands in its place, and the
        // password cannot get in by that way.
        EXPECT_EQ(log[1][5].toString(), "{}");
        EXPECT_EQ(log[1][6].toString(), R"({"access_token":"","token_type":"bearer","expires_in":3599})");
        SemSegredos("rv-tok-998877");
    }
}

// The limit is inclusive: a token is reused at 120 minutes and renewed at 121.
TEST_F(Autenticacao, AStoredTokenServesUntilItsValidityEnds) {
    const struct {
        int minutos; // since the token came
        bool renova;
    } casos[] = {{0, false}, {119, false}, {120, false}, {121, true}, {600, true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.minutos);
        TokenGuardado("tok-guardado", 0);
        // Moves the clock that the screen reads, so no waiting is needed; the token itself stays
        // stored as of kAgora.
        agora = kAgora.addSecs(c.minutos * 60);
        // The server keeps the requests of all cases, so each one counts from here.
        const int antes = server->Requests().size();
        NovaTela();
        ASSERT_TRUE(form->Autenticacao(50, "Authenticate"));
        EXPECT_EQ(server->Requests().size() - antes, c.renova ? 1 : 0);
        // Memory and database are checked together: both hold the old token exactly when no
        // renewal was due.
        EXPECT_EQ(form->accessToken == "tok-guardado", !c.renova);
        EXPECT_EQ(Api().value(0).toString() == "tok-guardado", !c.renova);
        // The new validity counts from the moved clock and not from the end of the old one.
        if (c.renova) EXPECT_EQ(Api().value(1).toString(), Texto(agora.addSecs(7200)));
    }
    // an empty validity counts as expired
    testdb::Exec("UPDATE vorna_mat.integracao_api SET token = 'tok-sem-validade', validade_token = NULL");
    // The last case left the clock 600 minutes ahead, so it goes back to the start.
    agora = kAgora;
    NovaTela();
    const int antes = server->Requests().size();
    ASSERT_TRUE(form->Autenticacao(50, "Authenticate"));
    EXPECT_EQ(server->Requests().size() - antes, 1);
    EXPECT_NE(form->accessToken, "tok-sem-validade");
}

// A failed grant must not overwrite what is stored, even if that has already expired. The cases
// cover refusals by status as well as replies of 200 that cannot be used: no token field, a list
// instead of an object, and text that is not JSON.
TEST_F(Autenticacao, AFailedGrantKeepsTheOldTokenAndStopsTheAction) {
    const struct {
        int status;
        const char *corpo;
        int statusFalha; // the failure fields' status (a 2xx that brought no token: 999)
        const char *causa; // what the red line names before the reply
    } casos[] = {
        {200, R"({"message":"no token here"})", 999, "resposta ilegível: campo \"token\" ausente: "},
        {401, R"({"message":"invalid login"})", 401, "HTTP 401 Status: "},
        {200, R"(["token","tok-em-lista"])", 999, "resposta ilegível: esperado um objeto JSON, veio uma lista: "},
        {200, "não é json", 999, "resposta ilegível: JSON inválido (illegal value na posição 1): "},
        {503, R"({"message":"down"})", 503, "HTTP 503: "},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.corpo);
        // 130 minutes of age against a validity of 120 forces a new grant, and gives the value of
        // ten minutes before kAgora that is expected to survive below.
        TokenGuardado("tok-velho", 130); // expired ten minutes ago
        testdb::Exec("DELETE FROM vorna_mat.integracao_log");
        Roteiro("/pathfind/login", c.status, c.corpo);
        NovaTela();
        EXPECT_FALSE(form->Autenticacao(50, "Authenticate"));
        EXPECT_TRUE(form->vErro);
        EXPECT_EQ(Api().value(0).toString(), "tok-velho");
        EXPECT_EQ(Api().value(1).toString(), Texto(kAgora.addSecs(-10 * 60)));
        EXPECT_EQ(form->vStatusCode, c.statusFalha);
        EXPECT_EQ(form->vRecurso, "Authenticate");
        EXPECT_EQ(form->vIdentificador, QStringLiteral("Validação Token Pendente"));
        // The request kept for the failure row already has the password blanked out, so the later
        // steps have no secret to remove.
        EXPECT_EQ(form->vJsonEnvio, R"({"operationCode":"OP01","userCode":"pf-user","uuid":""})");
        // The one red line consists of a fixed start, the cause and the reply exactly as received,
        // so the service's own words reach the user.
        EXPECT_EQ(Linhas(), QStringList{QStringLiteral("Erro ao executar ") + QString::fromUtf8(c.causa) +
                                        QString::fromUtf8(c.corpo)});
        const auto log = Log();
        ASSERT_EQ(log.size(), 1);
        EXPECT_EQ(log[0][1].toString(), QStringLiteral("Atualização Token Falha INCLUSÃO"));
        EXPECT_EQ(log[0][3].toString(), QStringLiteral("Integração Pendente (Falha)"));
        EXPECT_EQ(log[0][6].toString(), QString::fromUtf8(c.corpo));
        SemSegredos();
    }
    // the flag it left stops the next step of the same action silently
    EXPECT_THROW(form->Autenticacao(50, "Authenticate"), monitoramento::EInterrompida);
}

// The login is checked before anything is sent. A user name of blanks alone counts as missing,
// just like a NULL password.
TEST_F(Autenticacao, AMissingLoginOrResourceStopsWithItsMessagesAndAPendingRow) {
    const struct {
        const char *sql;
        // The expected lines in full; the empty string at the end is a blank line that the screen
        // really writes.
        std::vector<const char *> linhas;
        bool linhaLog;
    } casos[] = {
        {"UPDATE vorna_mat.integracao_api SET senha = NULL",
         {"Atenção, recurso login não parametrizado no Console de Integração", ""}, true},
        {"UPDATE vorna_mat.integracao_api SET usuario = '  '",
         {"Atenção, recurso login não parametrizado no Console de Integração", ""}, true},
        // no resource: both messages, and no row since the registry does not know it
        {"UPDATE vorna_mat.integracao_recurso SET nome_recurso = 'Login' WHERE id_integracao_recurso = 51",
         {"Atenção, recurso login não parametrizado no Console de Integração",
          "Atenção, recurso Authenticate não parametrizado na API 50, verifique no console de Integração.", ""},
         false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.sql);
        testdb::Exec("DELETE FROM vorna_mat.integracao_log");
        // The rows are deleted from the log through the resources to the API, so none is left
        // pointing at a deleted one, and RegistraPathfind() then starts from nothing.
        testdb::Exec("DELETE FROM vorna_mat.integracao_recurso");
        testdb::Exec("DELETE FROM vorna_mat.integracao_api");
        RegistraPathfind();
        testdb::Exec(c.sql);
        NovaTela();
        // Runs the whole action through the button and not the credential step alone, because the
        // messages and the pending row have to survive the way the action handles the stop.
        form->btn_EnviaClick(nullptr);
        QStringList esperadas;
        for (const char *l : c.linhas) esperadas << QString::fromUtf8(l);
        EXPECT_EQ(Linhas(), esperadas);
        EXPECT_TRUE(server->Requests().isEmpty());
        EXPECT_EQ(form->vStatusCode, 999);
        const auto log = Log();
        // A row needs the id of a registered resource, so the case that renames it leaves the log
        // empty; the index 0 is used only when a row is expected.
        ASSERT_EQ(log.size(), c.linhaLog ? 1 : 0);
        if (c.linhaLog) {
            EXPECT_EQ(log[0][0].toInt(), 51);
            EXPECT_EQ(log[0][1].toString(), QStringLiteral("Autenticação Pendente INCLUSÃO"));
            EXPECT_EQ(log[0][3].toString(), QStringLiteral("Integração Pendente (Falha)"));
            EXPECT_EQ(log[0][6].toString(), "");
        }
    }
}

// Only statuses from 400 to 499 raise an error, with 399 and 500 testing the two edges. The
// statuses 400, 401, 403 and 404 have their own advice, the rest of the range the general text. A
// server's failure passes here, so the caller has to deal with it.
TEST_F(Autenticacao, ClientErrorsOfTheLookupsGiveTheirMessages) {
    const struct {
        int status;
        const char *mensagem; // nullptr: no error
    } casos[] = {
        {200, nullptr},
        {302, nullptr},
        {399, nullptr},
        {400, "Falha de Comunicação, verifique a URL no Cadastro de API"},
        {404, "Falha de Comunicação, verifique a URL no Cadastro de API"},
        {401, "Acesso não Autorizado, verifique as Credenciais no Cadastro de API"},
        {403, "Falha de Comunicação, verifique as regras de Acesso a Internet"},
        {402, "Falha de Comunicação"},
        {405, "Falha de Comunicação"},
        {499, "Falha de Comunicação"},
        {500, nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.status);
        if (!c.mensagem) {
            EXPECT_NO_THROW(form->ValidaStatusRetorno(c.status));
            continue;
        }
        // The message is compared and not just the type, which EXPECT_THROW would not do.
        // ADD_FAILURE records the case in which the call returns normally.
        try {
            form->ValidaStatusRetorno(c.status);
            ADD_FAILURE() << "no error";
        } catch (const data::Exception &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
        }
    }
    // The name is accepted with blanks around it. The failing call below shows that an unknown
    // sequence is reported by name.
    EXPECT_GT(form->Sequence(" vorna_mat.sq_integracao_log "), 0);
    try {
        form->Sequence("vorna_mat.sq_nao_existe");
        ADD_FAILURE() << "no error";
    } catch (const data::Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Sequence vorna_mat.sq_nao_existe não existe!"));
    }
}

// ---------------------------------------------------------------- replies and log rows

TEST(MonitoramentoCamposJson, FirstPairInDocumentOrderDepthFirst) {
    const struct {
        const char *json, *nome, *valor;
    } casos[] = {
        // a nested pair met before the outer one wins
        {R"({"data":{"id":"interno"},"id":"externo"})", "id", "interno"},
        {R"({"id":"externo","data":{"id":"interno"}})", "id", "externo"},
        // arrays by their first element
        {R"({"itens":[{"codigo":"A1"},{"codigo":"B2"}]})", "codigo", "A1"},
        {R"({"itens":[{"x":1},{"codigo":"B2"}],"codigo":"C3"})", "codigo", "C3"},
        // an empty first array ends every search, even of later names
        {R"({"itens":[],"success":"true"})", "success", ""},
        {R"({"itens":["texto"],"success":"true"})", "success", ""},
        // an empty match goes on to the later pairs of the outer objects
        {R"({"data":{"id":""},"id":"depois"})", "id", "depois"},
        // names trimmed, any case; numbers and words as written
        {R"({" Success ":true})", "success", "true"},
        {R"({"data":1234567890123})", "DATA", "1234567890123"},
        {R"({"valor":-12.50})", "valor", "-12.50"},
        {R"({"nada":null,"x":"y"})", "nada", ""},
        // the text is read as ASCII
        {R"({"mensagem":"Ação concluída"})", "mensagem", "A??o conclu?da"},
        {R"({"mensagem":"S\u00e3o Paulo"})", "mensagem", "S?o Paulo"},
        {"não é json", "x", ""},
        {R"(["id","x"])", "id", ""},
        {R"({"id":"x")", "id", ""},
        {"", "id", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(TF_IntegracaoMonitoramentoViagens::getCamposJsonString(QString::fromUtf8(c.json),
                                                                         QString::fromLatin1(c.nome)),
                  QString::fromUtf8(c.valor));
    }
}

namespace {

class LogMonitoramento : public monitoramentotest::MonitoramentoFixture {};

} // namespace

// The kind 0 to 4 supplies the last word of the identifier, and the status supplies the situation.
// An empty identifier leaves that word alone, without a blank before it. The pairs 414 and 415,
// and 511 and 512, mark where the client and server ranges end; 999 is the program's own failure.
// Everything but a success is pending.
TEST_F(LogMonitoramento, KindStatusMessageAndPointer) {
    const struct {
        int tipo;
        const char *identificador;
        int status;
        const char *linha, *situacao;
        int pendente;
    } casos[] = {
        {0, "Envio", 200, "Envio INCLUSÃO", "Integração Concluida", 0},
        {1, "Envio", 299, "Envio ALTERAÇÃO", "Integração Concluida", 0},
        {2, "", 302, "CONSULTA", "Integração Pendente (Cliente)", 1},
        {3, "X", 414, "X EXCLUSÃO", "Integração Pendente (Cliente)", 1},
        {4, "X", 415, "X PATCH", "ERRO DESCONHECIDO", 1},
        {0, "", 500, "INCLUSÃO", "Integração Pendente (Servidor)", 1},
        {0, "", 511, "INCLUSÃO", "Integração Pendente (Servidor)", 1},
        {0, "", 512, "INCLUSÃO", "ERRO DESCONHECIDO", 1},
        {0, "", 999, "INCLUSÃO", "Integração Pendente (Falha)", 1},
        {0, "", 0, "INCLUSÃO", "ERRO DESCONHECIDO", 1},
        {0, "", 199, "INCLUSÃO", "ERRO DESCONHECIDO", 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.status);
        testdb::Exec("DELETE FROM vorna_mat.integracao_log");
        // The resource is given by name and API; the row then carries its id, here 54.
        form->RegistrarLogIntegracao("liberarViagem", c.tipo, 50, c.status, "700", "{\"a\":1}", "{\"b\":2}",
                                     QString::fromUtf8(c.identificador));
        const auto log = Log();
        ASSERT_EQ(log.size(), 1);
        EXPECT_EQ(log[0][0].toInt(), 54);
        EXPECT_EQ(log[0][1].toString(), QString::fromUtf8(c.linha));
        EXPECT_EQ(log[0][2].toString(), "700");
        EXPECT_EQ(log[0][3].toString(), QString::fromUtf8(c.situacao));
        EXPECT_EQ(log[0][4].toInt(), c.pendente);
        EXPECT_EQ(log[0][5].toString(), "{\"a\":1}");
        EXPECT_EQ(log[0][6].toString(), "{\"b\":2}");
        // Column 7 is the short message. Outside Trafegus it repeats the reply kept in column 6.
        EXPECT_EQ(log[0][7].toString(), "{\"b\":2}");
    }
    // Logging also moves the resource's pointer to the time of the call, stored as text with the
    // day first. The last message of the resource is left alone, as the check further down shows.
    EXPECT_EQ(testdb::Scalar("SELECT ponteiro_integracao FROM vorna_mat.integracao_recurso WHERE id_integracao_recurso = 54")
                  .toString(),
              "28/12/2026 10:00:00");
    EXPECT_EQ(testdb::Scalar("SELECT timestamp_log FROM vorna_mat.integracao_log").toString(), Texto(kAgora));
    EXPECT_TRUE(testdb::Scalar("SELECT ultima_mensagem FROM vorna_mat.integracao_recurso WHERE id_integracao_recurso = 54")
                    .isNull());

    // the message keeps the first 2000 characters of the reply; Trafegus writes its short result
    const QString longo = QString(2500, QChar('x'));
    testdb::Exec("DELETE FROM vorna_mat.integracao_log");
    form->RegistrarLogIntegracao("liberarViagem", 0, 50, 200, "700", "", longo, "");
    // The reply itself is kept at its full 2500 characters; only the message is cut to 2000.
    EXPECT_EQ(Log().value(0).value(6).toString().size(), 2500);
    EXPECT_EQ(Log().value(0).value(7).toString(), longo.left(2000));
    testdb::Exec("UPDATE vorna_ven.parametros SET layout_integracao = 'T' WHERE codigo_empresa = 1");
    NovaTela();
    // The field belongs to the screen, so it is set after NovaTela() has replaced the old one.
    // Under layout T this text is logged as the message and the long reply is not.
    form->vMsgRetorno = "Sucesso";
    testdb::Exec("DELETE FROM vorna_mat.integracao_log");
    form->RegistrarLogIntegracao("liberarViagem", 0, 50, 200, "700", "", longo, "");
    EXPECT_EQ(Log().value(0).value(7).toString(), "Sucesso");
}

TEST_F(LogMonitoramento, RouteImportUnknownResourceAndRollback) {
    testdb::Exec("INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,"
                 " stored_procedure, ponteiro_integracao) VALUES (56, 50, 'obterRotas', '/rotas', '01/12/2026 08:00:00')");
    // The name is given in capitals but registered as obterRotas, and the row is written all the
    // same: the case of the letters does not matter.
    form->RegistrarLogIntegracao("OBTERROTAS", 2, 50, 200, "700", "", "{}", "Rotas");
    EXPECT_EQ(Log().size(), 1);
    // the route import moves its own pointer
    EXPECT_EQ(testdb::Scalar("SELECT ponteiro_integracao FROM vorna_mat.integracao_recurso WHERE id_integracao_recurso = 56")
                  .toString(),
              "01/12/2026 08:00:00");
    // no row for a resource the API does not have
    form->RegistrarLogIntegracao("naoExiste", 0, 50, 200, "700", "", "{}", "");
    // The resource exists, but under API 50 and not 51, so name and API have to match together.
    // Neither of these calls raises an error.
    form->RegistrarLogIntegracao("liberarViagem", 0, 51, 200, "700", "", "{}", "");
    EXPECT_EQ(Log().size(), 1);
    // the row belongs to the transaction open on the shared connection
    dm->Database1->StartTransaction();
    // The log opens no transaction of its own: it joins the one already open, and the rollback
    // takes the row away with it. A caller that has to keep the row of a failure must write it
    // outside the transaction that is rolled back.
    form->RegistrarLogIntegracao("liberarViagem", 0, 50, 200, "700", "", "{}", "");
    dm->Database1->Rollback();
    EXPECT_EQ(Log().size(), 1);
    // The pointer is written in the same transaction, so it goes back to NULL together with the
    // row.
    EXPECT_TRUE(testdb::Scalar("SELECT ponteiro_integracao FROM vorna_mat.integracao_recurso WHERE id_integracao_recurso = 54")
                    .isNull());
}
