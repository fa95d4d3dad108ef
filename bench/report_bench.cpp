// The report engine on a long listing: laying out 20,000 titles in groups
// with totals, and writing the pages to PDF.
#include "platform/data/Data.h"
#include "platform/report/Report.h"
#include "support/TestDb.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Times the report engine in two halves over one open query of generated rows: building and laying
// out the listing, then exporting one already laid out. main opens the query and leaves its
// address in g_query before the benchmarks run, and Build binds each report to it.
constexpr int kRows = 20000;
data::TQuery *g_query = nullptr;

void Build(report::TReport &rep) {
    using namespace report;
    rep.DataSet = g_query;
    rep.ShowProgress = false;
    TRBand *ph = rep.AddBand(TBandType::rbPageHeader, "Cabecalho");
    ph->AddLabel("Titulo", "Títulos por região", 0, 1);
    TRBand *footer = rep.AddBand(TBandType::rbGroupFooter, "RodapeGrupo");
    auto *tot = footer->Add<TRExpr>("Total");
    tot->SetExpression("SUM(VALOR)");
    // Restarts the sum once printed, so that a region's total does not carry into the next.
    tot->ResetAfterPrint = true;
    tot->Left = 150;
    tot->Width = 40;
    TRGroup *g = rep.AddGroup("Grupo", "REGIAO", footer);
    g->AddDBText("Regiao", g_query, "REGIAO", 0, 1, 40);
    TRBand *det = rep.AddBand(TBandType::rbDetail, "Detalhe");
    det->Height = 5;
    det->AddDBText("Codigo", g_query, "CODIGO", 0, 0, 20);
    det->AddDBText("Nome", g_query, "NOME", 25, 0, 80);
    det->AddDBText("Valor", g_query, "VALOR", 150, 0, 40)->Mask = "##,###,##0.00";
    TRBand *pf = rep.AddBand(TBandType::rbPageFooter, "Rodape");
    auto *pn = pf->Add<TRSysData>("Pagina");
    pn->Data = TSysDataType::qrsPageNumber;
    pn->Text = "Página: ";
}

void BM_LayoutListing(benchmark::State &state) {
    int pages = 0;
    for (auto _ : state) {
        // A new report per pass, so building the bands is timed along with Prepare.
        report::TReport rep;
        Build(rep);
        rep.Prepare();
        pages = rep.PageCount();
    }
    state.counters["pages"] = pages;
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_LayoutListing)->Unit(benchmark::kMillisecond);

void BM_ListingToPdf(benchmark::State &state) {
    QTemporaryDir dir;
    report::TReport rep;
    Build(rep);
    // Laid out once, before the loop: only the export is timed, and each pass writes the same path
    // again.
    rep.Prepare();
    for (auto _ : state) rep.ExportToPdf(dir.filePath("listagem.pdf"));
    state.counters["pages"] = rep.PageCount();
}
BENCHMARK(BM_ListingToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // Must precede QApplication, which picks its platform when constructed; a value set by the
    // caller is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    try {
        testdb::Reset();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    data::TDatabase db;
    db.DatabaseName = "Data_Base";
    db.SetHandle(testdb::Connect("operador"));
    data::TQuery q;
    // Integer division forms the regions: g from 1 to 499 gives REGIAO 0, 500 to 999 REGIAO 1, and
    // row 20000 alone REGIAO 40, so 41 groups. Ordering by g keeps each group's rows together.
    q.SQL() << QString("SELECT g AS codigo, 'Cliente ' || g AS nome, 'REGIAO ' || (g / 500) AS regiao,"
                       " (g % 1000) * 1.25 AS valor FROM generate_series(1, %1) g ORDER BY g").arg(kRows);
    q.Open();
    g_query = &q;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    testdb::Drop(testdb::Name());
    return 0;
}
