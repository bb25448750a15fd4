// The start of a run on a 128 MB project database that a killed Save left with its hot journal (the Save had
// written half of a changed working copy into it). Timed: the whole start-up (ProgramRun::startUp) — the
// journal judged and rolled back in place, the project database checked, the working copy made. Counted:
// the project folder's peak beyond the project database and its journal during the start, sampled every
// 2 ms (a second copy of the file would show there). The figure to hold is a few seconds, and no copy. Timed
// on its own: the journal's settling alone (LeftoverJournal::settle), the rest of the start being the
// project database's check and the copy to the working copy.
#include "data/Database.h"
#include "data/LeftoverJournal.h"
#include "data/Schema.h"
#include "platform/FileSystem.h"
#include "platform/ScriptedDialogs.h"
#include "platform/Settings.h"
#include "platform/SystemInfo.h"
#include "run/FrameLauncher.h"
#include "run/ProgramRun.h"
#include "support/KilledWriter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kProjectBytes = 128'000'000;
constexpr std::uintmax_t kPage = 4096;

class NoFrameProgram : public run::FrameLauncher {
public:
    bool start(const std::string&) override { return true; }
};

void exec(const std::string& path, const std::string& sql) {
    auto db = data::Database::open(path);
    if (!db || !db.value()->exec(sql)) {
        throw std::runtime_error("cannot run on " + path + ": " + sql);
    }
}

std::uintmax_t folderBytes(const fs::path& folder) {
    std::uintmax_t bytes = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        bytes += entry.is_regular_file(ec) ? entry.file_size(ec) : 0;
    }
    return bytes;
}

// The run's folders in a temporary folder: the program with its template, the shared databases with the
// user's ADMIN row, and project P whose database a killed Save left with its journal (kept aside once, put
// back before every start).
class KilledSaveProject {
public:
    KilledSaveProject() : m_root(fs::temp_directory_path() / ("start_bench_" + std::to_string(getpid()))) {
        fs::remove_all(m_root);
        for (const char* folder : {"prog/bin", "db", "projekte/P", "kept"}) {
            fs::create_directories(m_root / folder);
        }
        make((m_root / "prog/bin/VELK.mdb").string(), data::SchemaKind::Project);
        make((m_root / "db/ARCHIV.mdb").string(), data::SchemaKind::Archiv);
        make((m_root / "db/VORGABE.mdb").string(), data::SchemaKind::Vorgabe);
        exec((m_root / "db/ARCHIV.mdb").string(),
             "INSERT INTO ADMIN (BENUTZER, PROG, PROJEKTSPFAD, PROJEKT, BEARBEITER) VALUES ('BENCH', "
             "'TELMARO', '" +
                 (m_root / "projekte").string() + "', 'P', 'Bench')");
        const std::string project = projectDatabase();
        make(project, data::SchemaKind::Project);
        // Net points of data sets 1, 2, ... until the file holds 128 MB.
        for (int id = 1; fs::file_size(project) < kProjectBytes; ++id) {
            exec(project,
                 "WITH RECURSIVE n(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM n WHERE j < 100000) "
                 "INSERT INTO A2 (ID, J, I, NST, BEREICH, X, Z, CHI, SIM, SI1, SI3, SI, TAU, IDBLOCK) "
                 "SELECT " +
                     std::to_string(id) +
                     ", j, j % 40, 1, 1 + j % 3, j * 0.01, j * 0.02, j * 0.001, random() / 1e15, "
                     "random() / 1e15, random() / 1e15, random() / 1e15, random() / 1e15, j / 40 FROM n");
        }
        // The working copy it was saving: every point moved.
        const std::string copy = (m_root / "kopie.mdb").string();
        fs::copy_file(project, copy);
        exec(copy, "UPDATE A2 SET X = X + 1");
        if (!killSaveMidway(project, copy, static_cast<int>(fs::file_size(project) / kPage / 2))) {
            throw std::runtime_error("the Save was not killed as planned");
        }
        fs::remove(copy);
        fs::copy_file(project, m_root / "kept/VELK.mdb");
        fs::copy_file(project + "-journal", m_root / "kept/VELK.mdb-journal");
        settings.setValue("TELMARO", "Extras", "Datenbankpfad", (m_root / "db").string());
        systemInfo.user = "BENCH";
        dialogs.setFailureHandler([](const std::string& what) { throw std::runtime_error(what); });
    }
    ~KilledSaveProject() { fs::remove_all(m_root); }
    KilledSaveProject(const KilledSaveProject&) = delete;
    KilledSaveProject& operator=(const KilledSaveProject&) = delete;

    // The project database and its journal as the killed Save left them; no working copy.
    void restore() const {
        fs::remove_all(m_root / "prog/BENUTZER");
        fs::copy_file(m_root / "kept/VELK.mdb", projectDatabase(), fs::copy_options::overwrite_existing);
        fs::copy_file(m_root / "kept/VELK.mdb-journal", projectDatabase() + "-journal",
                      fs::copy_options::overwrite_existing);
    }
    std::string projectDatabase() const { return (m_root / "projekte/P/VELK.mdb").string(); }
    fs::path projectFolder() const { return m_root / "projekte/P"; }
    run::RunServices services() {
        return run::RunServices{dialogs,    settings, systemInfo,
                                fileSystem, frame,    (m_root / "prog/bin").string()};
    }

private:
    static void make(const std::string& path, data::SchemaKind kind) {
        if (!data::createDatabaseFromSchema(path, kind)) {
            throw std::runtime_error("cannot create " + path);
        }
    }

    fs::path m_root;
    platform::ScriptedDialogs dialogs;
    platform::MemorySettings settings;
    platform::FakeSystemInfo systemInfo;
    platform::StdFileSystem fileSystem;
    NoFrameProgram frame;
};

KilledSaveProject& killedSaveProject() {
    static KilledSaveProject files;
    return files;
}

void BM_StartAfterAKilledSave(benchmark::State& state) {
    KilledSaveProject& files = killedSaveProject();
    std::uintmax_t peakExtra = 0;
    std::uintmax_t journalBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        files.restore();
        journalBytes = fs::file_size(files.projectDatabase() + "-journal");
        const std::uintmax_t before = folderBytes(files.projectFolder());
        std::atomic<bool> starting{true};
        std::thread sampler([&] {
            while (starting) {
                const std::uintmax_t now = folderBytes(files.projectFolder());
                peakExtra = std::max(peakExtra, now > before ? now - before : 0);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        state.ResumeTiming();

        run::ProgramRun run(files.services());
        run.readLocale();
        const bool started = run.startUp();

        state.PauseTiming();
        starting = false;
        sampler.join();
        if (!started || fs::exists(files.projectDatabase() + "-journal")) {
            state.SkipWithError("the start did not settle the journal");
        }
        run.unload();
        state.ResumeTiming();
    }
    state.counters["projectMB"] = static_cast<double>(fs::file_size(files.projectDatabase())) / 1e6;
    state.counters["journalMB"] = static_cast<double>(journalBytes) / 1e6;
    state.counters["peakExtraMB"] = static_cast<double>(peakExtra) / 1e6;
}

void BM_SettleTheJournalOfAKilledSave(benchmark::State& state) {
    KilledSaveProject& files = killedSaveProject();
    platform::StdFileSystem fileSystem;
    for (auto _ : state) {
        state.PauseTiming();
        files.restore();
        state.ResumeTiming();
        const auto settled = data::LeftoverJournal::settle(files.projectDatabase(), fileSystem,
                                                           data::Database::kBusyTimeoutMs);
        if (settled.outcome != data::LeftoverJournal::Outcome::Settled) {
            state.SkipWithError("the journal was not settled");
        }
    }
}

} // namespace

BENCHMARK(BM_SettleTheJournalOfAKilledSave)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StartAfterAKilledSave)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
