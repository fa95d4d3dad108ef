// The collection-instruction screen over 2,000 open titles (and 200): a
// search, every title marked and added with one dialog, then "Confirmar",
// which writes one instruction row per entry in one transaction; against
// libpq drawing the same keys and inserting the same rows in one
// transaction. Prints entries per second, round trips per entry of the
// confirm, and the ratio of the two.
#include "BenchSupport.h"
#include "Viagens.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/ui/ScriptedDialogs.h"
#include "receivables/titles/U_Instrucao_Titulo.h"
#include "support/TestDb.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>
#include <string>

namespace {

// Compares confirming collection instructions on the screen with inserting the same rows by libpq,
// at two sizes. The owner connection g_dono seeds and resets the data, while g_sessao carries the
// measured work of both sides, because main hands it to the data module. One form, g_tela, serves
// all the runs, and Titulos rebuilds the titles before each iteration so that both sides start
// from the same state. Entry and round-trip counts wait in arrays until main prints them.
PGconn *g_dono = nullptr;
PGconn *g_sessao = nullptr;
TF_Instrucao_Titulo *g_tela = nullptr;
// Slot 0 belongs to the 2,000-entry run and slot 1 to the 200-entry run, here and in g_entradas.
long g_viagens[2] = {0, 0};
int g_entradas[2] = {0, 0};

// Lays down the fixed rows once. Later code relies on some of its keys: client 10 and billing kind
// 2 in Titulos, and instruction 6 in both benchmarks.
void semeia() {
    using bench::Exec;
    Exec(g_dono, "INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES (1, 'Empresa', 1)");
    Exec(g_dono, "INSERT INTO vorna.usuario_empresa (usuario, codigo_empresa) VALUES ('OPERADOR', 1)");
    Exec(g_dono, "INSERT INTO vorna_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$')");
    Exec(g_dono, "INSERT INTO vorna_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
                 "VALUES (1, 'DUP', 'Duplicata')");
    Exec(g_dono, "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, ativa) VALUES "
                 "(10, 10, 'Cliente', '33000167000101', 1)");
    Exec(g_dono, "INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, razao_social, cidade) VALUES "
                 "(10, 10, 'CASA BOI GORDO', 'Cuiabá')");
    Exec(g_dono, "INSERT INTO vorna_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (2, 'Carteira', 'CA')");
    Exec(g_dono, "INSERT INTO vorna_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento) VALUES "
                 "(6, 'Protestar', 0)");
    Exec(g_dono, "UPDATE vorna.config_vorna SET moeda_nacional = 1, ativa_log_auditoria = 0");
}

// Leaves exactly n titles, numbered 1 to n, and no instructions; the libpq side uses its loop
// counter as the title key because of that. Instructions go first, since they refer to titles.
// Title 95, for example, is worth 195 and falls due in 5 days.
void Titulos(int n) {
    bench::Exec(g_dono, "DELETE FROM vorna_fin.instrucao_titulo");
    bench::Exec(g_dono, "DELETE FROM vorna_fin.titulo_receber");
    const std::string sql =
        "INSERT INTO vorna_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, "
        "codigo_cliente, numero_titulo, sequencial_especie_titulo, origem, data_emissao, data_vencimento, valor, "
        "codigo_indice, id_especie_cobranca, usuario_criacao) SELECT g, 1, 1, 10, 'NF' || g, 1, 'D', current_date, "
        "current_date + (g % 90), 100 + g % 1000, 1, 2, 'OPERADOR' FROM generate_series(1, " +
        std::to_string(n) + ") g";
    bench::Exec(g_dono, sql.c_str());
    // Refreshes the statistics, so that a 200-title run is not planned with the figures of a
    // 2,000-title one.
    bench::Exec(g_dono, "ANALYZE vorna_fin.titulo_receber");
}

// Search, every title marked and added (one dialog), confirmed.
void BM_TelaConfirma(benchmark::State &state, int n) {
    const int i = n >= 2000 ? 0 : 1;
    for (auto _ : state) {
        state.PauseTiming();
        Titulos(n);
        // The form is reused, so its show handler is run again to start each iteration after the
        // titles were replaced.
        g_tela->FormShow(g_tela);
        g_tela->Edit_Instrucao->SetText(QStringLiteral("6"));
        // Setting the text moves no focus, so the exit handler is called by hand to process the
        // code typed.
        g_tela->Edit_InstrucaoExit(g_tela->Edit_Instrucao);
        state.ResumeTiming();
        g_tela->B_Pesquisa->Click();
        g_tela->b_seleciona->Click();
        // Opens the one dialog, which the handler installed in main answers with mrOk.
        g_tela->b_adiciona->Click();
        g_entradas[i] = g_tela->Q_Instrucao->RecordCount();
        {
            // Lives in its own block, so that the round trips counted are those of the confirm
            // alone and not of the search or the adding.
            bench::ContadorViagens c(g_sessao, &g_viagens[i]);
            g_tela->b_confirmar->Click();
        }
    }
    // An invariant rate multiplies n by the iterations before dividing by the time: 2,000 entries
    // in half a second show as 4,000 per second.
    state.counters["entradas/s"] = benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate);
}

// The same rows by libpq: each key drawn from the sequence and each row
// inserted, in one transaction.
void BM_LibpqInsere(benchmark::State &state, int n) {
    for (auto _ : state) {
        state.PauseTiming();
        Titulos(n);
        state.ResumeTiming();
        // One transaction spans the whole loop, so the inserts share a single commit, as in the
        // confirm they are compared with.
        bench::Exec(g_sessao, "BEGIN");
        for (int k = 1; k <= n; ++k) {
            // The key takes a round trip of its own, so each entry costs two: 2,000 entries make
            // 4,000 between BEGIN and COMMIT.
            PGresult *r = PQexec(g_sessao, "SELECT nextval('vorna_fin.sq_instrucao_titulo')");
            // Copied into a string because PQclear frees the memory that PQgetvalue points to.
            const std::string chave = PQgetvalue(r, 0, 0);
            PQclear(r);
            const std::string titulo = std::to_string(k);
            const char *v[] = {chave.c_str(), titulo.c_str()};
            r = PQexecParams(g_sessao,
                             "INSERT INTO vorna_fin.instrucao_titulo (sequencial_instrucao_receber, "
                             "codigo_instrucao_cobranca, sequencial_titulo_receber, data, usuario, complemento, "
                             "observacao, seq_conta_corrente, usuario_criacao, data_criacao) VALUES ($1, 6, $2, "
                             "current_date, (SELECT oid::integer FROM pg_roles WHERE rolname = session_user), '.', "
                             "'.', NULL, upper(session_user), localtimestamp(0))",
                             2, nullptr, v, nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_COMMAND_OK) state.SkipWithError(PQresultErrorMessage(r));
            PQclear(r);
        }
        bench::Exec(g_sessao, "COMMIT");
    }
    state.counters["entradas/s"] = benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

// one name per size, so that the ratio finds each size's median
#define INSTRUCOES(f, n)                                                                                            \
    BENCHMARK_CAPTURE(f, n, n)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3)
// Registers the name BM_TelaConfirma/2000, which main looks up for the ratio. Wall time is used,
// since the CPU time of this process would miss the work done by the server.
INSTRUCOES(BM_TelaConfirma, 2000);
INSTRUCOES(BM_TelaConfirma, 200);
INSTRUCOES(BM_LibpqInsere, 2000);
INSTRUCOES(BM_LibpqInsere, 200);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!bench::StartDatabase()) return 1;
    g_dono = testdb::Connect("vorna");
    bench::RegistroDeParametros(g_dono, false);
    semeia();
    bench::RegistroDeParametros(g_dono, true);
    g_sessao = testdb::Connect("operador");
    auto *dm = new TDataModule_Library(nullptr);
    // The screen's statements now travel over g_sessao, the connection that the round-trip counter
    // watches and the libpq side uses.
    dm->Database1->SetHandle(g_sessao);
    ui::ScriptedDialogs dialogos;
    // Accepts each modal form at once, so that no click waits for a user.
    dialogos.OnModal = [](ui::TCustomForm *f) { f->SetModalResult(ui::mrOk); };
    g_tela = ui::CreateForm<TF_Instrucao_Titulo>(nullptr);

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter razao;
    benchmark::RunSpecifiedBenchmarks(&razao);
    // A size left out by a filter keeps zero entries and is skipped, which also avoids dividing by
    // zero.
    for (int i = 0; i < 2; ++i)
        if (g_entradas[i] > 0)
            std::printf("confirm of %d entries: %ld round trips, %.2f per entry\n", g_entradas[i], g_viagens[i],
                        double(g_viagens[i]) / g_entradas[i]);
    razao.Ratio("instruction screen, 2,000 entries added and confirmed vs libpq inserting them:",
                "BM_TelaConfirma/2000", "BM_LibpqInsere/2000");
    razao.Ratio("the same with 200 entries:", "BM_TelaConfirma/200", "BM_LibpqInsere/200");

    // The form goes before the data module whose connection it works through. The handle is then
    // detached, and main closes both connections itself.
    g_tela->Free();
    dm->Database1->SetHandle(nullptr);
    dm->Free();
    PQfinish(g_sessao);
    PQfinish(g_dono);
    benchmark::Shutdown();
    return 0;
}
