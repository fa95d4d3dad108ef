// The PathFind trip through the screen's buttons against the service's fake:
// loading confirmation, release and its query with their requests, states
// and log rows; the refusals and failures; the buttons' failure path; the
// progress lines' destination.
#include "integrations/tripmonitor/MonitoramentoFixture.h"
#include "support/FakeHostil.h"

#include <algorithm>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Clicks the screen's buttons and checks four traces of each action: the manifest's state, the
// progress lines, the log rows and the requests received. The state decides what a button does: a
// send takes an empty state through 1 to 2, Resolve repeats the release from 1 or queries it from
// 2, a finished query gives 3, and a cancellation brings 3 back to 0. Tests enter the trip midway
// by writing the state and a stored token, then calling NovaTela. Tables of cases share one
// database, so their loops put back what the previous case changed.
class Pathfind : public monitoramentotest::MonitoramentoFixture {
protected:
    // The log rows' resource and identifier, in order.
    static QStringList Resumo() {
        QStringList l;
        for (const auto &r : Log()) l << r[0].toString() + " " + r[1].toString();
        return l;
    }
    // Keeps the last match in the order received. Release and query share an address, so callers
    // check the method as well; with no match the result is an empty request, and the comparison
    // fails on it.
    fake::SeenRequest Ultimo(const QByteArray &fim) const {
        fake::SeenRequest achado;
        for (const auto &r : server->Requests())
            if (r.path.endsWith(fim)) achado = r;
        return achado;
    }
};

} // namespace

// One send makes three calls, login, confirmation and release, which explains the three log rows
// and the jump to state 2. Resolve then takes it to 3, a second send is refused, and the
// cancellation ends at 0.
TEST_F(Pathfind, TheTripGoesFromLoadingToReleased) {
    form->btn_EnviaClick(nullptr);
    EXPECT_EQ(Estado().toString(), "2");
    EXPECT_EQ(Linhas(), (QStringList{QStringLiteral("Integração Monitoramento de Viagens.."),
                                     QStringLiteral("Enviando Carregamento dos Pedidos"),
                                     QStringLiteral("Carregamento de Pedidos confirmado"),
                                     QStringLiteral("Enviando Liberação de Viagem"),
                                     QStringLiteral("Liberação de Viagem enviada, utilize o botão Resolve para verificar "
                                                    "se a Viagem foi Liberada pelo sistema de monitoramento")}));
    EXPECT_EQ(form->memoRetorno->LineColor(2), ui::clGreen);
    EXPECT_TRUE(form->memoRetorno->LineBold(2));
    EXPECT_EQ(form->memoRetorno->LineColor(4), ui::clHighlight);
    EXPECT_FALSE(form->memoRetorno->LineBold(0));
    // the route of the first point with the points of both routes, in one array
    const fake::SeenRequest confirmacao = Ultimo("/carregamento/confirmar");
    EXPECT_EQ(confirmacao.body, R"([{"idRoute":"R-10","pois":["POI-A","POI-B","POI-C"]}])");
    EXPECT_TRUE(confirmacao.Header("Content-Type").startsWith("application/json"));
    EXPECT_TRUE(confirmacao.Header("Authorization").startsWith("Bearer pf-"));
    const fake::SeenRequest liberacao = Ultimo("/liberacao");
    // The :idRoute of the registered address is replaced by the manifest's route, R-10.
    EXPECT_EQ(liberacao.path, "/pathfind/rotas/R-10/liberacao");
    EXPECT_EQ(liberacao.method, "POST");
    EXPECT_EQ(liberacao.body, "{}");
    const QString base = Base();
    auto log = Log();
    ASSERT_EQ(log.size(), 3);
    // A release that succeeds in the send is logged under 53; one that fails there, or is repeated
    // by Resolve, goes under 54, as the failure test below shows.
    EXPECT_EQ(Resumo(), (QStringList{QStringLiteral("51 Atualização Token INCLUSÃO"),
                                     QStringLiteral("52 Confirmação de Careregamento Concluído INCLUSÃO"),
                                     QStringLiteral("53 Liberação de Viagem Concluído INCLUSÃO")}));
    EXPECT_EQ(log[1][5].toString(), R"([{"idRoute":"R-10","pois":["POI-A","POI-B","POI-C"]}])");
    // The release's body is just "{}", so the row keeps the address as what was sent, while the
    // confirmation's row keeps its JSON.
    EXPECT_EQ(log[2][5].toString(), base + "/rotas/R-10/liberacao");
    EXPECT_EQ(log[2][2].toString(), "700");

    // one Resolve per step: the query finds the release done
    NovaTela();
    // The new screen has nothing of the send in memory: it finds state 2 and the token in the
    // database, and so queries instead of sending again.
    form->btnCorrigeClick(nullptr);
    EXPECT_EQ(Estado().toString(), "3");
    EXPECT_EQ(Linhas(), (QStringList{QStringLiteral("Consultando Liberação de Viagem"),
                                     QStringLiteral("Processo de Liberação de Viagem Concluído")}));
    const fake::SeenRequest consulta = Ultimo("/liberacao");
    EXPECT_EQ(consulta.method, "GET");
    EXPECT_EQ(consulta.body, "{}");
    log = Log();
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(Resumo().last(), QStringLiteral("55 Processo de Liberação de Viagem Concluído INCLUSÃO"));
    EXPECT_EQ(log[3][5].toString(), base + "/rotas/R-10/liberacao");
    // the token of the send served the query: a single login
    EXPECT_EQ(PedidosA("/login"), 1);
    // The fake issued this token during the login, so its text is read back from the API row
    // rather than written here.
    SemSegredos(testdb::Scalar("SELECT token FROM vorna_mat.integracao_api").toString());

    // a released trip refuses another send
    form->btn_EnviaClick(nullptr);
    EXPECT_EQ(Linhas().last(), QStringLiteral("Viagem Liberada"));
    EXPECT_EQ(Estado().toString(), "3");

    // and its cancellation reverts the release
    NovaTela();
    // The answer is queued before the click, because the click itself asks for the confirmation.
    dialogos.Answer(ui::mrYes);
    form->btnCancelaClick(nullptr);
    EXPECT_EQ(Estado().toString(), "0");
    EXPECT_EQ(Linhas(), (QStringList{QStringLiteral("Cancelando Liberação de Viagem"),
                                     QStringLiteral("Liberação de Viagem Cancelada")}));
    EXPECT_EQ(Ultimo("/reverter").method, "POST");
    EXPECT_EQ(Ultimo("/reverter").path, "/pathfind/rotas/R-10/liberacao/reverter");
    EXPECT_EQ(Resumo().last(), QStringLiteral("57 Processo de Cancelamento da Liberação de Viagem Concluído INCLUSÃO"));
    EXPECT_EQ(Log().last()[5].toString(), base + "/rotas/R-10/liberacao/reverter");
}

// Four replies that do not undo the release. When the status field can be read, the line shows the
// HTTP status and the body; when it cannot, the line gives the cause first. In all four the state
// stays 3 and no log row is written.
TEST_F(Pathfind, AReversalNotDoneChangesNothing) {
    const struct {
        int status;
        const char *corpo, *linha;
    } casos[] = {
        {200, R"({"status":"DONE"})", "statuscode: 200 error: {\"status\":\"DONE\"}"},
        {409, R"({"status":"LOCKED"})", "statuscode: 409 error: {\"status\":\"LOCKED\"}"},
        // the cause comes before the reply
        {200, R"({"message":"x"})",
         "Atenção! Falha no Cancelamento da Liberação da Viagem - resposta ilegível: campo \"status\" ausente: "
         "{\"message\":\"x\"}"},
        {502, "gateway", "Atenção! Falha no Cancelamento da Liberação da Viagem - HTTP 502: gateway"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.corpo);
        Estado("3");
        // With a valid token there is no login, whose own row would break the check for an empty
        // log.
        TokenGuardado("pf-9-a1b2c3", 10);
        Roteiro("/reverter", c.status, c.corpo);
        testdb::Exec("DELETE FROM vorna_mat.integracao_log");
        NovaTela();
        dialogos.Answer(ui::mrYes);
        form->btnCancelaClick(nullptr);
        EXPECT_EQ(Estado().toString(), "3");
        // Exactly two lines: the failure is told once and nothing follows it.
        EXPECT_EQ(Linhas(), (QStringList{QStringLiteral("Cancelando Liberação de Viagem"), QString::fromUtf8(c.linha)}));
        EXPECT_EQ(form->memoRetorno->LineColor(1), ui::clRed);
        EXPECT_TRUE(Log().isEmpty());
    }
}

// The confirmation succeeds and sets state 1, then the release fails and leaves it there. That
// lets the next Resolve repeat the release alone, without confirming the loading again.
TEST_F(Pathfind, AFailedReleaseLeavesStateOneAndTheNextResolveRetries) {
    // Scripted for POST alone, the method of the release.
    Roteiro("/liberacao", 200, R"({"message":"ok but not accepted"})", "POST");
    form->btn_EnviaClick(nullptr);
    EXPECT_EQ(Estado().toString(), "1");
    EXPECT_EQ(Linhas().value(4), QStringLiteral("Atenção! Falha na Liberação da Viagem - {\"message\":\"ok but not accepted\"}"));
    // a 200 that is not the release's 202 is no success: the row stays pending
    EXPECT_EQ(form->vStatusCode, 999);
    EXPECT_EQ(form->vRecurso, "liberarViagem");
    EXPECT_EQ(form->vIdentificador, QStringLiteral("Liberação de Viagem Pendente"));
    EXPECT_EQ(form->vJsonEnvio, "Apenas url: " + Base() + "/rotas/R-10/liberacao");
    // the pending row of the send goes to the failure's resource
    EXPECT_EQ(Resumo().last(), QStringLiteral("54 Liberação de Viagem Pendente INCLUSÃO"));
    // Column 3 is the situation and column 4 the flag that marks the row as still to be resolved.
    EXPECT_EQ(Log().last()[3].toString(), QStringLiteral("Integração Pendente (Falha)"));
    EXPECT_EQ(Log().last()[4].toInt(), 1);

    {
        // The server is still running, so its handler could be reading the map. With the script
        // gone, the fake's own answer accepts the release.
        QMutexLocker l(&mutex);
        roteiro.clear();
    }
    NovaTela();
    form->btnCorrigeClick(nullptr);
    EXPECT_EQ(Estado().toString(), "2");
    // From state 1 Resolve posts the release; a GET here would mean that it had queried one not
    // yet accepted.
    EXPECT_EQ(Ultimo("/liberacao").method, "POST");
    EXPECT_EQ(Resumo().last(), QStringLiteral("54 Liberação de Viagem Concluído INCLUSÃO"));
}

// The body decides the outcome: DONE concludes the trip even under a 404, PENDING leaves it
// waiting without a log row, and a body without a readable status is a failure that writes one
// row. A list is refused even when its element says DONE, since the reader expects an object.
TEST_F(Pathfind, TheQueryReadsTheStatusPairWhateverTheHttpStatus) {
    const struct {
        int status;
        const char *corpo;
        const char *estado;
        const char *linha;
        int linhasLog; // rows written by the click
    } casos[] = {
        {404, R"({"status":"DONE"})", "3", "Processo de Liberação de Viagem Concluído", 1},
        {200, R"({"status":"PENDING"})", "2", "Processo de Liberação Viagem pendente no Pathfind", 0},
        {200, R"({"message":"sem status"})", "2",
         "Atenção! Falha na Liberação da Viagem - resposta ilegível: campo \"status\" ausente: {\"message\":\"sem status\"}",
         1},
        {200, "texto solto", "2",
         "Atenção! Falha na Liberação da Viagem - resposta ilegível: JSON inválido (illegal value na posição 1): "
         "texto solto",
         1},
        {200, R"([{"status":"DONE"}])", "2",
         "Atenção! Falha na Liberação da Viagem - resposta ilegível: esperado um objeto JSON, veio uma lista: "
         "[{\"status\":\"DONE\"}]",
         1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.corpo);
        Estado("2");
        TokenGuardado("pf-9-a1b2c3", 10);
        Roteiro("/liberacao", c.status, c.corpo, "GET");
        // Rows pile up from case to case, so each is measured by the difference. The stored token
        // matters here too: a login would add a row to the count.
        const int antes = Log().size();
        NovaTela();
        form->btnCorrigeClick(nullptr);
        EXPECT_EQ(Estado().toString(), c.estado);
        EXPECT_EQ(Linhas().value(1), QString::fromUtf8(c.linha));
        EXPECT_EQ(Log().size() - antes, c.linhasLog);
        if (c.status == 404) {
            // The trip concludes, yet the row's situation still follows the HTTP status, and a 404
            // is put down to the client.
            EXPECT_EQ(Log().last()[3].toString(), QStringLiteral("Integração Pendente (Cliente)"));
            EXPECT_EQ(Log().last()[0].toInt(), 55);
        }
    }
}

// The send stops at the failed confirmation: the state stays null, no release is tried, and the
// log holds just the login and the pending confirmation.
TEST_F(Pathfind, AServerFailureKeepsItsStatusAndReplyForThePendingRow) {
    Roteiro("/carregamento/confirmar", 503, R"({"error":"manutenção"})");
    form->btn_EnviaClick(nullptr);
    EXPECT_TRUE(Estado().isNull());
    // A server error keeps its real status, unlike the 999 set for a release answered with a plain
    // 200.
    EXPECT_EQ(form->vStatusCode, 503);
    EXPECT_EQ(Linhas().value(2), QStringLiteral("Atenção! Falha na Confirmação do Carregamento de Pedidos - "
                                                "HTTP 503: {\"error\":\"manutenção\"}, verique no console de integração"));
    // value(3) is empty when there is no fourth line, so this checks that nothing was written
    // after the failure.
    EXPECT_EQ(Linhas().value(3), "");
    const auto log = Log();
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[1][0].toInt(), 52);
    EXPECT_EQ(log[1][1].toString(), QStringLiteral("Confirmação de Careregamento Pendente INCLUSÃO"));
    EXPECT_EQ(log[1][3].toString(), QStringLiteral("Integração Pendente (Servidor)"));
    EXPECT_EQ(log[1][5].toString(), R"([{"idRoute":"R-10","pois":["POI-A","POI-B","POI-C"]}])");
    EXPECT_EQ(log[1][6].toString(), QStringLiteral("{\"error\":\"manutenção\"}"));
    // no reply at all: status 0
    server.reset();
    NovaTela();
    form->btn_EnviaClick(nullptr);
    EXPECT_EQ(form->vStatusCode, 0);
    EXPECT_EQ(Log().last()[3].toString(), QStringLiteral("ERRO DESCONHECIDO"));
}

TEST_F(Pathfind, AnAddressWithoutTheRoutePlaceholderIsUsedAsItIs) {
    // The three release resources change together, so the result does not depend on which of them
    // the step looks up.
    testdb::Exec("UPDATE vorna_mat.integracao_recurso SET stored_procedure = '/rotas/fixa/liberacao'"
                 " WHERE id_integracao_recurso IN (53, 54, 55)");
    Estado("1");
    NovaTela();
    form->btnCorrigeClick(nullptr);
    EXPECT_EQ(Ultimo("/liberacao").path, "/pathfind/rotas/fixa/liberacao");
    EXPECT_EQ(Estado().toString(), "2");
}

// "Envia" starts from a null state and confirms the loading first; "Resolve" starts from 1 and
// goes straight to the release. Both fail at the same POST and end at state 1, with a pending row
// on resource 54.
TEST_F(Pathfind, TheFailurePathOfEachButton) {
    const struct {
        const char *botao;
        int status;
        const char *linha;
        ui::TColor cor;
        int recurso; // of the pending row
    } casos[] = {
        {"Envia", 404, "Falha de Comunicação, verifique a URL no Cadastro de API", ui::clRed, 54},
        {"Envia", 400, "Falha de Comunicação, verifique a URL no Cadastro de API", ui::clRed, 54},
        {"Envia", 403, "Falha de Comunicação, verifique as regras de Acesso a Internet", ui::clRed, 54},
        {"Envia", 401, "Acesso não Autorizado, verifique as Credenciais no Cadastro de API", ui::clRed, 54},
        {"Envia", 409, "", ui::clRed, 54},
        {"Envia", 200, "", ui::clRed, 54},
        // the other buttons write the error's text (empty for a stop) in black,
        // the pending row on the resource last looked up
        {"Resolve", 404, "", ui::clBlack, 54},
        {"Resolve", 401, "", ui::clBlack, 54},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.botao).arg(c.status).toStdString());
        testdb::Exec("DELETE FROM vorna_mat.integracao_log");
        Estado(QString::fromLatin1(c.botao) == "Envia" ? QVariant() : QVariant("1"));
        TokenGuardado("pf-1-a1b2c3", 10);
        // Calls the fake directly, not through the server, so that it has logged in and accepts
        // the stored token without the screen making a login.
        pathfind.Responde({"POST", "/pathfind/login", {}, R"({"operationCode":"a","userCode":"b","uuid":"c"})"});
        Roteiro("/liberacao", c.status, R"({"message":"recusado"})", "POST");
        NovaTela();
        if (QString::fromLatin1(c.botao) == "Envia") form->btn_EnviaClick(nullptr);
        else form->btnCorrigeClick(nullptr);
        const int n = form->memoRetorno->LineCount();
        // Stops the test before n - 1 is used as a line index, and requires the closing line to
        // follow an earlier one.
        ASSERT_GT(n, 1);
        EXPECT_EQ(Linhas().last(), QString::fromUtf8(c.linha));
        EXPECT_EQ(form->memoRetorno->LineColor(n - 1), c.cor);
        const auto log = Log();
        ASSERT_FALSE(log.isEmpty());
        EXPECT_EQ(log.last()[0].toInt(), c.recurso);
        EXPECT_EQ(log.last()[1].toString(), QStringLiteral("Liberação de Viagem Pendente INCLUSÃO"));
        // The row's reply column repeats the closing line, even when that line is empty.
        EXPECT_EQ(log.last()[6].toString(), QString::fromUtf8(c.linha));
        EXPECT_EQ(Estado().toString(), "1");
    }
}

TEST_F(Pathfind, EachActionStartsWithoutTheLastOnesFailure) {
    // a refused send leaves the flag set; the next action still runs
    Estado("3");
    form->btn_EnviaClick(nullptr);
    // Asserts the starting condition: without the flag set by the refused send, the rest would
    // prove nothing about clearing it.
    ASSERT_TRUE(form->vErro);
    Estado("2");
    Roteiro("/liberacao", 200, R"({"status":"DONE"})", "GET");
    // The same screen is kept on purpose, since a new one would start with the flag clear.
    // Emptying the lines leaves just those of the second action.
    form->memoRetorno->Clear();
    form->btnCorrigeClick(nullptr);
    EXPECT_EQ(Estado().toString(), "3");
    EXPECT_EQ(Linhas().last(), QStringLiteral("Processo de Liberação de Viagem Concluído"));
}

TEST_F(Pathfind, NoToTheCancellationChangesNothing) {
    Estado("3");
    dialogos.Answer(ui::mrNo);
    // Marker values that no step sets: if they survive the click, the action returned before it
    // touched the status or the resource.
    form->vStatusCode = 777;
    form->vRecurso = "antes";
    form->btnCancelaClick(nullptr);
    ASSERT_EQ(dialogos.Messages().size(), 1u);
    EXPECT_EQ(dialogos.Last().text, QStringLiteral("Atenção! Confirma o cancelamento?!"));
    EXPECT_EQ(form->vStatusCode, 777);
    EXPECT_EQ(form->vRecurso, "antes");
    EXPECT_TRUE(form->actionButton.isEmpty());
    EXPECT_TRUE(Linhas().isEmpty());
    // Not even a login is made, since the question comes before the first request.
    EXPECT_TRUE(server->Requests().isEmpty());
    EXPECT_TRUE(Log().isEmpty());
    EXPECT_EQ(Estado().toString(), "3");
}

TEST_F(Pathfind, TheRouteImportWithoutItsResourceFetchesNothing) {
    // the route import at Ravex, on an API that does not register it
    testdb::Exec("UPDATE vorna_ven.parametros SET layout_integracao = 'X' WHERE codigo_empresa = 1");
    TokenGuardado("pf-1-a1b2c3", 10);
    NovaTela();
    form->btnProcessaRetornoClick(nullptr);
    // The second line from the end, because the button's failure path adds a closing line after
    // the message.
    EXPECT_EQ(Linhas().value(Linhas().size() - 2),
              QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"));
    EXPECT_EQ(form->vRecurso, "obterRotas");
    EXPECT_TRUE(server->Requests().isEmpty());
}

TEST_F(Pathfind, TheHeaderShowsTheManifestAndAManifestWithoutVehicleShowsNothing) {
    EXPECT_EQ(form->vIdApi, 50);
    EXPECT_EQ(form->dbRomaneio->Caption(), "700");
    EXPECT_EQ(form->dbCodTransportador->DataField(), "codigo_motorista");
    EXPECT_EQ(form->dbCodTransportador->Caption(), "7001");
    EXPECT_EQ(form->dbTransportador->Caption(), "JOAO MOTORISTA");
    // Stored as "ABC 1D23" and shown without the space.
    EXPECT_EQ(form->dbPlaca->Caption(), "ABC1D23");
    // One record per order of the manifest: 701, 702 and 703.
    EXPECT_EQ(form->Q_Romaneio.RecordCount(), 3);
    // The order's number comes padded with zeros to 15 digits: 701 gets twelve in front.
    EXPECT_EQ(form->Q_Romaneio.FieldByName("sequencial_pedido").AsString(), "000000000000701");
    // The vehicle's row holds '01', so the value read here is a translation, not the stored code.
    EXPECT_EQ(form->Q_Romaneio.FieldByName("tipo_rodado").AsInteger(), 3);
    EXPECT_EQ(form->Width(), 809);
    EXPECT_EQ(form->Height(), 468);
    EXPECT_FALSE(form->btnEnviaCarga->Visible());
    EXPECT_FALSE(form->btnCancelaRota->Visible());
    EXPECT_TRUE(form->btnCorrige->Visible());

    // another layout keeps the API key and still loads the manifest
    testdb::Exec("UPDATE vorna_ven.parametros SET layout_integracao = 'Q' WHERE codigo_empresa = 1");
    // FormShow reads the layout, so a change in the parameters reaches the screen only through a
    // new one.
    NovaTela();
    EXPECT_EQ(form->vIdApi, 0);
    EXPECT_EQ(form->Q_Romaneio.RecordCount(), 3);
    EXPECT_EQ(form->dbCodTransportador->DataField(), "id_entidade_motorista");
    // Ravex loads it only for the billing
    testdb::Exec("UPDATE vorna_ven.parametros SET layout_integracao = 'X' WHERE codigo_empresa = 1");
    NovaTela();
    // The dataset is not even opened under this layout, which differs from the open but empty one
    // expected below.
    EXPECT_FALSE(form->Q_Romaneio.Active());

    testdb::Exec("UPDATE vorna_ven.parametros SET layout_integracao = 'P' WHERE codigo_empresa = 1");
    // Without a vehicle the query returns no record, although the manifest and its three orders
    // are still there, and the captions stay blank.
    testdb::Exec("UPDATE vorna_ven.romaneio SET codigo_veiculo = NULL");
    NovaTela();
    EXPECT_TRUE(form->Q_Romaneio.IsEmpty());
    EXPECT_EQ(form->dbRomaneio->Caption(), "");
    EXPECT_EQ(form->dbPlaca->Caption(), "");
}

namespace {
// False outside the one test that sets it. The destination is registered for the whole program, so
// this flag is what keeps the other tests' lines on the screen.
bool gerenciadorVisivel = false;
QStringList gerenciador;
// Registered while the program's globals are initialized, after the flag and the list it uses,
// which are declared above it. Returning false declines the line, which then goes to the screen's
// memo; returning true takes it.
const bool destino = monitoramento::RegistraDestinoLog([](const QString &t, ui::TColor) {
    if (!gerenciadorVisivel) return false;
    gerenciador << t;
    return true;
});
} // namespace

TEST_F(Pathfind, LinesGoToTheManagersLogWhileItIsVisibleAndNoWindowOpens) {
    ASSERT_TRUE(destino);
    gerenciadorVisivel = true;
    gerenciador.clear();
    form->btn_EnviaClick(nullptr);
    // Lowered right after the click and before the checks, so the lines of later tests are not
    // diverted.
    gerenciadorVisivel = false;
    // The five lines of a normal send; none of them is repeated in the screen's memo.
    EXPECT_EQ(gerenciador.size(), 5);
    EXPECT_EQ(gerenciador.value(2), QStringLiteral("Carregamento de Pedidos confirmado"));
    EXPECT_TRUE(Linhas().isEmpty());
    EXPECT_FALSE(form->Visible());
    EXPECT_TRUE(dialogos.Messages().empty());
    EXPECT_EQ(Estado().toString(), "2");
}

// These actions stop at a missing resource before a request goes out, so the closing line depends
// on the status already on the screen. "Envia Carga" turns 400, 401 and 403 into a text and leaves
// 404 empty, in red; the other three buttons write an empty black line whatever the status.
TEST_F(Pathfind, TheHiddenButtonsLineByTheLastReplysStatus) {
    using Clique = void (TF_IntegracaoMonitoramentoViagens::*)(ui::TObject *);
    const struct {
        Clique botao;
        const char *acao;
        int ultimoStatus; // of the last reply the screen read
        const char *linha;
        ui::TColor cor;
        const char *recurso;
    } casos[] = {
        {&TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick, "Envia Carga", 404, "", ui::clRed, "enviarTipoVeiculo"},
        {&TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick, "Envia Carga", 400,
         "Falha de Comunicação, verifique a URL no Cadastro de API", ui::clRed, "enviarTipoVeiculo"},
        {&TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick, "Envia Carga", 403,
         "Falha de Comunicação, verifique as regras de Acesso a Internet", ui::clRed, "enviarTipoVeiculo"},
        {&TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick, "Envia Carga", 401,
         "Acesso não Autorizado, verifique as Credenciais no Cadastro de API", ui::clRed, "enviarTipoVeiculo"},
        {&TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick, "Envia Pedido", 401, "", ui::clBlack,
         "enviarGrupoReferencia"},
        {&TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick, "Processa Retorno", 400, "", ui::clBlack,
         "obterRotas"},
        {&TF_IntegracaoMonitoramentoViagens::btnCancelaRotaClick, "Cancela Rota", 403, "", ui::clBlack, "cancelarRota"},
    };
    // the order send has an order chosen (its client type unknown at Ravex), whose
    // first step has no resource under this API
    dm->Database1->Execute(QStringLiteral("INSERT INTO vorna.clausula_in_row (chave, numero) VALUES (1, 701)"));
    for (const auto &c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.acao).arg(c.ultimoStatus).toStdString());
        TokenGuardado("pf-1-a1b2c3", 10);
        NovaTela();
        // Set after NovaTela, since a new screen comes with its own response object and would lose
        // the value.
        form->restResponse.StatusCode = c.ultimoStatus;
        (form.get()->*c.botao)(nullptr);
        EXPECT_EQ(form->actionButton, QString::fromLatin1(c.acao));
        EXPECT_EQ(Linhas().last(), QString::fromUtf8(c.linha));
        EXPECT_EQ(form->memoRetorno->LineColor(form->memoRetorno->LineCount() - 1), c.cor);
        // Names the resource at which the action stopped, which shows how far it got.
        EXPECT_EQ(form->vRecurso, QString::fromLatin1(c.recurso));
    }
    EXPECT_TRUE(server->Requests().isEmpty());
}

// Every hostile answer to the loading confirmation: the manifest keeps its
// state, no row says the confirmation concluded, the red line keeps its fixed
// text and names the cause, and neither the password nor the bearer token
// reaches a line or a log row.
TEST_F(Pathfind, AHostileAnswerToTheConfirmationIsNeverRecordedAsDone) {
    fake::ServidorHostil &hostil = fake::Hostil();
    // Stops here, with the reason, if the server did not come up; otherwise each case would fail
    // for lack of a connection.
    ASSERT_TRUE(hostil.ok()) << hostil.erro().toStdString();
    // The API row is pointed at this server instead of the fixture's; the other columns stay as
    // SetUp wrote them.
    testdb::Exec("UPDATE vorna_mat.integracao_api SET url = $1 WHERE id_integracao_api = 50",
                 {hostil.Url("/pathfind").toString()});
    // the stored token the screen sends (the fake takes it once it has logged in)
    const QString token = "pf-1-a1b2c3";
    const QStringList segredos{QString::fromLatin1(monitoramentotest::kSenha), token};
    for (const fake::CasoHostil &caso : fake::CasosHostis(segredos)) {
        SCOPED_TRACE(caso.nome.toStdString());
        testdb::Exec("DELETE FROM vorna_mat.integracao_log");
        // The earlier case's state and log are cleared, so a result left over from it cannot
        // satisfy the checks below. The token is kept.
        Estado(QVariant());
        // Login and the other calls are answered by the usual fake; the case's answer is given
        // just to the path that ends in the confirmation.
        hostil.Serve([this](const fake::SeenRequest &r) { return pathfind.Responde(r); }, &caso,
                     [](const fake::SeenRequest &r) { return r.path.endsWith("/carregamento/confirmar"); });
        NovaTela();
        form->btn_EnviaClick(nullptr);
        const QStringList linhas = Linhas();
        // Comes before the continue below, so the search for secrets in the lines and rows runs
        // for every case.
        EXPECT_TRUE(fake::SemSegredo(fake::Textos(linhas, Log()), segredos));
        // A case that echoes the request and names no cause has no expected failure text, so it
        // ends with the search for secrets.
        if (caso.eco && caso.causa.isEmpty()) continue;
        EXPECT_TRUE(Estado().isNull()) << Estado().toString().toStdString();
        // Starts true for the self-signed case, whose refusal may come at the login, before a row
        // for resource 52 exists.
        bool rowNamesIt = caso.autoassinado;
        for (const auto &l : Log()) {
            EXPECT_NE(l[1].toString(), QString::fromUtf8("Confirmação de Careregamento Concluído INCLUSÃO"));
            // Rows of other resources, such as the login's, are held to the check above but need
            // not name the cause.
            if (l[0].toInt() != 52) continue;
            EXPECT_EQ(l[4].toInt(), 1);
            // the pending row keeps the cause with the reply (a server's failure: its situation and reply)
            rowNamesIt = rowNamesIt || l[6].toString().contains(caso.causa, Qt::CaseInsensitive) ||
                         (caso.causa.startsWith("HTTP 5") &&
                          l[3].toString() == QString::fromUtf8("Integração Pendente (Servidor)"));
        }
        EXPECT_TRUE(rowNamesIt);
        // Looks for the cause behind the fixed text of the confirmation's failure, so the wording
        // of that line is part of what the test holds.
        const bool naLinha = fake::NomeiaCausa(
            linhas, QString::fromUtf8("Atenção! Falha na Confirmação do Carregamento de Pedidos - "), caso.causa);
        // a certificate refused at the login stops the action there, naming it
        const bool noLogin = caso.autoassinado && fake::NomeiaCausa(linhas, "Erro ao executar ", caso.causa);
        EXPECT_TRUE(naLinha || noLogin) << linhas.join('\n').toStdString();
    }
}
