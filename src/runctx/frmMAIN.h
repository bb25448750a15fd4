#pragma once

#include "runctx/FrameLauncher.h"
#include "runctx/StatusPanel.h"
#include "runctx/WorkingCopyMarker.h"
#include "vb/Status.h"
#include "vb/VbError.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace data {
class Database;
}
namespace platform {
class Dialogs;
class FileSystem;
class Settings;
class SystemInfo;
} // namespace platform
namespace shell {
class mdiAUTOSTART;
}

namespace runctx {

// The platform services of a run and the folder the program runs from (it holds the empty template
// database; its parent folder holds the working copies and the frame program).
struct RunServices {
    platform::Dialogs& dialogs;
    platform::Settings& settings;
    platform::SystemInfo& systemInfo;
    platform::FileSystem& fileSystem;
    FrameLauncher& frameLauncher;
    std::string programFolder;
};

// The main window and the program-wide object of a run. It holds the run properties every other window
// reads (user, language, decimal sign, database folder, project folder, project, engineer, working copy),
// the connections `cnnX` (working copy) and `cnnX_V` (presets), the flags `GEAENDERT` and `ZUMRAHMEN`,
// the menus and the 15-panel status bar `stbMAIN`, and the MDI area with the start screen.
//
// A run: construct, call MDIForm_Load() (false: the run ended during start-up, the window was never
// shown), run the event loop; closing the window (close box, Close, Quit) runs MDIForm_QueryUnload and
// MDIForm_Unload, which ends with the end handler (the event loop's exit).
class frmMAIN : public QMainWindow {
    Q_OBJECT
public:
    // Reasons for closing, as the close query receives them.
    static constexpr int kCloseByUser = 0;
    static constexpr int kCloseByProgram = 1;
    static constexpr int kCloseBySession = 2;
    static constexpr int kCloseByTaskManager = 3;

    explicit frmMAIN(RunServices services, QWidget* parent = nullptr);
    ~frmMAIN() override;

    // The start-up. False when the run ended before the window was shown.
    bool MDIForm_Load();

    // Run properties.
    std::shared_ptr<data::Database> cnnX() const { return m_cnnX; }
    void cnnX(std::shared_ptr<data::Database> connection) { m_cnnX = std::move(connection); }
    std::shared_ptr<data::Database> cnnX_V() const { return m_cnnX_V; }
    void cnnX_V(std::shared_ptr<data::Database> connection) { m_cnnX_V = std::move(connection); }
    std::string BENUTZER() const;
    bool EBOINF() const { return false; }
    std::string DATENBANKPFAD() const;
    void DATENBANKPFAD(const std::string& folder);
    // The working copy's path; creates its folders when they are missing.
    std::string XMDBPFAD() const;
    std::string PROJEKT() const { return m_PROJEKT; }
    std::string PROJEKTSPFAD() const { return m_PROJEKTSPFAD; }
    std::string BEARBEITER() const { return m_BEARBEITER; }
    int SPRACHE() const { return m_SPRACHE; }
    std::string DEZIMALPUNKT() const { return m_DEZIMALPUNKT; }
    // The project database the working copy belongs to.
    std::string PROJEKTDATENBANK() const;
    // The empty template beside the program.
    std::string templatePath() const;
    // The frame program in the parent folder of the program folder.
    std::string frameProgramPath() const;
    platform::FileSystem& DATEISYSTEM() const { return m_services.fileSystem; }
    platform::Dialogs& dialogs() const { return m_services.dialogs; }

    bool GEAENDERT() const { return m_GEAENDERT; }
    void GEAENDERT(bool changed) { m_GEAENDERT = changed; }
    bool ZUMRAHMEN() const { return m_ZUMRAHMEN; }
    void ZUMRAHMEN(bool toFrame) { m_ZUMRAHMEN = toFrame; }
    // The dialog protocol of the selection and export/import dialogs.
    std::string Tag() const { return m_Tag; }
    void Tag(std::string value) { m_Tag = std::move(value); }

    // Refreshes status panel 6 from the current data sets. Reports a failure to its caller.
    vb::Status DATENSATZPANEL();

    // File commands of the run: Close (back to the frame program), Quit, Save (true when saved).
    void mnuSCHLIESSEN_Click();
    void mnuBEENDEN_Click();
    bool mnuSPEICHERN_Click();
    // Help: runs the handler the shell installs (setHelpHandler); the pages call it too.
    void mnuHILFE_Click();
    void setHelpHandler(std::function<void()> handler) { m_help = std::move(handler); }
    // The status-bar buttons: runs the handler the shell installs (setPanelClickHandler).
    void stbMAIN_PanelClick(int panel);
    void setPanelClickHandler(std::function<void(int)> handler) { m_panelClick = std::move(handler); }
    // Runs before Save copies the working copy (the shell offers compaction of a large copy there).
    void setBeforeSaveHandler(std::function<void()> handler) { m_beforeSave = std::move(handler); }
    // Called at the end of the unload: ends the process (the event loop).
    void setEndHandler(std::function<void()> handler) { m_onEnd = std::move(handler); }

    // The exit. QueryUnload returns true when closing is cancelled.
    bool MDIForm_QueryUnload(int reason);
    void MDIForm_Unload(int reason);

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
    QAction* menuAction(const QString& name) const;

    // Status panel 1 to 15.
    StatusPanel* stbMAIN(int index) const;
    QMdiArea* mdiArea() const { return m_mdiArea; }
    // The start screen, once the start-up has loaded it.
    shell::mdiAUTOSTART* mdiAUTOSTART() const { return m_autostart; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildStatusBar();
    void setEnglishCaptions();
    void fillStatusPanels();
    void loadStartScreen();
    // Close and Quit: the window closes for the program's reason, back to the frame program or not.
    void closeByProgram(bool toFrame);
    // The start-up's message box: titled with the program title, OK only, exclamation.
    void startupMessage(const std::string& text);
    // Writes `value` into the user's ADMIN.PROG.
    vb::Status writeProg(const std::string& value);
    // Ends a run stopped during start-up: PROG back to the frame program, connections closed.
    bool endStartup(bool progWritten);
    // Lets SQLite settle what an interrupted run left in the working copy.
    void settleLeftOverCopy(const std::string& workingCopy);
    // Renames a left-over working copy of another project beside itself and tells the user.
    vb::Status setAsideWorkingCopy(const std::string& workingCopy, const WorkingCopyMarker::Read& note);
    // Copies a database file into place through a temporary file beside the target and a rename.
    vb::Status copyDatabase(data::Database& source, const std::string& target);
    std::string sep() const;

    RunServices m_services;
    std::shared_ptr<data::Database> m_cnnARCHIV;
    std::shared_ptr<data::Database> m_cnnX;
    std::shared_ptr<data::Database> m_cnnX_V;
    std::string m_PROJEKT;
    std::string m_PROJEKTSPFAD;
    std::string m_BEARBEITER;
    int m_SPRACHE = 3;
    std::string m_DEZIMALPUNKT = ",";
    bool m_GEAENDERT = false;
    bool m_ZUMRAHMEN = false;
    std::string m_Tag;
    // Set by Close and Quit for the close query's reason; the close box leaves it.
    int m_closeReason = kCloseByUser;
    // The user answered No to the save question: the unload may drop the unsaved working copy.
    bool m_discardChanges = false;
    bool m_unloaded = false;

    QMdiArea* m_mdiArea = nullptr;
    shell::mdiAUTOSTART* m_autostart = nullptr;
    QMdiSubWindow* m_autostartWindow = nullptr;
    std::vector<StatusPanel*> m_panels;
    std::function<void(int)> m_panelClick;
    std::function<void()> m_help;
    std::function<void()> m_beforeSave;
    std::function<void()> m_onEnd;
};

} // namespace runctx
