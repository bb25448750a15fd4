// The frame program's stand-in makes only a project that was never there: a project the user's row already
// named whose database is missing now (moved, deleted) is named with the place it was looked for, nothing is
// made in its place and the program does not start; a newly assigned project is made.
#include "app/ProgramProcess.h"
#include "support/TempDir.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

const QString kBin = QStringLiteral(VELK_BINARY_DIR);

class FrameProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string missing = programs::missingProgram({"/bin/VELK", "/TELMARO"});
        if (!missing.empty()) {
            GTEST_SKIP() << missing << " is not built";
        }
        // Messages on standard error; a program that starts after all ends by itself.
        env.insert("VELK_MESSAGES_TO_STDERR", "1");
        env.insert("VELK_QUIT_AFTER_START", "1");
        ASSERT_EQ(telmaro({"--database", QString::fromStdString(dir.file("db")), "--projects",
                           QString::fromStdString(projects), "--project", "P"}),
                  0)
            << said;
        ASSERT_TRUE(std::filesystem::exists(database("P")));
    }
    int telmaro(const QStringList& args) {
        QString output;
        const int code = programs::runFrameProgram(args, env, &output);
        said = output.toStdString();
        return code;
    }
    std::string database(const std::string& project) const { return projects + "/" + project + "/VELK.mdb"; }
    std::string row() const {
        const auto rows =
            programs::query(dir.file("db") + "/ARCHIV.mdb", "SELECT PROG, PROJEKTSPFAD, PROJEKT FROM ADMIN");
        return rows.empty() ? std::string()
                            : rows[0][0].asText() + "|" + rows[0][1].asText() + "|" + rows[0][2].asText();
    }

    TempDir dir;
    const std::string projects = dir.file("projekte");
    QProcessEnvironment env = programs::testEnvironment(dir.file("settings"));
    std::string said;
};

struct MissingCase {
    const char* name;
    // Takes the project database, or its whole folder, away.
    std::function<void(const std::string& folder)> remove;
    QStringList args;
    const char* locale;
    const char* text; // what it says, before the path and after it
    const char* after;
};

class MissingProjectTest : public FrameProgramTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingProjectTest, AProjectThatWasThereIsNamedAndNeverMadeAnew) {
    const auto& c = GetParam();
    c.remove(projects + "/P");
    env.insert("LC_ALL", c.locale);
    const std::string before = row();
    // On a start that went ahead, the program would take the build tree's working copy.
    programs::BuildTreeProgramLock lock;
    EXPECT_EQ(telmaro(c.args), 3) << said;
    EXPECT_NE(said.find(std::string("TELMARO: ") + c.text + database("P") + c.after), std::string::npos)
        << said;
    EXPECT_FALSE(std::filesystem::exists(database("P"))) << "nothing made in its place";
    EXPECT_EQ(row(), before) << "the program was not started";
}

INSTANTIATE_TEST_SUITE_P(
    Starts, MissingProjectTest,
    ::testing::Values(
        MissingCase{"MenuEntryDatabaseMoved",
                    [](const std::string& folder) { std::filesystem::remove(folder + "/VELK.mdb"); },
                    {"--start"},
                    "de_DE.UTF-8",
                    "Das Projekt P fehlt: seine Projektdatenbank ",
                    " wurde nicht gefunden.\nEin leeres Projekt wird an seiner Stelle nicht angelegt."},
        MissingCase{"MenuEntryFolderMoved",
                    [](const std::string& folder) { std::filesystem::remove_all(folder); },
                    {"--start"},
                    "de_DE.UTF-8",
                    "Das Projekt P fehlt: seine Projektdatenbank ",
                    " wurde nicht gefunden."},
        MissingCase{"DemoOnTheSameProject",
                    [](const std::string& folder) { std::filesystem::remove(folder + "/VELK.mdb"); },
                    {"--project", "P", "--demo"},
                    "de_DE.UTF-8",
                    "Das Projekt P fehlt: seine Projektdatenbank ",
                    " wurde nicht gefunden."},
        MissingCase{"MenuEntryInEnglish",
                    [](const std::string& folder) { std::filesystem::remove(folder + "/VELK.mdb"); },
                    {"--start"},
                    "en_GB.UTF-8",
                    "The project P is missing: its project database ",
                    " was not found.\nNo empty project is made in its place."}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(FrameProgramTest, ANewlyAssignedProjectIsMade) {
    std::filesystem::remove(database("P"));
    EXPECT_EQ(telmaro({"--project", "Q"}), 0) << said;
    EXPECT_TRUE(std::filesystem::exists(database("Q")));
    EXPECT_EQ(row(), "TELMARO|" + projects + "|Q");
    // So is one in another projects folder under the old name.
    const std::string elsewhere = dir.file("anderswo");
    EXPECT_EQ(telmaro({"--projects", QString::fromStdString(elsewhere), "--project", "P"}), 0) << said;
    EXPECT_TRUE(std::filesystem::exists(elsewhere + "/P/VELK.mdb"));
}

} // namespace

// The whole data folder gone (moved, deleted): the database folder the settings name is named, and neither
// it nor an empty project is made in its place.
TEST_F(FrameProgramTest, AMissingDatabaseFolderIsNamedAndNothingIsMade) {
    std::filesystem::remove_all(dir.file("db"));
    std::filesystem::remove_all(projects);
    const struct {
        QStringList args;
        const char* locale;
        const char* text; // what it says, before the folder and after it
        const char* after;
    } cases[] = {
        {{"--start"},
         "de_DE.UTF-8",
         "Der Datenbankordner ",
         " fehlt: die gemeinsamen Datenbanken ARCHIV.mdb und VORGABE.mdb wurden nicht gefunden.\nLeere "
         "werden an "
         "seiner Stelle nicht angelegt."},
        {{},
         "en_GB.UTF-8",
         "The database folder ",
         " is missing: the shared databases ARCHIV.mdb and VORGABE.mdb were not found."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        env.insert("LC_ALL", c.locale);
        // On a start that went ahead, the program would take the build tree's working copy.
        programs::BuildTreeProgramLock lock;
        EXPECT_EQ(telmaro(c.args), 3) << said;
        EXPECT_NE(said.find(std::string("TELMARO: ") + c.text + dir.file("db") + c.after), std::string::npos)
            << said;
        EXPECT_FALSE(std::filesystem::exists(dir.file("db"))) << "no empty database folder";
        EXPECT_FALSE(std::filesystem::exists(projects)) << "no empty project";
    }
    // Named anew, the folder is made.
    EXPECT_EQ(telmaro({"--database", QString::fromStdString(dir.file("db2")), "--projects",
                       QString::fromStdString(projects)}),
              0)
        << said;
    EXPECT_TRUE(std::filesystem::exists(dir.file("db2") + "/ARCHIV.mdb"));
}
