// render-pages <project database> <data-set ID> <output folder> [--fresh] [--elements] [--record]
//              [--decimal-sign C] [--project TEXT] [--engineer TEXT]
//
// Makes the data set the only current one, loads the input drawing page and the result page chain through
// the page core without windows, and prints every loaded page in page order to <output folder>/<form>.pdf
// (every sheet of the page, one A4 page of the PDF each; a sheet's header names it "Blatt n/k" when the page
// needs more than one). Every box is answered OK and written to standard error. --fresh first re-creates the
// data set's A1 row with BONEU True (keeping the element switches chosen, every element on where none was)
// and sets BONEU False after the chain, as Calculate First does;
// --elements then switches the slip-line field's elements BOA1 to BOA11 on; --record also prints each page
// to recording sheets and writes their text dumps to <form>.txt, each sheet after a line "sheet n/k" (only a
// page whose PDF was written). The
// decimal sign is the locale's unless
// --decimal-sign gives one; the header's project is the database's folder name unless --project gives one,
// the engineer empty unless --engineer gives one. Exit code 0 when every load succeeded, 1 otherwise, 2 for
// wrong arguments.

#include "data/DataContext.h"
#include "data/DataSetRows.h"
#include "data/Database.h"
#include "drawing/RecordingPrintTarget.h"
#include "layout/PageRegistry.h"
#include "pages/HeadlessPageHost.h"
#include "pages/PageContents.h"
#include "pages/QtPageHost.h"
#include "platform/StderrDialogs.h"
#include "qtplatform/QtSystemInfo.h"
#include "run/ResultsFlag.h"

#include <QApplication>
#include <QLocale>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string database;
    std::int32_t id = 0;
    std::filesystem::path folder;
    bool fresh = false;
    bool elements = false;
    bool record = false;
    std::string decimalSign;
    std::optional<std::string> project;
    std::string engineer;
};

std::optional<Options> parse(const std::vector<std::string>& args) {
    Options o;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--fresh") {
            o.fresh = true;
        } else if (a == "--elements") {
            o.elements = true;
        } else if (a == "--record") {
            o.record = true;
        } else if (a == "--decimal-sign" && hasValue) {
            o.decimalSign = args[++i];
        } else if (a == "--project" && hasValue) {
            o.project = args[++i];
        } else if (a == "--engineer" && hasValue) {
            o.engineer = args[++i];
        } else if (a.starts_with("--")) {
            return std::nullopt;
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 3) {
        return std::nullopt;
    }
    o.database = positional[0];
    const std::string& idText = positional[1];
    const auto parsed = std::from_chars(idText.data(), idText.data() + idText.size(), o.id);
    if (parsed.ec != std::errc() || parsed.ptr != idText.data() + idText.size() || o.id <= 0) {
        return std::nullopt;
    }
    o.folder = positional[2];
    return o;
}

bool execute(data::Database& database, const std::string& sql, std::int32_t id) {
    if (auto done = database.execute(sql, {id}); !done) {
        std::cerr << "render-pages: " << done.error().description << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const auto options = parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        std::cerr << "usage: render-pages <project database> <data-set ID> <output folder> [--fresh] "
                     "[--elements] [--record] [--decimal-sign C] [--project TEXT] [--engineer TEXT]\n";
        return 2;
    }
    auto db = data::Database::open(options->database);
    if (!db) {
        std::cerr << "render-pages: " << db.error().description << '\n';
        return 1;
    }
    auto database = *db;
    const auto made = data::DataSetRows::makeOnlyCurrent(*database, options->id);
    if (!made) {
        std::cerr << "render-pages: " << made.error().description << '\n';
        return 1;
    }
    if (!made.value()) {
        std::cerr << "render-pages: no data set " << options->id << '\n';
        return 1;
    }
    if (options->fresh) {
        if (auto renewed = run::ResultsFlag::reset(*database, options->id); !renewed) {
            std::cerr << "render-pages: " << renewed.error().description << '\n';
            return 1;
        }
    }
    // The elements of the slip-line field are switched on before page 1 draws.
    if (options->elements) {
        std::string set;
        for (int i = 1; i <= 11; ++i) {
            set += (i > 1 ? ", " : "") + std::string("[BOA") + std::to_string(i) + "]=1";
        }
        if (!execute(*database, "UPDATE [A1] SET " + set + " WHERE [ID]=?", options->id)) {
            return 1;
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(options->folder, ec);

    const std::filesystem::path databasePath = std::filesystem::absolute(options->database);
    platform::StderrDialogs dialogs;
    data::DataContext context;
    context.cnnX = database;
    context.dialogs = &dialogs;
    context.DEZIMALPUNKT =
        options->decimalSign.empty() ? qtplatform::QtSystemInfo().decimalSign() : options->decimalSign;
    context.DATENBANKPFAD = databasePath.parent_path().string();
    context.PROJEKT = databasePath.parent_path().filename().string();

    pages::HeadlessPageHost::Values values;
    values.PROJEKT = options->project.value_or(context.PROJEKT);
    values.BEARBEITER = options->engineer;
    values.DEZIMALPUNKT = context.DEZIMALPUNKT;
    values.shortDatePicture = pages::shortDatePictureOf(QLocale::system().dateFormat(QLocale::ShortFormat));
    pages::HeadlessPageHost host(context, dialogs, values);
    int exitCode = 0;
    {
        layout::PageRegistry registry(host);
        pages::addPageContents(registry);
        if (auto s = registry.loadInputDrawingPage(); !s) {
            std::cerr << "render-pages: mdiESEITE1: " << s.error().number << ' ' << s.error().description
                      << '\n';
            exitCode = 1;
        }
        if (auto s = registry.loadResultChain(); !s) {
            std::cerr << "render-pages: result pages: " << s.error().number << ' ' << s.error().description
                      << '\n';
            exitCode = 1;
        }
        if (options->fresh && !execute(*database, "UPDATE [A1] SET [BONEU]=0 WHERE [ID]=?", options->id)) {
            exitCode = 1;
        }
        for (layout::PageForm* page : registry.loaded()) {
            const std::filesystem::path base = options->folder / page->Name();
            const std::filesystem::path pdf = base.string() + ".pdf";
            std::filesystem::remove(pdf, ec);
            host.pdf().setFileName(QString::fromStdString(pdf.string()));
            page->DRUCKEN();
            // A page that refused to print (a parameter study on pages 1 to 7) or whose job was aborted left
            // no file: it is not printed again for the record, so that its box shows once.
            if (options->record && std::filesystem::exists(pdf, ec)) {
                drawing::RecordingPrintTarget recording;
                host.setPrintTarget(&recording);
                page->DRUCKEN();
                host.setPrintTarget(nullptr);
                if (!recording.printed().empty()) {
                    const auto& sheets = recording.printed().back()->sheets;
                    std::ofstream record(base.string() + ".txt");
                    for (std::size_t i = 0; i < sheets.size(); ++i) {
                        record << "sheet " << i + 1 << '/' << sheets.size() << '\n' << sheets[i]->dump();
                    }
                }
            }
        }
    }
    return exitCode;
}
