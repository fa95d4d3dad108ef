// 2,000 webhook requests over 200 keys against the fake service, each
// answered 500 so that every request supersedes the pending row of its key
// and leaves one of its own: log rows per second and statements per request,
// beside the same 2,000 log rows inserted bare through libpq and the same
// 2,000 requests made bare through the HTTP client.
#include "frame/U_Datamodule_Library.h"
#include "integrations/registry/Webhooks_API_Conn.h"
#include "support/FakeHttpServer.h"
#include "support/TestDb.h"
#include "BenchSupport.h"

#include <QApplication>
#include <QThread>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>

namespace {

// ten requests a key, as many as give a steady rate per request
constexpr int kPedidos = 2000;
constexpr int kChaves = 200;

fake::FakeHttpServer *g_servico = nullptr;
PGconn *g_dono = nullptr;
double g_comandos = 0; // statements per request of the last webhook run

long long Transacoes() {
    return testdb::Scalar("SELECT xact_commit FROM pg_stat_database WHERE datname = current_database()")
        .toLongLong();
}

void Limpa() {
    bench::Exec(g_dono, "TRUNCATE vorna_mat.integracao_log");
}

void BM_WebhookLog(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        Limpa();
        integracoes::TConexao conexao;
        QThread::msleep(1100); // the statistics of earlier statements reach the view
        const long long antes = Transacoes();
        state.ResumeTiming();
        for (int i = 0; i < kPedidos; ++i) {
            int status = 0;
            try {
                conexao.RequestJson("QuorvaneWebhooks", "I", "webhook/reclassificacao",
                                    QString::number(i % kChaves), integracoes::RetornaHeadJson("Bench", "insert", "1"),
                                    status, "I", "N");
            } catch (...) {
            }
        }
        state.PauseTiming();
        QThread::msleep(1100);
        g_comandos = double(Transacoes() - antes - 1) / kPedidos;
        state.ResumeTiming();
    }
}

void BM_InsercaoBare(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        Limpa();
        state.ResumeTiming();
        for (int i = 0; i < kPedidos; ++i) {
            const QByteArray id = QByteArray::number(i + 1), chave = QByteArray::number(i % kChaves);
            const char *valores[] = {id.constData(), chave.constData()};
            PGresult *r = PQexecParams(
                g_dono,
                "INSERT INTO vorna_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log,"
                " identificador, chave, situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao)"
                " VALUES ($1, 20, localtimestamp, 'INCLUSÃO', $2, 'Integração Pendente (Servidor)',"
                " '{\"documento\":\"Bench\"}', '{\"status\":\"ERRO\"}', '{\"status\":\"ERRO\"}', 1)",
                2, nullptr, valores, nullptr, nullptr, 0);
            PQclear(r);
        }
    }
}

// The same requests through the HTTP client alone: the share of the round trip.
void BM_HttpBare(benchmark::State &state) {
    net::HttpClient cliente;
    for (auto _ : state) {
        for (int i = 0; i < kPedidos; ++i) {
            try {
                cliente.Post(g_servico->Url("/webhook/reclassificacao"),
                             integracoes::RetornaHeadJson("Bench", "insert", "1").ToJson());
            } catch (...) {
            }
        }
    }
}

} // namespace

BENCHMARK(BM_HttpBare)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_InsercaoBare)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_WebhookLog)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!bench::StartDatabase()) return 1;
    g_dono = testdb::Connect("vorna");
    fake::FakeHttpServer servico;
    servico.Start();
    servico.Answer(fake::HttpAnswer::Status(500, R"({"status":"ERRO","message":"fora"})"));
    g_servico = &servico;
    testdb::Exec("INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario) VALUES"
                 " (10, 'QuorvaneWebhooks', $1, 'erp')",
                 {servico.Url("/").toString()});
    testdb::Exec("INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,"
                 " stored_procedure) VALUES (20, 10, 'Reclassificacao', 'webhook/reclassificacao')");
    PGconn *sessao = testdb::Connect("operador");
    auto *dm = new TDataModule_Library(nullptr);
    dm->Database1->SetHandle(sessao);

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter razao;
    benchmark::RunSpecifiedBenchmarks(&razao);
    razao.Ratio("webhook requests logged / bare inserts (aim: within 3x)", "BM_WebhookLog", "BM_InsercaoBare");
    razao.Ratio("webhook requests logged / bare HTTP requests", "BM_WebhookLog", "BM_HttpBare");
    const auto w = razao.median.find("BM_WebhookLog");
    if (w != razao.median.end() && w->second.first > 0)
        std::printf("webhook log: %.0f rows per second, %.1f statements per request\n",
                    kPedidos * 1000.0 / w->second.first, g_comandos);

    dm->Database1->SetHandle(nullptr);
    dm->Free();
    PQfinish(sessao);
    PQfinish(g_dono);
    benchmark::Shutdown();
    return 0;
}
