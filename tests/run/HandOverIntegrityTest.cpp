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
#include <fstream>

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

// Save over a project database that was damaged while the run had it: the question names the damage and says
// what Yes does (the run's copy written over it repairs it; one that is no database any more is kept aside
// and the copy written in its place). No leaves it as it is and the run unsaved.
struct DamagedSaveCase {
    const char* name;
    // Overwrites part of the file `file`.
    void (*damage)(const std::string& file);
    const char* language;
    MsgResult answer;
    const char* question; // the text before the project database's path
    // A page: the question's end after SQLite's finding. The header: the text between the path and the
    // name the file is kept under, and `tail` after it.
    const char* after;
    const char* tail;
};

class DamagedSaveTest : public HandOverIntegrityTest,
                        public ::testing::WithParamInterface<DamagedSaveCase> {};

// A tool that wrote into the file without SQLite: `bytes` at `at`.
void overwrite(const std::string& file, std::streamoff at, const std::string& bytes) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The first page's tables written over, and its change counter with them.
void pageOverwritten(const std::string& file) {
    overwrite(file, 24, "\x7f\x7f\x7f\x7f");
    overwrite(file, 100, std::string(3996, '\x5a'));
}

// The header written over: the file is no database any more.
void headerDestroyed(const std::string& file) {
    overwrite(file, 0, std::string(100, '\x5a'));
}

TEST_P(DamagedSaveTest, SaveNamesTheDamageAndRepairsItOnlyWhenTheUserAgrees) {
    const auto& c = GetParam();
    systemInfo.language = c.language;
    auto& r = startRun();
    ASSERT_TRUE(r.cnnX()->execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (1000, 'NEU', -1)").ok());
    r.GEAENDERT(true);
    c.damage(projectDatabase());
    const std::string damaged = fileBytes(projectDatabase());
    const std::string kept = projectsFolder + "/P/VELK_defekt.mdb";

    const bool header = c.tail != nullptr;
    dialogs.expectMessage(header ? c.question + projectDatabase() + c.after + kept + c.tail
                                 : c.question + projectDatabase(),
                          c.answer, header);
    const auto saved = r.saveWorkingCopy();
    ASSERT_TRUE(saved.ok()) << saved.error().description;
    ASSERT_EQ(dialogs.shown().size(), 1u);
    const std::string text = dialogs.shown()[0].text;
    EXPECT_TRUE(text.ends_with(header ? c.tail : c.after)) << text;
    EXPECT_EQ(text.find("anderen Benutzer"), std::string::npos) << text;
    EXPECT_EQ(text.find("someone else"), std::string::npos) << text;
    EXPECT_EQ(dialogs.shown()[0].title, std::string(c.language) == "en" ? "&Save" : "&Speichern");
    EXPECT_EQ(saved.value(), c.answer == MsgResult::Yes);
    EXPECT_EQ(r.GEAENDERT(), c.answer != MsgResult::Yes);
    if (c.answer != MsgResult::Yes) {
        EXPECT_TRUE(fileBytes(projectDatabase()) == damaged) << "left as it was";
        EXPECT_FALSE(exists(kept));
        return;
    }
    EXPECT_EQ(quickCheck(projectDatabase()), "ok");
    EXPECT_EQ(count(projectDatabase(), "KEN LIKE 'WAND%' OR KEN = 'NEU'"), 301);
    EXPECT_EQ(exists(kept), header);
    if (header) {
        EXPECT_TRUE(fileBytes(kept) == damaged) << "the damaged file kept as it was";
    }
    // The repaired file is the one the run knows of: the next Save asks nothing.
    r.GEAENDERT(true);
    EXPECT_TRUE(r.saveWorkingCopy().valueOr(false));
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedSaveTest,
    ::testing::Values(
        DamagedSaveCase{"PageOverwritten", pageOverwritten, "de", MsgResult::Yes, "Die Projektdatenbank ",
                        ")!\nSoll sie mit Ihren Datensätzen überschrieben und damit repariert werden?",
                        nullptr},
        DamagedSaveCase{"PageOverwrittenInEnglishKept", pageOverwritten, "en", MsgResult::No,
                        "The project database ",
                        ")!\nDo you want to overwrite it with your data sets, which repairs it?", nullptr},
        DamagedSaveCase{"HeaderDestroyed", headerDestroyed, "de", MsgResult::Yes, "Die Projektdatenbank ",
                        " ist beschädigt (file is not a database)!\nSoll sie als ",
                        " aufbewahrt und durch Ihre Datensätze ersetzt werden?"},
        DamagedSaveCase{"HeaderDestroyedInEnglishKept", headerDestroyed, "en", MsgResult::No,
                        "The project database ",
                        " is damaged (file is not a database)!\nDo you want to keep it as ",
                        " and write your data sets in its place?"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
