// The webhook connection's generic request against the fake service: what
// comes back to the caller and what the integration log keeps of it.
#include "integrations/registry/Webhooks_API_Conn.h"
#include "RegistroFixture.h"
#include "support/FakeHostil.h"

#include <QRegularExpression>

using fake::HttpAnswer;
using integracoes::JsonOrdenado;
using integracoes::TConexao;
using registrotest::RegistroFixture;

namespace {

// Compared as a whole where a reply parses but lacks a status or message, and as a prefix where
// the reply does not parse.
const QString kForaDoPadrao = QString::fromUtf8(
    "Atenção Json fora do padrão esperado pelo Quorvane ERP! Campos esperados: status e message, por favor "
    "verifique!");

// The id is 77 whatever key Envia is given, so a request logged under key 78 still carries this
// same document. Being rebuilt identically on each call, it can be compared with both the body
// received and the JSON logged.
JsonOrdenado Documento() {
    return integracoes::RetornaHeadJson("Reclassificacao", "insert", "77")
        .Add("dados", JsonOrdenado::Objeto().Add("documento", "ROM77"));
}

// Holds both outcomes of a call in one value, so a table can state them together. The status
// starts at -1, which tells a call that never obtained an HTTP status from one that did.
struct Resultado {
    QString texto;       // the result, or the raised message
    bool levantou = false;
    int status = -1;
};

// The two letters are independent: operacao picks the HTTP method, log picks the operation word of
// the log row. With retorno "N" a good reply comes back as its status alone, such as OK; with "S"
// the whole reply comes back.
Resultado Envia(const QString &retorno, const QString &operacao = "I", const QString &log = "I",
                const QString &chave = "77") {
    Resultado r;
    try {
        TConexao conexao;
        // The status is written straight into r by reference, so it survives an exception: a 200
        // with an unusable body ends with levantou true and status 200.
        r.texto = conexao.RequestJson("QuorvaneWebhooks", operacao, "webhook/reclassificacao", chave, Documento(),
                                      r.status, log, retorno);
    } catch (const data::Exception &e) {
        // Other exception types are not caught here and fail the test.
        r.texto = e.Message();
        r.levantou = true;
    }
    return r;
}

// Inserts the message without escaping, so it suits only texts free of quotes, backslashes and
// control characters. The errorCode is 404 for every failure: the 403 case also expects
// "errorCode":"404", with 403 appearing only in the message.
QString Erro(const QString &mensagem) {
    return R"({"errorCode":"404","status":"Erro","message":")" + mensagem + R"("})";
}

// An address on 127.0.0.1 where nothing listens any more.
QString EnderecoFechado() {
    // Starting the server gives it a real port; the URL is read before the destructor closes it on
    // return, so a connection to that port is refused instead of timing out.
    fake::FakeHttpServer s;
    s.Start();
    return s.Url("/").toString();
}

} // namespace

// Follows one reply through its three traces: the value returned or raised, the log row, and the
// resource's last message. HTTP success is not enough for a finished row: a 200 whose body says
// ERRO stays pending, and is raised under "N" but returned under "S". The 403 and 500 cases return
// an error object without raising.
TEST_F(RegistroFixture, RepliesBecomeResultsAndLogRows) {
    const QString concluida = QString::fromUtf8("Integração Concluida");
    const QString cliente = QString::fromUtf8("Integração Pendente (Cliente)");
    const QString servidor = QString::fromUtf8("Integração Pendente (Servidor)");
    const QString invalida = QString::fromUtf8("Integração Pendente (Resposta inválida)");
    const QString corpo500 = R"({"status":"ERRO","message":"banco fora"})";
    // Built with RetornaJsonErro and not Erro, because the 500 body contains quotes that must be
    // escaped inside the message.
    const QString erro500 = integracoes::RetornaJsonErro("HTTP 500 Internal Server Error - " + corpo500);
    const QString semEfd = "Produto sem EFD";
    // The expected part of one log row; pendente is 1 while the integration still has to be
    // repeated and 0 once it is done.
    struct Linha {
        QString situacao;
        int pendente;
        QString retorno; // JSON_RETORNO
        QString mensagem; // MENSAGEM_RETORNO
    };
    // The word status appearing only as a value, as in "situacao":"status", does not count as a
    // status field. A field named mensagem is accepted, and the log then keeps it under the name
    // message.
    const struct {
        const char *nome;
        HttpAnswer resposta;
        const char *retorno;
        Resultado esperado;
        QList<Linha> linhas;
        const char *ultima;
    } casos[] = {
        {"status OK, only the status asked", HttpAnswer::Body(R"({"status":"OK","message":"gravado"})"), "N",
         {"OK", false, 200},
         {{concluida, 0, R"({"status":"OK","message":"gravado"})", R"({"status":"OK","message":"gravado"})"}},
         "Integração OK"},
        {"the whole reply asked", HttpAnswer::Body(R"({"status":"OK","message":"gravado"})"), "S",
         {R"({"status":"OK","message":"gravado"})", false, 200},
         {{concluida, 0, R"({"status":"OK","message":"gravado"})", R"({"status":"OK","message":"gravado"})"}},
         "Integração OK"},
        {"mensagem renamed", HttpAnswer::Body(R"({"status":"OK","mensagem":"ok"})"), "N",
         {"OK", false, 200},
         {{concluida, 0, R"({"status":"OK","message":"ok"})", R"({"status":"OK","message":"ok"})"}},
         "Integração OK"},
        {"no status pair: out of the form, pending", HttpAnswer::Body(R"({"situacao":"status","message":"x"})"),
         "N", {kForaDoPadrao, true, 200},
         {{invalida, 1, R"({"situacao":"status","message":"x"})", kForaDoPadrao}},
         "Integração com pendências"},
        {"no message: pending and raised", HttpAnswer::Body(R"({"status":"OK"})"), "N",
         {kForaDoPadrao, true, 200},
         {{invalida, 1, R"({"status":"OK"})", kForaDoPadrao}},
         "Integração com pendências"},
        {"status ERRO: one pending row, raised with the message",
         HttpAnswer::Body(R"({"status":"ERRO","message":"Produto sem EFD"})"), "N",
         {semEfd, true, 200},
         {{invalida, 1, R"({"status":"ERRO","message":"Produto sem EFD"})", semEfd}},
         "Integração com pendências"},
        {"status ERRO with the whole reply asked: returned, the row pending",
         HttpAnswer::Body(R"({"status":"ERRO","message":"Produto sem EFD"})"), "S",
         {R"({"status":"ERRO","message":"Produto sem EFD"})", false, 200},
         {{invalida, 1, R"({"status":"ERRO","message":"Produto sem EFD"})", "Produto sem EFD"}},
         "Integração com pendências"},
        {"403 without a body", HttpAnswer::Status(403, "  "), "N",
         {Erro("403 : Permissão negada"), false, 403},
         {{cliente, 1, Erro("403 : Permissão negada"), Erro("403 : Permissão negada")}},
         "Integração com pendências"},
        {"500 with a body: its status and words returned, the body logged",
         HttpAnswer::Status(500, corpo500.toUtf8(), "application/json"), "N", {erro500, false, 500},
         {{servidor, 1, corpo500, erro500}}, "Integração com pendências"},
        {"a reply that does not parse", HttpAnswer::Body(R"(status message {)"), "N",
         {"", true, 200},
         {{invalida, 1, "status message {", ""}},
         "Integração com pendências"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // SetUp runs once per test and not per case, so the loop empties the tables itself;
        // otherwise the row of an earlier case would break the count, and ids 10 and 20 would be
        // registered again.
        testdb::Exec("DELETE FROM vorna_mat.integracao_log");
        testdb::Exec("DELETE FROM vorna_mat.integracao_recurso");
        testdb::Exec("DELETE FROM vorna_mat.integracao_api");
        RegistraWebhook(Base());
        // Drops the previous case's reply before setting the new one, so that this case cannot be
        // answered with it.
        server->ClearAnswers();
        server->Answer(c.resposta);
        const Resultado r = Envia(c.retorno);
        // The raised text goes on with the parser's own detail, so only its fixed start is
        // compared; the empty text in this case's expected result is not used.
        if (QString(c.nome) == "a reply that does not parse") {
            EXPECT_TRUE(r.levantou);
            EXPECT_TRUE(r.texto.startsWith(kForaDoPadrao + QString::fromUtf8(" (resposta ilegível: JSON inválido")))
                << r.texto.toStdString();
        } else {
            EXPECT_EQ(r.texto, c.esperado.texto);
            EXPECT_EQ(r.levantou, c.esperado.levantou);
        }
        EXPECT_EQ(r.status, c.esperado.status);
        const auto log = Log();
        // An ASSERT because the loop below indexes both lists with the same i; going on with
        // unequal sizes could read past the shorter one.
        ASSERT_EQ(log.size(), c.linhas.size());
        for (int i = 0; i < log.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(log[i][0].toString(), c.linhas[i].situacao);
            EXPECT_EQ(log[i][1].toInt(), c.linhas[i].pendente);
            // An empty expected text means "not compared". The reply that does not parse uses this
            // for its message, whose wording depends on the parser.
            if (!c.linhas[i].retorno.isEmpty()) {
                EXPECT_EQ(log[i][2].toString(), c.linhas[i].retorno);
                if (!c.linhas[i].mensagem.isEmpty()) EXPECT_EQ(log[i][3].toString(), c.linhas[i].mensagem);
            }
            // The word follows from Envia's default log letter I.
            EXPECT_EQ(log[i][4].toString(), QString::fromUtf8("INCLUSÃO"));
            EXPECT_EQ(log[i][5].toString(), "77");
            EXPECT_EQ(log[i][7].toString(), QString::fromUtf8(Documento().ToJson()));
        }
        EXPECT_EQ(Recurso().value(1).toString(), QString::fromUtf8(c.ultima));
    }
}

// Reads the request as the fake received it, so the method, path, body and headers are checked
// after they crossed the TLS connection.
TEST_F(RegistroFixture, TheRequestCarriesTheDocumentAndTheRegistryCredentials) {
    RegistraWebhook(Base());
    server->Answer(HttpAnswer::Body(R"({"status":"OK","message":"ok"})"));
    const struct {
        const char *letra;
        const char *metodo;
    } casos[] = {{"I", "POST"}, {"U", "PUT"}, {"D", "DELETE"}};
    // The one answer set above has to serve all three requests. Only operacao changes, so each
    // letter is tied to its method alone.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.letra);
        EXPECT_EQ(Envia("N", c.letra).texto, "OK");
        const fake::SeenRequest pedido = server->Requests().last();
        EXPECT_EQ(pedido.method, c.metodo);
        EXPECT_EQ(pedido.path, "/webhook/reclassificacao");
        EXPECT_EQ(pedido.body, Documento().ToJson());
        // The registry holds the user as ' erp ', yet the encoded pair starts with "erp:", so the
        // blanks must be trimmed before encoding.
        EXPECT_EQ(pedido.Header("Authorization"),
                  "Basic " + (QByteArray("erp:") + registrotest::kSenha).toBase64());
        EXPECT_EQ(pedido.Header("Content-Type"), "application/json; charset=UTF-8");
        EXPECT_EQ(pedido.Header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
    }
}

// The address and the service name are joined by exactly one slash whether or not the address ends
// in one. If the trailing slash were kept, the first case would ask for //webhook/reclassificacao.
// A path already in the address, such as api/, must be preserved.
TEST_F(RegistroFixture, OneTrailingSlashOfTheAddressIsDropped) {
    const struct {
        QString url;
        const char *caminho;
    } casos[] = {{Base(), "/webhook/reclassificacao"},
                 {Base().chopped(1), "/webhook/reclassificacao"},
                 {Base() + "api/", "/api/webhook/reclassificacao"}};
    server->Answer(HttpAnswer::Body(R"({"status":"OK","message":"ok"})"));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.url.toStdString());
        // The log is left alone because this test does not read it; the resource and API rows must
        // go, since RegistraWebhook reuses their ids.
        testdb::Exec("DELETE FROM vorna_mat.integracao_recurso");
        testdb::Exec("DELETE FROM vorna_mat.integracao_api");
        RegistraWebhook(c.url);
        EXPECT_EQ(Envia("N").texto, "OK");
        EXPECT_EQ(server->Requests().last().path, c.caminho);
    }
}

// The empty address reaches the table as NULL. The call then ends before any connection and
// reports through a returned error object, not an exception, which is why no log row is expected
// either.
TEST_F(RegistroFixture, WithoutAnAddressNothingIsSentNorLogged) {
    RegistraWebhook("");
    const Resultado r = Envia("N");
    EXPECT_FALSE(r.levantou);
    EXPECT_EQ(r.texto, Erro("URL API não informado."));
    // Still the initial value of Resultado: there was no HTTP status to report.
    EXPECT_EQ(r.status, -1);
    EXPECT_TRUE(server->Requests().isEmpty());
    EXPECT_TRUE(Log().isEmpty());
}

// Unlike an HTTP error status, a failure that yields no usable answer is raised. The row is still
// written first as pending, and its reply and message columns both hold the raised text wrapped in
// the error object.
TEST_F(RegistroFixture, FailuresWithoutAnAnswerAreLoggedAndRaised) {
    // A second authority, absent from the file ERP_INTEGRACAO_CA names. Its certificate is issued
    // for the right address, so the authority is the only reason left to reject it.
    testca::TestCa outra;
    ASSERT_TRUE(outra.ok());
    QString certOutra, keyOutra;
    ASSERT_TRUE(outra.Issue("estranho", {"IP:127.0.0.1"}, &certOutra, &keyOutra));
    fake::FakeHttpServer estranho;
    estranho.Start(certOutra, keyOutra);
    // A good answer on purpose: if the certificate were accepted, the call would succeed and the
    // case would fail visibly.
    estranho.Answer(HttpAnswer::Body(R"({"status":"OK","message":"ok"})"));
    HttpAnswer tarde = HttpAnswer::Body(R"({"status":"OK","message":"ok"})");
    // One second beyond the 3000 ms set by the fixture.
    tarde.delayMs = 4000;
    // Here bytes keep arriving, so a limit that restarted with each byte would not fire; the 200
    // blanks, harmless in JSON, stretch the reply until the total time runs out.
    HttpAnswer gotas = HttpAnswer::Body(QByteArray(200, ' ') + R"({"status":"OK","message":"ok"})");
    gotas.dripMs = 50;

    // Only the refused connection gives "Não Houve Integração"; the other three leave the
    // integration pending on the client side. Their url differs too: refused and untrusted do not
    // go to the fixture's server, so their empty resposta is not used.
    const struct {
        const char *nome;
        QString url;
        HttpAnswer resposta;
        const char *mensagem; // what the raised message contains
        const char *situacao;
        const char *ultima;
    } casos[] = {
        {"refused", EnderecoFechado(), {}, "Conexão recusada por 127.0.0.1",
         "Conexão Recusada (Servidor não está online)", "Não Houve Integração"},
        {"late answer", Base(), tarde, "Tempo esgotado", "Integração Pendente (Cliente)",
         "Integração com pendências"},
        {"drip", Base(), gotas, "Tempo esgotado", "Integração Pendente (Cliente)", "Integração com pendências"},
        {"untrusted certificate", estranho.Url("/").toString(), {}, "autoridade não confiável",
         "Integração Pendente (Cliente)", "Integração com pendências"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        testdb::Exec("DELETE FROM vorna_mat.integracao_log");
        testdb::Exec("DELETE FROM vorna_mat.integracao_recurso");
        testdb::Exec("DELETE FROM vorna_mat.integracao_api");
        RegistraWebhook(c.url);
        server->ClearAnswers();
        server->Answer(c.resposta);
        const Resultado r = Envia("N");
        EXPECT_TRUE(r.levantou);
        EXPECT_TRUE(r.texto.contains(QString::fromUtf8(c.mensagem))) << r.texto.toStdString();
        const auto log = Log();
        ASSERT_EQ(log.size(), 1);
        EXPECT_EQ(log[0][0].toString(), QString::fromUtf8(c.situacao));
        EXPECT_EQ(log[0][1].toInt(), 1);
        // Ties the log to the exception: whatever detail the raised message holds, the row must
        // hold the same text.
        EXPECT_EQ(log[0][2].toString(), Erro(r.texto));
        EXPECT_EQ(log[0][3].toString(), Erro(r.texto));
        EXPECT_EQ(Recurso().value(1).toString(), QString::fromUtf8(c.ultima));
    }
    // The handshake has to fail before any HTTP is sent, so the document and the credentials never
    // reach the server with the unknown authority.
    EXPECT_TRUE(estranho.Requests().isEmpty());
}

// Rows are matched by key and operation word. Each new attempt closes the pending one before it,
// which forms a chain: the first row points to the second and the second to the third, instead of
// both pointing to the newest.
TEST_F(RegistroFixture, ALaterAttemptSupersedesThePendingRowsOfItsKey) {
    RegistraWebhook(Base());
    server->Answer(HttpAnswer::Status(500, R"({"status":"ERRO","message":"fora"})"));
    Envia("N", "I", "I", "77");
    // A marker that cannot be mistaken for a timestamp, so a later write to the pointer is
    // visible.
    testdb::Exec("UPDATE vorna_mat.integracao_recurso SET ponteiro_integracao = 'marca'");
    Envia("N", "I", "I", "77");
    Envia("N", "I", "I", "77");
    // other keys and other operation words stay pending
    Envia("N", "I", "I", "78");
    // Sent as a POST like the others but logged as an alteration, which shows that superseding
    // goes by the logged word and not by the HTTP method.
    Envia("N", "I", "U", "77");

    const auto log = Log();
    ASSERT_EQ(log.size(), 5);
    // Index 6 is the superseding row's key and index 8 a row's own key.
    EXPECT_EQ(log[0][6].toLongLong(), log[1][8].toLongLong());
    EXPECT_EQ(log[1][6].toLongLong(), log[2][8].toLongLong());
    EXPECT_EQ(log[0][1].toInt(), 0);
    EXPECT_EQ(log[1][1].toInt(), 0);
    // The open rows are the latest insertion of key 77, the one of key 78, and the alteration of
    // key 77. A column that is NULL comes back as an invalid QVariant.
    for (int i : {2, 3, 4}) {
        EXPECT_EQ(log[i][1].toInt(), 1) << i;
        EXPECT_FALSE(log[i][6].isValid()) << i;
    }
    EXPECT_EQ(log[4][4].toString(), QString::fromUtf8("ALTERAÇÃO"));
    // The pointer moved only with the requests that superseded nothing.
    const QString ponteiro = Recurso().value(0).toString();
    EXPECT_NE(ponteiro, "marca");
    // The shape is fixed, for example 05/03/2024 14:07:09, while the moment itself varies from run
    // to run.
    EXPECT_TRUE(QRegularExpression(R"(^\d\d/\d\d/\d{4} \d\d:\d\d:\d\d$)").match(ponteiro).hasMatch())
        << ponteiro.toStdString();
}

// Covers two routes by which a secret could be stored: a successful JSON reply that echoes it, and
// an error reply in plain text, where there are no fields to mask by name.
TEST_F(RegistroFixture, NoSecretReachesTheLog) {
    RegistraWebhook(Base());
    const QByteArray basico = (QByteArray("erp:") + registrotest::kSenha).toBase64();
    // The password and the Basic value sit inside an ordinary message, so they can only be found
    // by their content; access_token and uuid hold values the client did not know beforehand, so
    // those must be recognised by field name.
    server->Answer(HttpAnswer::Body(QByteArray(R"({"status":"OK","message":"eco )") + registrotest::kSenha + " " +
                                    basico + R"(","access_token":"tk-123","uuid":"u-9"})"));
    EXPECT_EQ(Envia("N").texto, "OK");
    server->ClearAnswers();
    server->Answer(HttpAnswer::Status(401, QByteArray("senha ") + registrotest::kSenha + " recusada"));
    Envia("N");
    const auto log = Log();
    ASSERT_EQ(log.size(), 2);
    for (const auto &linha : log) {
        // Goes through every column Log returns, the sent JSON included, since a secret could
        // surface in any of them.
        for (const QVariant &v : linha) {
            const QString t = v.toString();
            EXPECT_FALSE(t.contains(registrotest::kSenha)) << t.toStdString();
            EXPECT_FALSE(t.contains(QString::fromLatin1(basico))) << t.toStdString();
            EXPECT_FALSE(t.contains("tk-123")) << t.toStdString();
            EXPECT_FALSE(t.contains("u-9")) << t.toStdString();
        }
    }
    // The value is masked but the field stays, so the log still shows that the reply carried a
    // token.
    EXPECT_TRUE(log[0][2].toString().contains(R"("access_token":"****")"));
}

TEST_F(RegistroFixture, AMissingLogSequenceIsRaised) {
    RegistraWebhook(Base());
    server->Answer(HttpAnswer::Body(R"({"status":"OK","message":"ok"})"));
    // The sequence is shared by the whole database, so it must be renamed back before the
    // expectations run; Envia turns the exception into a Resultado, which lets the next statement
    // be reached.
    testdb::Exec("ALTER SEQUENCE vorna_mat.sq_integracao_log RENAME TO sq_integracao_log_fora");
    const Resultado r = Envia("N");
    testdb::Exec("ALTER SEQUENCE vorna_mat.sq_integracao_log_fora RENAME TO sq_integracao_log");
    EXPECT_TRUE(r.levantou);
    EXPECT_EQ(r.texto, QString::fromUtf8("Sequence vorna_mat.sq_integracao_log não existe!"));
}

// Needs no database or server, hence no fixture. The cases sit on both sides of the limits: 299 is
// done but 300 pending, 414 belongs to the client but 415 is unknown, 511 belongs to the server
// but 512 is unknown. The value 10061 lies outside the HTTP range and stands for a refused
// connection.
TEST(Registro, SituationOfEachStatus) {
    const struct {
        int status;
        const char *situacao;
        const char *ultima;
        int pendente;
    } casos[] = {
        {199, "ERRO DESCONHECIDO", "Integração com pendências", 1},
        {200, "Integração Concluida", "Integração OK", 0},
        {299, "Integração Concluida", "Integração OK", 0},
        {300, "Integração Pendente (Cliente)", "Integração com pendências", 1},
        {414, "Integração Pendente (Cliente)", "Integração com pendências", 1},
        {415, "ERRO DESCONHECIDO", "Integração com pendências", 1},
        {499, "ERRO DESCONHECIDO", "Integração com pendências", 1},
        {500, "Integração Pendente (Servidor)", "Integração com pendências", 1},
        {511, "Integração Pendente (Servidor)", "Integração com pendências", 1},
        {512, "ERRO DESCONHECIDO", "Integração com pendências", 1},
        {10061, "Conexão Recusada (Servidor não está online)", "Não Houve Integração", 1},
        {0, "ERRO DESCONHECIDO", "Integração com pendências", 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.status);
        const auto s = integracoes::SituacaoDoStatus(c.status);
        EXPECT_EQ(s.situacao, QString::fromUtf8(c.situacao));
        EXPECT_EQ(s.ultimaMensagem, QString::fromUtf8(c.ultima));
        EXPECT_EQ(s.pendente, c.pendente);
    }
}

// Pins the fallbacks as well as the known letters. A whole word such as "inclui" gives the same
// method as I; an unknown or empty letter gives PATCH, which then also serves as the logged word.
// RetornaOperacao falls back to update, even for G.
TEST(Registro, LettersOperationsAndTheErrorObject) {
    EXPECT_EQ(integracoes::RetornaMetodo("inclui").http, "POST");
    EXPECT_EQ(integracoes::RetornaMetodo("G").identificador, QString::fromUtf8("CONSULTA"));
    EXPECT_EQ(integracoes::RetornaMetodo("D").identificador, QString::fromUtf8("EXCLUSÃO"));
    EXPECT_EQ(integracoes::RetornaMetodo("X").http, "PATCH");
    EXPECT_EQ(integracoes::RetornaMetodo("").identificador, "PATCH");
    EXPECT_EQ(integracoes::RetornaOperacao("D"), "delete");
    EXPECT_EQ(integracoes::RetornaOperacao("I"), "insert");
    EXPECT_EQ(integracoes::RetornaOperacao("G"), "update");
    // The quotes and the line feed must come out escaped; in the raw string the final \n is a
    // backslash and a letter, not a line break.
    EXPECT_EQ(integracoes::RetornaJsonErro("a \"b\"\n"),
              QString(R"({"errorCode":"404","status":"Erro","message":"a \"b\"\n"})"));
    // A key that is not a number, such as x12, becomes 0 instead of raising.
    EXPECT_EQ(integracoes::RetornaHeadJson("Reclassificacao", "insert", "x12").ToString(),
              QString(R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":0})"));
}

// Every hostile answer: the call fails or returns an error object naming the
// cause, its only log row stays pending, and neither the password nor the
// Basic value reaches the result, the raised message or the log.
TEST_F(RegistroFixture, AHostileAnswerIsNeverLoggedAsDone) {
    fake::ServidorHostil &hostil = fake::Hostil();
    ASSERT_TRUE(hostil.ok()) << hostil.erro().toStdString();
    RegistraWebhook(hostil.Url("/").toString());
    // Both forms have to be searched for, since the encoded value does not contain the password as
    // readable text.
    const QStringList segredos{QString::fromUtf8(registrotest::kSenha),
                               QString::fromLatin1((QByteArray("erp:") + registrotest::kSenha).toBase64())};
    // A well-formed OK reply with both secrets in its message, so success and masking are tested
    // together.
    const QByteArray corpoEco = R"({"status":"OK","message":"gravado )" + segredos.join(' ').toUtf8() + R"("})";
    for (const fake::CasoHostil &caso : fake::CasosHostis(segredos, fake::Formato::Json, corpoEco)) {
        SCOPED_TRACE(caso.nome.toStdString());
        // Registration stays in place for all cases; only the log is emptied. Otherwise earlier
        // pending rows of key 77 would remain and the count of one would fail.
        testdb::Exec("DELETE FROM vorna_mat.integracao_log");
        hostil.Serve([](const fake::SeenRequest &) { return HttpAnswer::Status(404); }, &caso);
        const Resultado r = Envia("N");
        const auto log = Log();
        // Checked before the branch below, so it also covers the echo case that ends in success.
        EXPECT_TRUE(fake::SemSegredo(fake::Textos({r.texto}, log), segredos));
        ASSERT_EQ(log.size(), 1);
        // An echo case with no cause is the one good reply: it must return OK, and the failure
        // checks below do not apply to it.
        if (caso.eco && caso.causa.isEmpty()) {
            EXPECT_EQ(r.texto, "OK");
            continue;
        }
        EXPECT_NE(r.texto, "OK");
        EXPECT_FALSE(r.texto.trimmed().isEmpty());
        EXPECT_TRUE(r.texto.contains(caso.causa, Qt::CaseInsensitive)) << r.texto.toStdString();
        // Both the situation and the pending flag are checked, because a row marked as finished
        // would hide an integration that still has to be repeated.
        EXPECT_NE(log[0][0].toString(), QString::fromUtf8("Integração Concluida"));
        EXPECT_EQ(log[0][1].toInt(), 1);
    }
}
