// A list of 100,000 titles bound to a grid: the first screenful (open, first
// block, the texts of the cells in sight, and painted) against libpq reading the same
// statement's first block through the same kind of cursor; and the whole
// walk through the grid's query against the statement read bare to the end.
#include "BenchSupport.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"
#include "support/TestDb.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kTitles = 100000;
constexpr int kBlock = 100;   // the grid's block, as the dataset reads it
const char *kListSql =
    "SELECT id, numero, fornecedor, emissao, vencimento, valor, saldo, situacao, observacao "
    "FROM t_bench.titulo WHERE situacao <> $1 ORDER BY vencimento, id";
const char *kListSqlNamed =
    "SELECT id, numero, fornecedor, emissao, vencimento, valor, saldo, situacao, observacao "
    "FROM t_bench.titulo WHERE situacao <> :SITUACAO ORDER BY vencimento, id";

PGconn *g_conn = nullptr;

void exec(const char *sql) { bench::Exec(g_conn, sql); }

void createTable() {
    exec("DROP SCHEMA IF EXISTS t_bench CASCADE");
    exec("CREATE SCHEMA t_bench");
    exec("CREATE TABLE t_bench.titulo (id bigint PRIMARY KEY, numero varchar(20), fornecedor varchar(60), "
         "emissao date, vencimento date, valor numeric(15,2), saldo numeric(15,2), situacao char(1), "
         "observacao varchar(80))");
    exec("INSERT INTO t_bench.titulo SELECT g, 'NF' || g, 'Fornecedor ' || (g % 997), DATE '2024-01-01' + (g % 300), "
         "DATE '2024-02-01' + (g % 365), 100 + (g % 1000) * 1.25, (g % 1000) * 0.75, "
         "CASE WHEN g % 10 = 0 THEN 'L' ELSE 'A' END, CASE WHEN g % 4 = 0 THEN NULL ELSE 'Título ' || g END "
         "FROM generate_series(1, 100000) g");
    exec("CREATE INDEX ON t_bench.titulo (vencimento, id)");
    exec("ANALYZE");
}

size_t readAll(PGresult *r) {
    size_t bytes = 0;
    for (int i = 0; i < PQntuples(r); ++i)
        for (int j = 0; j < PQnfields(r); ++j) bytes += size_t(PQgetlength(r, i, j)) + 1;
    return bytes;
}

PGresult *checked(benchmark::State &state, PGresult *r) {
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
        state.SkipWithError(PQresultErrorMessage(r));
        PQclear(r);
        return nullptr;
    }
    return r;
}

// A bare cursor of the list, its first block read, the cursor closed: held,
// as the dataset declares it (the session stays out of any transaction), or
// plain in a transaction of its own, where the server computes only the
// first block (shown for comparison).
void firstBlockBare(benchmark::State &state, bool held) {
    const char *values[] = {"X"};
    const std::string declare =
        std::string("DECLARE bench_c NO SCROLL CURSOR ") + (held ? "WITH HOLD " : "") + "FOR " + kListSql;
    for (auto _ : state) {
        if (!held) exec("BEGIN");
        PGresult *r = checked(state, PQexecParams(g_conn, declare.c_str(), 1, nullptr, values, nullptr, nullptr, 0));
        if (!r) return;
        PQclear(r);
        r = checked(state, PQexec(g_conn, "FETCH FORWARD 100 FROM bench_c"));
        if (!r) return;
        benchmark::DoNotOptimize(readAll(r));
        PQclear(r);
        exec(held ? "CLOSE bench_c" : "COMMIT");
    }
}
void BM_FirstBlockBareCursor(benchmark::State &state) { firstBlockBare(state, true); }
void BM_FirstBlockBareLazyCursor(benchmark::State &state) { firstBlockBare(state, false); }

struct GridList {
    ui::TForm *form = new ui::TForm(nullptr);
    ui::TDBGrid *grid = nullptr;
    data::TQuery query;
    data::TDataSource source;
    GridList() {
        form->SetName("F_Lista");
        form->SetWidth(900);
        form->SetHeight(600);
        grid = ui::Make<ui::TDBGrid>(form, "DBGrid1", form);
        grid->SetAlign(ui::alClient);
        query.SQL() << kListSqlNamed;
        query.ParamByName("SITUACAO").SetAsString("X");
        query.FetchBlock = kBlock;
        source.SetDataSet(&query);
        grid->SetDataSource(&source);
        form->Show();
    }
    ~GridList() {
        grid->SetDataSource(nullptr);
        form->Free();
    }
};

// What the grid shows of the rows in sight: each visible cell's text, as the
// view asks its model for it.
size_t screenful(QTableView *view) {
    QAbstractItemModel *m = view->model();
    const int rowHeight = std::max(view->verticalHeader()->defaultSectionSize(), 1);
    const int rows = std::min(m->rowCount(), view->viewport()->height() / rowHeight + 1);
    size_t bytes = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < m->columnCount(); ++c) bytes += size_t(m->data(m->index(r, c)).toString().size()) + 1;
    return bytes;
}

// Open, first block, the texts of the cells in sight.
void BM_FirstScreenGrid(benchmark::State &state) {
    GridList list;
    for (auto _ : state) {
        list.query.Open();
        benchmark::DoNotOptimize(screenful(list.grid->View()));
        list.query.Close();
    }
}

// The same with the cells painted (the toolkit's drawing included).
void BM_FirstScreenGridPainted(benchmark::State &state) {
    GridList list;
    QTableView *view = list.grid->View();
    for (auto _ : state) {
        list.query.Open();
        benchmark::DoNotOptimize(view->viewport()->grab());
        list.query.Close();
    }
}

// The same inside the caller's transaction, where the server computes only
// what is fetched.
void BM_FirstScreenGridInTransaction(benchmark::State &state) {
    GridList list;
    data::TDatabase *db = data::TDatabase::FindDatabase("Data_Base");
    for (auto _ : state) {
        db->StartTransaction();
        list.query.Open();
        benchmark::DoNotOptimize(screenful(list.grid->View()));
        list.query.Close();
        db->Rollback();
    }
}

// The list read whole before it shows (a query no grid reads on demand).
void BM_FirstScreenWholeList(benchmark::State &state) {
    GridList list;
    list.query.FetchOnDemand = false;
    for (auto _ : state) {
        list.query.Open();
        benchmark::DoNotOptimize(screenful(list.grid->View()));
        list.query.Close();
    }
}

void BM_WalkBareLibpq(benchmark::State &state) {
    const char *values[] = {"X"};
    for (auto _ : state) {
        PGresult *r = checked(state, PQexecParams(g_conn, kListSql, 1, nullptr, values, nullptr, nullptr, 0));
        if (!r) return;
        benchmark::DoNotOptimize(readAll(r));
        PQclear(r);
    }
    state.SetItemsProcessed(state.iterations() * kTitles);
}

// The grid's query walked to the end as a screen walks it (controls
// disabled), every field read as text: the blocks come in as the walk
// reaches them.
void BM_WalkGridQuery(benchmark::State &state) {
    GridList list;
    for (auto _ : state) {
        list.query.Open();
        list.query.DisableControls();
        std::vector<data::TField *> fields;
        for (int j = 0; j < list.query.FieldCount(); ++j) fields.push_back(list.query.Fields(j));
        size_t bytes = 0;
        for (list.query.First(); !list.query.Eof(); list.query.Next())
            for (data::TField *f : fields) bytes += size_t(f->AsString().size()) + 1;
        benchmark::DoNotOptimize(bytes);
        list.query.EnableControls();
        list.query.Close();
    }
    state.SetItemsProcessed(state.iterations() * kTitles);
}

} // namespace

// Iterations counted on the wall clock: the server's share is not this
// process's CPU time, and a minimum of CPU time would run a bare cursor
// thousands of times.
BENCHMARK(BM_FirstBlockBareCursor)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_FirstBlockBareLazyCursor)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_FirstScreenGrid)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_FirstScreenGridPainted)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_FirstScreenGridInTransaction)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_FirstScreenWholeList)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_WalkBareLibpq)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_WalkGridQuery)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!bench::StartDatabase()) return 1;
    g_conn = testdb::Connect("vorna");
    createTable();
    data::TDatabase db;
    db.DatabaseName = "Data_Base";
    db.SetHandle(g_conn);

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.Ratio("100000 titles on a grid, first screenful vs bare held cursor:", "BM_FirstScreenGrid",
                   "BM_FirstBlockBareCursor");
    reporter.Ratio("the same, painted:", "BM_FirstScreenGridPainted", "BM_FirstBlockBareCursor");
    reporter.Ratio("in the caller's transaction vs a bare plain cursor:", "BM_FirstScreenGridInTransaction",
                   "BM_FirstBlockBareLazyCursor");
    reporter.Ratio("outside a transaction vs a bare plain cursor:", "BM_FirstScreenGrid",
                   "BM_FirstBlockBareLazyCursor");
    reporter.Ratio("the list read whole before it shows vs on demand:", "BM_FirstScreenWholeList",
                   "BM_FirstScreenGrid");
    reporter.Ratio("the whole walk through the grid's query vs bare libpq:", "BM_WalkGridQuery", "BM_WalkBareLibpq");
    db.Close();
    PQfinish(g_conn);
    benchmark::Shutdown();
    testdb::Drop(testdb::Name());
    return 0;
}
