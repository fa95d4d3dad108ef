// The employee record over 100,000 staff rows: opening the screen on one
// entity (its rows, allowed companies, subordinates, dependants and dismissal
// history) and saving a changed row with its checks (duplicate employment,
// numeric reference of another entity, registration number of the company,
// the login), each against the same statements run through bare libpq.
// Prints both times and their ratio.
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/employee/U_Entidade2_Funcionario.h"
#include "BenchSupport.h"
#include "SessaoBench.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <string>
#include <vector>

namespace {

constexpr int kFuncionarios = 100000;
constexpr int kEntidade = 50001;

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
    bench::Exec(
        g_dono,
        "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, codigo_empresa, "
        "codigo_re, situacao, referencia_numerica, aprovacao_modo, liberacao_modo, aprovacao_orcamento) "
        "SELECT 100000 + g, 'PESSOA ' || g, 100000 + g, 'PR', 91 + g % 2, g, 'A', g % 900000, 'N', 'N', 'N' "
        "FROM generate_series(1, 100000) g");
    bench::Exec(g_dono, "ANALYZE");
}

// The statements the screen runs to open and to save, as libpq runs them.
const char *kAbre[] = {
    "SELECT F.*, E.CEP, E.ENDERECO, EM.RAZAO_SOCIAL FROM VORNA_RH.FUNCIONARIO F JOIN VORNA_FIS.EMPRESA EM ON "
    "EM.CODIGO_EMPRESA = F.CODIGO_EMPRESA LEFT JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE "
    "WHERE "
    "F.ID_ENTIDADE = $1 AND F.TIPO = 'PR' ORDER BY F.DATA_DEMISSAO DESC NULLS FIRST",
    "SELECT FE.* FROM VORNA_RH.FUNCIONARIO_EMPRESA FE JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = "
    "FE.CODIGO_EMPRESA WHERE FE.CODIGO_FUNCIONARIO = $1",
    "SELECT S.* FROM VORNA_RH.FUNCIONARIO_SUBORDINADO S JOIN VORNA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO "
    "= "
    "S.CODIGO_SUBORDINADO WHERE S.CODIGO_FUNCIONARIO = $1",
    "SELECT D.* FROM VORNA_RH.DEPENDENTE D WHERE D.CODIGO_FUNCIONARIO = $1",
    "SELECT CODIGO_RE FROM VORNA_RH.FUNCIONARIO WHERE ID_ENTIDADE = $1 AND DATA_DEMISSAO IS NOT NULL",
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
            Roda(sql, {id});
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

} // namespace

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

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter razao;
    benchmark::RunSpecifiedBenchmarks(&razao);
    std::printf("over %d staff rows:\n", kFuncionarios);
    razao.Ratio("employee screen opening vs its statements through libpq (aim 2x):", "BM_AbreTela",
                "BM_AbreLibpq");
    razao.Ratio("employee save with its checks vs the same statements through libpq (aim 2x):", "BM_Grava",
                "BM_GravaLibpq");

    g_entidade->Free();
    benchmark::Shutdown();
    return 0;
}
