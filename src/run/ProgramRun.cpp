#include "run/ProgramRun.h"

#include "data/DataSetRows.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/DatabaseIntegrity.h"
#include "data/InPlaceBackup.h"
#include "data/LeftoverJournal.h"
#include "data/ProjectDatabaseCheck.h"
#include "data/Transaction.h"
#include "platform/Dialogs.h"
#include "platform/ErrorBox.h"
#include "platform/FileLock.h"
#include "platform/FileSystem.h"
#include "platform/Settings.h"
#include "platform/SystemInfo.h"
#include "run/FrameLauncher.h"
#include "run/LeftoverFiles.h"
#include "run/RunTexts.h"
#include "vb/DecimalSign.h"
#include "vb/VbString.h"

#include <exception>

namespace run {

namespace {

constexpr const char* kSettingsApplication = "TELMARO";
constexpr const char* kSettingsSection = "Extras";
constexpr const char* kSettingsKey = "Datenbankpfad";
// The program's own settings: the folder of the last print to a file.
constexpr const char* kProgramSettings = "VELK";
constexpr const char* kPrintSection = "Drucken";
constexpr const char* kPrintFolderKey = "Ordner";
constexpr const char* kArchiveFile = "ARCHIV.mdb";
constexpr const char* kPresetsFile = "VORGABE.mdb";
// The frame program's file in the parent folder of the program folder.
constexpr const char* kFrameProgram = "TELMARO";
constexpr const char* kUsersFolder = "BENUTZER";

} // namespace

ProgramRun::ProgramRun(RunServices services)
    : m_services(std::move(services)), m_progress(std::make_unique<platform::NullProgressSink>()),
      m_runProgress(*m_progress), m_busyTimeoutMs(data::Database::kBusyTimeoutMs) {
    if (m_services.clock != nullptr) {
        m_clock = m_services.clock;
    } else {
        m_ownClock = std::make_unique<platform::SystemClock>();
        m_clock = m_ownClock.get();
    }
    m_context.dialogs = &m_services.dialogs;
}

ProgramRun::~ProgramRun() = default;

vb::Error ProgramRun::pathError(const std::string& path) {
    return vb::Error{75, "Fehler beim Zugriff auf Pfad/Datei: " + path};
}

std::string ProgramRun::sep() const {
    return std::string(1, m_services.fileSystem.separator());
}

void ProgramRun::setProgressSink(std::unique_ptr<platform::ProgressSink> sink) {
    m_progress = sink ? std::move(sink) : std::make_unique<platform::NullProgressSink>();
    m_runProgress.setBar(*m_progress);
}

calc::CalcServices ProgramRun::calcServices() const {
    return calc::CalcServices{m_services.dialogs, m_runProgress, m_context.DEZIMALPUNKT, m_SPRACHE};
}

std::string ProgramRun::BENUTZER() const {
    try {
        const auto name = m_services.systemInfo.userName();
        if (!name || name->empty()) {
            return "UNBEK.";
        }
        return vb::UCase(*name);
    } catch (const std::exception&) {
        return "UNBEK.";
    }
}

std::string ProgramRun::DATENBANKPFAD() const {
    return m_services.settings.value(kSettingsApplication, kSettingsSection, kSettingsKey).value_or("");
}

void ProgramRun::DATENBANKPFAD(const std::string& folder) {
    m_services.settings.setValue(kSettingsApplication, kSettingsSection, kSettingsKey, folder);
    m_context.DATENBANKPFAD = folder;
}

std::string ProgramRun::printFolder() const {
    return m_services.settings.value(kProgramSettings, kPrintSection, kPrintFolderKey).value_or("");
}

void ProgramRun::printFolder(const std::string& folder) {
    m_services.settings.setValue(kProgramSettings, kPrintSection, kPrintFolderKey, folder);
}

std::string ProgramRun::workingCopyBase(const platform::FileSystem& fs, const std::string& programFolder,
                                        const std::string& userDataFolder, const std::string& user) {
    const std::string sep(1, fs.separator());
    const std::string specified = fs.parentFolder(programFolder);
    if (userDataFolder.empty()) {
        return specified;
    }
    // The nearest folder of the working copy's path that exists decides whether the copy can be made there.
    const std::string users = specified + sep + kUsersFolder;
    for (const std::string& folder : {users + sep + user, users, specified}) {
        if (fs.folderExists(folder)) {
            return fs.folderWritable(folder) ? specified : userDataFolder;
        }
    }
    return userDataFolder;
}

std::string ProgramRun::XMDBPFAD() const {
    auto& fs = m_services.fileSystem;
    auto folder = [&fs](const std::string& path) {
        if (!fs.folderExists(path)) {
            fs.createFolder(path);
        }
        return path;
    };
    const std::string users =
        folder(workingCopyBase(fs, m_services.programFolder, m_services.userDataFolder, BENUTZER()) + sep() +
               kUsersFolder);
    return folder(users + sep() + BENUTZER()) + sep() + RunTexts::programTitle() + ".mdb";
}

std::string ProgramRun::runLockPath() const {
    // The working copy's folders are made first, so that the lock file can be.
    (void)XMDBPFAD();
    return runLockPath(m_services.fileSystem, m_services.programFolder, m_services.userDataFolder,
                       BENUTZER());
}

std::string ProgramRun::runLockPath(const platform::FileSystem& fs, const std::string& programFolder,
                                    const std::string& userDataFolder, const std::string& user) {
    // Beside the user's folder rather than in it, which the end leaves empty.
    return workingCopyBase(fs, programFolder, userDataFolder, user) + fs.separator() + kUsersFolder +
           fs.separator() + user + ".lock";
}

std::string ProgramRun::PROJEKTDATENBANK() const {
    return PROJEKTSPFAD() + sep() + PROJEKT() + sep() + RunTexts::programTitle() + ".mdb";
}

std::string ProgramRun::templatePath() const {
    return m_services.programFolder + sep() + RunTexts::programTitle() + ".mdb";
}

std::string ProgramRun::frameProgramPath() const {
    return m_services.fileSystem.parentFolder(m_services.programFolder) + sep() + kFrameProgram;
}

bool ProgramRun::errorBox(const vb::Error& error, const std::string& title) const {
    return platform::errorBox(m_services.dialogs, error, title);
}

void ProgramRun::startupMessage(const std::string& text) const {
    m_services.dialogs.messageBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                                  RunTexts::programTitle());
}

void ProgramRun::readLocale() {
    m_SPRACHE = RunTexts::spracheFor(m_services.systemInfo.localeLanguage());
    m_context.DEZIMALPUNKT = m_services.systemInfo.decimalSign();
}

bool ProgramRun::startUp() {
    const std::string title = RunTexts::programTitle();
    // One run per working copy: the copy's path names only the user, so a second start would take over the
    // copy the first one has open. It says so and ends before it has changed anything.
    m_copyLock = std::make_unique<platform::FileLock>(runLockPath());
    if (m_copyLock->state() == platform::FileLock::State::HeldElsewhere) {
        m_copyLock.reset();
        m_heldByAnotherRun = true;
        m_services.dialogs.messageBox(RunTexts::alreadyRunning(m_SPRACHE), platform::MsgButtons::Ok,
                                      platform::MsgIcon::Information, title);
        return false;
    }
    // 6. The shared databases. Without them nothing below can work: either answer of the error box ends.
    const std::string folder = DATENBANKPFAD();
    m_context.DATENBANKPFAD = folder;
    auto archive = data::Database::open(folder + sep() + kArchiveFile);
    if (!archive) {
        errorBox(archive.error(), title);
        return endStartup(false);
    }
    m_cnnARCHIV = *archive;
    auto presets = data::Database::open(folder + sep() + kPresetsFile);
    if (!presets) {
        errorBox(presets.error(), title);
        return endStartup(false);
    }
    m_context.cnnX_V = *presets;

    // 7. The user's ADMIN row. The user name is bound as a parameter, never pasted into the SQL.
    auto rows =
        m_cnnARCHIV->query("SELECT [PROJEKTSPFAD],[PROJEKT],[BEARBEITER] FROM [ADMIN] WHERE [BENUTZER]=?",
                           {data::Value(BENUTZER())});
    if (!rows) {
        errorBox(rows.error(), title);
        return endStartup(false);
    }
    if (rows.value().empty()) {
        startupMessage(RunTexts::noAdminRow(m_SPRACHE));
        return endStartup(false);
    }
    bool progWritten = false;
    if (auto written = writeProg(title); !written) {
        if (!errorBox(written.error(), title) || endAskedFor()) {
            return endStartup(false);
        }
    } else {
        progWritten = true;
    }
    const auto& row = rows.value().front();
    m_context.PROJEKTSPFAD = row[0].asText();
    m_context.PROJEKT = row[1].asText();
    m_BEARBEITER = row[2].asText();

    // 8. The project folder.
    if (!m_services.fileSystem.folderExists(PROJEKTSPFAD() + sep() + PROJEKT())) {
        startupMessage(RunTexts::projectFolderMissing(m_SPRACHE, PROJEKT()));
        return endStartup(progWritten);
    }
    // 9. The empty template beside the program.
    if (!m_services.fileSystem.fileExists(templatePath())) {
        startupMessage(RunTexts::templateMissing(m_SPRACHE));
        return endStartup(progWritten);
    }
    // 9a. What an interrupted Save or compaction left behind, then the project database itself.
    LeftoverFiles::remove(m_services.fileSystem, XMDBPFAD(), PROJEKTDATENBANK(),
                          WorkingCopyMarker::pathFor(XMDBPFAD()));
    if (!checkProjectDatabase(progWritten)) {
        return false;
    }
    // 10. Panels 1, 2 and 4.
    if (m_view != nullptr) {
        m_view->showProject();
    }
    // 11. The working copy.
    if (!prepareWorkingCopy(progWritten)) {
        return false;
    }
    // 12. The main connection on the working copy.
    auto main = data::Database::open(XMDBPFAD());
    if (!main) {
        errorBox(main.error(), title);
        return endStartup(progWritten);
    }
    m_context.cnnX = *main;

    // 13. Panel 6. The working copy is in place: an end asked for now is left to the window, whose unload
    // deletes an unchanged copy.
    if (auto shown = DATENSATZPANEL(); !shown) {
        if (!errorBox(shown.error(), title) && !endAskedFor()) {
            m_context.cnnX.reset();
            return endStartup(progWritten);
        }
    }
    return true;
}

bool ProgramRun::prepareWorkingCopy(bool progWritten) {
    // The working copy's path names only the user, so a note beside it names the project database it was
    // made from: a copy left by a run on another project is set aside rather than offered for this one.
    const std::string title = RunTexts::programTitle();
    const std::string workingCopy = XMDBPFAD();
    const std::string marker = WorkingCopyMarker::pathFor(workingCopy);
    auto& fs = m_services.fileSystem;
    bool copy = true;
    bool noteNamesThisProject = false;
    if (!fs.fileExists(workingCopy)) {
        // A journal without its copy is nobody's; left, it would be played back into the copy made next.
        removeJournalOf(workingCopy);
    } else {
        // A journal the interrupted run left beside the copy is settled into it before the copy is moved
        // or replaced (it would otherwise be played back into whatever file next takes the copy's name); a
        // journal of another file is set aside. Then the copy must be sound to be offered.
        const auto journal = settleJournal(workingCopy);
        // A copy whose journal could not be judged or rolled back is not called damaged: it stays as it
        // is, with its journal, for the next start.
        if (journal.outcome == data::LeftoverJournal::Outcome::Failed) {
            tellUnsettledJournal(journal, workingCopy);
            return endStartup(progWritten);
        }
        if (endAskedFor()) {
            return endStartup(progWritten);
        }
        auto damage = journal.outcome == data::LeftoverJournal::Outcome::Damaged
                          ? vb::Expected<data::Damage>(data::Damage(journal.detail))
                          : data::damageOf(workingCopy, m_busyTimeoutMs);
        if (!damage) {
            errorBox(damage.error(), title);
            return endStartup(progWritten);
        }
        const auto note = WorkingCopyMarker::read(marker, fs);
        const bool otherProject =
            note.state == WorkingCopyMarker::State::Unreadable ||
            (note.state == WorkingCopyMarker::State::Names &&
             !WorkingCopyMarker::sameDatabase(note.projectDatabase, PROJEKTDATENBANK(), fs));
        if (otherProject || *damage) {
            if (auto setAside = setAsideWorkingCopy(workingCopy, note, *damage); !setAside) {
                // Replacing the copy now would lose the other project's data: both answers end.
                errorBox(setAside.error(), title);
                return endStartup(progWritten);
            }
            // Set aside, it is safe; no copy is made in its place when the run is to end.
            if (endAskedFor()) {
                return endStartup(progWritten);
            }
        } else {
            // Nobody is there to answer, or nobody answered: the copy stays as it is, to be offered again.
            if (endAskedFor()) {
                return endStartup(progWritten);
            }
            const auto answer = m_services.dialogs.messageBox(RunTexts::workingCopyFound(m_SPRACHE),
                                                              platform::MsgButtons::YesNo,
                                                              platform::MsgIcon::Question, title);
            if (endAskedFor()) {
                return endStartup(progWritten);
            }
            copy = answer != platform::MsgResult::Yes;
            noteNamesThisProject = note.state == WorkingCopyMarker::State::Names;
        }
    }
    // The note is put in place before the copy, so that a copy never stands beside a note naming another
    // project; a kept copy from a run without notes now belongs to this project.
    if (copy || !noteNamesThisProject) {
        if (!WorkingCopyMarker::write(marker, PROJEKTDATENBANK(), fs)) {
            if (!errorBox(pathError(marker), title) || endAskedFor()) {
                return endStartup(progWritten);
            }
        }
    }
    if (copy) {
        auto copied = copyProjectDatabase(workingCopy);
        if (!copied) {
            errorBox(copied.error(), title);
            return endStartup(progWritten);
        }
        m_projectStamp = copied.value();
        // Best effort: without the stamp in the note, a kept copy cannot tell another user's Save.
        (void)WorkingCopyMarker::write(marker, PROJEKTDATENBANK(), fs, m_projectStamp);
        m_GEAENDERT = false;
    } else {
        m_projectStamp = WorkingCopyMarker::read(marker, fs).stamp;
        // A kept working copy holds the interrupted run's changes, which are not in the project database:
        // they count as unsaved, so that the exit offers to save them.
        m_GEAENDERT = true;
    }
    return true;
}

data::LeftoverJournal::Result ProgramRun::settleJournal(const std::string& database) const {
    auto settled = data::LeftoverJournal::settle(database, m_services.fileSystem, m_busyTimeoutMs);
    if (settled.outcome == data::LeftoverJournal::Outcome::SetAside) {
        m_services.dialogs.messageBox(RunTexts::journalSetAside(m_SPRACHE, database, settled.setAside),
                                      platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                                      RunTexts::programTitle());
    }
    return settled;
}

vb::Error ProgramRun::unsettledJournal(const data::LeftoverJournal::Result& settled,
                                       const std::string& database) const {
    if (settled.roomNeeded > 0) {
        return vb::Error{pathError(database).number,
                         RunTexts::journalNeedsRoom(m_SPRACHE, database, settled.roomNeeded,
                                                    vb::decimalSignOf(m_context.DEZIMALPUNKT))};
    }
    return data::databaseFileError(settled.detail, database);
}

void ProgramRun::tellUnsettledJournal(const data::LeftoverJournal::Result& settled,
                                      const std::string& database) const {
    // Want of room is the user's to mend: said as the start-up's own messages are; anything else is a
    // failure of the file, in the error box.
    const vb::Error why = unsettledJournal(settled, database);
    if (settled.roomNeeded > 0) {
        startupMessage(why.description);
    } else {
        (void)errorBox(why, RunTexts::programTitle());
    }
}

void ProgramRun::removeJournalOf(const std::string& workingCopy) const {
    auto& fs = m_services.fileSystem;
    const std::string journal = data::LeftoverJournal::pathOf(workingCopy);
    if (fs.fileExists(journal)) {
        (void)fs.deleteFile(journal);
    }
}

vb::Status ProgramRun::setAsideWorkingCopy(const std::string& workingCopy,
                                           const WorkingCopyMarker::Read& note, const data::Damage& damage) {
    auto& fs = m_services.fileSystem;
    std::string project = note.state == WorkingCopyMarker::State::Names
                              ? WorkingCopyMarker::projectOf(note.projectDatabase)
                              : std::string();
    if (project.empty() && damage && note.state == WorkingCopyMarker::State::Absent) {
        project = PROJEKT();
    }
    const std::string kept = WorkingCopyMarker::setAsideName(
        workingCopy, (project.empty() ? "UNBEK" : project) + (damage ? "_defekt" : ""), fs);
    if (kept.empty()) {
        return pathError(workingCopy);
    }
    if (auto aside = setAsideWithJournal(workingCopy, kept); !aside) {
        return aside;
    }
    // The note went with the copy's project; the fresh copy gets its own.
    fs.deleteFile(WorkingCopyMarker::pathFor(workingCopy));
    const std::string text =
        damage ? RunTexts::workingCopyDamaged(m_SPRACHE, workingCopy, *damage, kept, PROJEKTDATENBANK())
               : RunTexts::workingCopySetAside(m_SPRACHE, project.empty() ? "UNBEK." : project, kept);
    m_services.dialogs.messageBox(text, platform::MsgButtons::Ok,
                                  damage ? platform::MsgIcon::Exclamation : platform::MsgIcon::Information,
                                  RunTexts::programTitle());
    return {};
}

bool ProgramRun::endStartup(bool progWritten) {
    // A run that stops here hands the user back to the frame program.
    if (progWritten) {
        // Best effort: the start-up has already shown why it stops.
        (void)writeProg(RunTexts::frameProgramTitle());
    }
    m_context.cnnX.reset();
    m_context.cnnX_V.reset();
    m_cnnARCHIV.reset();
    m_copyLock.reset();
    return false;
}

vb::Status ProgramRun::DATENSATZPANEL() {
    if (!m_context.cnnX) {
        return vb::runtimeError(vb::kObjectNotSet);
    }
    auto result = data::DataSetRows::byName(*m_context.cnnX, data::DataSetChoice::Current);
    if (!result) {
        return result.error();
    }
    const auto& rows = result.value();
    std::string text;
    std::string tip;
    if (rows.empty()) {
        text = "-";
    } else if (rows.size() == 1) {
        text = rows.front().KEN;
        tip = rows.front().KOM.value_or("");
    } else {
        text = rows.front().KEN + ",...";
        for (const auto& row : rows) {
            tip += (tip.empty() ? "" : ", ") + row.KEN;
        }
    }
    if (m_view != nullptr) {
        m_view->showDataSets(text, tip);
    }
    return {};
}

vb::Status ProgramRun::writeProg(const std::string& value) {
    if (!m_cnnARCHIV) {
        return vb::runtimeError(vb::kObjectNotSet);
    }
    return m_cnnARCHIV->execute("UPDATE [ADMIN] SET [PROG]=? WHERE [BENUTZER]=?",
                                {data::Value(value), data::Value(BENUTZER())});
}

bool ProgramRun::checkProjectDatabase(bool progWritten) {
    const std::string file = PROJEKTDATENBANK();
    // A journal beside it is judged before anything opens the file, which would play it back.
    const auto journal = settleJournal(file);
    if (journal.outcome == data::LeftoverJournal::Outcome::Damaged) {
        startupMessage(RunTexts::projectDatabaseDamaged(m_SPRACHE, file, journal.detail));
        return endStartup(progWritten);
    }
    if (journal.outcome == data::LeftoverJournal::Outcome::Failed) {
        tellUnsettledJournal(journal, file);
        return endStartup(progWritten);
    }
    if (endAskedFor()) {
        return endStartup(progWritten);
    }
    // A file that is no database at all is called no project database; one whose tables cannot even be
    // listed may be damaged, which is then what the user reads.
    const auto isProject = data::isProjectDatabase(file, m_services.fileSystem, m_busyTimeoutMs);
    if (isProject && !isProject.value()) {
        startupMessage(RunTexts::notAProjectDatabase(m_SPRACHE, file));
        return endStartup(progWritten);
    }
    const auto damage = data::damageOf(file, m_busyTimeoutMs);
    if (damage && *damage) {
        startupMessage(RunTexts::projectDatabaseDamaged(m_SPRACHE, file, **damage));
        return endStartup(progWritten);
    }
    if (!isProject || !damage) {
        errorBox(!isProject ? isProject.error() : damage.error(), RunTexts::programTitle());
        return endStartup(progWritten);
    }
    return true;
}

vb::Expected<data::ContentStamp> ProgramRun::copyProjectDatabase(const std::string& target) {
    // SQLite's backup API copies a consistent image even of a database in use; it goes into a temporary
    // file beside the target, which a rename through the run's file system then puts in place, so the
    // target is never half-written. The source's read transaction spans the stamp and the copy, so that the
    // stamp is that of the copied content.
    auto opened = data::Database::open(PROJEKTDATENBANK());
    if (!opened) {
        return opened.error();
    }
    data::Database& source = *opened.value();
    auto& fs = m_services.fileSystem;
    const std::string temporary = target + ".part";
    if (fs.fileExists(temporary)) {
        fs.deleteFile(temporary);
    }
    // The stamp and the copy come from one read of the file.
    data::Transaction reading(source);
    if (auto st =
            reading.status().ok() ? source.exec("SELECT count(*) FROM sqlite_master") : reading.status();
        !st) {
        return st.error();
    }
    const auto stamp = data::InPlaceBackup::stampOf(source.handle());
    vb::Status done = source.backupInto(temporary);
    reading.rollback();
    if (done && !stamp) {
        done = pathError(PROJEKTDATENBANK());
    }
    if (!done) {
        fs.deleteFile(temporary);
        return done.error();
    }
    if (!fs.moveFile(temporary, target)) {
        fs.deleteFile(temporary);
        return pathError(target);
    }
    return *stamp;
}

vb::Expected<bool> ProgramRun::saveWorkingCopy() {
    if (!m_context.cnnX) {
        return vb::runtimeError(vb::kObjectNotSet);
    }
    auto& fs = m_services.fileSystem;
    const std::string target = PROJEKTDATENBANK();
    const std::string folder = fs.parentFolder(target);
    const int fileError = pathError(target).number;
    // The write needs the file and, for its journal, the folder.
    if (!fs.folderExists(folder)) {
        return vb::Error{fileError, RunTexts::projectFolderGone(m_SPRACHE, folder)};
    }
    if (fs.fileExists(target) && !fs.fileWritable(target)) {
        return vb::Error{fileError, RunTexts::projectDatabaseReadOnly(m_SPRACHE, target)};
    }
    if (!fs.folderWritable(folder)) {
        return vb::Error{fileError, RunTexts::projectFolderReadOnly(m_SPRACHE, folder)};
    }
    // A damaged copy never replaces the project database.
    const auto damage = data::damageOf(*m_context.cnnX);
    if (!damage) {
        return damage.error();
    }
    if (*damage) {
        return vb::Error{fileError, RunTexts::damagedCopyNotSaved(m_SPRACHE, XMDBPFAD(), **damage, target)};
    }
    // A journal beside the project database is judged before the write opens it: one of another file is
    // set aside, never played back into it.
    std::optional<std::string> unreadable;
    if (fs.fileExists(target)) {
        const auto journal = settleJournal(target);
        if (journal.outcome == data::LeftoverJournal::Outcome::Failed) {
            return unsettledJournal(journal, target);
        }
        if (journal.outcome == data::LeftoverJournal::Outcome::Damaged) {
            unreadable = journal.detail;
        }
    }
    // The copy goes into the project database only while its content is the one the user knows of: the one
    // this run's copy rests on, or the one he agreed to overwrite. A project database that is gone is made
    // anew only when he agrees; until then nothing is created. One that is no database any more is replaced
    // only when he agrees, and kept aside.
    std::optional<data::ContentStamp> expected = m_projectStamp;
    bool create = false;
    std::string keptAside;
    const auto agrees = [this](const std::string& question) {
        return m_services.dialogs.messageBox(
                   question, platform::MsgButtons::YesNo, platform::MsgIcon::Question,
                   RunTexts::menuCaption("mnuSPEICHERN", m_SPRACHE)) == platform::MsgResult::Yes;
    };
    for (;;) {
        if (unreadable) {
            const std::string kept = WorkingCopyMarker::setAsideName(target, "defekt", fs);
            if (kept.empty()) {
                return pathError(target);
            }
            if (!agrees(RunTexts::projectUnreadableQuestion(m_SPRACHE, target, *unreadable, kept))) {
                return false;
            }
            if (auto aside = setAsideWithJournal(target, kept); !aside) {
                return aside.error();
            }
            keptAside = kept;
            unreadable.reset();
            create = true;
            expected.reset();
        }
        auto written =
            data::InPlaceBackup::write(*m_context.cnnX, target, fs, expected, m_busyTimeoutMs, create);
        if (!written) {
            // The run still counts as unsaved, and a file kept aside goes back to its place.
            if (!keptAside.empty() && !fs.fileExists(target)) {
                (void)setAsideWithJournal(keptAside, target);
            }
            return written.error();
        }
        const data::InPlaceBackup::Result& result = written.value();
        if (result.written) {
            m_projectStamp = result.stamp;
            m_GEAENDERT = false;
            // Best effort: the note tells a kept copy what the project database held after this Save.
            (void)WorkingCopyMarker::write(WorkingCopyMarker::pathFor(XMDBPFAD()), target, fs,
                                           m_projectStamp);
            return true;
        }
        if (result.unreadable) {
            unreadable = result.unreadable;
            continue;
        }
        if (result.missing) {
            if (!agrees(RunTexts::projectDatabaseGoneQuestion(m_SPRACHE, target))) {
                return false;
            }
            create = true;
            expected.reset();
            continue;
        }
        // Its content is not the one the user knows of: another user's Save, or a damage that reached its
        // header. The user is told which; either way Yes overwrites it (which repairs a damaged one).
        const auto found = data::damageOf(target, m_busyTimeoutMs);
        if (!agrees(found && *found ? RunTexts::projectDamagedQuestion(m_SPRACHE, target, **found)
                                    : RunTexts::projectChangedQuestion(m_SPRACHE, target))) {
            return false;
        }
        expected = result.stamp;
    }
}

vb::Status ProgramRun::setAsideWithJournal(const std::string& file, const std::string& kept) {
    auto& fs = m_services.fileSystem;
    if (!fs.moveFile(file, kept)) {
        return pathError(file);
    }
    // A journal still beside the file goes with it, never into the file made next.
    const std::string journal = data::LeftoverJournal::pathOf(file);
    if (fs.fileExists(journal) && !fs.moveFile(journal, data::LeftoverJournal::pathOf(kept))) {
        (void)fs.deleteFile(journal);
    }
    return {};
}

bool ProgramRun::queryUnload(int reason, const std::function<bool()>& save) {
    m_discardChanges = false;
    if ((reason == kCloseByUser || reason == kCloseByProgram) && m_GEAENDERT) {
        const auto answer = m_services.dialogs.messageBox(
            RunTexts::saveQuestion(m_SPRACHE, PROJEKT()), platform::MsgButtons::YesNoCancel,
            platform::MsgIcon::Question, RunTexts::menuCaption("mnuBEENDEN", m_SPRACHE));
        if (answer == platform::MsgResult::Cancel) {
            return true;
        }
        if (answer == platform::MsgResult::Yes) {
            // A failed Save keeps the run going with its changes; the unload would delete them.
            if (!save()) {
                return true;
            }
        } else {
            m_discardChanges = true;
        }
    }
    if (reason == kCloseByUser || m_ZUMRAHMEN) {
        const std::string frame = frameProgramPath();
        if (m_services.fileSystem.fileExists(frame)) {
            m_services.frameLauncher.start(frame);
        }
    }
    return false;
}

void ProgramRun::unload() {
    // The working copy's lock goes when the unload returns, whichever way.
    const std::unique_ptr<platform::FileLock> copyLock = std::move(m_copyLock);
    const std::string title = RunTexts::programTitle();
    // 2. The user goes back to the frame program. After Cancel the remaining steps are skipped; the caller
    // still ends the run.
    if (auto written = writeProg(RunTexts::frameProgramTitle()); !written) {
        if (!errorBox(written.error(), title)) {
            return;
        }
    }
    // 3. and 4. The connections.
    m_cnnARCHIV.reset();
    m_context.cnnX_V.reset();
    m_context.cnnX.reset();
    // 5. The working copy. Changes nobody was asked about (the session or the task manager ended the run)
    // stay in it, so that the next start offers them.
    if (m_GEAENDERT && !m_discardChanges) {
        return;
    }
    auto& fs = m_services.fileSystem;
    const std::string workingCopy = XMDBPFAD();
    if (fs.fileExists(workingCopy) && !fs.deleteFile(workingCopy)) {
        errorBox(pathError(workingCopy), title);
        return;
    }
    // Its journal goes with it: the connections are closed, so it is a killed run's, of no use to anyone.
    removeJournalOf(workingCopy);
    // The note goes with its copy; one left without a copy is harmless (the next start writes anew).
    const std::string marker = WorkingCopyMarker::pathFor(workingCopy);
    if (fs.fileExists(marker)) {
        fs.deleteFile(marker);
    }
}

} // namespace run
