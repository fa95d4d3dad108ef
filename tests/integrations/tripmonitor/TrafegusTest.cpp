// The Trafegus trip through the screen's buttons against the service's fake:
// the send's lookups, registrations, trip insert and effectuation with their
// requests, bodies, stored codes, states and log rows; the outcomes of each
// step; the cancellation.
#include "integrations/tripmonitor/TrafegusFixture.h"
#include "support/FakeHostil.h"

#include <QFile>

#include <algorithm>

namespace {

using trafegustest::TrafegusFixture;

// Reads an expected body from the fixtures directory and trims it, so a final newline in the file
// does not count in the comparisons. The open is checked with EXPECT, because ASSERT cannot be
// used in a function that returns a value; after a failed open the result is an empty string and
// the caller's comparison fails as well.
QString Golden(const char *nome) {
    QFile f(QStringLiteral(ERP_FIXTURES_DIR "/trafegus/") + QString::fromLatin1(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return QString::fromUtf8(f.readAll()).trimmed();
}

class Trafegus : public TrafegusFixture {
protected:
    // Runs a one-value query straight against the database, so the tests check what was stored and
    // not what the screen holds in memory. The callers compare it as text, where a NULL would read
    // as an empty string.
    static QVariant Codigo(const char *sql) { return testdb::Scalar(QString::fromLatin1(sql)); }
};

} // namespace

// With TudoConhecido() in place the four lookups find their records, so the run takes the shortest
// path: four GETs, the insert and the effectuation. The registrations are covered by the next
// test.
TEST_F(Trafegus, ASendOfKnownRecordsInsertsAndEffectsTheTrip) {
    TudoConhecido();
    form->btn_EnviaClick(nullptr);
    // The list is compared whole, so an extra request or a changed order fails. The id 880001 in
    // the last path comes from the reply to the insert, which therefore has to precede the status
    // change.
    EXPECT_EQ(Pedidos(),
              (QStringList{"GET /trafegus/veiculo/ABC1D23", "GET /trafegus/motorista/11144477735",
                           "GET /trafegus/ajudante/52998224725", "GET /trafegus/transportador/12345678000195",
                           "POST /trafegus/viagem", "PUT /trafegus/viagem/880001/status"}));
    for (const auto &r : server->Requests()) {
        SCOPED_TRACE(r.path.toStdString());
        // The member calls bind tighter than the plus: only user, colon and password are encoded
        // in Base64, and the word Basic stays in front as plain text.
        EXPECT_EQ(r.Header("Authorization"),
                  "Basic " + QByteArray("tf-user:").append(trafegustest::kSenha).toBase64());
        EXPECT_EQ(r.Header("X-App-Trafegus"), "042");
        EXPECT_TRUE(r.Header("Content-Type").startsWith("application/json"));
        // Even the lookups carry a body, an empty JSON object, which goes with the JSON content
        // type expected of every request here.
        if (r.method == "GET") {
            EXPECT_EQ(r.body, "{}");
        }
    }
    // Only the golden file is trimmed, not the request, so white space around the sent document
    // would make this fail.
    EXPECT_EQ(QString::fromUtf8(Ultimo("POST", "/viagem").body), Golden("viagem_700.json"));
    // The comparison is on the exact bytes, and the expected text begins with a space before the
    // brace. The cancellation's body has the same form with another number.
    EXPECT_EQ(Ultimo("PUT", "/status").body, R"( {"status_viagem": {"id_novo_status": 1}})");
    // Both sides are checked: the fake holds status 1 for the trip, the number sent in the PUT,
    // while the manifest holds its own state 2 next to the trip id. The two numberings differ, so
    // one cannot be copied into the other.
    EXPECT_EQ(trafegus->StatusViagem(880001), 1);
    EXPECT_EQ(Estado(), "2/880001");
    EXPECT_TRUE(form->vViagemFaturada);
    EXPECT_FALSE(form->vErro);
    // The codes found by the lookups are written back to our records. Driver and helper share the
    // column id_motorista_trafegus, each on the row of his own employee: 7001 gets 302 and 7002
    // gets 303.
    EXPECT_EQ(Codigo("SELECT id_integracao_trafegus FROM vorna_fro.equipamento WHERE codigo = 70").toString(),
              "301");
    EXPECT_EQ(Codigo("SELECT id_motorista_trafegus FROM vorna_rh.funcionario WHERE codigo_funcionario = 7001")
                  .toString(),
              "302");
    EXPECT_EQ(Codigo("SELECT id_motorista_trafegus FROM vorna_rh.funcionario WHERE codigo_funcionario = 7002")
                  .toString(),
              "303");
    // The complete list of lines, in order. The carrier differs from the other three: its line
    // only says that it was found and announces no update.
    EXPECT_EQ(
        Linhas(),
        (QStringList{"Buscando veículo", "Veículo encontrado, iniciando atualização do veículo",
                     "Buscando motorista", "Motorista encontrado, iniciando atualização do motorista",
                     "Buscando Ajudante", "Ajudante encontrado, iniciando atualização do ajudante",
                     "Buscando Transportador", "Transportador encontrado", "Enviando Viagem",
                     "Viagem enviado com sucesso!", "Efetivando Viagem", "Viagem Efetivada com sucesso!"}));
    // One row per request, under the resource's id: 62, 64, 66 and 68 are the lookups, 70 the
    // insert and 71 the effectuation. The texts are compared verbatim, down to the helper's
    // "Romaneio:700" without a space.
    EXPECT_EQ(Resumo(), (QStringList{"62 BuscarVeiculo Placa: ABC1D23 CONSULTA: Sucesso",
                                     "64 BuscarMotorista Romaneio: 700 CONSULTA: Sucesso",
                                     "66 BuscarAjudante Romaneio:700 CONSULTA: Sucesso",
                                     "68 BuscarTransportador Romaneio: 700 CONSULTA: Sucesso",
                                     "70 InserirViagem Romaneio: 700 INCLUSÃO: Sucesso",
                                     "71 Efetivando viagem INCLUSÃO: Sucesso"}));
    const auto log = Log();
    // ASSERT ends the test here when rows are missing, because the indexes up to log[5] below
    // would otherwise run past the end of the list.
    ASSERT_EQ(log.size(), 6);
    // keys: the manifest, the driver's and helper's entities, the carrier's CNPJ
    EXPECT_EQ(log[0][2].toString(), "700");
    EXPECT_EQ(log[1][2].toString(), "7001");
    EXPECT_EQ(log[2][2].toString(), "7002");
    // The log keeps the CNPJ with its punctuation, although the address of the same lookup carries
    // the digits alone.
    EXPECT_EQ(log[3][2].toString(), "12.345.678/0001-95");
    // The column of the sent text varies with the step: a vehicle lookup stores its address, the
    // insert stores the whole trip document, and the effectuation stores an empty object and not
    // the status body that went out.
    EXPECT_EQ(log[0][5].toString(), server->Url("/trafegus/veiculo/ABC1D23").toString());
    EXPECT_EQ(log[4][5].toString(), Golden("viagem_700.json"));
    EXPECT_EQ(log[5][5].toString(), "{}");
    for (const auto &l : log)
        EXPECT_EQ(l[3].toString(), "Integração Concluida");
    SemSegredos();

    // a scheduled or effected trip is not sent again
    NovaTela();
    form->btn_EnviaClick(nullptr);
    // The new screen starts with an empty list of lines; with the old one first() would still be
    // the line of the first send.
    EXPECT_EQ(Linhas().first(), "Atenção Viagem Enviada!");
    // The count stays at the six requests of the first send: the refusal comes before the lookups
    // and not just before the insert.
    EXPECT_EQ(server->Requests().size(), 6);
}

// Without TudoConhecido() the lookups find nothing, so each GET is followed at once by the POST of
// the same record. The next record is looked up only after that, and the trip goes out when all
// four have been handled.
TEST_F(Trafegus, ASendOfUnknownRecordsRegistersThem) {
    form->btn_EnviaClick(nullptr);
    EXPECT_EQ(Pedidos(),
              (QStringList{"GET /trafegus/veiculo/ABC1D23", "POST /trafegus/veiculo",
                           "GET /trafegus/motorista/11144477735", "POST /trafegus/motorista",
                           "GET /trafegus/ajudante/52998224725", "POST /trafegus/ajudante",
                           "GET /trafegus/transportador/12345678000195", "POST /trafegus/transportador",
                           "POST /trafegus/viagem", "PUT /trafegus/viagem/880001/status"}));
    // A registration wraps its record in an array under the resource's name. The type "3" is a
    // translated value: the vehicle type test further down gets it from the stored "01".
    EXPECT_EQ(Ultimo("POST", "/veiculo").body, R"({"veiculo":[{"placa":"ABC1D23","tipo_veiculo":"3"}]})");
    // In the body the CPF keeps its dots and dash, while the lookup's address has it as
    // 11144477735. The two forms have to be kept apart.
    EXPECT_EQ(Ultimo("POST", "/motorista").body,
              R"({"motorista":[{"cpf_motorista":"111.444.777-35","nome":"JOAO MOTORISTA"}]})");
    EXPECT_EQ(Ultimo("POST", "/ajudante").body,
              R"({"ajudante":[{"cpf_ajudante":"529.982.247-25","nome":"PEDRO AJUDANTE"}]})");
    // Two adjacent raw literals make one expected text. The carrier's single name fills both nome
    // and razao_social.
    EXPECT_EQ(Ultimo("POST", "/transportador").body,
              R"({"transportador":[{"documento_transportador":"12.345.678/0001-95","tipo_pessoa":"pjur",)"
              R"("nome":"TRANSPORTES RIO CLARO LTDA","razao_social":"TRANSPORTES RIO CLARO LTDA"}]})");
    // the fake hands out its codes in the order of the registrations
    EXPECT_EQ(Codigo("SELECT id_integracao_trafegus FROM vorna_fro.equipamento WHERE codigo = 70").toString(),
              "5001");
    EXPECT_EQ(Codigo("SELECT id_motorista_trafegus FROM vorna_rh.funcionario WHERE codigo_funcionario = 7001")
                  .toString(),
              "5002");
    EXPECT_EQ(Codigo("SELECT id_motorista_trafegus FROM vorna_rh.funcionario WHERE codigo_funcionario = 7002")
                  .toString(),
              "5003");
    EXPECT_EQ(Estado(), "2/880001");
    // The colour is part of the check and is not uniform: the vehicle's "not found" line is black,
    // the helper's is green.
    EXPECT_TRUE(TemLinha("Veículo não encontrado, iniciando inclusão do veículo", ui::clBlack));
    EXPECT_TRUE(TemLinha("Veículo enviado com sucesso!", ui::clGreen));
    EXPECT_TRUE(TemLinha("Ajudante não encontrado, iniciando inclusão do ajudante", ui::clGreen));
    EXPECT_TRUE(TemLinha("Transportador enviado com sucesso!", ui::clGreen));
    // the helper's lookup and registration log their replies, its success writes no second row
    EXPECT_EQ(Resumo(), (QStringList{"63 EnviarVeiculo Placa: ABC1D23 INCLUSÃO: Sucesso",
                                     "65 EnviarMotorista Romaneio: 700 INCLUSÃO: Sucesso",
                                     "66 BuscarAjudante Romaneio:700 CONSULTA: Sucesso",
                                     "67 EnviarAjudante Romaneio: 700 INCLUSÃO: Sucesso",
                                     "69 EnviarTransportador Romaneio: 700 INCLUSÃO: Sucesso",
                                     "70 InserirViagem Romaneio: 700 INCLUSÃO: Sucesso",
                                     "71 Efetivando viagem INCLUSÃO: Sucesso"}));
    // For a registration the sent text in the row is the body of the POST, unlike the row of a
    // vehicle lookup, which holds the address.
    EXPECT_EQ(Log()[0][5].toString(), R"({"veiculo":[{"placa":"ABC1D23","tipo_veiculo":"3"}]})");
    SemSegredos();
}

// Each step's answers and what the send makes of them.
TEST_F(Trafegus, TheStepsOutcomes) {
    struct Caso {
        const char *nome;
        std::vector<std::tuple<QByteArray, QByteArray, int, QByteArray>>
            roteiro;   // method, path end, status, body
        QString linha; // a line of the run, in red or green
        ui::TColor cor;
        QString estado;
        QString ultimoLog; // "resource identifier: message (situation)"
        // The expected vErro, which does not follow from a red line alone. A refusal of the insert
        // with status 200 sets it; the same insert answered 422, a failed lookup, a failed helper
        // registration and a failed effectuation leave it false.
        bool erro;
        const char *naoPede; // a request the send no longer makes ("" none)
    };
    // Two things vary here: which failures end the send, and how the cause is printed. Without the
    // code of the vehicle or the driver the send stops with the state "/", while without the
    // helper's it goes on to "2/880001". An error that is an array is shown as its JSON text, a
    // plain string without quotes, even when nested as in "detalhe". The 422 is logged as ERRO
    // DESCONHECIDO because, as the log test in the other file shows, the client range ends at 414.
    const std::vector<Caso> casos = {
        {"a vehicle code nested in an object",
         {{"GET", "/veiculo/ABC1D23", 200, R"({"dados":{"placa":"ABC1D23","codigo":77}})"}},
         "Veículo encontrado, iniciando atualização do veículo",
         ui::clGreen,
         "2/880001",
         "71 Efetivando viagem INCLUSÃO: Sucesso (Integração Concluida)",
         false,
         "POST /trafegus/veiculo"},
        {"a driver code in the first element of an array",
         {{"POST", "/motorista", 200, R"({"retorno":[{"motorista":{"codigo_motorista":91}},{"x":1}]})"}},
         "Motorista enviado com sucesso!",
         ui::clGreen,
         "2/880001",
         "71 Efetivando viagem INCLUSÃO: Sucesso (Integração Concluida)",
         false,
         ""},
        {"a vehicle registration without its code",
         {{"POST", "/veiculo", 400, R"({"error":["Placa inválida","Tipo obrigatório"]})"}},
         R"(Falha! ["Placa inválida","Tipo obrigatório"])",
         ui::clRed,
         "/",
         "63 EnviarVeiculo Placa: ABC1D23 INCLUSÃO: Falha (Integração Pendente (Falha))",
         true,
         "GET /trafegus/motorista/11144477735"},
        {"a driver registration without its code",
         {{"POST", "/motorista", 200, R"({"error":["CPF inválido"]})"}},
         R"(Falha! ["CPF inválido"])",
         ui::clRed,
         "/",
         "65 EnviarMotorista Romaneio: 700 INCLUSÃO: Falha (Integração Pendente (Falha))",
         true,
         "GET /trafegus/ajudante/52998224725"},
        {"a helper registration without its code goes on",
         {{"POST", "/ajudante", 400, R"({"detalhe":{"error":"CPF bloqueado"}})"}},
         "Falha! CPF bloqueado",
         ui::clRed,
         "2/880001",
         "71 Efetivando viagem INCLUSÃO: Sucesso (Integração Concluida)",
         false,
         ""},
        {"the carrier lookup answered 404",
         {{"GET", "/transportador/12345678000195", 404, R"({"mensagem":["não encontrado"]})"}},
         "Falha de Comunicação, verifique a URL no Cadastro de API",
         ui::clRed,
         "/",
         "68 BuscarTransportador Romaneio: 700 INCLUSÃO: Falha (Integração Pendente (Cliente))",
         false,
         "POST /trafegus/transportador"},
        {"a carrier lookup of 200 without a code registers the carrier",
         {{"GET", "/transportador/12345678000195", 200, R"({"transportador":{"codigo":""}})"}},
         "Transportador enviado com sucesso!",
         ui::clGreen,
         "2/880001",
         "71 Efetivando viagem INCLUSÃO: Sucesso (Integração Concluida)",
         false,
         ""},
        {"a vehicle lookup answered 500",
         {{"GET", "/veiculo/ABC1D23", 503, R"({"mensagem":"fora do ar"})"}},
         R"(Atenção! Falha na Busca de Veículo - HTTP 503: {"mensagem":"fora do ar"})",
         ui::clRed,
         "/",
         "62 BuscarVeiculo Placa: ABC1D23 INCLUSÃO: Falha (Integração Pendente (Servidor))",
         false,
         "GET /trafegus/motorista/11144477735"},
        {"the insert refused",
         {{"POST", "/viagem", 200, R"({"mensagem":["Motorista bloqueado","Sem PGR"]})"}},
         R"(["Motorista bloqueado","Sem PGR"])",
         ui::clRed,
         "/",
         "70 InserirViagem Romaneio: 700 INCLUSÃO: Falha (Integração Pendente (Falha))",
         true,
         "PUT /trafegus/viagem/880001/status"},
        {"the insert answered 422: the status check's text",
         {{"POST", "/viagem", 422, R"({"mensagem":["Dados inválidos"]})"}},
         R"(Atenção! Falha no Envio de Viagem - ["Dados inválidos"])",
         ui::clRed,
         "/",
         "70 InserirViagem Romaneio: 700 INCLUSÃO: Falha (ERRO DESCONHECIDO)",
         false,
         "PUT /trafegus/viagem/880001/status"},
        {"the effectuation answered 200",
         {{"PUT", "/status", 200, R"({"mensagem":["Aguardando"]})"}},
         R"({"mensagem":["Aguardando"]})",
         ui::clRed,
         "1/777",
         "71 Efetivando viagem INCLUSÃO: Falha (Integração Pendente (Falha))",
         false,
         ""},
        {"the effectuation answered 500: no row of its own",
         {{"PUT", "/status", 500, R"({"erro":"interno"})"}},
         R"(Atenção! Falha na efetivação da viagem - HTTP 500: {"erro":"interno"})",
         ui::clRed,
         "1/777",
         "70 InserirViagem Romaneio: 700 INCLUSÃO: Sucesso (Integração Concluida)",
         false,
         ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The framework builds the fixture once for the whole test, so each case rebuilds it by
        // hand. Otherwise the state and trip id left by one case would make the next send stop at
        // its first check. The last SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        // a scripted registration meets a service that knows nothing yet
        bool cadastro = false;
        for (const auto &[metodo, fim, status, corpo] : c.roteiro) {
            Roteiro(fim, status, corpo, metodo);
            // Only a scripted POST other than the trip insert counts as a registration. For
            // "/motorista" with POST the flag becomes true and the records stay unknown, so the
            // send really reaches that registration. A scripted GET leaves it false, and the
            // remaining lookups then succeed.
            cadastro = cadastro || (metodo == "POST" && fim != "/viagem");
        }
        if (!cadastro) TudoConhecido();
        // The case's name selects this extra answer, so a renamed case can change its script. The
        // insert returns 777, and the expected "1/777" then shows that the trip id and state 1
        // were stored before the effectuation failed.
        if (QString(c.nome).contains("effectuation"))
            Roteiro("/viagem", 200, R"({"cod_viagem":777})", "POST");
        form->btn_EnviaClick(nullptr);
        EXPECT_TRUE(TemLinha(c.linha, c.cor)) << Linhas().join('\n').toStdString();
        EXPECT_EQ(Estado(), c.estado);
        EXPECT_EQ(form->vErro, c.erro);
        const auto log = Log();
        // last() on an empty list is not allowed, so the test stops here if the run wrote no row.
        ASSERT_FALSE(log.isEmpty());
        const auto &u = log.last();
        // Puts together resource id, identifier, message and situation from columns 0, 1, 7 and 3.
        // Only the last row is compared; for an effectuation answered 500 that is still the
        // successful row 70 of the insert.
        EXPECT_EQ(u[0].toString() + " " + u[1].toString() + ": " + u[7].toString() + " (" + u[3].toString() +
                      ")",
                  c.ultimoLog);
        // An empty string means that the case makes no claim about a missing request. The others
        // are compared as whole "METHOD path" entries.
        if (*c.naoPede) {
            EXPECT_FALSE(Pedidos().contains(QString::fromLatin1(c.naoPede)))
                << Pedidos().join('\n').toStdString();
        }
    }
}

TEST_F(Trafegus, AHelperRegistrationWithoutItsCodeLogsTwice) {
    TudoConhecido();
    // The scripted reply overrides the known helper: a 200 with an empty array carries no code, so
    // the send treats the helper as not found and tries to register him.
    Roteiro("/ajudante/52998224725", 200, R"({"ajudante":[]})", "GET");
    Roteiro("/ajudante", 400, R"({"error":"CPF bloqueado"})", "POST");
    form->btn_EnviaClick(nullptr);
    QStringList ajudante;
    for (const auto &l : Log())
        if (l[0].toString() == "67") ajudante << l[3].toString();
    // The 400 is logged first as a client error with the reply, then the missing code adds a
    // second row as a failure. Both rows sit under resource 67, and the order tells the two causes
    // apart.
    EXPECT_EQ(ajudante, (QStringList{"Integração Pendente (Cliente)", "Integração Pendente (Falha)"}));
    EXPECT_EQ(Estado(), "2/880001");
}

TEST_F(Trafegus, AnEffectuationRefusedIsResolvedLater) {
    TudoConhecido();
    // A 200 does not confirm the effectuation, so the inserted trip stays in state 1 with its id
    // stored.
    Roteiro("/status", 200, R"({"mensagem":["Aguardando"]})", "PUT");
    form->btn_EnviaClick(nullptr);
    EXPECT_EQ(Estado(), "1/880001");
    // The flag is set although the trip was not effected: it follows the insert and not the final
    // state.
    EXPECT_TRUE(form->vViagemFaturada);
    {
        // The scripted answers are shared data guarded by the fixture's mutex. The inner block
        // releases the lock before the next click sends anything.
        QMutexLocker l(&mutex);
        roteiro.clear();
    }
    NovaTela();
    form->btn_EnviaClick(nullptr);
    // In state 1 a second send is refused with this single line. It would otherwise insert the
    // trip a second time, so the user is pointed to the resolve button.
    EXPECT_EQ(Linhas(), QStringList{"Atenção Viagem Agendada, utilize a opção resolve!"});
    NovaTela();
    form->btnCorrigeClick(nullptr);
    // Resolving sends the effectuation alone, for the stored trip id; no lookup and no insert
    // shows up among the lines.
    EXPECT_EQ(Linhas(), (QStringList{"Efetivando Viagem", "Viagem Efetivada com sucesso!"}));
    EXPECT_EQ(Estado(), "2/880001");
    EXPECT_EQ(trafegus->StatusViagem(880001), 1);
}

TEST_F(Trafegus, VehicleTypesAsTheServiceNamesThem) {
    // Pairs of the stored type and the one sent, for example "04" becomes "5". A type outside the
    // table, such as "06", and a NULL both give an empty string, and the registration is sent all
    // the same.
    const std::vector<std::pair<QVariant, QByteArray>> tipos = {{"00", "1"}, {"03", "2"},     {"01", "3"},
                                                                {"04", "5"}, {"05", "6"},     {"02", "7"},
                                                                {"06", ""},  {QVariant(), ""}};
    for (const auto &[rodado, enviado] : tipos) {
        SCOPED_TRACE(rodado.toString().toStdString());
        testdb::Exec("UPDATE vorna_fro.equipamento SET tipo_rodado = $1 WHERE codigo = 70", {rodado});
        NovaTela();
        // The step is called directly and not through the send button, so the credentials have to
        // be set on the new screen first.
        form->Autenticacao(60, "Authenticate");
        form->EnviarVeiculoTrafegus(60, "EnviarVeiculo");
        EXPECT_EQ(Ultimo("POST", "/veiculo").body,
                  R"({"veiculo":[{"placa":"ABC1D23","tipo_veiculo":")" + enviado + R"("}]})");
    }
}

// A document is reduced to its digits for the address, and one that holds a letter or another
// foreign character is refused before its lookup. The line quotes the value as stored, so the user
// can find it in the register.
TEST_F(Trafegus, DocumentsOfTheAddressesAreDigits) {
    struct Caso {
        const char *sql;
        QString linha, consulta;
    } casos[] = {
        {"UPDATE vorna_ven.entidade SET cpf_cnpj = '111.444.777/35X' WHERE id_entidade = 7001",
         R"(Atenção, CPF do motorista inválido: "111.444.777/35X")", "GET /trafegus/motorista"},
        {"UPDATE vorna_ven.entidade SET cpf_cnpj = '529.982.247-2?' WHERE id_entidade = 7002",
         R"(Atenção, CPF do ajudante inválido: "529.982.247-2?")", "GET /trafegus/ajudante"},
        {"UPDATE vorna_ven.transportadora SET cgc = '12.345.678/0001-9A'",
         R"(Atenção, CNPJ do transportador inválido: "12.345.678/0001-9A")", "GET /trafegus/transportador"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.sql);
        TearDown();
        SetUp();
        TudoConhecido();
        testdb::Exec(c.sql);
        // The screen opened by SetUp is older than the update, so a new one is opened on the
        // changed record.
        NovaTela();
        form->btn_EnviaClick(nullptr);
        EXPECT_TRUE(TemLinha(c.linha, ui::clRed)) << Linhas().join('\n').toStdString();
        EXPECT_EQ(Estado(), "/");
        // Only the lookup of the refused document must be absent. Earlier ones are allowed: with a
        // bad CPF of the driver, the vehicle has already been asked for.
        for (const QString &p : Pedidos())
            EXPECT_FALSE(p.startsWith(c.consulta)) << p.toStdString();
    }
    // a helper without an entity is asked at the resource's path alone
    TearDown();
    SetUp();
    testdb::Exec("UPDATE vorna_rh.funcionario SET id_entidade = NULL WHERE codigo_funcionario = 7002");
    NovaTela();
    form->btn_EnviaClick(nullptr);
    // The path ends at the slash because there is no CPF to append. A missing document is thus
    // handled differently from an invalid one, which sends nothing.
    EXPECT_TRUE(Pedidos().contains("GET /trafegus/ajudante/")) << Pedidos().join('\n').toStdString();
    // a plate goes in as one path segment
    TearDown();
    SetUp();
    testdb::Exec("UPDATE vorna_fro.equipamento SET placa = 'AB/C?1' WHERE codigo = 70");
    NovaTela();
    form->btn_EnviaClick(nullptr);
    // The slash is sent as %2F and the question mark as %3F. Unescaped, the first would split the
    // plate into two segments and the second would start a query string.
    EXPECT_EQ(Pedidos().first(), "GET /trafegus/veiculo/AB%2FC%3F1");
}

TEST_F(Trafegus, TheTripDocumentOfAnEmptyManifest) {
    testdb::Exec("DELETE FROM vorna_mat.nota_saida");
    NovaTela();
    // With no invoices left, the array still holds one empty object and is not empty itself. The
    // indentation and line breaks are part of the comparison. The method is called directly, so no
    // request is needed to see the document.
    EXPECT_EQ(form->DocumentoViagemTrafegus(), "{\n  \"viagem\": [\n    {}\n  ]\n}");
    // a cancelled manifest is no trip either
    testdb::Exec("UPDATE vorna_ven.romaneio SET situacao = 'C'");
    EXPECT_EQ(form->DocumentoViagemTrafegus(), "{\n  \"viagem\": [\n    {}\n  ]\n}");
}

TEST_F(Trafegus, CancellingTheTrip) {
    // Only a 201 moves the manifest to state 3; a 200 leaves it in 2 and shows the raw reply. A
    // manifest without a trip id is still cancelled: the path then carries 0 and the result reads
    // "3/".
    struct Caso {
        QVariant estado, viagem;
        int status;
        QString depois, linha, caminho;
    } casos[] = {
        {"1", 880001, 201, "3/880001", "Viagem Cancelada com sucesso!", "/trafegus/viagem/880001/status"},
        {"2", 880001, 201, "3/880001", "Viagem Cancelada com sucesso!", "/trafegus/viagem/880001/status"},
        {"2", 880001, 200, "2/880001", R"({"ok":1})", "/trafegus/viagem/880001/status"},
        {"1", QVariant(), 201, "3/", "Viagem Cancelada com sucesso!", "/trafegus/viagem/0/status"},
        // a server's failure is shown and swallowed: no pending row
        {"2", 880001, 503, "2/880001",
         R"(Atenção! Falha no cancelamento da viagem - HTTP 503: {"ok":1}, verique no console de integração)",
         "/trafegus/viagem/880001/status"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.depois.toStdString() + " " + c.caminho.toStdString());
        TearDown();
        SetUp();
        Estado(c.estado, c.viagem);
        // The success case gets an empty object, the others a body that can be recognised in the
        // expected line.
        Roteiro("/status", c.status, c.status == 201 ? "{}" : R"({"ok":1})", "PUT");
        NovaTela();
        // The answer to the confirmation is queued before the click that asks for it.
        dialogos.Answer(ui::mrYes);
        form->btnCancelaClick(nullptr);
        EXPECT_EQ(Estado(), c.depois);
        EXPECT_EQ(Linhas(), (QStringList{"CancelarViagem", c.linha}));
        // The cancellation needs no lookup, so its PUT is the only request. The ASSERT also guards
        // the index 0 used below.
        ASSERT_EQ(server->Requests().size(), 1);
        EXPECT_EQ(server->Requests()[0].path, c.caminho.toUtf8());
        // The service's number for a cancellation is 2, while the manifest records it as state 3.
        // In the same way an effectuation sends 1 and is recorded as 2.
        EXPECT_EQ(server->Requests()[0].body, R"( {"status_viagem": {"id_novo_status": 2}})");
        EXPECT_EQ(server->Requests()[0].Header("X-App-Trafegus"), "042");
        // A 201 leaves one row with an empty message, hence the text that ends after the colon.
        // The other statuses leave no row, even though the screen shows a red line or the reply.
        EXPECT_EQ(Resumo(),
                  c.status == 201 ? QStringList{"72 Cancelamento viagem INCLUSÃO: "} : QStringList{});
    }
    // a cancelled trip is refused before anything is sent
    TearDown();
    SetUp();
    Estado("3", 880001);
    NovaTela();
    dialogos.Answer(ui::mrYes);
    form->btnCancelaClick(nullptr);
    EXPECT_EQ(Linhas().first(), "Atenção, Viagem Cancelada");
    EXPECT_TRUE(server->Requests().isEmpty());
    EXPECT_EQ(Estado(), "3/880001");
}

TEST_F(Trafegus, TheServiceRefusesRequestsWithoutItsHeader) {
    TudoConhecido();
    // The value of the X-App-Trafegus header comes from this environment variable. It belongs to
    // the whole process, so tests that expect "042" depend on its being set again before they run.
    qunsetenv("ERP_TRAFEGUS_APP");
    form->btn_EnviaClick(nullptr);
    // The refusal of the first lookup ends the send. The line checked next is the text that the
    // status check gives for a 401.
    EXPECT_EQ(Pedidos(), QStringList{"GET /trafegus/veiculo/ABC1D23"});
    EXPECT_TRUE(TemLinha("Acesso não Autorizado, verifique as Credenciais no Cadastro de API", ui::clRed));
    EXPECT_EQ(Estado(), "/");
}

// The helper is optional: with no codigo_entregador on the manifest the step is skipped, and the
// trip still reaches state 2.
TEST_F(Trafegus, AManifestWithoutHelperLooksNoHelperUp) {
    TudoConhecido();
    testdb::Exec("UPDATE vorna_ven.romaneio SET codigo_entregador = NULL");
    NovaTela();
    form->btn_EnviaClick(nullptr);
    for (const QString &p : Pedidos())
        EXPECT_FALSE(p.contains("/ajudante")) << p.toStdString();
    EXPECT_EQ(Estado(), "2/880001");
}

// The updates no action calls: PUT of the record to the address with its
// key, the code of a 200 stored; another status changes nothing.
TEST_F(Trafegus, TheUpdatesPutTheRecordAndStoreTheCode) {
    // The three update resources are added by this test itself. The column stored_procedure holds
    // the path that is appended to the API's address, for example "/motorista/" followed by the
    // key.
    testdb::Exec(
        "INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,"
        " stored_procedure) VALUES (73, 60, 'AtualizarMotorista', '/motorista/'),"
        " (74, 60, 'AtualizarAjudante', '/ajudante/'), (75, 60, 'AtualizarVeiculo', '/veiculo/')");
    // The driver is addressed by the code the service gave him, so one has to be stored first. The
    // helper goes by the digits of his CPF and the vehicle by its plate.
    testdb::Exec(
        "UPDATE vorna_rh.funcionario SET id_motorista_trafegus = 302 WHERE codigo_funcionario = 7001");
    // The three operations share one signature, so a pointer to the member lets a single loop run
    // them. The replies place the code differently on purpose: under "codigo", under
    // "codigo_embarcador", and inside an array.
    struct Caso {
        bool (TF_IntegracaoMonitoramentoViagens::*operacao)(qint64, const QString &);
        const char *recurso, *caminho, *corpo, *resposta, *sql, *codigo;
    } casos[] = {
        {&TF_IntegracaoMonitoramentoViagens::AtualizarMotorista, "AtualizarMotorista",
         "/trafegus/motorista/302", R"({"cpf_motorista":"111.444.777-35","nome":"JOAO MOTORISTA"})",
         R"({"codigo":402})",
         "SELECT id_motorista_trafegus FROM vorna_rh.funcionario WHERE codigo_funcionario = 7001", "402"},
        {&TF_IntegracaoMonitoramentoViagens::AtualizarAjudante, "AtualizarAjudante",
         "/trafegus/ajudante/52998224725", R"({"cpf_ajudante":"529.982.247-25","nome":"PEDRO AJUDANTE"})",
         R"({"codigo_embarcador":403})",
         "SELECT id_motorista_trafegus FROM vorna_rh.funcionario WHERE codigo_funcionario = 7002", "403"},
        {&TF_IntegracaoMonitoramentoViagens::AtualizarVeiculo, "AtualizarVeiculo",
         "/trafegus/veiculo/ABC1D23", R"({"placa":"ABC1D23","tipo_veiculo":"3"})",
         R"({"veiculo":[{"codigo":401}]})",
         "SELECT id_integracao_trafegus FROM vorna_fro.equipamento WHERE codigo = 70", "401"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.recurso);
        {
            QMutexLocker l(&mutex);
            // The fixture is not rebuilt between the cases, so the answers scripted for the
            // previous one are dropped here.
            roteiro.clear();
        }
        // mid(9) cuts the nine characters of "/trafegus", since the script is matched on the end
        // of the path: "/trafegus/motorista/302" becomes "/motorista/302".
        Roteiro(QByteArray(c.caminho).mid(9), 200, c.resposta, "PUT");
        NovaTela();
        form->Autenticacao(60, "Authenticate");
        // The parentheses around the member access are required, because a call binds tighter than
        // the ->* operator.
        EXPECT_TRUE((form.get()->*c.operacao)(60, QString::fromLatin1(c.recurso)));
        const fake::SeenRequest r = server->Requests().last();
        EXPECT_EQ(r.method, "PUT");
        EXPECT_EQ(r.path, c.caminho);
        // An update sends the bare record; the array under the resource's name belongs to the
        // registrations.
        EXPECT_EQ(r.body, c.corpo);
        EXPECT_EQ(r.Header("X-App-Trafegus"), "042");
        EXPECT_EQ(testdb::Scalar(QString::fromLatin1(c.sql)).toString(), c.codigo);
        // The row is marked as a change and ends with an empty message after the colon.
        EXPECT_TRUE(Resumo().last().endsWith(" ALTERAÇÃO: ")) << Resumo().last().toStdString();
        // another status: nothing stored, no row
        const int linhas = Log().size();
        // The refused answer carries the code 999, so storing it by mistake would be visible. The
        // operation still returns true: its result does not tell whether the code was updated.
        Roteiro(QByteArray(c.caminho).mid(9), 404, R"({"codigo":999})", "PUT");
        EXPECT_TRUE((form.get()->*c.operacao)(60, QString::fromLatin1(c.recurso)));
        EXPECT_EQ(testdb::Scalar(QString::fromLatin1(c.sql)).toString(), c.codigo);
        EXPECT_EQ(Log().size(), linhas);
    }
}

// Every hostile answer to the trip insert: no trip id and no state on the
// manifest, no row of the insert that says it concluded, the red line keeps
// its fixed text and names the cause, and neither the password nor the Basic
// value reaches a line or a log row.
TEST_F(Trafegus, AHostileAnswerToTheTripInsertIsNeverRecordedAsDone) {
    fake::ServidorHostil &hostil = fake::Hostil();
    ASSERT_TRUE(hostil.ok()) << hostil.erro().toStdString();
    // API 60 is pointed at the hostile server, so the send's requests pass through it, the lookups
    // included.
    testdb::Exec("UPDATE vorna_mat.integracao_api SET url = $1 WHERE id_integracao_api = 60",
                 {hostil.Url("/trafegus").toString()});
    // The password is searched for in both forms in which it could leak: as plain text and as the
    // Base64 value of the Basic header.
    const QStringList segredos{QString::fromLatin1(trafegustest::kSenha),
                               QString::fromLatin1(("tf-user:" + QByteArray(trafegustest::kSenha)).toBase64())};
    for (const fake::CasoHostil &caso : fake::CasosHostis(segredos)) {
        SCOPED_TRACE(caso.nome.toStdString());
        // The fixture stays the same for all cases, so the log is emptied and, on the next line,
        // the manifest's state is cleared. A state left over would stop the send before it reached
        // the insert.
        testdb::Exec("DELETE FROM vorna_mat.integracao_log");
        Estado(QVariant());
        TudoConhecido();
        // The lookups are answered by the ordinary fake, and the second function picks the trip
        // insert as the one request that receives the hostile answer.
        hostil.Serve([this](const fake::SeenRequest &r) { return trafegus->Responde(r); }, &caso,
                     [](const fake::SeenRequest &r) { return r.method == "POST" && r.path.endsWith("/viagem"); });
        NovaTela();
        form->btn_EnviaClick(nullptr);
        const QStringList linhas = Linhas();
        // The search for secrets comes before the early exit below, so it covers every case.
        EXPECT_TRUE(fake::SemSegredo(fake::Textos(linhas, Log()), segredos));
        // A case that echoes the request and has no cause to name ends here; the checks on the
        // stored state and the red line do not apply to it.
        if (caso.eco && caso.causa.isEmpty()) continue;
        EXPECT_EQ(Estado(), "/");
        // Column 4 is the pending mark. A row for the insert is not required, but one that exists
        // has to be pending.
        for (const auto &l : Log())
            if (l[0].toInt() == 70) EXPECT_EQ(l[4].toInt(), 1) << l[3].toString().toStdString();
        const bool naLinha =
            fake::NomeiaCausa(linhas, QString::fromUtf8("Atenção! Falha no Envio de Viagem - "), caso.causa);
        // a certificate refused stops the action at its first request, naming it
        const bool antes = caso.autoassinado && fake::NomeiaCausa(linhas, QString(), caso.causa);
        EXPECT_TRUE(naLinha || antes) << linhas.join('\n').toStdString();
    }
}
