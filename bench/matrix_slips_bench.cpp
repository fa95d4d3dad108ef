// 1,000 slips on pre-printed forms laid out and sent to a device (/dev/null)
// through the host's slip query and the Bradesco form, their numbers and
// marks stored in one transaction: pages per second.
#include "BenchSupport.h"

#include "frame/U_Rotinas_Banco.h"
#include "host/ConsultaBoletosMatricial.h"
#include "platform/data/Data.h"
#include "slips/runs/U_BoletosMatricial.h"

#include <QApplication>

namespace {

// One session as operador serves both the INSERT that lists the slips and, through db's handle,
// the query that prints them.
PGconn *g_conn = nullptr;
// Must agree with the literal 1000 in both generate_series calls, or the page check in the loop
// fails.
constexpr int kBoletos = 1000;

// Amounts and due dates vary by title: title 61 is worth 40 + 61 + 0.25 = 101.25 and falls due on
// 2026-12-02, as 61 % 60 = 1. ANALYZE comes last so that the planner's statistics cover the rows
// just inserted.
const char *kMundo = R"SQL(
INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, cnpj) VALUES (1, 'Frigorífico Teste Ltda', '12457836000107');
INSERT INTO vorna_fin.cliente (codigo_cliente, tipo_pessoa, cgc, razao_social, cep, endereco, numero, bairro, cidade, uf)
VALUES (1, 'J', '27.865.757/0001-02', 'Açougue Pantanal Ltda', '78700-100', 'Rua Dom Pedro II', '1200', 'Centro',
        'Rondonópolis', 'MT');
INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, valor_minimo_boleto,
       taxa_adicional, observacao) VALUES (1, 'Bradesco', 'CO', 237, 50, 2.5, 'Cobrar mora diária');
INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
       numero_titulo, data_emissao, data_vencimento, valor, codigo_indice, origem, manual, id_especie_cobranca,
       codigo_banco, mora_diaria, usuario_criacao, data_criacao)
SELECT g, 1, 1, 1, 'B-' || g, DATE '2026-12-01', DATE '2026-12-01' + (g % 60), 40 + g % 900 + 0.25, 1, 'D', 1, 1,
       237, 0.5, 'OPERADOR', DATE '2026-12-01'
  FROM generate_series(1, 1000) g;
ANALYZE;
)SQL";

void BM_MilBoletosNoDispositivo(benchmark::State &state) {
    for (auto _ : state) {
        // The clock stands still while the list of slips, the query and the printer are prepared.
        // The query is handed over with its text and parameter set but not opened.
        state.PauseTiming();
        LimpaClausulaIn(10);
        bench::Exec(g_conn, "INSERT INTO vorna.clausula_in (chave, numero) SELECT 10, g FROM generate_series(1, 1000) g");
        data::TQuery consulta;
        consulta.SetSQLText(SqlBoletosMatricial());
        consulta.ParamByName(QStringLiteral("NUMERO_PRIMEIRO_BOLETO")).SetValue(1000);
        TRDprint impressora;
        state.ResumeTiming();
        ImprimeBoletosNotaSaidaBradesco(consulta, impressora);
        state.PauseTiming();
        // One page per slip is the rule, checked off the clock.
        if (impressora.Impressora().Paginas().size() != size_t(kBoletos)) state.SkipWithError("not every slip printed");
        // The timer must be running when an iteration ends, because the next one begins by pausing
        // it.
        state.ResumeTiming();
    }
    // Slips of all iterations over the elapsed seconds: 5 iterations in 2 s give 5000 / 2 = 2500
    // pages per second.
    state.counters["paginas_por_segundo"] =
        benchmark::Counter(double(kBoletos) * state.iterations(), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_MilBoletosNoDispositivo)->Unit(benchmark::kMillisecond)->Repetitions(3)->UseRealTime();

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ERP_IMPRESSORA_MATRICIAL", "/dev/null");
    QApplication app(argc, argv);
    if (!bench::StartDatabase()) return 1;
    PGconn *dono = testdb::Connect("vorna");
    bench::Exec(dono, kMundo);
    PQfinish(dono);
    g_conn = testdb::Connect("operador");
    data::TDatabase db;
    db.DatabaseName = "Data_Base";
    db.SetHandle(g_conn);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // db outlives the connection until main returns, so it must let go of the handle before
    // PQfinish frees it.
    db.SetHandle(nullptr);
    PQfinish(g_conn);
    testdb::Drop(testdb::Name());
    return 0;
}
