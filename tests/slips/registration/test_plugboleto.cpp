// The registration client against a fake service on 127.0.0.1 (TLS with a
// test authority): include, query and store, batch print, the requests as
// sent and the settings.
#include "frame/FrameFixture.h"
#include "slips/registration/U_PlugBoleto.h"
#include "slips/registration/U_PlugBoletoTitulos.h"

#include "PlugBoletoFixture.h"
#include "platform/data/Data.h"
#include "platform/os/Shell.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/FakeHostil.h"
#include "support/FakeHttpServer.h"
#include "support/TestCa.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using fake::HttpAnswer;
using namespace plugboletotest;

namespace {


// Keeps each log line as one string, colour first, then "*" when bold, then the text: a red bold
// "x" is kept as "vermelho*:x". A whole log can so be compared with a plain list. A colour other
// than pure red reads as "verde".
struct LogGravado : ILogPlugBoleto {
    QStringList linhas;
    void Adiciona(const QString &Texto, const QColor &Cor, bool Negrito) override {
        // The three values go in through one arg call, which fills the places in a single pass, so
        // a percent sign and digit inside Texto stay as they are.
        linhas << QString("%1%2:%3").arg(Cor == QColor(Qt::red) ? "vermelho" : "verde", Negrito ? "*" : "", Texto);
    }
};


// Runs f and gives its outcome as text, so that a table of cases can hold success, abort and error
// in one column. An exception of another type passes through and fails the test.
QString Mensagem(const std::function<void()> &f) {
    try {
        // A normal return goes on to the last line. The abort has a handler of its own ahead of
        // the general one, so it reads as a fixed text and not as an error message.
        f();
    } catch (const data::EAbort &) {
        return "(abortado)";
    } catch (const data::Exception &e) {
        return e.Message();
    }
    return "(sem erro)";
}

// Company 83 (CNPJ 11222333000181), account 8301 of remittance kind "PM",
// titles 8301-8304 with slip numbers 555-558.
class PlugBoleto : public frametest::DataBaseFixture {
protected:
    // The base class goes first because the rows below need its database connection. The rows are
    // removed and made again for each test, so a test starts from titles with no integration id
    // whatever an earlier run left.
    void SetUp() override {
        DataBaseFixture::SetUp();
        QString erro;
        // A fatal assertion leaves SetUp at once, and googletest then skips the test body, so a
        // test never runs against half-made settings.
        ASSERT_TRUE(ConfiguraServicoPlugBoleto(servidor, ca, dir, erro)) << erro.toStdString();
        // Rows are deleted from the dependent end upwards (stored slips, titles, account, agency,
        // bank, company) and inserted below in the opposite order, so no row ever points at a
        // missing one. Keep both orders when adding a table.
        testdb::Exec("DELETE FROM vorna_fin.titulo_receber_boleto WHERE sequencial_titulo_receber BETWEEN 8301 AND 8399");
        testdb::Exec("DELETE FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 8301 AND 8399");
        testdb::Exec("DELETE FROM vorna_fin.conta_corrente WHERE sequencial_conta_corrente = 8301");
        testdb::Exec("DELETE FROM vorna_fin.agencia WHERE sequencial_agencia = 8301");
        testdb::Exec("DELETE FROM vorna_fin.banco WHERE codigo_banco = 8341");
        testdb::Exec("DELETE FROM vorna_fis.empresa WHERE codigo_empresa = 83");
        testdb::Exec("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, cnpj) VALUES (83, 'Frigo', "
                     "'11222333000181')");
        testdb::Exec("INSERT INTO vorna_fin.banco (codigo_banco, nome) VALUES (8341, 'Banco')");
        testdb::Exec("INSERT INTO vorna_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) "
                     "VALUES (8301, 8341, '0057')");
        // Two values of this row come back in the tests: 'PM' is what Id() shows after the slash
        // once an include succeeds, and the 2 is sent as "TipoImpressao" in a print request.
        testdb::Exec("INSERT INTO vorna_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, "
                     "codigo_empresa, numero_conta, tipo_remessa, tipo_impressao_plugboleto) "
                     "VALUES (8301, 8301, 83, '12345', 'PM', 2)");
        // Title 8301 has slip number 555, 8302 has 556, and so on. The different values let a
        // stored slip be traced to its title, as 200.00 for 8302 and 400.00 for 8304.
        testdb::Exec("INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, "
                     "valor, codigo_banco, sequencial_conta_corrente, numero_titulo_banco) VALUES "
                     "(8301, 83, 'A1', 100.5, 8341, 8301, '555'), (8302, 83, 'A2', 200, 8341, 8301, '556'), "
                     "(8303, 83, 'A3', 300, 8341, 8301, '557'), (8304, 83, 'A4', 400, 8341, 8301, '558')");
    }
    // The shell actions are emptied because those of the tests refer to local lists that are gone
    // by now. The ERP_PLUGBOLETO_* variables belong to the whole process and would reach later
    // tests if they stayed.
    void TearDown() override {
        os::DefineAcoesShell({});
        LimpaConfiguracaoPlugBoleto();
        DataBaseFixture::TearDown();
    }
    // The include's dataset for the titles ("8301,8302").
    std::unique_ptr<data::TQuery> Inclusao(const QString &titulos, const QString &nome = "Cliente") {
        // The name becomes an SQL literal, so its single quotes are doubled. The title list is
        // pasted in as it is and must be numbers split by commas. The order by title fixes the
        // order of the requests, which the tests check by position.
        return Consulta(QString("SELECT t.sequencial_titulo_receber, t.numero_titulo_banco, "
                                "t.sequencial_conta_corrente AS seq_conta_corrente_default, t.valor, "
                                "'%1'::varchar AS nome_cliente FROM vorna_fin.titulo_receber t "
                                "WHERE t.sequencial_titulo_receber IN (%2) ORDER BY 1")
                            .arg(QString(nome).replace("'", "''"), titulos));
    }
    // The dataset for querying and printing: each title with its integration id and the print kind
    // of its account. The inner join drops a title that has no account.
    std::unique_ptr<data::TQuery> Solicitacao(const QString &titulos) {
        return Consulta(QString("SELECT t.sequencial_titulo_receber, t.valor, t.id_integracao_plugboleto, "
                                "c.tipo_impressao_plugboleto FROM vorna_fin.titulo_receber t "
                                "JOIN vorna_fin.conta_corrente c ON c.sequencial_conta_corrente = "
                                "t.sequencial_conta_corrente WHERE t.sequencial_titulo_receber IN (%1) ORDER BY 1")
                            .arg(titulos));
    }
    // Gives "id/kind" with "-" for a null: "-/-" is a title never registered, "abc/-" one with an
    // id but no remittance kind. Without the coalesce one null would make the whole text null,
    // since || with a null gives null.
    QString Id(qint64 titulo) {
        return testdb::Scalar("SELECT coalesce(id_integracao_plugboleto, '-') || '/' || coalesce(tipo_remessa, '-') "
                              "FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = $1",
                              {titulo})
            .toString();
    }
    // Counts instead of only testing for a row, so that a slip stored twice shows as 2.
    qint64 Guardados(qint64 titulo) {
        return testdb::Scalar("SELECT count(*) FROM vorna_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = $1",
                              {titulo})
            .toLongLong();
    }
    testca::TestCa ca;
    fake::FakeHttpServer servidor;
    // Holds the token file that ERP_PLUGBOLETO_TOKEN_ARQUIVO names, so it has to live as long as
    // the test; the folder is deleted together with the fixture.
    QTemporaryDir dir;
    ui::ScriptedDialogs dlg;
};

// An https address on 127.0.0.1 where nothing listens any more.
QByteArray EnderecoFechado() {
    // Starting a server yields a port that was really free. It is closed when the function
    // returns, so a connection to the address is refused instead of reaching some other service.
    fake::FakeHttpServer s;
    s.Start();
    // The scheme is changed because the client rejects a plain http address before it connects,
    // and the case would then test the setting and not the network. The last slash is cut, as the
    // settings carry the base address without it.
    return s.Url("/").toString().replace("http:", "https:").chopped(1).toUtf8();
}

// The reply is the same whatever slip was sent, so each title included with it ends with the id
// "Kq3-x_9".
const char *kSucesso = R"({"_status":"sucesso","_dados":{"_sucesso":[{"idintegracao":"Kq3-x_9","situacao":"SALVO"}],"_falha":[]}})";
// A refusal carried by the body, which the cases send with HTTP 200. The message expected from it
// is the content of "erros" without its braces: "CedenteContaNumero":"Campo obrigatório".
const char *kFalha = R"({"_status":"erro","_dados":{"_sucesso":[],"_falha":[{"_status":"erro","_erro":{"erros":{"CedenteContaNumero":"Campo obrigatório"}}}]}})";

} // namespace

// Each case sends title 8301 once and compares four outcomes: the stored id and kind, the log
// lines, the dialogs and the exception. Only a reply that cannot be read raises; the refusals by
// status or body are reported and the call returns normally.
TEST_F(PlugBoleto, IncludeRepliesByStatusWithAndWithoutALog) {
    // The leading space is part of the text. The messages are compared whole, so the spaces at
    // either end of the expected strings matter.
    const QString aviso400 = QString::fromUtf8(
        " Boleto 555 não Gerado, Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio "
        "Número. Campos Obrigatórios.");
    const QString aviso403 =
        QString::fromUtf8(" Boleto 555 não Gerado, Número do Banco, Conta e/ou Dígito Verificador Inválidos. ");
    // The table is local to the test because its last case needs the server's port, known only
    // once SetUp has started it.
    const struct {
        const char *nome;
        HttpAnswer resposta;
        bool comLog;
        QString id;
        QStringList log, dialogos;
        QString erro;
    } casos[] = {
        {"200 success", JsonAnswer(kSucesso), true, "Kq3-x_9/PM",
         {QString::fromUtf8("verde*:Boleto com título nosso número 555 foi incluído.")}, {}, "(sem erro)"},
        {"200 success, no log", JsonAnswer(kSucesso), false, "Kq3-x_9/PM", {}, {}, "(sem erro)"},
        {"200 failure", JsonAnswer(kFalha), true, "-/-",
         {QString::fromUtf8("vermelho*:Ocorreu um erro:\"CedenteContaNumero\":\"Campo obrigatório\"")}, {}, "(sem erro)"},
        // without a log the service's error still reaches the user
        {"200 failure, no log: a warning names it", JsonAnswer(kFalha), false, "-/-", {},
         {QString::fromUtf8(R"(Ocorreu um erro:"CedenteContaNumero":"Campo obrigatório")")}, "(sem erro)"},
        {"400 with a log", JsonAnswer(R"({"_mensagem":"campos"})", 400), true, "-/-",
         {QString::fromUtf8("vermelho*:Boleto com o título nosso número 555 não foi incluído. "),
          QString::fromUtf8("vermelho*:Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente "
                            "Convenio Número. Campos Obrigatórios. ")},
         {aviso400}, "(sem erro)"},
        {"400 without a log", JsonAnswer(R"({"_mensagem":"campos"})", 400), false, "-/-", {},
         {R"({"_mensagem":"campos"})", aviso400}, "(sem erro)"},
        {"403 with a log", JsonAnswer("{}", 403), true, "-/-",
         {QString::fromUtf8("vermelho*:Boleto com título nosso número 555 não foi incluído. "),
          QString::fromUtf8("vermelho*:Número do Banco, Conta e/ou Dígito Verificador Inválidos. ")},
         {}, "(sem erro)"},
        {"403 without a log", JsonAnswer("{}", 403), false, "-/-", {}, {aviso403}, "(sem erro)"},
        {"500 is reported", JsonAnswer("{}", 500), true, "-/-",
         {QString::fromUtf8("vermelho*:Boleto com título nosso número 555 não foi incluído: o serviço respondeu HTTP 500 "
                            "Erro.")},
         {}, "(sem erro)"},
        {"a reply that is not JSON", HttpAnswer::Body("<html>manutenção</html>", "text/html"), true, "-/-", {}, {},
         QString::fromUtf8("O serviço de registro de boletos (127.0.0.1:%1) deu uma resposta ilegível: JSON inválido "
                           "(illegal value na posição 1).")
             .arg(servidor.port())},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // The first two cases leave "Kq3-x_9/PM" on the title. Without this reset the failure
        // cases after them would find that id where they expect "-/-".
        testdb::Exec("UPDATE vorna_fin.titulo_receber SET id_integracao_plugboleto = NULL, tipo_remessa = NULL "
                     "WHERE sequencial_titulo_receber = 8301");
        // Drops the reply of the case before, so that the one set next is the one the client gets.
        servidor.ClearAnswers();
        servidor.Answer(c.resposta);
        dlg.ClearMessages();
        LogGravado log;
        auto t = Inclusao("8301");
        // Without a log the client gets a null pointer, and what it would have logged has to reach
        // the user by dialog or, as after a success, not at all.
        EXPECT_EQ(Mensagem([&] { IncluirBoletosPlugBoleto(*t, nullptr, c.comLog ? &log : nullptr); }), c.erro);
        EXPECT_EQ(Id(8301), c.id);
        EXPECT_EQ(log.linhas, c.log);
        EXPECT_EQ(dlg.Texts(), c.dialogos);
    }
}

TEST_F(PlugBoleto, IncludeSendsOneSlipPerRequestWithTheHeadersAndTheTextAsTyped) {
    servidor.Answer(JsonAnswer(kSucesso));
    const QString nome = QString::fromUtf8("Açougue \"Boi\" \\ Bão \\u0022 C:\\usuarios");
    auto t = Inclusao("8301,8302", nome);
    QList<net::HttpExchange> vistas;
    // The hook writes into the local list, so it is removed right after the call, before the list
    // can go out of scope.
    net::SetHttpHook([&](const net::HttpExchange &x) { vistas << x; });
    IncluirBoletosPlugBoleto(*t, nullptr, nullptr);
    net::SetHttpHook({});
    // Fatal on purpose: with another count the checks below would say little, and an empty list
    // would let the loop pass without testing anything.
    ASSERT_EQ(vistas.size(), 2);
    for (const auto &x : vistas) { // the process-wide hook never sees the token
        for (const auto &h : x.requestHeaders) EXPECT_FALSE(h.second.contains(kToken)) << h.first.toStdString();
        EXPECT_FALSE(x.requestBody.contains(kToken));
    }
    const auto pedidos = servidor.Requests();
    // The one answer set above serves both requests. The count has to hold before the code below
    // takes the elements at 0 and 1.
    ASSERT_EQ(pedidos.size(), 2);
    for (const auto &p : pedidos) {
        EXPECT_EQ(p.method, "POST");
        EXPECT_EQ(p.path, "/api/v1/boletos/lote");
        EXPECT_EQ(p.Header("cnpj-sh"), "99888777000166");
        // Here the token is expected, as these are the requests as the server got them; the hook's
        // copies above must lack it.
        EXPECT_EQ(p.Header("token-sh"), kToken);
        EXPECT_EQ(p.Header("cnpj-cedente"), "11222333000181"); // the title's company, not the software house
        // The token travels in its own header, and no Authorization header may go along with it.
        EXPECT_EQ(p.Header("Authorization"), "");
        EXPECT_TRUE(p.Header("Content-Type").startsWith("application/json"));
        const QJsonArray corpo = QJsonDocument::fromJson(p.body).array();
        ASSERT_EQ(corpo.size(), 1);
        // Parsing the body and comparing with the typed name proves the escaping both ways: a
        // missing escape breaks the parse or changes the text, and a doubled one leaves extra
        // backslashes.
        EXPECT_EQ(corpo.at(0).toObject().value("SacadoNome").toString(), nome);
    }
    EXPECT_TRUE(pedidos.at(0).body.contains(QString::fromUtf8("Açougue").toUtf8())); // UTF-8, as JSON requires
    // The dataset is ordered by title, so the second request is that of 8302, whose slip number is
    // 556.
    EXPECT_EQ(QJsonDocument::fromJson(pedidos.at(1).body).array().at(0).toObject().value("TituloNossoNumero"), "556");
    EXPECT_EQ(Id(8302), "Kq3-x_9/PM");
}

TEST_F(PlugBoleto, NetworkFailuresAndMissingSettingsWriteNothing) {
    // First failure: the connection is refused. The error must name the host, and the title must
    // stay without an id.
    qputenv("ERP_PLUGBOLETO_URL", EnderecoFechado());
    auto r = Inclusao("8301");
    EXPECT_TRUE(Mensagem([&] { IncluirBoletosPlugBoleto(*r, nullptr, nullptr); }).contains("127.0.0.1"));
    EXPECT_EQ(Id(8301), "-/-");
    // Back to the live server, both for the silent answer that follows and because this value is
    // saved further down as the good address.
    qputenv("ERP_PLUGBOLETO_URL", servidor.Url("/").toString().chopped(1).toUtf8());

    HttpAnswer mudo;
    mudo.silence = true;
    servidor.Answer(mudo);
    // The server will not answer, so the wait is cut from the fixture's 5000 ms to 300 ms and the
    // case ends soon. TearDown removes the setting.
    qputenv("ERP_PLUGBOLETO_TEMPO_MS", "300");
    auto t = Inclusao("8301");
    const QString tempo = Mensagem([&] { IncluirBoletosPlugBoleto(*t, nullptr, nullptr); });
    EXPECT_FALSE(tempo.contains(kToken)) << tempo.toStdString();
    // Some error must be raised, but its text is left open; what is fixed is that it does not hold
    // the token and that nothing was written.
    EXPECT_NE(tempo, "(sem erro)");
    EXPECT_EQ(Id(8301), "-/-");

    servidor.ClearAnswers();
    // Counted after the silent exchange, so that the comparison at the end covers only the cases
    // with a bad setting.
    const int antes = servidor.Requests().size();
    // Each case spoils one setting through `muda` and gives a piece of the message that must name
    // it.
    const struct {
        const char *nome;
        std::function<void()> muda;
        const char *trecho;
    } casos[] = {
        {"no address", [] { qunsetenv("ERP_PLUGBOLETO_URL"); }, "falta ERP_PLUGBOLETO_URL"},
        {"no token file", [] { qunsetenv("ERP_PLUGBOLETO_TOKEN_ARQUIVO"); }, "falta ERP_PLUGBOLETO_TOKEN_ARQUIVO"},
        {"plain http", [] { qputenv("ERP_PLUGBOLETO_URL", "http://127.0.0.1:1"); }, "deve ser https"},
        {"a token others may read",
         [this] { QFile::setPermissions(dir.filePath("token"), QFileDevice::ReadOwner | QFileDevice::ReadOther); },
         "legível só pelo dono"},
    };
    // Saved before the loop, while both settings are good, because two of the cases unset one of
    // them.
    const QByteArray url = qgetenv("ERP_PLUGBOLETO_URL"), token = qgetenv("ERP_PLUGBOLETO_TOKEN_ARQUIVO");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // Everything is put back before each change, so that a case has only its own fault.
        // Otherwise the missing address of the first case would still be reported in the second.
        qputenv("ERP_PLUGBOLETO_URL", url);
        qputenv("ERP_PLUGBOLETO_TOKEN_ARQUIVO", token);
        QFile::setPermissions(dir.filePath("token"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        c.muda();
        auto s = Solicitacao("8301");
        // A known id is put on the title so that the check below can tell "left alone" from
        // "cleared": "abc/-" means that neither the id nor the remittance kind was touched.
        testdb::Exec("UPDATE vorna_fin.titulo_receber SET id_integracao_plugboleto = 'abc' "
                     "WHERE sequencial_titulo_receber = 8301");
        auto i = Inclusao("8301");
        const QString m = Mensagem([&] { IncluirBoletosPlugBoleto(*i, nullptr, nullptr); });
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.trecho))) << m.toStdString();
        EXPECT_FALSE(m.contains(kToken));
        EXPECT_EQ(Id(8301), "abc/-");
        testdb::Exec("UPDATE vorna_fin.titulo_receber SET id_integracao_plugboleto = NULL "
                     "WHERE sequencial_titulo_receber = 8301");
    }
    // A bad setting has to be found before anything is sent, so the server's count has not moved.
    EXPECT_EQ(servidor.Requests().size(), antes);
}

namespace {

// The service's answers by request: each id's status, the print protocol
// "PROT-1", and the PDF after `espera` "not ready" answers.

} // namespace

TEST_F(PlugBoleto, QueryAndStoreByCallerAndStatus) {
    // Title 8301 matches no branch of the CASE and gets null. It stands for a title never
    // registered, which must cause no request.
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET id_integracao_plugboleto = CASE sequencial_titulo_receber "
                 "WHEN 8302 THEN 'id-ok' WHEN 8303 THEN 'id-vazio' WHEN 8304 THEN 'id-salvo' END "
                 "WHERE sequencial_titulo_receber BETWEEN 8301 AND 8304");
    // Shared between the test and the server: the responder's copy of the pointer keeps the object
    // alive, and the test can change the statuses later without setting a new responder.
    auto servico = std::make_shared<Servico>();
    // "id-vazio" is missing on purpose: the service then answers with an empty list for it. The
    // lower-case "salvo" shows that the status is read without regard to case.
    servico->situacoes = {{"id-ok", "REGISTRADO"}, {"id-salvo", "salvo"}};
    // With 0 the test `prontos++ < espera` is false at the first poll, so the PDF comes at once
    // and each printed title costs three requests.
    servico->espera = 0;
    servidor.Respond([servico](const fake::SeenRequest &r) { return (*servico)(r); });
    auto t = Solicitacao("8301,8302,8303,8304");
    EXPECT_EQ(Mensagem([&] { ConsultarBoletoPlugBoleto(*t, "FINANCEIRO", "TITULOS_RECEBER", "reimpressão"); }),
              "(sem erro)");
    const QString hoje = QDate::currentDate().toString("dd-MM-yyyy");
    // One entry per stored slip, so the absence of 8301 (no id) and 8303 (no status) is checked
    // too. The last field is the size of the stored PDF, and "M" is the origin for this caller.
    EXPECT_EQ(testdb::Scalar("SELECT string_agg(sequencial_titulo_receber || ' ' || nome_arquivo || ' ' || origem || "
                             "' ' || valor_boleto || ' ' || justificativa || ' ' || usuario_criacao || ' ' || "
                             "length(boleto_impresso), ';' ORDER BY sequencial_titulo_receber) "
                             "FROM vorna_fin.titulo_receber_boleto WHERE sequencial_titulo_receber BETWEEN 8301 AND 8304")
                  .toString(),
              QString::fromUtf8("8302 pb_%1_id-ok.pdf M 200.00 reimpressão OPERADOR %2;"
                                "8304 pb_%1_id-salvo.pdf M 400.00 reimpressão OPERADOR %2")
                  .arg(hoje)
                  .arg(kPdf.size()));
    // The requests of one title: its query, the print request with its kind, the PDF.
    QList<QByteArray> vistos;
    for (const auto &r : servidor.Requests()) vistos << r.method + " " + r.path;
    // Three requests for id-ok, one for id-vazio, which has nothing to print, and three for
    // id-salvo. A title is finished before the next one starts.
    EXPECT_EQ(vistos, (QList<QByteArray>{"GET /api/v1/boletos?IdIntegracao=id-ok", "POST /api/v1/boletos/impressao/lote",
                                         "GET /api/v1/boletos/impressao/lote/PROT-1",
                                         "GET /api/v1/boletos?IdIntegracao=id-vazio",
                                         "GET /api/v1/boletos?IdIntegracao=id-salvo", "POST /api/v1/boletos/impressao/lote",
                                         "GET /api/v1/boletos/impressao/lote/PROT-1"}));
    // Position 1 is the print request of id-ok. Its 2 comes from the account's
    // tipo_impressao_plugboleto.
    EXPECT_EQ(QJsonDocument::fromJson(servidor.Requests().at(1).body).object(),
              (QJsonObject{{"TipoImpressao", 2}, {"Boletos", QJsonArray{"id-ok"}}}));

    // The e-document manager stores only where nothing is stored yet, as billing.
    testdb::Exec("DELETE FROM vorna_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 8304");
    // 8302 still has its slip and 8304 has just lost it, so both counts must be 1: the first
    // because nothing is added, the second because it is stored anew, now with origin "A".
    auto e = Solicitacao("8302,8304");
    ConsultarBoletoPlugBoleto(*e, "GESTAO_VENDAS", "E-DOC", "");
    EXPECT_EQ(Guardados(8302), 1);
    EXPECT_EQ(Guardados(8304), 1);
    EXPECT_EQ(testdb::Scalar("SELECT origem FROM vorna_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 8304")
                  .toString(),
              "A");

    // A failed slip: two dialogs, the walk stops, nothing stored for it or later titles.
    servico->situacoes = {{"id-ok", "Falha"}, {"id-salvo", "REGISTRADO"}};
    // The new statuses reach the server through the shared object. 8304 could be printed by its
    // own status, but comes after the failed 8302, so its count shows that the walk really ended
    // there.
    auto f = Solicitacao("8302,8304");
    EXPECT_EQ(Mensagem([&] { ConsultarBoletoPlugBoleto(*f, "FINANCEIRO", "TITULOS_RECEBER", ""); }), "(abortado)");
    // The first text is the client's own, the second the "motivo" that the service sent with the
    // slip.
    EXPECT_EQ(dlg.Texts(), (QStringList{QString::fromUtf8("Atenção! Boleto em situação de Falha, por favor, verifique os "
                                                          "dados do título."),
                                        "Conta inexistente"}));
    EXPECT_EQ(Guardados(8302), 1);
    EXPECT_EQ(Guardados(8304), 1);
}

TEST_F(PlugBoleto, PrintableStatusesAndStoredNames) {
    const struct {
        const char *situacao;
        bool imprime;
    } casos[] = {{"FALHA", false}, {"falha", false}, {"REJEITADO", false}, {"SALVO", true},
                 {"EMITIDO", true}, {"REGISTRADO", true}, {"LIQUIDADO", true}, {"BAIXADO", true}};
    // Refused are FALHA, in either case, and REJEITADO; a slip already paid or written off can
    // still be printed.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.situacao);
        EXPECT_EQ(SituacaoImprimivelPlugBoleto(c.situacao), c.imprime);
    }
    EXPECT_EQ(NomeArquivoPlugBoleto(QDate(2026, 12, 14), "abc123"), "pb_14-12-2026_abc123.pdf");
    // The slashes become "_" while the dots stay, so an id cannot move the file to another folder.
    EXPECT_EQ(NomeArquivoPlugBoleto(QDate(2026, 12, 14), "../a/b"), "pb_14-12-2026_.._a_b.pdf");
    // The ids go into the query's address, split by commas, so a character such as "&", "=", "/"
    // or a space would change the request. The empty id, ".." and letters outside ASCII are
    // refused as well.
    for (const char *id : {"a/b", "a b", "a&b=c", "..", "", "ação"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(IdentificadorValidoPlugBoleto(QString::fromUtf8(id)));
    }
    // A dot inside an id is allowed, along with letters of both cases, digits, "-" and "_"; it is
    // ".." that is refused above.
    EXPECT_TRUE(IdentificadorValidoPlugBoleto("Kq3-x_9.1"));
}

TEST_F(PlugBoleto, BatchPrintPollsTheProtocolThenPrintsOrOpens) {
    // 8301 again stays without an id and must be missing from the query.
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET id_integracao_plugboleto = CASE sequencial_titulo_receber "
                 "WHEN 8302 THEN 'id-a' WHEN 8303 THEN 'id-b' WHEN 8304 THEN 'id-c' END "
                 "WHERE sequencial_titulo_receber BETWEEN 8301 AND 8304");
    QStringList feito;
    // The first action opens a file, the second prints it. Each reads the file at the moment it is
    // called, which proves that the PDF was completely written by then; an unreadable file would
    // leave only the verb.
    os::DefineAcoesShell({[&](const QString &a) {
                              QFile f(a);
                              feito << "abrir " + QString::fromUtf8(f.open(QIODevice::ReadOnly) ? f.readAll() : "");
                              return true;
                          },
                          [&](const QString &a) {
                              QFile f(a);
                              feito << "imprimir " + QString::fromUtf8(f.open(QIODevice::ReadOnly) ? f.readAll() : "");
                              return true;
                          }});
    for (const char *acao : {"Print", "Open"}) {
        SCOPED_TRACE(acao);
        feito.clear();
        servidor.ClearAnswers();
        // A fresh object per pass, because `prontos` keeps counting: after the first pass it is 3,
        // and a reused one would give the PDF at the first poll, making three requests where five
        // are expected.
        auto servico = std::make_shared<Servico>();
        servico->situacoes = {{"id-a", "REGISTRADO"}, {"id-b", "REJEITADO"}, {"id-c", "EMITIDO"}};
        servidor.Respond([servico](const fake::SeenRequest &r) { return (*servico)(r); });
        // The server's list of requests goes on growing from pass to pass, so only those after
        // this mark belong to the current one.
        const int antes = servidor.Requests().size();
        auto t = Solicitacao("8301,8302,8303,8304");
        EXPECT_EQ(Mensagem([&] { ImprimirBoletosPlugBoleto(*t, acao, nullptr, ""); }), "(sem erro)");
        // A single shell action for the whole batch, with the PDF's exact content.
        EXPECT_EQ(feito, QStringList{QString(acao == QString("Print") ? "imprimir " : "abrir ") + QString::fromUtf8(kPdf)});
        const auto pedidos = servidor.Requests().mid(antes);
        ASSERT_EQ(pedidos.size(), 5); // the query, the print request, two "not ready", the PDF
        // The batch asks for all ids in one query, unlike the title by title walk of
        // ConsultarBoletoPlugBoleto.
        EXPECT_EQ(pedidos.at(0).path, "/api/v1/boletos?IdIntegracao=id-a,id-b,id-c");
        // The rejected id-b is left out and the other two are still printed: here a bad slip does
        // not stop the batch.
        EXPECT_EQ(QJsonDocument::fromJson(pedidos.at(1).body).object(),
                  (QJsonObject{{"TipoImpressao", 2}, {"Boletos", QJsonArray{"id-a", "id-c"}}}));
        for (const auto &p : pedidos) EXPECT_EQ(p.Header("Authorization"), "");
    }
    // A PDF that never comes is said so.
    auto servico = std::make_shared<Servico>();
    servico->situacoes = {{"id-a", "REGISTRADO"}};
    // Far above the 5 tries that the fixture sets, so the client must give up by itself. The wait
    // of 10 ms between tries keeps this short.
    servico->espera = 100;
    servidor.Respond([servico](const fake::SeenRequest &r) { return (*servico)(r); });
    auto t = Solicitacao("8302");
    EXPECT_EQ(Mensagem([&] { ImprimirBoletosPlugBoleto(*t, "Print", nullptr, ""); }),
              QString::fromUtf8("O PDF dos boletos do protocolo PROT-1 não ficou pronto no serviço de registro de boletos."));

    // The service's refusals warn and stop.
    for (int status : {400, 401, 403, 404}) {
        SCOPED_TRACE(status);
        dlg.ClearMessages();
        // Every request gets the refusal, so the very first one, the query of the ids, already
        // ends the run.
        servidor.Respond([status](const fake::SeenRequest &) { return JsonAnswer("{}", status); });
        auto s = Solicitacao("8302");
        EXPECT_EQ(Mensagem([&] { ImprimirBoletosPlugBoleto(*s, "Print", nullptr, ""); }), "(abortado)");
        EXPECT_EQ(dlg.Texts(),
                  QStringList{QString::fromUtf8("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. ")});
    }
    // With a log, an empty answer of the query is told.
    servico = std::make_shared<Servico>();
    // A new object with no statuses: the query succeeds with HTTP 200 but brings an empty list.
    servidor.Respond([servico](const fake::SeenRequest &r) { return (*servico)(r); });
    LogGravado log;
    auto v = Solicitacao("8302");
    // Called directly, without Mensagem: finding nothing is no error, and an exception here would
    // fail the test.
    ImprimirBoletosPlugBoleto(*v, "Print", &log, "");
    EXPECT_EQ(log.linhas, QStringList{QString::fromUtf8("vermelho*:Não foi possível solicitar os Boletos")});
}

// The screens' registration of titles: a title without a slip number is
// numbered before its slip goes, a numbered one keeps its number; each slip
// is fetched, stored and the batch printed. A number that cannot be drawn
// sends nothing.
TEST_F(PlugBoleto, RegistrationOfTheScreensNumbersFirst) {
    // The bank holds the last number used, so the next one drawn is 901.
    testdb::Exec("UPDATE vorna_fin.banco SET numero_boleto = 900 WHERE codigo_banco = 8341");
    // A lone "." counts as having no slip number, so 8302 is the title that has to be numbered.
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET numero_titulo_banco = '.' WHERE sequencial_titulo_receber = 8302");
    auto servico = std::make_shared<Servico>();
    servico->espera = 0;
    // Adds the include to the shared service. The id is made from the slip number received ("901"
    // gives "id-901"), so the id stored on a title shows which number was really sent.
    servidor.Respond([servico](const fake::SeenRequest &r) {
        if (r.method == "POST" && r.path == "/api/v1/boletos/lote") {
            const QString nosso =
                QJsonDocument::fromJson(r.body).array().at(0).toObject().value("TituloNossoNumero").toString();
            // The slip is known to later queries only from here on. A query made before its
            // include would find no status, and nothing would be stored.
            servico->situacoes.insert("id-" + nosso, "REGISTRADO");
            return JsonAnswer(QJsonDocument(QJsonObject{
                                  {"_status", "sucesso"},
                                  {"_dados", QJsonObject{{"_sucesso", QJsonArray{QJsonObject{{"idintegracao", "id-" + nosso},
                                                                                             {"situacao", "SALVO"}}}},
                                                         {"_falha", QJsonArray{}}}}})
                                  .toJson());
        }
        // Queries, print requests and polls go to the common answers.
        return (*servico)(r);
    });
    QStringList feito;
    // The comma operator notes the action and then returns true, the success that the shell action
    // has to report.
    os::DefineAcoesShell({[&](const QString &) { return feito << "abrir", true; },
                          [&](const QString &) { return feito << "imprimir", true; }});
    EXPECT_EQ(Mensagem([] { RegistrarBoletosTitulos({8301, 8302}, "Open", true, "TITULOS_RECEBER", "2ª via"); }),
              "(sem erro)");
    // 8301 keeps its 555 and 8302 gets 901. The ids end in the same numbers, so the numbering came
    // before the sending.
    EXPECT_EQ(testdb::Scalar("SELECT string_agg(sequencial_titulo_receber || '=' || numero_titulo_banco || '/' || "
                             "id_integracao_plugboleto, ' ' ORDER BY 1) FROM vorna_fin.titulo_receber "
                             "WHERE sequencial_titulo_receber IN (8301, 8302)")
                  .toString(),
              "8301=555/id-555 8302=901/id-901");
    EXPECT_EQ(Guardados(8301), 1);
    EXPECT_EQ(Guardados(8302), 1);
    // Two titles, yet one action: the slips are stored one by one but shown as one batch.
    EXPECT_EQ(feito, QStringList{"abrir"});

    // no bank to number by: the routine's message, nothing sent
    testdb::Exec("UPDATE vorna_fin.titulo_receber SET numero_titulo_banco = '.', codigo_banco = NULL "
                 "WHERE sequencial_titulo_receber = 8303");
    // Marks the requests made so far; the failed draw below must not add to them.
    const int antes = servidor.Requests().size();
    const QString m = Mensagem([] { RegistrarBoletosTitulos({8303}, "Print", true, QString(), QString()); });
    EXPECT_TRUE(m.contains(QString::fromUtf8("não está relacionado a nenhum banco"))) << m.toStdString();
    EXPECT_EQ(servidor.Requests().size(), antes);
}

// Every hostile answer to an include: the title keeps no integration id, the
// failure (raised, or a red line of the log) names the cause, the slip counts
// as not registered, and the token never reaches a message, a line or a dialog.
TEST_F(PlugBoleto, AHostileAnswerRegistersNothing) {
    // This server has its own address and authority, so the settings made by SetUp are replaced
    // below; with the fixture's authority its certificate would not be accepted.
    fake::ServidorHostil &hostil = fake::Hostil();
    ASSERT_TRUE(hostil.ok()) << hostil.erro().toStdString();
    const QString base = hostil.Url("").toString();
    qputenv("ERP_PLUGBOLETO_URL", base.toUtf8());
    qputenv("ERP_PLUGBOLETO_URL_PDF", base.toUtf8());
    qputenv("ERP_PLUGBOLETO_CA", hostil.caFile().toUtf8());
    qputenv("ERP_PLUGBOLETO_TEMPO_MS", "3000");
    const QStringList segredos{QString::fromLatin1(kToken)};
    // A success that also sends the token back, to see whether any part of the reply is shown to
    // the user.
    const QByteArray corpoEco =
        R"({"_status":"sucesso","_dados":{"_sucesso":[{"idintegracao":"Kq3-x_9","eco":")" + kToken + R"("}]}})";
    for (const fake::CasoHostil &caso : fake::CasosHostis(segredos, fake::Formato::Json, corpoEco)) {
        SCOPED_TRACE(caso.nome.toStdString());
        // An echo case may have registered the title, and its id would spoil the "-/-" expected of
        // the next case.
        testdb::Exec("UPDATE vorna_fin.titulo_receber SET id_integracao_plugboleto = NULL, tipo_remessa = NULL "
                     "WHERE sequencial_titulo_receber = 8301");
        hostil.Serve([](const fake::SeenRequest &) { return JsonAnswer("{}", 404); }, &caso);
        dlg.ClearMessages();
        LogGravado log;
        auto t = Inclusao("8301");
        // Stays at -1 when the call raises, so the later check for "not 0" covers both an
        // exception and a count of failed slips.
        int falhas = -1;
        const QString m = Mensagem([&] { falhas = IncluirBoletosPlugBoleto(*t, nullptr, &log); });
        // Log, dialogs and exception text are joined, since a failure may be told through any of
        // the three and the token must be in none of them.
        QStringList textos = log.linhas + dlg.Texts();
        textos << m;
        EXPECT_TRUE(fake::SemSegredo(textos, segredos));
        // An echo with no cause is a valid success: the title is registered, and only the secrecy
        // checked above matters. An echo that does have a cause goes on as a failure.
        if (caso.eco && caso.causa.isEmpty()) {
            EXPECT_EQ(falhas, 0);
            EXPECT_EQ(Id(8301), "Kq3-x_9/PM");
            continue;
        }
        EXPECT_EQ(Id(8301), "-/-");
        EXPECT_NE(falhas, 0);
        // One text naming the cause is enough, in whatever case it is written; on a miss all the
        // texts are printed.
        const bool nomeia = std::any_of(textos.begin(), textos.end(),
                                        [&](const QString &t) { return t.contains(caso.causa, Qt::CaseInsensitive); });
        EXPECT_TRUE(nomeia) << textos.join('\n').toStdString();
    }
}
