// The blocking HTTP client against a scripted server on 127.0.0.1.
#include "platform/net/Http.h"
#include "support/FakeHttpServer.h"
#include "support/TestCa.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTimer>
#include <gtest/gtest.h>

#include <thread>

using fake::FakeHttpServer;
using fake::HttpAnswer;
using net::EHttpError;
using net::HttpClient;
using net::HttpOptions;

namespace {

HttpOptions Options(int deadlineMs = 5000, qint64 maxBytes = 1 << 20) {
    HttpOptions o;
    o.deadlineMs = deadlineMs;
    o.maxResponseBytes = maxBytes;
    return o;
}

// A port on which nothing listens.
quint16 ClosedPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    const quint16 p = s.serverPort();
    s.close();
    return p;
}

} // namespace

TEST(HttpClient, PostSendsMethodHeadersAndBodyAndReturnsTheAnswer) {
    FakeHttpServer server;
    server.Start();
    HttpAnswer a = HttpAnswer::Body("<ok/>", "text/xml; charset=utf-8");
    a.headers.emplaceBack("X-Resposta", "1");
    server.Answer(a);

    HttpClient client(Options());
    const net::HttpResponse r =
        client.Post(server.Url("/servico"), "çorpo", {{"Content-Type", "text/xml"}, {"SOAPAction", "\"a\""}});
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "<ok/>");
    EXPECT_EQ(r.Header("x-resposta"), "1");

    ASSERT_EQ(server.Requests().size(), 1);
    const fake::SeenRequest seen = server.Requests().first();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.path, "/servico");
    EXPECT_EQ(seen.body, QByteArray("çorpo"));
    EXPECT_EQ(seen.Header("Content-Type"), "text/xml");
    EXPECT_EQ(seen.Header("SOAPAction"), "\"a\"");
    EXPECT_TRUE(seen.Header("Cookie").isEmpty());
}

TEST(HttpClient, GetSendsNoBody) {
    FakeHttpServer server;
    server.Start();
    server.Answer(HttpAnswer::Body("{}", "application/json"));
    HttpClient client(Options());
    EXPECT_EQ(client.Get(server.Url("/cep/01001000"), {{"Accept", "application/json"}}).body, "{}");
    ASSERT_EQ(server.Requests().size(), 1);
    EXPECT_EQ(server.Requests()[0].method, "GET");
    EXPECT_EQ(server.Requests()[0].path, "/cep/01001000");
    EXPECT_TRUE(server.Requests()[0].body.isEmpty());
}

TEST(HttpClient, FailuresThrowWithTheirKindAndAPortugueseText) {
    struct Case {
        const char *name;
        HttpAnswer answer;
        EHttpError::Kind kind;
        const char *inMessage;
        int status;
    };
    HttpAnswer redirect = HttpAnswer::Status(302);
    redirect.headers.emplaceBack("Location", "/outro");
    HttpAnswer big = HttpAnswer::Body(QByteArray(5000, 'x'));
    HttpAnswer bigNoLength = big;
    bigNoLength.noContentLength = true;
    HttpAnswer cut = HttpAnswer::Body(QByteArray(800, 'y'));
    cut.closeAfter = 100;
    const Case cases[] = {
        {"404", HttpAnswer::Status(404, "<html>não há</html>", "text/html"), EHttpError::Kind::Status,
         "HTTP 404", 404},
        {"500 with body", HttpAnswer::Status(500, "<falha/>", "text/xml"), EHttpError::Kind::Status,
         "HTTP 500", 500},
        {"500 without body", HttpAnswer::Status(500), EHttpError::Kind::Status, "HTTP 500", 500},
        {"redirect not followed", redirect, EHttpError::Kind::Status, "redirecionamento", 302},
        {"over the cap by its length", big, EHttpError::Kind::TooLarge, "tamanho máximo de 1000", 0},
        {"over the cap while read", bigNoLength, EHttpError::Kind::TooLarge, "tamanho máximo de 1000", 0},
        {"closed mid-body", cut, EHttpError::Kind::Transport, "Falha de comunicação com 127.0.0.1", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeHttpServer server;
        server.Start();
        server.Answer(c.answer);
        HttpClient client(Options(5000, 1000));
        try {
            client.Post(server.Url("/s"), "x");
            ADD_FAILURE() << "no exception";
        } catch (const EHttpError &e) {
            EXPECT_EQ(e.kind(), c.kind) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.inMessage))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains("127.0.0.1")) << e.Message().toStdString();
            EXPECT_EQ(e.status(), c.status);
            if (c.status) {
                EXPECT_EQ(e.body(), c.answer.body);
            }
            EXPECT_FALSE(e.Message().contains("<")) << "the body stays out of the message";
        }
        // A redirect is reported, never followed.
        EXPECT_EQ(server.Requests().size(), 1);
    }
}

TEST(HttpClient, RefusedConnectionAndBadAddresses) {
    HttpClient client(Options());
    const quint16 port = ClosedPort();
    try {
        client.Post(QUrl(QString("http://127.0.0.1:%1/").arg(port)), "x");
        ADD_FAILURE() << "no exception";
    } catch (const EHttpError &e) {
        EXPECT_EQ(e.kind(), EHttpError::Kind::Refused);
        EXPECT_EQ(e.Message(), QString("Conexão recusada por 127.0.0.1:%1.").arg(port));
    }
    for (const char *url : {"ftp://127.0.0.1/x", "", "http:///semhost", "file:///etc/passwd"}) {
        SCOPED_TRACE(url);
        try {
            client.Get(QUrl(url));
            ADD_FAILURE() << "no exception";
        } catch (const EHttpError &e) {
            EXPECT_EQ(e.kind(), EHttpError::Kind::Request);
            EXPECT_TRUE(e.Message().startsWith("Endereço de serviço inválido")) << e.Message().toStdString();
        }
    }
}

TEST(HttpClient, ALateAnswerAndADripBothEndAtTheDeadline) {
    HttpAnswer late = HttpAnswer::Body("tarde");
    late.delayMs = 5000;
    HttpAnswer drip = HttpAnswer::Body(QByteArray(200, 'z'));
    drip.dripMs = 50; // a byte every 50 ms: the answer would take over 10 s
    HttpAnswer silence;
    silence.silence = true;
    const struct {
        const char *name;
        HttpAnswer answer;
    } cases[] = {{"late", late}, {"drip", drip}, {"silence", silence}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeHttpServer server;
        server.Start();
        server.Answer(c.answer);
        HttpClient client(Options(800));
        QElapsedTimer t;
        t.start();
        try {
            client.Post(server.Url("/"), "x");
            ADD_FAILURE() << "no exception";
        } catch (const EHttpError &e) {
            EXPECT_EQ(e.kind(), EHttpError::Kind::Timeout);
            EXPECT_EQ(e.Message(),
                      QString("Tempo esgotado aguardando a resposta de 127.0.0.1:%1 (prazo de 0.8 s).")
                          .arg(server.port()));
        }
        EXPECT_GE(t.elapsed(), 700);
        EXPECT_LT(t.elapsed(), 4000);
    }
}

TEST(HttpClient, TheCallerWaitsWithoutRunningItsEvents) {
    FakeHttpServer server;
    server.Start();
    HttpAnswer a = HttpAnswer::Body("ok");
    a.delayMs = 300;
    server.Answer(a);
    int fired = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++fired; });
    timer.start(10);
    bool posted = false;
    QTimer::singleShot(0, [&] { posted = true; });
    HttpClient client(Options());
    EXPECT_EQ(client.Post(server.Url("/"), "x").body, "ok");
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(posted);
    timer.stop();
    QCoreApplication::processEvents();
    EXPECT_TRUE(posted);
}

TEST(HttpClient, TwoThreadsAtOnceGetTheirOwnAnswers) {
    FakeHttpServer server;
    server.Start();
    server.Respond([](const fake::SeenRequest &r) {
        HttpAnswer a = HttpAnswer::Body("resposta " + r.body);
        a.delayMs = r.body == "1" ? 300 : 50;
        return a;
    });
    HttpClient client(Options());
    QByteArray first, second;
    std::thread t1([&] { first = client.Post(server.Url("/"), "1").body; });
    std::thread t2([&] { second = client.Post(server.Url("/"), "2").body; });
    t1.join();
    t2.join();
    EXPECT_EQ(first, "resposta 1");
    EXPECT_EQ(second, "resposta 2");
}

TEST(HttpClient, TheHookSeesEachExchangeWithSecretsMasked) {
    FakeHttpServer server;
    server.Start();
    server.Answer(HttpAnswer::Body("token=s3gr&do ecoado"));
    QList<net::HttpExchange> seen;
    net::SetHttpHook([&](const net::HttpExchange &x) { seen.append(x); });
    HttpClient client(Options());
    QUrl url = server.Url("/api");
    url.setQuery("token=s3gr%26do");
    client.Post(url, "<Senha>s3gr&amp;do</Senha><Outro>s3gr&do</Outro>",
                {{"Authorization", "Basic dXN1YXJpbzpzZWdyZWRv"}, {"X-Chave", "s3gr&do"}}, {"s3gr&do"});
    server.Answer(HttpAnswer::Status(500, "<erro>s3gr&do</erro>"));
    EXPECT_THROW(client.Post(url, "s3gr&do", {}, {"s3gr&do"}), EHttpError);
    net::SetHttpHook({});

    ASSERT_EQ(seen.size(), 2);
    for (const net::HttpExchange &x : seen) {
        QByteArray all = x.url.toUtf8() + x.requestBody + x.responseBody;
        for (const auto &h : x.requestHeaders)
            all += h.second;
        EXPECT_FALSE(all.contains("s3gr")) << all.constData();
        EXPECT_FALSE(all.contains("dXN1YXJpbzpzZWdyZWRv"));
        EXPECT_EQ(x.method, "POST");
    }
    EXPECT_EQ(seen[0].requestBody, "<Senha>****</Senha><Outro>****</Outro>");
    EXPECT_EQ(seen[0].status, 200);
    EXPECT_EQ(seen[0].responseBody, "token=**** ecoado");
    EXPECT_TRUE(seen[0].error.isEmpty());
    EXPECT_EQ(seen[1].status, 500);
    EXPECT_TRUE(seen[1].error.contains("HTTP 500"));
}

TEST(HttpClient, HttpsIsVerifiedWithTheSystemStoreAndTheConfiguredAuthority) {
    testca::TestCa ca;
    ASSERT_TRUE(ca.ok()) << ca.error().toStdString();
    QString goodCert, goodKey, otherCert, otherKey;
    ASSERT_TRUE(ca.Issue("servidor", {"IP:127.0.0.1"}, &goodCert, &goodKey)) << ca.error().toStdString();
    ASSERT_TRUE(ca.Issue("outro", {"DNS:outro.exemplo"}, &otherCert, &otherKey)) << ca.error().toStdString();
    FakeHttpServer good, wrongName;
    good.Start(goodCert, goodKey);
    wrongName.Start(otherCert, otherKey);
    good.Answer(HttpAnswer::Body("seguro"));
    wrongName.Answer(HttpAnswer::Body("seguro"));

    HttpOptions trusted = Options();
    trusted.caFile = ca.caFile();
    const struct {
        const char *name;
        HttpOptions options;
        FakeHttpServer *server;
        const char *problem; // empty: answered
    } cases[] = {
        {"authority not trusted", Options(), &good, "autoridade não confiável"},
        {"authority configured", trusted, &good, ""},
        {"wrong name", trusted, &wrongName, "não corresponde ao nome do servidor"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        HttpClient client(c.options);
        try {
            EXPECT_EQ(client.Post(c.server->Url("/"), "x").body, "seguro");
            EXPECT_STREQ(c.problem, "");
        } catch (const EHttpError &e) {
            EXPECT_EQ(e.kind(), EHttpError::Kind::Tls);
            EXPECT_TRUE(e.Message().startsWith("Falha na conexão segura com 127.0.0.1"))
                << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.problem))) << e.Message().toStdString();
            EXPECT_STRNE(c.problem, "");
        }
    }
}

TEST(HttpClient, AnUnreadableAuthorityFileIsRefusedBeforeSending) {
    HttpOptions o = Options();
    o.caFile = "/nao/existe/ca.pem";
    HttpClient client(o);
    try {
        client.Get(QUrl("https://127.0.0.1:1/"));
        ADD_FAILURE() << "no exception";
    } catch (const EHttpError &e) {
        EXPECT_EQ(e.kind(), EHttpError::Kind::Request);
        EXPECT_TRUE(e.Message().contains("/nao/existe/ca.pem"));
    }
}
