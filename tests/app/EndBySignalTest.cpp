// The program ended by the system or the desktop (SIGTERM, SIGHUP): the real program in a child process is
// sent the signal once it is up, while it calculates, or while it draws the pages of a calculation, and
// unloads as File, Quit does: PROG back to the frame program, exit 0, the unchanged working copy gone, so the
// next start asks nothing. A calculation under way stops at once and leaves nothing of itself; pages under
// way stop at the drawing's next check.
#include "app/RealProgramFixture.h"
#include "data/Database.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <signal.h>

namespace {

class EndBySignalTest : public RealProgramFixture, public ::testing::WithParamInterface<int> {
protected:
    // Sends the test's signal and expects the program's own orderly end.
    void signalAndExpectTheEnd() {
        ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), GetParam()), 0);
        ASSERT_TRUE(program.waitForFinished(120000)) << "a hang guard, not a timing";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by its own unload, not by the signal";
        EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
        EXPECT_EQ(prog(), "TELMARO");
        EXPECT_FALSE(std::filesystem::exists(workingCopy)) << "nothing changed: the working copy goes";
    }
    // Makes `inputs` (SQL on the project database) the calculation's, starts the program calculating and
    // sends the signal once the calculation has begun (the program has made the seam's file).
    void signalDuringTheCalculationOf(const char* inputs) {
        {
            auto opened = data::Database::open(project);
            ASSERT_TRUE(opened.ok());
            ASSERT_TRUE(opened.value()->exec(inputs).ok());
        }
        const std::string before = fileBytes(project);
        const std::string calculating = workingCopy + ".rechnet";
        env.insert("VELK_CALCULATE_AFTER_START", QString::fromStdString(calculating));
        ASSERT_NO_FATAL_FAILURE(startProgram(program, env));
        ASSERT_TRUE(waitFor([&calculating] { return std::filesystem::exists(calculating); }, 120))
            << program.readAll().toStdString();
        std::filesystem::remove(calculating);
        const auto signalled = std::chrono::steady_clock::now();
        signalAndExpectTheEnd();
        EXPECT_LT(std::chrono::steady_clock::now() - signalled, std::chrono::seconds(15))
            << "the calculation alone takes minutes";
        EXPECT_TRUE(fileBytes(project) == before) << "the project database is untouched";
        EXPECT_FALSE(std::filesystem::exists(workingCopy + "-journal")) << "the calculation held no journal";
    }
};

TEST_P(EndBySignalTest, TheProgramUnloadsAsQuitDoesAndHandsPROGBack) {
    // Up once it holds the user (PROG); a signal before its window is shown waits for the window.
    ASSERT_NO_FATAL_FAILURE(startAndWaitUntilUp(env));
    signalAndExpectTheEnd();
}

TEST_P(EndBySignalTest, ACalculationUnderWayStopsAndTheProgramEndsSoonLosingNothing) {
    // The demo's study over 201 friction angles and 11 wall friction angles with fine nets: minutes of
    // calculation in any build, so that an end within seconds is the stop's doing.
    signalDuringTheCalculationOf("UPDATE E1 SET AKT = CASE WHEN ID = 5 THEN -1 ELSE 0 END;"
                                 "UPDATE E3 SET NPH = 200, DEPH = 0.05 WHERE ID = 5;"
                                 "UPDATE E2 SET NDE = 10, DEDE = -0.5 WHERE ID = 5;"
                                 "UPDATE E4 SET NFZ = 200 WHERE ID = 5;"
                                 "UPDATE E5 SET ANI = 61, I9 = 1, I7 = 1 WHERE ID = 5;");
}

TEST_P(EndBySignalTest, ALongSingleCalculationStopsWithinItsNet) {
    // One net the input window accepts, whose points iterate 20 000 times each: minutes of calculation in
    // any build, with no step between its start and its end but the rows of the net.
    signalDuringTheCalculationOf("UPDATE E1 SET AKT = CASE WHEN ID = 1 THEN -1 ELSE 0 END;"
                                 "UPDATE E4 SET NN1 = 20000, NN2 = 20000, NFZ = 200 WHERE ID = 1;"
                                 "UPDATE E5 SET ANI = 60, I9 = 1, I7 = 1 WHERE ID = 1;");
}

TEST_P(EndBySignalTest, PagesBeingDrawnStopAtTheDrawingsNextCheck) {
    // A study of 286 points (26 friction angles, 11 load inclinations): calculated in a moment, its nine
    // pages drawn after it.
    {
        auto opened = data::Database::open(project);
        ASSERT_TRUE(opened.ok());
        ASSERT_TRUE(opened.value()
                        ->exec("UPDATE E1 SET AKT = CASE WHEN ID = 5 THEN -1 ELSE 0 END;"
                               "UPDATE E3 SET NPH = 25, DEPH = 0.4 WHERE ID = 5;"
                               "UPDATE E2 SET NDE = 10, DEDE = -2 WHERE ID = 5;")
                        .ok());
    }
    env.insert("VELK_CALCULATE_AFTER_START", QString::fromStdString(workingCopy + ".rechnet"));
    const std::string journal = workingCopy + "-journal";
    // The calculation has committed: its grid points are in the working copy (a read waits for the commit).
    const auto calculated = [this] {
        auto copy = data::Database::open(workingCopy, data::Database::Mode::ReadOnly);
        if (!copy) {
            return false;
        }
        auto rows = copy.value()->query("SELECT count(*) FROM A10 WHERE ID = 5");
        return rows && rows.value()[0][0].asInteger() == 286;
    };
    // The signal goes out the moment the calculation has committed, while the pages are drawn. Their
    // first-time flag (A1.BONEU) is cleared only once the last page is drawn: still set after the end, it
    // shows that the drawing stopped. A signal that comes after the last page all the same (a busy machine)
    // makes the run again.
    bool stopped = false;
    for (int run = 0; run < 3 && !stopped; ++run) {
        for (const std::string& file :
             {workingCopy, journal, workingCopy + ".projekt", workingCopy + ".rechnet"}) {
            std::filesystem::remove(file);
        }
        ASSERT_NO_FATAL_FAILURE(startProgram(program, env));
        while (!calculated() && program.state() == QProcess::Running) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), GetParam()), 0);
        ASSERT_TRUE(program.waitForFinished(120000)) << "a hang guard, not a timing";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
        EXPECT_EQ(prog(), "TELMARO");
        ASSERT_TRUE(std::filesystem::exists(workingCopy)) << "the calculation stays for the next start";
        EXPECT_FALSE(std::filesystem::exists(journal));
        const auto flag = programs::query(workingCopy, "SELECT BONEU FROM A1 WHERE ID = 5");
        ASSERT_EQ(flag.size(), 1u);
        stopped = flag[0][0].asInteger() == -1;
    }
    EXPECT_TRUE(stopped) << "the pages were drawn to the end after the signal";
    // The kept copy would ask its question at the build tree's next start.
    for (const std::string& file : {workingCopy, workingCopy + ".projekt", workingCopy + ".rechnet"}) {
        std::filesystem::remove(file);
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, EndBySignalTest, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return std::string(param.param == SIGTERM ? "SIGTERM" : "SIGHUP");
                         });

} // namespace
