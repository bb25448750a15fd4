/*
 * Starts built programs as child processes for tests and turns what goes wrong into GoogleTest
 * failures plus a plain return value, so callers can stop early. Launches go through run(); the
 * frame program's launch also holds the build tree lock, whose descriptor and holder count are
 * shared by the whole process. calculatedDemoProject() chains two launches: the first creates the
 * project database, the second calculates in it.
 */
#include "app/ProgramProcess.h"

#include "data/Database.h"

#include <QProcess>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

namespace programs {

int run(const QString& program, const QStringList& args, const QProcessEnvironment& env, QString* output) {
    QProcess process;
    process.setProcessEnvironment(env);
    // Error output joins standard output, so a caller testing for empty output also catches
    // messages on stderr.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForStarted(30000)) {
        ADD_FAILURE() << "cannot start " << program.toStdString();
        return -1;
    }
    if (!process.waitForFinished(120000)) {
        // kill() only requests the end; the second wait lets the process go before `process` is
        // destroyed. `output` stays untouched on this path.
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not end";
        return -1;
    }
    *output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

std::vector<std::vector<data::Value>> query(const std::string& path, const std::string& sql) {
    auto db = data::Database::open(path);
    EXPECT_TRUE(db.ok()) << path;
    if (!db.ok()) {
        return {};
    }
    auto rows = db.value()->query(sql);
    EXPECT_TRUE(rows.ok());
    return rows.ok() ? rows.value() : std::vector<std::vector<data::Value>>{};
}

namespace {

// The lock file's descriptor while this process holds the lock, and how many hold it here.
int g_lockFile = -1;
int g_lockHolders = 0;

} // namespace

BuildTreeProgramLock::BuildTreeProgramLock() {
    // flock() belongs to the open file description, so a second open() here would block on this
    // process's own lock. Nested holders therefore only count: 0 to 1 locks, 1 to 2 returns at
    // once.
    if (g_lockHolders++ > 0) {
        return;
    }
    // Without O_CLOEXEC a started program could inherit the descriptor and keep the lock after
    // this process closes it.
    g_lockFile = ::open(VELK_BINARY_DIR "/BENUTZER.lock", O_CREAT | O_RDWR | O_CLOEXEC, 0644);
    if (g_lockFile < 0 || ::flock(g_lockFile, LOCK_EX) != 0) {
        ADD_FAILURE() << "cannot lock " << VELK_BINARY_DIR "/BENUTZER.lock";
    }
}

BuildTreeProgramLock::~BuildTreeProgramLock() {
    if (--g_lockHolders == 0 && g_lockFile >= 0) {
        ::close(g_lockFile); // releases the lock
        g_lockFile = -1;
    }
}

int runFrameProgram(const QStringList& args, const QProcessEnvironment& env, QString* output) {
    const BuildTreeProgramLock lock;
    return run(QStringLiteral(VELK_BINARY_DIR) + "/TELMARO", args, env, output);
}

std::string missingProgram(std::initializer_list<const char*> programs) {
    for (const char* program : programs) {
        // Plain concatenation: each entry needs its leading slash, as in "/TELMARO".
        if (!std::filesystem::exists(std::string(VELK_BINARY_DIR) + program)) {
            return program;
        }
    }
    return {};
}

QProcessEnvironment testEnvironment(const std::string& settingsFolder) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // insert() replaces a value inherited from the system environment.
    env.insert("VELK_SETTINGS_DIR", QString::fromStdString(settingsFolder));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

std::string calculatedDemoProject(const std::string& folder, const QProcessEnvironment& env, int id) {
    const QString bin = QStringLiteral(VELK_BINARY_DIR);
    const std::string projects = folder + "/projekte";
    QString output;
    if (runFrameProgram({"--database", QString::fromStdString(folder + "/db"), "--projects",
                         QString::fromStdString(projects), "--project", "P", "--demo"},
                        env, &output) != 0) {
        ADD_FAILURE() << output.toStdString();
        return {};
    }
    // The lock was released when runFrameProgram() returned, so calc-dataset runs without it
    // unless the caller holds one.
    const std::string project = projects + "/P/VELK.mdb";
    // A demo data set calculates without a message.
    if (run(bin + "/bin/calc-dataset", {QString::fromStdString(project), QString::number(id)}, env,
            &output) != 0 ||
        !output.isEmpty()) {
        ADD_FAILURE() << output.toStdString();
        return {};
    }
    return project;
}

} // namespace programs
