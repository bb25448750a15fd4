// The program ended by the system or the desktop (SIGTERM, SIGHUP): the real program in a child process is
// sent the signal once it is up, while it calculates (in any of its nets), while a question or message waits
// for an answer, or while it draws the pages of a calculation, and unloads as File, Quit does: PROG back to
// the frame program, exit 0, the unchanged working copy gone, so the next start asks nothing. A calculation
// under way stops at once and leaves nothing of itself; pages under way stop at the drawing's next check. A
// question or message nobody answers is closed without its answer being taken; one of the start-up ends the
// run there, as a start-up stopped by its own messages ends.
#include "app/RealProgramFixture.h"
#include "data/Database.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include <signal.h>
#include <unistd.h>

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
    // Expects the end of a run stopped during its start-up: its own orderly end, PROG back, no working copy
    // made.
    void signalAndExpectTheStartUpsEnd() {
        ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), GetParam()), 0);
        ASSERT_TRUE(program.waitForFinished(30000)) << "a question nobody answers waits for ever";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
        EXPECT_EQ(prog(), "TELMARO");
    }
    // Makes `inputs` (SQL on the project database) the calculation's, starts the program calculating and
    // sends the signal once the calculation has begun (the program has made the seam's file) and `ready`
    // says so.
    void signalDuringTheCalculationOf(const char* inputs, const std::function<bool()>& ready = {}) {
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
        if (ready) {
            ASSERT_TRUE(waitFor(ready, 300)) << said;
        }
        const auto signalled = std::chrono::steady_clock::now();
        signalAndExpectTheEnd();
        EXPECT_LT(std::chrono::steady_clock::now() - signalled, std::chrono::seconds(15))
            << "the calculation alone takes minutes";
        EXPECT_TRUE(fileBytes(project) == before) << "the project database is untouched";
        EXPECT_FALSE(std::filesystem::exists(workingCopy + "-journal")) << "the calculation held no journal";
    }
    // The processor time the program has used so far, in clock ticks (/proc/<pid>/stat: utime and stime).
    long cpuTicks() const {
        std::ifstream stat("/proc/" + std::to_string(program.processId()) + "/stat");
        const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // The fields after the program's name in parentheses: state is the 3rd, utime the 14th, stime 15th.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string field;
        long ticks = 0;
        for (int index = 3; index <= 15 && fields >> field; ++index) {
            if (index >= 14) {
                ticks += std::stol(field);
            }
        }
        return ticks;
    }
    // Whether the program waits for the user: its processor time stands still for half a second (a box's
    // event loop sleeps until something happens).
    bool waitsForTheUser() {
        const long before = cpuTicks();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return program.state() == QProcess::Running && cpuTicks() == before;
    }
    // Whether the program has used `seconds` of processor time more than at `since` ticks.
    bool workedFor(long since, double seconds) const {
        return static_cast<double>(cpuTicks() - since) >=
               seconds * static_cast<double>(::sysconf(_SC_CLK_TCK));
    }
    // What the program has written so far (its messages, with VELK_MESSAGES_TO_STDERR).
    bool wrote(const std::string& text) {
        program.waitForReadyRead(20);
        said += program.readAll().toStdString();
        return said.find(text) != std::string::npos;
    }
    // A working copy left by a run that was killed: the project's copy with its note.
    void leaveAKilledRunsCopy() {
        ASSERT_NO_FATAL_FAILURE(startAndWaitUntilUp(env));
        program.kill();
        ASSERT_TRUE(program.waitForFinished(10000));
        ASSERT_TRUE(std::filesystem::exists(workingCopy));
        ASSERT_TRUE(std::filesystem::exists(workingCopy + ".projekt"));
    }
    std::set<std::string> userFolder() const {
        std::set<std::string> names;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(workingCopy).parent_path())) {
            names.insert(entry.path().string());
        }
        return names;
    }

    std::string said;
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

// A footing under a surcharge solves the net of its weight alone after its own (A5.KGA0): at 5000 iterations
// a point, its own net takes seconds and the weight-alone net more than a minute, most of it in the corner
// nets that start its rays near the singular point, each lengthening of the net anew. The signal goes out
// two seconds of work after the footing's own net is through (the note that it was lengthened to reach B/2
// comes right after it).
TEST_P(EndBySignalTest, TheWeightAloneNetBesideAFootingStops) {
    env.insert("VELK_MESSAGES_TO_STDERR", "1");
    long through = 0;
    signalDuringTheCalculationOf("UPDATE E1 SET AKT = CASE WHEN ID = 3 THEN -1 ELSE 0 END;"
                                 "UPDATE E2 SET HB = 1, A1R = 10 WHERE ID = 3;"
                                 "UPDATE E3 SET C = 0, GAZ = 20 WHERE ID = 3;"
                                 "UPDATE E4 SET NN1 = 5000, NN2 = 5000, DP = 0 WHERE ID = 3;"
                                 "UPDATE E5 SET ANI = 9, DEL = 0.1 WHERE ID = 3;",
                                 [this, &through] {
                                     if (through == 0 && wrote("reicht das Netz nur bis")) {
                                         through = cpuTicks();
                                     }
                                     return through != 0 && workedFor(through, 2);
                                 });
}

// Ground falling more steeply than phi is refused before any net, with the slopes that compute named: each
// found by trial nets, more than a minute of them at 20 000 iterations a point. The signal goes out once the
// calculation has worked a second.
TEST_P(EndBySignalTest, TheAdvicesTrialNetsStop) {
    env.insert("VELK_MESSAGES_TO_STDERR", "1");
    long started = 0;
    signalDuringTheCalculationOf("UPDATE E1 SET AKT = CASE WHEN ID = 1 THEN -1 ELSE 0 END;"
                                 "UPDATE E2 SET BE = 50 WHERE ID = 1;"
                                 "UPDATE E4 SET NN1 = 20000, NN2 = 20000 WHERE ID = 1;",
                                 [this, &started] {
                                     started = started == 0 ? cpuTicks() : started;
                                     return workedFor(started, 1);
                                 });
    EXPECT_FALSE(wrote("Berechnung nicht möglich")) << "stopped before its refusal";
}

// A stress discontinuity in place of the fan (the demo's DISKONT): its line is marched out from the singular
// point row by row, more than half a minute of rows at 20 000 iterations a point. The signal goes out once
// the calculation has worked a second, while the line is marched.
TEST_P(EndBySignalTest, TheDiscontinuityNetStops) {
    long started = 0;
    signalDuringTheCalculationOf("UPDATE E1 SET AKT = CASE WHEN ID = 4 THEN -1 ELSE 0 END;"
                                 "UPDATE E4 SET NN1 = 20000, NN2 = 20000 WHERE ID = 4;",
                                 [this, &started] {
                                     started = started == 0 ? cpuTicks() : started;
                                     return workedFor(started, 1);
                                 });
}

// The calculation's question on a change of direction beyond ZUCH (OK / Abbrechen), open over the window.
TEST_P(EndBySignalTest, TheCalculationsQuestionIsLeftUnansweredAndTheCalculationStops) {
    signalDuringTheCalculationOf("UPDATE E1 SET AKT = CASE WHEN ID = 1 THEN -1 ELSE 0 END;"
                                 "UPDATE E4 SET ZUCH = 0 WHERE ID = 1;",
                                 [this] { return waitsForTheUser(); });
}

// The start-up's question on the working copy a killed run left ("Programm wurde während der Ausführung
// unterbrochen!", Yes keeps it, No replaces it), nobody there to answer: neither happens. The copy stays as
// it was and is offered again at the next start.
TEST_P(EndBySignalTest, TheStartUpsQuestionOnAKilledRunsCopyIsLeftUnansweredAndTheCopyStays) {
    ASSERT_NO_FATAL_FAILURE(leaveAKilledRunsCopy());
    const std::string copy = fileBytes(workingCopy);
    const std::string note = fileBytes(workingCopy + ".projekt");
    const std::string before = fileBytes(project);
    ASSERT_NO_FATAL_FAILURE(startProgram(program, env));
    ASSERT_TRUE(waitFor([this] { return prog() == "VELK" && waitsForTheUser(); }, 60));
    signalAndExpectTheStartUpsEnd();
    EXPECT_TRUE(fileBytes(workingCopy) == copy) << "neither kept for a run nor replaced";
    EXPECT_EQ(fileBytes(workingCopy + ".projekt"), note);
    EXPECT_TRUE(fileBytes(project) == before);

    QProcessEnvironment next = env;
    next.insert("VELK_MESSAGES_TO_STDERR", "1");
    next.insert("VELK_QUIT_AFTER_START", "1");
    ASSERT_NO_FATAL_FAILURE(startProgram(program, next));
    ASSERT_TRUE(program.waitForFinished(120000));
    EXPECT_NE(program.readAll().toStdString().find("Programm wurde während der Ausführung unterbrochen!"),
              std::string::npos)
        << "the copy is offered again";
}

// The start-up's message that a working copy of another project was kept under another name: the run ends
// there, the copy kept, none made in its place.
TEST_P(EndBySignalTest, TheStartUpsMessageOnACopySetAsideEndsTheRunWithTheCopyKept) {
    ASSERT_NO_FATAL_FAILURE(leaveAKilledRunsCopy());
    const std::string copy = fileBytes(workingCopy);
    std::ofstream(workingCopy + ".projekt", std::ios::binary | std::ios::trunc)
        << dir.file("projekte") << "/Q/VELK.mdb\n";
    const std::set<std::string> files = userFolder();
    ASSERT_NO_FATAL_FAILURE(startProgram(program, env));
    ASSERT_TRUE(waitFor([this] { return prog() == "VELK" && waitsForTheUser(); }, 60));
    signalAndExpectTheStartUpsEnd();
    EXPECT_FALSE(std::filesystem::exists(workingCopy)) << "no copy made in its place";
    std::vector<std::string> kept;
    for (const std::string& file : userFolder()) {
        if (files.count(file) == 0) {
            kept.push_back(file);
        }
    }
    ASSERT_EQ(kept.size(), 1u) << "the copy, under its new name";
    EXPECT_TRUE(fileBytes(kept[0]) == copy);
    std::filesystem::remove(kept[0]);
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
