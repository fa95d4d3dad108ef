// The carrier screen's manager lookup over 100,000 natural-person entities:
// from the click on "Localiza" with a name typed until the first screenful is
// in the grid, against the same statement and values run through a libpq
// cursor that fetches that screenful. Prints both times, their ratio and the
// rows each read.
#include "BenchSupport.h"
#include "SessaoBench.h"
#include "entities/kinds/carrier/RegrasTransportadora.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>

namespace {

constexpr int kEntidades = 100000;
constexpr int kTela = 40; // rows of the grid's first screenful

PGconn *g_dono = nullptr;
PGconn *g_sessao = nullptr;
int g_linhasTela = 0, g_linhasCursor = 0;
bench::Consulta g_gerente;

void semeia() {
    bench::Exec(g_dono,
                "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome,"
                " ativa) SELECT g, g, 'F', lpad(g::text, 11, '0'), 'PESSOA ' || g, 1"
                " FROM generate_series(1, 100000) g");
    bench::Exec(g_dono, "ANALYZE");
}

void BM_PesquisaGerente(benchmark::State &state) {
    ui::ScriptedDialogs dialogos;
    auto *p = ui::CreateForm<TF_PesquisaGlobal5>(nullptr);
    dialogos.OnModal = [p](ui::TCustomForm *) {
        // names beginning so: 1,111 persons, more than a screenful
        p->ComboBox2->SetItemIndex(0);
        p->Word_Search->SetText(QStringLiteral("PESSOA 77"));
        p->B_Localiza->Click();
        benchmark::DoNotOptimize(p->Query->FieldByName("Código").AsString());
        g_linhasTela = p->Query->LoadedCount();
        g_gerente = bench::DaConsulta(p->Query.get());
        p->SetModalResult(ui::mrCancel);
    };
    for (auto _ : state)
        p->Open(transportadora::SqlPesquisaGerente(), 1, 2, 0, pgWordSearch, QStringLiteral("Nome"));
    p->Free();
}

void BM_CursorGerente(benchmark::State &state) {
    g_linhasCursor = bench::CursorPrimeiraTela(state, g_sessao, g_gerente, kTela);
}

} // namespace

BENCHMARK(BM_PesquisaGerente)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_CursorGerente)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::SessaoBiblioteca biblioteca;
    if (!biblioteca.Abre("operador", g_dono, semeia)) return 1;
    g_sessao = biblioteca.sessao;

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter razao;
    benchmark::RunSpecifiedBenchmarks(&razao);
    std::printf("over %d natural persons: the manager lookup read %d rows, the libpq cursor fetched %d\n",
                kEntidades, g_linhasTela, g_linhasCursor);
    razao.Ratio("manager lookup, first screenful vs bare cursor's first block (aim 2x):",
                "BM_PesquisaGerente", "BM_CursorGerente");
    std::vector<std::string> valores;
    for (const QByteArray &v : g_gerente.valores)
        valores.push_back(v.toStdString());
    bench::ServerTime(g_sessao, "manager lookup (100,000 natural persons):", g_gerente.texto.toStdString(),
                      valores);

    benchmark::Shutdown();
    return 0;
}
