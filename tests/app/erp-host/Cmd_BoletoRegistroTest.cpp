// "erp-host boleto-registro" on the demo rows against a fake registration
// service on 127.0.0.1, and without its settings.
#include "erp-host/HostCommands.h"

#include "platform/data/Data.h"
#include "platform/os/Shell.h"
#include "support/FakeHttpServer.h"
#include "support/FakePlugBoleto.h"
#include "support/TestCa.h"
#include "support/TestDb.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <dlfcn.h>
#include <libpq-fe.h>

#include <memory>

namespace {

// TearDown clears these names, and they are the ones Aponta sets. A variable added to Aponta must
// be added here too, or it outlives its test and changes the next one, which may rely on the
// settings being absent.
const char *const kVariaveis[] = {"ERP_PLUGBOLETO_URL", "ERP_PLUGBOLETO_URL_PDF", "ERP_PLUGBOLETO_CNPJ_SH",
                                  "ERP_PLUGBOLETO_TOKEN_ARQUIVO", "ERP_PLUGBOLETO_CA", "ERP_PLUGBOLETO_ESPERA_MS"};

// The ordinary answers of the service. The first test uses it for every request, the failure test
// for the paths it does not spoil.
fake::HttpAnswer Servico(const fake::SeenRequest &r) {
    return fake::FakePlugBoleto::Responde(r);
}

// Each test gets freshly loaded demo rows, a connection as "operador" and shell actions that only
// record their name in feito. Executa appends to saida and never clears it, so a test that runs
// the command again clears it first.
class BoletoRegistro : public ::testing::Test {
protected:
    void SetUp() override {
        testdb::Reset();
        testdb::LoadDemo();
        conexao = testdb::Connect("operador");
        db = std::make_unique<data::TDatabase>();
        db->DatabaseName = "Data_Base";
        db->SetHandle(conexao);
        // The comma operator appends the name and then returns true, so the command is told that
        // the opening or printing succeeded while nothing is opened or printed.
        os::DefineAcoesShell({[this](const QString &) { return feito << "abrir", true; },
                              [this](const QString &) { return feito << "imprimir", true; }});
    }
    void TearDown() override {
        os::DefineAcoesShell({});
        for (const char *v : kVariaveis) qunsetenv(v);
        // The database object was given this connection by SetHandle, so it is released before
        // PQfinish closes the connection under it.
        db.reset();
        PQfinish(conexao);
    }
    // Runs the command as the host would, with a context built for the call. It returns the
    // command's own code, or -1 when the name is not registered, which no expectation here
    // accepts.
    int Executa(const QStringList &args) {
        const host::HostCommand *cmd = host::FindCommand("boleto-registro");
        if (!cmd) return -1;
        host::HostContext ctx;
        ctx.conn = conexao;
        // A null name makes dlopen return the running test program itself, so symbols are looked
        // up there instead of in a separate library.
        ctx.library = dlopen(nullptr, RTLD_NOW);
        // The hook captures this fixture. The earlier hook is put back after the run, so that
        // nothing said later writes into a fixture that is gone.
        const host::SayHook antes = host::SetSayHook([this](const QString &l) { saida << l; });
        const int rc = cmd->run(ctx, args);
        host::SetSayHook(antes);
        return rc;
    }
    // The service's settings pointing at `base`, under the authority `ca`,
    // with the token written into the test's folder.
    void Aponta(const QByteArray &base, const QString &ca) {
        // The command gets the token by file path, not by value. The file is closed before the
        // path is published, so the whole token is on disk when the command reads it.
        QFile token(dir.filePath("token"));
        ASSERT_TRUE(token.open(QIODevice::WriteOnly));
        token.write(kToken);
        token.close();
        token.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qputenv("ERP_PLUGBOLETO_URL", base);
        qputenv("ERP_PLUGBOLETO_URL_PDF", base);
        qputenv("ERP_PLUGBOLETO_CNPJ_SH", "99888777000166");
        qputenv("ERP_PLUGBOLETO_TOKEN_ARQUIVO", dir.filePath("token").toUtf8());
        qputenv("ERP_PLUGBOLETO_CA", ca.toUtf8());
        qputenv("ERP_PLUGBOLETO_ESPERA_MS", "0");
    }
    static inline const QByteArray kToken = "00112233445566778899aabbccddeeff";
    QTemporaryDir dir;
    PGconn *conexao = nullptr;
    std::unique_ptr<data::TDatabase> db;
    QStringList saida, feito;
};

TEST_F(BoletoRegistro, IncludesQueriesStoresAndPrintsOnTheDemoRowsOrSaysItIsNotSet) {
    // Aponta has not been called yet, so this run meets no settings. It must end with 1 and say
    // so, not fail at the first connection.
    EXPECT_EQ(Executa({"--titulos", "9211,9212", "--acao", "Print"}), 1);
    EXPECT_TRUE(saida.join("\n").contains(QString::fromUtf8("O registro de boletos não está configurado")))
        << saida.join("\n").toStdString();

    testca::TestCa ca;
    ASSERT_TRUE(ca.ok());
    QString cert, key;
    ASSERT_TRUE(ca.Issue("servico", {"IP:127.0.0.1"}, &cert, &key));
    fake::FakeHttpServer servidor;
    servidor.Respond(Servico);
    servidor.Start(cert, key);
    // Url("/") ends in a slash and chopped(1) drops it: a base ending in ":4000/" becomes ":4000".
    // The request paths begin with their own slash, as in /api/v1/boletos/lote.
    Aponta(servidor.Url("/").toString().chopped(1).toUtf8(), ca.caFile());

    saida.clear();
    EXPECT_EQ(Executa({"--titulos", "9211,9212,9213", "--acao", "Print", "--consultar"}), 0)
        << saida.join("\n").toStdString();
    // Three titles lead to a single print action and no opening: the slips go to the printer
    // together.
    EXPECT_EQ(feito, QStringList{"imprimir"});
    EXPECT_EQ(testdb::Scalar("SELECT string_agg(sequencial_titulo_receber || '=' || id_integracao_plugboleto || '/' || "
                             "tipo_remessa, ' ' ORDER BY 1) FROM vorna_fin.titulo_receber "
                             "WHERE sequencial_titulo_receber BETWEEN 9211 AND 9213")
                  .toString(),
              "9211=ID-7001/PM 9212=ID-7002/PM 9213=ID-7003/PM");
    EXPECT_EQ(testdb::Scalar("SELECT count(*) || ' ' || min(origem) FROM vorna_fin.titulo_receber_boleto "
                             "WHERE sequencial_titulo_receber BETWEEN 9211 AND 9213")
                  .toString(),
              "3 M");
    // The accented, quoted client and the account's three-sentence remark.
    QJsonObject boleto9212;
    // Looks through the recorded batch requests for the slip numbered 7002, reading the first
    // element of each body. If no request carries it, the object stays empty and the comparisons
    // below fail.
    for (const auto &r : servidor.Requests())
        if (r.path == "/api/v1/boletos/lote") {
            const QJsonObject o = QJsonDocument::fromJson(r.body).array().at(0).toObject();
            if (o.value("TituloNossoNumero") == "7002") boleto9212 = o;
        }
    EXPECT_EQ(boleto9212.value("SacadoNome").toString(),
              QString::fromUtf8("Frigorífico São João D'Avila & Cia. \"Boi Gordo\" Ltda.")); // "Á" is the one letter replaced
    // The amount travels as text with a decimal point, while the remark in the next check keeps
    // its comma, "46,31".
    EXPECT_EQ(boleto9212.value("TituloValor").toString(), "2315.70");
    EXPECT_EQ(boleto9212.value("TituloMensagem01").toString(), "Apos o vencimento cobrar multa de R$ 46,31.");
    EXPECT_EQ(boleto9212.value("TituloMensagem02").toString(), "Nao receber apos 30 dias do vencimento.");
    EXPECT_EQ(boleto9212.value("TituloMensagem03").toString(), "Em caso de duvida, ligue (66) 3421-0000.");
    EXPECT_FALSE(boleto9212.contains("TituloMensagem04"));

    // The e-document manager's run: its log on the console, billing as origin, only new PDFs stored.
    saida.clear();
    EXPECT_EQ(Executa({"--titulos", "9211,9212,9213", "--acao", "Print", "--edoc"}), 0) << saida.join("\n").toStdString();
    EXPECT_TRUE(saida.contains(QString::fromUtf8("  [log verde, negrito] Boleto com título nosso número 7002 foi incluído.")))
        << saida.join("\n").toStdString();
    // The same three titles were printed twice by now. The count stays at 3 because the second run
    // adds no row for a slip already stored.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.titulo_receber_boleto "
                             "WHERE sequencial_titulo_receber BETWEEN 9211 AND 9213")
                  .toInt(),
              3);
}

// A registration the service did not do ends with 1, says so and why, and
// writes no integration id; "concluído" only follows slips registered.
TEST_F(BoletoRegistro, ASlipTheServiceDidNotRegisterEndsTheCommandWithOne) {
    // One authority and one certificate serve all the cases; each case then starts its own server
    // with them.
    testca::TestCa ca;
    ASSERT_TRUE(ca.ok());
    QString cert, key;
    ASSERT_TRUE(ca.Issue("servico", {"IP:127.0.0.1"}, &cert, &key));
    // The token is planted in two of the answers below, the HTML page and the error object, so a
    // command that echoed a body unfiltered would show it.
    const QByteArray segredo = kToken;
    // A 307 asks the client to repeat the same POST at the new address. The case expects the
    // command to fail and to name the host it was sent to.
    fake::HttpAnswer redireciona = fake::HttpAnswer::Status(307);
    redireciona.headers.emplaceBack("Location", "https://outro.exemplo/lote");
    const struct {
        const char *nome;
        fake::HttpAnswer resposta;
        const char *causa;
    } casos[] = {
        {"500 with HTML", fake::HttpAnswer::Status(500, "<html>erro " + segredo + "</html>", "text/html"), "HTTP 500"},
        {"401", fake::HttpAnswer::Status(401, "{}", "application/json"), "HTTP 401"},
        {"redirect", redireciona, "outro.exemplo"},
        {"200 of the wrong type", fake::HttpAnswer::Body("[1]", "application/json"), "ilegível"},
        {"200 error object", fake::HttpAnswer::Body(R"({"_status":"erro","_mensagem":"token )" + segredo + R"( inválido",)"
                                                    R"("erro":"token inválido"})", "application/json"),
         "token inválido"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // The ids are emptied before each case, so the null check at the end speaks of this case
        // alone and not of the demo rows or an earlier case.
        testdb::Exec("UPDATE vorna_fin.titulo_receber SET id_integracao_plugboleto = NULL"
                     " WHERE sequencial_titulo_receber BETWEEN 9211 AND 9213");
        fake::FakeHttpServer servidor;
        const fake::HttpAnswer hostil = c.resposta;
        // Only the batch path gets the bad answer and the rest are served normally, so the failure
        // comes from the registration itself. The answer is captured by value, so the handler
        // keeps its own copy.
        servidor.Respond([hostil](const fake::SeenRequest &r) {
            return r.path == "/api/v1/boletos/lote" ? hostil : Servico(r);
        });
        servidor.Start(cert, key);
        Aponta(servidor.Url("/").toString().chopped(1).toUtf8(), ca.caFile());
        saida.clear();
        EXPECT_EQ(Executa({"--titulos", "9211", "--acao", "Print"}), 1) << saida.join("\n").toStdString();
        const QString texto = saida.join("\n");
        EXPECT_FALSE(texto.contains(QString::fromUtf8("Registro de boletos concluído."))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QString::fromUtf8(c.causa))) << texto.toStdString();
        // The last case is the strictest. Its _mensagem has the token between "token" and
        // "inválido", while erro has the two words side by side, so the cause must appear and the
        // token must not.
        EXPECT_FALSE(texto.contains(QString::fromLatin1(segredo))) << texto.toStdString();
        EXPECT_TRUE(testdb::Scalar("SELECT id_integracao_plugboleto FROM vorna_fin.titulo_receber"
                                   " WHERE sequencial_titulo_receber = 9211")
                        .isNull());
    }
}

} // namespace
