// The calculation against its floor: a single problem (passive earth pressure, phi 30, three substructures
// of 20 boundary points that continue one another, the fan's ray count chosen by the solver) through
// BERECHNUNG on a database file, and the rows it writes written again without calculating them. Then a
// parameter study of 21 friction angles x 11 wall-friction angles, on one thread and on one per core the
// benchmark may run on.
//
// BM_EveryRowFloor is the floor: every row the single problem writes (A2 to A9), in 64-row statements as the
// calculation writes them, in one transaction.
//
// Times on a shared machine move by a third; instruction counts do not. Callgrind counts one pass of each
// when told to dump before every pass: each dump holds what ran since the one before, mostly one warm pass
// (a few also hold a new round's set-up or a first pass on a fresh database); take the median.
//
//   valgrind --tool=callgrind --dump-before='bench::calculate*' calc_bench --benchmark_filter=SingleProblem
//   valgrind --tool=callgrind --dump-before='*writeEveryRow*' calc_bench --benchmark_filter=EveryRowFloor

#include "BenchDataSet.h"

#include "data/Transaction.h"
#include "platform/UsableCores.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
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

// The tables a single problem writes.
constexpr std::array<const char*, 8> kResultTables{"A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"};
// Rows per statement, as the calculation's batches write them (calcstore::BatchInsert).
constexpr std::size_t kRowsPerStatement = 64;

// One table's rows as calculated: its columns and every row, in the order they were written.
struct WrittenTable {
    std::string name;
    std::vector<std::string> columns;
    std::vector<std::vector<data::Value>> rows;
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
        table.rows = *rows;
        tables.push_back(std::move(table));
    }
    return tables;
}

// INSERT INTO [table] ([c1],[c2],...) VALUES (?,?,...),... with `rows` tuples.
std::string insertSql(const WrittenTable& table, std::size_t rows) {
    std::string tuple = "(";
    std::string sql = "INSERT INTO [" + table.name + "] (";
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        sql += (c ? ",[" : "[") + table.columns[c] + "]";
        tuple += c ? ",?" : "?";
    }
    tuple += ")";
    sql += ") VALUES ";
    for (std::size_t n = 0; n < rows; ++n) {
        sql += n ? "," + tuple : tuple;
    }
    return sql;
}

// Writes the table's rows in statements of kRowsPerStatement rows, the full one prepared once, and one
// statement for the rest.
bool writeInBatches(data::Database& db, const WrittenTable& table) {
    std::optional<vb::Expected<data::CachedStatement>> full;
    std::vector<data::Value> values;
    values.reserve(table.columns.size() * kRowsPerStatement);
    for (std::size_t first = 0; first < table.rows.size(); first += kRowsPerStatement) {
        const std::size_t end = std::min(table.rows.size(), first + kRowsPerStatement);
        values.clear();
        for (std::size_t n = first; n < end; ++n) {
            values.insert(values.end(), table.rows[n].begin(), table.rows[n].end());
        }
        if (end - first < kRowsPerStatement) {
            return db.execute(insertSql(table, end - first), values).ok();
        }
        if (!full) {
            full.emplace(db.prepare(insertSql(table, kRowsPerStatement)));
        }
        if (!*full || !(**full)->execute(values)) {
            return false;
        }
    }
    return true;
}

// One pass of the floor: the tables emptied whole, as the calculation empties them when they hold this data
// set only, and every row written again, in one transaction. Out of line, so that callgrind can count one
// pass.
[[gnu::noinline]] bool writeEveryRow(data::Database& db, const std::vector<WrittenTable>& tables) {
    data::Transaction transaction(db);
    for (const auto& table : tables) {
        if (!db.execute("DELETE FROM [" + table.name + "]")) {
            return false;
        }
    }
    for (const auto& table : tables) {
        if (!writeInBatches(db, table)) {
            return false;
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
    state.counters["A2 rows"] = static_cast<double>(tables.front().rows.size());
    state.counters["A9 rows"] = static_cast<double>(tables.back().rows.size());
    state.SetLabel("floor: every row written, 64 rows a statement");
    std::filesystem::remove(db->path());
}

// The study on as many threads as the argument says (one, and one per core the benchmark may run on, as
// `taskset` limits it): the ratio of the
// two is the study's speed-up. The times are wall-clock times, since the work is done on other threads than
// the benchmark's.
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

} // namespace

BENCHMARK(BM_SingleProblem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryRowFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParameterStudy)
    ->Arg(1)
    ->Arg(platform::usableCores())
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
