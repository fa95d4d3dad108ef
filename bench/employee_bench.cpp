// The employee record over 100,000 staff rows: opening the screen on one
// entity (its rows and dismissal history; the other pages are built and
// read when they first show) and saving a changed row with its checks
// (duplicate employment, numeric reference of another entity, registration
// number of the company, the login), each against the same statements run through bare libpq;
// and its cost objects over 20,000 active ones in three levels: the grid
// opened with its levels and "Selecionar Todos", against libpq running the
// same select, one INSERT ... SELECT and the select again. Prints both
// times and their ratio.
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/employee/U_Entidade2_Funcionario.h"
#include "BenchSupport.h"
#include "SessaoBench.h"
#include "Viagens.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kFuncionarios = 100000;
constexpr int kEntidade = 50001;
constexpr int kObjetosCusto = 20000;

PGconn *g_dono = nullptr;
PGconn *g_sessao = nullptr;
TF_Entidade2_Detalhe *g_entidade = nullptr;

void semeia() {
    bench::Exec(g_dono,
                "INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social) VALUES (91, 'BENCH UM'), "
                "(92, 'BENCH DOIS') ON CONFLICT DO NOTHING");
    bench::Exec(
        g_dono,
        "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, ativa, "
        "data_cadastro, usuario) SELECT 100000 + g, 100000 + g, 'F', lpad(g::text, 11, '0'), 'PESSOA ' || g, "
        "1, DATE '2026-01-01', 'OPERADOR' FROM generate_series(1, 100000) g");
    // The rights guard lets the owner's rows through unchecked, but only
    // after turning each row of some 250 columns into JSON (about 23 s over
    // these rows): it is off while they go in, on again before the user
    // connects, so every save the benchmarks make passes it as a clerk's does.
    bench::Exec(g_dono, "ALTER TABLE vorna_rh.funcionario DISABLE TRIGGER funcionario_protege_permissoes");
    bench::Exec(
        g_dono,
        "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, codigo_empresa, "
        "codigo_re, situacao, referencia_numerica, aprovacao_modo, liberacao_modo, aprovacao_orcamento) "
        "SELECT 100000 + g, 'PESSOA ' || g, 100000 + g, 'PR', 91 + g % 2, g, 'A', g % 900000, 'N', 'N', 'N' "
        "FROM generate_series(1, 100000) g");
    bench::Exec(g_dono, "ALTER TABLE vorna_rh.funcionario ENABLE TRIGGER funcionario_protege_permissoes");
    // 20 roots, 50 branches under each, 19 leaves under each branch (the
    // rest), every one active
    bench::Exec(
        g_dono,
        "INSERT INTO vorna_ger.objeto_custo (codigo_objeto_custo, descricao, ativo, classificacao) "
        "SELECT 500000 + g, 'OBJETO ' || g, 1, CASE WHEN g <= 20 THEN g::text WHEN g <= 1020 THEN "
        "((g - 21) / 50 + 1)::text || '.' || ((g - 21) % 50 + 1)::text ELSE ((g - 1021) / 950 + 1)::text "
        "|| '.' || ((g - 1021) / 19 % 50 + 1)::text || '.' || ((g - 1021) % 19 + 1)::text END "
        "FROM generate_series(1, 20000) g");
    bench::Exec(
        g_dono,
        "ANALYZE vorna_fis.empresa, vorna_ven.entidade, vorna_rh.funcionario, vorna_ger.objeto_custo");
}

// The statements the screen runs to open and to save, as libpq runs them
// (the allowed companies, subordinates, dependants and files are read when
// their pages show).
const char *kAbre[] = {
    "SELECT 1 FROM PG_ROLES R WHERE (R.ROLNAME = 'VORNA_ADMIN' OR R.ROLNAME = 'vorna_admin') AND "
    "PG_HAS_ROLE(SESSION_USER, R.OID, 'MEMBER')",
    "SELECT F.*, E.CEP, E.ENDERECO, EM.RAZAO_SOCIAL FROM VORNA_RH.FUNCIONARIO F JOIN VORNA_FIS.EMPRESA EM ON "
    "EM.CODIGO_EMPRESA = F.CODIGO_EMPRESA LEFT JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE "
    "WHERE "
    "F.ID_ENTIDADE = $1 AND F.TIPO = 'PR' ORDER BY F.DATA_DEMISSAO DESC NULLS FIRST",
    "SELECT CODIGO_FUNCIONARIO, CODIGO_RE, CODIGO_EMPRESA, DATA_ADMISSAO, DATA_DEMISSAO FROM "
    "VORNA_RH.FUNCIONARIO WHERE ID_ENTIDADE = $1 AND TIPO = 'PR' AND DATA_DEMISSAO IS NOT NULL ORDER BY "
    "DATA_DEMISSAO DESC",
    "SELECT UTILIZA_FOLHA_PAGAMENTO FROM VORNA.CONFIG_VORNA",
};
const char *kGrava[] = {
    "SELECT 1 FROM VORNA_RH.FUNCIONARIO WHERE COALESCE(REFERENCIA_NUMERICA, 0) = $2 AND ID_ENTIDADE <> $1 "
    "LIMIT 1",
    "SELECT UPPER(NOME) FROM VORNA_RH.FUNCIONARIO WHERE CODIGO_EMPRESA = 91 AND CODIGO_RE = $3 AND "
    "CODIGO_FUNCIONARIO <> $1 LIMIT 1",
    "UPDATE VORNA_RH.FUNCIONARIO SET CNH = $2::text WHERE CODIGO_FUNCIONARIO = $1",
    "SELECT 1 FROM VORNA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = $1 AND ID_TIPO_ENTIDADE = 17",
};

void Roda(const char *sql, std::vector<std::string> valores) {
    std::vector<const char *> v;
    for (const std::string &s : valores)
        v.push_back(s.c_str());
    PGresult *r = PQexecParams(g_sessao, sql, int(v.size()), nullptr, v.data(), nullptr, nullptr, 0);
    PQclear(r);
}

void BM_AbreTela(benchmark::State &state) {
    ui::ScriptedDialogs dialogos;
    for (auto _ : state) {
        F_Entidade2_Funcionario = ui::CreateForm<TF_Entidade2_Funcionario>(nullptr);
        F_Entidade2_Funcionario->FormShow(F_Entidade2_Funcionario);
        benchmark::DoNotOptimize(F_Entidade2_Funcionario->qryFuncionario->RecordCount());
        F_Entidade2_Funcionario->qryFuncionario->Cancel();
        F_Entidade2_Funcionario->Free();
    }
}

void BM_AbreLibpq(benchmark::State &state) {
    const std::string id = std::to_string(100000 + kEntidade);
    for (auto _ : state)
        for (const char *sql : kAbre)
            Roda(sql, std::strstr(sql, "$1") ? std::vector<std::string>{id} : std::vector<std::string>{});
}

void BM_Grava(benchmark::State &state) {
    ui::ScriptedDialogs dialogos;
    F_Entidade2_Funcionario = ui::CreateForm<TF_Entidade2_Funcionario>(nullptr);
    TF_Entidade2_Funcionario *f = F_Entidade2_Funcionario;
    int n = 0;
    for (auto _ : state) {
        if (f->qryFuncionario->State() == data::TDataSetState::dsBrowse) f->qryFuncionario->Edit();
        f->qryFuncionario->FieldByName("CNH").SetAsString(QString::number(++n));
        benchmark::DoNotOptimize(f->GravaFuncionario());
    }
    f->Free();
}

void BM_GravaLibpq(benchmark::State &state) {
    const std::string id = std::to_string(100000 + kEntidade);
    int n = 0;
    for (auto _ : state) {
        Roda("BEGIN", {});
        Roda(kGrava[0], {id, std::to_string(kEntidade % 900000)});
        Roda(kGrava[1], {id, "", std::to_string(kEntidade)});
        Roda(kGrava[2], {id, std::to_string(++n)});
        Roda(kGrava[3], {id});
        Roda("COMMIT", {});
    }
}

// The cost-object grid's select with the employee's code in place of its
// parameter, and "Selecionar Todos"'s statement, as libpq runs them.
std::string g_sqlObjetos;
const char *kSelecionaTodos =
    "INSERT INTO VORNA_GER.OBJETO_CUSTO_FUNCIONARIO (SEQUENCIAL_OBJETO_FUNCIONARIO, CODIGO_OBJETO_CUSTO, "
    "CODIGO_FUNCIONARIO) SELECT nextval('vorna_ger.sq_objeto_funcionario'), O.CODIGO_OBJETO_CUSTO, $1 FROM "
    "VORNA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1 AND NOT EXISTS (SELECT 1 FROM "
    "VORNA_GER.OBJETO_CUSTO_FUNCIONARIO L "
    "WHERE L.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND L.CODIGO_FUNCIONARIO = $1)";

void ApagaLigacoes(benchmark::State &state) {
    state.PauseTiming();
    bench::Exec(g_dono, "DELETE FROM vorna_ger.objeto_custo_funcionario");
    bench::Exec(g_dono, "DELETE FROM vorna.parametro_log");
    state.ResumeTiming();
}

void BM_ObjetosCusto(benchmark::State &state) {
    ui::ScriptedDialogs dialogos;
    F_Entidade2_Funcionario = ui::CreateForm<TF_Entidade2_Funcionario>(nullptr);
    TF_Entidade2_Funcionario *f = F_Entidade2_Funcionario;
    f->FormShow(f);
    f->qryFuncionario->Cancel();
    f->B_SelecionarTodos->SetEnabled(true);
    for (auto _ : state) {
        ApagaLigacoes(state);
        f->AbreObjetosCusto();
        f->MarcaTodosObjetosCusto(1);
        if (f->qryFuncObjCusto->RecordCount() != kObjetosCusto ||
            f->qryFuncObjCusto->FieldByName("PERMITIDO").AsInteger() != 1)
            state.SkipWithError("cost objects not all linked");
    }
    f->Free();
}

void BM_ObjetosCustoLibpq(benchmark::State &state) {
    const std::string codigo = std::to_string(100000 + kEntidade);
    for (auto _ : state) {
        ApagaLigacoes(state);
        Roda(g_sqlObjetos.c_str(), {codigo});
        Roda("BEGIN", {});
        Roda(kSelecionaTodos, {codigo});
        Roda("COMMIT", {});
        Roda(g_sqlObjetos.c_str(), {codigo});
    }
}

} // namespace

// a second or more a run: one run a repetition
BENCHMARK(BM_ObjetosCusto)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ObjetosCustoLibpq)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_AbreTela)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
BENCHMARK(BM_AbreLibpq)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
BENCHMARK(BM_Grava)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
BENCHMARK(BM_GravaLibpq)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::SessaoBiblioteca biblioteca;
    if (!biblioteca.Abre("operador", g_dono, semeia)) return 1;
    g_sessao = biblioteca.sessao;
    g_entidade = ui::CreateForm<TF_Entidade2_Detalhe>(nullptr);
    g_entidade->PreparaDetalhe(100000 + kEntidade, false);
    {
        auto *f = ui::CreateForm<TF_Entidade2_Funcionario>(nullptr);
        g_sqlObjetos = f->qryFuncObjCusto->SQLText()
                           .replace(QStringLiteral(":CODIGO_FUNCIONARIO"), QStringLiteral("$1"))
                           .toStdString();
        f->Free();
    }

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter razao;
    benchmark::RunSpecifiedBenchmarks(&razao);
    std::printf("over %d staff rows:\n", kFuncionarios);
    razao.Ratio("employee screen opening vs its statements through libpq (aim 2x):", "BM_AbreTela",
                "BM_AbreLibpq");
    razao.Ratio("cost-object grid with levels and \"Selecionar Todos\" vs select, INSERT ... SELECT and "
                "select through libpq (aim 2x):",
                "BM_ObjetosCusto", "BM_ObjetosCustoLibpq");
    razao.Ratio("employee save with its checks vs the same statements through libpq (aim 2x):", "BM_Grava",
                "BM_GravaLibpq");

    {
        // the round trips of one opening, by statement
        ui::ScriptedDialogs dialogos;
        long viagens = 0;
        std::map<std::string, long> porComando;
        {
            bench::ContadorViagens contador(g_sessao, &viagens, &porComando);
            F_Entidade2_Funcionario = ui::CreateForm<TF_Entidade2_Funcionario>(nullptr);
            F_Entidade2_Funcionario->FormShow(F_Entidade2_Funcionario);
            F_Entidade2_Funcionario->qryFuncionario->Cancel();
            F_Entidade2_Funcionario->Free();
        }
        std::printf("employee screen opening: %ld round trips\n", viagens);
        for (const auto &[comando, n] : porComando)
            std::printf("  %3ld  %s\n", n, comando.c_str());
    }
    g_entidade->Free();
    benchmark::Shutdown();
    return 0;
}
