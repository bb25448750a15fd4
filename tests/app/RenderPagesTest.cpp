// render-pages on a calculated demo data set: one PDF per loaded page, the recorded sheets, the switches
// of --fresh and --elements; every kind of demo data set end to end from the frame program's demo project.
#include "app/ProgramProcess.h"
#include "support/TempDir.h"
#include "support/qt/PdfFacts.h"

#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace {

const QString kBin = QStringLiteral(VELK_BINARY_DIR);

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The operations a recorded sheet draws after its header and footer (which end with the engineer's line).
int drawnBelowHeader(const std::string& dump) {
    const auto footer = dump.find("\"Bearbeiter: ");
    if (footer == std::string::npos) {
        return 0;
    }
    return static_cast<int>(
               std::count(dump.begin() + static_cast<std::ptrdiff_t>(footer), dump.end(), '\n')) -
           1;
}

// The number of recorded sheets of a page: its record's first line "sheet 1/k"; 0 without one.
int recordedSheets(const std::string& dump) {
    const QRegularExpression first(QStringLiteral("^sheet 1/(\\d+)\n"));
    const auto m = first.match(QString::fromStdString(dump));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// Whether the record's header gives the page number `page` ("Seite n/k"), alone or before its sheet.
bool namesPage(const std::string& dump, const std::string& page) {
    return dump.find("\"" + page + "\"") != std::string::npos ||
           dump.find("\"" + page + ", Blatt ") != std::string::npos;
}

// The friction angles that label the influence chart's curves ("φ" then " = 25°" or " = 27,5°"), the
// decimal sign read as a point, each as often as it labels a curve.
std::multiset<std::string> curveLabels(const std::string& dump) {
    const QRegularExpression label(
        QStringLiteral("^r?text [^\\n]*\"φ\"[^\\n]*\\nr?text .*\" = (-?\\d+(?:[.,]\\d+)?)°\""),
        QRegularExpression::MultilineOption);
    std::multiset<std::string> out;
    for (auto it = label.globalMatch(QString::fromStdString(dump)); it.hasNext();) {
        out.insert(it.next().captured(1).replace(',', '.').toStdString());
    }
    return out;
}

} // namespace

TEST(RenderPages, PrintsEveryLoadedPageOfACalculatedDataSetOnItsA4Sheets) {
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
        const std::string dump = readText(base + ".txt");
        expectA4Sheets(readPdfFacts(QString::fromStdString(base + ".pdf")), std::string(page) != "mdiSEITE2",
                       recordedSheets(dump), 4000);
        EXPECT_NE(dump.find("\"Datensatz AKTIV\""), std::string::npos);
        EXPECT_NE(dump.find("\"Bearbeiter: Ing. Muster\""), std::string::npos);
        if (sheet > 1) {
            EXPECT_TRUE(namesPage(dump, "Seite " + std::to_string(sheet) + "/8"));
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

// Every kind of demo data set from calculation to printed sheets, each in a fresh folder: TELMARO --demo,
// calc-dataset (an influence study after its reference), render-pages --fresh --elements --record.
TEST(RenderPages, EveryKindOfDemoDataSetEndToEnd) {
    if (const auto missing = programs::missingProgram({"/TELMARO", "/bin/calc-dataset", "/bin/render-pages"});
        !missing.empty()) {
        GTEST_SKIP() << missing << " is not built";
    }
    struct Sheet {
        const char* form;
        bool landscape;
        int number; // n of "Seite n/k"
    };
    struct Case {
        const char* name;
        int id;
        int reference;              // calculated first; 0 none
        std::vector<Sheet> printed; // in page order; no other PDF is written
        int sheets;                 // k of "Seite n/k": every loaded page
        std::vector<int> refused;   // the sheets whose refusal is the only box on standard error
        std::vector<std::int64_t> g0;
        std::multiset<std::string> curves; // page 9's curve labels: one per paired friction angle
    };
    const std::vector<Case> cases = {
        {"AKTIV",
         1,
         0,
         {{"mdiESEITE1", true, 1},
          {"mdiSEITE1", true, 2},
          {"mdiSEITE2", false, 3},
          {"mdiSEITE3", true, 4},
          {"mdiSEITE4", true, 5},
          {"mdiSEITE5", true, 6},
          {"mdiSEITE6", true, 7},
          {"mdiSEITE7", true, 8}},
         8,
         {},
         {11, 12, 21, 22, 110, 120},
         {}},
        // A stress discontinuity: page 5d in place of page 5, no force polygons.
        {"DISKONT",
         4,
         0,
         {{"mdiESEITE1", true, 1},
          {"mdiSEITE1", true, 2},
          {"mdiSEITE3", true, 3},
          {"mdiSEITE4", true, 4},
          {"mdiSEITE5d", true, 5},
          {"mdiSEITE6", true, 6},
          {"mdiSEITE7", true, 7}},
         7,
         {},
         {11, 12, 110, 120},
         {}},
        // A study with influence coefficients against BEZUG: pages 1 to 7 load but refuse to print.
        {"STUDIE",
         5,
         6,
         {{"mdiESEITE1", true, 1}, {"mdiSEITE8", false, 9}, {"mdiSEITE9", true, 10}},
         10,
         {2, 3, 4, 5, 6, 7, 8},
         {93, 110, 120},
         {"25", "27.5", "30", "32.5", "35"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        QProcessEnvironment env = programs::testEnvironment(dir.file("settings"));
        // Qt's own warnings (a missing runtime folder, fonts) are no boxes.
        env.insert("QT_LOGGING_RULES", "*=false");
        QString output;
        const std::string project =
            programs::calculatedDemoProject(dir.path().string(), env, c.reference != 0 ? c.reference : c.id);
        ASSERT_FALSE(project.empty());
        if (c.reference != 0) {
            ASSERT_EQ(programs::run(kBin + "/bin/calc-dataset",
                                    {QString::fromStdString(project), QString::number(c.id)}, env, &output),
                      0)
                << output.toStdString();
            EXPECT_EQ(output.toStdString(), "");
        }

        const std::string out = dir.file("pages");
        ASSERT_EQ(programs::run(kBin + "/bin/render-pages",
                                {QString::fromStdString(project), QString::number(c.id),
                                 QString::fromStdString(out), "--fresh", "--elements", "--record"},
                                env, &output),
                  0)
            << output.toStdString();
        std::string boxes;
        for (int sheet : c.refused) {
            const std::string n = std::to_string(sheet);
            boxes +=
                "Drucken von Seite " + n + ": Seite " + n + " kann nur bei Einzelproblem gedruckt werden!\n";
        }
        EXPECT_EQ(output.toStdString(), boxes);

        std::set<std::string> expectedPdfs;
        std::set<std::string> pdfs;
        for (const auto& entry : std::filesystem::directory_iterator(out)) {
            if (entry.path().extension() == ".pdf") {
                pdfs.insert(entry.path().stem().string());
            }
        }
        for (const Sheet& sheet : c.printed) {
            SCOPED_TRACE(sheet.form);
            expectedPdfs.insert(sheet.form);
            const std::string base = out + "/" + sheet.form;
            const std::string dump = readText(base + ".txt");
            const int sheets = recordedSheets(dump);
            EXPECT_GE(sheets, 1);
            expectA4Sheets(readPdfFacts(QString::fromStdString(base + ".pdf")), sheet.landscape, sheets,
                           4000);
            // Every sheet of a page on several sheets is named in its record and in its header.
            for (int n = 1; sheets > 1 && n <= sheets; ++n) {
                const std::string of = std::to_string(n) + "/" + std::to_string(sheets);
                EXPECT_NE(dump.find("sheet " + of + "\n"), std::string::npos);
                EXPECT_NE(dump.find(", Blatt " + of + "\""), std::string::npos);
            }
            EXPECT_NE(dump.find(std::string("\"Datensatz ") + c.name + "\""), std::string::npos);
            EXPECT_TRUE(
                namesPage(dump, "Seite " + std::to_string(sheet.number) + "/" + std::to_string(c.sheets)));
            EXPECT_GT(drawnBelowHeader(dump), 20) << "a blank sheet";
            if (std::string(sheet.form) == "mdiSEITE9") {
                EXPECT_EQ(curveLabels(dump), c.curves);
            }
        }
        EXPECT_EQ(pdfs, expectedPdfs);

        std::vector<std::int64_t> g0;
        for (const auto& row : programs::query(project, "SELECT IDOBJEKT FROM G0 WHERE ID = " +
                                                            std::to_string(c.id) + " ORDER BY IDOBJEKT")) {
            g0.push_back(row[0].asInteger());
        }
        EXPECT_EQ(g0, c.g0);
        const auto a1 = programs::query(project, "SELECT BONEU FROM A1 WHERE ID = " + std::to_string(c.id));
        ASSERT_EQ(a1.size(), 1u);
        EXPECT_EQ(a1[0][0].asInteger(), 0);
    }
}
