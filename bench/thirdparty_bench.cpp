// The third party record's lowest free numeric reference over 100,000 staff
// rows (every reference held up to a gap near the end), through the
// program's call against the same statement run through bare libpq. Prints
// both times and their ratio.
#include "entities/kinds/thirdparty/RegrasTerceiro.h"
#include "BenchSupport.h"
#include "platform/data/Data.h"
#include "support/TestDb.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

namespace {

// Used only in the printed text; the SQL in semeia writes 100000 out again, so a new size must be
// set in both places.
constexpr int kFuncionarios = 100000;
// The answer BM_Referencia expects. It must match the 99000 written in the CASE of semeia.
constexpr int kLacuna = 99000;

PGconn *g_dono = nullptr;
PGconn *g_sessao = nullptr;
data::TDatabase *g_db = nullptr;

void semeia() {
    // The entities come before the staff rows that point at them by id_entidade. lpad fills the
    // number up to 11 digits, so g = 1 gives 00000000001 and each row has its own.
    bench::Exec(g_dono,
                "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, "
                "ativa) SELECT 100000 + g, 100000 + g, 'F', lpad(g::text, 11, '0'), 'PESSOA ' || g, 1 "
                "FROM generate_series(1, 100000) g");
    // Row g holds reference g, except row 99000, which holds none: 1 to 98999 are taken, so the
    // lowest free one is 99000.
    bench::Exec(g_dono,
                "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, situacao, "
                "referencia_numerica) SELECT 100000 + g, 'PESSOA ' || g, 100000 + g, 'TR', 'A', "
                "CASE WHEN g = 99000 THEN NULL ELSE g END FROM generate_series(1, 100000) g");
    // Gives the planner statistics on the rows just loaded, before either side is timed.
    bench::Exec(g_dono, "ANALYZE");
}

void BM_Referencia(benchmark::State &state) {
    for (auto _ : state) {
        const qint64 r = terceiro::ProximaReferenciaNumerica(g_db);
        // A wrong answer marks the benchmark as failed, so a fast but incorrect search cannot pass
        // for a good time. Repeated calls pass only while the call leaves the gap unfilled.
        if (r != kLacuna) state.SkipWithError("wrong reference");
        benchmark::DoNotOptimize(r);
    }
}

void BM_ReferenciaLibpq(benchmark::State &state) {
    for (auto _ : state) {
        // Runs on the connection that g_db also uses, so both sides meet the same session
        // settings.
        PGresult *r = PQexec(g_sessao, terceiro::kSqlProximaReferencia);
        benchmark::DoNotOptimize(PQgetvalue(r, 0, 0));
        PQclear(r);
    }
}

} // namespace

BENCHMARK(BM_Referencia)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);
BENCHMARK(BM_ReferenciaLibpq)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (!bench::StartDatabase()) return 1;
    g_dono = testdb::Connect("vorna");
    bench::RegistroDeParametros(g_dono, false);
    bench::GuardaDePermissoes(g_dono, false);   // the staff rows set no permission
    semeia();
    // Both switches are turned back on before the benchmarks run, so they are off for the seeding
    // alone.
    bench::GuardaDePermissoes(g_dono, true);
    bench::RegistroDeParametros(g_dono, true);
    g_sessao = testdb::Connect("operador");
    g_db = new data::TDatabase;
    g_db->SetHandle(g_sessao);

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter razao;
    benchmark::RunSpecifiedBenchmarks(&razao);
    std::printf("over %d staff rows:\n", kFuncionarios);
    razao.Ratio("lowest free numeric reference vs its statement through libpq (aim 2x):", "BM_Referencia",
                "BM_ReferenciaLibpq");

    // g_db gives up the connection before it is deleted, because main closes it with PQfinish.
    g_db->SetHandle(nullptr);
    delete g_db;
    PQfinish(g_sessao);
    PQfinish(g_dono);
    benchmark::Shutdown();
    return 0;
}
