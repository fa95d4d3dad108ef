// The manager's shipping file of 100,000 lines (kind "P", ten fields: fixed
// texts, numbers through masks, a date, a date-time, texts) from a fixture
// view, beside the same bytes written bare and beside reading the view's
// fields alone (as text, and as the server's text in place); lines per
// second and the layout reads and statements of one file are printed. The
// view's amounts repeat over 1,000 values, as an invoice's items do.
#include "edocs/manager/U_eDoc.h"
#include "BenchSupport.h"
#include "SessaoBench.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kLinhas = 100000;

TF_eDoc *g_tela = nullptr;
data::TQuery *g_dados = nullptr;
QString g_arquivo;
QByteArray g_bytes;

void Semeia(PGconn *c) {
    bench::Exec(c, "INSERT INTO vorna_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, formato)"
                   " VALUES (1, 'EXPEDIÇÃO BENCH', 'P')");
    bench::Exec(c, "INSERT INTO vorna_ven.layout_exp_rec_campos (id_layout_arquivo_exp_rec, ordem, campo, formato)"
                   " VALUES (1, 1, 'TEXTO_FIXO', 'EXP;01'), (1, 2, 'NUMERO_NOTA', '000000000'),"
                   " (1, 3, 'ITEM', '9999990,00'), (1, 4, 'NOME_DESTINATARIO', 'XXXXXXXXXXXXXXXXXXXX'),"
                   " (1, 5, 'DATA_EMISSAO', 'yyyymmdd'), (1, 6, 'HORA_EMISSAO', 'HH24MISS'),"
                   " (1, 7, 'TEXTO_FIXO', 'FIM;'), (1, 8, 'UNIDADE_MEDIDA', 'XXX'), (1, 9, 'ZEROS', '0000'),"
                   " (1, 10, 'SERIE', 'XXX')");
    bench::Exec(c, "CREATE VIEW vorna_ven.bench_expedicao AS SELECT i AS k, NULL::varchar AS \"Texto Fixo\","
                   " (900000 + i % 1000)::numeric AS \"Número da Nota\", (i % 1000 + 0.25)::numeric AS \"Peso\","
                   " 'CLIENTE ' || (i % 97) AS \"Destinatário\", '21/12/2026'::varchar AS \"Data de Emissão\","
                   " '21/12/2026 09:15:00'::varchar AS \"Hora de Emissão\", NULL::varchar AS \"Texto Fixo 2\","
                   " 'KG'::varchar AS \"Unidade\", NULL::varchar AS \"Zeros\", '1'::varchar AS \"Série\""
                   " FROM generate_series(1, 100000) i");
    bench::Exec(c, "GRANT SELECT ON vorna_ven.bench_expedicao TO vorna_user");
}

void Abre() {
    g_dados->Close();
    g_dados->Open();
}

void BM_Arquivo(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        Abre();
        state.ResumeTiming();
        g_tela->gerarArquivoExpedicaoTexto(*g_dados, QStringLiteral("P"), 1, g_arquivo);
    }
    state.counters["linhas/s"] = benchmark::Counter(kLinhas, benchmark::Counter::kIsIterationInvariantRate);
}

// Every field of every line read by `mede` (its size summed), timed alone.
template <typename Mede> void LeCampos(benchmark::State &state, Mede mede) {
    for (auto _ : state) {
        state.PauseTiming();
        Abre();
        state.ResumeTiming();
        qsizetype n = 0;
        for (; !g_dados->Eof(); g_dados->Next())
            for (int i = 0; i < g_dados->FieldCount(); ++i) n += mede(*g_dados->Fields(i));
        benchmark::DoNotOptimize(n);
    }
}
// Only reading every field of every line as text: the part of the file's
// time that is the dataset's when each value becomes a text.
void BM_Leitura(benchmark::State &state) {
    LeCampos(state, [](const data::TField &f) { return f.AsString().size(); });
}
BENCHMARK(BM_Leitura)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
// The same fields read as the server's text in place, as the writer reads
// them: the dataset's own share of the file's time.
void BM_LeituraCrua(benchmark::State &state) {
    LeCampos(state, [](const data::TField &f) {
        QByteArrayView v;
        return f.RawText(v) ? v.size() : qsizetype(0);
    });
}
BENCHMARK(BM_LeituraCrua)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
// The same bytes, a line at a time, to the same file.
void BM_EscritaBare(benchmark::State &state) {
    const QList<QByteArray> linhas = g_bytes.split('\n');
    for (auto _ : state) {
        QFile f(g_arquivo);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (const QByteArray &l : linhas)
            if (!l.isEmpty()) f.write(l + '\n');
        f.close();
    }
    state.counters["linhas/s"] = benchmark::Counter(kLinhas, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_EscritaBare)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_Arquivo)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->UseRealTime();

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::SessaoBiblioteca sessao;
    if (!sessao.Abre("operador", Semeia)) return 1;
    QTemporaryDir pasta;
    g_arquivo = pasta.filePath(QStringLiteral("EXPEDICAO_NF1.txt"));
    TF_eDoc *tela = ui::CreateForm<TF_eDoc>(nullptr);
    g_tela = tela;
    data::TQuery dados;
    dados.SetSQLText(QStringLiteral("SELECT \"Texto Fixo\", \"Número da Nota\", \"Peso\", \"Destinatário\","
                                    " \"Data de Emissão\", \"Hora de Emissão\", \"Texto Fixo 2\", \"Unidade\","
                                    " \"Zeros\", \"Série\" FROM vorna_ven.bench_expedicao ORDER BY k"));
    g_dados = &dados;
    Abre();
    const int comandos = bench::Comandos(sessao.sessao, [tela, &dados] {
        tela->gerarArquivoExpedicaoTexto(dados, QStringLiteral("P"), 1, g_arquivo);
    });
    {
        QFile f(g_arquivo);
        f.open(QIODevice::ReadOnly);
        g_bytes = f.readAll();
    }

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter razao;
    benchmark::RunSpecifiedBenchmarks(&razao);
    razao.Ratio("shipping file / the same bytes written bare (aim: within 3x)", "BM_Arquivo", "BM_EscritaBare");
    razao.Ratio("reading the fields alone / the same bytes written bare", "BM_Leitura", "BM_EscritaBare");
    razao.Ratio("reading the fields' text in place / the same bytes written bare", "BM_LeituraCrua",
                "BM_EscritaBare");
    std::printf("shipping file of %d lines: %lld layout read(s), %d statements\n", kLinhas,
                static_cast<long long>(tela->leiturasLayoutExpedicao), comandos);
    tela->Free();
    benchmark::Shutdown();
    return 0;
}
