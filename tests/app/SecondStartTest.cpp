// One run per working copy, between two real programs: a second start for the same user while the first
// runs says that the program is already running and ends without touching the first one's working copy,
// its note or the user's row; a run that was killed leaves nothing that blocks the next start.
#include "app/RealProgramFixture.h"
#include "platform/FileLock.h"
#include "qtplatform/FrontRequests.h"

#include <QTest>

#include <csignal>
#include <filesystem>
#include <set>

#include <signal.h>

namespace {

class SecondStartTest : public RealProgramFixture {
protected:
    // The second program answers its messages itself (OK, on standard error) and quits once it is up.
    QProcessEnvironment secondEnvironment() const {
        QProcessEnvironment e = env;
        e.insert("VELK_MESSAGES_TO_STDERR", "1");
        e.insert("VELK_QUIT_AFTER_START", "1");
        e.insert("LC_ALL", "de_DE.UTF-8");
        e.insert("LANG", "de_DE.UTF-8");
        return e;
    }
    std::string runSecond() {
        startProgram(second, secondEnvironment());
        EXPECT_TRUE(second.waitForFinished(120000)) << "a hang guard, not a timing";
        return QString::fromUtf8(second.readAll()).toStdString();
    }
    std::set<std::string> userFolder() const {
        std::set<std::string> names;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(workingCopy).parent_path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
};

TEST_F(SecondStartTest, ASecondStartSaysTheProgramRunsAndLeavesTheFirstOnesCopyAlone) {
    ASSERT_NO_FATAL_FAILURE(startAndWaitUntilUp(env));
    const std::string copy = fileBytes(workingCopy);
    const std::string note = fileBytes(workingCopy + ".projekt");
    const auto files = userFolder();

    const std::string said = runSecond();
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(second.exitCode(), 0) << "it did not start";
    EXPECT_NE(said.find("VELK: Das Programm VELK läuft bereits!"), std::string::npos) << said;
    EXPECT_EQ(said.find("unterbrochen"), std::string::npos) << "no question about the first one's copy";

    EXPECT_EQ(program.state(), QProcess::Running);
    EXPECT_EQ(prog(), "VELK") << "the first one still holds the user";
    EXPECT_TRUE(fileBytes(workingCopy) == copy);
    EXPECT_EQ(fileBytes(workingCopy + ".projekt"), note);
    EXPECT_EQ(userFolder(), files);

    // The first one ends as it would have.
    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
    ASSERT_TRUE(program.waitForFinished(120000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
    EXPECT_EQ(prog(), "TELMARO");
    EXPECT_FALSE(std::filesystem::exists(workingCopy));
}

// The frame program started again while the program runs (from the menu, with another project, or by the
// program's own end) leaves the user's row, and everything else, to the running program.
TEST_F(SecondStartTest, TheFrameProgramChangesNothingWhileTheProgramRuns) {
    ASSERT_NO_FATAL_FAILURE(startAndWaitUntilUp(env));
    auto row = [this] {
        const auto rows =
            programs::query(db + "/ARCHIV.mdb", "SELECT PROG, PROJEKTSPFAD, PROJEKT, BEARBEITER FROM ADMIN");
        return rows.size() != 1 ? std::string("<rows: ") + std::to_string(rows.size()) + ">"
                                : rows[0][0].asText() + "|" + rows[0][1].asText() + "|" +
                                      rows[0][2].asText() + "|" + rows[0][3].asText();
    };
    const std::string before = row();
    const std::string copy = fileBytes(workingCopy);
    const std::string other = dir.file("projekte") + "/Q";
    for (const QStringList& args :
         {QStringList{"--start"}, QStringList{"--project", "Q", "--demo", "--start"}, QStringList{}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        QString said;
        EXPECT_EQ(programs::runFrameProgram(args, secondEnvironment(), &said), 4) << said.toStdString();
        EXPECT_NE(said.indexOf("TELMARO: Das Programm VELK läuft bereits!"), -1) << said.toStdString();
        EXPECT_EQ(row(), before) << "PROG still names the running program";
        EXPECT_FALSE(std::filesystem::exists(other)) << "no project made";
    }
    EXPECT_EQ(prog(), "VELK");
    EXPECT_EQ(program.state(), QProcess::Running);
    EXPECT_TRUE(fileBytes(workingCopy) == copy);
}

// The menu entry (TELMARO --start) while the program runs asks the running program to come to the front, as
// a second start of the program itself does; the frame program started otherwise (to assign a project) does
// not. The test stands in for the running program: it holds the run's lock and listens as the program does.
TEST_F(SecondStartTest, TheMenuEntryAsksTheRunningProgramToComeToTheFront) {
    const std::string lockPath = std::filesystem::path(workingCopy).parent_path().string() + ".lock";
    std::filesystem::create_directories(std::filesystem::path(lockPath).parent_path());
    const platform::FileLock running(lockPath);
    ASSERT_EQ(running.state(), platform::FileLock::State::Held);
    qtplatform::FrontRequests listening(lockPath);
    ASSERT_TRUE(listening.listening());
    int requests = 0;
    QObject::connect(&listening, &qtplatform::FrontRequests::requested, [&requests] { ++requests; });
    // Without --start first: a request it sent would come before the one of --start.
    for (const QStringList& args : {QStringList{}, QStringList{"--start"}}) {
        QString said;
        EXPECT_EQ(programs::runFrameProgram(args, secondEnvironment(), &said), 4) << said.toStdString();
    }
    EXPECT_TRUE(QTest::qWaitFor([&requests] { return requests > 0; }, 5000));
    EXPECT_EQ(requests, 1);
}

TEST_F(SecondStartTest, AKilledRunDoesNotBlockTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(startAndWaitUntilUp(env));
    program.kill();
    ASSERT_TRUE(program.waitForFinished(10000));

    const std::string said = runSecond();
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << said;
    EXPECT_EQ(said.find("läuft bereits"), std::string::npos) << said;
    EXPECT_NE(said.find("Programm wurde während der Ausführung unterbrochen!"), std::string::npos)
        << "the killed run's copy is offered: " << said;
    EXPECT_EQ(prog(), "TELMARO");
}

} // namespace
