// Save into a project database other connections and processes use: their locks, a journal a killed writer
// left behind, a project database someone else saved in the meantime, a write-protected one; and the
// start-up's refusal of a file that is no project database and its cleaning of what an interrupted run left
// behind.
#include "run/ProgramRun.h"
#include "run/WorkingCopyMarker.h"
#include "support/KilledWriter.h"
#include "support/RunEnvironment.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using platform::MsgButtons;
using platform::MsgResult;

namespace {

// The rows of E1 as one text, to compare a whole table between two files.
std::string e1Rows(data::Database& db) {
    auto rows = db.query("SELECT quote(ID) || '|' || quote(KEN) || '|' || quote(KOM) || '|' || quote(AKT) "
                         "FROM E1 ORDER BY ID");
    EXPECT_TRUE(rows.ok());
    std::string text;
    for (const auto& row : rows.valueOr({})) {
        text += row[0].asText() + '\n';
    }
    return text;
}

} // namespace

class ProjectSaveTest : public RunEnvironment {
protected:
    // Starts the run and gives its working copy a change: a new data set "NEU".
    run::ProgramRun& startWithChange() {
        m_run = std::make_unique<run::ProgramRun>(services());
        m_run->readLocale();
        EXPECT_TRUE(m_run->startUp());
        EXPECT_TRUE(m_run->cnnX()->execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (1, 'NEU', -1)").ok());
        m_run->GEAENDERT(true);
        return *m_run;
    }
    std::string projectRows() {
        auto db = open(projectDatabase());
        return db ? e1Rows(*db) : std::string("<no database>");
    }
    std::string workingRows() { return e1Rows(*m_run->cnnX()); }
    std::string integrity() {
        const auto rows = query(projectDatabase(), "PRAGMA integrity_check");
        return rows.empty() ? std::string() : rows.front()[0].asText();
    }
    std::string changedQuestion() const {
        return "Die Projektdatenbank " + projectDatabase() +
               " wurde seit dem Anlegen der Arbeitskopie von einem anderen Benutzer geändert!";
    }

    std::unique_ptr<run::ProgramRun> m_run;
};

// Another connection on the project database holds a lock while Save runs; it ends its transaction after
// `releaseAfterMs` (never when negative). Save waits for it up to the busy time-out.
struct LockCase {
    const char* name;
    const char* begin;   // the other connection's transaction
    const char* end;     // how it ends
    int releaseAfterMs;  // -1: not within the busy time-out
    bool otherWrote;     // its transaction committed a data set "ANDERS"
    MsgResult overwrite; // the answer to the changed-file question (when asked)
    bool saved;
};

class SaveUnderLockTest : public ProjectSaveTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(SaveUnderLockTest, SaveWaitsForTheOtherConnectionThenWritesWholeOrReportsTheLock) {
    const auto& c = GetParam();
    auto& r = startWithChange();
    const std::string before = projectRows();
    r.busyTimeout(c.releaseAfterMs < 0 ? 300 : 10000);

    auto other = open(projectDatabase());
    ASSERT_TRUE(other);
    ASSERT_TRUE(other->exec(c.begin).ok());
    std::thread holder;
    if (c.releaseAfterMs >= 0) {
        holder = std::thread([&other, &c] {
            std::this_thread::sleep_for(std::chrono::milliseconds(c.releaseAfterMs));
            EXPECT_TRUE(other->exec(c.end).ok());
        });
    }
    if (c.otherWrote) {
        dialogs.expectMessage(changedQuestion(), c.overwrite);
    }
    const auto saved = r.saveWorkingCopy();
    if (holder.joinable()) {
        holder.join();
    } else {
        // What the other connection sees while it holds its lock is the project database before Save.
        EXPECT_EQ(e1Rows(*other), before);
        ASSERT_TRUE(other->exec(c.end).ok());
    }
    other->close();

    EXPECT_EQ(dialogs.pending(), 0u);
    if (c.releaseAfterMs < 0) {
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.error().description, "database is locked: " + projectDatabase());
    } else {
        ASSERT_TRUE(saved.ok()) << saved.error().description;
        EXPECT_EQ(saved.value(), c.saved);
    }
    EXPECT_EQ(r.GEAENDERT(), !c.saved);
    if (c.saved) {
        EXPECT_EQ(projectRows(), workingRows());
    } else if (c.otherWrote) {
        EXPECT_NE(projectRows().find("ANDERS"), std::string::npos);
        EXPECT_EQ(projectRows().find("NEU"), std::string::npos);
    } else {
        EXPECT_EQ(projectRows(), before);
    }
    // The working copy is untouched either way.
    EXPECT_NE(workingRows().find("NEU"), std::string::npos);
    EXPECT_EQ(integrity(), "ok");
    EXPECT_FALSE(exists(projectDatabase() + "-journal"));
}

INSTANTIATE_TEST_SUITE_P(
    Locks, SaveUnderLockTest,
    ::testing::Values(LockCase{"ReadTransactionEnds", "BEGIN; SELECT count(*) FROM E1;", "COMMIT", 300, false,
                               MsgResult::Yes, true},
                      LockCase{"ReadTransactionStays", "BEGIN; SELECT count(*) FROM E1;", "COMMIT", -1, false,
                               MsgResult::Yes, false},
                      LockCase{"WriteTransactionRollsBack",
                               "BEGIN IMMEDIATE; INSERT INTO E1 (ID, KEN, AKT) VALUES (9, 'ANDERS', 0);",
                               "ROLLBACK", 300, false, MsgResult::Yes, true},
                      LockCase{"WriteTransactionCommitsAndIsOverwritten",
                               "BEGIN IMMEDIATE; INSERT INTO E1 (ID, KEN, AKT) VALUES (9, 'ANDERS', 0);",
                               "COMMIT", 300, true, MsgResult::Yes, true},
                      LockCase{"WriteTransactionCommitsAndIsKept",
                               "BEGIN IMMEDIATE; INSERT INTO E1 (ID, KEN, AKT) VALUES (9, 'ANDERS', 0);",
                               "COMMIT", 300, true, MsgResult::No, false},
                      LockCase{"ExclusiveLockStays", "BEGIN EXCLUSIVE;", "ROLLBACK", -1, false,
                               MsgResult::Yes, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ProjectSaveTest, AJournalLeftByAKilledWriterNeverRollsBackIntoWhatSaveWrote) {
    auto& r = startWithChange();
    // A writer whose transaction spilled into the project database is killed before it commits: its journal
    // stays beside the file, hot.
    ASSERT_TRUE(killWriterMidTransaction(projectDatabase(), true));
    ASSERT_TRUE(journalHeaderCompleted(projectDatabase()));

    const auto saved = r.saveWorkingCopy();
    ASSERT_TRUE(saved.ok()) << saved.error().description;
    EXPECT_TRUE(saved.value());
    EXPECT_FALSE(r.GEAENDERT());
    // The journal was rolled back before Save wrote; nothing is left to roll back into the saved content.
    EXPECT_FALSE(exists(projectDatabase() + "-journal"));
    EXPECT_EQ(projectRows(), workingRows());
    EXPECT_EQ(projectRows().find("HALB"), std::string::npos);
    EXPECT_EQ(integrity(), "ok");
}

TEST_F(ProjectSaveTest, AProjectDatabaseSavedBySomeoneElseIsOverwrittenOnlyWhenTheUserAgrees) {
    auto& r = startWithChange();
    // Saving twice without anyone else asks nothing.
    ASSERT_TRUE(r.saveWorkingCopy().valueOr(false));
    ASSERT_TRUE(r.cnnX()->execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (2, 'ZWEI', 0)").ok());
    r.GEAENDERT(true);
    ASSERT_TRUE(r.saveWorkingCopy().valueOr(false));
    EXPECT_TRUE(dialogs.shown().empty());

    // Another user saves the project database.
    exec(projectDatabase(), "INSERT INTO E1 (ID, KEN, AKT) VALUES (9, 'ANDERS', 0)");
    r.GEAENDERT(true);
    dialogs.expectMessage(changedQuestion(), MsgResult::No);
    auto saved = r.saveWorkingCopy();
    ASSERT_TRUE(saved.ok());
    EXPECT_FALSE(saved.value());
    EXPECT_TRUE(r.GEAENDERT());
    EXPECT_NE(projectRows().find("ANDERS"), std::string::npos);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(dialogs.shown()[0].title, "&Speichern");

    dialogs.expectMessage(changedQuestion(), MsgResult::Yes);
    saved = r.saveWorkingCopy();
    ASSERT_TRUE(saved.ok());
    EXPECT_TRUE(saved.value());
    EXPECT_FALSE(r.GEAENDERT());
    EXPECT_EQ(projectRows(), workingRows());
    EXPECT_EQ(dialogs.pending(), 0u);
}

TEST_F(ProjectSaveTest, AKeptWorkingCopyStillNoticesAnotherUsersSave) {
    auto& r = startWithChange();
    // The session ends with unsaved changes; the copy and its note stay.
    EXPECT_FALSE(r.queryUnload(run::ProgramRun::kCloseBySession, [] { return true; }));
    r.unload();
    m_run.reset();
    exec(projectDatabase(), "INSERT INTO E1 (ID, KEN, AKT) VALUES (9, 'ANDERS', 0)");

    dialogs.expectMessage("Programm wurde während der Ausführung unterbrochen!", MsgResult::Yes);
    m_run = std::make_unique<run::ProgramRun>(services());
    m_run->readLocale();
    ASSERT_TRUE(m_run->startUp());
    dialogs.expectMessage(changedQuestion(), MsgResult::No);
    const auto saved = m_run->saveWorkingCopy();
    ASSERT_TRUE(saved.ok());
    EXPECT_FALSE(saved.value());
    EXPECT_EQ(dialogs.pending(), 0u);
}

TEST_F(ProjectSaveTest, AReadOnlyProjectDatabaseIsLeftAsItIs) {
    // The file itself, or its folder, where the write needs room for its journal.
    const struct {
        const char* language;
        bool folder;
    } cases[] = {{"de", false}, {"en", false}, {"de", true}};
    for (const auto& c : cases) {
        systemInfo.language = c.language;
        auto& r = startWithChange();
        const std::string before = projectRows();
        if (c.folder) {
            fileSystem.readOnlyFolder = projectsFolder + "/P";
        } else {
            fileSystem.readOnlyFile = projectDatabase();
        }
        const auto saved = r.saveWorkingCopy();
        ASSERT_FALSE(saved.ok());
        const std::string expected =
            c.folder ? "Der Ordner " + projectsFolder + "/P der Projektdatenbank ist schreibgeschützt!"
            : std::string(c.language) == "en"
                ? "The project database " + projectDatabase() + " is read-only!"
                : "Die Projektdatenbank " + projectDatabase() + " ist schreibgeschützt!";
        EXPECT_EQ(saved.error().description.rfind(expected, 0), 0u) << saved.error().description;
        EXPECT_TRUE(r.GEAENDERT());
        EXPECT_EQ(projectRows(), before);
        EXPECT_NE(workingRows().find("NEU"), std::string::npos);
        fileSystem.readOnlyFolder.clear();
        fileSystem.readOnlyFile.clear();
        r.GEAENDERT(false);
        m_run->unload();
        m_run.reset();
    }
}

// Someone deleted the project database while the run had it: Save asks before it creates anything, and "No"
// leaves nothing behind (a 0-byte file would be refused by the next start as no project database).
TEST_F(ProjectSaveTest, ADeletedProjectDatabaseIsMadeAnewOnlyWhenTheUserAgrees) {
    const struct {
        const char* language;
        const char* question;
        const char* after;
    } cases[] = {{"de", "Die Projektdatenbank ",
                  " existiert nicht mehr!\nSoll sie mit Ihren Datensätzen neu "
                  "angelegt werden?"},
                 {"en", "The project database ",
                  " no longer exists!\nDo you want to create it anew with your data sets?"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        systemInfo.language = c.language;
        auto& r = startWithChange();
        std::filesystem::remove(projectDatabase());
        const std::string question = c.question + projectDatabase() + c.after;
        const std::size_t before = dialogs.shown().size();

        dialogs.expectMessage(question, MsgResult::No, true);
        auto saved = r.saveWorkingCopy();
        ASSERT_TRUE(saved.ok()) << saved.error().description;
        EXPECT_FALSE(saved.value());
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(dialogs.shown()[before].buttons, MsgButtons::YesNo);
        EXPECT_FALSE(exists(projectDatabase())) << "nothing created";
        EXPECT_FALSE(exists(projectDatabase() + "-journal"));
        EXPECT_TRUE(r.GEAENDERT());
        EXPECT_NE(workingRows().find("NEU"), std::string::npos);

        dialogs.expectMessage(question, MsgResult::Yes, true);
        saved = r.saveWorkingCopy();
        ASSERT_TRUE(saved.ok()) << saved.error().description;
        EXPECT_TRUE(saved.value());
        EXPECT_FALSE(r.GEAENDERT());
        EXPECT_EQ(projectRows(), workingRows());
        EXPECT_EQ(integrity(), "ok");
        // The new file is the one the run knows of now: the next Save asks nothing.
        r.GEAENDERT(true);
        EXPECT_TRUE(r.saveWorkingCopy().valueOr(false));
        EXPECT_EQ(dialogs.pending(), 0u);
        EXPECT_EQ(dialogs.shown().size(), before + 2);
        m_run->unload();
        m_run.reset();
    }
}

TEST_F(ProjectSaveTest, AProjectFolderThatIsGoneIsNamedAndNothingIsCreated) {
    auto& r = startWithChange();
    std::filesystem::remove_all(projectsFolder + "/P");
    const auto saved = r.saveWorkingCopy();
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().number, 75);
    EXPECT_EQ(saved.error().description,
              "Der Ordner " + projectsFolder +
                  "/P der Projektdatenbank existiert nicht mehr!\nDie Änderungen bleiben in der "
                  "Arbeitskopie und werden nicht gespeichert.");
    EXPECT_FALSE(exists(projectsFolder + "/P"));
    EXPECT_TRUE(r.GEAENDERT());
    EXPECT_TRUE(dialogs.shown().empty());
}

// A run killed in the middle of a calculation leaves its transaction's journal beside the working copy; the
// next start settles it, whichever answer it gets, so that no journal stays beside the copy, and a run's end
// takes the journal with the copy.
struct KilledRunCase {
    const char* name;
    bool spill;         // the killed transaction had written into the copy (a hot journal)
    MsgResult keepCopy; // the answer to the start's question about the interrupted run
};

class KilledRunTest : public ProjectSaveTest, public ::testing::WithParamInterface<KilledRunCase> {};

TEST_P(KilledRunTest, NoJournalOfTheWorkingCopyStaysBehind) {
    const auto& c = GetParam();
    startWithChange();
    ASSERT_TRUE(killWriterMidTransaction(workingCopy(), c.spill));
    // The run itself was killed as well: nothing of its end ran.
    m_run.reset();

    dialogs.expectMessage("Programm wurde während der Ausführung unterbrochen!", c.keepCopy);
    m_run = std::make_unique<run::ProgramRun>(services());
    m_run->readLocale();
    ASSERT_TRUE(m_run->startUp());
    EXPECT_FALSE(exists(workingCopy() + "-journal"));
    EXPECT_EQ(workingRows().find("HALB"), std::string::npos) << "nothing of the killed transaction";
    EXPECT_EQ(workingRows().find("NEU") != std::string::npos, c.keepCopy == MsgResult::Yes);
    EXPECT_EQ(query(workingCopy(), "PRAGMA integrity_check").front()[0].asText(), "ok");

    // A journal that turns up beside the copy meanwhile goes with it at the end.
    ASSERT_TRUE(killWriterMidTransaction(workingCopy(), false));
    m_run->GEAENDERT(false);
    m_run->unload();
    EXPECT_FALSE(exists(workingCopy()));
    EXPECT_FALSE(exists(workingCopy() + "-journal"));
    EXPECT_EQ(dialogs.pending(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Journals, KilledRunTest,
                         ::testing::Values(KilledRunCase{"HotJournalCopyKept", true, MsgResult::Yes},
                                           KilledRunCase{"HotJournalCopyRenewed", true, MsgResult::No},
                                           KilledRunCase{"JournalWithoutUndoCopyKept", false, MsgResult::Yes},
                                           KilledRunCase{"JournalWithoutUndoCopyRenewed", false,
                                                         MsgResult::No}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ProjectSaveTest, AJournalWithoutItsWorkingCopyIsRemovedBeforeTheCopyIsMade) {
    // A hot journal of another file, left where the working copy is to be made: played back into the new
    // copy, it would overwrite its pages with those of the other file.
    const std::string other = root + "/other.mdb";
    std::filesystem::copy_file(projectDatabase(), other);
    exec(other, "INSERT INTO E1 (ID, KEN, AKT) VALUES (50, 'FREMD', 0)");
    ASSERT_TRUE(killWriterMidTransaction(other, true));
    std::filesystem::create_directories(root + "/prog/BENUTZER/TESTER");
    ASSERT_FALSE(exists(workingCopy()));
    std::filesystem::rename(other + "-journal", workingCopy() + "-journal");

    startWithChange();
    EXPECT_FALSE(exists(workingCopy() + "-journal"));
    EXPECT_EQ(workingRows().find("FREMD"), std::string::npos);
    EXPECT_NE(workingRows().find("NEU"), std::string::npos);
    EXPECT_EQ(query(workingCopy(), "PRAGMA integrity_check").front()[0].asText(), "ok");
}

// A project database that is none ends the start-up with a message naming it, as a missing project folder
// does.
struct ForeignFileCase {
    const char* name;
    const char* content; // nullptr: an SQLite database without the project's tables
    const char* language;
    const char* message; // the text before the file's path, and after it
    const char* after;
};

class ForeignProjectFileTest : public ProjectSaveTest,
                               public ::testing::WithParamInterface<ForeignFileCase> {};

TEST_P(ForeignProjectFileTest, StartUpRefusesAFileThatIsNoProjectDatabase) {
    const auto& c = GetParam();
    std::filesystem::remove(projectDatabase());
    if (c.content != nullptr) {
        std::ofstream(projectDatabase(), std::ios::binary) << c.content;
    } else {
        auto db = data::Database::open(projectDatabase(), data::Database::Mode::OpenOrCreate);
        ASSERT_TRUE(db.ok());
        ASSERT_TRUE(db.value()->exec("CREATE TABLE E1 (ID INTEGER)").ok());
    }
    const auto size = std::filesystem::file_size(projectDatabase());
    systemInfo.language = c.language;
    dialogs.expectMessage(c.message + projectDatabase() + c.after, MsgResult::Ok, true);
    run::ProgramRun r(services());
    r.readLocale();
    EXPECT_FALSE(r.startUp());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "VELK");
    EXPECT_EQ(dialogs.shown()[0].buttons, MsgButtons::Ok);
    EXPECT_FALSE(r.cnnX());
    EXPECT_FALSE(exists(workingCopy()));
    EXPECT_EQ(prog(), "TELMARO");
    // The file is left as it was.
    EXPECT_EQ(std::filesystem::file_size(projectDatabase()), size);
}

INSTANTIATE_TEST_SUITE_P(Files, ForeignProjectFileTest,
                         ::testing::Values(ForeignFileCase{"Empty", "", "de", "Die Datei ",
                                                           " ist keine Projektdatenbank!"},
                                           ForeignFileCase{"NoSqlite", "kein SQLite, nur Text\n", "de",
                                                           "Die Datei ", " ist keine Projektdatenbank!"},
                                           ForeignFileCase{"WithoutTheTables", nullptr, "de", "Die Datei ",
                                                           " ist keine Projektdatenbank!"},
                                           ForeignFileCase{"EmptyInEnglish", "", "en", "The file ",
                                                           " is not a project database!"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ProjectSaveTest, TheStartRemovesWhatAnInterruptedSaveOrCompactionLeftBehind) {
    const std::string folder = root + "/prog/BENUTZER/TESTER";
    std::filesystem::create_directories(folder);
    const std::vector<std::string> leftovers = {
        workingCopy() + ".part",          folder + "/VELKTEMP.mdb",
        folder + "/VELKTEMP.mdb-journal", projectDatabase() + ".part",
        workingCopy() + ".part-journal",  run::WorkingCopyMarker::pathFor(workingCopy()) + ".part",
    };
    for (const std::string& file : leftovers) {
        std::ofstream(file) << "übrig";
    }
    auto& r = startWithChange();
    for (const std::string& file : leftovers) {
        EXPECT_FALSE(exists(file)) << file;
    }
    // What the run works on is the project database's copy.
    EXPECT_EQ(workingRows().find("übrig"), std::string::npos);
    ASSERT_TRUE(r.saveWorkingCopy().valueOr(false));
    // Save leaves nothing beside the project database.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(projectsFolder + "/P")) {
        files.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(files, std::vector<std::string>{"VELK.mdb"});
}
