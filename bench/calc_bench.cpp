// The calculation against its floor: a single problem (passive earth pressure, phi 30, three substructures
// of 20 boundary points that continue one another, the fan's ray count chosen by the solver) calculated as
// Calculate First calculates it (bench::calculate) on a database file, and the rows it writes written again
// without calculating them. Then a parameter study of 21 friction angles x 11 wall-friction angles, on one
// thread and on one per core the benchmark may run on, and the two paired in one process.
//
// BM_EveryRowFloor is the floor: every row the single problem writes (A1 to A9), in 64-row statements as the
// calculation writes them (calcstore::BatchInsert, each value bound straight to its parameter by type), in
// one transaction.
//
// Times on a shared machine move by a third; instruction counts do not. Callgrind counts one pass of each
// when told to dump before every pass: each dump holds what ran since the one before, mostly one warm pass
// (a few also hold a new round's set-up or a first pass on a fresh database); take the median.
//
//   valgrind --tool=callgrind --dump-before='bench::calculate*' calc_bench --benchmark_filter=SingleProblem
//   valgrind --tool=callgrind --dump-before='*writeEveryRow*' calc_bench --benchmark_filter=EveryRowFloor

#include "BenchDataSet.h"

#include "calcstore/BatchInsert.h"
#include "data/Transaction.h"
#include "platform/UsableCores.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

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

// The tables a single problem writes, the A1 row reset with its results first.
constexpr std::array<const char*, 9> kResultTables{"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"};

// One stored value as the writer binds it: by its type, straight to the statement's parameter.
struct Cell {
    data::Value::Type type = data::Value::Type::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
};

// One table's rows as calculated: its columns and every row, in the order they were written.
struct WrittenTable {
    std::string name;
    std::vector<std::string> columns;
    std::vector<std::vector<Cell>> rows;
};

std::vector<WrittenTable> readWrittenTables(data::Database& db) {
    std::vector<WrittenTable> tables;
    for (const char* name : kResultTables) {
        WrittenTable table{name, {}, {}};
        const auto info = db.query(std::string("PRAGMA table_info([") + name + "])");
        const auto rows = db.query(std::string("SELECT * FROM [") + name + "] ORDER BY rowid");
        if (!info || !rows) {
            return {};
        }
        for (const auto& column : *info) {
            table.columns.push_back(column[1].asText());
        }
        for (const auto& row : *rows) {
            std::vector<Cell>& cells = table.rows.emplace_back();
            for (const data::Value& value : row) {
                Cell& cell = cells.emplace_back();
                cell.type = value.type();
                if (cell.type == data::Value::Type::Integer) {
                    cell.integer = value.asInteger();
                } else if (cell.type == data::Value::Type::Real) {
                    cell.real = value.asReal();
                } else if (cell.type == data::Value::Type::Text) {
                    cell.text = value.asText();
                }
            }
        }
        tables.push_back(std::move(table));
    }
    return tables;
}

// One pass of the floor: the tables emptied whole, as the calculation empties them when they hold this data
// set only, and every row written again through the writer's batches, in one transaction. Out of line, so
// that callgrind can count one pass.
[[gnu::noinline]] bool writeEveryRow(data::Database& db, const std::vector<WrittenTable>& tables) {
    data::Transaction transaction(db);
    for (const auto& table : tables) {
        if (!db.execute("DELETE FROM [" + table.name + "]")) {
            return false;
        }
    }
    for (const auto& table : tables) {
        calcstore::BatchInsert batch(db, table.name, table.columns, table.rows.size());
        for (const auto& row : table.rows) {
            const bool added = batch.add([&row](data::BoundRow& bound) {
                for (const Cell& cell : row) {
                    switch (cell.type) {
                    case data::Value::Type::Null:
                        bound.null();
                        break;
                    case data::Value::Type::Integer:
                        bound.integer(cell.integer);
                        break;
                    case data::Value::Type::Real:
                        bound.real(cell.real);
                        break;
                    case data::Value::Type::Text:
                        bound.text(cell.text);
                        break;
                    }
                }
            });
            if (!added) {
                return false;
            }
        }
    }
    return transaction.commit().ok();
}

// The floor of the single problem: every row it writes, every column as calculated, in the order it writes
// them, in 64-row statements in one transaction on the same database.
void BM_EveryRowFloor(benchmark::State& state) {
    auto db = freshDatabase("calc_bench_every_row_floor_", 0);
    if (!calculate(db)) {
        state.SkipWithError("calculation failed or raised a question");
        return;
    }
    const auto tables = readWrittenTables(*db);
    if (tables.empty()) {
        state.SkipWithError("cannot read the calculated rows");
        return;
    }
    for (auto _ : state) {
        if (!writeEveryRow(*db, tables)) {
            state.SkipWithError("cannot write the rows again");
            break;
        }
    }
    std::size_t rows = 0;
    for (const auto& table : tables) {
        rows += table.rows.size();
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["A2 rows"] = static_cast<double>(tables[1].rows.size());
    state.counters["A9 rows"] = static_cast<double>(tables.back().rows.size());
    state.SetLabel("floor: every row written, 64 rows a statement");
    std::filesystem::remove(db->path());
}

// The study on as many threads as the argument says (one, and one per core the benchmark may run on, as
// `taskset` limits it): the ratio of the two is the study's speed-up. The times are wall-clock times, since
// the work is done on other threads than the benchmark's.
void BM_ParameterStudy(benchmark::State& state) {
    const auto threads = static_cast<unsigned>(state.range(0));
    auto db = freshDatabase("calc_bench_study_", 1);
    for (auto _ : state) {
        if (!calculate(db, threads)) {
            state.SkipWithError("study failed or raised a question");
            break;
        }
    }
    const auto rows = db->query("SELECT COUNT(*) FROM A10");
    state.counters["grid points"] = static_cast<double>((*rows).front().front().asInteger());
    state.counters["threads"] = threads;
    std::filesystem::remove(db->path());
}

// The study's speed-up measured in pairs: each iteration calculates the study on one thread and then on one
// per core, in one process on one database, so that both see the same machine at nearly the same moment.
// The counters are the medians over the iterations of the two wall-clock times and of their ratio.
void BM_StudySpeedUp(benchmark::State& state) {
    const unsigned cores = platform::usableCores();
    auto db = freshDatabase("calc_bench_speed_up_", 1);
    std::vector<double> alone;
    std::vector<double> together;
    std::vector<double> ratios;
    const auto timed = [&db](unsigned threads, std::vector<double>& times) {
        const auto start = std::chrono::steady_clock::now();
        const bool calculated = calculate(db, threads);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        return calculated;
    };
    for (auto _ : state) {
        if (!timed(1, alone) || !timed(cores, together)) {
            state.SkipWithError("study failed or raised a question");
            break;
        }
        ratios.push_back(alone.back() / together.back());
    }
    const auto median = [](std::vector<double> values) {
        if (values.empty()) {
            return 0.0;
        }
        std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                         values.end());
        return values[values.size() / 2];
    };
    state.counters["1 thread ms"] = median(alone);
    state.counters["all threads ms"] = median(together);
    state.counters["speed-up"] = median(ratios);
    state.counters["threads"] = cores;
    std::filesystem::remove(db->path());
}

} // namespace

BENCHMARK(BM_SingleProblem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryRowFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParameterStudy)
    ->Arg(1)
    ->Arg(platform::usableCores())
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StudySpeedUp)->Iterations(9)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
