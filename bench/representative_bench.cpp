// The clients of a sales agent with 10,000 client links and 25,000 clients
// of his regions not linked yet: "Selecionar Todos" then "Exclui" on the
// clients tab, and "Todos" in the add-clients dialog, each against libpq
// running the one statement that does the same (an UPDATE of the ticked keys
// as an array, an INSERT … SELECT). The round trips of each action are
// counted in a traced run of their own.
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/representative/U_Entidade2_Representante.h"
#include "entities/kinds/representative/U_Entidade2_Representante_Adiciona_Cliente.h"
#include "BenchSupport.h"
#include "SessaoBench.h"
#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

// Times two bulk actions of the agent's screen and, beside each, a single SQL statement with the
// same effect. Two connections share the work: g_dono seeds, restores and counts, while g_sessao
// runs the bare statements and is the one traced for round trips. Each pass calls Restaura first,
// so the benchmarks can run in any order, and NaTela drives the real forms through scripted
// dialogs with only the action itself on the clock. main ends by repeating both actions under a
// trace and printing the counts and ratios.
constexpr int kLigados = 10000;   // the work is per link: more links only add time
constexpr int kSoltos = 25000;
constexpr int kAgente = 9001;

PGconn *g_dono = nullptr;
PGconn *g_sessao = nullptr;
// Left for the summary that main prints: the round trips come from the traced runs, the link
// counts below from the last timed pass. A benchmark left out by a filter leaves its count at 0.
int g_viagensExclui = 0, g_viagensTodos = 0;
qint64 g_excluidos = 0, g_incluidos = 0;

void semeia() {
    // The username is the upper case of the session user "operador", the same form that
    // upper(session_user) gives in the libpq UPDATE.
    bench::Exec(g_dono, "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, username, tipo, "
                        "permite_incluir_agente) VALUES (101, 'Marta', 'OPERADOR', 'PR', 1)");
    bench::Exec(g_dono, "INSERT INTO vorna_ven.setup_entidade VALUES (1, 'OPERADOR')");
    bench::Exec(g_dono, "INSERT INTO vorna_ven.item_setup_entidade (id_setup_entidade, id_tipo_entidade, "
                        "permissao_cadastro, permissao_full, altera_cpf_cnpj) SELECT 1, id_tipo_entidade, 1, 0, 1 "
                        "FROM vorna_ven.tipo_entidade");
    // Entity id, entity code and agent code are all 9001, so kAgente opens the entity while the
    // same number finds the agent's links and regions.
    bench::Exec(g_dono, "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, "
                        "cep, ativa, data_cadastro, usuario) VALUES (9001, 9001, 'J', '11.222.333/0001-81', "
                        "'REPRESENTAÇÕES ALFA LTDA', '78005-100', 1, DATE '2026-12-01', 'OPERADOR')");
    bench::Exec(g_dono, "INSERT INTO vorna_ven.relacionamento_entidade SELECT "
                        "nextval('vorna_ven.sq_relacionamento_entidade'), 9001, id_tipo_entidade FROM "
                        "vorna_ven.tipo_entidade WHERE codigo_tipo_entidade = 2");
    bench::Exec(g_dono, "INSERT INTO vorna_fin.representante (codigo_representante, id_entidade, razao_social, "
                        "tipo_agente) VALUES (9001, 9001, 'REPRESENTAÇÕES ALFA LTDA', 'V')");
    bench::Exec(g_dono, "INSERT INTO vorna_fin.setor_venda VALUES (1, 'CENTRO-OESTE')");
    // Regions 9001 to 9010, all given to the agent by the next statement. Clients are spread over
    // them by g % 10 (g = 10 falls in 9001, g = 9 in 9010), so no client is outside the agent's
    // regions.
    bench::Exec(g_dono, "INSERT INTO vorna_fin.regiao_venda (sequencial_regiao_venda, descricao, nome, "
                        "sequencial_setor_venda) SELECT 9000 + g, 'REGIÃO ' || g, 'REGIÃO ' || g, 1 FROM "
                        "generate_series(1, 10) g");
    bench::Exec(g_dono, "INSERT INTO vorna_fin.regiao_representante SELECT g, 9001, 9000 + g FROM generate_series(1, 10) g");
    bench::Exec(g_dono, ("INSERT INTO vorna_fin.cliente (codigo_cliente, razao_social, sequencial_regiao_venda) SELECT "
                         "100000 + g, 'CLIENTE ' || g, 9001 + g % 10 FROM generate_series(1, " +
                         std::to_string(kLigados + kSoltos) + ") g")
                            .c_str());
    // Link g joins client 100000 + g, so the seeded links have exactly the ids 1 to kLigados.
    // Restaura, the key array of BM_LibpqExclui and the count in BM_Todos rely on that range.
    bench::Exec(g_dono, ("INSERT INTO vorna_fin.cliente_representante (id_cliente_representante, codigo_cliente, "
                         "codigo_representante) SELECT g, 100000 + g, 9001 FROM generate_series(1, " +
                         std::to_string(kLigados) + ") g")
                            .c_str());
    // The next id drawn is 100001, well above kLigados: a link added by a benchmark can neither
    // collide with a seeded one nor escape the DELETE in Restaura, which goes by id. The sequence
    // is not set back between passes and need not be.
    bench::Exec(g_dono, "SELECT setval('vorna_fin.sq_cliente_representante', 100000)");
    bench::Exec(g_dono, "ANALYZE");
}

// The links back as seeded: the first kLigados clients linked and active, no
// other (set-up again: without the parameter log, as the seeding).
void Restaura() {
    bench::RegistroDeParametros(g_dono, false);
    bench::Exec(g_dono, ("DELETE FROM vorna_fin.cliente_representante WHERE id_cliente_representante > " +
                         std::to_string(kLigados)).c_str());
    bench::Exec(g_dono, "UPDATE vorna_fin.cliente_representante SET data_exclusao = NULL, usuario_exclusao = NULL "
                        "WHERE data_exclusao IS NOT NULL");
    bench::RegistroDeParametros(g_dono, true);
    // Clears the dead row versions left by the previous pass and refreshes the planner's
    // statistics, so that later passes do not pay for earlier ones. VACUUM cannot run inside a
    // transaction block, so g_dono must have none open here.
    bench::Exec(g_dono, "VACUUM ANALYZE vorna_fin.cliente_representante");
}

// Expects a query that returns one row with a whole number first; a failed query gives -1, which
// cannot be mistaken for a count.
qint64 Conta(const char *sql) {
    PGresult *r = PQexec(g_dono, sql);
    const qint64 n = PQresultStatus(r) == PGRES_TUPLES_OK ? std::stoll(PQgetvalue(r, 0, 0)) : -1;
    PQclear(r);
    return n;
}

// Opens the agent's screen on the entity screen and runs `age` on it while it
// is shown; the screen is closed without saving afterwards.
void NaTela(const std::function<void(TF_Entidade2_Representante *)> &age) {
    ui::ScriptedDialogs dialogos;
    auto *entidade = ui::CreateForm<TF_Entidade2_Detalhe>(nullptr);
    entidade->PreparaDetalhe(kAgente, false);
    entidade->situacao = "A";
    auto *f = ui::CreateForm<TF_Entidade2_Representante>(nullptr);
    // Called for each form shown modally, and entered again while `age` is still running when the
    // action opens the add-clients dialog. That dialog is confirmed at once, the agent's screen
    // gets the action, and other forms are left alone.
    dialogos.OnModal = [&](ui::TCustomForm *form) {
        if (auto *d = dynamic_cast<TF_Entidade2_Representante_Adiciona_Cliente *>(form)) {
            d->B_OK->Click(); // "Todos" is the dialog's choice when it opens
            return;
        }
        if (form != f) return;
        age(f);
        // Queued only after `age` has returned, so that the action's own question does not take
        // this No; it is meant for the question on closing.
        dialogos.Answer(ui::mrNo);
        f->SetModalResult(ui::mrCancel);
    };
    f->ShowModal();
    f->Free();
    // The database is reached through the entity screen, so this comes before that form is freed.
    // The commit makes changes still pending visible to g_dono, whose counts run on another
    // connection.
    data::TDatabase *db = entidade->qryEntidade->Database();
    if (db->InTransaction()) db->Commit();
    entidade->Free();
}

// "Selecionar Todos", then "Exclui" (its question answered Yes).
void SelecionaTodosExclui(TF_Entidade2_Representante *f) {
    f->MarcaClientes(1);
    f->b_del_clienteClick(nullptr);
}

void BM_SelecionaTodosExclui(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        Restaura();
        NaTela([&](TF_Entidade2_Representante *f) {
            // The clock runs only inside this callback, leaving out the opening and closing of the
            // screen. Pause and resume must stay paired: the callback ends paused, and the pass
            // resumes after counting.
            state.ResumeTiming();
            SelecionaTodosExclui(f);
            state.PauseTiming();
        });
        // Counted over the whole table, which Restaura left without any stamped link: 10000 means
        // that every seeded link was stamped.
        g_excluidos = Conta("SELECT count(*) FROM vorna_fin.cliente_representante WHERE data_exclusao IS NOT NULL");
        state.ResumeTiming();
    }
}

void BM_LibpqExclui(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        Restaura();
        // The keys as one array literal, "{1,2,...,10000}", about 49 kB of text sent as a single
        // parameter. It is built while the clock is stopped, so only the statement is timed.
        std::string chaves = "{";
        for (int i = 1; i <= kLigados; ++i)
            chaves += (i > 1 ? "," : "") + std::to_string(i);
        chaves += "}";
        state.ResumeTiming();
        const char *v[] = {chaves.c_str()};
        PGresult *r = PQexecParams(g_sessao,
                                   "UPDATE VORNA_FIN.CLIENTE_REPRESENTANTE SET DATA_EXCLUSAO = vorna.data_servidor(), "
                                   "USUARIO_EXCLUSAO = upper(session_user::text) WHERE ID_CLIENTE_REPRESENTANTE = "
                                   "ANY($1::numeric[]) AND DATA_EXCLUSAO IS NULL",
                                   1, nullptr, v, nullptr, nullptr, 0);
        // The message belongs to the result, so it is read before PQclear frees it.
        if (PQresultStatus(r) != PGRES_COMMAND_OK) state.SkipWithError(PQresultErrorMessage(r));
        PQclear(r);
    }
}

void BM_Todos(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        Restaura();
        NaTela([&](TF_Entidade2_Representante *f) {
            state.ResumeTiming();
            // Returns once the add dialog has closed, its OK clicked by the handler in NaTela;
            // opening that dialog is therefore part of the time.
            f->b_add_clienteClick(nullptr);
            state.PauseTiming();
        });
        // Ids above kLigados are the links added in this pass; 25000 means that all the unlinked
        // clients were taken.
        g_incluidos = Conta(("SELECT count(*) FROM vorna_fin.cliente_representante WHERE id_cliente_representante > " +
                             std::to_string(kLigados)).c_str());
        state.ResumeTiming();
    }
}

void BM_LibpqTodos(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        Restaura();
        state.ResumeTiming();
        // Agent, region and sector. A 0 turns its filter off, which leaves the agent's own
        // regions, the block history and the existing links to decide: client 110000 is skipped as
        // already linked, 110001 in region 9002 passes the region and link tests. A link stamped
        // as removed still counts as existing.
        const char *v[] = {"9001", "0", "0"};
        PGresult *r = PQexecParams(
            g_sessao,
            // the dialog's own statement for "Todos", with its values
            "INSERT INTO VORNA_FIN.CLIENTE_REPRESENTANTE (ID_CLIENTE_REPRESENTANTE, CODIGO_CLIENTE, "
            "CODIGO_REPRESENTANTE) SELECT nextval('vorna_fin.sq_cliente_representante'), C.CODIGO_CLIENTE, $1 FROM "
            "VORNA_FIN.CLIENTE C WHERE ($2 = 0 OR C.SEQUENCIAL_REGIAO_VENDA = $2) AND ($3 = 0 OR "
            "C.SEQUENCIAL_REGIAO_VENDA IN (SELECT RV.SEQUENCIAL_REGIAO_VENDA FROM VORNA_FIN.REGIAO_VENDA RV WHERE "
            "RV.SEQUENCIAL_SETOR_VENDA = $3)) AND NOT EXISTS (SELECT 1 FROM VORNA_FIN.HISTORICO_BLOQUEIO_CLIENTE H "
            "WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND H.TIPO = 'B' AND H.ID_HISTORICO_BLOQUEIO = (SELECT "
            "MAX(H2.ID_HISTORICO_BLOQUEIO) FROM VORNA_FIN.HISTORICO_BLOQUEIO_CLIENTE H2 WHERE H2.CODIGO_CLIENTE = "
            "C.CODIGO_CLIENTE)) AND NOT EXISTS (SELECT 1 FROM VORNA_FIN.CLIENTE_REPRESENTANTE X WHERE "
            "X.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND X.CODIGO_REPRESENTANTE = $1) AND C.SEQUENCIAL_REGIAO_VENDA IN "
            "(SELECT RR.SEQUENCIAL_REGIAO_VENDA FROM VORNA_FIN.REGIAO_REPRESENTANTE RR JOIN VORNA_FIN.REGIAO_VENDA "
            "RV ON RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA WHERE RR.CODIGO_REPRESENTANTE = $1 AND "
            "RR.SEQUENCIAL_REGIAO_REPRESENTANT > 0) ORDER BY C.CODIGO_CLIENTE",
            3, nullptr, v, nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_COMMAND_OK) state.SkipWithError(PQresultErrorMessage(r));
        PQclear(r);
    }
}

} // namespace

// One pass per repetition, three repetitions: each costs a full restore, and the repetitions show
// the spread.
BENCHMARK(BM_SelecionaTodosExclui)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_LibpqExclui)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Todos)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_LibpqTodos)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::SessaoBiblioteca biblioteca;
    // semeia takes no argument and works through g_dono, so Abre has to set that connection before
    // calling it.
    if (!biblioteca.Abre("operador", g_dono, semeia)) return 1;
    g_sessao = biblioteca.sessao;

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter razao;
    benchmark::RunSpecifiedBenchmarks(&razao);

    // round trips, each action in a traced run of its own
    Restaura();
    NaTela([](TF_Entidade2_Representante *f) {
        // The trace wraps the action alone, so the queries that open and close the screen are not
        // counted.
        g_viagensExclui = bench::Comandos(g_sessao, [f] { SelecionaTodosExclui(f); });
    });
    Restaura();
    NaTela([](TF_Entidade2_Representante *f) {
        g_viagensTodos = bench::Comandos(g_sessao, [f] { f->b_add_clienteClick(nullptr); });
    });
    std::printf("agent with %d client links and %d unlinked clients: \"Exclui\" stamped %lld links in %d round "
                "trips, \"Todos\" added %lld links in %d round trips (libpq: one statement each)\n",
                kLigados, kSoltos, (long long)g_excluidos, g_viagensExclui, (long long)g_incluidos, g_viagensTodos);
    // Uses the results that the reporter gathered during the run, so it has to follow
    // RunSpecifiedBenchmarks.
    razao.Ratio("\"Selecionar Todos\" + \"Exclui\" vs one UPDATE of the keys (aim 2x):", "BM_SelecionaTodosExclui",
                "BM_LibpqExclui");
    razao.Ratio("\"Todos\" in the add dialog vs one INSERT ... SELECT (aim 2x):", "BM_Todos", "BM_LibpqTodos");
    benchmark::Shutdown();
    return 0;
}
