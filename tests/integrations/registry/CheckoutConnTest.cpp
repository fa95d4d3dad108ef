// The checkout connection's request: APIs by key, the substitute reply for a
// vanished link, failures as the error object, and its log rows.
#include "integrations/registry/QuorvaneCheckout_API_Conn.h"
#include "frame/U_Global_Library.h"
#include "RegistroFixture.h"

#include <QTimeZone>

using fake::HttpAnswer;
using integracoes::JsonOrdenado;
using integracoes::TAutenticacao;
using integracoes::TQuorvaneCheckoutConn;
using registrotest::RegistroFixture;

namespace {

class CheckoutConn : public RegistroFixture {
protected:
    // The base fixture goes first, because Base() and the tables are used right after it. The
    // connection is created last, once its rows exist.
    void SetUp() override {
        RegistroFixture::SetUp();
        // The token is stored with a space on each side, while the tests expect "Bearer
        // tok-vigente", so it must be trimmed before use. The URL ends in a slash, yet the path
        // must come out as /api/links/lk-1 with single slashes.
        testdb::Exec("INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, token)"
                     " VALUES (30, 'Checkout', $1, 'loja', $2, ' tok-vigente ')",
                     {Base() + "api/", QString::fromUtf8(registrotest::kSenha)});
        // This row ties the resource to API 30. It supplies the service name "links" and is what
        // makes requests for the resource get logged.
        testdb::Exec("INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api,"
                     " nome_recurso, stored_procedure) VALUES (40, 30, 'ConsultarLinkPagamento', 'links')");
        checkout = std::make_unique<TQuorvaneCheckoutConn>();
    }
    void TearDown() override {
        // Released before the base fixture takes down what the connection was working with.
        checkout.reset();
        RegistroFixture::TearDown();
    }
    // What one call gives back; the -1 shows a status that the call never set.
    struct Resposta {
        QString resultado, retorno;
        int status = -1;
    };
    // The defaults describe a plain bearer call on the registered resource, so each test names
    // only what it changes. The operation letter is passed on twice, as the operation and as the
    // later argument of RequestJson.
    Resposta Envia(const QString &operacao, const QString &recurso = "ConsultarLinkPagamento",
                   const QString &parametro = "lk-1", TAutenticacao auth = TAutenticacao::OAUTH2,
                   bool verifica = false, bool vigente = true, const QString &api = "30") {
        Resposta r;
        r.resultado = checkout->RequestJson(api, operacao, "links", recurso, "55", JsonOrdenado::Objeto(), parametro,
                                          r.status, r.retorno, operacao, auth, verifica, vigente);
        return r;
    }
    std::unique_ptr<TQuorvaneCheckoutConn> checkout;
};

// The errorCode is 404 for every failure, even when the status is 400 or 500, so callers must read
// the status for the real code. The message goes in as it is, so quotes in it must already be
// escaped.
QString Erro(const QString &mensagem) {
    return R"({"errorCode":"404","status":"Erro","message":")" + mensagem + R"("})";
}

} // namespace

TEST_F(CheckoutConn, MethodsAuthenticationAndPath) {
    server->Answer(HttpAnswer::Body(R"({"id":"lk-1"})", "application/json"));
    // The operation letter alone picks the HTTP method, and the authentication is chosen apart
    // from it. BASIC sends the base64 of "loja:" and the password; OAUTH2 sends the stored token.
    const struct {
        const char *letra, *metodo;
        TAutenticacao auth;
        QByteArray autorizacao;
    } casos[] = {
        {"I", "POST", TAutenticacao::OAUTH2, "Bearer tok-vigente"},
        {"G", "GET", TAutenticacao::OAUTH2, "Bearer tok-vigente"},
        {"U", "PUT", TAutenticacao::OAUTH2, "Bearer tok-vigente"},
        {"D", "DELETE", TAutenticacao::BASIC, "Basic " + (QByteArray("loja:") + registrotest::kSenha).toBase64()},
        {"P", "PATCH", TAutenticacao::OAUTH2, "Bearer tok-vigente"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.letra);
        const Resposta r = Envia(c.letra, "ConsultarLinkPagamento", "lk-1", c.auth);
        EXPECT_EQ(r.resultado, "OK");
        EXPECT_EQ(r.retorno, R"({"id":"lk-1"})");
        EXPECT_EQ(r.status, 200);
        const fake::SeenRequest p = server->Requests().last();
        EXPECT_EQ(p.method, c.metodo);
        EXPECT_EQ(p.path, "/api/links/lk-1");
        // the empty object goes as the body whatever the method
        EXPECT_EQ(p.body, "{}");
        EXPECT_EQ(p.Header("Authorization"), c.autorizacao);
    }
    // An empty parameter must not leave a slash at the end of the path. This is also the sixth
    // request, after the five of the loop.
    EXPECT_EQ(Envia("G", "ConsultarLinkPagamento", "").resultado, "OK");
    EXPECT_EQ(server->Requests().last().path, "/api/links");
    // every logged request sets the resource's outcome; nothing is superseded
    EXPECT_EQ(Log().size(), 6);
    EXPECT_EQ(Recurso(40).value(1).toString(), QString::fromUtf8("Integração OK"));
}

TEST_F(CheckoutConn, AVanishedLinkStandsInWhenItsAuthorisationLapsed) {
    // The clock is replaced so that the dates in the substitute reply can be compared exactly; its
    // 42 milliseconds must be written as .042.
    checkout->Agora = [] { return QDateTime(QDate(2026, 12, 27), QTime(14, 5, 9, 42), QTimeZone::utc()); };
    server->Answer(HttpAnswer::Status(404));
    // The last two arguments ask for the check and say that the authorisation is no longer valid.
    // Only then does a 404 become "OK" with an EXPIRED payment; the status still tells the caller
    // 404.
    Resposta r = Envia("G", "ConsultarLinkPagamento", "lk-1/payments", TAutenticacao::OAUTH2, true, false);
    EXPECT_EQ(r.resultado, "OK");
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.retorno,
              R"({"$id":"1","productId":"","createdDate":"2026-12-27T14:05:09.042Z","orders":[{"$id":"2",)"
              R"("orderNumber":"","createdDate":"2026-12-27T14:05:09.042Z","payment":{"$id":"3","price":"0",)"
              R"("numberOfPayments":"1","createdDate":"2026-12-27T14:05:09.042Z","status":"EXPIRED"}}]})");
    auto log = Log();
    // The substitute reply is still logged as pending, but with an empty error column.
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0][0].toString(), QString::fromUtf8("Integração Pendente (Cliente)"));
    EXPECT_EQ(log[0][2].toString(), "");

    // still valid: the 404 is a failure
    r = Envia("G", "ConsultarLinkPagamento", "lk-1/payments", TAutenticacao::OAUTH2, true, true);
    // the fixed text names the cause
    EXPECT_EQ(r.resultado, Erro("Erro ao executar (HTTP 404 Not Found)"));
    EXPECT_EQ(r.status, 404);
}

TEST_F(CheckoutConn, FailuresBecomeTheErrorObject) {
    server->Answer(HttpAnswer::Status(400, R"({"message":"price invalido"})", "application/json"));
    Resposta r = Envia("I");
    // The server's body is added to the message with its quotes escaped, because it sits inside a
    // JSON string; retorno keeps the body as it came.
    EXPECT_EQ(r.resultado, Erro(R"(Erro ao executar (HTTP 400 Status) {\"message\":\"price invalido\"})"));
    EXPECT_EQ(r.retorno, R"({"message":"price invalido"})");
    EXPECT_EQ(r.status, 400);
    auto log = Log();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0][2].toString(), r.resultado);
    EXPECT_EQ(log[0][1].toInt(), 1);

    // no address: 500, the error object in the reply too, logged
    testdb::Exec("UPDATE vorna_mat.integracao_api SET url = NULL");
    // No HTTP exchange takes place here, so the 500 is set by the connection itself and retorno
    // gets the error object in place of a body.
    r = Envia("I");
    EXPECT_EQ(r.resultado, Erro("URL API não informado."));
    EXPECT_EQ(r.retorno, Erro("URL API não informado."));
    EXPECT_EQ(r.status, 500);
    log = Log();
    ASSERT_EQ(log.size(), 2);
    // The status picks the label: this 500 is logged as (Servidor), while the 404 of the vanished
    // link is logged as (Cliente).
    EXPECT_EQ(log[1][0].toString(), QString::fromUtf8("Integração Pendente (Servidor)"));
    // the first failure stays pending: the checkout supersedes nothing
    EXPECT_EQ(log[0][1].toInt(), 1);
    EXPECT_EQ(server->Requests().size(), 1);
}

// Three ways to be unregistered: no resource name, a name without a row, and a name registered
// under API 30 but called through 31. All three requests reach the server and none leaves a log
// row.
TEST_F(CheckoutConn, OnlyRegisteredResourcesAreLogged) {
    server->Answer(HttpAnswer::Body("{}"));
    EXPECT_EQ(Envia("G", "").resultado, "OK");
    EXPECT_EQ(Envia("G", "Token").resultado, "OK");
    testdb::Exec("INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url) VALUES (31, 'Outra', $1)",
                 {Base()});
    EXPECT_EQ(Envia("G", "ConsultarLinkPagamento", "lk-1", TAutenticacao::OAUTH2, false, true, "31").resultado,
              "OK");
    EXPECT_EQ(server->Requests().size(), 3);
    EXPECT_TRUE(Log().isEmpty());
}

TEST_F(CheckoutConn, RegistryLookupsByKey) {
    // The resource name matches whatever its case.
    EXPECT_TRUE(checkout->RecursoHabilitado("30", "consultarlinkpagamento"));
    EXPECT_FALSE(checkout->RecursoHabilitado("30", "CapturarTransacao"));
    // A key that is not a number simply means "not enabled" here, while RetornaNomeServico raises
    // an error for one.
    EXPECT_FALSE(checkout->RecursoHabilitado("x", "ConsultarLinkPagamento"));
    EXPECT_EQ(checkout->RetornaNomeServico("30", "ConsultarLinkPagamento"), "links");
    // Without a registered row the resource's own name is used as the service name.
    EXPECT_EQ(checkout->RetornaNomeServico("30", "CapturarTransacao"), "CapturarTransacao");
    try {
        checkout->RetornaNomeServico("3x", "CapturarTransacao");
        ADD_FAILURE() << "no error";
    } catch (const data::Exception &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("'3x' não é um valor inteiro válido"));
    }
    testdb::Exec("UPDATE vorna_mat.integracao_api SET url = NULL");
    // The resource row is still there, but an API without a URL counts as disabled.
    EXPECT_FALSE(checkout->RecursoHabilitado("30", "ConsultarLinkPagamento"));
}

// With no source for a connection, RequestJson returns the error object and does not throw, unlike
// FDConnection() called directly.
TEST(CheckoutConnSemBanco, WithoutASharedConnectionTheRequestSaysSo) {
    TQuorvaneCheckoutConn conexao;
    int status = 0;
    QString retorno;
    EXPECT_EQ(conexao.RequestJson("30", "G", "links", "X", "1", JsonOrdenado::Objeto(), "", status, retorno, "G",
                                  TAutenticacao::OAUTH2, false, true),
              Erro("Não foi possível conectar ao banco de dados."));
}

// The connection's parameters: the library's shared connection first, else
// the host holder's point-of-sale connection; each is told by its
// application name.
TEST(CheckoutConnSemBanco, ConnectionSourcesInOrder) {
    // Reads the name and role from the live session, which shows the source that was really used.
    // The strings are made for "operador", yet the session must run as vorna_user.
    const auto nome = [](TQuorvaneCheckoutConn &c) {
        return c.FDConnection().ExecuteScalar("SELECT current_setting('application_name') || '/' || current_user")
            .toString();
    };
    data::TDatabase caixa;
    caixa.DatabaseName = "DBXConnection_Teste";
    caixa.ConnectionString = testdb::ConnectionString("operador") + " application_name=caixa";
    TGlobal_Library holder;
    holder.DBXConnection = &caixa;
    // The global now points at a local object, so it must be set back to null before the test
    // ends.
    Global_Library = &holder;
    {
        // Each connection lives in its own block, so it is gone before the sources change for the
        // next one.
        TQuorvaneCheckoutConn doHost;
        EXPECT_EQ(nome(doHost), "caixa/vorna_user");
    }
    PGconn *host = PQconnectdb((testdb::ConnectionString("operador") + " application_name=hospedeiro").toUtf8());
    ASSERT_EQ(PQstatus(host), CONNECTION_OK);
    auto *dm = new TDataModule_Library(nullptr);
    // The handle is only lent to the library: the test closes it itself with PQfinish, after dm is
    // freed.
    dm->Database1->SetHandle(host);
    {
        // Both sources exist at this point, so "hospedeiro" proves that the library's connection
        // wins over the holder's.
        TQuorvaneCheckoutConn daBiblioteca;
        EXPECT_EQ(nome(daBiblioteca), "hospedeiro/vorna_user");
    }
    // a holder without a connection is no source
    dm->Free();
    holder.DBXConnection = nullptr;
    {
        TQuorvaneCheckoutConn nenhuma;
        try {
            nenhuma.FDConnection();
            ADD_FAILURE() << "connected";
        } catch (const data::Exception &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8("Não foi possível conectar ao banco de dados."));
        }
    }
    Global_Library = nullptr;
    PQfinish(host);
}
