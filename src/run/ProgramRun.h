#pragma once

#include "calc/CalcServices.h"
#include "data/DataContext.h"
#include "data/DatabaseIntegrity.h"
#include "data/LeftoverJournal.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/FileLock.h"
#include "platform/Language.h"
#include "platform/ProgressSink.h"
#include "run/RunServices.h"
#include "run/StoppableProgress.h"
#include "run/WorkingCopyMarker.h"
#include "vb/Status.h"
#include "vb/VbError.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace run {

// What the run shows in the main window's status bar; the window implements it.
class RunStatusView {
public:
    virtual ~RunStatusView() = default;
    // Panels 1, 2 and 4: project folder, project and engineer, program (from the run properties).
    virtual void showProject() = 0;
    // Panel 6: the current data sets.
    virtual void showDataSets(const std::string& text, const std::string& tip) = 0;
};

// The program-wide object of a run, without windows. It owns the run's services, the run properties every
// other part reads (user, language, decimal sign, database folder, project folder, project, engineer, working
// copy, GEAENDERT, ZUMRAHMEN), the `DataContext` that holds the connections `cnnX` (working copy) and
// `cnnX_V` (presets) for every table access, and the steps of the start-up and the exit that need no window.
//
// A run: construct, readLocale(), startUp() (false: the run ended, PROG is back with the frame program);
// at the end queryUnload() (true: cancelled) and unload().
class ProgramRun {
public:
    // Reasons for closing, as the close query receives them.
    static constexpr int kCloseByUser = 0;
    static constexpr int kCloseByProgram = 1;
    static constexpr int kCloseBySession = 2;
    static constexpr int kCloseByTaskManager = 3;

    explicit ProgramRun(RunServices services);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // Run properties.
    std::shared_ptr<data::Database> cnnX() const { return m_context.cnnX; }
    void cnnX(std::shared_ptr<data::Database> connection) { m_context.cnnX = std::move(connection); }
    std::shared_ptr<data::Database> cnnX_V() const { return m_context.cnnX_V; }
    void cnnX_V(std::shared_ptr<data::Database> connection) { m_context.cnnX_V = std::move(connection); }
    std::string BENUTZER() const;
    bool EBOINF() const { return false; }
    std::string DATENBANKPFAD() const;
    void DATENBANKPFAD(const std::string& folder);
    // The folder the last print to a file wrote to, kept among the program's settings; empty before the
    // first.
    std::string printFolder() const;
    void printFolder(const std::string& folder);
    // The working copy's path; creates its folders when they are missing. The specified place below the
    // program's parent folder, or the same path below the user's data folder when that place is read-only.
    std::string XMDBPFAD() const;
    // The file whose lock (FileLock) a run holds from its start to its end: BENUTZER/<user>.lock beside the
    // folder of the working copy.
    std::string runLockPath() const;
    // The same file for the user `user` (BENUTZER()) of the program in `programFolder` that keeps its
    // working copies in `userDataFolder` where its own place is read-only, without making any folder: the
    // frame program asks with it whether the program runs.
    static std::string runLockPath(const platform::FileSystem& fs, const std::string& programFolder,
                                   const std::string& userDataFolder, const std::string& user);
    // The start-up ended because another run holds the working copy.
    bool heldByAnotherRun() const { return m_heldByAnotherRun; }
    std::string PROJEKT() const { return m_context.PROJEKT; }
    std::string PROJEKTSPFAD() const { return m_context.PROJEKTSPFAD; }
    std::string BEARBEITER() const { return m_BEARBEITER; }
    int SPRACHE() const { return m_SPRACHE; }
    std::string DEZIMALPUNKT() const { return m_context.DEZIMALPUNKT; }
    // The project database the working copy belongs to.
    std::string PROJEKTDATENBANK() const;
    // The empty template beside the program.
    std::string templatePath() const;
    // The frame program in the parent folder of the program folder.
    std::string frameProgramPath() const;
    bool GEAENDERT() const { return m_GEAENDERT; }
    void GEAENDERT(bool changed) { m_GEAENDERT = changed; }
    bool ZUMRAHMEN() const { return m_ZUMRAHMEN; }
    void ZUMRAHMEN(bool toFrame) { m_ZUMRAHMEN = toFrame; }

    // Services.
    platform::FileSystem& DATEISYSTEM() const { return m_services.fileSystem; }
    platform::Dialogs& dialogs() const { return m_services.dialogs; }
    platform::Clock& clock() const { return *m_clock; }
    // The desktop's default applications (help pages, documents beside the program).
    platform::Desktop& desktop() const {
        return m_services.desktop != nullptr ? *m_services.desktop : m_noDesktop;
    }
    // The folder of the program, which holds the template, the help and the documents beside it.
    const std::string& programFolder() const { return m_services.programFolder; }
    // The clipboard, or nothing when the run was given none.
    platform::Clipboard* clipboard() const { return m_services.clipboard; }
    // The program-wide progress bar; forgets every value until the window sets one. Its stopRequested()
    // answers with the stop check.
    platform::ProgressSink& progress() const { return m_runProgress; }
    void setProgressSink(std::unique_ptr<platform::ProgressSink> sink);
    // What tells the run's work (a calculation) to stop: the end of the run asked for from outside.
    void setStopCheck(std::function<bool()> check) { m_runProgress.setStopCheck(std::move(check)); }
    // What every table access object of the run refers to.
    data::DataContext& context() { return m_context; }
    // What a calculation of the run needs: its dialogs, the progress bar and the decimal sign.
    calc::CalcServices calcServices() const;
    void setStatusView(RunStatusView* view) { m_view = view; }

    // The failure of a file operation on `path`, as the runtime reported it.
    static vb::Error pathError(const std::string& path);

    // The standard error box (platform::errorBox) titled `title`: true when the user chose OK.
    bool errorBox(const vb::Error& error, const std::string& title) const;

    // Start-up steps 2 and 3: language and decimal sign of the user's locale.
    void readLocale();
    // Start-up steps 6 to 13: the shared databases, the ADMIN row and PROG, the folder checks, the project
    // panels, the working copy, the main connection and the data-set panel. False when the run ended. Before
    // them the run takes the working copy's lock; when another run holds it, it says so and ends, having
    // changed nothing (heldByAnotherRun). The end of the run asked for from outside (the stop check) ends the
    // start-up after the message or question that was open, which nobody answered: nothing further is
    // changed, a left-over working copy stays as it was for the next start's question, and PROG goes back.
    bool startUp();
    // Refreshes status panel 6 from the current data sets. Reports a failure to its caller.
    vb::Status DATENSATZPANEL();
    // Save: writes the working copy into the project database in place, under its lock, and clears
    // GEAENDERT. A project database someone else wrote since this run took (or last saved) its copy is
    // overwritten only when the user agrees, and a damaged working copy never; a damaged project database is
    // named as such, and one that is no database any more is kept aside when the user agrees to replace it.
    // True: saved; false: the user kept the other changes; the failure otherwise (a damaged working copy, a
    // write-protected file, "database is locked" after the busy time-out). Whenever it does not save, the
    // project database is as it was and the run stays unsaved.
    vb::Expected<bool> saveWorkingCopy();
    // How long Save, the start-up and the look into another project wait for another user's lock.
    int busyTimeout() const { return m_busyTimeoutMs; }
    void busyTimeout(int milliseconds) { m_busyTimeoutMs = milliseconds; }

    // The exit's close query: the save question (Yes runs `save`, which reports whether it saved) and the
    // frame program's start. True when closing is cancelled.
    bool queryUnload(int reason, const std::function<bool()>& save);
    // The exit's steps after the windows are closed: PROG back to the frame program, the connections closed,
    // the working copy deleted unless it holds changes nobody was asked about, and its lock given up.
    void unload();

private:
    // The start-up's message box: titled with the program title, OK only, exclamation.
    void startupMessage(const std::string& text) const;
    // Whether the end of the run was asked for from outside (the stop check): the start-up asks it after each
    // message or question it goes on from, and before its question on a left-over working copy.
    bool endAskedFor() const { return m_runProgress.stopRequested(); }
    // Writes `value` into the user's ADMIN.PROG.
    vb::Status writeProg(const std::string& value);
    // Ends a run stopped during start-up: PROG back to the frame program, connections closed.
    bool endStartup(bool progWritten);
    // Step 11: the working copy found, kept, set aside or copied. False when the run ended.
    bool prepareWorkingCopy(bool progWritten);
    // Settles the journal a killed writer left beside a database file (LeftoverJournal) and tells the user
    // of a journal of another file that was set aside.
    data::LeftoverJournal::Result settleJournal(const std::string& database) const;
    // What the start-up and Save say of a journal that could not be settled (LeftoverJournal's Failed).
    vb::Error unsettledJournal(const data::LeftoverJournal::Result& settled,
                               const std::string& database) const;
    // The start-up's word on it: a message for want of room, the error box otherwise.
    void tellUnsettledJournal(const data::LeftoverJournal::Result& settled,
                              const std::string& database) const;
    // Removes the working copy's journal, where the copy itself is gone or going.
    void removeJournalOf(const std::string& workingCopy) const;
    // Renames a left-over working copy of another project, or a damaged one (`damage` says what is wrong),
    // beside itself and tells the user.
    vb::Status setAsideWorkingCopy(const std::string& workingCopy, const WorkingCopyMarker::Read& note,
                                   const data::Damage& damage);
    // Renames the database file `file` to `kept`, its journal (if any) along with it.
    vb::Status setAsideWithJournal(const std::string& file, const std::string& kept);
    // Copies the project database to the working copy through a temporary file beside it and a rename; the
    // project database's stamp the copy was taken at.
    vb::Expected<data::ContentStamp> copyProjectDatabase(const std::string& target);
    // Start-up step 9a: the project database must be a sound one; the run ends otherwise. False when it
    // ended.
    bool checkProjectDatabase(bool progWritten);
    // The folder below which BENUTZER/<user>/ holds the working copy.
    static std::string workingCopyBase(const platform::FileSystem& fs, const std::string& programFolder,
                                       const std::string& userDataFolder, const std::string& user);
    std::string sep() const;

    RunServices m_services;
    std::unique_ptr<platform::Clock> m_ownClock;
    platform::Clock* m_clock = nullptr;
    mutable platform::NoDesktop m_noDesktop;
    std::unique_ptr<platform::ProgressSink> m_progress;
    mutable StoppableProgress m_runProgress;
    RunStatusView* m_view = nullptr;
    data::DataContext m_context;
    std::shared_ptr<data::Database> m_cnnARCHIV;
    std::string m_BEARBEITER;
    int m_SPRACHE = platform::kGerman;
    bool m_GEAENDERT = false;
    bool m_ZUMRAHMEN = false;
    // The user answered No to the save question: the unload may drop the unsaved working copy.
    bool m_discardChanges = false;
    // The project database's stamp this run's working copy rests on; nothing when unknown.
    std::optional<data::ContentStamp> m_projectStamp;
    int m_busyTimeoutMs;
    // The working copy's lock, from the start-up to the end of the run.
    std::unique_ptr<platform::FileLock> m_copyLock;
    bool m_heldByAnotherRun = false;
};

} // namespace run
