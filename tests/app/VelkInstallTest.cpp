// The installed program: installed into a prefix that is then made read-only, it starts on a demo project the
// frame stand-in prepares elsewhere, keeps its working copy in the user's data folder and quits by itself.
#include "app/ProgramProcess.h"
#include "qtplatform/QtSystemInfo.h"
#include "support/TempDir.h"
#include "vb/VbString.h"

#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr fs::perms kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

// Adds or removes the write permissions of a whole tree.
void setWritable(const fs::path& root, bool writable) {
    const auto option = writable ? fs::perm_options::add : fs::perm_options::remove;
    if (writable) {
        fs::permissions(root, fs::perms::owner_write, option);
    }
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_symlink()) {
            fs::permissions(entry.path(), writable ? fs::perms::owner_write : kWrite, option);
        }
    }
    if (!writable) {
        fs::permissions(root, kWrite, option);
    }
}

// Gives the prefix its write permissions back, so that the temporary folder can be removed.
struct WritableAgain {
    fs::path root;
    ~WritableAgain() {
        if (fs::exists(root)) {
            setWritable(root, true);
        }
    }
};

} // namespace

TEST(VelkInstallTest, InstalledProgramStartsFromAReadOnlyPrefix) {
    TempDir dir;
    const std::string prefix = dir.file("prefix");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString output;
    ASSERT_EQ(programs::run(QStringLiteral(VELK_CMAKE_COMMAND),
                            {"--install", VELK_BINARY_DIR, "--prefix", QString::fromStdString(prefix)}, env,
                            &output),
              0)
        << output.toStdString();
    for (const char* file : {"/bin/VELK", "/bin/VELK.mdb", "/TELMARO", "/share/velk/schema/project.sql",
                             "/bin/VELK-Hilfe/VELK-ReadMe.html", "/bin/VELK-Hilfe/VELK-Hinweise.html",
                             "/bin/VELK-Hilfe/VELK-Validierung.html"}) {
        EXPECT_TRUE(fs::exists(prefix + file)) << file;
    }
    WritableAgain restore{prefix};
    // Read-only by its permissions; the program goes by them even where its user could still write (root).
    setWritable(prefix, false);

    const std::string db = dir.file("db");
    const std::string projects = dir.file("projekte");
    const std::string dataHome = dir.file("data");
    env.insert("VELK_SETTINGS_DIR", QString::fromStdString(dir.file("settings")));
    env.insert("XDG_DATA_HOME", QString::fromStdString(dataHome));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    ASSERT_EQ(programs::run(QString::fromStdString(prefix + "/TELMARO"),
                            {"--database", QString::fromStdString(db), "--projects",
                             QString::fromStdString(projects), "--project", "P", "--demo"},
                            env, &output),
              0)
        << output.toStdString();

    env.insert("VELK_QUIT_AFTER_START", "1");
    EXPECT_EQ(programs::run(QString::fromStdString(prefix + "/bin/VELK"), {}, env, &output), 0)
        << output.toStdString();
    EXPECT_EQ(programs::query(db + "/ARCHIV.mdb", "SELECT PROG FROM ADMIN").front()[0].asText(), "TELMARO");
    // The working copy's folder was made in the user's data folder, none in the prefix; the copy itself went
    // at the end of the run.
    const std::string user = vb::UCase(qtplatform::QtSystemInfo().userName().value_or("UNBEK."));
    EXPECT_TRUE(fs::is_directory(dataHome + "/VELK/BENUTZER/" + user));
    EXPECT_FALSE(fs::exists(dataHome + "/VELK/BENUTZER/" + user + "/VELK.mdb"));
    EXPECT_FALSE(fs::exists(prefix + "/BENUTZER"));
}
