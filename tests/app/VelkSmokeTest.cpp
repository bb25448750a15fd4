// The real programs: the frame stand-in prepares a demo project in a temporary folder, the program starts on
// it and quits by itself.
#include "app/HeadlessReport.h"
#include "app/ProgramProcess.h"
#include "data/Database.h"
#include "platform/ScriptedDialogs.h"
#include "qtplatform/QtSystemInfo.h"
#include "support/TempDir.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

const QString kBin = QStringLiteral(VELK_BINARY_DIR);
using programs::query;
using programs::run;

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
    ASSERT_EQ(programs::runFrameProgram({"--database", QString::fromStdString(db), "--projects",
                                         QString::fromStdString(projects), "--project", "P", "--engineer",
                                         "Ing. Muster", "--demo"},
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
    const auto sets = query(project, "SELECT E1.KEN, E1.AKT, E2.PTYP, (SELECT COUNT(*) FROM E5 WHERE E5.ID = "
                                     "E1.ID) FROM E1 JOIN E2 ON E2.ID = E1.ID ORDER BY E1.ID");
    ASSERT_EQ(sets.size(), 6u);
    // Active, passive, the footing, the discontinuity, then the footing's two studies.
    const std::int64_t types[] = {1, 2, 3, 1, 3, 3};
    const std::int64_t substructures[] = {1, 1, 1, 2, 1, 1};
    for (std::size_t i = 0; i < sets.size(); ++i) {
        EXPECT_EQ(sets[i][1].asInteger(), i == 0 ? -1 : 0);
        EXPECT_EQ(sets[i][2].asInteger(), types[i]);
        EXPECT_EQ(sets[i][3].asInteger(), substructures[i]);
    }
    EXPECT_EQ(sets[3][0].asText(), "DISKONT");
    const auto studies =
        query(project, "SELECT E2.BVERF, E4.BID FROM E2 JOIN E4 ON E4.ID = E2.ID WHERE E2.ID > 4 "
                       "ORDER BY E2.ID");
    ASSERT_EQ(studies.size(), 2u);
    EXPECT_EQ(studies[0][0].asInteger(), 2);
    EXPECT_EQ(studies[0][1].asInteger(), 6);
    EXPECT_EQ(studies[1][0].asInteger(), 1);
    // A second set-up keeps the project's data sets.
    ASSERT_EQ(programs::runFrameProgram({"--demo"}, env, &output), 0) << output.toStdString();
    EXPECT_EQ(query(project, "SELECT ID FROM E1").size(), 6u);

    // The program's working copy lives beside its folder, in the build tree; a copy left by an interrupted
    // run would stop the start-up with its question.
    const programs::BuildTreeProgramLock lock;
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

// Makes data set `id` the current one and calculates it; any message box fails the test.
static void calculateWithoutMessages(const std::shared_ptr<data::Database>& db, int id) {
    platform::ScriptedDialogs dialogs;
    dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
    ASSERT_NO_FATAL_FAILURE(calculateHeadless(db, id, dialogs, ","));
    EXPECT_TRUE(dialogs.shown().empty());
}

// The demo project's data sets are sound examples: each calculates without a single message box, and the
// coefficients are those an engineer expects for the case.
TEST(VelkSmokeTest, DemoDataSetsCalculateWithoutMessages) {
    if (!std::filesystem::exists(VELK_BINARY_DIR "/TELMARO")) {
        GTEST_SKIP() << "TELMARO is not built";
    }
    TempDir dir;
    const std::string projects = dir.file("projekte");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELK_SETTINGS_DIR", QString::fromStdString(dir.file("settings")));
    QString output;
    ASSERT_EQ(programs::runFrameProgram({"--database", QString::fromStdString(dir.file("db")), "--projects",
                                         QString::fromStdString(projects), "--project", "P", "--demo"},
                                        env, &output),
              0)
        << output.toStdString();
    auto opened = data::Database::open(projects + "/P/VELK.mdb");
    ASSERT_TRUE(opened.ok());
    const auto db = opened.value();

    struct Expected {
        int id;
        double KV;     // closed form of the surface-load coefficient
        double KGAmin; // the weight coefficient lies in (KGAmin, KGAmax)
        double KGAmax;
        double KCAC; // closed form of the cohesion coefficient; NaN: not checked
    };
    const Expected cases[] = {
        // Sokolovskii, Statics of Granular Media (1960), weightless wedge with wall friction:
        // Ka = (cos d2 - sin phi cos D2) / (1 + sin phi) exp((D2 - d2) tan phi), sin D2 = sin d2 / sin phi,
        // at
        // phi 30 and d2 -20. Wall friction lowers the weight coefficient below Rankine's 1/3.
        {1, 0.303529, 0.28, 1.0 / 3, std::nan("")},
        // The passive counterpart, (sin phi cos D2 + cos d2) / (1 - sin phi) exp((D2 + d2) tan phi) at d2
        // +10;
        // wall friction raises the weight coefficient above Rankine's 3.
        {2, 3.946362, 3.0, 4.93, std::nan("")},
        // Prandtl (1920) and Reissner (1924) for the smooth base: Nq = exp(pi tan phi) tan^2(45 + phi/2),
        // Nc = (Nq - 1) cot phi at phi 30.
        {3, 18.401123, 10.0, 40.0, 30.139629},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("data set " + std::to_string(c.id));
        calculateWithoutMessages(db, c.id);
        if (HasFatalFailure()) {
            return;
        }
        auto rows = db->query("SELECT KV, KGA, KCAC FROM A5 WHERE ID = ?", {data::Value(c.id)});
        ASSERT_TRUE(rows.ok());
        ASSERT_EQ(rows.value().size(), 1u);
        const auto& a5 = rows.value().front();
        EXPECT_NEAR(a5[0].asReal(), c.KV, 5e-6);
        EXPECT_GT(a5[1].asReal(), c.KGAmin);
        EXPECT_LT(a5[1].asReal(), c.KGAmax);
        if (!std::isnan(c.KCAC)) {
            EXPECT_NEAR(a5[2].asReal(), c.KCAC, 5e-6);
        }
    }

    // DISKONT: the fan would overlap region 1, so a stress discontinuity takes its place; the first
    // substructure holds it with region 3 for the whole chain, and couples its region 1 to the second's.
    SCOPED_TRACE("data set 4");
    calculateWithoutMessages(db, 4);
    if (HasFatalFailure()) {
        return;
    }
    auto count = [&](const std::string& where) {
        auto rows = db->query("SELECT COUNT(*) FROM " + where);
        return rows.ok() ? rows.value().front()[0].asInteger() : -1;
    };
    EXPECT_EQ(count("A5 WHERE ID = 4 AND DK <> 0"), 1);
    EXPECT_EQ(count("E5 WHERE ID = 4"), 2);
    for (int bereich : {10, 30, 3}) {
        EXPECT_GT(count("A2 WHERE ID = 4 AND BEREICH = " + std::to_string(bereich) + " AND NST = 1"), 0);
        EXPECT_EQ(count("A2 WHERE ID = 4 AND BEREICH = " + std::to_string(bereich) + " AND NST = 2"), 0);
    }
    EXPECT_GT(count("A2 WHERE ID = 4 AND BEREICH = 1 AND NST = 2"), 0);
    EXPECT_GT(count("A4 WHERE ID = 4 AND BEREICH = 2 AND NST = 1"), 0);
    EXPECT_EQ(count("A4 WHERE ID = 4 AND BEREICH = 2 AND NST = 2"), 0);

    // The two studies of the footing: the reference (phi only) and the load inclination study against it.
    // Both fill their grids; at the vertical load the study's coefficients are the reference's, and every
    // step of inclination lowers them.
    for (int id : {6, 5}) {
        SCOPED_TRACE("data set " + std::to_string(id));
        calculateWithoutMessages(db, id);
        if (HasFatalFailure()) {
            return;
        }
    }
    auto grid = db->query("SELECT ID, I1, I2, KGA FROM A10 WHERE ID IN (5, 6) ORDER BY ID, I1, I2");
    ASSERT_TRUE(grid.ok());
    ASSERT_EQ(grid.value().size(), 30u);
    const auto& rows = grid.value();
    for (std::size_t i = 0; i < 5; ++i) {
        const double reference = rows[25 + i][3].asReal();
        EXPECT_NEAR(rows[5 * i][3].asReal() / reference, 1.0, 0.01) << i;
        for (std::size_t j = 1; j < 5; ++j) {
            EXPECT_LT(rows[5 * i + j][3].asReal(), rows[5 * i + j - 1][3].asReal()) << i << " " << j;
        }
    }
}

// The pages in the program's window: on the demo project with its first data set calculated, the program
// saves the main window with each page shown and quits by itself.
TEST(VelkSmokeTest, ThePagesOfACalculatedDataSetShowInTheProgramsWindow) {
    if (const auto missing = programs::missingProgram({"/TELMARO", "/bin/VELK", "/bin/calc-dataset"});
        !missing.empty()) {
        GTEST_SKIP() << missing << " is not built";
    }
    TempDir dir;
    QProcessEnvironment env = programs::testEnvironment(dir.file("settings"));
    ASSERT_FALSE(programs::calculatedDemoProject(dir.path().string(), env, 1).empty());
    QString output;
    const auto user = QString::fromStdString(qtplatform::QtSystemInfo().userName().value_or("UNBEK."))
                          .toUpper()
                          .toStdString();
    const programs::BuildTreeProgramLock lock;
    std::filesystem::remove(VELK_BINARY_DIR "/BENUTZER/" + user + "/VELK.mdb");

    const std::string shots = dir.file("pages");
    env.insert("VELK_SHOW_PAGES", QString::fromStdString(shots));
    EXPECT_EQ(run(kBin + "/bin/VELK", {}, env, &output), 0) << output.toStdString();

    QSize size;
    for (const char* page : {"mdiESEITE1", "mdiSEITE1", "mdiSEITE2", "mdiSEITE3", "mdiSEITE4", "mdiSEITE5",
                             "mdiSEITE6", "mdiSEITE7"}) {
        SCOPED_TRACE(page);
        const QImage image(QString::fromStdString(shots + "/" + page + ".png"));
        ASSERT_FALSE(image.isNull());
        if (size.isEmpty()) {
            size = image.size();
        }
        EXPECT_EQ(image.size(), size);
        // The header's title and data-set lines lie in the top 40 mm of the page, below the menu bar (about
        // 20 px high), from the 15 mm margin on.
        const QImage header =
            image.copy(40, 30, image.width() - 80, 120).convertToFormat(QImage::Format_RGB32);
        bool varied = false;
        for (int y = 0; y < header.height() && !varied; ++y) {
            for (int x = 0; x < header.width() && !varied; ++x) {
                varied = header.pixel(x, y) != header.pixel(0, 0);
            }
        }
        EXPECT_TRUE(varied);
    }
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(shots), std::filesystem::directory_iterator()), 8);
}
