#pragma once

// The benchmarks' data set: a passive earth-pressure problem, phi 30, three substructures of 20 boundary
// points that continue one another (or, for BVERF 1, a study of 21 friction angles x 11 wall-friction
// angles), in a fresh project database below the temporary folder, and its calculation.

#include "calc/CalcServices.h"
#include "calcstore/CalculateDataSet.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "platform/Dialogs.h"
#include "platform/ProgressSink.h"
#include "run/ResultsFlag.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace bench {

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

// Data set 1, current, in a new database named after `name` and the process.
inline std::shared_ptr<data::Database> freshDatabase(const std::string& name, int bverf) {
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

// The largest net the calculation accepts without a question: the single problem of freshDatabase with a
// chain of kLargeNetSubstructures substructures whose spacing doubles from 1e-35 m (65 boundary points, then
// 33 each, 20 fan rays), 499,733 A2 rows. The net bound refuses a longer chain.
inline constexpr int kLargeNetSubstructures = 129;

inline std::shared_ptr<data::Database> largeNetDatabase(const std::string& name) {
    auto db = freshDatabase(name, 0);
    if (!db->exec("DELETE FROM E5; UPDATE E4 SET NFZ = 20")) {
        throw std::runtime_error("cannot clear the substructures");
    }
    double spacing = 1e-35;
    for (int kz = 0; kz < kLargeNetSubstructures; ++kz, spacing *= 2) {
        const int points = kz == 0 ? 65 : 33;
        if (!db->execute("INSERT INTO E5 (ID, KZ, ANI, DEL, I9, I7) VALUES (1, ?, ?, ?, 2, 1)",
                         {data::Value(kz), data::Value(points), data::Value(spacing)})) {
            throw std::runtime_error("cannot store the chain of substructures");
        }
    }
    return db;
}

// The current data set calculated as Calculate First calculates it: the inputs read, the results computed,
// then stored in one short transaction together with the data set's A1 row reset. True when the calculation
// succeeded without a single message; a study runs on `studyThreads` threads (0: one per core). Out of line,
// so that callgrind can count one calculation (--dump-before='bench::calculate*').
[[gnu::noinline]] inline bool calculate(const std::shared_ptr<data::Database>& db,
                                        unsigned studyThreads = 0) {
    SilentDialogs dialogs;
    platform::NullProgressSink progress;
    calc::CalcServices services{dialogs, progress, ",", platform::kGerman, studyThreads};
    const std::int32_t id = calcstore::currentDataSet(*db);
    return calcstore::calculateDataSet(db, services, [&] { return run::ResultsFlag::reset(*db, id); })
               .calculated &&
           dialogs.shown == 0;
}

} // namespace bench
