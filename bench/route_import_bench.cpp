// The Ravex route import ("Processa Retorno") of one window of 50 routes of
// 30 orders each against the service's fake on 127.0.0.1: manifests a
// second, and the statements a route and an order take (constant: the same
// few per order however many routes), beside the same rows written bare (the
// manifest, its routing return, and each order's link and return row, a route
// a transaction). Each run starts from orders on no manifest.
#include "integrations/tripmonitor/U_IntegracaoMonitoramentoViagens.h"
#include "BenchSupport.h"
#include "SessaoBench.h"
#include "support/FakeHttpServer.h"
#include "support/FakeRavex.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// Both the import and Bare take their sizes from these two, 1,500 orders in all. The order numbers
// run from 1 to kRotas * kPedidos, so that product must stay within the 6,000 orders Semeia
// inserts.
constexpr int kRotas = 50, kPedidos = 30;   // a steady rate a route; more only add time
// Start of the imported window. The pointer that Prepara writes as the text '27/12/2026 08:00:00'
// is this same moment, and main dates the fake's routes from it, so all three have to move
// together.
const QDateTime kJanela(QDate(2026, 12, 27), QTime(8, 0, 0));
PGconn *g_dono = nullptr;
PGconn *g_sessao = nullptr;
fake::FakeHttpServer *g_servidor = nullptr;

// Runs once, inside Abre, before g_dono is set, which is why the connection comes as a parameter.
// Vehicle 70 carries the plate the fake's routes name and is the code Bare writes; id_api_ravex 60
// is the API row Prepara inserts.
void Semeia(PGconn *c) {
    bench::Exec(c, "INSERT INTO vorna_ven.parametros (codigo_empresa, layout_integracao, id_api_ravex, frete_padrao)"
                   " VALUES (1, 'X', 60, '3') ON CONFLICT (codigo_empresa) DO UPDATE SET layout_integracao = 'X',"
                   " id_api_ravex = 60, frete_padrao = '3'");
    bench::Exec(c, "INSERT INTO vorna_fro.equipamento (codigo, descricao, placa, tipo_rodado, ativo_inativo)"
                   " VALUES (70, 'TRUCK', 'ABC-1D23', '01', 'A')");
    bench::Exec(c, "INSERT INTO vorna_ven.pedido (sequencial_pedido, codigo_empresa, situacao)"
                   " SELECT i, 1, 'A' FROM generate_series(1, 6000) i");
    // Gives the planner row counts for the freshly filled tables, so neither side is measured on
    // plans made for empty ones.
    bench::Exec(c, "ANALYZE");
}

// The registry pointing at the fake, the orders free again and the window's pointer back.
void Prepara() {
    // The address comes from the running fake, so g_servidor must be set and started before the
    // first call.
    const std::string url = g_servidor->Url("/ravex").toString().toStdString();
    bench::Exec(g_dono, "DELETE FROM vorna_mat.integracao_log");
    // Undoes the three columns that both ways of writing set on an order. The deletes after it let
    // Bare insert its fixed ids, 1 to 50 for routes and 1 to 1,500 for order rows, again in each
    // run.
    bench::Exec(g_dono, "UPDATE vorna_ven.pedido SET sequencial_romaneio = NULL, usuario_inclusao_romaneio = NULL,"
                        " data_inclusao_romaneio = NULL");
    bench::Exec(g_dono, "DELETE FROM vorna_ven.retorno_roteirizador_pedido");
    bench::Exec(g_dono, "DELETE FROM vorna_ven.retorno_roteirizador");
    bench::Exec(g_dono, "DELETE FROM vorna_ven.romaneio");
    bench::Exec(g_dono, "DELETE FROM vorna_mat.integracao_recurso");
    bench::Exec(g_dono, "DELETE FROM vorna_mat.integracao_api");
    bench::Exec(g_dono, ("INSERT INTO vorna_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)"
                         " VALUES (60, 'Ravex', '" + url + "', 'rv-bench', 'rv-bench-senha')").c_str());
    bench::Exec(g_dono, "INSERT INTO vorna_mat.integracao_recurso (id_integracao_recurso, id_integracao_api,"
                        " nome_recurso, stored_procedure, ponteiro_integracao) VALUES"
                        " (61, 60, 'Authenticate', '/token', NULL),"
                        " (62, 60, 'obterRotas', '/rotas?', '27/12/2026 08:00:00'),"
                        " (63, 60, 'obterItensRota', '/rotas/:id_rota/itens', NULL)");
}

// Set again by each Importa; main copies it right after the counting run, before the benchmark
// overwrites it.
int g_manifestos = 0;

// Drives the screen without showing it: the handlers are called by hand, and the company is set
// before FormShow runs. The closing count goes over g_dono, so it stays out of the statements main
// counts on the user's session, though its time is part of the benchmark.
void Importa() {
    TF_IntegracaoMonitoramentoViagens tela(nullptr);
    // A fixed clock, 29/12/2026 08:00, later than every route of the fake, so a run doesn't depend
    // on the day it is made.
    tela.Agora = [] { return kJanela.addDays(2); };
    tela.vCodigoEmpresa = 1;
    tela.FormShow(&tela);
    tela.btnProcessaRetornoClick(nullptr);
    PGresult *r = PQexec(g_dono, "SELECT count(*) FROM vorna_ven.romaneio");
    g_manifestos = std::atoi(PQgetvalue(r, 0, 0));
    PQclear(r);
}

// The same rows, written bare on the user's connection.
void Bare() {
    // One route sends BEGIN, two inserts, three statements for each of its 30 orders and COMMIT:
    // 94 statements, so 4,700 for the 50 routes, or about 3.13 an order.
    for (int rota = 1; rota <= kRotas; ++rota) {
        bench::Exec(g_sessao, "BEGIN");
        const std::string r = std::to_string(rota);
        bench::Exec(g_sessao, ("INSERT INTO vorna_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa,"
                               " data_importacao, nome_arquivo, situacao) VALUES (" + r +
                               ", 1, LOCALTIMESTAMP, 'Retorno Integração RAVEX', 'F')")
                                  .c_str());
        // 152.34 km is the fake's 152,340 metres, and the route number serves as manifest, return
        // and Ravex id alike.
        bench::Exec(g_sessao, ("INSERT INTO vorna_ven.romaneio (sequencial_romaneio, id_integracao_ravex,"
                               " id_retorno_roteirizador, codigo_empresa, codigo_veiculo, km_final) VALUES (" +
                               r + ", '" + r + "', " + r + ", 1, 70, 152.34)")
                                  .c_str());
        for (int i = 1; i <= kPedidos; ++i) {
            // Gives each route its own block of orders: route 2 starts at 31 and route 50 ends at
            // 1,500. main numbers the fake's items by the same formula.
            const std::string p = std::to_string((rota - 1) * kPedidos + i);
            // The row lock is held until the route's COMMIT, across the insert and the update that
            // follow.
            bench::Exec(g_sessao, ("SELECT 1 FROM vorna_ven.pedido WHERE sequencial_pedido = " + p + " FOR UPDATE").c_str());
            bench::Exec(g_sessao, ("INSERT INTO vorna_ven.retorno_roteirizador_pedido (id_retorno_roteirizador_pedido,"
                                   " id_retorno_roteirizador, codigo_empresa, placa, ordem_carregamento,"
                                   " sequencial_pedido) VALUES (" + p + ", " + r + ", 1, 'ABC-1D23', 1, " + p + ")")
                                      .c_str());
            bench::Exec(g_sessao, ("UPDATE vorna_ven.pedido SET sequencial_romaneio = " + r +
                                   ", usuario_inclusao_romaneio = UPPER(SESSION_USER),"
                                   " data_inclusao_romaneio = LOCALTIMESTAMP WHERE sequencial_pedido = " + p)
                                      .c_str());
        }
        bench::Exec(g_sessao, "COMMIT");
    }
}

void BM_ImportaRotas(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        Prepara();
        state.ResumeTiming();
        Importa();
    }
    // The library divides this by the elapsed time. One iteration imports the 50 routes once, so
    // the figure holds for the single iteration registered below.
    state.counters["manifestos/s"] = benchmark::Counter(kRotas, benchmark::Counter::kIsRate);
}

void BM_InsercoesBare(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        Prepara();
        state.ResumeTiming();
        Bare();
    }
}

} // namespace

// Real time is used because waiting for the database server is not CPU time of this process. The
// names are also the keys main gives to Ratio.
BENCHMARK(BM_InsercoesBare)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_ImportaRotas)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::SessaoBiblioteca sessao;
    if (!sessao.Abre("operador", Semeia)) return 1;
    g_dono = sessao.dono;
    g_sessao = sessao.sessao;
    fake::FakeRavex ravex;
    for (int rota = 1; rota <= kRotas; ++rota) {
        QJsonArray itens;
        for (int i = 1; i <= kPedidos; ++i)
            itens.append(QJsonObject{{"pedido", QJsonObject{{"numero", (rota - 1) * kPedidos + i}, {"ordemCarregamento", i}}}});
        // Routes fall a minute apart, from 08:01 to 08:50 on the window's first day.
        ravex.Rota(kJanela.addSecs(rota * 60),
                   QJsonObject{{"id", rota}, {"distanciaAjustadaemMetros", 152340},
                               {"veiculo", QJsonObject{{"Placa", "ABC-1D23"}}}},
                   itens);
    }
    fake::FakeHttpServer servidor;
    // The handler keeps a reference to ravex, which is declared before the server and therefore
    // destroyed after it.
    servidor.Respond([&ravex](const fake::SeenRequest &r) { return ravex.Responde(r); });
    servidor.Start();
    g_servidor = &servidor;

    // Statements are counted in a separate run of each side before any timing, with Prepara
    // outside the count.
    Prepara();
    const int comandos = bench::Comandos(sessao.sessao, [] { Importa(); });
    const int importados = g_manifestos;
    Prepara();
    const int bare = bench::Comandos(sessao.sessao, [] { Bare(); });

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter razao;
    benchmark::RunSpecifiedBenchmarks(&razao);
    razao.Ratio("route import / the same rows written bare (aim: within 3x)", "BM_ImportaRotas", "BM_InsercoesBare");
    std::printf("route import of %d routes of %d orders: %d manifests, %d statements (%.2f an order; bare %.2f)\n",
                kRotas, kPedidos, importados, comandos, double(comandos) / (kRotas * kPedidos),
                double(bare) / (kRotas * kPedidos));
    benchmark::Shutdown();
    return 0;
}
