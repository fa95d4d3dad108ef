// The entity list over 100,000 entities, half of them suppliers: a search
// click with only "Fornecedor" ticked until the rows are in the grid, and the
// bank-account dialog's payee lookup finding an active supplier by its name,
// each against the same statement and values run through a libpq cursor that
// fetches the grid's first screenful (and the payee lookup also against the
// two statements its click reads, the dialog's opening list and the search).
// Prints the times, their ratios and the rows each read.
#include "entities/core/U_Entidade2.h"
#include "entities/kinds/supplier/U_Entidade2_Fornecedor_ContasBancarias.h"
#include "BenchSupport.h"
#include "SessaoBench.h"
#include "frame/U_Datamodule_Library.h"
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

constexpr int kEntidades = 100000;
constexpr int kTela = 40; // rows of the grid's first screenful
// Clicks timed together in each repetition of the lookup and of its bare
// cursor: one sub-millisecond click alone is mostly the machine's noise.
constexpr int kCliques = 50;

PGconn *g_dono = nullptr;
PGconn *g_sessao = nullptr;
std::map<std::string, int> g_linhas;

void semeia() {
    bench::Exec(g_dono,
                "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, "
                "nome, fantasia,"
                " ativa, data_cadastro, usuario) SELECT g, g, 'J', lpad(g::text, 14, '0'), 'ENTIDADE ' || g,"
                " 'FANTASIA ' || g, 1, DATE '2026-01-01', 'OPERADOR' FROM generate_series(1, 100000) g");
    bench::Exec(
        g_dono,
        "INSERT INTO vorna_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade,"
        " id_tipo_entidade) SELECT g, g, t.id_tipo_entidade FROM generate_series(1, 100000) g"
        " JOIN vorna_ven.tipo_entidade t ON t.codigo_tipo_entidade = CASE WHEN g % 2 = 0 THEN 3 ELSE 1 END");
    bench::Exec(
        g_dono,
        "INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, situacao)"
        " SELECT g, g, 'ENTIDADE ' || g, lpad(g::text, 14, '0'), CASE WHEN g % 10 = 0 THEN 'I' ELSE 'A' END"
        " FROM generate_series(2, 100000, 2) g");
    bench::Exec(g_dono, "ANALYZE");
}

using bench::Consulta;
using bench::DaConsulta;

// The payee lookup's click reads two lists: the dialog opens on every active
// supplier, then the name typed is searched.
Consulta g_lista, g_favorecido, g_favorecidoAbertura;

void Cursor(benchmark::State &state, const Consulta &c, const char *nome) {
    g_linhas[nome] = bench::CursorPrimeiraTela(state, g_sessao, c, kTela);
}

void BM_ListaFornecedores(benchmark::State &state) {
    ui::ScriptedDialogs dialogos;
    auto *f = ui::CreateForm<TF_Entidade2>(nullptr);
    f->FormShow(f);
    f->CheckBox3->SetChecked(true);
    for (auto _ : state) {
        f->B_Pesquisa->Click();
        benchmark::DoNotOptimize(f->qryEntidades->FieldByName("NOME").AsString());
        g_linhas["lista"] = f->qryEntidades->LoadedCount(); // what the grid holds, fetching nothing
    }
    g_lista = DaConsulta(f->qryEntidades.get());
    f->Free();
}

void BM_CursorLista(benchmark::State &state) {
    Cursor(state, g_lista, "cursor lista");
}

void BM_PesquisaFavorecido(benchmark::State &state) {
    ui::ScriptedDialogs dialogos;
    auto *p = ui::CreateForm<TF_PesquisaGlobal5>(nullptr);
    bool lidas = false;   // the statements are kept from the first click
    dialogos.OnModal = [p, &lidas](ui::TCustomForm *) {
        if (!lidas) g_favorecidoAbertura = DaConsulta(p->Query.get());
        p->Word_Search->SetText(QStringLiteral("ENTIDADE 778"));
        p->B_Localiza->Click();
        benchmark::DoNotOptimize(p->Query->FieldByName("Código").AsString());
        if (!lidas) {
            g_linhas["favorecido"] = p->Query->LoadedCount();
            g_favorecido = DaConsulta(p->Query.get());
            lidas = true;
        }
        p->SetModalResult(ui::mrCancel);
    };
    for (auto _ : state)
        fornecedor::PesquisaFavorecido(p);
    p->Free();
}

void BM_CursorFavorecido(benchmark::State &state) {
    Cursor(state, g_favorecido, "cursor favorecido");
}

// Both lists the click reads, each through a bare cursor.
void BM_CursorFavorecidoComAbertura(benchmark::State &state) {
    bench::CursorPrimeiraTela(state, g_sessao, {&g_favorecidoAbertura, &g_favorecido}, kTela);
}

} // namespace

BENCHMARK(BM_ListaFornecedores)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_CursorLista)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_PesquisaFavorecido)->Unit(benchmark::kMillisecond)->Iterations(kCliques)->Repetitions(5);
BENCHMARK(BM_CursorFavorecido)->Unit(benchmark::kMillisecond)->Iterations(kCliques)->Repetitions(5);
BENCHMARK(BM_CursorFavorecidoComAbertura)->Unit(benchmark::kMillisecond)->Iterations(kCliques)->Repetitions(5);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::SessaoBiblioteca biblioteca;
    if (!biblioteca.Abre("operador", g_dono, semeia)) return 1;
    g_sessao = biblioteca.sessao;

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter razao;
    benchmark::RunSpecifiedBenchmarks(&razao);
    const auto relata = [&](const char *oQue, const char *tela, const char *cursor, const char *linhasTela,
                            const char *linhasCursor) {
        std::printf("over %d entities: %s read %d rows, the libpq cursor fetched %d\n", kEntidades, oQue,
                    g_linhas[linhasTela], g_linhas[linhasCursor]);
        razao.Ratio((std::string(oQue) + ", first screenful vs bare cursor's first block (aim 2x):").c_str(),
                    tela, cursor);
    };
    relata("supplier list", "BM_ListaFornecedores", "BM_CursorLista", "lista", "cursor lista");
    relata("payee lookup", "BM_PesquisaFavorecido", "BM_CursorFavorecido", "favorecido", "cursor favorecido");
    razao.Ratio("payee lookup vs both lists it reads (the opening one and the search), bare:",
                "BM_PesquisaFavorecido", "BM_CursorFavorecidoComAbertura");
    for (const auto &[oQue, c] : {std::pair{"entity list (100,000 entities):", &g_lista},
                                  std::pair{"payee lookup (50,000 suppliers):", &g_favorecido}}) {
        std::vector<std::string> valores;
        for (const QByteArray &v : c->valores)
            valores.push_back(v.toStdString());
        bench::ServerTime(g_sessao, oQue, c->texto.toStdString(), valores);
    }

    benchmark::Shutdown();
    return 0;
}
