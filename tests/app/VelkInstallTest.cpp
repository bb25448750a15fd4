// The installed program: installed into a prefix (with a space in its path) that is then made read-only, it
// starts on a demo project the frame stand-in prepares elsewhere, keeps its working copy in the user's data
// folder and quits by itself; the desktop's menu entry, valid and with its icon in every size, starts it for
// a new user the same way.
#include "app/ProgramProcess.h"
#include "qtplatform/QtSystemInfo.h"
#include "support/TempDir.h"
#include "vb/VbString.h"

#include <QImage>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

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

// The keys of a desktop entry's main group, values as written.
std::map<std::string, std::string> desktopEntry(const std::string& path) {
    std::map<std::string, std::string> keys;
    std::ifstream in(path);
    std::string line;
    bool mainGroup = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.front() == '[') {
            mainGroup = line == "[Desktop Entry]";
        } else if (const auto equals = line.find('='); mainGroup && equals != std::string::npos) {
            keys[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return keys;
}

// The program and arguments of an Exec value as a desktop reads them: first the string escapes, then the
// quoting of the arguments. Nothing when the value uses a field code or breaks the quoting rules.
std::optional<QStringList> execArguments(const std::string& value) {
    std::string unescaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            unescaped += next == 's'   ? ' '
                         : next == 'n' ? '\n'
                         : next == 't' ? '\t'
                         : next == 'r' ? '\r'
                                       : next;
        } else {
            unescaped += value[i];
        }
    }
    QStringList arguments;
    std::string current;
    bool inArgument = false;
    for (std::size_t i = 0; i < unescaped.size(); ++i) {
        const char c = unescaped[i];
        if (c == '"') {
            for (++i; i < unescaped.size() && unescaped[i] != '"'; ++i) {
                if (unescaped[i] == '\\' && i + 1 < unescaped.size()) {
                    ++i;
                }
                current += unescaped[i];
            }
            if (i == unescaped.size()) {
                return std::nullopt;
            }
            inArgument = true;
        } else if (c == ' ') {
            if (inArgument) {
                arguments << QString::fromStdString(current);
            }
            current.clear();
            inArgument = false;
        } else if (c == '%') {
            if (i + 1 == unescaped.size() || unescaped[++i] != '%') {
                return std::nullopt;
            }
            current += '%';
            inArgument = true;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument) {
        arguments << QString::fromStdString(current);
    }
    return arguments;
}

class VelkInstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        QString output;
        ASSERT_EQ(programs::run(QStringLiteral(VELK_CMAKE_COMMAND),
                                {"--install", VELK_BINARY_DIR, "--prefix", QString::fromStdString(prefix)},
                                QProcessEnvironment::systemEnvironment(), &output),
                  0)
            << output.toStdString();
    }

    // Read-only by its permissions; the programs go by them even where their user could still write (root).
    void makePrefixReadOnly() {
        restore.root = prefix;
        setWritable(prefix, false);
    }

    // A user's environment: own settings and data folder, no screen.
    QProcessEnvironment userEnvironment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VELK_SETTINGS_DIR", QString::fromStdString(dir.file("settings")));
        env.insert("XDG_DATA_HOME", QString::fromStdString(dataHome));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }

    TempDir dir;
    const std::string prefix = dir.file("pre fix");
    const std::string dataHome = dir.file("data");
    const std::string entry = prefix + "/share/applications/velk.desktop";
    WritableAgain restore;
};

} // namespace

TEST_F(VelkInstallTest, InstalledProgramStartsFromAReadOnlyPrefix) {
    for (const char* file : {"/bin/VELK", "/bin/VELK.mdb", "/TELMARO", "/share/velk/schema/project.sql",
                             "/bin/VELK-Hilfe/VELK-ReadMe.html", "/bin/VELK-Hilfe/VELK-Hinweise.html",
                             "/bin/VELK-Hilfe/VELK-Validierung.html", "/bin/VELK-Hilfe/56.html",
                             "/bin/VELK-Hilfe/en/index.html", "/bin/VELK-Hilfe/en/56.html"}) {
        EXPECT_TRUE(fs::exists(prefix + file)) << file;
    }
    makePrefixReadOnly();

    const std::string db = dir.file("db");
    const std::string projects = dir.file("projekte");
    QProcessEnvironment env = userEnvironment();
    QString output;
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

// A new user starts the program from the menu of an installation for all users: the frame program assigns
// the project DEMO with its folders in the user's data folder and starts the program.
TEST_F(VelkInstallTest, MenuEntryStartsTheInstalledProgramForANewUser) {
    const auto keys = desktopEntry(entry);
    ASSERT_TRUE(keys.count("Exec")) << entry;
    const auto command = execArguments(keys.at("Exec"));
    ASSERT_TRUE(command && !command->isEmpty()) << keys.at("Exec");
    EXPECT_EQ(command->front().toStdString(), prefix + "/TELMARO");
    EXPECT_EQ(keys.at("TryExec"), prefix + "/TELMARO");
    makePrefixReadOnly();

    QProcessEnvironment env = userEnvironment();
    env.insert("VELK_QUIT_AFTER_START", "1");
    QString output;
    EXPECT_EQ(programs::run(command->front(), command->mid(1), env, &output), 0) << output.toStdString();
    const std::string frameData = dataHome + "/TELMARO";
    const auto rows = programs::query(frameData + "/DATENBANK/ARCHIV.mdb", "SELECT PROG, PROJEKT FROM ADMIN");
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows.front(), (std::vector<data::Value>{data::Value("TELMARO"), data::Value("DEMO")}));
    EXPECT_TRUE(fs::exists(frameData + "/PROJEKTE/DEMO/VELK.mdb"));
    EXPECT_FALSE(fs::exists(prefix + "/DATENBANK"));
    EXPECT_FALSE(fs::exists(prefix + "/PROJEKTE"));
}

// The menu shows the icon the entry names, from the icon theme's folders: drawn to scale and rendered at
// every fixed size.
TEST_F(VelkInstallTest, MenuEntryIconIsInstalledInEverySize) {
    const auto keys = desktopEntry(entry);
    ASSERT_TRUE(keys.count("Icon")) << entry;
    const std::string icons = prefix + "/share/icons/hicolor/";
    EXPECT_TRUE(fs::exists(icons + "scalable/apps/" + keys.at("Icon") + ".svg"));
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const QImage icon(QString::fromStdString(icons + folder + "/apps/" + keys.at("Icon") + ".png"));
        EXPECT_EQ(icon.size(), QSize(size, size)) << folder;
        EXPECT_TRUE(icon.hasAlphaChannel()) << folder;
    }
}

TEST_F(VelkInstallTest, MenuEntryPassesTheDesktopValidator) {
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty()) {
        GTEST_SKIP() << "desktop-file-validate is not installed (package desktop-file-utils)";
    }
    QString output;
    EXPECT_EQ(programs::run(validator, {QString::fromStdString(entry)},
                            QProcessEnvironment::systemEnvironment(), &output),
              0)
        << output.toStdString();
    // Not even a warning or a hint.
    EXPECT_TRUE(output.isEmpty()) << output.toStdString();
}
