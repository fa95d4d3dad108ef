// The livestock geo-monitoring client against a scripted service over TLS on
// 127.0.0.1: the registry lookups, the login and its log rows, the requests it
// writes, the local error reply of a failed exchange, the stored-id lookups
// and the monitoring request and consultation.
#include "integrations/livestock/U_NicePlanetAPI.h"

#include "integrations/registry/RegistroFixture.h"
#include "support/FakeHostil.h"
#include "support/FakeSmgeo.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// Both values are distinctive enough for a plain substring search, which is how SemSegredos looks
// for them in the log rows.
const char *const kSenha = "S3nh4-SMGEO";
const char *const kToken = "tok-9f8e7d6c5b4a";

// The registry's fixture (its tables emptied, a TLS fake trusted through
// ERP_INTEGRACAO_CA) with the livestock tables emptied and the fake answering
// by path.
class NicePlanet : public registrotest::RegistroFixture {
protected:
    // The base set-up runs first because the lines below use its server. They leave a responder
    // that picks from respostas and a login that succeeds, so a test only scripts the paths it
    // cares about.
    void SetUp() override {
        RegistroFixture::SetUp();
        // Short enough that the reply delayed by 4000 ms in
        // TransportFailuresBecomeTheLocalErrorReply counts as late, without a long wait.
        qputenv("ERP_INTEGRACAO_TEMPO_MS", "1500");
        for (const char *t : {"vorna_pec.parametro_ordem_compra_gado", "vorna_pec.ordem_compra_gado",
                              "vorna_pec.propriedade_rural", "vorna_pec.pecuarista"})
            testdb::Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        // Removes just the two entities that RegistraCadastros inserts, so their fixed ids can be
        // inserted again by the next test.
        testdb::Exec("DELETE FROM vorna_ven.entidade WHERE id_entidade IN (501, 502)");
        // The responder and the test body share respostas, so both sides take the mutex.
        server->Respond([this](const fake::SeenRequest &r) {
            QMutexLocker l(&mutex);
            // the longest scripted path that starts the request's path answers
            const fake::HttpAnswer *melhor = nullptr;
            // Starts below zero so that even an empty scripted path, of length 0, could win as a
            // catch-all.
            qsizetype tamanho = -1;
            for (const auto &[caminho, resposta] : respostas)
                if (r.path.startsWith(caminho) && caminho.size() > tamanho) {
                    // The pointer into the map stays valid because the lock is held until the
                    // answer has been copied into the return value.
                    melhor = &resposta;
                    tamanho = caminho.size();
                }
            // A path nobody scripted gets a 404, so a request to the wrong address shows up as a
            // failed exchange.
            return melhor ? *melhor : fake::HttpAnswer::Status(404, "{}", "application/json");
        });
        Responde("/smgeo/login", QStringLiteral(R"({"X-Token":"%1"})").arg(kToken).toUtf8());
    }
    // Scripting a path again replaces its earlier answer, which lets a test loop over cases. The
    // path is a prefix: "/smgeo/eco" also answers "/smgeo/eco/12", unless a longer scripted path
    // matches.
    void Responde(const QByteArray &caminho, const QByteArray &corpo, int status = 200) {
        QMutexLocker l(&mutex);
        respostas[caminho] = status == 200 ? fake::HttpAnswer::Body(corpo, "application/json")
                                           : fake::HttpAnswer::Status(status, corpo, "application/json");
    }
    // Drops the last character of the fixture's address, so that the paths joined to it can begin
    // with their own slash.
    QString Base() const { return RegistroFixture::Base().chopped(1); }
    // The service's API (30) with its resources, and the company's setting.
    void RegistraServico(bool autenticacao = true) {
        testdb::Exec("INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio)"
                     " VALUES (30, 'SMGEO', $1, 'compras@frigorifico.test', $2, 'frigorifico')",
                     {Base() + "/smgeo", QString::fromLatin1(kSenha)});
        // Company 2 points at API 77, which is not registered here, next to company 1, which
        // points at the service under test.
        testdb::Exec("INSERT INTO vorna_pec.parametro_ordem_compra_gado (codigo_empresa, niceplanet_id_api,"
                     " niceplanet_codigo_unidade) VALUES (1, 30, 'UN-01'), (2, 77, 'UN-02')");
        // Pairs a resource name with the path appended to the API's address. The request and its
        // consultation are two resources on one path; the consultation then adds the request id.
        const char *recursos[][2] = {{"pecuarista", "/pecuarista"},
                                     {"solicitacao", "/solicitacao"},
                                     {"solicitacao_consulta", "/solicitacao"},
                                     {"monitoramento", "/monitoramento"},
                                     {"propriedade", "/propriedade"},
                                     {"vinculos", "/vinculos"}};
        // The ids follow the order of the list, so pecuarista is 41. ProducerLookupOnline expects
        // that number in the log, so a new entry belongs at the end.
        int id = 41;
        for (const auto &r : recursos)
            testdb::Exec("INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api,"
                         " nome_recurso, stored_procedure) VALUES ($1, 30, $2, $3)",
                         {id++, QString::fromLatin1(r[0]), QString::fromLatin1(r[1])});
        // The login resource has the fixed id 40, apart from the list, because the login tests
        // move it to another API or delete it by that id.
        if (autenticacao)
            testdb::Exec("INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api,"
                         " nome_recurso, stored_procedure) VALUES (40, 30, 'Autenticacao', '/login')");
    }
    // A producer (entity 501, stored id 9001) owning property 601 (farm 7001,
    // link 8001), and purchase order 701 of entity 502 (stored id 9002) for
    // property 602 (farm 7002).
    static void RegistraCadastros() {
        // The documents are stored with punctuation here and as bare digits in the producer table
        // below. PropertyLookupOnlineFindsItsProducerByDocumentOrLink expects the punctuated form
        // to be sent.
        testdb::Exec("INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj) VALUES"
                     " (501, 501, 'Pecuarista Um', '111.444.777-35'), (502, 502, 'Pecuarista Dois', '529.982.247-25')");
        testdb::Exec("INSERT INTO vorna_pec.pecuarista (id_pecuarista, id_entidade, cpf_cnpj, id_integracao) VALUES"
                     " (1, 501, '11144477735', 9001), (2, 502, '52998224725', 9002)");
        // Property 603 has an owner but no farm code and no link id: a property known locally that
        // the service has not been told about.
        testdb::Exec("INSERT INTO vorna_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, numero_car,"
                     " codigo_fazenda_integracao, id_integracao_vinculo) VALUES"
                     " (601, 'Fazenda Santa Rita', 501, 'PA-1500107-ABCD', 7001, 8001),"
                     " (602, 'Fazenda Boa Vista', 502, 'MT-5100102-EFGH', 7002, 8002),"
                     " (603, 'Sítio sem envio', 501, 'PA-1500107-XXXX', NULL, NULL)");
        // The order's entity and property differ from 501 and 601 on purpose, so a lookup given
        // both an order and a property shows which one it followed.
        testdb::Exec("INSERT INTO vorna_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa,"
                     " id_entidade_proprietario, id_propriedade_rural) VALUES (701, 1, 502, 602)");
    }
    // Log rows in order: resource, identifier, key, situation, sent, reply, message.
    static QList<QVariantList> Linhas() {
        // Tests address these columns by position, for instance [3] for the situation and [6] for
        // the message, so a column added to the list must go last. Ordering by id gives the rows
        // in the order they were written.
        return testdb::Rows("SELECT id_integracao_recurso, identificador, chave, situacao, json_envio, json_retorno,"
                            " mensagem_retorno FROM vorna_mat.integracao_log ORDER BY id_integracao_log");
    }
    // Checks every column of every row, so a secret that leaks through the sent JSON, the reply or
    // the message is caught wherever it lands.
    static void SemSegredos(const QList<QVariantList> &linhas) {
        for (const auto &l : linhas)
            for (const QVariant &v : l) {
                EXPECT_FALSE(v.toString().contains(QLatin1String(kSenha))) << v.toString().toStdString();
                EXPECT_FALSE(v.toString().contains(QLatin1String(kToken))) << v.toString().toStdString();
            }
    }
    // Returns a new client on each call. Tests take another one after changing registrations or
    // between cases, so no token or resource held by an earlier client can hide the effect.
    tNicePlanetAPI Cliente() { return tNicePlanetAPI(*dm->Database1); }

    // Guards respostas. Code that writes to the map directly, without Responde, has to take it
    // too.
    QMutex mutex;
    std::map<QByteArray, fake::HttpAnswer> respostas;
};

// Text that is not a JSON object comes back as an empty object, so the checks that follow fail on
// a missing value and do not crash.
QJsonObject Obj(const QString &texto) {
    return QJsonDocument::fromJson(texto.toUtf8()).object();
}

} // namespace

// The two functions share the codes but not the texts: 1 is "Em Análise" for a request and
// "Liberado" for a monitoring. A code outside 0 to 3, or an empty one, gives an empty text and no
// error.
TEST(NicePlanetTextos, StateTextsAndServiceDates) {
    const struct {
        const char *codigo, *solicitacao, *monitoramento;
    } estados[] = {{"0", "Em Aberto", "Em Aberto"},   {"1", "Em Análise", "Liberado"},
                   {"2", "Respondida", "Alerta"},     {"3", "Dados Insuficientes", "Bloqueado"},
                   {"4", "", ""},                     {"", "", ""}};
    for (const auto &e : estados) {
        SCOPED_TRACE(e.codigo);
        EXPECT_EQ(DescricaoStatusSolicitacao(e.codigo), QString::fromUtf8(e.solicitacao));
        EXPECT_EQ(DescricaoStatusMonitoramento(e.codigo), QString::fromUtf8(e.monitoramento));
    }
    // Just one layout is accepted, after trimming blanks around it. The empty QDateTime expected
    // in the other rows is the invalid one: a T between date and time, milliseconds, a missing
    // time or month 13 are each refused and not half read.
    const struct {
        const char *texto;
        QDateTime data;
    } datas[] = {
        {"2026-12-28 09:15:30", QDateTime(QDate(2026, 12, 28), QTime(9, 15, 30))},
        {" 2026-01-02 00:00:00 ", QDateTime(QDate(2026, 1, 2), QTime(0, 0))},
        {"", {}},
        {"   ", {}},
        {"28/12/2026 09:15:30", {}},
        {"2026-12-28T09:15:30", {}},
        {"2026-13-28 09:15:30", {}},
        {"2026-12-28", {}},
        {"2026-12-28 09:15:30.123", {}},
    };
    for (const auto &d : datas) {
        SCOPED_TRACE(d.texto);
        EXPECT_EQ(DataDoServico(QString::fromLatin1(d.texto)), d.data);
    }
}

// Follows the login resource through three places: under the service's own API, under an API whose
// principal is the service, and under one that belongs to another principal. The address and
// credentials come from the API that holds the resource, not from the service above it.
TEST_F(NicePlanet, LoginFindsItsResourceUnderTheServiceOrAChildApi) {
    RegistraServico();
    {
        tNicePlanetAPI c = Cliente();
        const TAutenticacao a = c.autenticacao("701", "OC");
        EXPECT_EQ(a.status, "Autenticado");
        EXPECT_EQ(a.token, kToken);
        EXPECT_TRUE(a.smessage.isEmpty());
        // The JSON handed back is fit for the log: the body that went over the wire, compared
        // below, does contain the password.
        EXPECT_FALSE(a.jsonEnviado.contains(kSenha));
        ASSERT_EQ(server->Requests().size(), 1);
        const auto r = server->Requests().at(0);
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.path, "/smgeo/login");
        // Compared as bytes, so the order of the members counts as well as their values.
        EXPECT_EQ(r.body, QStringLiteral(R"({"email":"compras@frigorifico.test","senha":"%1","dominio":"frigorifico"})")
                              .arg(kSenha)
                              .toUtf8());
        // There is no token before the login, so the header must not be sent.
        EXPECT_TRUE(r.Header("X-Token").isEmpty());
    }
    // the same resource under a child API: the child's address and credentials
    testdb::Exec("INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio,"
                 " id_integracao_api_principal) VALUES (31, 'SMGEO LOGIN', $1, 'filho@frigorifico.test', 'Outr4', 'filial', 30)",
                 {Base() + "/filho"});
    // Moves the login from API 30 to its child 31; the other resources stay where they are.
    testdb::Exec("UPDATE vorna_mat.integracao_recurso SET id_integracao_api = 31 WHERE id_integracao_recurso = 40");
    Responde("/filho/login", R"({"X-Token":"tok-filho"})");
    tNicePlanetAPI c = Cliente();
    EXPECT_EQ(c.autenticacao("701", "OC").token, "tok-filho");
    const auto r = server->Requests().last();
    EXPECT_EQ(r.path, "/filho/login");
    EXPECT_EQ(Obj(QString::fromUtf8(r.body)).value("email").toString(), "filho@frigorifico.test");
    EXPECT_EQ(Obj(QString::fromUtf8(r.body)).value("dominio").toString(), "filial");
    // an API of another service is never searched
    testdb::Exec("UPDATE vorna_mat.integracao_api SET id_integracao_api_principal = 77 WHERE id_integracao_api = 31");
    // With 77 as its principal, API 31 no longer hangs from service 30. The resource still exists,
    // but the search must end in an exception and not use it.
    tNicePlanetAPI d = Cliente();
    EXPECT_THROW(d.autenticacao("701", "OC"), data::Exception);
}

// A login can fail in three ways with different traces: refused by the service, it leaves a log
// row; with its resource missing, it throws and logs nothing; with no service registered, it
// returns an error and logs resource 0.
TEST_F(NicePlanet, LoginRowsAndMissingRegistrations) {
    RegistraServico();
    {
        tNicePlanetAPI c = Cliente();
        c.autenticacao("701", "OC");
        // An HTTP 200 without an X-Token member is a refused login; the service's message then
        // becomes smessage.
        Responde("/smgeo/login", R"({"message":"Usuário ou senha inválidos"})");
        const TAutenticacao a = c.autenticacao("702", "PEC");
        EXPECT_TRUE(a.status.isEmpty());
        EXPECT_TRUE(a.token.isEmpty());
        EXPECT_EQ(a.smessage, "Usuário ou senha inválidos");
    }
    const auto linhas = Linhas();
    ASSERT_EQ(linhas.size(), 2);
    // The prefix and the number given to the login build both texts: "OC" and "701" become the
    // identifier "OC - 701" and the key "OC 701".
    EXPECT_EQ(linhas[0].mid(0, 4), (QVariantList{40, "OC - 701", "OC 701", "Executada"}));
    EXPECT_TRUE(linhas[0][6].toString().isEmpty());
    // The logged reply keeps the member name, and SemSegredos below checks that the token's value
    // is gone from it.
    EXPECT_TRUE(linhas[0][5].toString().contains("X-Token"));
    EXPECT_EQ(linhas[1].mid(0, 4), (QVariantList{40, "PEC - 702", "PEC 702", "Falha na Execução"}));
    EXPECT_EQ(linhas[1][6], "Usuário ou senha inválidos");
    EXPECT_TRUE(linhas[1][4].toString().contains("compras@frigorifico.test"));
    SemSegredos(linhas);

    // the login resource missing while the service is registered
    testdb::Exec("DELETE FROM vorna_mat.integracao_recurso WHERE id_integracao_recurso = 40");
    // Cleared so that the empty log expected further down proves that the failed lookup wrote no
    // row.
    testdb::Exec("DELETE FROM vorna_mat.integracao_log");
    {
        tNicePlanetAPI c = Cliente();
        // Caught by hand because the text of the message is checked too, which EXPECT_THROW would
        // not do.
        try {
            c.autenticacao("701", "OC");
            ADD_FAILURE() << "no failure";
        } catch (const data::Exception &e) {
            EXPECT_EQ(e.Message(), "Autenticação SMGEO - Recurso autenticacao não parametrizado na QuorvaneAPI! "
                                   "Por farvor verifique");
        }
    }
    EXPECT_TRUE(Linhas().isEmpty());
    // no service registered at all: the login goes nowhere and fails as a
    // transport failure, with the service's row unknown
    testdb::Exec("DELETE FROM vorna_mat.integracao_recurso");
    testdb::Exec("DELETE FROM vorna_mat.integracao_api");
    // The server keeps its requests for the whole test, so a count taken beforehand shows whether
    // the next call sent one.
    const int antes = server->Requests().size();
    tNicePlanetAPI c = Cliente();
    EXPECT_FALSE(c.carregarRecurso("autenticacao"));
    // Unlike a missing resource under a registered service, this returns normally, so a caller has
    // to look at the token or smessage and cannot rely on an exception.
    const TAutenticacao a = c.autenticacao("701", "OC");
    EXPECT_TRUE(a.token.isEmpty());
    EXPECT_FALSE(a.smessage.isEmpty());
    EXPECT_EQ(server->Requests().size(), antes);
    ASSERT_EQ(Linhas().size(), 1);
    EXPECT_EQ(Linhas()[0][0], 0);
}

// Calls the transport directly with full addresses and a token, so no login takes place and the
// three requests seen are exactly the three made here.
TEST_F(NicePlanet, JsonRequestsCarryTheTokenAndUtf8) {
    RegistraServico();
    Responde("/smgeo/eco", R"({"ok":"ação"})");
    tNicePlanetAPI c = Cliente();
    QString retorno;
    c.executarRequisicao(Base() + "/smgeo/eco", QStringLiteral(R"({"nome":"Fazenda São João"})"), retorno,
                         tMetodo::PUT, kToken);
    EXPECT_EQ(Obj(retorno).value("ok").toString(), "ação");
    // The JSON argument is dropped on a GET: the request arrives with an empty body.
    c.executarRequisicao(Base() + "/smgeo/eco/12", QStringLiteral(R"({"ignorado":1})"), retorno, tMetodo::GET, kToken);
    // An empty token means that the X-Token header is left out, not sent empty.
    c.executarRequisicao(Base() + "/smgeo/eco", "{}", retorno, tMetodo::POST, {});
    const auto r = server->Requests();
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].method, "PUT");
    EXPECT_EQ(r[0].Header("X-Token"), kToken);
    EXPECT_EQ(r[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(r[0].body, QStringLiteral(R"({"nome":"Fazenda São João"})").toUtf8());
    EXPECT_EQ(r[1].method, "GET");
    EXPECT_EQ(r[1].path, "/smgeo/eco/12");
    EXPECT_TRUE(r[1].body.isEmpty());
    EXPECT_EQ(r[2].method, "POST");
    EXPECT_TRUE(r[2].Header("X-Token").isEmpty());
}

// None of these failures throws. Each is turned into a JSON text with status "error" and a
// message, so a caller reads a broken exchange the same way as an error reply.
TEST_F(NicePlanet, TransportFailuresBecomeTheLocalErrorReply) {
    RegistraServico();
    tNicePlanetAPI c = Cliente();
    // Runs one exchange that must fail. The token is passed in so that the reply can be searched
    // for it.
    const auto erro = [&](const QString &url) {
        QString retorno;
        c.executarRequisicao(url, "{}", retorno, tMetodo::POST, kToken);
        const QJsonObject o = Obj(retorno);
        EXPECT_EQ(o.value("status").toString(), "error") << retorno.toStdString();
        EXPECT_FALSE(o.value("message").toString().isEmpty());
        EXPECT_FALSE(retorno.contains(kToken));
        return o.value("message").toString();
    };
    {
        SCOPED_TRACE("500");
        // The body is valid JSON, yet the status 500 decides: the caller gets the local error and
        // not this object.
        Responde("/smgeo/falha", R"({"x":1})", 500);
        erro(Base() + "/smgeo/falha");
    }
    {
        SCOPED_TRACE("late");
        // The lock lives only in this block. Held during the request below, it would block the
        // responder, and the test would measure that wait and not the scripted delay.
        QMutexLocker l(&mutex);
        respostas["/smgeo/lento"] = fake::HttpAnswer::Body("{}");
        respostas["/smgeo/lento"].delayMs = 4000;
    }
    erro(Base() + "/smgeo/lento");
    {
        SCOPED_TRACE("refused");
        // Starting a server and destroying it yields a port of this machine where nothing listens
        // any more. The address has to be read before the reset.
        auto fechado = std::make_unique<fake::FakeHttpServer>();
        fechado->Start();
        QUrl https = fechado->Url("/x");
        fechado.reset();
        https.setScheme("https");
        erro(https.toString());
    }
    {
        SCOPED_TRACE("untrusted certificate");
        // Comes last because it withdraws the trust that the other cases need. The path is given a
        // good answer, so the certificate is what makes the exchange fail.
        qunsetenv("ERP_INTEGRACAO_CA");
        Responde("/smgeo/eco", "{}");
        erro(Base() + "/smgeo/eco");
    }
}

// The file named by "file" is attached only if it lies inside the folder given to
// DefinePastaArquivos. The other members become form fields in the order of the JSON, with the
// file after them.
TEST_F(NicePlanet, MultipartFormKeepsTheOrderAndSendsOnlyFilesOfTheFolder) {
    RegistraServico();
    Responde("/smgeo/arquivo", R"({"insert_id":5})");
    // One directory is handed to the client and the other is not. Both are removed with their
    // files when the test ends.
    QTemporaryDir pasta, fora;
    const QString pdf = pasta.filePath("car.pdf");
    {
        // The inner block closes the file, so its content is on disk before the client reads it.
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 conteúdo");
    }
    const QString alheio = fora.filePath("segredo.pdf");
    {
        QFile f(alheio);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 outro");
    }
    tNicePlanetAPI c = Cliente();
    c.DefinePastaArquivos(pasta.path());
    QString retorno;
    // The order is deliberately not alphabetical, and "file" stands second. The fields must keep
    // zeta, alfa, tipo, while the file part still goes out last. The number 12 has to arrive as
    // plain text.
    const QString json = QStringLiteral(R"({"zeta":"Ú","file":"%1","alfa":12,"tipo":"car"})").arg(pdf);
    // Asked for as a PUT but sent as a POST, as the method check below shows.
    c.executarRequisicaoArquivo(Base() + "/smgeo/arquivo", json, retorno, tMetodo::PUT, kToken);
    EXPECT_EQ(Obj(retorno).value("insert_id").toInt(), 5);
    ASSERT_EQ(server->Requests().size(), 1);
    const auto r = server->Requests().at(0);
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.Header("X-Token"), kToken);
    EXPECT_TRUE(r.Header("Content-Type").startsWith("multipart/form-data; boundary="));
    // indexOf gives -1 for a part that is missing. Requiring the first position to be at least 0
    // and each next one to be larger proves presence and order together.
    const qsizetype zeta = r.body.indexOf("name=\"zeta\"\r\n\r\n" + QString("Ú").toUtf8() + "\r\n");
    const qsizetype alfa = r.body.indexOf("name=\"alfa\"\r\n\r\n12\r\n");
    const qsizetype tipo = r.body.indexOf("name=\"tipo\"\r\n\r\ncar\r\n");
    const qsizetype arquivo = r.body.indexOf("name=\"file\"; filename=\"car.pdf\"\r\nContent-Type: application/pdf\r\n\r\n"
                                             + QString("%PDF-1.4 conteúdo").toUtf8());
    EXPECT_GE(zeta, 0);
    EXPECT_LT(zeta, alfa);
    EXPECT_LT(alfa, tipo);
    EXPECT_LT(tipo, arquivo);
    // Three fields and one file, so the local path is not also sent as a field of its own.
    EXPECT_EQ(r.body.count("Content-Disposition"), 4);

    const struct {
        const char *caso;
        QString json;
        // Chooses between two kinds of refusal: no usable JSON object, which has a fixed message,
        // or a file that may not be attached, whose message begins with "Arquivo ".
        bool vazio;
    } recusas[] = {
        {"empty", "", true},
        {"blank", "  ", true},
        {"not an object", "[1,2]", true},
        {"missing file", QStringLiteral(R"({"a":"1","file":"%1"})").arg(pasta.filePath("nao-existe.pdf")), false},
        {"outside the folder", QStringLiteral(R"({"a":"1","file":"%1"})").arg(alheio), false},
        {"climbing out", QStringLiteral(R"({"a":"1","file":"%1/../%2/segredo.pdf"})")
                             .arg(pasta.path(), QDir(fora.path()).dirName()), false},
        {"the folder itself", QStringLiteral(R"({"a":"1","file":"%1"})").arg(pasta.path()), false},
    };
    // The climbing path starts with the allowed folder as text but leads to the neighbouring one
    // through "..", so a plain prefix comparison would let it pass. The folder itself is refused
    // too, since it is not a file.
    for (const auto &x : recusas) {
        SCOPED_TRACE(x.caso);
        c.executarRequisicaoArquivo(Base() + "/smgeo/arquivo", x.json, retorno, tMetodo::POST, kToken);
        const QJsonObject o = Obj(retorno);
        EXPECT_EQ(o.value("status").toString(), "error");
        if (x.vazio) EXPECT_EQ(o.value("message").toString(), "JSON de Envio está vazio.");
        else EXPECT_TRUE(o.value("message").toString().startsWith("Arquivo "));
    }
    // a client without a folder attaches nothing
    tNicePlanetAPI semPasta = Cliente();
    // The same JSON that client c sent successfully is refused here. The count of one request also
    // covers the whole loop above: no refusal reached the server.
    semPasta.executarRequisicaoArquivo(Base() + "/smgeo/arquivo", json, retorno, tMetodo::POST, kToken);
    EXPECT_EQ(Obj(retorno).value("status").toString(), "error");
    EXPECT_EQ(server->Requests().size(), 1);
    // a GET is a plain GET
    c.executarRequisicaoArquivo(Base() + "/smgeo/arquivo/5", "", retorno, tMetodo::GET, kToken);
    ASSERT_EQ(server->Requests().size(), 2);
    EXPECT_EQ(server->Requests().at(1).method, "GET");
    EXPECT_TRUE(server->Requests().at(1).body.isEmpty());
}

// Order 701 wins over property 601 and leads to farm 7002 and producer 9002. With order "0" the
// property decides and gives 7001 and 9001. Producer and property fail separately: 603 has no farm
// code, but its owner is still found, while 999 yields neither.
TEST_F(NicePlanet, StoredIdLookupsTakeTheOrderFirstThenTheProperty) {
    RegistraServico();
    RegistraCadastros();
    tNicePlanetAPI c = Cliente();
    const struct {
        const char *ordem, *propriedade, *idPropriedade, *idVinculo, *idPecuarista, *status, *statusPecuarista;
    } casos[] = {
        {"701", "601", "7002", "8002", "9002", "", ""},
        {"0", "601", "7001", "8001", "9001", "", ""},
        {"0", "603", "", "", "9001", "Propriedade Rural não encontrado para este domínio!", ""},
        {"0", "999", "", "", "", "Propriedade Rural não encontrado para este domínio!",
         "Pecuarista não encontrado para este domínio!"},
    };
    for (const auto &x : casos) {
        SCOPED_TRACE(std::string(x.ordem) + "/" + x.propriedade);
        const TPropriedade p = c.listarPropriedadeOffline(x.ordem, x.propriedade);
        EXPECT_EQ(p.idPropriedade, x.idPropriedade);
        EXPECT_EQ(p.idVinculo, x.idVinculo);
        EXPECT_EQ(p.status, QString::fromUtf8(x.status));
        EXPECT_EQ(p.pecuarista.idPecuarista, x.idPecuarista);
        EXPECT_EQ(p.pecuarista.status, QString::fromUtf8(x.statusPecuarista));
    }
    // An order that is not a number throws; it is not taken as 0, which would silently fall back
    // to the property.
    EXPECT_THROW(c.listarPecuaristaOffline("OC-1", "601"), data::Exception);
    // The offline lookups read the database alone, without even a login.
    EXPECT_TRUE(server->Requests().isEmpty());
}

// The reply has three shapes: a list, of which the first entry counts, the bare word false for an
// unknown producer, and an object with an error. For the error the text goes into status and the
// log's message stays empty; for the unknown producer it is the other way round.
TEST_F(NicePlanet, ProducerLookupOnline) {
    RegistraServico();
    const struct {
        const char *caso;
        QByteArray resposta;
        const char *id, *status, *situacao, *mensagem;
    } casos[] = {
        {"found", R"([{"id":9001,"status":"Ativo"},{"id":9,"status":"x"}])", "9001", "Ativo", "Executada", ""},
        {"unknown", "false", "", "", "Falha na Execução", "Pecuarista não localizado!"},
        {"error object", R"({"error":true,"message":"CPF inválido"})", "",
         "Listar Pecuarista - CPF inválido - CPF: 11144477735", "Falha na Execução", ""},
    };
    for (const auto &x : casos) {
        SCOPED_TRACE(x.caso);
        // Emptied for each case, so that row 0 is the login and row 1 the lookup.
        testdb::Exec("DELETE FROM vorna_mat.integracao_log");
        Responde("/smgeo/pecuarista", x.resposta);
        tNicePlanetAPI c = Cliente();
        const TPecuarista p = c.listarPecuarista("11144477735", "701");
        EXPECT_EQ(p.idPecuarista, x.id);
        EXPECT_EQ(p.status, QString::fromUtf8(x.status));
        const auto l = Linhas();
        ASSERT_EQ(l.size(), 2);
        // Resource 41 is pecuarista, the first entry registered by RegistraServico.
        EXPECT_EQ(l[1].mid(0, 4), (QVariantList{41, "Ordem Compra Gado - 701", "OC 701", QString::fromUtf8(x.situacao)}));
        EXPECT_EQ(l[1][4], R"({"cpf":"11144477735"})");
        EXPECT_EQ(l[1][6].toString(), QString::fromUtf8(x.mensagem));
        EXPECT_EQ(server->Requests().last().Header("X-Token"), kToken);
    }
    tNicePlanetAPI c = Cliente();
    const int antes = server->Requests().size();
    // An empty document is answered locally, before the login, so the request count does not move.
    EXPECT_EQ(c.listarPecuarista("", "701").status, "CPF não Informado");
    EXPECT_EQ(server->Requests().size(), antes);
}

// An empty request id, the fourth argument, makes obterMonitoramento file a new request. Anything
// that prevents the filing must end in state "3" with a reason and no id; a reply that accepts
// without naming a state counts as "0", open.
TEST_F(NicePlanet, NewMonitoringRequest) {
    RegistraServico();
    RegistraCadastros();
    const struct {
        const char *caso;
        const char *car, *propriedade;
        QByteArray login, resposta;
        const char *id, *statusSolicitacao, *descricao, *statusServico, *smessage;
        QDateTime data;
        // The value -1 means that not even the login ran: without a CAR the call gives up first. A
        // refused login or an unsent property still leaves the request's own row after the
        // login's.
        int linhas; // besides the login's
    } casos[] = {
        {"accepted", "PA-1500107-ABCD", "601", {},
         R"({"error":false,"insert_id":345,"status_solicitacao":"1","data_solicitacao":"2026-12-28 10:20:30","status":"Ativa"})",
         "345", "1", "Em Análise", "Ativa", "", QDateTime(QDate(2026, 12, 28), QTime(10, 20, 30)), 1},
        {"without state", "PA-1500107-ABCD", "601", {}, R"({"insert_id":"346","data_solicitacao":" "})", "346", "0",
         "Em Aberto", "", "", {}, 1},
        {"refused", "PA-1500107-ABCD", "601", {}, R"({"error":true,"message":"Propriedade embargada"})", "", "3", "",
         "Propriedade embargada", "Propriedade embargada", {}, 1},
        {"no CAR", "", "601", {}, "{}", "", "3", "", "Monitoramento Propriedade Rural - CAR não Informado",
         "Monitoramento Propriedade Rural - CAR não Informado", {}, -1},
        {"no token", "PA-1500107-ABCD", "601", R"({"message":"Domínio bloqueado"})", "{}", "", "3", "",
         "Domínio bloqueado", "Domínio bloqueado", {}, 1},
        {"property not sent", "PA-1500107-XXXX", "603", {}, "{}", "", "3", "",
         "Propriedade Rural não encontrado para este domínio!", "Propriedade Rural não encontrado para este domínio!",
         {}, 1},
        {"service down", "PA-1500107-ABCD", "601", {}, {}, "", "3", "", nullptr, nullptr, {}, 1},
    };
    // An empty login member means the usual token, and an empty reply means the service answers
    // 503. Where the expected text is nullptr, the wording belongs to the transport, so it is only
    // required to be non-empty.
    for (const auto &x : casos) {
        SCOPED_TRACE(x.caso);
        testdb::Exec("DELETE FROM vorna_mat.integracao_log");
        Responde("/smgeo/login", x.login.isEmpty() ? QStringLiteral(R"({"X-Token":"%1"})").arg(kToken).toUtf8() : x.login);
        if (x.resposta.isEmpty()) Responde("/smgeo/solicitacao", "{}", 503);
        else Responde("/smgeo/solicitacao", x.resposta);
        const int antes = server->Requests().size();
        tNicePlanetAPI c = Cliente();
        const TMonitoramento m = c.obterMonitoramento(x.car, "UN-01", "0", "", false, "1", "Lote de 30 bois",
                                                      x.propriedade);
        EXPECT_EQ(m.idSolicitacao, x.id);
        EXPECT_EQ(m.status_solicitacao, x.statusSolicitacao);
        EXPECT_EQ(m.status_solicitacao_descricao, QString::fromUtf8(x.descricao));
        if (x.statusServico) {
            EXPECT_EQ(m.status_servico, QString::fromUtf8(x.statusServico));
            EXPECT_EQ(m.smessage, QString::fromUtf8(x.smessage));
        } else {
            EXPECT_FALSE(m.smessage.isEmpty());
            EXPECT_EQ(m.status_servico, m.smessage);
        }
        EXPECT_EQ(m.data_solicitacao, x.data);
        const auto l = Linhas();
        // This branch leaves the loop body early because the checks below read the last row, which
        // does not exist here.
        if (x.linhas < 0) {
            EXPECT_TRUE(l.isEmpty());
            EXPECT_EQ(server->Requests().size(), antes);
            continue;
        }
        ASSERT_EQ(l.size(), 1 + x.linhas);
        const QVariantList &ultima = l.last();
        EXPECT_EQ(ultima[1], "Ordem Compra Gado - 0");
        // Once the service has given an id, the log key carries it, "idSolicitacao: 345"; a failed
        // request is filed under the order, "OC 0".
        EXPECT_EQ(ultima[2], m.idSolicitacao.isEmpty() ? QString("OC 0") : "idSolicitacao: " + m.idSolicitacao);
        // The request's row says "Falha", not the "Falha na Execução" of the login and the
        // lookups. Anything filtering the log by situation must know both.
        EXPECT_EQ(ultima[3], m.smessage.isEmpty() ? "Executada" : "Falha");
        EXPECT_EQ(ultima[6], m.smessage.isEmpty() ? QString("Operação realizada com sucesso!") : m.smessage);
        SemSegredos(l);
        // Wrapped in QByteArray because comparing two char pointers would compare addresses and
        // not the text.
        if (QByteArray(x.caso) == "accepted") {
            const auto r = server->Requests().last();
            EXPECT_EQ(r.path, "/smgeo/solicitacao");
            EXPECT_EQ(r.Header("X-Token"), kToken);
            // The service is sent its own ids, producer 9001 and farm 7001, and not the local
            // entity 501 and property 601 that the call was given.
            EXPECT_EQ(r.body, QStringLiteral(R"({"pecuarista":"9001","propriedade":"7001","unidade_origem":"UN-01",)"
                                             R"("prioridade":"1","observacoes":"Lote de 30 bois"})")
                                  .toUtf8());
            EXPECT_EQ(ultima[4].toString().toUtf8(), r.body);
        }
    }
}

// With a request id the call becomes a consultation in two steps: the request's state first, then
// its monitoring. The second is skipped when the request is unknown, so that case has one row
// less.
TEST_F(NicePlanet, MonitoringConsultation) {
    RegistraServico();
    // The coordinates come twice, as text with a comma and as JSON numbers, and the PDF address
    // has escaped slashes; the checks of the first case cover how each is read.
    const QByteArray completo =
        R"([{"id":"88","situacao":"1","biomas":"Amazônia","latitude":"-3,1","longitude":"-52,2",)"
        R"("coordenadas_alteradas":"N","tipo_monitoramento":"Completo","data_monitoramento":"2026-12-20 08:00:00",)"
        R"("analista":"Ana","anotacoes":"Sem alertas","status":"Concluido","latitudeDecimal":-3.1,)"
        R"("longitudeDecimal":-52.2,"id_smba":"S-1","nao_teve_comercializacao":"0",)"
        R"("data_cadastro_partida":"2026-12-19 07:30:00","user_alteracao_partida":"ana","blockChainHash":"0xab",)"
        R"("analise_cartografica_complemento":"ok","analise_cartografica_parecer":"regular","parecer":"Liberado",)"
        R"("PDF":"https:\/\/127.0.0.1\/smgeo\/laudos\/88.pdf"}])";
    QByteArray semAnalista = completo;
    // Takes out a single member, to show that a missing field stays empty and the rest of the
    // monitoring is still read.
    semAnalista.replace(R"("analista":"Ana",)", "");
    const struct {
        const char *caso;
        QByteArray solicitacao, monitoramento;
        const char *statusSolicitacao, *smessage, *statusMonitoramento, *parecer, *analista;
        int linhas; // besides the login's
        // Defaults to the id consulted; only the unknown request overrides it, because there the
        // id must come back empty.
        const char *id = "345";
    } casos[] = {
        {"answered", R"([{"status":"Ativa","status_solicitacao":"2","data_conclusao":"2026-12-21 17:00:00"}])", completo,
         "2", "", "1", "Liberado", "Ana", 2},
        {"one member missing", R"([{"status":"Ativa","status_solicitacao":"2"}])", semAnalista, "2", "", "1",
         "Liberado", "", 2},
        {"under analysis", R"([{"status":"Ativa","status_solicitacao":"1"}])", "[]", "1", "Monitoramento não localizado!",
         "0", "", "", 2},
        {"closed with an opinion", R"([{"status":"Encerrada","status_solicitacao":"3","parecer":"CAR cancelado"}])",
         "[]", "3", "CAR cancelado", "0", "CAR cancelado", "", 2},
        {"closed without an opinion", R"([{"status":"Encerrada","status_solicitacao":"3"}])", "[]", "3",
         "Monitoramento não localizado!", "0", "", "", 2},
        {"unknown request", "[]", "[]", "", nullptr, "0", "", "", 1, ""},
    };
    for (const auto &x : casos) {
        SCOPED_TRACE(x.caso);
        testdb::Exec("DELETE FROM vorna_mat.integracao_log");
        // The closing slash makes these longer than the path without an id, so the responder picks
        // them for addresses such as "/smgeo/solicitacao/345".
        Responde("/smgeo/solicitacao/", x.solicitacao);
        Responde("/smgeo/monitoramento/", x.monitoramento);
        tNicePlanetAPI c = Cliente();
        const TMonitoramento m = c.obterMonitoramento("PA-1500107-ABCD", "UN-01", "701", "345", false, "0", "", "601");
        EXPECT_EQ(m.idSolicitacao, x.id);
        EXPECT_EQ(m.status_solicitacao, x.statusSolicitacao);
        // If the monitoring list is empty, the opinion in the request's reply, when present,
        // becomes the message: "CAR cancelado" replaces "Monitoramento não localizado!".
        if (x.smessage) EXPECT_EQ(m.smessage, QString::fromUtf8(x.smessage));
        else EXPECT_FALSE(m.smessage.isEmpty());
        EXPECT_EQ(m.status_monitoramento, x.statusMonitoramento);
        EXPECT_EQ(m.parecer, QString::fromUtf8(x.parecer));
        EXPECT_EQ(m.analista, QString::fromUtf8(x.analista));
        const auto reqs = server->Requests();
        EXPECT_EQ(reqs.last().method, "GET");
        EXPECT_EQ(reqs.last().Header("X-Token"), kToken);
        const auto l = Linhas();
        ASSERT_EQ(l.size(), 1 + x.linhas);
        // Starts at 1 to pass over the login's row, whose texts are built differently.
        for (qsizetype i = 1; i < l.size(); ++i) {
            EXPECT_EQ(l[i][1], "Ordem Compra Gado - 701");
            EXPECT_EQ(l[i][2], m.idSolicitacao.isEmpty() ? QString("OC 701") : QString("idSolicitacao: 345"));
            // A GET has no body, so the log's column for the sent JSON holds the id that was
            // consulted.
            EXPECT_EQ(l[i][4], "idSolicitacao: 345");
        }
        EXPECT_EQ(l.last()[3], m.smessage.isEmpty() ? "Executada" : "Falha");
        if (QByteArray(x.caso) == "answered") {
            // The server's list grows over all cases, so the two consultations are counted from
            // its end.
            EXPECT_EQ(reqs[reqs.size() - 2].path, "/smgeo/solicitacao/345");
            EXPECT_EQ(reqs.last().path, "/smgeo/monitoramento/345");
            EXPECT_EQ(m.status_solicitacao_descricao, "Respondida");
            EXPECT_EQ(m.status_monitoramento_descricao, "Liberado");
            EXPECT_EQ(m.data_conclusao, QDateTime(QDate(2026, 12, 21), QTime(17, 0)));
            EXPECT_EQ(m.data_monitoramento, QDateTime(QDate(2026, 12, 20), QTime(8, 0)));
            EXPECT_EQ(m.data_cadastro_partida, QDateTime(QDate(2026, 12, 19), QTime(7, 30)));
            EXPECT_EQ(m.monitoramento, "88");
            EXPECT_EQ(m.bioma, "Amazônia");
            EXPECT_EQ(m.latitude, "-3,1");
            // The decimal form arrives as a JSON number and is kept as text with a point, while
            // latitude above keeps the comma it was sent with.
            EXPECT_EQ(m.latitudeDecimal, "-3.1");
            EXPECT_EQ(m.longitudeDecimal, "-52.2");
            EXPECT_EQ(m.status, "Concluido");
            EXPECT_EQ(m.status_servico, "Ativa");
            EXPECT_EQ(m.blockChainHash, "0xab");
            EXPECT_EQ(m.analise_cartografica_parecer, "regular");
            EXPECT_EQ(m.pdf, "https://127.0.0.1/smgeo/laudos/88.pdf");
            EXPECT_EQ(l[1][3], "Executada");
            EXPECT_EQ(l[1][6], "Operação realizada com sucesso!");
        }
        SemSegredos(l);
    }
}

// Here the answers come from a service that remembers: the request filed by the first client is
// the one that the second client consults.
TEST_F(NicePlanet, RequestThenConsultationAgainstTheServiceStandIn) {
    RegistraServico();
    RegistraCadastros();
    fake::FakeSmgeo smgeo;
    // A fixed clock makes the date of the request predictable to the second.
    smgeo.Agora = [] { return QDateTime(QDate(2026, 12, 28), QTime(8, 30)); };
    // Replaces the responder that answers by path, so nothing scripted in respostas applies in
    // this test. The lambda refers to smgeo, which has to outlive the requests below.
    server->Respond([&smgeo](const fake::SeenRequest &r) { return smgeo.Responde(r); });
    tNicePlanetAPI c = Cliente();
    const TMonitoramento novo = c.obterMonitoramento("PA-1500107-ABCD", "UN-01", "701", "", false, "0", "", "601");
    EXPECT_TRUE(novo.smessage.isEmpty()) << novo.smessage.toStdString();
    EXPECT_EQ(novo.idSolicitacao, "5001");
    EXPECT_EQ(novo.status_solicitacao_descricao, "Em Aberto");
    EXPECT_EQ(novo.data_solicitacao, QDateTime(QDate(2026, 12, 28), QTime(8, 30)));
    // A second client must log in for itself and find the request by its id alone, with nothing
    // carried over from the first.
    tNicePlanetAPI d = Cliente();
    const TMonitoramento m = d.obterMonitoramento("PA-1500107-ABCD", "UN-01", "701", "5001", false, "0", "", "601");
    EXPECT_TRUE(m.smessage.isEmpty()) << m.smessage.toStdString();
    EXPECT_EQ(m.status_solicitacao, "2");
    EXPECT_EQ(m.status_monitoramento_descricao, "Liberado");
    EXPECT_EQ(m.pdf, "https://127.0.0.1:8443/smgeo/laudos/5001.pdf");
    // An id that the service does not know comes back empty, not as the 999 that was asked for.
    EXPECT_EQ(d.obterMonitoramento("PA-1500107-ABCD", "UN-01", "701", "999", false, "0", "", "601").idSolicitacao, "");
    SemSegredos(Linhas());
}

// After finding the property, the client asks for its producer by the document of the local owner.
// If that fails, it goes through the links of the property, which costs one more exchange and one
// more log row.
TEST_F(NicePlanet, PropertyLookupOnlineFindsItsProducerByDocumentOrLink) {
    RegistraServico();
    RegistraCadastros();
    Responde("/smgeo/propriedade", R"([{"id":7002,"status":"Ativa"}])");
    // The first link belongs to another property, so taking the first entry would give producer 1.
    // The match on 7002 gives 9555.
    Responde("/smgeo/vinculos/7002", R"([{"propriedade":"7001","pecuarista":"1"},{"propriedade":"7002","pecuarista":"9555"}])");
    const struct {
        const char *caso;
        QByteArray pecuarista;
        const char *idPecuarista;
        // This count includes the login's row, unlike the member of the same name in the
        // monitoring tests.
        int linhas;
    } casos[] = {
        {"by the owner's document", R"([{"id":9002,"status":"Ativo"}])", "9002", 4},
        {"through the links", "FALSE", "9555", 5},
    };
    for (const auto &x : casos) {
        SCOPED_TRACE(x.caso);
        testdb::Exec("DELETE FROM vorna_mat.integracao_log");
        Responde("/smgeo/pecuarista", x.pecuarista);
        tNicePlanetAPI c = Cliente();
        // The empty third argument is the token: without one the client logs in first.
        const TPropriedade p = c.listarPropriedade("MT-5100102-EFGH", "701", {});
        EXPECT_EQ(p.idPropriedade, "7002");
        EXPECT_EQ(p.status, "Ativa");
        EXPECT_EQ(p.pecuarista.idPecuarista, x.idPecuarista);
        const auto reqs = server->Requests();
        bool documento = false;
        // The list spans both cases, so the last request to this path is the one that decides the
        // flag.
        for (const auto &r : reqs)
            if (r.path == "/smgeo/pecuarista") documento = r.body == R"({"cpf":"529.982.247-25"})";
        EXPECT_TRUE(documento);
        const auto l = Linhas();
        ASSERT_EQ(l.size(), x.linhas);
        EXPECT_EQ(l[1].mid(1, 3), (QVariantList{"Ordem Compra Gado - 701", "OC 701", "Executada"}));
        if (x.linhas == 5) {
            EXPECT_EQ(reqs.last().path, "/smgeo/vinculos/7002");
            EXPECT_EQ(reqs.last().method, "GET");
            EXPECT_EQ(l.last()[4], "/7002");
            // After the call, the client still shows the address of its last exchange, here the
            // one for the links.
            EXPECT_EQ(c.FServicoHost(), Base() + "/smgeo/vinculos/7002");
        }
        SemSegredos(l);
    }
    // a token given by the caller: no login
    const int antes = server->Requests().size();
    tNicePlanetAPI c = Cliente();
    // The word for "nothing found" appears in these tests as false, FALSE and False, and each
    // spelling must be understood.
    Responde("/smgeo/propriedade", "False");
    try {
        c.listarPropriedade("MT-0000000-NADA", "701", "tok-de-fora");
        ADD_FAILURE() << "no failure";
    } catch (const data::Exception &e) {
        EXPECT_EQ(e.Message(), "Propriedade não encontrada para o car MT-0000000-NADA! Por forvor verifique");
    }
    // One request more and no second: the token passed in replaces the login, and it is the one
    // sent in the header.
    ASSERT_EQ(server->Requests().size(), antes + 1);
    EXPECT_EQ(server->Requests().last().Header("X-Token"), "tok-de-fora");
}

// Runs the insert and update members through one table. A successful call sends the login and the
// register request and leaves one log row for each; the differences lie in where the id is found
// in the reply and how an unreadable reply is treated.
TEST_F(NicePlanet, RegisterMembersReadTheirIdsAndLogOneRow) {
    RegistraServico();
    int recurso = 60;
    for (const char *nome : {"pecuarista_novo", "propriedade_nova", "vinculo_novo", "nfe_nova", "gta_nova",
                             "pecuarista_files_novo", "propriedade_files_novo", "pecuarista_editar", "nfe_editar",
                             "propriedade_files_editar"})
        testdb::Exec("INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,"
                     " stored_procedure) VALUES ($1, 30, $2, $3)",
                     {recurso++, QString::fromLatin1(nome), "/" + QString::fromLatin1(nome)});
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("doc.pdf");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4");
    }
    const QString jsonArquivo = QStringLiteral(R"({"tipo":"4","file":"%1"})").arg(pdf);
    using Chamada = std::function<std::pair<QString, QString>(tNicePlanetAPI &, const QString &, const QString &,
                                                              QString &)>; // id, status
    // The members return different types, so small wrappers reduce each to an id and a status that
    // the loop can compare.
    const Chamada pecuarista = [](tNicePlanetAPI &c, const QString &k, const QString &j, QString &r) {
        const auto x = c.inserirPecuarista(k, j, r);
        return std::pair{x.idPecuarista, x.status};
    };
    const Chamada nfe = [](tNicePlanetAPI &c, const QString &k, const QString &j, QString &r) {
        const auto x = c.inserirNFe(k, j, r);
        return std::pair{x.idNFe, x.status};
    };
    const Chamada gta = [](tNicePlanetAPI &c, const QString &k, const QString &j, QString &r) {
        const auto x = c.inserirGTA(k, j, r);
        return std::pair{x.idGTA, x.status};
    };
    // File members also return an address; it is joined to the id with a blank so that one column
    // checks both. The update case therefore expects "19 ": the key serves as the id and the
    // address in the reply is not taken.
    const Chamada arquivoPropriedade = [](tNicePlanetAPI &c, const QString &k, const QString &j, QString &r) {
        const auto x = c.inserirArquivoPropriedade(k, j, r);
        return std::pair{x.idArquivo + " " + x.url, x.status};
    };
    const Chamada arquivoPecuarista = [](tNicePlanetAPI &c, const QString &k, const QString &j, QString &r) {
        const auto x = c.inserirArquivoPecuarista(k, j, r);
        return std::pair{x.idArquivo + " " + x.url, x.status};
    };
    const Chamada alteraArquivo = [](tNicePlanetAPI &c, const QString &k, const QString &j, QString &r) {
        const auto x = c.alterarArquivoPropriedade(k, j, r);
        return std::pair{x.idArquivo + " " + x.url, x.status};
    };
    const Chamada alteraNfe = [](tNicePlanetAPI &c, const QString &k, const QString &j, QString &r) {
        const auto x = c.alterarNFe(k, j, r);
        return std::pair{x.idNFe, x.status};
    };
    // An error that brings dados still counts as done: the id 900 inside it is used. Without dados
    // the message becomes the status and the row a failure. An NF-e or GTA reply is cut to the
    // part in braces, so the trailing "<!-- 0.02s -->" is dropped, and a reply with no brace is an
    // error.
    const struct {
        const char *caso;
        Chamada chamada;
        const char *chave;
        QString json;
        QByteArray caminho, resposta;
        const char *id, *status, *situacao, *logChave, *logIdentificador;
        QByteArray metodo; // empty: nothing sent but the login
        // Has three meanings: nullptr leaves the reply unchecked beyond matching the log, a text
        // is the exact reply after cutting, and an empty text marks cases where the returned JSON
        // carries the status in its "Erro" member.
        const char *retornoLogado; // nullptr: the reply as it came
    } casos[] = {
        {"error with dados", pecuarista, "12", R"({"cpf":"1"})", "/smgeo/pecuarista_novo",
         R"({"error":true,"message":"Já cadastrado","dados":[{"id":900,"status":"Ativo"}]})", "900", "Ativo",
         "Executada", "PEC 12", "Pecuarista - 12", "POST", nullptr},
        {"error without dados", pecuarista, "12", R"({"cpf":"1"})", "/smgeo/pecuarista_novo",
         R"({"error":true,"message":"CPF \"inválido\""})", "", "CPF \"inválido\"", "Falha", "PEC 12",
         "Pecuarista - 12", "POST", nullptr},
        {"insert_id", pecuarista, "13", R"({"cpf":"1"})", "/smgeo/pecuarista_novo", R"({"error":false,"insert_id":77})",
         "77", "", "Executada", "PEC 13", "Pecuarista - 13", "POST", nullptr},
        {"empty key", pecuarista, "", R"({"cpf":"1"})", "/smgeo/pecuarista_novo", "{}", "", "", "Executada", "PEC ",
         "Pecuarista - ", {}, ""},
        {"empty JSON", pecuarista, "14", "", "/smgeo/pecuarista_novo", "{}", "", "JSON de Envio está vazio.", nullptr,
         nullptr, nullptr, {}, nullptr},
        {"NF-e reply cut", nfe, "15", R"({"n":1})", "/smgeo/nfe_nova", "{\"insert_id\":\"31\"}\n<!-- 0.02s -->", "31",
         "", "Executada", "NFe 15", "NFe - 15", "POST", R"({"insert_id":"31"})"},
        {"GTA reply without a brace", gta, "16", R"({"n":1})", "/smgeo/gta_nova", "Erro interno", "",
         "Resposta do serviço SMGEO ilegível: resposta vazia", "Falha", "GTA 16", "GTA - 16", "POST", ""},
        {"file url unescaped", arquivoPropriedade, "17", jsonArquivo, "/smgeo/propriedade_files_novo",
         R"({"insert_id":5,"url":"https:\\/\\/127.0.0.1\\/docs\\/5.pdf"})", "5 https://127.0.0.1/docs/5.pdf", "",
         "Executada", "APR 17", "Arquivo Propriedade - 17", "POST", nullptr},
        {"file under dados", arquivoPecuarista, "18", jsonArquivo, "/smgeo/pecuarista_files_novo",
         R"({"dados":{"insert_id":"6","url":"https:\/\/127.0.0.1\/docs\/6.pdf"}})", "6 https://127.0.0.1/docs/6.pdf",
         "", "Executada", "APC 18", "Arquivo Pecuarista - 18", "POST", nullptr},
        {"file update", alteraArquivo, "19", R"({"tipo":"5"})", "/smgeo/propriedade_files_editar",
         R"({"error":false,"url":"ignored"})", "19 ", "", "Executada", "APR 19", "Arquivo Proprietario - 19", "PUT",
         nullptr},
        {"update refused", alteraNfe, "20", R"({"n":1})", "/smgeo/nfe_editar",
         "{\"error\":true,\"message\":\"NF-e cancelada\"} fim", "", "NF-e cancelada", "Falha", "NFe 20", "NFe - 20",
         "PUT", "{\"error\":true,\"message\":\"NF-e cancelada\"}"},
        {"service down", pecuarista, "21", R"({"cpf":"1"})", "/smgeo/pecuarista_novo", {}, "", nullptr, "Falha",
         "PEC 21", "Pecuarista - 21", "POST", nullptr},
    };
    for (const auto &x : casos) {
        SCOPED_TRACE(x.caso);
        testdb::Exec("DELETE FROM vorna_mat.integracao_log");
        // An empty reply in the table stands for a failed exchange with status 500.
        if (x.resposta.isEmpty()) Responde(x.caminho, "{}", 500);
        else Responde(x.caminho, x.resposta);
        tNicePlanetAPI c = Cliente();
        c.DefinePastaArquivos(pasta.path());
        const int antes = server->Requests().size();
        QString retorno;
        const auto [id, status] = x.chamada(c, x.chave, x.json, retorno);
        EXPECT_EQ(id, QString::fromUtf8(x.id));
        if (x.status) EXPECT_EQ(status, QString::fromUtf8(x.status));
        else EXPECT_FALSE(status.isEmpty());
        const auto reqs = server->Requests().mid(antes);
        const auto l = Linhas();
        // An empty JSON is refused before the login, so there is no request and no log row. An
        // empty key, in contrast, still logs in and writes its row, but does not send the register
        // request.
        if (!x.situacao) { // refused before the login
            EXPECT_TRUE(reqs.isEmpty());
            EXPECT_TRUE(l.isEmpty());
            EXPECT_EQ(Obj(retorno).value("Erro").toString(), QString::fromUtf8(x.status));
            continue;
        }
        ASSERT_EQ(reqs.size(), x.metodo.isEmpty() ? 1 : 2);
        if (!x.metodo.isEmpty()) {
            EXPECT_EQ(reqs[1].method, x.metodo);
            EXPECT_EQ(reqs[1].path, x.caminho);
            EXPECT_EQ(reqs[1].Header("X-Token"), kToken);
        }
        ASSERT_EQ(l.size(), 2);
        // The login's row uses the same prefix as the register's: "PEC 12" is cut at the blank to
        // "PEC" and joined to the key again.
        EXPECT_EQ(l[0][2], QString("%1 %2").arg(QString::fromLatin1(x.logChave).section(' ', 0, 0), x.chave));
        EXPECT_EQ(l[1].mid(1, 3), (QVariantList{QString::fromUtf8(x.logIdentificador), QString::fromUtf8(x.logChave),
                                               QString::fromUtf8(x.situacao)}));
        // The log holds exactly the text handed back to the caller, after any cutting.
        EXPECT_EQ(l[1][5].toString(), retorno);
        if (x.retornoLogado && *x.retornoLogado) EXPECT_EQ(retorno, QString::fromUtf8(x.retornoLogado));
        if (x.retornoLogado && !*x.retornoLogado && id.isEmpty())
            EXPECT_EQ(Obj(retorno).value("Erro").toString(), status);
        if (QByteArray(x.situacao) == "Executada") EXPECT_EQ(l[1][6], "Operação realizada com sucesso!");
        else EXPECT_EQ(l[1][6].toString(), status);
        SemSegredos(l);
    }
}

// Every hostile answer to a monitoring request: no request id, the request
// refused (state 3), its log row a failure naming the cause, and neither the
// password nor the token in the result or the log.
TEST_F(NicePlanet, AHostileAnswerToARequestIsNeverTakenAsFiled) {
    fake::ServidorHostil &hostil = fake::Hostil();
    ASSERT_TRUE(hostil.ok()) << hostil.erro().toStdString();
    RegistraServico();
    RegistraCadastros();
    // Redirects the registered service to the hostile server, so the login and the request both go
    // there.
    testdb::Exec("UPDATE vorna_mat.integracao_api SET url = $1 WHERE id_integracao_api = 30",
                 {hostil.Url("/smgeo").toString()});
    const QStringList segredos{QString::fromLatin1(kSenha), QString::fromLatin1(kToken)};
    // A well-formed acceptance that repeats the password and the token in its status, to check
    // that an echo from the service does not carry them into the result or the log.
    const QByteArray corpoEco = R"({"error":false,"insert_id":345,"status":")" + segredos.join(' ').toUtf8() + R"("})";
    for (const fake::CasoHostil &caso : fake::CasosHostis(segredos, fake::Formato::Json, corpoEco)) {
        SCOPED_TRACE(caso.nome.toStdString());
        testdb::Exec("DELETE FROM vorna_mat.integracao_log");
        // The login gets a normal answer and the hostile case applies only to paths that begin
        // with the request's address. Otherwise the call would fail at the login and the request
        // would not be tried.
        hostil.Serve(
            [](const fake::SeenRequest &r) {
                if (r.path.startsWith("/smgeo/login"))
                    return fake::HttpAnswer::Body(QStringLiteral(R"({"X-Token":"%1"})").arg(kToken).toUtf8(),
                                                  "application/json");
                return fake::HttpAnswer::Status(404, "{}", "application/json");
            },
            &caso, [](const fake::SeenRequest &r) { return r.path.startsWith("/smgeo/solicitacao"); });
        tNicePlanetAPI c = Cliente();
        const TMonitoramento m = c.obterMonitoramento("PA-1500107-ABCD", "UN-01", "0", "", false, "1", "", "601");
        const auto l = Linhas();
        EXPECT_TRUE(fake::SemSegredo(fake::Textos({m.smessage, m.status_servico, m.idSolicitacao, m.parecer}, l), segredos));
        // An echo case without a cause is a valid answer: its id 345 must be accepted, and the
        // check for secrets above has already run on it.
        if (caso.eco && caso.causa.isEmpty()) {
            EXPECT_EQ(m.idSolicitacao, "345");
            continue;
        }
        EXPECT_TRUE(m.idSolicitacao.isEmpty());
        EXPECT_EQ(m.status_solicitacao, "3");
        // The cause must be readable in the message itself, in any letter case, so that a person
        // reading the log can tell one kind of bad answer from another.
        EXPECT_TRUE(m.smessage.contains(caso.causa, Qt::CaseInsensitive)) << m.smessage.toStdString();
        ASSERT_FALSE(l.isEmpty());
        EXPECT_EQ(l.last()[3].toString(), "Falha");
    }
}
