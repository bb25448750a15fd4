#pragma once

#include "vb/Status.h"

#include <QSize>

#include <functional>
#include <memory>
#include <string>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QString;
class QWidget;

namespace layout {
class PageHost;
class PageRegistry;
} // namespace layout

namespace run {
class ProgramRun;
}

namespace runctx {

class CommandTable;
class StatusPanel;

// What the windows and dialogs of the program need of the main window, in place of the window itself: the
// run, the status panels, help, the changed flag, the current data sets' panel, the command table and the
// MDI area. The main window implements it; the shell, the input window and the pages hold a WindowHost&.
class WindowHost {
public:
    virtual ~WindowHost() = default;

    virtual run::ProgramRun& run() = 0;
    virtual CommandTable& commands() = 0;
    // Status panel 1 to 15; null for another index.
    virtual StatusPanel* stbMAIN(int index) const = 0;
    // Help, as the Help menu item runs it.
    virtual void mnuHILFE_Click() = 0;
    // While help runs for F1 pressed on a highlighted menu item: that item's help context (0 when it has
    // none); -1 otherwise, when help takes the context of the windows.
    virtual int menuHelpContext() const = 0;
    virtual bool GEAENDERT() const = 0;
    virtual void GEAENDERT(bool changed) = 0;
    // Refreshes status panel 6 from the current data sets. Reports a failure to its caller.
    virtual vb::Status DATENSATZPANEL() = 0;
    // Shows `child` as a child window of the MDI area, which takes ownership of it.
    virtual QMdiSubWindow* openChild(QWidget* child) = 0;
    // Whether the end of the run is unloading the windows (child windows without a close button close
    // only then).
    virtual bool unloading() const = 0;
    // The start screen the start-up shows behind every other child window; the shell registers it.
    virtual void setStartScreenFactory(std::function<QWidget*()> factory) = 0;
    // The dialog protocol of the selection and export/import dialogs: the command writes the mode, the
    // dialog answers in the same place.
    virtual std::string Tag() const = 0;
    virtual void Tag(std::string value) = 0;
    // The main window as the owner of modal dialogs and the holder of its own help context, and its inner
    // size (the MDI area) in pixels.
    virtual QWidget* dialogOwner() = 0;
    virtual QSize innerSize() const = 0;
    // The start screen, once the start-up has loaded it; null before.
    virtual QWidget* startScreen() const = 0;
    // Brings the start screen to the front, filling the MDI area (the progress bar on it shows over the
    // pages while a command calculates or loads them). The main window keeps it filling the area by itself
    // whenever no other child window covers it.
    virtual void showStartScreen() = 0;
    // The widget of the current child window of the MDI area; null when there is none.
    virtual QWidget* activeChild() const = 0;
    // A menu or menu item by its control name (mnuDATEI, mnuHILFE, ...); null when unknown.
    virtual QAction* menuAction(const QString& name) const = 0;
    // The MDI area the child windows live in (the pages measure their header frame on it).
    virtual QMdiArea* mdiArea() const = 0;
    // A status panel's button and File, Quit, as the pages' keys call them.
    virtual void stbMAIN_PanelClick(int panel) = 0;
    virtual void mnuBEENDEN_Click() = 0;
    // The page registry of the run, over the page windows' host that the pages register; null before.
    virtual void setPageHost(std::unique_ptr<layout::PageHost> host) = 0;
    virtual layout::PageRegistry* pages() = 0;
    // The page windows' host (the print command sets up its printer); null before setPageHost.
    virtual layout::PageHost* pageHost() = 0;
};

} // namespace runctx
