// The client record over 100,000 clients with five label models each, out
// of 2,000 label layouts (and 500 of other kinds): "Adiciona" of the label
// models, from the click to the lookup's first screenful held, against
// libpq running the same statement with the same values through a cursor
// and fetching a screenful, and through the library's query alone. Prints
// the times and their ratios.
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/client/U_Entidade2_Cliente.h"
#include "BenchSupport.h"
#include "SessaoBench.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>

namespace {

constexpr int kClientes = 100000;
constexpr int kLayouts = 2000;
constexpr int kTela = 40; // rows of the lookup grid's first screenful
// Clicks timed together in each repetition of the lookup, of the library's
// query and of the bare cursor: one click alone is mostly the machine's noise.
constexpr int kCliques = 50;

PGconn *g_dono = nullptr;
PGconn *g_sessao = nullptr;
TF_Entidade2_Cliente *g_tela = nullptr;
bench::Consulta g_consulta;
QString g_texto;             // the lookup's statement as the library sends it
std::vector<std::pair<QString, QVariant>> g_valores;
int g_linhasTela = 0, g_linhasCursor = 0;

void semeia() {
    bench::Exec(g_dono, "INSERT INTO vorna_fin.situacao_cliente VALUES (1, 1, 'ATIVO')");
    bench::Exec(g_dono,
                "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, cep,"
                " ativa, data_cadastro, usuario) SELECT g, g, 'J', lpad(g::text, 14, '0'), 'CLIENTE ' || g,"
                " '78005-100', 1, DATE '2026-01-01', 'OPERADOR' FROM generate_series(1, 100000) g");
    bench::Exec(g_dono,
                "INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, tipo_pessoa, cgc, razao_social,"
                " sequencial_situacao_cliente, cep_cobranca, origem) SELECT g, g, 'J', lpad(g::text, 14, '0'),"
                " 'CLIENTE ' || g, 1, '78005-100', 'C' FROM generate_series(1, 100000) g");
    // label layouts 1 .. 2,000, every tenth inactive; 500 of other kinds
    bench::Exec(g_dono,
                "INSERT INTO vorna_ven.layout_exp (id_layout_exp, descricao, ativo, destino) SELECT g,"
                " 'ETIQUETA ' || lpad(g::text, 5, '0'), CASE WHEN g % 10 = 0 THEN 0 ELSE 1 END, 'ET'"
                " FROM generate_series(1, 2000) g");
    bench::Exec(g_dono,
                "INSERT INTO vorna_ven.layout_exp (id_layout_exp, descricao, ativo, destino) SELECT g,"
                " 'EXPORTAÇÃO ' || g, 1, 'EX' FROM generate_series(2001, 2500) g");
    bench::Exec(g_dono,
                "INSERT INTO vorna_fin.cliente_etiqueta (id_cliente_etiqueta, codigo_cliente, id_layout_exp)"
                " SELECT g, 1 + (g - 1) / 5, 1 + (g * 37) % 2000 FROM generate_series(1, 500000) g");
    bench::Exec(g_dono, "ANALYZE");
}

// The click on "Adiciona" until the lookup holds its first screenful; the
// lookup is then left without a choice.
void BM_PesquisaModelo(benchmark::State &state) {
    ui::ScriptedDialogs dialogos;
    dialogos.OnModal = [](ui::TCustomForm *f) {
        if (f == F_PesquisaGlobal) {
            // the rows of the first screenful read as the grid reads them,
            // without moving its current row down the list one by one
            data::TQuery *q = F_PesquisaGlobal->Query.get();
            q->DisableControls();
            q->First();
            for (int i = 1; i < kTela && !q->Eof(); ++i) q->Next();
            g_linhasTela = q->RecNo();
            q->First();
            q->EnableControls();
            if (g_consulta.texto.isEmpty()) {
                g_consulta = bench::DaConsulta(q);
                g_texto = q->SQLText();
                for (const QString &n : data::ParseSql(g_texto).names)
                    g_valores.emplace_back(n, q->ParamByName(n).Value);
            }
        }
        f->SetModalResult(ui::mrCancel);
    };
    for (auto _ : state)
        g_tela->B_AdicionaEtiqueta->Click();
}

// The same statement with the same values through the library's query alone
// (no dialog), to its first screenful: what the data layer takes of the click.
void BM_ConsultaBiblioteca(benchmark::State &state) {
    data::TQuery q;
    q.SetSQLText(g_texto);
    for (const auto &[nome, valor] : g_valores)
        q.ParamByName(nome).SetValue(valor);
    for (auto _ : state) {
        q.Open();
        for (int i = 1; i < kTela && !q.Eof(); ++i) q.Next();
        benchmark::DoNotOptimize(q.RecNo());
        q.Close();
    }
}

void BM_CursorLibpq(benchmark::State &state) {
    g_linhasCursor = bench::CursorPrimeiraTela(state, g_sessao, g_consulta, kTela);
}

} // namespace

BENCHMARK(BM_PesquisaModelo)->Unit(benchmark::kMillisecond)->Iterations(kCliques)->Repetitions(5);
BENCHMARK(BM_ConsultaBiblioteca)->Unit(benchmark::kMillisecond)->Iterations(kCliques)->Repetitions(5);
BENCHMARK(BM_CursorLibpq)->Unit(benchmark::kMillisecond)->Iterations(kCliques)->Repetitions(5);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::SessaoBiblioteca biblioteca;
    if (!biblioteca.Abre("operador", g_dono, semeia)) return 1;
    g_sessao = biblioteca.sessao;
    ui::ScriptedDialogs dialogos;
    F_PesquisaGlobal = ui::CreateForm<TF_PesquisaGlobal>(nullptr);
    auto *entidade = ui::CreateForm<TF_Entidade2_Detalhe>(nullptr);
    entidade->PreparaDetalhe(1, false);
    g_tela = ui::CreateForm<TF_Entidade2_Cliente>(nullptr);
    g_tela->FormShow(g_tela);

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter razao;
    benchmark::RunSpecifiedBenchmarks(&razao);
    std::printf("over %d clients with 5 label models each, of %d label layouts: the lookup held %d rows of its "
                "first screenful, the cursor fetched %d\n",
                kClientes, kLayouts, g_linhasTela, g_linhasCursor);
    razao.Ratio("label-model lookup, click to first screenful vs a bare cursor's first screenful (aim 2x):",
                "BM_PesquisaModelo", "BM_CursorLibpq");
    razao.Ratio("the same statement through the library's query alone vs the bare cursor:", "BM_ConsultaBiblioteca",
                "BM_CursorLibpq");
    g_tela->qryCliente->Cancel();
    g_tela->Free();
    entidade->Free();
    FreeAndNil(F_PesquisaGlobal);
    benchmark::Shutdown();
    return 0;
}
