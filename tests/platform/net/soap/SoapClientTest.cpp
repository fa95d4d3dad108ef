// The SOAP runtime against the scripted server: request bytes, answers in the
// service's style, every failure with its kind, TLS, threads and the hook.
#include "platform/net/soap/Client.h"
#include "SoapTestSupport.h"
#include "support/FakeSoapServer.h"
#include "support/TestCa.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <thread>

using namespace tc;
using fake::FakeSoapServer;
using fake::HttpAnswer;
using soap::ESoapError;
using soap::Value;

namespace {

const soap::OperationDesc &Enviar() {
    return IServico.operations[0];
}
const soap::OperationDesc &Consultar() {
    return IServico.operations[1];
}

QByteArray Answer(const QByteArray &result, const char *op = "Enviar") {
    return QByteArray("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><") + op +
           "Response xmlns=\"urn:teste:servico/\">" + result + "</" + op + "Response></s:Body></s:Envelope>";
}

QByteArray Result(const QByteArray &members) {
    return "<EnviarResult xmlns:a=\"urn:teste:dados\" "
           "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">" +
           members + "</EnviarResult>";
}

soap::ClientOptions Options(int deadlineMs = 5000) {
    soap::ClientOptions o;
    o.http.deadlineMs = deadlineMs;
    o.http.maxResponseBytes = 64 * 1024;
    return o;
}

const soap::Record &Rec(const Value &v) {
    EXPECT_NE(v.record(), nullptr);
    return *v.record();
}

template <class T> T As(const Value &v) {
    const T *p = std::get_if<T>(&v.data);
    EXPECT_NE(p, nullptr);
    return p ? *p : T();
}

} // namespace

TEST(SoapRequest, EqualsTheGoldenFileAndIsPostedAsSoap11) {
    FakeSoapServer server;
    server.Start();
    server.AnswerFixture("runtime/enviar-answer.xml");
    soap::Client client(IServico, server.Url("/Servico.svc"), Options());
    client.Call(Enviar(), EnviarParams(FullPedido()));

    ASSERT_EQ(server.Requests().size(), 1);
    const fake::SeenRequest r = server.Requests()[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/Servico.svc");
    EXPECT_EQ(r.Header("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_EQ(r.Header("SOAPAction"), "\"urn:teste:servico/IServico/Enviar\"");
    const QByteArray golden = fake::SoapFixture("runtime/enviar-request.xml");
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(r.body.toStdString(), golden.toStdString());
    EXPECT_EQ(fake::XmlDifference(golden, r.body).toStdString(), "");
}

TEST(SoapRequest, RequiredObjectsWithoutValueRefuseTheCallUnsent) {
    const struct {
        const char *name;
        int member;
        const char *path;
    } cases[] = {
        {"decimal", P_Total, "pedido.Total"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeSoapServer server;
        server.Start();
        auto p = FullPedido();
        p->at(c.member) = Value();
        soap::Client client(IServico, server.Url("/"), Options());
        try {
            client.Call(Enviar(), EnviarParams(std::move(p)));
            ADD_FAILURE() << "no exception";
        } catch (const ESoapError &e) {
            EXPECT_EQ(e.kind(), ESoapError::Kind::RefusedRequest);
            EXPECT_TRUE(e.Message().contains(c.path)) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains("Enviar de IServico em 127.0.0.1")) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains("não foi enviada")) << e.Message().toStdString();
        }
        EXPECT_TRUE(server.Requests().isEmpty());
    }
    // An optional object set to nil goes out as nil; so does a nillable parameter without a value.
    soap::Client offline(IServico, QUrl("http://127.0.0.1:9/"));
    auto nilRecord = FullPedido();
    nilRecord->at(P_Principal) = Value::Nil();
    EXPECT_TRUE(offline.WriteRequest(Enviar(), EnviarParams(std::move(nilRecord)))
                    .contains("<a:Principal i:nil=\"true\"/>"));
    std::vector<Value> noPedido = EnviarParams(FullPedido());
    noPedido[0] = Value();
    EXPECT_TRUE(offline.WriteRequest(Enviar(), noPedido).contains("<pedido i:nil=\"true\"/>"));

    // A text with a character XML 1.0 forbids is refused, not cut.
    auto bad = FullPedido();
    bad->at(P_Cliente) = Str("nome\x01");
    try {
        offline.WriteRequest(Enviar(), EnviarParams(std::move(bad)));
        ADD_FAILURE() << "no exception";
    } catch (const ESoapError &e) {
        EXPECT_EQ(e.kind(), ESoapError::Kind::RefusedRequest);
        EXPECT_TRUE(e.Message().contains("pedido.Cliente")) << e.Message().toStdString();
    }
}

TEST(SoapAnswer, ServiceStyleReadsIntoTheStatesFieldByField) {
    FakeSoapServer server;
    server.Start();
    server.AnswerFixture("runtime/enviar-answer.xml");
    soap::Client client(IServico, server.Url("/"), Options());
    const soap::CallResult res = client.Call(Enviar(), EnviarParams(FullPedido()));

    const soap::Record &r = Rec(res.result);
    auto flagged = [&](const soap::Record &rec, int i) {
        return soap::Specified(rec.desc().members[i], rec.at(i));
    };
    // Out of order, flagged even at false and 0.
    EXPECT_TRUE(flagged(r, R_Status));
    EXPECT_EQ(As<bool>(r.at(R_Status)), false);
    EXPECT_TRUE(flagged(r, R_CodigoMensagem));
    EXPECT_EQ(As<qint64>(r.at(R_CodigoMensagem)), 0);
    EXPECT_EQ(As<QString>(r.at(R_Mensagem)), QString("Açúcar & ok"));
    EXPECT_FALSE(flagged(r, R_Total)); // absent
    EXPECT_EQ(As<soap::DateTime>(r.at(R_Quando)).ToString(), "2024-01-01T00:00:00Z");
    EXPECT_EQ(As<soap::Decimal>(r.at(R_Valor)).ToString(), "12345678901234567890.1234");
    EXPECT_EQ(As<qint64>(r.at(R_Tipo)), 1);
    // Present as nil: flagged, holding nil (a boolean nil is never false).
    EXPECT_TRUE(flagged(r, R_Nota));
    EXPECT_TRUE(r.at(R_Nota).isNil());
    EXPECT_TRUE(flagged(r, R_Ok));
    EXPECT_TRUE(r.at(R_Ok).isNil());
    ASSERT_NE(r.at(R_Lista).array(), nullptr);
    ASSERT_EQ(r.at(R_Lista).array()->items.size(), 2u);
    EXPECT_EQ(As<QString>(Rec(r.at(R_Lista).array()->items[0]).at(I_Nome)), "um");
    EXPECT_TRUE(r.at(R_Lista).array()->items[1].isNil());

    const soap::Record &o = Rec(r.at(R_Objeto));
    EXPECT_EQ(As<qint64>(o.at(P_Numero)), std::numeric_limits<qint64>::min());
    EXPECT_EQ(As<bool>(o.at(P_Ativo)), true);
    EXPECT_EQ(As<qint64>(o.at(P_Quantidade)), 12);
    EXPECT_EQ(As<soap::Decimal>(o.at(P_Total)).ToString(), "20.00");
    EXPECT_EQ(As<soap::AnyType>(o.at(P_Extra)),
              (soap::AnyType{"http://www.w3.org/2001/XMLSchema", "int", "42"}));
    EXPECT_TRUE(std::isinf(As<double>(o.at(P_Fator))));
    ASSERT_NE(o.at(P_Codigos).array(), nullptr);
    ASSERT_EQ(o.at(P_Codigos).array()->items.size(), 2u);
    EXPECT_EQ(As<qint64>(o.at(P_Codigos).array()->items[1]), 6);

    // Present as nil: objects, values, texts and arrays alike are flagged
    // (present) and hold nil, no value.
    const int nils[] = {P_Criado, P_Principal, P_Desconto, P_Ref,   P_Cliente, P_Itens,
                        P_Situacao, P_Taxa,    P_Nivel,    P_Versao, P_Marcado};
    for (const int n : nils) {
        SCOPED_TRACE(Pedido.members[n].name);
        EXPECT_TRUE(o.at(n).isNil());
        EXPECT_TRUE(flagged(o, n));
        EXPECT_EQ(o.at(n).record(), nullptr);
        EXPECT_EQ(o.at(n).array(), nullptr);
    }
    // Absent: unflagged.
    EXPECT_FALSE(flagged(o, P_Contador));
    // An enumeration text that matches no literal: never the first one.
    EXPECT_FALSE(flagged(o, P_Estado));
    EXPECT_FALSE(o.at(P_Estado).isSet());

    const QList<soap::Diagnostic> expected = {
        {"EnviarResult.Desconhecido", "elemento desconhecido ignorado"},
        {"EnviarResult.Objeto.Estado", "valor desconhecido da enumeração: \"Desconhecida\""},
    };
    EXPECT_EQ(res.diagnostics, expected);
}

TEST(SoapAnswer, ANilResultIsNoEnvelope) {
    FakeSoapServer server;
    server.Start();
    server.AnswerEnvelope(
        Answer("<EnviarResult xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" i:nil=\"true\"/>"));
    soap::Client client(IServico, server.Url("/"), Options());
    const soap::CallResult r = client.Call(Enviar(), EnviarParams(FullPedido()));
    EXPECT_TRUE(r.result.isNil());
    EXPECT_EQ(r.result.record(), nullptr);
}

TEST(SoapAnswer, BadAnswersFailWithTheirKindAndCause) {
    using K = ESoapError::Kind;
    const QByteArray fault =
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><s:Fault>"
        "<faultcode xmlns:a=\"urn:x\">a:Client</faultcode><faultstring xml:lang=\"pt-BR\">Pedido inválido"
        "</faultstring><detail><Erro>código 17</Erro></detail></s:Fault></s:Body></s:Envelope>";
    QByteArray deep;
    for (int i = 0; i < 80; ++i)
        deep += "<a:Filho>";
    for (int i = 0; i < 80; ++i)
        deep += "</a:Filho>";
    HttpAnswer cut = HttpAnswer::Body(fake::SoapFixture("runtime/enviar-answer.xml"));
    cut.closeAfter = 300;
    HttpAnswer early = HttpAnswer::Body(fake::SoapFixture("runtime/enviar-answer.xml").left(700));
    HttpAnswer late = HttpAnswer::Body(Answer(Result("")));
    late.delayMs = 5000;
    HttpAnswer drip = HttpAnswer::Body(Answer(Result("")));
    drip.dripMs = 40;
    HttpAnswer big =
        HttpAnswer::Body(Answer(Result("<a:Mensagem>" + QByteArray(70000, 'x') + "</a:Mensagem>")));
    const struct {
        const char *name;
        HttpAnswer answer;
        K kind;
        const char *cause;
        int status;
    } cases[] = {
        {"fault with HTTP 500", HttpAnswer::Status(500, fault), K::Fault, "Pedido inválido (a:Client)", 500},
        {"fault with HTTP 200", HttpAnswer::Body(fault), K::Fault, "Pedido inválido", 200},
        {"500 with an HTML page", HttpAnswer::Status(500, "<html><body>Erro</body></html>", "text/html"),
         K::HttpStatus, "HTTP 500", 500},
        {"500 without body", HttpAnswer::Status(500), K::HttpStatus, "HTTP 500", 500},
        {"404", HttpAnswer::Status(404, "não há"), K::HttpStatus, "HTTP 404", 404},
        {"SOAP 1.2 envelope",
         HttpAnswer::Body(
             "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body/></e:Envelope>"),
         K::InvalidAnswer, "SOAP 1.2", 0},
        {"result member in a foreign namespace",
         HttpAnswer::Body(Answer(Result("<b:Status xmlns:b=\"urn:outro\">true</b:Status>"))),
         K::InvalidAnswer, "membro EnviarResult.Status em namespace estranho \"urn:outro\"", 0},
        {"missing result element", HttpAnswer::Body(Answer("")), K::InvalidAnswer,
         "não traz o elemento EnviarResult", 0},
        {"required member missing",
         HttpAnswer::Body(Answer(Result("<a:Objeto><a:Numero>1</a:Numero><a:Total>2.00</a:Total></a:Objeto>"))),
         K::InvalidAnswer, "falta o membro obrigatório EnviarResult.Objeto.Quantidade", 0},
        {"required member of an array item missing",
         HttpAnswer::Body(Answer(Result("<a:Objeto><a:Numero>1</a:Numero><a:Quantidade>1</a:Quantidade>"
                                        "<a:Total>2.00</a:Total></a:Objeto><a:Objeto><a:Numero>1</a:Numero>"
                                        "<a:Quantidade>1</a:Quantidade></a:Objeto>"))),
         K::InvalidAnswer, "falta o membro obrigatório EnviarResult.Objeto.Total", 0},
        {"wrong response element", HttpAnswer::Body(Answer("", "Consultar")), K::InvalidAnswer,
         "ConsultarResponse onde se esperava EnviarResponse", 0},
        {"XML cut by a closed connection", cut, K::Transport, "Falha de comunicação", 0},
        {"document ending early", early, K::InvalidAnswer, "termina antes do fim", 0},
        {"DOCTYPE",
         HttpAnswer::Body("<?xml version=\"1.0\"?><!DOCTYPE s [<!ENTITY x \"xx\">]>" + Answer(Result(""))),
         K::InvalidAnswer, "DOCTYPE", 0},
        {"over the size cap", big, K::InvalidAnswer, "tamanho máximo", 0},
        {"over the depth cap",
         HttpAnswer::Body(Answer(Result("<a:Lista><a:Item>" + deep + "</a:Item></a:Lista>"))),
         K::InvalidAnswer, "aninhamento além de 64 níveis", 0},
        {"int out of range",
         HttpAnswer::Body(Answer(Result("<a:CodigoMensagem>2147483648</a:CodigoMensagem>"))),
         K::InvalidAnswer, "fora da faixa \"2147483648\" em EnviarResult.CodigoMensagem", 0},
        {"decimal with exponent", HttpAnswer::Body(Answer(Result("<a:Valor>1E3</a:Valor>"))),
         K::InvalidAnswer, "decimal inválido \"1E3\"", 0},
        {"decimal with comma", HttpAnswer::Body(Answer(Result("<a:Valor>1,50</a:Valor>"))), K::InvalidAnswer,
         "decimal inválido \"1,50\"", 0},
        {"bad dateTime", HttpAnswer::Body(Answer(Result("<a:Quando>2023-02-29T10:00:00</a:Quando>"))),
         K::InvalidAnswer, "data e hora inválida", 0},
        {"character XML forbids", HttpAnswer::Body(Answer(Result("<a:Mensagem>a&#1;b</a:Mensagem>"))),
         K::InvalidAnswer, "XML malformado", 0},
        {"a late answer", late, K::Timeout, "Tempo esgotado", 0},
        {"a drip", drip, K::Timeout, "Tempo esgotado", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeSoapServer server;
        server.Start();
        server.Answer(c.answer);
        soap::Client client(IServico, server.Url("/"), Options(1000));
        QElapsedTimer t;
        t.start();
        try {
            client.Call(Enviar(), EnviarParams(FullPedido()));
            ADD_FAILURE() << "no exception";
        } catch (const ESoapError &e) {
            EXPECT_EQ(e.kind(), c.kind) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.cause))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains("Enviar")) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains("IServico")) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains("127.0.0.1")) << e.Message().toStdString();
            EXPECT_FALSE(e.Message().contains("s3nh@")) << e.Message().toStdString();
            EXPECT_EQ(e.httpStatus, c.status);
            if (c.kind == K::Fault) {
                EXPECT_EQ(e.faultCode, "a:Client");
                EXPECT_EQ(e.faultString, QString("Pedido inválido"));
                EXPECT_EQ(e.faultDetail, QString("código 17"));
            }
            if (c.kind == K::InvalidAnswer && c.status == 0 && QString(c.name) != "over the size cap")
                EXPECT_GT(e.line, 0);
        }
        if (c.kind == K::Timeout) {
            EXPECT_GE(t.elapsed(), 900);
            EXPECT_LT(t.elapsed(), 5000);
        }
    }
}

TEST(SoapAnswer, ConnectionRefusedIsATransportFailure) {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 port = s.serverPort();
    s.close();
    soap::Client client(IServico, QUrl(QString("http://127.0.0.1:%1/").arg(port)), Options());
    try {
        client.Call(Enviar(), EnviarParams(FullPedido()));
        ADD_FAILURE() << "no exception";
    } catch (const ESoapError &e) {
        EXPECT_EQ(e.kind(), ESoapError::Kind::Transport);
        EXPECT_EQ(
            e.Message(),
            QString("Falha na operação Enviar de IServico: Conexão recusada por 127.0.0.1:%1.").arg(port));
    }
}

TEST(SoapTls, UntrustedRefusedConfiguredAnsweredWrongNameRefused) {
    testca::TestCa ca;
    ASSERT_TRUE(ca.ok()) << ca.error().toStdString();
    QString cert, key, otherCert, otherKey;
    ASSERT_TRUE(ca.Issue("servico", {"IP:127.0.0.1"}, &cert, &key)) << ca.error().toStdString();
    ASSERT_TRUE(ca.Issue("alheio", {"DNS:alheio.exemplo"}, &otherCert, &otherKey))
        << ca.error().toStdString();
    FakeSoapServer good, wrong;
    good.Start(cert, key);
    wrong.Start(otherCert, otherKey);
    good.AnswerFixture("runtime/enviar-answer.xml");
    wrong.AnswerFixture("runtime/enviar-answer.xml");
    soap::ClientOptions trusted = Options();
    trusted.http.caFile = ca.caFile();
    const struct {
        const char *name;
        soap::ClientOptions options;
        FakeSoapServer *server;
        const char *problem;
    } cases[] = {
        {"untrusted", Options(), &good, "autoridade não confiável"},
        {"CA configured", trusted, &good, nullptr},
        {"wrong name", trusted, &wrong, "não corresponde ao nome do servidor"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        soap::Client client(IServico, c.server->Url("/"), c.options);
        try {
            const soap::CallResult r = client.Call(Enviar(), EnviarParams(FullPedido()));
            EXPECT_EQ(c.problem, nullptr);
            EXPECT_NE(r.result.record(), nullptr);
        } catch (const ESoapError &e) {
            ASSERT_NE(c.problem, nullptr) << e.Message().toStdString();
            EXPECT_EQ(e.kind(), ESoapError::Kind::Transport);
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.problem))) << e.Message().toStdString();
        }
    }
}

TEST(SoapCall, ScreenTimerWaitsAndTwoThreadsGetTheirOwnAnswers) {
    FakeSoapServer server;
    server.Start();
    server.Respond([](const fake::SeenRequest &r) {
        // The answer carries the first code the request asked for.
        const qsizetype at = r.body.indexOf(":int>") + 5;
        const QByteArray code = r.body.mid(at, r.body.indexOf('<', at) - at);
        HttpAnswer a =
            HttpAnswer::Body(Answer("<ConsultarResult xmlns:a=\"urn:teste:dados\"><a:CodigoMensagem>" + code +
                                        "</a:CodigoMensagem></ConsultarResult>",
                                    "Consultar"),
                             "text/xml; charset=utf-8");
        a.delayMs = code == "1" ? 300 : 100;
        return a;
    });
    soap::Client client(IServico, server.Url("/"), Options());
    auto ask = [&](qint64 code) {
        soap::Array a;
        a.items.push_back(Int(code));
        const soap::CallResult r = client.Call(Consultar(), {Value::OfArray(std::move(a))});
        return As<qint64>(Rec(r.result).at(R_CodigoMensagem));
    };
    int fired = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++fired; });
    timer.start(5);
    EXPECT_EQ(ask(1), 1);
    EXPECT_EQ(fired, 0);
    timer.stop();

    qint64 first = 0, second = 0;
    std::thread t1([&] { first = ask(1); });
    std::thread t2([&] { second = ask(2); });
    t1.join();
    t2.join();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

namespace {
// Calls Enviar with the full request, the hook recording what it sees; the
// failure the call ended with (none when it succeeded).
std::optional<ESoapError> FailedCall(FakeSoapServer &server, QList<net::HttpExchange> &seen) {
    net::SetHttpHook([&](const net::HttpExchange &x) { seen.append(x); });
    soap::Client client(IServico, server.Url("/"), Options());
    std::optional<ESoapError> failure;
    try {
        client.Call(Enviar(), EnviarParams(FullPedido()));
    } catch (const ESoapError &e) {
        failure = e;
    }
    net::SetHttpHook({});
    return failure;
}
} // namespace

TEST(SoapCall, TheHookSeesSecretsMasked) {
    FakeSoapServer server;
    server.Start();
    server.AnswerFault("s:Client", "Senha s3nh@-secreta recusada");
    QList<net::HttpExchange> seen;
    const std::optional<ESoapError> e = FailedCall(server, seen);
    ASSERT_TRUE(e) << "no exception";
    EXPECT_EQ(e->Message().toStdString(),
              QString("O serviço recusou a operação Enviar de IServico em 127.0.0.1:%1: Senha **** recusada "
                      "(s:Client).")
                  .arg(server.port())
                  .toStdString());
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen[0].requestBody.contains("<a:Senha>****</a:Senha>"));
    EXPECT_TRUE(seen[0].requestBody.contains("<token>****</token>"));
    EXPECT_FALSE(seen[0].requestBody.contains("s3nh@"));
    EXPECT_FALSE(seen[0].responseBody.contains("s3nh@"));
    EXPECT_EQ(seen[0].status, 500);
    // The server still got the real values.
    EXPECT_TRUE(server.Requests()[0].body.contains("<token>tok-123</token>"));
}

// A secret of the request that the service echoes anywhere in its answer
// (fault text, fault code, the HTTP reason phrase) is masked in the error, its
// fields and what the hook sees.
TEST(SoapCall, SecretsEchoedInTheAnswerAreMaskedEverywhere) {
    HttpAnswer reason500 = HttpAnswer::Status(500, "<html>Erro</html>", "text/html");
    reason500.reason = "Senha s3nh@-secreta recusada";
    HttpAnswer reason404 = HttpAnswer::Status(404);
    reason404.reason = "token tok-123 desconhecido";
    const struct {
        const char *name;
        std::function<void(FakeSoapServer &)> answer;
        ESoapError::Kind kind;
        const char *shown;
    } cases[] = {
        {"fault code", [](FakeSoapServer &s) { s.AnswerFault("s:tok-123", "Recusado"); },
         ESoapError::Kind::Fault, "Recusado (s:****)"},
        {"fault code with HTTP 200",
         [](FakeSoapServer &s) { s.AnswerFault("s:s3nh@-secreta", "Recusado", 200); },
         ESoapError::Kind::Fault, "Recusado (s:****)"},
        {"reason phrase of a 500", [&](FakeSoapServer &s) { s.Answer(reason500); },
         ESoapError::Kind::HttpStatus, "HTTP 500 Senha **** recusada"},
        {"reason phrase of a 404", [&](FakeSoapServer &s) { s.Answer(reason404); },
         ESoapError::Kind::HttpStatus, "HTTP 404 token **** desconhecido"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeSoapServer server;
        server.Start();
        c.answer(server);
        QList<net::HttpExchange> seen;
        const std::optional<ESoapError> e = FailedCall(server, seen);
        ASSERT_TRUE(e) << "no exception";
        EXPECT_EQ(e->kind(), c.kind) << e->Message().toStdString();
        EXPECT_TRUE(e->Message().contains(QString::fromUtf8(c.shown))) << e->Message().toStdString();
        for (const QString &field : {e->Message(), e->faultCode, e->faultString, e->faultDetail})
            for (const char *secret : {"s3nh@", "tok-123"})
                EXPECT_FALSE(field.contains(secret)) << field.toStdString();
        ASSERT_EQ(seen.size(), 1);
        for (const char *secret : {"s3nh@", "tok-123"}) {
            EXPECT_FALSE(seen[0].error.contains(secret)) << seen[0].error.toStdString();
            EXPECT_FALSE(seen[0].responseBody.contains(secret));
            EXPECT_FALSE(seen[0].requestBody.contains(secret));
        }
    }
}

namespace {
const soap::MemberDesc enderecoMembers[] = {
    {"logradouro", soap::TypeRef{soap::Kind::String}, soap::Occurrence::Optional},
    {"numero", soap::TypeRef{soap::Kind::Int}, soap::Occurrence::Required},
};
const soap::RecordDesc Endereco{"urn:consulta", "Endereco", enderecoMembers, 2, nullptr};
const soap::ParamDesc consultaParams[] = {{"codigo", soap::TypeRef{soap::Kind::String}},
                                          {"filtro", soap::TypeRef{soap::Kind::Record, &Endereco}}};
const soap::OperationDesc consultaOps[] = {
    {"consulta", consultaParams, 2, "return", soap::TypeRef{soap::Kind::Record, &Endereco}}};
const soap::PortDesc IConsulta{
    "IConsulta", "urn:consulta", "urn:consulta#%operationName%", consultaOps, 1, soap::Style::RpcEncoded};
} // namespace

TEST(SoapRpc, EncodedPartsAreUnqualifiedAndTyped) {
    FakeSoapServer server;
    server.Start();
    server.AnswerEnvelope(
        "<S:Envelope xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:x=\"http://www.w3.org/2001/XMLSchema-instance\"><S:Body>"
        "<n:consultaResponse xmlns:n=\"urn:consulta\"><return x:type=\"n:Endereco\">"
        "<logradouro x:type=\"xsd:string\">Praça da Sé</logradouro><numero>12</numero></return>"
        "</n:consultaResponse></S:Body></S:Envelope>");
    soap::Client client(IConsulta, server.Url("/"), Options());
    auto filtro = std::make_unique<soap::Record>(&Endereco);
    filtro->at(1) = Int(5);
    const soap::CallResult r = client.Call("consulta", {Str("01001000"), Value::OfRecord(std::move(filtro))});
    EXPECT_EQ(As<QString>(Rec(r.result).at(0)), QString("Praça da Sé"));
    EXPECT_EQ(As<qint64>(Rec(r.result).at(1)), 12);
    ASSERT_EQ(server.Requests().size(), 1);
    EXPECT_EQ(server.Requests()[0].Header("SOAPAction"), "\"urn:consulta#consulta\"");
    const QByteArray expected = "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                                "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
                                "<e:Body><c:consulta xmlns:c=\"urn:consulta\" "
                                "e:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
                                "<codigo xsi:type=\"xsd:string\">01001000</codigo><filtro "
                                "xsi:type=\"c:Endereco\"><numero xsi:type=\"xsd:int\">5"
                                "</numero></filtro></c:consulta></e:Body></e:Envelope>";
    EXPECT_EQ(fake::XmlDifference(expected, server.Requests()[0].body).toStdString(), "")
        << server.Requests()[0].body.constData();
}
