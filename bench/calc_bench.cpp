// The calculation against its floor: a single problem (passive earth pressure, phi 30, three substructures
// of 20 boundary points that continue one another, the fan's ray count chosen by the solver) through
// BERECHNUNG on a database file, and the same number of A2 rows bulk-inserted with one prepared statement in
// one transaction. Then a parameter study of 21 friction angles x 11 wall-friction angles.

#include "calc/CalcServices.h"
#include "calc/DatabaseCalcStore.h"
#include "calc/clsBERECHNEN.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "data/Transaction.h"
#include "platform/Dialogs.h"
#include "platform/ProgressSink.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

// Every question is answered OK without being shown; a sound net raises none, so any message is counted
// and fails the benchmark.
class SilentDialogs : public platform::Dialogs {
public:
    platform::MsgResult messageBox(const std::string&, platform::MsgButtons, platform::MsgIcon,
                                   const std::string&) override {
        ++shown;
        return platform::MsgResult::Ok;
    }
    int shown = 0;
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> chooseFolder(const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

std::shared_ptr<data::Database> freshDatabase(const std::string& name, int bverf) {
    const auto path = std::filesystem::temp_directory_path() / (name + std::to_string(getpid()) + ".mdb");
    if (!data::createDatabaseFromSchema(path.string(), data::SchemaKind::Project)) {
        throw std::runtime_error("cannot create " + path.string());
    }
    auto db = data::Database::open(path.string());
    if (!db) {
        throw std::runtime_error("cannot open " + path.string());
    }
    auto database = *db;
    const std::string inputs =
        "INSERT INTO E1 (ID, KEN, AKT) VALUES (1, 'Bench', -1);"
        "INSERT INTO E2 (ID, PTYP, BVERF, VAR, AL, BE, A1R, B1R, DE1R, AD, DE2R, HB, DEAL, DEBE, DEDE, NAL, "
        "NBE, "
        "NDE) VALUES (1, 2, " +
        std::to_string(bverf) +
        ", 2, 0, 90, 10, 0, 0, 0, -15, 2, 0, 0, 3, 0, 0, 10);"
        "INSERT INTO E3 (ID, GAZ, GAX, C, PH, DEPH, NPH) VALUES (1, 18, 0, 5, 20, 1, 20);"
        "INSERT INTO E4 (ID, NN1, NN2, NFZ, DP, WUE, ZUCH, BID) VALUES (1, 5, 5, 0, 1, 0, 90, 1);"
        // Each substructure's boundary 1 continues the previous one's E line: DEL grows by the factor I9.
        "INSERT INTO E5 (ID, KZ, ANI, DEL, I9, I7) VALUES (1, 0, 20, 0.25, 2, 1), (1, 1, 20, 0.5, 2, 1), "
        "(1, 2, 20, 1.0, 2, 1);";
    if (!database->exec(inputs)) {
        throw std::runtime_error("cannot store the inputs");
    }
    if (bverf == 0) {
        // The single problem: phi 30, smooth wall.
        if (!database->exec("UPDATE E3 SET PH = 30; UPDATE E2 SET DE2R = 0")) {
            throw std::runtime_error("cannot store the single problem");
        }
    }
    return database;
}

// True when the calculation succeeded without a single message.
bool calculate(const std::shared_ptr<data::Database>& db) {
    SilentDialogs dialogs;
    platform::NullProgressSink progress;
    calc::CalcServices services{dialogs, progress, ","};
    calc::DatabaseCalcStore store(db, services);
    calc::clsBERECHNEN calculation(services, store);
    return calculation.BERECHNUNG() && dialogs.shown == 0;
}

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
