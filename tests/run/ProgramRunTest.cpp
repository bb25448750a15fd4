// The run object without windows: start-up steps 6 to 13, the run properties it shares with the table access
// through its DataContext, the exit's save question and unload, and the place of the working copy.
#include "run/ProgramRun.h"
#include "support/RunEnvironment.h"

#include <filesystem>
#include <utility>

using platform::MsgResult;

namespace {

// Records what the run shows in the status bar.
class RecordingStatusView : public run::RunStatusView {
public:
    // A counter rather than a flag, so a test can tell exactly one call after a good start from
    // none after a refused one.
    void showProject() override { ++projectShown; }
    // Keeps the last pair only; a later call replaces it, so the tests see what the view ends up
    // showing.
    void showDataSets(const std::string& text, const std::string& tip) override { dataSets = {text, tip}; }
    int projectShown = 0;
    std::pair<std::string, std::string> dataSets;
};

} // namespace

// Tests set systemInfo, userDataFolder and the expected messages first, then call start(), or
// makeRun() when the start is meant to fail.
class ProgramRunTest : public RunEnvironment {
protected:
    // Builds the run without starting it. userDataFolder is read here, so setting it later has no
    // effect on this run. A second call replaces m_run and leaves references from the earlier call
    // dangling; the new object is constructed before the old one is destroyed, so a test that
    // restarts unloads or resets the first run beforehand.
    run::ProgramRun& makeRun() {
        auto runServices = services();
        runServices.userDataFolder = userDataFolder;
        m_run = std::make_unique<run::ProgramRun>(runServices);
        m_run->setStatusView(&view);
        m_run->readLocale();
        return *m_run;
    }
    // A failed start is recorded but does not stop the test, because a function that returns a
    // value cannot use ASSERT_TRUE.
    run::ProgramRun& start() {
        auto& r = makeRun();
        EXPECT_TRUE(r.startUp());
        return r;
    }
    // Counts in the project database, not in the working copy, so a new data set appears here only
    // after a save has carried it over.
    std::size_t projectDataSets() { return query(projectDatabase(), "SELECT ID FROM E1").size(); }

    std::string userDataFolder;
    RecordingStatusView view;
    // Declared after view, so it is destroyed first and the run never outlives the view whose
    // address it was given.
    std::unique_ptr<run::ProgramRun> m_run;
};

TEST_F(ProgramRunTest, StartUpOpensTheRunAndSharesItWithTheTableAccess) {
    systemInfo.language = "en";
    systemInfo.decimal = ".";
    auto& r = start();
    EXPECT_EQ(r.SPRACHE(), 1);
    EXPECT_EQ(r.PROJEKT(), "P");
    EXPECT_EQ(r.BEARBEITER(), "Ing. Muster");
    EXPECT_EQ(r.XMDBPFAD(), workingCopy());
    EXPECT_EQ(prog(), "VELK");
    EXPECT_FALSE(r.GEAENDERT());
    ASSERT_TRUE(r.cnnX());
    EXPECT_EQ(r.cnnX()->path(), workingCopy());
    // One set of run properties: the DataContext every clsDATEN refers to is the run's own.
    const auto& context = r.context();
    EXPECT_EQ(context.cnnX, r.cnnX());
    EXPECT_EQ(context.cnnX_V, r.cnnX_V());
    EXPECT_EQ(context.dialogs, &dialogs);
    EXPECT_EQ(context.DEZIMALPUNKT, ".");
    EXPECT_EQ(context.DATENBANKPFAD, databaseFolder);
    EXPECT_EQ(context.PROJEKTSPFAD, projectsFolder);
    EXPECT_EQ(context.PROJEKT, "P");
    // No store or load lets window events run between its rows.
    EXPECT_FALSE(context.doEvents);
    // The run's clock and desktop are the ones it was given.
    EXPECT_EQ(&r.clock(), &clock);
    EXPECT_EQ(&r.desktop(), &desktop);
    EXPECT_EQ(r.calcServices().decimalSign, ".");
    EXPECT_EQ(&r.calcServices().dialogs, &dialogs);
    EXPECT_EQ(view.projectShown, 1);
    // The project has no data sets yet, and the run shows "-" with no tip for that.
    EXPECT_EQ(view.dataSets, std::make_pair(std::string("-"), std::string()));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ProgramRunTest, StartUpWithoutAdminRowEndsAndHandsBackToTheFrameProgram) {
    systemInfo.user = "SOMEONE";
    dialogs.expectMessage("Programm VELK kann nur über das Rahmenprogramm ausgeführt werden!", MsgResult::Ok,
                          true);
    auto& r = makeRun();
    EXPECT_FALSE(r.startUp());
    EXPECT_FALSE(r.cnnX());
    EXPECT_FALSE(r.cnnX_V());
    EXPECT_EQ(view.projectShown, 0);
    EXPECT_EQ(prog(), "TELMARO");
}

TEST_F(ProgramRunTest, KeptWorkingCopyCountsAsChangedAndSaveQuestionSavesIt) {
    start();
    ASSERT_TRUE(m_run->cnnX()->execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (1, 'Neu', -1)").ok());
    m_run->GEAENDERT(true);
    // False means the close may go on. No message is queued here: this way of closing asks nothing
    // although the run has changes, and unload() then leaves the copy for the next start to find.
    EXPECT_FALSE(m_run->queryUnload(run::ProgramRun::kCloseByTaskManager, [] { return true; }));
    m_run->unload();
    dialogs.expectMessage("Programm wurde während der Ausführung unterbrochen!", MsgResult::Yes);
    auto& r = start();
    EXPECT_TRUE(r.GEAENDERT());
    // The project database has no rows at this point, so "Neu" can only have come from the kept
    // working copy.
    EXPECT_EQ(view.dataSets.first, "Neu");

    dialogs.expectMessage("Sollen die Änderungen in Projekt P gespeichert werden?", MsgResult::Yes, true);
    int saves = 0;
    // The callback does the save when the question is answered with Yes. valueOr(false) turns both
    // an error and a declined save into false.
    EXPECT_FALSE(r.queryUnload(run::ProgramRun::kCloseByUser, [&] {
        ++saves;
        return r.saveWorkingCopy().valueOr(false);
    }));
    EXPECT_EQ(dialogs.shown().back().title, "&Beenden");
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(r.GEAENDERT());
    // The count goes from 0 to 1, which shows that the save reached the project database.
    EXPECT_EQ(projectDataSets(), 1u);
    // The close box goes back to the frame program.
    EXPECT_EQ(launcher.started, std::vector<std::string>{root + "/prog/TELMARO"});
    r.unload();
    EXPECT_FALSE(r.cnnX());
    // With the changes saved, unload() removes the copy; the unload of the first run above, with
    // changes pending, kept it.
    EXPECT_FALSE(exists(workingCopy()));
    EXPECT_EQ(prog(), "TELMARO");
}

TEST_F(ProgramRunTest, FailedSaveCancelsTheCloseAndLeavesNoTemporaryFile) {
    auto& r = start();
    r.GEAENDERT(true);
    fileSystem.readOnlyFile = projectDatabase();
    dialogs.expectMessage("Sollen die Änderungen in Projekt P gespeichert werden?", MsgResult::Yes, true);
    // The callback returns false because the save fails, and queryUnload answers true, which
    // cancels the close. The run therefore stays changed and the frame program is not launched.
    EXPECT_TRUE(r.queryUnload(run::ProgramRun::kCloseByProgram, [&] { return r.saveWorkingCopy().ok(); }));
    EXPECT_TRUE(r.GEAENDERT());
    EXPECT_FALSE(exists(projectDatabase() + ".part"));
    EXPECT_TRUE(launcher.started.empty());
}

TEST_F(ProgramRunTest, ASecondStartWhileTheFirstRunsSaysSoAndChangesNothing) {
    auto& first = start();
    ASSERT_TRUE(first.cnnX()->execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (1, 'Erster', -1)").ok());
    first.GEAENDERT(true);
    const auto copyRows = query(workingCopy(), "SELECT KEN FROM E1");
    const std::string note = workingCopy() + ".projekt";
    // Compared again at the end: a second start that rewrote the note, even with the same content,
    // would change this time.
    const auto noted = std::filesystem::last_write_time(note);
    const struct {
        const char* language;
        const char* text;
    } languages[] = {
        {"de", "Das Programm VELK läuft bereits!\nEin zweiter Start würde seine Arbeitskopie übernehmen; er "
               "endet, ohne etwas zu ändern."},
        {"en",
         "The program VELK is already running!\nA second start would take over its working copy; it ends "
         "without changing anything."},
    };
    for (const auto& l : languages) {
        systemInfo.language = l.language;
        dialogs.expectMessage(l.text, MsgResult::Ok, true);
        // A local object, since makeRun() would replace the first run. It is destroyed at the end
        // of each pass without unload(), so the checks after the loop also cover its destruction.
        run::ProgramRun second(services());
        second.readLocale();
        EXPECT_FALSE(second.startUp());
        EXPECT_TRUE(second.heldByAnotherRun());
        EXPECT_FALSE(second.cnnX());
        EXPECT_EQ(dialogs.shown().back().icon, platform::MsgIcon::Information);
        EXPECT_EQ(dialogs.shown().back().title, "VELK");
    }
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_EQ(prog(), "VELK") << "the first run still holds the user";
    EXPECT_EQ(query(workingCopy(), "SELECT KEN FROM E1"), copyRows);
    EXPECT_EQ(std::filesystem::last_write_time(note), noted);
    EXPECT_TRUE(first.cnnX()->execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (2, 'Weiter', 0)").ok());
}

TEST_F(ProgramRunTest, TheNextStartGoesAheadOnceTheFirstRunHasEndedOrWasKilled) {
    // The ended run comes first because it leaves no copy behind, so both passes begin without a
    // question.
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "ended");
        auto& first = start();
        if (killed) {
            ASSERT_TRUE(first.cnnX()->execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (1, 'Erster', -1)").ok());
            // Nothing of its end runs; the system releases what the process held.
            m_run.reset();
            dialogs.expectMessage("Programm wurde während der Ausführung unterbrochen!", MsgResult::Yes);
        } else {
            first.unload();
        }
        auto& next = start();
        EXPECT_FALSE(next.heldByAnotherRun());
        // GEAENDERT was not set on the killed run, so the true here comes from the start having
        // taken over a kept copy.
        EXPECT_EQ(next.GEAENDERT(), killed) << "a killed run's copy is offered";
        // Clears the flag so that unload() removes the copy; a run that still counts as changed
        // would leave it behind.
        next.GEAENDERT(false);
        next.unload();
        EXPECT_EQ(dialogs.pending(), 0u);
    }
}

// Where the working copy goes: the specified place below the program's parent folder while it is writable,
// the same path below the user's data folder otherwise.
struct PlaceCase {
    // Becomes the suffix of the test's name, so it must be unique and consist of letters and
    // digits.
    const char* name;
    bool parentReadOnly;
    bool usersFolderExists;
    bool withDataFolder;
    bool inDataFolder;
};

class WorkingCopyPlaceTest : public ProgramRunTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(WorkingCopyPlaceTest, ReadOnlyProgramFolderMovesTheCopyToTheDataFolder) {
    const auto& c = GetParam();
    const std::string dataFolder = root + "/data";
    // With the folder already there only the file has to be created in it; without it the run has
    // to create the folders too.
    if (c.usersFolderExists) {
        std::filesystem::create_directories(root + "/prog/BENUTZER/TESTER");
    }
    if (c.parentReadOnly) {
        fileSystem.readOnlyFolder = root + "/prog";
    }
    if (c.withDataFolder) {
        userDataFolder = dataFolder;
    }
    auto& r = start();
    const std::string expected =
        c.inDataFolder ? dataFolder + "/BENUTZER/TESTER/VELK.mdb" : root + "/prog/BENUTZER/TESTER/VELK.mdb";
    EXPECT_EQ(r.XMDBPFAD(), expected);
    EXPECT_EQ(r.cnnX()->path(), expected);
    EXPECT_TRUE(exists(expected));
    r.unload();
    // Checked at the place actually used, so a copy moved to the data folder is cleaned up as
    // well.
    EXPECT_FALSE(exists(expected));
}

// For example, "ReadOnly" sets parentReadOnly and withDataFolder, so the copy is expected at root
// + "/data/BENUTZER/TESTER/VELK.mdb"; "Writable" also has a data folder but expects the copy below
// root + "/prog".
INSTANTIATE_TEST_SUITE_P(Places, WorkingCopyPlaceTest,
                         ::testing::Values(PlaceCase{"Writable", false, false, true, false},
                                           PlaceCase{"WritableWithUsersFolder", false, true, true, false},
                                           PlaceCase{"ReadOnly", true, false, true, true},
                                           PlaceCase{"ReadOnlyUsersFolder", true, true, true, true},
                                           // Without a data folder the specified place is the only one.
                                           PlaceCase{"ReadOnlyWithoutDataFolder", true, false, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });
