// The pages against their floor. The calculation benchmark's single problem (passive earth pressure, three
// substructures of ANI 20) is calculated once outside the timing. Timed, as render-pages --fresh --elements
// does it with its headless host: the input drawing page and the result page chain loaded on a fresh A1 row
// (BONEU True, the slip-line field's elements on) and every loaded page printed through DRUCKEN to the PDF
// target, each on the A4 sheets it needs. The floor, in the same run: as many A4 sheets in the pages'
// orientations, one job each, through the same PDF target with nothing drawn on them. Then the pages printed
// to the recording target: their own work without Qt's PDF writing. The pages' time over the floor's is the
// figure later changes are held to (release build).

#include "BenchDataSet.h"
#include "BenchMain.h"

#include "data/DataContext.h"
#include "drawing/RecordingPrintTarget.h"
#include "layout/PageRegistry.h"
#include "pages/HeadlessPageHost.h"
#include "pages/PageContents.h"

#include <QGuiApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The calculated data set and the headless page host that loads and prints its pages.
class BenchPages {
public:
    BenchPages()
        : m_db(bench::freshDatabase("page_bench_", 0)),
          m_folder(std::filesystem::temp_directory_path() / ("page_bench_" + std::to_string(getpid()))) {
        if (!bench::calculate(m_db)) {
            throw std::runtime_error("the calculation failed or raised a question");
        }
        std::filesystem::create_directories(m_folder);
        m_context.cnnX = m_db;
        m_context.dialogs = &m_dialogs;
        m_context.DEZIMALPUNKT = ",";
        m_context.DATENBANKPFAD = m_folder.string();
        m_context.PROJEKT = "Bench";
        pages::HeadlessPageHost::Values values;
        values.PROJEKT = m_context.PROJEKT;
        values.DEZIMALPUNKT = m_context.DEZIMALPUNKT;
        m_host = std::make_unique<pages::HeadlessPageHost>(m_context, m_dialogs, values);
    }
    ~BenchPages() {
        m_host.reset();
        m_db->close();
        std::filesystem::remove(m_db->path());
        std::filesystem::remove_all(m_folder);
    }
    BenchPages(const BenchPages&) = delete;
    BenchPages& operator=(const BenchPages&) = delete;

    // A new A1 row as Calculate First leaves it, with the elements of the slip-line field switched on.
    bool freshA1() {
        return m_db
            ->exec("DELETE FROM A1 WHERE ID = 1; INSERT INTO A1 (ID, BONEU, BOA1, BOA2, BOA3, BOA4, "
                   "BOA5, BOA6, BOA7, BOA8, BOA9, BOA10, BOA11) VALUES (1, -1, 1, 1, 1, 1, 1, 1, 1, 1, "
                   "1, 1, 1)")
            .ok();
    }

    // Loads the input drawing page and the chain, sets BONEU False and prints every loaded page through
    // `target` (the PDF target, one file per page, when null). The pages' orientations; none when a load
    // failed or a box was shown.
    std::vector<std::int16_t> printPages(drawing::PrintTarget* target) {
        std::vector<std::int16_t> orientations;
        layout::PageRegistry registry(*m_host);
        pages::addPageContents(registry);
        if (!registry.loadInputDrawingPage() || !registry.loadResultChain() ||
            !m_db->exec("UPDATE A1 SET BONEU = 0 WHERE ID = 1")) {
            return {};
        }
        m_host->setPrintTarget(target);
        for (layout::PageForm* page : registry.loaded()) {
            m_host->pdf().setFileName(sheetFile(page->Name()));
            page->DRUCKEN();
            orientations.push_back(page->definition().orientation);
        }
        m_host->setPrintTarget(nullptr);
        return m_dialogs.shown == 0 ? orientations : std::vector<std::int16_t>{};
    }

    // One empty A4 sheet in `orientation` through the PDF target.
    bool printBlankSheet(std::size_t sheet, std::int16_t orientation) {
        qtplatform::PdfPrintTarget& pdf = m_host->pdf();
        pdf.setFileName(sheetFile("blank" + std::to_string(sheet)));
        return pdf.ScaleMode(6) && pdf.PaperSize(9) && pdf.Orientation(orientation) && pdf.startDoc() &&
               pdf.EndDoc();
    }

private:
    QString sheetFile(const std::string& name) const {
        return QString::fromStdString((m_folder / (name + ".pdf")).string());
    }

    std::shared_ptr<data::Database> m_db;
    std::filesystem::path m_folder;
    bench::SilentDialogs m_dialogs;
    data::DataContext m_context;
    std::unique_ptr<pages::HeadlessPageHost> m_host;
};

// The pages printed through `target` (PDF when null) per iteration, each on a fresh A1 row.
void printEveryPage(benchmark::State& state, bool record) {
    BenchPages pages;
    std::size_t sheets = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool fresh = pages.freshA1();
        drawing::RecordingPrintTarget recording;
        state.ResumeTiming();
        sheets = fresh ? pages.printPages(record ? &recording : nullptr).size() : 0;
        if (sheets == 0 || (record && recording.printed().size() != sheets)) {
            state.SkipWithError("a page failed to load or print, or showed a box");
            break;
        }
    }
    state.counters["sheets"] = static_cast<double>(sheets);
}

void BM_PagesToPdf(benchmark::State& state) {
    printEveryPage(state, false);
}

void BM_BlankSheetsFloor(benchmark::State& state) {
    BenchPages pages;
    // Every printed sheet's orientation, as the pages print them.
    drawing::RecordingPrintTarget recording;
    std::vector<std::int16_t> orientations;
    if (pages.freshA1() && !pages.printPages(&recording).empty()) {
        for (const auto* job : recording.printed()) {
            orientations.insert(orientations.end(), job->sheets.size(), job->orientation);
        }
    }
    if (orientations.empty()) {
        state.SkipWithError("a page failed to load or print, or showed a box");
        return;
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < orientations.size(); ++i) {
            if (!pages.printBlankSheet(i, orientations[i])) {
                state.SkipWithError("a blank sheet failed");
                return;
            }
        }
    }
    state.counters["sheets"] = static_cast<double>(orientations.size());
}

void BM_PagesToRecording(benchmark::State& state) {
    printEveryPage(state, true);
}

} // namespace

BENCHMARK(BM_PagesToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlankSheetsFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagesToRecording)->Unit(benchmark::kMillisecond);

// The PDF writer needs a GUI application for its fonts; no screen is needed.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
