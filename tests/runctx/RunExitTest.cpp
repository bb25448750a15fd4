// The end of a run: the save question, Save, PROG, the connections, the working copy and the frame program.
#include "runctx/RunFixture.h"

#include <QAction>
#include <QCoreApplication>

#include <chrono>
#include <filesystem>

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {
constexpr const char* kQuestion = "Sollen die Änderungen in Projekt P gespeichert werden?";
}

class RunExitTest : public RunFixture {
protected:
    // Starts a run and changes its working copy.
    runctx::frmMAIN& startWithChange() {
        auto& w = start();
        EXPECT_TRUE(w.cnnX()->execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (1, 'Neu', -1)").ok());
        w.GEAENDERT(true);
        return w;
    }
    std::size_t projectDataSets() { return query(projectDatabase(), "SELECT ID FROM E1").size(); }
};

TEST_F(RunExitTest, QuitWithChangesAsksAndCancelKeepsTheWindow) {
    auto& w = startWithChange();
    dialogs.expectMessage(kQuestion, MsgResult::Cancel, true);
    w.mnuBEENDEN_Click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "&Beenden");
    EXPECT_EQ(dialogs.shown()[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(dialogs.shown()[0].icon, MsgIcon::Question);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(exists(workingCopy()));
    EXPECT_EQ(prog(), "VELK");
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_TRUE(w.cnnX());
}

TEST_F(RunExitTest, QuitWithChangesYesSavesAndEnds) {
    auto& w = startWithChange();
    dialogs.expectMessage(kQuestion, MsgResult::Yes, true);
    w.mnuBEENDEN_Click();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(projectDataSets(), 1u);
    EXPECT_FALSE(exists(workingCopy()));
    EXPECT_EQ(prog(), "TELMARO");
    // Quit does not go back to the frame program.
    EXPECT_TRUE(launcher.started.empty());
}

TEST_F(RunExitTest, QuitWithChangesNoDiscardsThem) {
    auto& w = startWithChange();
    dialogs.expectMessage(kQuestion, MsgResult::No, true);
    w.mnuBEENDEN_Click();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(projectDataSets(), 0u);
    EXPECT_FALSE(exists(workingCopy()));
}

TEST_F(RunExitTest, EnglishQuestionIsTitledWithTheQuitCaption) {
    systemInfo.language = "en";
    auto& w = startWithChange();
    dialogs.expectMessage("Do you want to save changes to project P?", MsgResult::No, true);
    w.mnuBEENDEN_Click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "&Quit");
}

TEST_F(RunExitTest, CloseWithoutChangesGoesBackToTheFrameProgram) {
    auto& w = start();
    w.mnuSCHLIESSEN_Click();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(prog(), "TELMARO");
    EXPECT_FALSE(exists(workingCopy()));
    EXPECT_FALSE(w.cnnX());
    EXPECT_FALSE(w.cnnX_V());
    EXPECT_EQ(launcher.started, std::vector<std::string>{root + "/prog/TELMARO"});
}

TEST_F(RunExitTest, MissingFrameProgramIsNoError) {
    std::filesystem::remove(root + "/prog/TELMARO");
    auto& w = start();
    w.mnuSCHLIESSEN_Click();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(RunExitTest, CloseBoxWithChangesAsksAndStartsTheFrameProgram) {
    auto& w = startWithChange();
    dialogs.expectMessage(kQuestion, MsgResult::No, true);
    w.close();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(launcher.started.size(), 1u);
}

TEST_F(RunExitTest, CancelledCloseStartsNoFrameProgram) {
    auto& w = startWithChange();
    dialogs.expectMessage(kQuestion, MsgResult::Cancel, true);
    w.mnuSCHLIESSEN_Click();
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_EQ(ended, 0);
    // Quit afterwards does not restart the frame program because of the cancelled Close.
    dialogs.expectMessage(kQuestion, MsgResult::No, true);
    w.mnuBEENDEN_Click();
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_EQ(ended, 1);
}

TEST_F(RunExitTest, FailedSaveKeepsTheWindowTheChangesAndTheWorkingCopy) {
    auto& w = startWithChange();
    // A write-protected project database makes Save fail.
    fileSystem.readOnlyFile = projectDatabase();
    dialogs.expectMessage(kQuestion, MsgResult::Yes, true);
    dialogs.expectMessage("75\nDie Projektdatenbank " + projectDatabase() + " ist schreibgeschützt!",
                          MsgResult::Ok);
    w.mnuBEENDEN_Click();
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].title, "&Speichern");
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.GEAENDERT());
    EXPECT_TRUE(exists(workingCopy()));
    EXPECT_EQ(projectDataSets(), 0u);
    EXPECT_EQ(prog(), "VELK");
    // The project database is untouched and no temporary file stays beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(projectsFolder + "/P")) {
        ++files;
    }
    EXPECT_EQ(files, 1);
    // Once the copy works again the same question saves.
    fileSystem.readOnlyFile.clear();
    dialogs.expectMessage(kQuestion, MsgResult::Yes, true);
    w.mnuBEENDEN_Click();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(projectDataSets(), 1u);
}

TEST_F(RunExitTest, SaveCopiesTheWorkingCopyAndClearsTheFlag) {
    auto& w = startWithChange();
    int before = 0;
    w.commands().bind(runctx::CommandTable::kBeforeSave, [&] { ++before; });
    EXPECT_TRUE(w.mnuSPEICHERN_Click());
    EXPECT_EQ(before, 1);
    EXPECT_FALSE(w.GEAENDERT());
    EXPECT_EQ(projectDataSets(), 1u);
    // The run goes on: the working copy stays in use.
    EXPECT_TRUE(w.cnnX()->execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (2, 'Zwei', 0)").ok());
}

TEST_F(RunExitTest, SessionEndKeepsUnsavedChangesForTheNextStart) {
    auto& w = startWithChange();
    EXPECT_FALSE(w.MDIForm_QueryUnload(runctx::frmMAIN::kCloseBySession));
    w.MDIForm_Unload(runctx::frmMAIN::kCloseBySession);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_EQ(prog(), "TELMARO");
    ASSERT_TRUE(exists(workingCopy()));
    window.reset();
    // The next start offers the kept changes.
    dialogs.expectMessage("Programm wurde während der Ausführung unterbrochen!", MsgResult::Yes);
    auto& next = start();
    EXPECT_EQ(next.stbMAIN(6)->text(), "Neu");
}

TEST_F(RunExitTest, TaskManagerEndWithoutChangesDeletesTheWorkingCopy) {
    auto& w = start();
    EXPECT_FALSE(w.MDIForm_QueryUnload(runctx::frmMAIN::kCloseByTaskManager));
    w.MDIForm_Unload(runctx::frmMAIN::kCloseByTaskManager);
    EXPECT_FALSE(exists(workingCopy()));
    EXPECT_EQ(ended, 1);
}

TEST_F(RunExitTest, WorkingCopyThatCannotBeDeletedIsReportedAndTheRunStillEnds) {
    auto& w = start();
    fileSystem.failDelete = true;
    dialogs.expectMessage("75\n", MsgResult::Cancel);
    w.mnuBEENDEN_Click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "VELK");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(prog(), "TELMARO");
}

// An end from outside (the system's SIGTERM or SIGHUP, the desktop session ending): no question, the same
// unload as Quit, PROG handed back, unsaved changes kept in the working copy for the next start.
TEST_F(RunExitTest, AnEndFromOutsideUnloadsAndKeepsUnsavedChangesInTheWorkingCopy) {
    struct Case {
        int reason;
        bool changed;
    };
    for (const Case& c :
         {Case{runctx::frmMAIN::kCloseByTaskManager, true}, Case{runctx::frmMAIN::kCloseByTaskManager, false},
          Case{runctx::frmMAIN::kCloseBySession, true}}) {
        SCOPED_TRACE(std::to_string(c.reason) + (c.changed ? " changed" : " unchanged"));
        ended = 0;
        auto& w = c.changed ? startWithChange() : start();
        w.endFromOutside(c.reason);
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(prog(), "TELMARO");
        EXPECT_EQ(exists(workingCopy()), c.changed);
        EXPECT_EQ(projectDataSets(), 0u) << "nothing saved without the user";
        EXPECT_TRUE(launcher.started.empty());
        EXPECT_FALSE(w.cnnX());
        window.reset();
        std::filesystem::remove(workingCopy());
    }
}

// Asked for while a command runs (a signal arrives during a calculation or over one of its dialogs), the end
// waits until the command has returned, and then happens by itself.
TEST_F(RunExitTest, AnEndFromOutsideWaitsForTheRunningCommand) {
    auto& w = startWithChange();
    bool finishedFirst = false;
    w.commands().bind("mnuINFO", [&] {
        w.endFromOutside(runctx::frmMAIN::kCloseByTaskManager);
        EXPECT_EQ(ended, 0) << "not in the middle of the command";
        finishedFirst = true;
    });
    w.mnuINFO->trigger();
    EXPECT_TRUE(finishedFirst);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ended == 0 && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(prog(), "TELMARO");
    EXPECT_TRUE(exists(workingCopy()));

    // The last chance at the application's quit does nothing more once the run has unloaded.
    w.unloadIfStillLoaded(runctx::frmMAIN::kCloseBySession);
    EXPECT_EQ(ended, 1);
}
