// What the benchmark programs share: their database, statements run bare,
// and the ratios between two benchmarks printed after the run.
#pragma once

#include "platform/data/Data.h"
#include "support/TestDb.h"

#include <QFile>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

// The statement a query last sent, with its values as texts, to run the
// same on libpq.
struct Consulta {
    QByteArray texto;
    std::vector<QByteArray> valores;
};

inline Consulta DaConsulta(data::TQuery *q) {
    const data::ParsedSql p = data::ParseSql(q->SQLText());
    Consulta c;
    c.texto = p.text.toUtf8();
    for (int pos : p.positions)
        c.valores.push_back(q->ParamByName(p.names.at(pos)).Value.toString().toUtf8());
    return c;
}

// A fresh database of this program's own; false (and why) without the
// private cluster.
inline bool StartDatabase() {
    try {
        testdb::Reset();
        return true;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n(run through ./dev bench, which starts the private cluster)\n", e.what());
        return false;
    }
}

// Statements sent on `c` while `f` ran (each simple query or parse is one
// round trip the server answers), read from libpq's trace.
inline int Comandos(PGconn *c, const std::function<void()> &f) {
    QTemporaryFile arquivo;
    arquivo.open();
    FILE *trace = std::fopen(QFile::encodeName(arquivo.fileName()).constData(), "w");
    PQtrace(c, trace);
    f();
    PQuntrace(c);
    std::fclose(trace);
    QFile l(arquivo.fileName());
    l.open(QIODevice::ReadOnly);
    int n = 0;
    for (const QByteArray &linha : l.readAll().split('\n'))
        if (linha.contains("\tF\t") && (linha.contains("\tParse\t") || linha.contains("\tQuery\t"))) ++n;
    return n;
}

// Runs a statement of the set-up; a failure ends the program.
inline void Exec(PGconn *c, const char *sql) {
    PGresult *r = PQexec(c, sql);
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "%s\n%s", sql, PQresultErrorMessage(r));
        std::exit(1);
    }
    PQclear(r);
}

// The rows a program lays down are its set-up, not a user's work: the
// parameter log's triggers (a log row for every row inserted) are off
// while they go in, and on again before the benchmarks run, so what they
// do is logged as on any workstation.
inline void RegistroDeParametros(PGconn *dono, bool ligado) {
    const QByteArray sql =
        QStringLiteral("DO $$ DECLARE t record; BEGIN"
                       " FOR t IN SELECT g.tgrelid::regclass AS tabela, g.tgname FROM pg_trigger g"
                       " JOIN pg_proc p ON p.oid = g.tgfoid"
                       " WHERE p.proname IN ('registra_parametro_log', 'registra_log_funcionario')"
                       " AND NOT g.tgisinternal AND g.tgenabled = '%1' LOOP"
                       " EXECUTE format('ALTER TABLE %s %2 TRIGGER %I', t.tabela, t.tgname);"
                       " END LOOP; END $$")
            .arg(ligado ? QStringLiteral("D") : QStringLiteral("O"),
                 ligado ? QStringLiteral("ENABLE") : QStringLiteral("DISABLE"))
            .toUtf8();
    Exec(dono, sql.constData());
}

// The guard on staff rows refuses a permission column set by a user who may
// not grant it. The staff rows a program lays down set no permission column
// (each keeps its kind's default), so the guard has nothing to refuse in them;
// its check of every column of every row costs half a minute over 100,000
// rows. It is off while such rows go in, and on again before the benchmarks
// run, so what they write is guarded as on any workstation.
inline void GuardaDePermissoes(PGconn *dono, bool ligada) {
    Exec(dono, ligada ? "ALTER TABLE vorna_rh.funcionario ENABLE TRIGGER funcionario_protege_permissoes"
                      : "ALTER TABLE vorna_rh.funcionario DISABLE TRIGGER funcionario_protege_permissoes");
}

// Keeps the median wall and CPU time per iteration of each benchmark
// (repetitions take the noise of a shared machine out; the wall time holds
// the server's share, which the CPU time of this process does not), and
// the times of each repetition for the spread of a ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Keyed by the benchmark with its argument ("BM_Lote/1000"); the bare
    // name stands for the argument run last.
    std::map<std::string, std::pair<double, double>> median;            // wall, CPU
    std::map<std::string, std::vector<std::pair<double, double>>> runs; // each repetition: wall, CPU
    std::map<std::string, std::string> last;                            // bare name: its last key

    void ReportRuns(const std::vector<Run> &rs) override {
        for (const Run &r : rs) {
            const std::string &nome = r.run_name.function_name;
            const std::string chave = r.run_name.args.empty() ? nome : nome + "/" + r.run_name.args;
            last[nome] = chave;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                median[chave] = {r.GetAdjustedRealTime(), r.GetAdjustedCPUTime()};
            else if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                runs[chave].emplace_back(r.GetAdjustedRealTime(), r.GetAdjustedCPUTime());
        }
        ConsoleReporter::ReportRuns(rs);
    }

    // The key a name given to Ratio stands for.
    std::string Key(const std::string &n) const {
        if (median.count(n) || runs.count(n)) return n;
        const auto l = last.find(n);
        return l == last.end() ? n : l->second;
    }

    // One line of wall times and one of CPU times: a against b, the medians'
    // ratio and, over the repetitions taken in order, the lowest and the
    // highest ratio.
    void Ratio(const char *what, const char *a, const char *b, const char *unit = "ms") const {
        // The median of the repetitions, or the only run of a benchmark run once.
        auto tempos = [this](const char *nome, std::pair<double, double> &t) {
            const std::string n = Key(nome);
            if (auto m = median.find(n); m != median.end()) t = m->second;
            else if (auto r = runs.find(n); r != runs.end() && r->second.size() == 1) t = r->second.front();
            else return false;
            return true;
        };
        std::pair<double, double> tx, ty;
        if (!tempos(a, tx) || !tempos(b, ty) || ty.first <= 0 || ty.second <= 0) return;
        const auto [xw, xc] = tx;
        const auto [yw, yc] = ty;
        const std::string sw = spread(a, b, false), sc = spread(a, b, true);
        std::printf("%-60s wall %8.2f %s vs %8.2f %s  ratio %.2fx%s\n", what, xw, unit, yw, unit, xw / yw,
                    sw.c_str());
        std::printf("%-60s CPU  %8.2f %s vs %8.2f %s  ratio %.2fx%s\n", "", xc, unit, yc, unit, xc / yc,
                    sc.c_str());
    }

private:
    std::string spread(const std::string &a, const std::string &b, bool cpu) const {
        auto x = runs.find(Key(a)), y = runs.find(Key(b));
        if (x == runs.end() || y == runs.end()) return {};
        const size_t n = std::min(x->second.size(), y->second.size());
        double lo = 0, hi = 0;
        for (size_t i = 0; i < n; ++i) {
            const double d = cpu ? y->second[i].second : y->second[i].first;
            if (d <= 0) return {};
            const double q = (cpu ? x->second[i].second : x->second[i].first) / d;
            lo = i == 0 ? q : std::min(lo, q);
            hi = i == 0 ? q : std::max(hi, q);
        }
        if (n < 2) return {};
        char out[64];
        std::snprintf(out, sizeof out, " (%.2f-%.2fx over %zu runs)", lo, hi, n);
        return out;
    }
};

// The server's own time for a statement with its values: EXPLAIN ANALYZE
// three times, the planning and execution time of each printed (the rows
// are not sent). With ERP_BENCH_PLANS set the last plan is printed too, with
// ERP_BENCH_SQL the statement and its values.
inline void ServerTime(PGconn *c, const char *what, const std::string &text,
                       const std::vector<std::string> &values) {
    std::vector<const char *> v;
    for (const std::string &s : values)
        v.push_back(s.c_str());
    const std::string explain = "EXPLAIN (ANALYZE, BUFFERS) " + text;
    std::vector<double> plan, exec;
    std::string lastPlan;
    for (int run = 0; run < 3; ++run) {
        PGresult *r = PQexecParams(c, explain.c_str(), int(v.size()), nullptr, v.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            std::fprintf(stderr, "%s: %s", what, PQresultErrorMessage(r));
            PQclear(r);
            return;
        }
        lastPlan.clear();
        for (int i = 0; i < PQntuples(r); ++i) {
            const std::string line = PQgetvalue(r, i, 0);
            lastPlan += line + "\n";
            double ms = 0;
            if (std::sscanf(line.c_str(), "Planning Time: %lf", &ms) == 1) plan.push_back(ms);
            if (std::sscanf(line.c_str(), "Execution Time: %lf", &ms) == 1) exec.push_back(ms);
        }
        PQclear(r);
    }
    std::printf("server time, %-52s", what);
    for (size_t i = 0; i < exec.size(); ++i)
        std::printf(" %s%.1f+%.1f", i ? "/ " : "", i < plan.size() ? plan[i] : 0.0, exec[i]);
    std::printf(" ms (planning+execution, 3 runs)\n");
    if (std::getenv("ERP_BENCH_PLANS")) std::printf("%s\n", lastPlan.c_str());
    // ERP_BENCH_SQL set: the statement and its values too, to try it by hand
    if (std::getenv("ERP_BENCH_SQL")) {
        std::printf("%s\n", text.c_str());
        for (size_t i = 0; i < values.size(); ++i) std::printf("$%zu = %s\n", i + 1, values[i].c_str());
    }
}

// Each iteration declares a cursor for each statement with its values, one
// after the other, fetches the first `linhas` rows and closes it; answers the
// rows the last one fetched.
inline int CursorPrimeiraTela(benchmark::State &state, PGconn *c, const std::vector<const Consulta *> &qs,
                              int linhas) {
    struct Leitura {
        QByteArray declara;
        std::vector<const char *> valores;
    };
    std::vector<Leitura> leituras;
    for (const Consulta *q : qs) {
        Leitura l{"DECLARE bench_tela NO SCROLL CURSOR FOR " + q->texto, {}};
        for (const QByteArray &b : q->valores)
            l.valores.push_back(b.constData());
        leituras.push_back(std::move(l));
    }
    const QByteArray busca = "FETCH " + QByteArray::number(linhas) + " FROM bench_tela";
    // Inside the session's own transaction (a screen that edits under one)
    // the cursor runs in a savepoint: a BEGIN there would only warn, and its
    // COMMIT would end the screen's transaction.
    const bool dentro = PQtransactionStatus(c) == PQTRANS_INTRANS;
    const char *inicio = dentro ? "SAVEPOINT bench_tela" : "BEGIN";
    const char *desfaz = dentro ? "ROLLBACK TO SAVEPOINT bench_tela" : "ROLLBACK";
    const char *fim = dentro ? "RELEASE SAVEPOINT bench_tela" : "COMMIT";
    int lidas = 0;
    for (auto _ : state) {
        for (const Leitura &l : leituras) {
            Exec(c, inicio);
            PGresult *r = PQexecParams(c, l.declara.constData(), int(l.valores.size()), nullptr, l.valores.data(),
                                       nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_COMMAND_OK) {
                state.SkipWithError(PQresultErrorMessage(r));
                PQclear(r);
                Exec(c, desfaz);
                if (dentro) Exec(c, fim);
                return lidas;
            }
            PQclear(r);
            r = PQexec(c, busca.constData());
            lidas = PQntuples(r);
            PQclear(r);
            Exec(c, "CLOSE bench_tela");
            Exec(c, fim);
        }
    }
    return lidas;
}

inline int CursorPrimeiraTela(benchmark::State &state, PGconn *c, const Consulta &q, int linhas) {
    return CursorPrimeiraTela(state, c, std::vector<const Consulta *>{&q}, linhas);
}

} // namespace bench
