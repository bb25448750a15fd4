// render-pages on a calculated demo data set: one PDF per loaded page, the recorded sheets, the switches
// of --fresh and --elements.
#include "app/ProgramProcess.h"
#include "support/TempDir.h"
#include "support/qt/PdfFacts.h"

#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

const QString kBin = QStringLiteral(VELK_BINARY_DIR);

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(RenderPages, PrintsEveryLoadedPageOfACalculatedDataSetAsOneA4Sheet) {
    if (const auto missing = programs::missingProgram({"/TELMARO", "/bin/calc-dataset", "/bin/render-pages"});
        !missing.empty()) {
        GTEST_SKIP() << missing << " is not built";
    }
    TempDir dir;
    QProcessEnvironment env = programs::testEnvironment(dir.file("settings"));
    const std::string project = programs::calculatedDemoProject(dir.path().string(), env, 1);
    ASSERT_FALSE(project.empty());
    QString output;

    const std::string out = dir.file("pages");
    ASSERT_EQ(programs::run(kBin + "/bin/render-pages",
                            {QString::fromStdString(project), "1", QString::fromStdString(out), "--fresh",
                             "--elements", "--record", "--decimal-sign", ".", "--engineer", "Ing. Muster"},
                            env, &output),
              0)
        << output.toStdString();

    // A single problem without a discontinuity: the input drawing page and result pages 1 to 7.
    const char* pages[] = {"mdiESEITE1", "mdiSEITE1", "mdiSEITE2", "mdiSEITE3",
                           "mdiSEITE4",  "mdiSEITE5", "mdiSEITE6", "mdiSEITE7"};
    int sheet = 1;
    for (const char* page : pages) {
        SCOPED_TRACE(page);
        const std::string base = out + "/" + page;
        expectOneA4Sheet(readPdfFacts(QString::fromStdString(base + ".pdf")),
                         std::string(page) != "mdiSEITE2", 4000);
        const std::string dump = readText(base + ".txt");
        EXPECT_NE(dump.find("\"Datensatz AKTIV\""), std::string::npos);
        EXPECT_NE(dump.find("\"Bearbeiter: Ing. Muster\""), std::string::npos);
        if (sheet > 1) {
            EXPECT_NE(dump.find("\"Seite " + std::to_string(sheet) + "/8\""), std::string::npos);
        }
        ++sheet;
    }
    EXPECT_FALSE(std::filesystem::exists(out + "/mdiSEITE5d.pdf"));
    EXPECT_FALSE(std::filesystem::exists(out + "/mdiSEITE8.pdf"));

    const auto a1 = programs::query(project, "SELECT BONEU, BOA1, BOA6, BOA11 FROM A1 WHERE ID = 1");
    ASSERT_EQ(a1.size(), 1u);
    EXPECT_EQ(a1[0][0].asInteger(), 0);
    EXPECT_EQ(a1[0][1].asInteger(), 1);
    EXPECT_EQ(a1[0][2].asInteger(), 1);
    EXPECT_EQ(a1[0][3].asInteger(), 1);

    // The numbers on the pages take the decimal sign given.
    EXPECT_NE(readText(out + "/mdiESEITE1.txt").find("\"= 90.0°\""), std::string::npos);
    const std::string comma = dir.file("comma");
    ASSERT_EQ(programs::run(kBin + "/bin/render-pages",
                            {QString::fromStdString(project), "1", QString::fromStdString(comma), "--record",
                             "--decimal-sign", ","},
                            env, &output),
              0)
        << output.toStdString();
    EXPECT_NE(readText(comma + "/mdiESEITE1.txt").find("\"= 90,0°\""), std::string::npos);

    // Wrong arguments and a missing data set.
    EXPECT_EQ(programs::run(kBin + "/bin/render-pages", {QString::fromStdString(project)}, env, &output), 2);
    EXPECT_EQ(programs::run(kBin + "/bin/render-pages",
                            {QString::fromStdString(project), "99", QString::fromStdString(out)}, env,
                            &output),
              1);
}
