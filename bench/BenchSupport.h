// What the benchmark programs share: their database, statements run bare,
// and the ratios between two benchmarks printed after the run.
#pragma once

#include "support/TestDb.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace bench {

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

// Runs a statement of the set-up; a failure ends the program.
inline void Exec(PGconn *c, const char *sql) {
    PGresult *r = PQexec(c, sql);
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "%s\n%s", sql, PQresultErrorMessage(r));
        std::exit(1);
    }
    PQclear(r);
}

// Keeps the median wall and CPU time per iteration of each benchmark
// (repetitions take the noise of a shared machine out; the wall time holds
// the server's share, which the CPU time of this process does not).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::pair<double, double>> median;   // wall, CPU

    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                median[r.run_name.function_name] = {r.GetAdjustedRealTime(), r.GetAdjustedCPUTime()};
        ConsoleReporter::ReportRuns(runs);
    }

    // One line of wall times and one of CPU times: a against b.
    void Ratio(const char *what, const char *a, const char *b, const char *unit = "ms") const {
        auto x = median.find(a), y = median.find(b);
        if (x == median.end() || y == median.end() || y->second.first <= 0 || y->second.second <= 0) return;
        const auto [xw, xc] = x->second;
        const auto [yw, yc] = y->second;
        std::printf("%-60s wall %8.2f %s vs %8.2f %s  ratio %.2fx\n", what, xw, unit, yw, unit, xw / yw);
        std::printf("%-60s CPU  %8.2f %s vs %8.2f %s  ratio %.2fx\n", "", xc, unit, yc, unit, xc / yc);
    }
};

} // namespace bench
