#pragma once

#include "drawing/RecordingCanvas.h"
#include "layout/PageHost.h"

#include <QObject>
#include <QString>

#include <vector>

namespace layout {
class PageRegistry;
}
namespace runctx {
class WindowHost;
}

namespace pages {

class QtPageWindow;

// The page host of the running program, on the main window: the run's services and values, the status
// panels, the MDI area for the page windows (activation runs the page's Form_Activate, closing a window
// unloads its page) and "let pending events run", which runs no user input.
//
// The printer surface is the one the page printing sets for the length of a print job; without one the
// pages draw on a discarded A4 landscape sheet.
class QtPageHost : public layout::PageHost {
public:
    explicit QtPageHost(runctx::WindowHost& host);
    ~QtPageHost() override;

    data::DataContext& context() override;
    platform::Dialogs& dialogs() override;
    platform::Clock& clock() override;
    platform::ProgressSink& progress() override;
    drawing::Canvas& printer() override;
    void setPrinter(drawing::Canvas* printer) { m_printer = printer; }
    double frameWidth() const override;
    double frameHeight() const override;
    vb::Expected<std::string> BEARBEITER() override;
    std::string PROJEKT() const override;
    std::string DEZIMALPUNKT() const override;
    std::string shortDatePicture() const override;
    void stbMAIN_PanelClick(int panel) override;
    void setPanelVisible(int panel, bool visible) override;
    void mnuBEENDEN_Click() override;
    void doEvents() override;
    std::unique_ptr<layout::PageWindow> createWindow(const layout::PageDefinition& page) override;

    // The window of a loaded page; null when the page is not loaded.
    QtPageWindow* window(const std::string& page) const;

private:
    runctx::WindowHost& m_host;
    // The receiver of the host's connections: they end with the host.
    QObject m_receiver;
    drawing::Canvas* m_printer = nullptr;
    drawing::RecordingCanvas m_discardedSheet{297, 210};
    std::vector<QtPageWindow*> m_windows;
};

// The short date picture of a Qt date format: Qt's months "M" are the pictures' "m"; a format with day
// or month names gives "dd.mm.yyyy".
std::string shortDatePictureOf(const QString& qtFormat);

} // namespace pages
