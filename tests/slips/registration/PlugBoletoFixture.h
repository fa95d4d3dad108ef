// What the registration client's tests share: a query of the test's
// connection, opened; the service's stand-in (a fake https server on
// 127.0.0.1 under a test authority, its token file and the ERP_PLUGBOLETO_*
// settings) and a responder that queries and prints slips as the service does.
#pragma once

#include "platform/data/Data.h"
#include "support/FakeHttpServer.h"
#include "support/TestCa.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>

#include <memory>

namespace plugboletotest {

inline std::unique_ptr<data::TQuery> Consulta(const QString &sql) {
    auto q = std::make_unique<data::TQuery>();
    q->DatabaseName = "Data_Base";
    q->SQL() = QStringList{sql};
    q->Open();
    return q;
}

inline const QByteArray kToken = "0123456789abcdef0123456789abcdef";
inline const QByteArray kPdf = "%PDF-1.4\nslip\n%%EOF\n";

inline fake::HttpAnswer JsonAnswer(const QByteArray &body, int status = 200) {
    fake::HttpAnswer a = fake::HttpAnswer::Body(body, "application/json");
    a.status = status;
    a.reason = status == 200 ? "OK" : "Erro";
    return a;
}

// The service's settings point at the server (started here with a
// certificate of the authority) and the token written into the folder; false
// with the reason when the authority could not be made.
inline bool ConfiguraServicoPlugBoleto(fake::FakeHttpServer &servidor, testca::TestCa &ca, const QTemporaryDir &dir,
                                       QString &erro) {
    QString cert, key;
    if (!ca.ok() || !ca.Issue("servico", {"IP:127.0.0.1"}, &cert, &key)) {
        erro = ca.error();
        return false;
    }
    servidor.Start(cert, key);
    QFile t(dir.filePath("token"));
    if (!t.open(QIODevice::WriteOnly)) {
        erro = t.errorString();
        return false;
    }
    t.write(kToken + "\n");
    t.close();
    t.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString base = servidor.Url("/").toString().chopped(1);
    qputenv("ERP_PLUGBOLETO_URL", base.toUtf8());
    qputenv("ERP_PLUGBOLETO_URL_PDF", base.toUtf8());
    qputenv("ERP_PLUGBOLETO_CNPJ_SH", "99888777000166");
    qputenv("ERP_PLUGBOLETO_TOKEN_ARQUIVO", dir.filePath("token").toUtf8());
    qputenv("ERP_PLUGBOLETO_CA", ca.caFile().toUtf8());
    qputenv("ERP_PLUGBOLETO_ESPERA_MS", "10");
    qputenv("ERP_PLUGBOLETO_TENTATIVAS", "5");
    qputenv("ERP_PLUGBOLETO_TEMPO_MS", "5000");
    return true;
}

inline void LimpaConfiguracaoPlugBoleto() {
    for (const char *v : {"ERP_PLUGBOLETO_URL", "ERP_PLUGBOLETO_URL_PDF", "ERP_PLUGBOLETO_CNPJ_SH",
                          "ERP_PLUGBOLETO_TOKEN_ARQUIVO", "ERP_PLUGBOLETO_CA", "ERP_PLUGBOLETO_ESPERA_MS",
                          "ERP_PLUGBOLETO_TENTATIVAS", "ERP_PLUGBOLETO_TEMPO_MS"})
        qunsetenv(v);
}

// The service's queries of registered slips and its batch print: a slip's
// status by its id ("" = no slip), the print's protocol "PROT-1" ready after
// `espera` polls with the PDF kPdf.
struct Servico {
    QMap<QString, QString> situacoes;
    int espera = 2;
    int prontos = 0;
    fake::HttpAnswer operator()(const fake::SeenRequest &r) {
        const QString caminho = QString::fromUtf8(r.path);
        if (r.method == "GET" && caminho.startsWith("/api/v1/boletos?")) {
            QJsonArray dados;
            const QString ids = caminho.section('=', 1);
            for (const QString &id : ids.split(',')) {
                const QString s = situacoes.value(id);
                if (s.isEmpty()) continue;
                dados.append(QJsonObject{{"idintegracao", id}, {"situacao", s}, {"motivo", "Conta inexistente"}});
            }
            return JsonAnswer(QJsonDocument(QJsonObject{{"_dados", dados}}).toJson());
        }
        if (r.method == "POST" && caminho == "/api/v1/boletos/impressao/lote")
            return JsonAnswer(R"({"_status":"sucesso","_dados":{"protocolo":"PROT-1"}})");
        if (r.method == "GET" && caminho == "/api/v1/boletos/impressao/lote/PROT-1") {
            if (prontos++ < espera) return JsonAnswer(R"({"_status":"processando"})");
            return fake::HttpAnswer::Body(kPdf, "application/pdf");
        }
        return JsonAnswer("{}", 404);
    }
};

} // namespace plugboletotest
