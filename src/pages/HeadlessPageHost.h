#pragma once

#include "drawing/RecordingCanvas.h"
#include "drawing/SheetFrame.h"
#include "layout/PageHost.h"
#include "platform/Clock.h"
#include "platform/ProgressSink.h"
#include "qtplatform/PdfPrintTarget.h"

#include <string>

namespace pages {

// The page host of the pages drawn without windows (render-pages, the page benchmark, tests): the given
// context and dialogs, the system clock, no progress bar, a main-window frame of 280 × 180 mm, windows whose
// surfaces measure text and paint nothing (HeadlessPageWindow), panel clicks, Quit and window operations
// ignored; German pages unless the values say otherwise. DRUCKEN prints through the PDF target (one file
// per job, named by setFileName) unless another target is set.
class HeadlessPageHost : public layout::PageHost {
public:
    struct Values {
        std::string PROJEKT;
        std::string BEARBEITER;
        std::string DEZIMALPUNKT = ",";
        std::string shortDatePicture = "dd.mm.yyyy";
    };
    HeadlessPageHost(data::DataContext& context, platform::Dialogs& dialogs, Values values);
    ~HeadlessPageHost() override;

    qtplatform::PdfPrintTarget& pdf() { return m_pdf; }
    // Another print target in place of the PDF one; null restores it.
    void setPrintTarget(drawing::PrintTarget* target) { m_target = target; }

    data::DataContext& context() override { return m_context; }
    platform::Dialogs& dialogs() override { return m_dialogs; }
    platform::Clock& clock() override { return m_clock; }
    platform::ProgressSink& progress() override { return m_progress; }
    drawing::Canvas& printer() override { return m_discardedSheet; }
    drawing::PrintTarget& printTarget() override { return m_target != nullptr ? *m_target : m_pdf; }
    void showSettingsDialog(const std::string&) override {}
    double frameWidth() const override { return 280; }
    double frameHeight() const override { return 180; }
    vb::Expected<std::string> BEARBEITER() override { return m_values.BEARBEITER; }
    std::string PROJEKT() const override { return m_values.PROJEKT; }
    std::string DEZIMALPUNKT() const override { return m_values.DEZIMALPUNKT; }
    std::string shortDatePicture() const override { return m_values.shortDatePicture; }
    void stbMAIN_PanelClick(int) override {}
    void setPanelVisible(int, bool) override {}
    void mnuBEENDEN_Click() override {}
    void doEvents() override {}
    std::unique_ptr<layout::PageWindow> createWindow(const layout::PageDefinition& page) override;

private:
    data::DataContext& m_context;
    platform::Dialogs& m_dialogs;
    Values m_values;
    platform::SystemClock m_clock;
    platform::NullProgressSink m_progress;
    drawing::RecordingCanvas m_discardedSheet{drawing::SheetFrame::kLongSide,
                                              drawing::SheetFrame::kShortSide};
    qtplatform::PdfPrintTarget m_pdf;
    drawing::PrintTarget* m_target = nullptr;
};

} // namespace pages
