/*
 * Prints a page as one job and then draws it again on the screen, and counts the sheets such a job
 * needs. DRUCKEN first sets up the printer and starts the job, then measures each substructure,
 * and only then draws sheet after sheet through SEITENRAHMEN and BILD. Measuring and printing both
 * switch the page's current substructure, so the one shown before has to be put back afterwards.
 * The job's sheet and the sheet counters are members, shared with the drawing routines while the
 * job runs. Mouse handling for the pictures' settings dialogs stands at the end.
 */
#include "layout/PageForm.h"

#include "data/clsDATEN.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace layout {

void PageForm::DRUCKEN() {
    DRUCKEN(m_host.printTarget());
}

// Falls back to the substructure shown when m_BVERF is not 0, E5 is not held, or the page does not
// list NST among its own fields. The result is never empty, so a job has at least one substructure
// to print.
std::vector<std::int32_t> PageForm::printedSubstructures() const {
    const auto& own = m_definition.ownFields;
    data::clsDATEN* E5 = table("E5");
    if (m_BVERF != 0 || E5 == nullptr || std::find(own.begin(), own.end(), "NST") == own.end()) {
        return {m_NST};
    }
    std::vector<std::int32_t> numbers;
    if (auto rows = E5->DT("KZ")) {
        for (const auto& row : (*rows).rows) {
            if (!row.front().isNull()) {
                // KZ counts from 0 and NST from 1: a row with KZ 2 gives substructure 3. Null rows
                // are skipped.
                numbers.push_back(static_cast<std::int32_t>(row.front().number()) + 1);
            }
        }
    }
    // std::unique removes only adjacent duplicates, so the sort must come first; it also fixes the
    // printing order as ascending.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    // A substructure the page has nothing of is left out, unless it has nothing of any.
    std::vector<std::int32_t> printed;
    std::copy_if(numbers.begin(), numbers.end(), std::back_inserter(printed),
                 [this](std::int32_t nst) { return m_content.printsSubstructure(*this, nst); });
    if (!printed.empty()) {
        return printed;
    }
    return numbers.empty() ? std::vector<std::int32_t>{m_NST} : numbers;
}

// The new number is stored before the content is told, so the content finds it in NST() while it
// rebuilds. Asking for the number already set costs nothing and succeeds.
vb::Status PageForm::showSubstructure(std::int32_t NST) {
    if (NST == m_NST) {
        return {};
    }
    m_NST = NST;
    return m_content.substructureChanged(*this);
}

// The result runs parallel to m_definition.printed, not to the control order. A picture that
// reports 0 sheets still counts as 1. The counts hold for the current substructure only.
std::vector<std::size_t> PageForm::pictureSheets() {
    const auto& printed = m_definition.printed;
    std::vector<std::size_t> sheets(printed.size(), 1);
    for (std::size_t i = 0; i < printed.size(); ++i) {
        sheets[i] = std::max<std::size_t>(1, m_content.printedSheets(*this, printed[i].index));
    }
    return sheets;
}

std::size_t PageForm::printedSheetCount() {
    if (refusesToPrint()) {
        return 0;
    }
    const std::int32_t shown = m_NST;
    std::size_t count = 0;
    for (const std::int32_t nst : printedSubstructures()) {
        if (showSubstructure(nst)) {
            const auto sheets = pictureSheets();
            // Pictures share sheets, so the largest count decides: pictures needing 1 and 3 sheets
            // take 3 together, and a second substructure needing 2 brings the total to 5.
            count += *std::max_element(sheets.begin(), sheets.end());
        }
    }
    (void)showSubstructure(shown);
    return count;
}

void PageForm::DRUCKEN(drawing::PrintTarget& printer, DocumentSheets document) {
    const std::string sheet = std::to_string(m_KOPFFUSS ? m_KOPFFUSS->SEITE() : 1);
    const std::string title = "Drucken von Seite " + sheet;
    if (refusesToPrint()) {
        m_host.dialogs().messageBox("Seite " + sheet + " kann nur bei Einzelproblem gedruckt werden!",
                                    platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, title);
        return;
    }
    // DRUCKEN's own steps: OK in a failure's box goes on, Cancel aborts the job and leaves.
    StepRunner step(m_host.dialogs(), title);
    // A false result means the job has already been killed and the sheet pointer cleared, so
    // callers only have to return.
    const auto run = [&](const std::function<vb::Status()>& action) {
        if (!step(action)) {
            printer.KillDoc();
            m_jobSheet = nullptr;
            return false;
        }
        return true;
    };
    if (!run([&] { return printer.ScaleMode(6); }) || !run([&] { return printer.PaperSize(9); }) ||
        !run([&] { return printer.Orientation(m_definition.orientation); })) {
        return;
    }
    // The job's sheet to draw on: the first from startDoc, each further one from newPage. `started` tells
    // whether the sheet began (OK in a failure's box goes on without it).
    bool started = false;
    const auto onSheet = [&](const std::function<vb::Expected<drawing::Canvas*>()>& next) {
        started = false;
        return run([&]() -> vb::Status {
            auto sheetCanvas = next();
            if (!sheetCanvas) {
                return sheetCanvas.error();
            }
            m_jobSheet = *sheetCanvas;
            started = true;
            return {};
        });
    };
    if (!onSheet([&] { return printer.startDoc(); })) {
        return;
    }
    // Every substructure prints in turn, each on as many sheets as its largest picture needs, each sheet
    // with header and footer; the screen shows the substructure it showed before.
    const std::int32_t shown = m_NST;
    // All substructures are measured before the first sheet is drawn, because the total number of
    // sheets must be known by then.
    const std::vector<std::int32_t> substructures = printedSubstructures();
    std::vector<std::vector<std::size_t>> pictureSheetsOf;
    std::size_t pageSheets = 0;
    for (const std::int32_t nst : substructures) {
        (void)showSubstructure(nst);
        pictureSheetsOf.push_back(pictureSheets());
        pageSheets += *std::max_element(pictureSheetsOf.back().begin(), pictureSheetsOf.back().end());
    }
    // The sheet being printed is known to the header and the pictures only while this job runs.
    struct SheetScope {
        PageForm& page;
        std::int32_t shown;
        // Runs on every way out from here on, a cancelled job included. After a normal end the
        // substructure is already back, and that last call does nothing.
        ~SheetScope() {
            page.m_printSheet = 0;
            page.m_pageSheet = 0;
            page.m_printSheets = 1;
            page.m_document = {};
            (void)page.showSubstructure(shown);
        }
    } scope{*this, shown};
    m_printSheets = std::max<std::size_t>(pageSheets, 1);
    // Without a document given, a page of 4 sheets becomes the document itself: first sheet 1 of
    // 4.
    m_document = document.sheets > 0 ? document : DocumentSheets{1, m_printSheets};
    const auto& printed = m_definition.printed;
    bool ended = false;
    for (std::size_t k = 0; k < substructures.size() && !ended; ++k) {
        if (!run([&] { return showSubstructure(substructures[k]); })) {
            return;
        }
        const std::vector<std::size_t>& sheetsOf = pictureSheetsOf[k];
        const std::size_t sheets = *std::max_element(sheetsOf.begin(), sheetsOf.end());
        for (std::size_t sheetIndex = 0; sheetIndex < sheets; ++sheetIndex) {
            m_printSheet = sheetIndex;
            // The job's very first sheet came from startDoc. m_pageSheet runs on across
            // substructures, while m_printSheet starts at 0 for each, so the first sheet of a
            // second substructure also gets a newPage.
            if (m_pageSheet > 0 || sheetIndex > 0) {
                if (!onSheet([&] { return printer.newPage(); })) {
                    return;
                }
                if (!started) {
                    // No further sheet: the job ends with the sheets printed, none drawn over another.
                    ended = true;
                    break;
                }
            }
            if (m_BOKF) {
                SEITENRAHMEN(1);
            }
            m_host.doEvents();
            bool first = true;
            for (std::size_t i = 0; i < printed.size(); ++i) {
                // With counts of 3 and 1, the second picture appears on the first sheet only.
                if (sheetIndex >= sheetsOf[i]) {
                    continue;
                }
                if (!first && m_definition.eventsBetweenPrinted) {
                    m_host.doEvents();
                }
                first = false;
                BILD(printed[i].index, 1, printed[i].XDL, printed[i].YDO);
            }
            m_host.doEvents();
            ++m_pageSheet;
        }
    }
    const bool finished = run([&] { return printer.EndDoc(); });
    // Cleared before the screen redraw, since the sheet belongs to the job that has just ended.
    m_jobSheet = nullptr;
    if (!finished) {
        return;
    }
    (void)showSubstructure(shown);
    if (m_BOKF) {
        SEITENRAHMEN(0);
    }
    if (m_definition.eventsBeforeRedraw) {
        m_host.doEvents();
    }
    for (std::size_t i = 0; i < printed.size(); ++i) {
        if (i > 0 && m_definition.eventsBetweenRedrawn) {
            m_host.doEvents();
        }
        BILD(printed[i].index, 0, 0, 0);
    }
    m_host.doEvents();
}

void PageForm::picBILD_MouseDown(std::size_t index, std::int16_t Button) {
    const auto& dialogs = m_definition.settingsDialogs;
    // The dialog list may be shorter than the list of pictures; a missing or empty entry means the
    // picture has no settings dialog.
    if (Button != 2 || index >= dialogs.size() || dialogs[index].empty()) {
        return;
    }
    m_host.showSettingsDialog(dialogs[index]);
}

} // namespace layout
