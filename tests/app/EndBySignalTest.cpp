// The program ended by the system or the desktop (SIGTERM, SIGHUP): the real program in a child process is
// sent the signal once it is up, and unloads as File, Quit does: PROG back to the frame program, exit 0, the
// unchanged working copy gone, so the next start asks nothing.
#include "app/ProgramProcess.h"
#include "qtplatform/QtSystemInfo.h"
#include "support/TempDir.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <signal.h>

namespace {

const QString kBin = QStringLiteral(VELK_BINARY_DIR);

std::string progOf(const std::string& archive) {
    const auto rows = programs::query(archive, "SELECT PROG FROM ADMIN");
    return rows.empty() ? std::string() : rows.front()[0].asText();
}

class EndBySignalTest : public ::testing::TestWithParam<int> {};

TEST_P(EndBySignalTest, TheProgramUnloadsAsQuitDoesAndHandsPROGBack) {
    const std::string missing = programs::missingProgram({"/bin/VELK", "/TELMARO"});
    if (!missing.empty()) {
        GTEST_SKIP() << missing << " is not built";
    }
    TempDir dir;
    const std::string db = dir.file("db");
    QProcessEnvironment env = programs::testEnvironment(dir.file("settings"));
    QString output;
    ASSERT_EQ(programs::run(kBin + "/TELMARO",
                            {"--database", QString::fromStdString(db), "--projects",
                             QString::fromStdString(dir.file("projekte")), "--project", "P", "--demo"},
                            env, &output),
              0)
        << output.toStdString();

    const programs::BuildTreeProgramLock lock;
    const std::string user = QString::fromStdString(qtplatform::QtSystemInfo().userName().value_or("UNBEK."))
                                 .toUpper()
                                 .toStdString();
    const std::string workingCopy = VELK_BINARY_DIR "/BENUTZER/" + user + "/VELK.mdb";
    std::filesystem::remove(workingCopy);

    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(kBin + "/bin/VELK", {});
    ASSERT_TRUE(program.waitForStarted(10000));
    // Up once it holds the user (PROG); a signal before its window is shown waits for the window.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (progOf(db + "/ARCHIV.mdb") != "VELK" && std::chrono::steady_clock::now() < deadline &&
           program.state() == QProcess::Running) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_EQ(progOf(db + "/ARCHIV.mdb"), "VELK") << program.readAll().toStdString();
    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), GetParam()), 0);
    ASSERT_TRUE(program.waitForFinished(60000)) << "a hang guard, not a timing";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by its own unload, not by the signal";
    EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
    EXPECT_EQ(progOf(db + "/ARCHIV.mdb"), "TELMARO");
    EXPECT_FALSE(std::filesystem::exists(workingCopy)) << "nothing changed: the working copy goes";
}

INSTANTIATE_TEST_SUITE_P(Signals, EndBySignalTest, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return std::string(param.param == SIGTERM ? "SIGTERM" : "SIGHUP");
                         });

} // namespace
