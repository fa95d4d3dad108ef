// The client record's "Tabela Preço" sub-tab over 20,000 price tables (a
// tenth cancelled) and 100,000 clients holding five each: a click on
// "Adiciona" until the lookup shows its first screenful of the tables the
// client may still add, against libpq running the same statement with the
// same values through a cursor that fetches the same first block the lookup
// reads (its grid fills the screen from it). Prints both
// times, their ratio, the rows each read and the server's own time.
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/client/U_Entidade2_Cliente.h"
#include "BenchSupport.h"
#include "SessaoBench.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int kClientes = 100000;
constexpr int kTabelas = 20000;
constexpr int kPorCliente = 5;
constexpr int kCliente = 1;
// Clicks timed together in each repetition of the lookup and of its bare
// cursor: one sub-millisecond click alone is mostly the machine's noise.
constexpr int kCliques = 50;

PGconn *g_dono = nullptr;
PGconn *g_sessao = nullptr;
TF_Entidade2_Detalhe *g_entidade = nullptr;
std::map<std::string, int> g_linhas;
bench::Consulta g_pesquisa;

void semeia() {
    bench::Exec(g_dono, "INSERT INTO vorna_fin.situacao_cliente VALUES (1, 1, 'ATIVO')");
    bench::Exec(g_dono,
                "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome,"
                " fantasia, cep, ativa, data_cadastro, usuario) SELECT g, g, 'J', lpad(g::text, 14, '0'),"
                " 'CLIENTE ' || g, 'FANTASIA ' || g, '78005-100', 1, DATE '2026-01-01', 'OPERADOR'"
                " FROM generate_series(1, 100000) g");
    bench::Exec(g_dono,
                "INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, tipo_pessoa, cgc, razao_social,"
                " sequencial_situacao_cliente, cep_cobranca, origem) SELECT g, g, 'J', lpad(g::text, 14, '0'),"
                " 'CLIENTE ' || g, 1, '78005-100', 'C' FROM generate_series(1, 100000) g");
    bench::Exec(g_dono,
                "INSERT INTO vorna_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao,"
                " codigo_empresa, cancelado) SELECT g, g, 'TABELA ' || g, 1 + g % 2, CASE WHEN g % 10 = 0 THEN 1"
                " ELSE 0 END FROM generate_series(1, 20000) g");
    bench::Exec(g_dono,
                "INSERT INTO vorna_fin.cliente_tabela_preco (id_cliente_tabela_preco, codigo_cliente,"
                " sequencial_tabela_preco, padrao) SELECT (c - 1) * 5 + k, c, 1 + (c * 7 + k * 3989) % 20000,"
                " CASE WHEN k = 1 THEN 1 ELSE 0 END FROM generate_series(1, 100000) c, generate_series(1, 5) k");
    bench::Exec(g_dono, "ANALYZE vorna_ven.entidade, vorna_fin.cliente, vorna_ven.tabela_preco,"
                        " vorna_fin.cliente_tabela_preco");
}

void BM_AdicionaTabelaPreco(benchmark::State &state) {
    ui::ScriptedDialogs dialogos;
    auto *f = ui::CreateForm<TF_Entidade2_Cliente>(nullptr);
    f->FormShow(f);
    dialogos.OnModal = [](ui::TCustomForm *form) {
        if (form != F_PesquisaGlobal5) return;
        data::TQuery *l = F_PesquisaGlobal5->Query.get();
        benchmark::DoNotOptimize(l->FieldByName(QStringLiteral("Código")).AsString());
        g_linhas["lookup"] = l->LoadedCount(); // what the grid holds, fetching nothing
        g_pesquisa = bench::DaConsulta(l);
        form->SetModalResult(ui::mrCancel);
    };
    for (auto _ : state) {
        state.PauseTiming();
        // the record as shown, nothing typed: the click saves nothing
        if (basecomum::EmEdicao(f->qryCliente.get())) f->qryCliente->Cancel();
        state.ResumeTiming();
        f->B_AdicionaTabelaPreco->Click();
    }
    g_linhas["tabelas do cliente"] = f->Q_TabelaPreco->RecordCount();
    if (basecomum::EmEdicao(f->qryCliente.get())) f->qryCliente->Cancel();
    g_linhas["comandos"] = bench::Comandos(g_sessao, [f] { f->B_AdicionaTabelaPreco->Click(); });
    f->Free();
}

void BM_CursorTabelaPreco(benchmark::State &state) {
    g_linhas["cursor"] = bench::CursorPrimeiraTela(state, g_sessao, g_pesquisa, g_linhas["lookup"]);
}

} // namespace

BENCHMARK(BM_AdicionaTabelaPreco)->Unit(benchmark::kMillisecond)->Iterations(kCliques)->Repetitions(5);
BENCHMARK(BM_CursorTabelaPreco)->Unit(benchmark::kMillisecond)->Iterations(kCliques)->Repetitions(5);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::SessaoBiblioteca biblioteca;
    if (!biblioteca.Abre("operador", g_dono, semeia)) return 1;
    g_sessao = biblioteca.sessao;
    F_PesquisaGlobal5 = ui::CreateForm<TF_PesquisaGlobal5>(nullptr);
    g_entidade = ui::CreateForm<TF_Entidade2_Detalhe>(nullptr);
    g_entidade->PreparaDetalhe(kCliente, false);

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter razao;
    benchmark::RunSpecifiedBenchmarks(&razao);
    std::printf("over %d price tables and %d clients with %d each: the client had %d, the lookup read %d rows,"
                " the libpq cursor fetched %d\n",
                kTabelas, kClientes, kPorCliente, g_linhas["tabelas do cliente"], g_linhas["lookup"],
                g_linhas["cursor"]);
    std::printf("statements sent by one click: %d\n", g_linhas["comandos"]);
    razao.Ratio("price-table \"Adiciona\", click to first screenful vs bare cursor's first block (aim 2x):",
                "BM_AdicionaTabelaPreco", "BM_CursorTabelaPreco");
    std::vector<std::string> valores;
    for (const QByteArray &v : g_pesquisa.valores)
        valores.push_back(v.toStdString());
    bench::ServerTime(g_sessao, "price-table lookup (20,000 tables):", g_pesquisa.texto.toStdString(), valores);
    g_entidade->Free();
    FreeAndNil(F_PesquisaGlobal5);
    benchmark::Shutdown();
    return 0;
}
