// The grid import of a measurement file with 10,000 cycles into the input grid on the screen (offscreen):
// cycles of a date, a time and two measured values, a line each or all on one line; the grid with an index
// column, a date, a time and an elapsed-time column. Timed: IMPORTIEREN from the file into an empty grid,
// completion steps and refresh included. The figure to hold is well under a second.
#include "BenchMain.h"

#include "data/DataContext.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "input/FlexGridWidget.h"
#include "inputcore/clsFLX.h"
#include "platform/ScriptedDialogs.h"

#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace {

constexpr int kCycles = 10000;

// The two ways of writing the cycles: a line each, or all on one line, each ended by "|".
enum class Layout { LinePerCycle, SingleLine };

// The presets database with the configuration "Logger" and the measurement file, in a folder of their own.
class ImportFiles {
public:
    explicit ImportFiles(Layout layout)
        : m_folder(std::filesystem::temp_directory_path() / ("import_bench_" + std::to_string(getpid()))) {
        std::filesystem::create_directories(m_folder);
        const std::string presets = (m_folder / "VORGABE.mdb").string();
        if (!data::createDatabaseFromSchema(presets, data::SchemaKind::Vorgabe)) {
            throw std::runtime_error("cannot create the presets database");
        }
        auto db = data::Database::open(presets);
        if (!db) {
            throw std::runtime_error("cannot open the presets database");
        }
        m_presets = *db;
        const bool configured =
            m_presets
                ->execute("INSERT INTO VELK_VE1 (IDK, AKVK, ZL, DATUM, UHRZEIT, KENZ1NR, TZS, TZZ) "
                          "VALUES (1, 'Logger', 4, 'JJJJ-MM-TT', 'hh:mm:ss', ?, '<TAB>', ?)",
                          {layout == Layout::SingleLine ? data::Value("0") : data::Value(),
                           layout == Layout::SingleLine ? data::Value("|") : data::Value()})
                .ok() &&
            m_presets
                ->execute("INSERT INTO VELK_VE2 (IDK, MNR, SPALTE, POSITION, FAKTOR) VALUES "
                          "(1, 0, 'D', 0, 1), (1, 1, 'Z', 1, 1), (1, 2, 'T', 2, 1), (1, 3, 'P', 3, 2)")
                .ok();
        if (!configured) {
            throw std::runtime_error("cannot write the configuration");
        }
        std::ofstream out(measurements(), std::ios::binary);
        for (int z = 0; z < kCycles; ++z) {
            char line[96];
            std::snprintf(line, sizeof line, "2004-05-%02d\t%02d:%02d:%02d\t%d.%d\t-,%d;;%s",
                          1 + z / 86400 % 28, z / 3600 % 24, z / 60 % 60, z % 60, z % 500, z % 10, z % 7,
                          layout == Layout::SingleLine ? "|" : "\r\n");
            out << line;
        }
    }
    ~ImportFiles() {
        m_presets->close();
        std::filesystem::remove_all(m_folder);
    }
    ImportFiles(const ImportFiles&) = delete;
    ImportFiles& operator=(const ImportFiles&) = delete;

    std::shared_ptr<data::Database> presets() const { return m_presets; }
    std::string measurements() const { return (m_folder / "messung.txt").string(); }

private:
    std::filesystem::path m_folder;
    std::shared_ptr<data::Database> m_presets;
};

void BM_ImportTenThousandCycles(benchmark::State& state, Layout layout) {
    const ImportFiles files(layout);
    platform::ScriptedDialogs dialogs;
    dialogs.answerEverything(platform::MsgResult::Ok);
    data::DataContext context;
    context.cnnX_V = files.presets();
    context.dialogs = &dialogs;
    for (auto _ : state) {
        state.PauseTiming();
        QWidget form;
        auto* grid = new input::FlexGridWidget(&form);
        grid->setGeometry(0, 0, 580, 280);
        inputcore::clsFLX flx(inputcore::GridServices{&dialogs, '.', "dd.MM.yy", "HH:mm:ss", nullptr});
        flx.importServices(&context);
        flx.EFLX(grid);
        flx.ELSB({15, 20, 20, 20, 20, 20});
        flx.ELSTYP({1, 4, 5, 6, 0, 0});
        flx.ELSELEK({"", "D", "Z", "", "T", "P"});
        state.ResumeTiming();
        const auto imported = flx.IMPORTIEREN("Logger", files.measurements());
        state.PauseTiming();
        if (!imported.ok() || !*imported || grid->Rows() != kCycles + 1) {
            state.SkipWithError("the import did not read every cycle");
            break;
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCycles);
}

BENCHMARK_CAPTURE(BM_ImportTenThousandCycles, LinePerCycle, Layout::LinePerCycle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ImportTenThousandCycles, SingleLine, Layout::SingleLine)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
