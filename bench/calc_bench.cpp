// The calculation against its floor: a single problem (passive earth pressure, phi 30, three substructures
// of 20 boundary points that continue one another, the fan's ray count chosen by the solver) through
// BERECHNUNG on a database file, and the same number of A2 rows bulk-inserted with one prepared statement in
// one transaction. Then a parameter study of 21 friction angles x 11 wall-friction angles.

#include "BenchDataSet.h"

#include "data/Transaction.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using bench::calculate;
using bench::freshDatabase;

void BM_SingleProblem(benchmark::State& state) {
    auto db = freshDatabase("calc_bench_single_", 0);
    for (auto _ : state) {
        if (!calculate(db)) {
            state.SkipWithError("calculation failed or raised a question");
            break;
        }
    }
    const auto rows = db->query("SELECT COUNT(*) FROM A2");
    state.counters["A2 rows"] = static_cast<double>((*rows).front().front().asInteger());
    std::filesystem::remove(db->path());
}

// The floor: the A2 rows the calculation writes, every column as calculated, in the order it writes them,
// inserted with one prepared statement in one transaction on the same database, after deleting the old
// rows as the calculation does (the whole table, since it holds this data set only).
void BM_BulkInsertFloor(benchmark::State& state) {
    auto db = freshDatabase("calc_bench_floor_", 0);
    if (!calculate(db)) {
        state.SkipWithError("calculation failed or raised a question");
        return;
    }
    const auto rows = db->query("SELECT ID, J, I, NST, BEREICH, X, Z, CHI, SIM, SI1, SI3, SI, TAU, IDBLOCK, "
                                "BLOCKENDE, ALIN, BLIN FROM A2 ORDER BY rowid");
    if (!rows) {
        state.SkipWithError("cannot read the calculated net");
        return;
    }
    for (auto _ : state) {
        data::Transaction transaction(*db);
        if (!db->execute("DELETE FROM A2")) {
            state.SkipWithError("cannot delete the net");
            return;
        }
        auto stmt = db->prepare("INSERT INTO A2 (ID, J, I, NST, BEREICH, X, Z, CHI, SIM, SI1, SI3, SI, TAU, "
                                "IDBLOCK, BLOCKENDE, ALIN, BLIN) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                "?, ?, ?, ?, ?)");
        for (const auto& row : *rows) {
            if (!(*stmt)->execute(row)) {
                state.SkipWithError("cannot insert a net row");
                return;
            }
        }
        if (!transaction.commit()) {
            state.SkipWithError("cannot commit the net");
            return;
        }
    }
    state.counters["A2 rows"] = static_cast<double>((*rows).size());
    std::filesystem::remove(db->path());
}

void BM_ParameterStudy(benchmark::State& state) {
    auto db = freshDatabase("calc_bench_study_", 1);
    for (auto _ : state) {
        if (!calculate(db)) {
            state.SkipWithError("study failed or raised a question");
            break;
        }
    }
    const auto rows = db->query("SELECT COUNT(*) FROM A10");
    state.counters["grid points"] = static_cast<double>((*rows).front().front().asInteger());
    std::filesystem::remove(db->path());
}

} // namespace

BENCHMARK(BM_SingleProblem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BulkInsertFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParameterStudy)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
