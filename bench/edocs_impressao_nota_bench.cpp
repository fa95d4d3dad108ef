// Paper-form invoices printed by the manager: 50 invoices of one category in
// keying (five items each), printed from the category's text template to a PDF
// per invoice, against rendering the same template on the same invoice and
// item data to the same PDFs without the flow (no selection checks, no number
// dialog, no template row read per invoice, no state change). Seconds per
// invoice follow from the batch's time.
#include "BenchSupport.h"
#include "SessaoBench.h"
#include "edocs/manager/U_eDoc.h"
#include "edocs/manager/U_eDocDialogos.h"
#include "platform/report/ModeloRelatorio.h"
#include "platform/report/Report.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

namespace {

// Invoices per batch. It sizes the seed, the marked set and the PDF names alike; the ids run from
// 40001 to 40050.
constexpr int kNotas = 50;
constexpr qint64 kPrimeira = 40001;
// seed runs from inside Abre and already writes through this connection, so Abre has to set it
// before calling seed.
PGconn *g_dono = nullptr;
TF_eDoc *g_form = nullptr;
QTemporaryDir *g_dir = nullptr;

// One text for both sides: seed stores it as the category's layout and the bare run parses it
// directly. The lines between ITENS and FIM repeat per item. VALOR_TOTAL is a column of both the
// invoice and its items, so seed fills it in both tables.
const char *kModelo =
    "PAGINA 180 180\n"
    "CAIXA 5 5 170 20\n"
    "TEXTO 10 8 100 5 10 N | NOTA Nº {NUMERO_DOCUMENTO} SÉRIE {SERIE}\n"
    "TEXTO 10 14 150 5 9 | {NOME_DESTINATARIO} {DOCUMENTO_DESTINATARIO}\n"
    "ITENS 40 6\n"
    "TEXTO 10 0 80 5 8 | {DESCRICAO_PRODUTO}\n"
    "TEXTO 95 0 25 5 8 D | {QUANTIDADE}\n"
    "TEXTO 125 0 40 5 8 D | {VALOR_TOTAL}\n"
    "FIM\n"
    "LINHA 5 150 170\n"
    "TEXTO 10 155 160 5 9 D | TOTAL {VALOR_TOTAL}\n"
    "TEXTO 10 162 160 10 8 | {VALOR_EXTENSO}\n";

void exec(const QString &sql) { bench::Exec(g_dono, sql.toUtf8().constData()); }

void seed() {
    // The template goes in between $$ marks, so its text needs no quote escaping but must never
    // contain $$ itself.
    exec(QStringLiteral("INSERT INTO vorna_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout)"
                        " VALUES (71, 'FORMULARIO A', $$%1$$)")
             .arg(QString::fromUtf8(kModelo)));
    exec(QStringLiteral("INSERT INTO vorna_ven.categoria_pedido (sequencial_categoria_pedido, descricao,"
                        " id_layout_nota_fiscal) VALUES (61, 'VENDA MERCADO INTERNO', 71)"));
    exec(QStringLiteral("INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj) VALUES"
                        " (7701, 7701, 'CASA DE CARNES PAMPA', '12457836000107')"));
    // generate_series includes both ends, hence kNotas - 1: g from 0 to 49 gives 50 invoices, with
    // totals from 1000 to 1049.
    exec(QStringLiteral("INSERT INTO vorna_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_nota,"
                        " numero_documento, serie, tipo_documento, situacao, categoria, id_entidade_destino, valor_total)"
                        " SELECT %1 + g, 1, %1 + g, %1 + g, '1', 1, 'D', 61, 7701, 1000 + g"
                        " FROM generate_series(0, %2) g")
             .arg(kPrimeira)
             .arg(kNotas - 1));
    // Ten ids are set aside per invoice: 40001 gets items 400011 to 400015 and 40002 starts at
    // 400021. More than nine items each would run into the next invoice's ids.
    exec(QStringLiteral("INSERT INTO vorna_nfe.item_nota (id_item_nota, id_nota_fiscal, descricao_produto, quantidade,"
                        " valor_total) SELECT (%1 + g) * 10 + i, %1 + g, 'PRODUTO ' || i, i * 1.5, 200 + g"
                        " FROM generate_series(0, %2) g, generate_series(1, 5) i")
             .arg(kPrimeira)
             .arg(kNotas - 1));
    // The grant reaches only tables that exist when it runs.
    exec(QStringLiteral("GRANT ALL ON ALL TABLES IN SCHEMA vorna_nfe TO vorna_user"));
    exec(QStringLiteral("ANALYZE vorna_nfe.nota_fiscal; ANALYZE vorna_nfe.item_nota"));
}

// Never reset and shared by both benchmarks and the untimed run. The remainder keeps the directory
// at 50 files: export 51 has counter 50 and overwrites nota0.pdf.
int g_arquivo = 0;
void Exporta(report::TReport &r) { r.ExportToPdf(g_dir->filePath(QStringLiteral("nota%1.pdf").arg(g_arquivo++ % kNotas))); }

// Printing moves the invoices out of 'D', so without this a second pass would not start from the
// same state. The marks are rebuilt as well, so each pass asks for all 50.
void Reinicia() {
    exec(QStringLiteral("UPDATE vorna_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal >= %1").arg(kPrimeira));
    g_form->NFeMarcadas.clear();
    for (qint64 i = 0; i < kNotas; ++i) g_form->NFeMarcadas.insert(kPrimeira + i);
}

void BM_ImpressaoNotas(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        Reinicia();
        state.ResumeTiming();
        g_form->btnImprimeNotaClick(nullptr);
    }
    // The invariant rate multiplies 50 by the iterations and divides by the measured time; kInvert
    // turns that into time per invoice. One iteration of 2 s gives 25 invoices/s, shown as 0.04 s.
    state.counters["s_por_nota"] = benchmark::Counter(double(kNotas), benchmark::Counter::kIsIterationInvariantRate |
                                                                          benchmark::Counter::kInvert);
}

// The same template on the same data rendered to the same files, nothing else.
void BM_RenderizacaoBare(benchmark::State &state) {
    for (auto _ : state) {
        for (qint64 i = 0; i < kNotas; ++i) {
            // Loads the two form queries that the report below is given by address, so it must
            // come first for each invoice.
            g_form->prepararDadosRelatorioNota(kPrimeira + i);
            auto r = modelo::MontaRelatorio(QString::fromUtf8(kModelo), {QStringLiteral("RBpp_NotaFiscal"), &g_form->Q_NotaFiscal},
                                            {QStringLiteral("RBpp_ItemNota"), &g_form->Q_ItemNota});
            Exporta(*r);
        }
    }
}

BENCHMARK(BM_ImpressaoNotas)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_RenderizacaoBare)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char **argv) {
    // The platform is picked when QApplication is constructed, so the default has to be in place
    // before it. A value set by the caller wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    {
        bench::SessaoBiblioteca biblioteca;
        if (!biblioteca.Abre("operador", g_dono, seed)) return 1;
        QTemporaryDir dir;
        g_dir = &dir;
        ui::ScriptedDialogs dialogos;
        // the first form's number confirmed
        dialogos.OnModal = [](ui::TCustomForm *form) {
            // Any other modal form fails the cast and is left alone here.
            if (auto *n = dynamic_cast<TF_eDocValidaNumeroNota *>(form)) {
                n->edNumero->SetText(QString::number(n->v_numero_nota));
                n->btnOK->Click();
            }
        };
        TF_eDoc *f = ui::CreateForm<TF_eDoc>(nullptr);
        g_form = f;
        // The form hands its finished report to the same function the bare run calls, so the cost
        // of writing the PDF is on both sides.
        f->ImprimeRelatorioNota = Exporta;

        // An untimed print first, to check that the flow really prints: 50 invoices should reach
        // 'A'. It is counted now because the benchmarks reset the states again.
        Reinicia();
        f->btnImprimeNotaClick(nullptr);
        PGresult *res = PQexec(g_dono, "SELECT count(*) FROM vorna_nfe.nota_fiscal WHERE situacao = 'A'");
        // A failed query has no rows and shows as -1, apart from a true count of 0.
        const int impressas = PQntuples(res) == 1 ? std::atoi(PQgetvalue(res, 0, 0)) : -1;
        PQclear(res);

        benchmark::Initialize(&argc, argv);
        bench::RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        std::printf("\n");
        reporter.Ratio("50 invoices printed from one template to PDF vs the template rendered bare (aim 1.5x):",
                       "BM_ImpressaoNotas", "BM_RenderizacaoBare");
        std::printf("printed by the run: %d of %d; messages: %s\n", impressas, kNotas,
                    qPrintable(dialogos.Texts().join(QStringLiteral(" | "))));
        // Freed by hand while the session, the dialogs and the directory it uses still exist.
        f->Free();
        g_form = nullptr;
        benchmark::Shutdown();
    }
    // Outside the block, so the session is closed before its database is dropped.
    testdb::Drop(testdb::Name());
    return 0;
}
