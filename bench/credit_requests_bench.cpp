// The credit-limit request register over 500,000 requests of 100,000
// clients spread over two years: the search of a year's period for every
// client, from the click to the first screenful held, against libpq running
// the same statement with the same values through a cursor and fetching a
// screenful.
#include "entities/kinds/client/U_Solicita_Alteracao_Limite_Credito.h"
#include "BenchSupport.h"
#include "SessaoBench.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>

namespace {

// These two counts only feed the printed summary. The seeding statements carry their own 500000
// and 100000, so a change of size has to be made in both places.
constexpr int kSolicitacoes = 500000;
constexpr int kClientes = 100000;
constexpr int kTela = 50;

PGconn *g_dono = nullptr;
PGconn *g_sessao = nullptr;
TF_Solicita_Alteracao_Limite_Credito *g_lista = nullptr;
int g_linhasLista = 0, g_linhasCursor = 0;

// Runs from inside Abre and uses g_dono, which must therefore be connected by then. Request g
// falls 126 seconds times g after 1 January 2025, so the last lands on 31 December 2026 at 04:00.
// Each client gets five requests, and the cycles of 4 states and 7 origins combine in all 28 ways.
void semeia() {
    bench::Exec(g_dono,
                "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, ativa)"
                " SELECT g, g, 'J', lpad(g::text, 14, '0'), 'CLIENTE ' || g, 1 FROM generate_series(1, 100000) g");
    bench::Exec(g_dono, "INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, tipo_pessoa, cgc, razao_social)"
                        " SELECT g, g, 'J', lpad(g::text, 14, '0'), 'CLIENTE ' || g FROM generate_series(1, 100000) g");
    // two years of requests, one every two minutes or so, of every state and origin
    bench::Exec(g_dono,
                "INSERT INTO vorna_fin.limite_solicitacao (id_limite_solicitacao, codigo_cliente, data, usuario,"
                " valor_solicitado, situacao, motivo, origem, data_situacao) SELECT g, 1 + g % 100000,"
                " TIMESTAMP '2025-01-01' + g * interval '126 seconds', 'OPERADOR', 100 + g % 5000,"
                " (ARRAY['P','E','A','C'])[1 + g % 4], 'MOTIVO ' || g, (ARRAY['MA','TE','EN','ES','PD','PW','FC'])[1 + g % 7],"
                " TIMESTAMP '2025-01-01' + g * interval '126 seconds' FROM generate_series(1, 500000) g");
    // The update on conflict leaves the control switched on even where company 1 already has its
    // row.
    bench::Exec(g_dono, "INSERT INTO vorna_ven.parametros (codigo_empresa, ativar_controle_anali_credito) VALUES (1, 1)"
                        " ON CONFLICT (codigo_empresa) DO UPDATE SET ativar_controle_anali_credito = 1");
    bench::Exec(g_dono, "INSERT INTO vorna_ven.permissao_analise_credito VALUES (1, 'OPERADOR', 1) ON CONFLICT DO NOTHING");
    // Gives the planner statistics for the rows just inserted before any statement is timed.
    bench::Exec(g_dono, "ANALYZE");
}

void BM_PesquisaRegistro(benchmark::State &state) {
    for (auto _ : state) {
        g_lista->B_LocalizaClick(g_lista);
        // Reads a value of the current row inside the timed part, so a search counts only once its
        // data can be used.
        benchmark::DoNotOptimize(g_lista->MainTable->FieldByName("VALOR_SOLICITADO").AsCurrency());
        g_linhasLista = g_lista->MainTable->LoadedCount();
    }
}

// Takes the statement and values from the list's own table, so a search must already have run.
// This benchmark is registered first and relies on the one main makes.
void BM_CursorLibpq(benchmark::State &state) {
    g_linhasCursor = bench::CursorPrimeiraTela(state, g_sessao, bench::DaConsulta(g_lista->MainTable.get()), kTela);
}

} // namespace

BENCHMARK(BM_CursorLibpq)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(BM_PesquisaRegistro)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

int main(int argc, char **argv) {
    // Must precede QApplication, which chooses its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::SessaoBiblioteca biblioteca;
    if (!biblioteca.Abre("operador", g_dono, semeia)) return 1;
    g_sessao = biblioteca.sessao;
    ui::ScriptedDialogs dialogos;
    g_lista = ui::CreateForm<TF_Solicita_Alteracao_Limite_Credito>(nullptr);
    // A year from the middle of the two seeded ones: at one request every 126 seconds, about
    // 250,000 of the 500,000 rows match.
    g_lista->edtDataInicio->SetDate(QDate(2025, 7, 1));
    g_lista->edtDataFinal->SetDate(QDate(2026, 6, 30));
    g_lista->edtCodigoCliente->SetText(QStringLiteral("0"));
    g_lista->B_LocalizaClick(g_lista); // the statement the libpq runs repeat

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter razao;
    benchmark::RunSpecifiedBenchmarks(&razao);
    std::printf("over %d requests of %d clients, a year for every client: the search held %d rows, the cursor "
                "fetched %d\n",
                kSolicitacoes, kClientes, g_linhasLista, g_linhasCursor);
    razao.Ratio("request register, search to first screenful vs a bare cursor's first screenful (aim 2x):",
                "BM_PesquisaRegistro", "BM_CursorLibpq");
    // The form goes before the session, which biblioteca holds until main returns.
    g_lista->Free();
    benchmark::Shutdown();
    return 0;
}
