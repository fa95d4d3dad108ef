// The dataset layer against bare libpq: opening and walking a 100,000-row,
// 20-column query, and applying 10,000 cached row changes.
#include "BenchSupport.h"
#include "platform/data/Data.h"
#include "support/TestDb.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>

namespace {

// Used only for the items-per-second figure; the number of rows really walked comes from the
// generate_series in createTables.
constexpr int kWalkRows = 100000;
// Drives the bare loop over ids 1 to 10000, so it has to agree with the rows seeded in
// t_bench.apl. The TQuery side instead walks whatever the table holds.
constexpr int kApplyRows = 10000;
const char *kWalkSql = "SELECT * FROM t_bench.walk ORDER BY id";
const char *kUpdateSql =
    "UPDATE t_bench.apl SET nome = $1, valor = $2, qtd = $3, data = $4, obs = $5 WHERE id = $6";

// One connection serves the bare calls and, through SetHandle in main, the dataset layer, so both
// sides share the same session settings.
PGconn *g_conn = nullptr;
data::TDatabase *g_db = nullptr;

void exec(const char *sql) { bench::Exec(g_conn, sql); }

// Drops the schema first, so the tables start from the same contents whatever was there before.
void createTables() {
    exec("DROP SCHEMA IF EXISTS t_bench CASCADE");
    exec("CREATE SCHEMA t_bench");
    // Twenty columns, matched by the name list in BM_WalkTQueryByName. n4 is the only double
    // precision one, and BM_WalkTQueryTyped singles it out by that name.
    exec("CREATE TABLE t_bench.walk (id integer PRIMARY KEY, s1 varchar(40), s2 varchar(40), s3 varchar(40), "
         "s4 varchar(40), s5 varchar(40), i1 integer, i2 integer, i3 integer, i4 bigint, i5 integer, "
         "n1 numeric(15,2), n2 numeric(15,2), n3 numeric(15,4), n4 double precision, n5 numeric(15,2), "
         "d1 date, d2 date, t1 timestamp, t2 timestamp)");
    // s5 is null in every third row, so the walks meet nulls too. The cast to bigint is needed
    // because i4 reaches 100000 * 100000 = 10,000,000,000, beyond a 32-bit integer.
    exec("INSERT INTO t_bench.walk SELECT g, 'Cliente ' || g, 'Rua ' || (g % 977), 'Cidade ' || (g % 311), "
         "md5(g::text), CASE WHEN g % 3 = 0 THEN NULL ELSE 'obs ' || g END, g % 1000, g % 7, g * 3, g::bigint * 100000, "
         "g % 13, g / 7.0, g % 1000 + 0.25, g / 3.0, g * 1.5, 1000000 - g, DATE '2024-01-01' + (g % 365), "
         "DATE '2023-01-01' + (g % 700), TIMESTAMP '2024-01-01 08:00' + g * INTERVAL '1 minute', "
         "TIMESTAMP '2020-06-01' + g * INTERVAL '1 second' FROM generate_series(1, 100000) g");
    exec("CREATE TABLE t_bench.apl (id integer PRIMARY KEY, nome varchar(40), valor numeric(15,2), qtd integer, "
         "data date, obs varchar(60))");
    exec("INSERT INTO t_bench.apl SELECT g, 'Item ' || g, g * 1.25, g % 50, DATE '2024-01-01' + (g % 365), NULL "
         "FROM generate_series(1, 10000) g");
    exec("ANALYZE");
}

// The baseline: PQexec brings the whole result into memory, and the loop then touches each value
// without converting it.
void BM_WalkBareLibpq(benchmark::State &state) {
    for (auto _ : state) {
        PGresult *r = PQexec(g_conn, kWalkSql);
        const int rows = PQntuples(r), cols = PQnfields(r);
        size_t bytes = 0;
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j) {
                // libpq returns an empty string, not a null pointer, for an SQL null, so v[0] can
                // be read in every case. The pointer belongs to r and is valid until PQclear.
                const char *v = PQgetvalue(r, i, j);
                bytes += PQgetlength(r, i, j) + (v[0] != 0);
            }
        benchmark::DoNotOptimize(bytes);
        PQclear(r);
    }
    state.SetItemsProcessed(state.iterations() * kWalkRows);
}

// The least any text access can cost: the same walk making each value's
// QString (UTF-8 decoded), as every AsString must.
void BM_WalkBareQString(benchmark::State &state) {
    for (auto _ : state) {
        PGresult *r = PQexec(g_conn, kWalkSql);
        const int rows = PQntuples(r), cols = PQnfields(r);
        size_t bytes = 0;
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < cols; ++j)
                bytes += QString::fromUtf8(PQgetvalue(r, i, j), PQgetlength(r, i, j)).size();
        benchmark::DoNotOptimize(bytes);
        PQclear(r);
    }
    state.SetItemsProcessed(state.iterations() * kWalkRows);
}

// Fetches the field pointers once per opening, so the row loop measures AsString and the move to
// the next row without any lookup by name.
void BM_WalkTQuery(benchmark::State &state) {
    data::TQuery q;
    q.SQL() << kWalkSql;
    for (auto _ : state) {
        q.Open();
        const int n = q.FieldCount();
        // Collected again after every Open rather than kept across Close, so no pointer outlives
        // the opening it came from.
        std::vector<data::TField *> fields;
        for (int j = 0; j < n; ++j) fields.push_back(q.Fields(j));
        size_t bytes = 0;
        for (q.First(); !q.Eof(); q.Next())
            for (data::TField *f : fields) bytes += f->AsString().size();
        benchmark::DoNotOptimize(bytes);
        q.Close();
    }
    state.SetItemsProcessed(state.iterations() * kWalkRows);
}

// Each value read as a screen uses it: null or not, then keys and counts as
// 64-bit integers, numerics as exact money, the double as a double, dates as
// dates and text as text.
void BM_WalkTQueryTyped(benchmark::State &state) {
    // Settles how to read each column once per opening, then switches on that choice for every
    // value, so the type test on the field is not repeated 100,000 times.
    data::TQuery q;
    q.SQL() << kWalkSql;
    for (auto _ : state) {
        q.Open();
        const int n = q.FieldCount();
        enum Kind { Integer, Money, Double, Date, Text };
        std::vector<std::pair<data::TField *, Kind>> fields;
        for (int j = 0; j < n; ++j) {
            data::TField *f = q.Fields(j);
            Kind k = Text;
            switch (f->DataType()) {
            case data::TFieldType::ftInteger: case data::TFieldType::ftLargeint: k = Integer; break;
            // The numerics and the double arrive under the same field type, so only the name tells
            // them apart. The comparison is case-sensitive and expects the lower-case column name.
            case data::TFieldType::ftFloat: k = f->FieldName() == QLatin1String("n4") ? Double : Money; break;
            case data::TFieldType::ftDate: case data::TFieldType::ftDateTime: k = Date; break;
            default: break;
            }
            fields.emplace_back(f, k);
        }
        // Adds values of unlike kinds together, which means nothing in itself: the sum only keeps
        // the compiler from dropping the reads.
        qint64 sum = 0;
        for (q.First(); !q.Eof(); q.Next())
            for (const auto &[f, k] : fields) {
                if (f->IsNull()) continue;
                switch (k) {
                case Integer: sum += f->AsLargeInt(); break;
                case Money: sum += f->AsCurrency().Raw(); break;
                case Double: sum += qint64(f->AsFloat()); break;
                case Date: sum += f->AsDateTime().date().day(); break;
                case Text: sum += f->AsString().size(); break;
                }
            }
        benchmark::DoNotOptimize(sum);
        q.Close();
    }
    state.SetItemsProcessed(state.iterations() * kWalkRows);
}

// The screens' own form: each value looked up by name, in upper case.
void BM_WalkTQueryByName(benchmark::State &state) {
    data::TQuery q;
    q.SQL() << kWalkSql;
    // The columns were created in lower case, so the lookup has to match regardless of case. Each
    // walk makes 100,000 * 20 = 2,000,000 lookups by name.
    const QStringList names = {"ID", "S1", "S2", "S3", "S4", "S5", "I1", "I2", "I3", "I4",
                               "I5", "N1", "N2", "N3", "N4", "N5", "D1", "D2", "T1", "T2"};
    for (auto _ : state) {
        q.Open();
        size_t bytes = 0;
        for (q.First(); !q.Eof(); q.Next())
            for (const QString &name : names) bytes += q.FieldByName(name).AsString().size();
        benchmark::DoNotOptimize(bytes);
        q.Close();
    }
    state.SetItemsProcessed(state.iterations() * kWalkRows);
}

// Sends one UPDATE and waits for its result per row, all inside a single transaction, so the
// commit is paid once per 10,000 rows.
void BM_ApplyBareLibpq(benchmark::State &state) {
    // Goes into the new values so that successive passes write different ones: id 1 in round 1
    // gets 'Item 1 r1', 2.25 and 2. It starts again at zero in each repetition.
    int round = 0;
    for (auto _ : state) {
        ++round;
        exec("BEGIN");
        for (int id = 1; id <= kApplyRows; ++id) {
            const QByteArray nome = QByteArray("Item ") + QByteArray::number(id) + " r" + QByteArray::number(round);
            const QByteArray valor = QByteArray::number(id * 1.25 + round, 'f', 2);
            const QByteArray qtd = QByteArray::number(id % 50 + round);
            const QByteArray data = "2024-03-01";
            const QByteArray obs = QByteArray("bare ") + QByteArray::number(round);
            const QByteArray key = QByteArray::number(id);
            // The order must follow $1 to $6 in kUpdateSql. The pointers borrow from the byte
            // arrays above, which live until the end of this pass and so outlast the call.
            const char *values[] = {nome.constData(), valor.constData(), qtd.constData(),
                                    data.constData(), obs.constData(), key.constData()};
            PGresult *r = PQexecParams(g_conn, kUpdateSql, 6, nullptr, values, nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_COMMAND_OK) {
                // The message belongs to the result, so it has to be handed over before PQclear.
                state.SkipWithError(PQresultErrorMessage(r));
                PQclear(r);
                return;
            }
            PQclear(r);
        }
        exec("COMMIT");
    }
    state.SetItemsProcessed(state.iterations() * kApplyRows);
}

// Prepares 10,000 edited rows in the cache with the clock stopped, then times only their
// application.
void BM_ApplyUpdatesTQuery(benchmark::State &state) {
    data::TQuery q;
    data::TUpdateSQL upd;
    // Sets the same five columns by the same key as kUpdateSql, so the server has like work on
    // both sides. A change to one statement needs the same change in the other.
    upd.ModifySQL << "UPDATE t_bench.apl SET nome = :NOME, valor = :VALOR, qtd = :QTD, data = :DATA, obs = :OBS"
                  << "WHERE id = :OLD_ID";
    q.UpdateObject = &upd;
    q.CachedUpdates = true;
    q.SQL() << "SELECT * FROM t_bench.apl ORDER BY id";
    // Starts far from the bare benchmark's rounds, so the first pass here, round 1001, does not
    // repeat the values that one left in the table.
    int round = 1000;
    for (auto _ : state) {
        // Reopening and editing stay out of the measurement, since the bare side has no
        // counterpart for them.
        state.PauseTiming();
        ++round;
        q.Close();
        q.Open();
        // Looked up after the Open of this pass and used for all its rows, which spares five
        // lookups by name per row.
        data::TField &nome = q.FieldByName("nome"), &valor = q.FieldByName("valor"), &qtd = q.FieldByName("qtd"),
                     &dt = q.FieldByName("data"), &obs = q.FieldByName("obs");
        for (q.First(); !q.Eof(); q.Next()) {
            const int id = q.FieldByName("id").AsInteger();
            q.Edit();
            nome.SetAsString(QString("Item %1 r%2").arg(id).arg(round));
            valor.SetAsFloat(id * 1.25 + round);
            qtd.SetAsInteger(id % 50 + round);
            dt.SetAsDateTime(QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
            obs.SetAsString(QString("query %1").arg(round));
            q.Post();
        }
        state.ResumeTiming();
        // The edits posted above were held back by CachedUpdates; this is where they go to the
        // server. CommitUpdates comes after it and is timed as well.
        q.ApplyUpdates();
        q.CommitUpdates();
    }
    state.SetItemsProcessed(state.iterations() * kApplyRows);
}

} // namespace

// Iterations counted on the wall clock: the server's share is not this
// process's CPU time, and a minimum of CPU time would run a bare cursor
// thousands of times.
BENCHMARK(BM_WalkBareLibpq)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_WalkBareQString)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_WalkTQuery)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_WalkTQueryTyped)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_WalkTQueryByName)->Unit(benchmark::kMillisecond)->MinTime(0.5)->UseRealTime()->Repetitions(5);
// A fixed count, as each iteration already sends 10,000 updates: two iterations and three
// repetitions make 60,000 for each side.
BENCHMARK(BM_ApplyBareLibpq)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);
BENCHMARK(BM_ApplyUpdatesTQuery)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3);

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (!bench::StartDatabase()) return 1;
    g_conn = testdb::Connect("vorna");
    // Needs g_conn, and has to finish before any benchmark opens a query on these tables.
    createTables();
    data::TDatabase db;
    db.DatabaseName = "Data_Base";
    // Hands over the connection already open, so db has to stay alive while the benchmarks run
    // their queries.
    db.SetHandle(g_conn);
    g_db = &db;

    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    // Both names must match the benchmark functions exactly, because BENCHMARK registers each one
    // under its function's name.
    reporter.Ratio("open+walk 100000x20, TQuery AsString vs PQgetvalue:", "BM_WalkTQuery", "BM_WalkBareLibpq");
    reporter.Ratio("the same, each field by name (FieldByName):", "BM_WalkTQueryByName", "BM_WalkBareLibpq");
    reporter.Ratio("the same, each value by its type (IsNull, AsLargeInt, AsCurrency...):", "BM_WalkTQueryTyped",
                   "BM_WalkBareLibpq");
    reporter.Ratio("bare walk making a QString of each value vs PQgetvalue:", "BM_WalkBareQString", "BM_WalkBareLibpq");
    reporter.Ratio("TQuery AsString vs that bare QString walk:", "BM_WalkTQuery", "BM_WalkBareQString");
    reporter.Ratio("FieldByName AsString vs that bare QString walk:", "BM_WalkTQueryByName", "BM_WalkBareQString");
    reporter.Ratio("apply 10000 changed rows, ApplyUpdates vs bare UPDATEs:", "BM_ApplyUpdatesTQuery",
                   "BM_ApplyBareLibpq");
    // The order matters: the dataset layer lets go of the connection, then it is finished, and the
    // database is dropped last, since PostgreSQL refuses to drop one that still has sessions.
    db.Close();
    PQfinish(g_conn);
    benchmark::Shutdown();
    testdb::Drop(testdb::Name());
    return 0;
}
