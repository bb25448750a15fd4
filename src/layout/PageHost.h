#pragma once

#include "drawing/Canvas.h"
#include "drawing/Color.h"
#include "drawing/PrintTarget.h"
#include "drawing/ScrollBar.h"
#include "vb/Expected.h"

#include <functional>
#include <memory>
#include <string>

namespace data {
struct DataContext;
}
namespace platform {
class Clock;
class Dialogs;
class ProgressSink;
} // namespace platform

namespace layout {

struct PageDefinition;

// The system button face: the start colour of a page and of its picture boxes.
inline constexpr drawing::Color kButtonFace{240, 240, 240};

// The window of one page as the page core sees it: its own surface (header and footer), a surface and the
// scroll bars per picture box (in control order), and the window operations. Surfaces keep their images;
// nothing redraws a page on a repaint request.
class PageWindow {
public:
    virtual ~PageWindow() = default;
    virtual drawing::Canvas& surface() = 0;
    virtual drawing::Canvas& pictureSurface(std::size_t index) = 0;
    // The bar of that name inside picture `index` ("hscBILD21", "vscBILD31"); null when it is not built.
    virtual drawing::ScrollBar* bar(std::size_t index, const std::string& name) = 0;
    virtual void placePicture(std::size_t index, double left, double top, double width, double height) = 0;
    // The handler that runs at every change of that bar's position (by the user or by a drawing object).
    virtual void setBarChangeHandler(std::size_t index, const std::string& name,
                                     std::function<void()> handler) = 0;
    // The background colour of the page and of picture `index`; setting one erases what was drawn there.
    virtual drawing::Color backColor() const = 0;
    virtual void setBackColor(drawing::Color color) = 0;
    virtual drawing::Color pictureBackColor(std::size_t index) const = 0;
    virtual void setPictureBackColor(std::size_t index, drawing::Color color) = 0;
    virtual void maximise() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

// Everything outside the page core that the pages reach: the run's values and services, the printer, the
// progress bar, the status-bar panels, Quit, the windows of the pages and "let pending events run". The Qt
// pages implement it on the main window; the tests record through it.
class PageHost {
public:
    virtual ~PageHost() = default;

    virtual data::DataContext& context() = 0;
    virtual platform::Dialogs& dialogs() = 0;
    virtual platform::Clock& clock() = 0;
    // FORTSCHRITT: the start screen's progress bar.
    virtual platform::ProgressSink& progress() = 0;
    // The surface a picture or header drawn on the printer uses outside a print job (discarded).
    virtual drawing::Canvas& printer() = 0;
    // The printer as DRUCKEN prints on it: one job per page (the print command joins the pages it prints
    // into one document on it).
    virtual drawing::PrintTarget& printTarget() = 0;
    // Shows a picture's settings dialog (frmKONTEXT11, ...) modally, owned by the main window; returns when
    // it has closed. An unknown name shows nothing.
    virtual void showSettingsDialog(const std::string& dialog) = 0;
    // The main window's MDI client area in mm: the frame of the header and footer on screen.
    virtual double frameWidth() const = 0;
    virtual double frameHeight() const = 0;
    // Run properties; a failed read is reported to the step that asked.
    virtual vb::Expected<std::string> BEARBEITER() = 0;
    virtual std::string PROJEKT() const = 0;
    // The run's decimal sign ("," or ".").
    virtual std::string DEZIMALPUNKT() const = 0;
    // The locale's short date picture ("dd.mm.yyyy").
    virtual std::string shortDatePicture() const = 0;
    // Status-bar panels 1 to 15.
    virtual void stbMAIN_PanelClick(int panel) = 0;
    virtual void setPanelVisible(int panel, bool visible) = 0;
    virtual void mnuBEENDEN_Click() = 0;
    // Lets pending events run that are no user input (painting, timers): no handler runs inside a load.
    virtual void doEvents() = 0;
    // A window for a page being loaded, and its end when the page is unloaded.
    virtual std::unique_ptr<PageWindow> createWindow(const PageDefinition& page) = 0;
};

} // namespace layout
