#include "layout/PageForm.h"

#include "platform/Dialogs.h"

#include <algorithm>
#include <string>
#include <vector>

namespace layout {

void PageForm::DRUCKEN() {
    DRUCKEN(m_host.printTarget());
}

void PageForm::DRUCKEN(drawing::PrintTarget& printer) {
    const std::string sheet = std::to_string(m_KOPFFUSS ? m_KOPFFUSS->SEITE() : 1);
    const std::string title = "Drucken von Seite " + sheet;
    if (refusesToPrint()) {
        m_host.dialogs().messageBox("Seite " + sheet + " kann nur bei Einzelproblem gedruckt werden!",
                                    platform::MsgButtons::Ok, platform::MsgIcon::Exclamation, title);
        return;
    }
    // DRUCKEN's own steps: OK in a failure's box goes on, Cancel aborts the job and leaves.
    StepRunner step(m_host.dialogs(), title);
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
    // The page prints as many sheets as its largest picture needs, each with header and footer.
    const auto& printed = m_definition.printed;
    std::vector<std::size_t> pictureSheets(printed.size(), 1);
    std::size_t sheets = 1;
    for (std::size_t i = 0; i < printed.size(); ++i) {
        pictureSheets[i] = std::max<std::size_t>(1, m_content.printedSheets(*this, printed[i].index));
        sheets = std::max(sheets, pictureSheets[i]);
    }
    // The sheet being printed is known to the header and the pictures only while this job runs.
    struct SheetScope {
        PageForm& page;
        ~SheetScope() {
            page.m_printSheet = 0;
            page.m_printSheets = 1;
        }
    } scope{*this};
    m_printSheets = sheets;
    for (std::size_t sheetIndex = 0; sheetIndex < sheets; ++sheetIndex) {
        m_printSheet = sheetIndex;
        if (sheetIndex > 0) {
            if (!onSheet([&] { return printer.newPage(); })) {
                return;
            }
            if (!started) {
                // No further sheet: the job ends with the sheets printed, none drawn over another.
                break;
            }
        }
        if (m_BOKF) {
            SEITENRAHMEN(1);
        }
        m_host.doEvents();
        bool first = true;
        for (std::size_t i = 0; i < printed.size(); ++i) {
            if (sheetIndex >= pictureSheets[i]) {
                continue;
            }
            if (!first && m_definition.eventsBetweenPrinted) {
                m_host.doEvents();
            }
            first = false;
            BILD(printed[i].index, 1, printed[i].XDL, printed[i].YDO);
        }
        m_host.doEvents();
    }
    const bool ended = run([&] { return printer.EndDoc(); });
    m_jobSheet = nullptr;
    if (!ended) {
        return;
    }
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
    if (Button != 2 || index >= dialogs.size() || dialogs[index].empty()) {
        return;
    }
    m_host.showSettingsDialog(dialogs[index]);
}

} // namespace layout
