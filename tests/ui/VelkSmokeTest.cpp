// The real programs: the frame stand-in prepares a demo project in a temporary folder, the program starts on
// it and quits by itself.
#include "data/Database.h"
#include "qtplatform/QtSystemInfo.h"
#include "support/TempDir.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const QString kBin = QStringLiteral(VELK_BINARY_DIR);

// Runs a program to its end; fails the test when it does not end in time (a hang guard, not a timing).
int run(const QString& program, const QStringList& args, const QProcessEnvironment& env, QString* output) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForStarted(30000)) {
        ADD_FAILURE() << "cannot start " << program.toStdString();
        return -1;
    }
    if (!process.waitForFinished(120000)) {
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

} // namespace

TEST(VelkSmokeTest, FrameProgramSetsUpTheDemoAndTheProgramStartsAndQuits) {
    if (!std::filesystem::exists(VELK_BINARY_DIR "/bin/VELK") ||
        !std::filesystem::exists(VELK_BINARY_DIR "/TELMARO")) {
        GTEST_SKIP() << "VELK and TELMARO are not built";
    }
    TempDir dir;
    const std::string db = dir.file("db");
    const std::string projects = dir.file("projekte");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELK_SETTINGS_DIR", QString::fromStdString(dir.file("settings")));
    env.insert("QT_QPA_PLATFORM", "offscreen");

    QString output;
    ASSERT_EQ(run(kBin + "/TELMARO",
                  {"--database", QString::fromStdString(db), "--projects", QString::fromStdString(projects),
                   "--project", "P", "--engineer", "Ing. Muster", "--demo"},
                  env, &output),
              0)
        << output.toStdString();
    EXPECT_TRUE(std::filesystem::exists(dir.file("settings") + "/TELMARO/TELMARO.ini"));
    const auto user = QString::fromStdString(qtplatform::QtSystemInfo().userName().value_or("UNBEK."))
                          .toUpper()
                          .toStdString();
    const auto admin =
        query(db + "/ARCHIV.mdb", "SELECT BENUTZER, PROG, PROJEKTSPFAD, PROJEKT, BEARBEITER FROM ADMIN");
    ASSERT_EQ(admin.size(), 1u);
    EXPECT_EQ(admin[0][0].asText(), user);
    EXPECT_EQ(admin[0][2].asText(), projects);
    EXPECT_EQ(admin[0][3].asText(), "P");
    EXPECT_EQ(admin[0][4].asText(), "Ing. Muster");
    const std::string project = projects + "/P/VELK.mdb";
    const auto sets =
        query(project, "SELECT E1.KEN, E1.AKT, E2.PTYP, E5.ANI FROM E1 JOIN E2 ON E2.ID = E1.ID "
                       "JOIN E5 ON E5.ID = E1.ID ORDER BY E1.ID");
    ASSERT_EQ(sets.size(), 3u);
    for (std::size_t i = 0; i < sets.size(); ++i) {
        EXPECT_EQ(sets[i][1].asInteger(), i == 0 ? -1 : 0);
        EXPECT_EQ(sets[i][2].asInteger(), static_cast<std::int64_t>(i + 1));
    }
    // A second set-up keeps the project's data sets.
    ASSERT_EQ(run(kBin + "/TELMARO", {"--demo"}, env, &output), 0) << output.toStdString();
    EXPECT_EQ(query(project, "SELECT ID FROM E1").size(), 3u);

    // The program's working copy lives beside its folder, in the build tree; a copy left by an interrupted
    // run would stop the start-up with its question.
    const std::string workingCopy = VELK_BINARY_DIR "/BENUTZER/" + user + "/VELK.mdb";
    std::filesystem::remove(workingCopy);
    {
        auto archive = data::Database::open(db + "/ARCHIV.mdb");
        ASSERT_TRUE(archive.ok());
        ASSERT_TRUE(archive.value()->execute("UPDATE ADMIN SET PROG = 'vorher'").ok());
    }
    env.insert("VELK_QUIT_AFTER_START", "1");
    EXPECT_EQ(run(kBin + "/bin/VELK", {}, env, &output), 0) << output.toStdString();
    EXPECT_EQ(query(db + "/ARCHIV.mdb", "SELECT PROG FROM ADMIN").front()[0].asText(), "TELMARO");
    EXPECT_FALSE(std::filesystem::exists(workingCopy));
}
