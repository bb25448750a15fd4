#pragma once

#include "layout/PageHost.h"
#include "layout/PageRegistry.h"
#include "run/ProgramRun.h"
#include "runctx/CommandTable.h"
#include "runctx/StatusPanel.h"
#include "runctx/WindowHost.h"
#include "vb/Status.h"
#include "vb/VbError.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace runctx {

// The main window of a run. It holds the run object (run::ProgramRun: the run properties, the connections,
// the services and the window-free start-up and exit steps) and forwards its properties to it; its own are
// the menus, the 15-panel status bar `stbMAIN`, the MDI area with the start screen, and the command table
// through which every menu item and panel reaches the handler the shell or the pages bound.
//
// A run: construct, let the shell register its windows and commands, call MDIForm_Load() (false: the run
// ended during start-up, the window was never shown), run the event loop; closing the window (close box,
// Close, Quit) runs MDIForm_QueryUnload and MDIForm_Unload, which ends with the command CommandTable::kEnd
// (the event loop's exit).
class frmMAIN : public QMainWindow, public WindowHost, private run::RunStatusView {
    Q_OBJECT
public:
    // Reasons for closing, as the close query receives them.
    static constexpr int kCloseByUser = run::ProgramRun::kCloseByUser;
    static constexpr int kCloseByProgram = run::ProgramRun::kCloseByProgram;
    static constexpr int kCloseBySession = run::ProgramRun::kCloseBySession;
    static constexpr int kCloseByTaskManager = run::ProgramRun::kCloseByTaskManager;

    explicit frmMAIN(run::RunServices services, QWidget* parent = nullptr);
    ~frmMAIN() override;

    // The start-up. False when the run ended before the window was shown; when another run of the user holds
    // the working copy, that one is asked to come to the front. A run that came up brings its window to the
    // front when a second start asks it to.
    bool MDIForm_Load();
    // The main window, or the dialog open over it, to the front where the desktop allows.
    void comeToFront();

    run::ProgramRun& run() override { return m_run; }
    CommandTable& commands() override { return m_commands; }

    // Run properties, kept by the run object.
    std::shared_ptr<data::Database> cnnX() const { return m_run.cnnX(); }
    void cnnX(std::shared_ptr<data::Database> connection) { m_run.cnnX(std::move(connection)); }
    std::shared_ptr<data::Database> cnnX_V() const { return m_run.cnnX_V(); }
    void cnnX_V(std::shared_ptr<data::Database> connection) { m_run.cnnX_V(std::move(connection)); }
    std::string BENUTZER() const { return m_run.BENUTZER(); }
    bool EBOINF() const { return m_run.EBOINF(); }
    std::string DATENBANKPFAD() const { return m_run.DATENBANKPFAD(); }
    void DATENBANKPFAD(const std::string& folder) { m_run.DATENBANKPFAD(folder); }
    std::string XMDBPFAD() const { return m_run.XMDBPFAD(); }
    std::string PROJEKT() const { return m_run.PROJEKT(); }
    std::string PROJEKTSPFAD() const { return m_run.PROJEKTSPFAD(); }
    std::string BEARBEITER() const { return m_run.BEARBEITER(); }
    int SPRACHE() const { return m_run.SPRACHE(); }
    std::string DEZIMALPUNKT() const { return m_run.DEZIMALPUNKT(); }
    std::string PROJEKTDATENBANK() const { return m_run.PROJEKTDATENBANK(); }
    std::string templatePath() const { return m_run.templatePath(); }
    std::string frameProgramPath() const { return m_run.frameProgramPath(); }
    platform::FileSystem& DATEISYSTEM() const { return m_run.DATEISYSTEM(); }
    platform::Dialogs& dialogs() const { return m_run.dialogs(); }

    bool GEAENDERT() const override { return m_run.GEAENDERT(); }
    void GEAENDERT(bool changed) override { m_run.GEAENDERT(changed); }
    bool ZUMRAHMEN() const { return m_run.ZUMRAHMEN(); }
    void ZUMRAHMEN(bool toFrame) { m_run.ZUMRAHMEN(toFrame); }
    // The dialog protocol of the selection and export/import dialogs.
    std::string Tag() const override { return m_Tag; }
    void Tag(std::string value) override { m_Tag = std::move(value); }
    QWidget* dialogOwner() override { return this; }
    QSize innerSize() const override;

    // Refreshes status panel 6 from the current data sets. Reports a failure to its caller.
    vb::Status DATENSATZPANEL() override { return m_run.DATENSATZPANEL(); }

    // File commands of the run: Close (back to the frame program), Quit, Save (true when saved).
    void mnuSCHLIESSEN_Click();
    void mnuBEENDEN_Click() override;
    bool mnuSPEICHERN_Click();
    // Help: the command mnuHILFE; the pages call it too.
    void mnuHILFE_Click() override;
    // F1 on an open menu closes the menus and runs help with the highlighted item's context, or the menu's
    // own when no item is highlighted.
    int menuHelpContext() const override { return m_menuHelpContext; }
    // The status-bar buttons: the command CommandTable::panelCommand(panel), then the end steps (a button
    // panel raised again, the normal mouse pointer). The errors 380 and 32755 end the command silently,
    // any other shows the error box titled with the panel's text.
    void stbMAIN_PanelClick(int panel) override;
    // A mouse button went down at `x` on the status bar: every button panel whose span holds x, both ends
    // included, becomes inset, visible or not; then the pressed look holds for a moment (the run's clock).
    void stbMAIN_MouseDown(int x);
    static constexpr int kFirstButtonPanel = 8;
    static constexpr int kLastButtonPanel = 15;
    static constexpr int kPressedPauseMs = 250;
    // The run-time errors that end a toolbar command without a message: an invalid property value and
    // Cancel chosen in a common dialog (the print dialog).
    static constexpr int kInvalidPropertyValue = 380;
    static constexpr int kCancelChosen = 32755;

    // The exit. QueryUnload returns true when closing is cancelled.
    bool MDIForm_QueryUnload(int reason);
    void MDIForm_Unload(int reason);

    // The end of the run asked for from outside (the system's SIGTERM or SIGHUP: kCloseByTaskManager; the
    // desktop session ending: kCloseBySession): the same close and unload as Quit, without the save question,
    // so that unsaved changes stay in the working copy for the next start's question. While a command runs
    // or a dialog is open, the dialogs are rejected and the end follows once the command has returned. Asked
    // for during the start-up, its open message or question is rejected too: the start-up, which asks the
    // run's stop check after each, ends there having changed nothing further (MDIForm_Load is false), or,
    // once its working copy is in place, the end follows once the window is up.
    void endFromOutside(int reason);
    // What tells that the system has asked for the end before the event loop could pass it on (a signal that
    // arrived while a calculation keeps the loop waiting). With it, or once an end was asked for, the run's
    // calculation stops (its transaction rolls back) and the end follows when its command has returned.
    void watchEndSignals(std::function<bool()> arrived) { m_endSignalled = std::move(arrived); }
    bool endRequested() const;
    // The last chance, when the application quits without the window's close (aboutToQuit): the unload now.
    void unloadIfStillLoaded(int reason);
    static constexpr int kEndRetryMs = 100;

    // Menus and menu items by control name (mnuDATEI, mnuNEU, ...).
    QMenu* mnuDATEI = nullptr;
    QMenu* mnuAUSWERTEN = nullptr;
    QMenu* mnuEXTRAS = nullptr;
    QMenu* mnuWERKZEUGE = nullptr;
    QMenu* mnuFRAGEZEICHEN = nullptr;
    QAction* mnuNEU = nullptr;
    QAction* mnuOEFFNEN = nullptr;
    QAction* mnuAUSWAHL = nullptr;
    QAction* mnuEXPIMP = nullptr;
    QAction* mnuEXPINF = nullptr;
    QAction* mnuLOESCHEN = nullptr;
    QAction* mnuSCHLIESSEN = nullptr;
    QAction* mnuSPEICHERN = nullptr;
    QAction* mnuBEENDEN = nullptr;
    QAction* mnuEINGABEGRAFIK = nullptr;
    QAction* mnuBERECHNEN = nullptr;
    QAction* mnuMBERECHNEN = nullptr;
    QAction* mnuFBERECHNEN = nullptr;
    QAction* mnuNEUBERECHNEN = nullptr;
    QAction* mnuVVORGABEN = nullptr;
    QAction* mnuVEVORGABEN = nullptr;
    QAction* mnuTEXT = nullptr;
    QAction* mnuPOLYGON = nullptr;
    QAction* mnuKREIS = nullptr;
    QAction* mnuKOMPRIMIEREN = nullptr;
    QAction* mnuHILFE = nullptr;
    QAction* mnuREADME = nullptr;
    QAction* mnuHINWEISE = nullptr;
    QAction* mnuINFO = nullptr;
    // The action of a menu or menu item by its control name; null when unknown.
    QAction* menuAction(const QString& name) const override;

    // Status panel 1 to 15.
    StatusPanel* stbMAIN(int index) const override;
    QMdiArea* mdiArea() const override { return m_mdiArea; }
    void setPageHost(std::unique_ptr<layout::PageHost> host) override;
    layout::PageRegistry* pages() override { return m_pages.get(); }
    layout::PageHost* pageHost() override { return m_pageHost.get(); }
    bool unloading() const override { return m_unloaded; }
    QMdiSubWindow* openChild(QWidget* child) override;
    void setStartScreenFactory(std::function<QWidget*()> factory) override {
        m_startScreenFactory = std::move(factory);
    }
    // The start screen, once the start-up has loaded it.
    QWidget* startScreen() const override { return m_startScreen; }
    void showStartScreen() override;
    QWidget* activeChild() const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildStatusBar();
    void setEnglishCaptions();
    void loadStartScreen();
    // The start screen fills the MDI area again once no other child window is shown: pages and the input
    // window are shown maximised, which takes the maximised state from the start screen.
    void keepStartScreenFilling();
    // RunStatusView: panels 1, 2 and 4, and panel 6.
    void showProject() override;
    void showDataSets(const std::string& text, const std::string& tip) override;
    // Runs a command through the guard: an exception becomes the standard error box titled `title`.
    void runCommand(const std::string& name, const std::string& title);
    // Close and Quit: the window closes for the program's reason, back to the frame program or not.
    void closeByProgram(bool toFrame);
    // The end of the run, after the unload.
    void finish();
    // Carries out a requested end once no command runs and no dialog is open.
    void settleRequestedEnd();
    // Counts the commands running (menu items, panels), so that an end from outside waits for them.
    class CommandScope;

    run::ProgramRun m_run;
    CommandTable m_commands;
    std::string m_Tag;
    // Set by Close and Quit for the close query's reason; the close box leaves it.
    int m_closeReason = kCloseByUser;
    bool m_unloaded = false;
    bool m_loaded = false;
    // The run's start-up steps are under way (MDIForm_Load): an end from outside closes their boxes.
    bool m_startingUp = false;
    int m_runningCommands = 0;
    // The reason of an end asked for from outside that has not happened yet; -1: none.
    int m_requestedEnd = -1;
    std::function<bool()> m_endSignalled;
    int m_menuHelpContext = -1;

    QMdiArea* m_mdiArea = nullptr;
    std::function<QWidget*()> m_startScreenFactory;
    QWidget* m_startScreen = nullptr;
    QMdiSubWindow* m_startScreenWindow = nullptr;
    std::vector<StatusPanel*> m_panels;
    // The pages: destroyed before the run (their table objects use its connection) and before the MDI area
    // (their windows are its children).
    std::unique_ptr<layout::PageHost> m_pageHost;
    std::unique_ptr<layout::PageRegistry> m_pages;
};

} // namespace runctx
