// A start after a crash: the hot journal a killed calculation left beside the working copy, or a killed Save
// beside the project database, is judged and rolled back in place, with no room beside the file for a copy
// of it. Where the rollback itself needs room that is not there, the start says how much, ends and changes
// nothing; a file that could not be settled is never called damaged.
#include "run/ProgramRun.h"
#include "support/FileBytes.h"
#include "support/KilledWriter.h"
#include "support/RunEnvironment.h"

#include <filesystem>
#include <set>

using platform::MsgIcon;
using platform::MsgResult;

namespace {

constexpr const char* kM4 = "Programm wurde während der Ausführung unterbrochen!";
constexpr std::uintmax_t kPage = 4096;

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

} // namespace

class CrashRecoveryTest : public RunEnvironment {
protected:
    void SetUp() override {
        RunEnvironment::SetUp();
        exec(projectDatabase(),
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
             "INSERT INTO E1 (ID, KEN, KOM, AKT) SELECT i, 'WAND' || i, hex(randomblob(300)), 0 FROM n");
    }
    std::string userFolder() const { return root + "/prog/BENUTZER/TESTER"; }
    std::string projectFolder() const { return projectsFolder + "/P"; }

    bool startRun() {
        m_run = std::make_unique<run::ProgramRun>(services());
        m_run->readLocale();
        return m_run->startUp();
    }
    // A run that saved nothing of its new data set "NEU" and was killed: its working copy stays.
    void interruptedRun() {
        ASSERT_TRUE(startRun());
        ASSERT_TRUE(m_run->cnnX()->execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (5000, 'NEU', -1)").ok());
        m_run.reset();
    }
    // The working copy of a run killed in the middle of a calculation that had written into it.
    void killedCalculation() {
        ASSERT_NO_FATAL_FAILURE(interruptedRun());
        ASSERT_TRUE(killWriterMidTransaction(workingCopy(), true));
        ASSERT_TRUE(journalHeaderCompleted(workingCopy()));
    }
    // A Save killed halfway through writing a working copy with 600 new data sets ("HALB…") into the
    // project database.
    void killedSave() {
        const std::string copy = root + "/kopie.mdb";
        std::filesystem::copy_file(projectDatabase(), copy);
        exec(copy, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
                   "INSERT INTO E1 (ID, KEN, KOM, AKT) SELECT i + 5000, 'HALB' || i, hex(randomblob(300)), 0 "
                   "FROM n");
        const auto pages = static_cast<int>(std::filesystem::file_size(projectDatabase()) / kPage);
        ASSERT_TRUE(killSaveMidway(projectDatabase(), copy, pages / 2));
        ASSERT_TRUE(journalHeaderCompleted(projectDatabase()));
    }
    std::int64_t count(const std::string& file, const std::string& where) {
        const auto rows = query(file, "SELECT count(*) FROM E1 WHERE " + where);
        return rows.empty() ? -1 : rows.front()[0].asInteger();
    }
    std::string integrity(const std::string& file) {
        const auto rows = query(file, "PRAGMA integrity_check");
        return rows.empty() ? std::string() : rows.front()[0].asText();
    }

    std::unique_ptr<run::ProgramRun> m_run;
};

TEST_F(CrashRecoveryTest, AKilledCalculationsCopyRollsBackWithoutRoomAndItsChangesAreOffered) {
    ASSERT_NO_FATAL_FAILURE(killedCalculation());
    fileSystem.fullFolder = userFolder();
    const auto files = namesIn(userFolder());

    dialogs.expectMessage(kM4, MsgResult::Yes);
    ASSERT_TRUE(startRun());
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_EQ(dialogs.shown().size(), 1u) << "the copy is not called damaged";
    EXPECT_EQ(count(workingCopy(), "KEN = 'NEU'"), 1) << "the interrupted run's change is kept";
    EXPECT_EQ(count(workingCopy(), "KEN LIKE 'HALB%'"), 0) << "nothing of the killed calculation";
    EXPECT_EQ(integrity(workingCopy()), "ok");
    EXPECT_TRUE(m_run->GEAENDERT());
    auto left = files;
    left.erase("VELK.mdb-journal");
    EXPECT_EQ(namesIn(userFolder()), left) << "no copy beside it, nothing set aside";
}

TEST_F(CrashRecoveryTest, AProjectWithTheJournalOfAKilledSaveStartsWithoutRoomBesideIt) {
    ASSERT_NO_FATAL_FAILURE(killedSave());
    fileSystem.fullFolder = projectFolder();

    ASSERT_TRUE(startRun());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(count(workingCopy(), "KEN LIKE 'WAND%'"), 3000);
    EXPECT_EQ(count(workingCopy(), "KEN LIKE 'HALB%'"), 0) << "nothing of the killed Save";
    EXPECT_EQ(integrity(projectDatabase()), "ok");
    EXPECT_EQ(namesIn(projectFolder()), std::set<std::string>{"VELK.mdb"});
}

// A file whose end was cut after its writer was killed: the rollback gives it its size back, which needs
// room beside it. Without it the start says how much, ends and changes nothing.
struct NoRoomCase {
    const char* name;
    bool workingCopy; // the file is the working copy (else the project database)
    const char* language;
    const char* text; // the message before the file's path, and after it
    const char* after;
};

class NoRoomTest : public CrashRecoveryTest, public ::testing::WithParamInterface<NoRoomCase> {};

TEST_P(NoRoomTest, ARollbackThatNeedsRoomNamesItAndChangesNothing) {
    const auto& c = GetParam();
    if (c.workingCopy) {
        ASSERT_NO_FATAL_FAILURE(interruptedRun());
    }
    const std::string file = c.workingCopy ? workingCopy() : projectDatabase();
    const std::string folder = c.workingCopy ? userFolder() : projectFolder();
    // A writer killed once it had written a larger copy over all of the file; then 300 pages (1 228 800
    // bytes) of the file's end are lost.
    const std::string copy = root + "/kopie.mdb";
    std::filesystem::copy_file(file, copy);
    exec(copy, "UPDATE E1 SET KOM = hex(randomblob(400))");
    const std::uintmax_t size = std::filesystem::file_size(file);
    ASSERT_TRUE(killSaveMidway(file, copy, static_cast<int>(size / kPage) + 10));
    std::filesystem::resize_file(file, size - 300 * kPage);
    const std::string before = fileBytes(file);
    const std::string journal = fileBytes(file + "-journal");
    const auto files = namesIn(folder);
    fileSystem.fullFolder = folder;
    fileSystem.freeBytes = 300 * kPage - 1;
    systemInfo.language = c.language;
    systemInfo.decimal = std::string(c.language) == "en" ? "." : ",";

    dialogs.expectMessage(c.text + file + c.after, MsgResult::Ok);
    EXPECT_FALSE(startRun());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "VELK");
    EXPECT_EQ(dialogs.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(fileBytes(file) == before) << "the file is untouched";
    EXPECT_TRUE(fileBytes(file + "-journal") == journal) << "and so is its journal";
    EXPECT_EQ(namesIn(folder), files) << "nothing set aside, nothing made";
    EXPECT_EQ(prog(), "TELMARO");
    if (!c.workingCopy) {
        EXPECT_FALSE(exists(workingCopy())) << "no working copy of an unsettled project";
    }

    // With the room there the next start settles it.
    fileSystem.freeBytes = 300 * kPage;
    if (c.workingCopy) {
        dialogs.expectMessage(kM4, MsgResult::Yes);
    }
    ASSERT_TRUE(startRun());
    EXPECT_EQ(std::filesystem::file_size(file), size);
    EXPECT_EQ(integrity(file), "ok");
    EXPECT_EQ(count(workingCopy(), "KEN LIKE 'WAND%'"), 3000);
    EXPECT_EQ(count(workingCopy(), "KEN = 'NEU'"), c.workingCopy ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, NoRoomTest,
    ::testing::Values(
        NoRoomCase{
            "Project", false, "de", "Neben der Datei ",
            " liegt das Journal eines unterbrochenen Schreibvorgangs; es kann nicht eingespielt werden: "
            "nicht genug Speicherplatz, 1,3 MB nötig!\nDie Datei und ihr Journal blieben unverändert."},
        NoRoomCase{
            "ProjectInEnglish", false, "en", "Beside the file ",
            " lies the journal of an interrupted write; it cannot be applied: not enough disk space, 1.3 "
            "MB needed!\nThe file and its journal were left unchanged."},
        NoRoomCase{
            "WorkingCopy", true, "de", "Neben der Datei ",
            " liegt das Journal eines unterbrochenen Schreibvorgangs; es kann nicht eingespielt werden: "
            "nicht genug Speicherplatz, 1,3 MB nötig!\nDie Datei und ihr Journal blieben unverändert."}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
