// Where a database file changes hands (the start takes the project database and a working copy an
// interrupted run left behind; Save puts the working copy in place of the project database), a journal of
// another file lying beside it is set aside rather than played back, and a damaged file is refused with a
// message that names it and says what was kept: a damaged or foreign file never takes a good project's place.
#include "data/Database.h"
#include "run/ProgramRun.h"
#include "support/FileBytes.h"
#include "support/KilledWriter.h"
#include "support/RunEnvironment.h"

#include <filesystem>

using platform::MsgIcon;
using platform::MsgResult;

class HandOverIntegrityTest : public RunEnvironment {
protected:
    void SetUp() override {
        RunEnvironment::SetUp();
        // A project whose data sets fill pages that another project's journal would overwrite.
        exec(projectDatabase(),
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
             "INSERT INTO E1 (ID, KEN, KOM, AKT) SELECT i, 'WAND' || i, hex(randomblob(300)), 0 FROM n");
    }

    run::ProgramRun& startRun() {
        m_run = std::make_unique<run::ProgramRun>(services());
        m_run->readLocale();
        EXPECT_TRUE(m_run->startUp());
        return *m_run;
    }
    // A run that changes its working copy (a new data set "NEU") and is killed: its copy stays behind.
    void interruptedRun() {
        auto& r = startRun();
        ASSERT_TRUE(r.cnnX());
        ASSERT_TRUE(r.cnnX()->execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (1000, 'NEU', -1)").ok());
        m_run.reset();
        ASSERT_TRUE(exists(workingCopy()));
    }
    // The hot journal a calculation killed on another project left, moved beside `file`.
    void foreignJournalBeside(const std::string& file) {
        const std::string other = root + "/anders.mdb";
        create(other, data::SchemaKind::Project);
        exec(other, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                    "INSERT INTO A2 (ID, J, I, X, Z) SELECT 1, i, 1, i * 0.5, i * 0.25 FROM n");
        ASSERT_TRUE(killWriterRunning(other, "UPDATE A2 SET X = X + 1"));
        std::filesystem::rename(other + "-journal", file + "-journal");
    }
    // The same journal played back into `file` by a program that did not look: the file is damaged.
    void damage(const std::string& file) {
        ASSERT_NO_FATAL_FAILURE(foreignJournalBeside(file));
        // Opening reads the file, which plays the journal back; the read itself then fails.
        (void)data::Database::open(file);
        ASSERT_FALSE(exists(file + "-journal"));
        ASSERT_NE(quickCheck(file), "ok");
    }
    std::string quickCheck(const std::string& file) {
        auto db = data::Database::open(file);
        if (!db) {
            return db.error().description;
        }
        auto rows = db.value()->query("PRAGMA quick_check");
        return rows ? rows.value().front()[0].asText() : rows.error().description;
    }
    std::int64_t count(const std::string& file, const std::string& where) {
        const auto rows = query(file, "SELECT count(*) FROM E1 WHERE " + where);
        return rows.empty() ? -1 : rows.front()[0].asInteger();
    }
    void expectSetAside(const std::string& file) {
        dialogs.expectMessage("Neben der Datei " + file +
                                  " lag das Journal einer anderen Datei, das sie beschädigt hätte!\nEs wurde "
                                  "nicht eingespielt, sondern als " +
                                  file + "-journal.fremd beiseitegelegt.",
                              MsgResult::Ok, true);
    }

    std::unique_ptr<run::ProgramRun> m_run;
};

TEST_F(HandOverIntegrityTest, AForeignJournalBesideTheLeftOverWorkingCopyIsSetAsideAndTheCopyKept) {
    ASSERT_NO_FATAL_FAILURE(interruptedRun());
    ASSERT_NO_FATAL_FAILURE(foreignJournalBeside(workingCopy()));
    const std::string journal = fileBytes(workingCopy() + "-journal");

    expectSetAside(workingCopy());
    dialogs.expectMessage("Programm wurde während der Ausführung unterbrochen!", MsgResult::Yes);
    auto& r = startRun();
    ASSERT_TRUE(r.cnnX());
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_EQ(dialogs.shown().front().icon, MsgIcon::Exclamation);
    EXPECT_TRUE(fileBytes(workingCopy() + "-journal.fremd") == journal);
    EXPECT_FALSE(exists(workingCopy() + "-journal"));
    EXPECT_EQ(quickCheck(workingCopy()), "ok");
    EXPECT_EQ(count(workingCopy(), "KEN = 'NEU'"), 1) << "the interrupted run's change is kept";

    const auto saved = r.saveWorkingCopy();
    ASSERT_TRUE(saved.ok()) << saved.error().description;
    EXPECT_TRUE(saved.value());
    EXPECT_EQ(query(projectDatabase(), "PRAGMA integrity_check").front()[0].asText(), "ok");
    EXPECT_EQ(count(projectDatabase(), "KEN LIKE 'WAND%' OR KEN = 'NEU'"), 301);
}

TEST_F(HandOverIntegrityTest, AForeignJournalBesideTheProjectDatabaseIsSetAsideAtTheStartAndAtSave) {
    ASSERT_NO_FATAL_FAILURE(foreignJournalBeside(projectDatabase()));
    const std::string before = fileBytes(projectDatabase());
    expectSetAside(projectDatabase());
    auto& r = startRun();
    ASSERT_TRUE(r.cnnX());
    EXPECT_TRUE(fileBytes(projectDatabase()) == before) << "the project database is untouched";
    EXPECT_EQ(quickCheck(workingCopy()), "ok");
    EXPECT_EQ(count(workingCopy(), "KEN LIKE 'WAND%'"), 300);

    // Another one turns up before Save: it is set aside as well, and the project database takes the copy.
    std::filesystem::remove(projectDatabase() + "-journal.fremd");
    ASSERT_NO_FATAL_FAILURE(foreignJournalBeside(projectDatabase()));
    ASSERT_TRUE(r.cnnX()->execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (1000, 'NEU', -1)").ok());
    expectSetAside(projectDatabase());
    const auto saved = r.saveWorkingCopy();
    ASSERT_TRUE(saved.ok()) << saved.error().description;
    EXPECT_TRUE(saved.value());
    EXPECT_EQ(query(projectDatabase(), "PRAGMA integrity_check").front()[0].asText(), "ok");
    EXPECT_EQ(count(projectDatabase(), "KEN LIKE 'WAND%' OR KEN = 'NEU'"), 301);
    EXPECT_EQ(dialogs.pending(), 0u);
}

TEST_F(HandOverIntegrityTest, ADamagedLeftOverWorkingCopyIsKeptAsideAndANewCopyMade) {
    ASSERT_NO_FATAL_FAILURE(interruptedRun());
    ASSERT_NO_FATAL_FAILURE(damage(workingCopy()));
    const std::string damaged = fileBytes(workingCopy());
    const std::string kept = root + "/prog/BENUTZER/TESTER/VELK_P_defekt.mdb";

    dialogs.expectMessage(
        "Die Arbeitskopie " + workingCopy() + " eines unterbrochenen Laufs ist beschädigt (", MsgResult::Ok);
    startRun();
    ASSERT_EQ(dialogs.pending(), 0u) << "no question about keeping it";
    const std::string text = dialogs.shown().front().text;
    EXPECT_NE(text.find(")!\nSie wurde als " + kept +
                        " aufbewahrt; die Arbeitskopie wird neu aus der "
                        "Projektdatenbank " +
                        projectDatabase() + " angelegt, die unverändert blieb."),
              std::string::npos)
        << text;
    EXPECT_TRUE(fileBytes(kept) == damaged);
    EXPECT_EQ(quickCheck(workingCopy()), "ok");
    EXPECT_EQ(count(workingCopy(), "KEN LIKE 'WAND%'"), 300);
    EXPECT_FALSE(m_run->GEAENDERT());
}

struct DamagedProjectCase {
    const char* language;
    const char* lead;
    const char* kept;
};

class DamagedProjectTest : public HandOverIntegrityTest,
                           public ::testing::WithParamInterface<DamagedProjectCase> {};

TEST_P(DamagedProjectTest, TheStartRefusesADamagedProjectDatabaseAndChangesNothing) {
    const auto& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(interruptedRun());
    const std::string copy = fileBytes(workingCopy());
    ASSERT_NO_FATAL_FAILURE(damage(projectDatabase()));
    const std::string before = fileBytes(projectDatabase());
    systemInfo.language = c.language;
    dialogs.expectMessage(c.lead + projectDatabase(), MsgResult::Ok);
    run::ProgramRun r(services());
    r.readLocale();
    EXPECT_FALSE(r.startUp());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "VELK");
    EXPECT_EQ(dialogs.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_NE(dialogs.shown()[0].text.find(c.kept), std::string::npos) << dialogs.shown()[0].text;
    EXPECT_TRUE(fileBytes(projectDatabase()) == before);
    EXPECT_TRUE(fileBytes(workingCopy()) == copy) << "the interrupted run's copy stays as it was";
    EXPECT_EQ(prog(), "TELMARO");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, DamagedProjectTest,
    ::testing::Values(DamagedProjectCase{"de", "Die Projektdatenbank ",
                                         ")!\nSie blieb unverändert, ebenso eine vorhandene Arbeitskopie."},
                      DamagedProjectCase{"en", "The project database ",
                                         ")!\nIt was left unchanged, and so was any working copy."}),
    [](const auto& testCase) { return std::string(testCase.param.language); });

TEST_F(HandOverIntegrityTest, SaveNeverPutsADamagedWorkingCopyInPlaceOfTheProjectDatabase) {
    auto& r = startRun();
    ASSERT_TRUE(r.cnnX());
    ASSERT_TRUE(r.cnnX()->execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (1000, 'NEU', -1)").ok());
    r.GEAENDERT(true);
    // A foreign journal turns up beside the copy in use: the run's next read plays it back.
    ASSERT_NO_FATAL_FAILURE(foreignJournalBeside(workingCopy()));
    const std::string before = fileBytes(projectDatabase());

    const auto saved = r.saveWorkingCopy();
    ASSERT_FALSE(saved.ok());
    const std::string text = saved.error().description;
    EXPECT_EQ(text.rfind("Die Arbeitskopie " + workingCopy() + " ist beschädigt (", 0), 0u) << text;
    EXPECT_NE(text.find(")!\nDie Projektdatenbank " + projectDatabase() +
                        " wurde nicht überschrieben und blieb unverändert."),
              std::string::npos)
        << text;
    EXPECT_TRUE(fileBytes(projectDatabase()) == before);
    EXPECT_TRUE(r.GEAENDERT()) << "the run stays unsaved";
}
