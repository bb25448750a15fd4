#pragma once

#include "drawing/RecordingCanvas.h"
#include "drawing/SheetFrame.h"
#include "layout/PageHost.h"
#include "qtplatform/QtPrinterTarget.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

#include <functional>
#include <map>
#include <vector>

namespace layout {
class PageForm;
class PageRegistry;
} // namespace layout
namespace runctx {
class WindowHost;
}

namespace pages {

class QtPageContextDialog;
class QtPageWindow;

// The original's key code and Shift mask of a Qt key: Escape 27, PageUp 33, PageDown 34, letters 65 to 90
// in either case, 0 for any other key; Shift 1, Ctrl 2, Alt 4.
std::int16_t keyCodeOf(int qtKey);
std::int16_t shiftOf(Qt::KeyboardModifiers modifiers);

// The page host of the running program, on the main window: the run's services and values, the status
// panels, the MDI area for the page windows (activation runs the page's Form_Activate, closing a window
// unloads its page) and "let pending events run", which runs no user input.
//
// DRUCKEN prints on the printer chosen last (the print command sets it up through printTarget()); a
// picture drawn on the printer outside a job goes to a discarded A4 landscape sheet. The keys of a page
// reach its Form_KeyDown, a mouse press on a picture its picBILD_MouseDown; the settings dialogs come from
// factories that the dialogs register by name.
class QtPageHost : public layout::PageHost {
public:
    explicit QtPageHost(runctx::WindowHost& host);
    ~QtPageHost() override;

    data::DataContext& context() override;
    platform::Dialogs& dialogs() override;
    platform::Clock& clock() override;
    platform::ProgressSink& progress() override;
    drawing::Canvas& printer() override;
    drawing::PrintTarget& printTarget() override;
    qtplatform::QtPrinterTarget& printerTarget() { return m_printTarget; }
    // Another print target in place of the printer (a test's); null restores the printer.
    void setPrintTarget(drawing::PrintTarget* target) { m_otherTarget = target; }
    // A settings dialog: the factory shows it modally over `owner` and returns when it has closed.
    void setSettingsDialog(const std::string& dialog, std::function<void(QWidget* owner)> show) {
        m_settingsDialogs[dialog] = std::move(show);
    }
    void showSettingsDialog(const std::string& dialog) override;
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
    // The page whose window is the main window's active child; null for another child window or none.
    layout::PageForm* activePage() const;
    // Form_Click of `page`: presets the page context dialog from the page and shows it (loading a fresh
    // one when none is open); returns at once.
    void Form_Click(const std::string& page);
    // The open page context dialog; null when none is open.
    QtPageContextDialog* contextDialog() const;

private:
    runctx::WindowHost& m_host;
    // The receiver of the host's connections: they end with the host.
    QObject m_receiver;
    qtplatform::QtPrinterTarget m_printTarget;
    drawing::PrintTarget* m_otherTarget = nullptr;
    std::map<std::string, std::function<void(QWidget*)>> m_settingsDialogs;
    drawing::RecordingCanvas m_discardedSheet{drawing::SheetFrame::kLongSide,
                                              drawing::SheetFrame::kShortSide};
    std::vector<QtPageWindow*> m_windows;
    QPointer<QtPageContextDialog> m_contextDialog;
};

// The short date picture of a Qt date format: Qt's months "M" are the pictures' "m"; a format with day
// or month names gives "dd.mm.yyyy".
std::string shortDatePictureOf(const QString& qtFormat);

} // namespace pages
