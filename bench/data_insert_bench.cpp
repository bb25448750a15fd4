// Writing 10,000 net points into A2: through the table access class (one scalar write per point, as the
// calculation writes) against one raw prepared INSERT, the floor. Both inside one transaction.
#include "data/Database.h"
#include "data/Schema.h"
#include "data/Transaction.h"
#include "data/clsDATEN.h"
#include "platform/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

constexpr int kRows = 10000;

std::shared_ptr<data::Database> freshDatabase() {
    const auto path =
        std::filesystem::temp_directory_path() / ("velk-bench-" + std::to_string(getpid()) + ".mdb");
    if (!data::createDatabaseFromSchema(path.string(), data::SchemaKind::Project)) {
        return nullptr;
    }
    auto db = data::Database::open(path.string());
    return db ? *db : nullptr;
}

void removeDatabase(const std::shared_ptr<data::Database>& db) {
    const std::string path = db->path();
    db->close();
    std::filesystem::remove(path);
}

// Runs over a fresh project database per iteration: `setUp(db)` runs untimed and returns the step that writes
// the rows; that step is timed, inside one transaction.
template <class SetUp> void timeInserts(benchmark::State& state, SetUp setUp) {
    for (auto _ : state) {
        state.PauseTiming();
        auto db = freshDatabase();
        if (!db) {
            state.SkipWithError("cannot create the database");
            break;
        }
        {
            auto writeRows = setUp(db);
            state.ResumeTiming();
            {
                data::Transaction tx(*db);
                writeRows();
                if (!tx.commit()) {
                    state.SkipWithError("commit failed");
                }
            }
            state.PauseTiming();
        }
        removeDatabase(db);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ClsDatenInsertA2(benchmark::State& state) {
    platform::ScriptedDialogs dialogs;
    dialogs.answerEverything(platform::MsgResult::Ok);
    timeInserts(state, [&dialogs](const std::shared_ptr<data::Database>& db) {
        auto run = std::make_shared<data::DataContext>();
        run->cnnX = db;
        run->dialogs = &dialogs;
        auto a2 = std::make_shared<data::clsDATEN>(*run);
        a2->ETABELLE("A2");
        a2->ESPIDW(1);
        return [run, a2] {
            for (int j = 1; j <= kRows; ++j) {
                a2->DVTD("X", j * 0.25, {"J", static_cast<std::int16_t>(j), "I", std::int16_t{1}});
            }
        };
    });
}

void BM_RawPreparedInsertA2(benchmark::State& state) {
    timeInserts(state, [](const std::shared_ptr<data::Database>& db) {
        return [db] {
            auto insert = db->prepare("INSERT INTO A2 (ID, J, I, X) VALUES (?, ?, ?, ?)");
            for (int j = 1; j <= kRows; ++j) {
                (void)(*insert)->execute(
                    {data::Value(1), data::Value(j), data::Value(1), data::Value(j * 0.25)});
            }
        };
    });
}

BENCHMARK(BM_ClsDatenInsertA2)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RawPreparedInsertA2)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
