#pragma once

#include "app/ProgramProcess.h"
#include "qtplatform/QtSystemInfo.h"
#include "support/FileBytes.h"
#include "support/TempDir.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

// The demo project made by the frame program's stand-in in a temporary folder, and the real program started
// on it in the build tree, where it keeps the user's working copy (one test at a time holds the build tree's
// program lock).
class RealProgramFixture : public ::testing::Test {
protected:
    static inline const QString kBin = QStringLiteral(VELK_BINARY_DIR);

    void SetUp() override {
        const std::string missing = programs::missingProgram({"/bin/VELK", "/TELMARO"});
        if (!missing.empty()) {
            GTEST_SKIP() << missing << " is not built";
        }
        lock = std::make_unique<programs::BuildTreeProgramLock>();
        QString output;
        ASSERT_EQ(programs::runFrameProgram({"--database", QString::fromStdString(db), "--projects",
                                             QString::fromStdString(dir.file("projekte")), "--project", "P",
                                             "--demo"},
                                            env, &output),
                  0)
            << output.toStdString();
        for (const std::string& file : {workingCopy, workingCopy + "-journal", workingCopy + ".projekt"}) {
            std::filesystem::remove(file);
        }
    }
    void TearDown() override {
        for (QProcess* p : {&program, &second}) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished();
            }
        }
    }

    std::string prog() const {
        const auto rows = programs::query(db + "/ARCHIV.mdb", "SELECT PROG FROM ADMIN");
        return rows.empty() ? std::string() : rows.front()[0].asText();
    }
    void startProgram(QProcess& process, const QProcessEnvironment& environment) {
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(kBin + "/bin/VELK", {});
        ASSERT_TRUE(process.waitForStarted(10000));
    }
    // Waits for `done` while `program` runs; false when it did not come within `seconds`.
    bool waitFor(const std::function<bool()>& done, int seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done() && std::chrono::steady_clock::now() < deadline &&
               program.state() == QProcess::Running) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return done();
    }
    // Starts `program` and waits until it is up: it holds the user (PROG) and has its working copy.
    void startAndWaitUntilUp(const QProcessEnvironment& environment) {
        ASSERT_NO_FATAL_FAILURE(startProgram(program, environment));
        ASSERT_TRUE(waitFor([this] { return prog() == "VELK" && std::filesystem::exists(workingCopy); }, 60))
            << program.readAll().toStdString();
    }

    TempDir dir;
    const std::string db = dir.file("db");
    const std::string project = dir.file("projekte") + "/P/VELK.mdb";
    const std::string workingCopy =
        VELK_BINARY_DIR "/BENUTZER/" +
        QString::fromStdString(qtplatform::QtSystemInfo().userName().value_or("UNBEK."))
            .toUpper()
            .toStdString() +
        "/VELK.mdb";
    QProcessEnvironment env = programs::testEnvironment(dir.file("settings"));
    std::unique_ptr<programs::BuildTreeProgramLock> lock;
    QProcess program;
    QProcess second;
};
