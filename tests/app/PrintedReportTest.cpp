// A report an engineer can hand in: every demo data set, and data sets of the test's own (a long net, a wall
// of two substructures, a net the calculation lengthens, wide parameter studies, a study with skipped and
// lengthened grid points and studies whose friction angles run past their reference's), calculated and
// printed page by page to recording sheets. Every row of every table is on some sheet, no sheet carries a
// table without a data row, a table that continues fills the sheets before, every substructure of a table
// page prints, a page on several sheets names each, every promised line (a lengthened net, a missing
// coupling, a dash's reason, the lists of a study's points) is there and no legend entry without its arrows,
// no text overprints another, and all text lies in the sheet's layout area (so no column falls off the
// paper). Through the main window, all pages of a data set print as one job in the headers' order, from the
// input drawing page on, every sheet numbered within the document, and a study lands on its results.
#include "app/HeadlessReport.h"
#include "app/UserRunFixture.h"

#include "frame/DemoProject.h"

#include "content/pointtables/CouplingPointTableContent.h"
#include "content/pointtables/DiscontinuityPageContent.h"
#include "content/pointtables/NetPointTableContent.h"
#include "content/pointtables/SubstructureSummaryContent.h"
#include "content/studies/InfluenceCoefficientPage.h"
#include "drawing/RecordingPrintTarget.h"
#include "drawing/SheetPlacement.h"
#include "layout/PageForm.h"
#include "layout/PageRegistry.h"
#include "layout/PrintTestSupport.h"
#include "layout/PrintedTableFlow.h"
#include "layout/TableColumns.h"
#include "pages/HeadlessPageHost.h"
#include "pages/QtPageHost.h"
#include "qtplatform/QtPrinterTarget.h"
#include "runctx/StatusPanel.h"
#include "support/TestDatabase.h"
#include "support/TextOverlap.h"
#include "support/qt/PdfFacts.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// Copies data set `from` under a new ID and name: every input table's rows.
void copyDataSet(data::Database& db, int from, int to, const std::string& name) {
    for (const char* table : {"E1", "E2", "E3", "E4", "E5"}) {
        const std::string t = table;
        ASSERT_TRUE(db.execute("CREATE TEMP TABLE copy AS SELECT * FROM [" + t + "] WHERE ID = ?", {from}));
        ASSERT_TRUE(db.execute("UPDATE copy SET ID = ?", {to}));
        ASSERT_TRUE(db.execute("INSERT INTO [" + t + "] SELECT * FROM copy"));
        ASSERT_TRUE(db.execute("DROP TABLE copy"));
    }
    ASSERT_TRUE(db.execute("UPDATE E1 SET KEN = ?, AKT = 0 WHERE ID = ?", {name, to}));
}

void calculate(const std::shared_ptr<data::Database>& db, int id) {
    calculateHeadless(db, id, ".");
}

// The non-blank texts of a table's first column on the sheets: the runs whose ink lies inside [left, right].
std::multiset<std::string> firstColumnTexts(const std::vector<const drawing::RecordingCanvas*>& sheets,
                                            double left, double right) {
    std::multiset<std::string> out;
    for (const auto* sheet : sheets) {
        for (const TextRun& run : textRuns(*sheet)) {
            if (run.left >= left - 0.01 && run.right <= right + 0.01) {
                out.insert(run.text);
            }
        }
    }
    return out;
}

// The point numbers of a table's body (its first column), as printed.
void addFirstColumn(const layout::TableBlock& rows, std::multiset<std::string>& out) {
    for (std::size_t r = 0; r < rows.rows(); ++r) {
        const std::string text = rows(0, r).text(',');
        if (!text.empty()) {
            out.insert(text);
        }
    }
}

std::string missingOf(const std::multiset<std::string>& expected, const std::multiset<std::string>& printed) {
    std::vector<std::string> missing;
    std::set_difference(expected.begin(), expected.end(), printed.begin(), printed.end(),
                        std::back_inserter(missing));
    std::string out = std::to_string(missing.size()) + " missing:";
    for (std::size_t i = 0; i < missing.size() && i < 20; ++i) {
        out += " " + missing[i];
    }
    return out;
}

// The friction angles of a coefficient table's body (its first column), as printed ("#0.0").
std::multiset<std::string> frictionAngles(const layout::TableBlock& rows) {
    std::multiset<std::string> out;
    for (std::size_t r = 0; r < rows.rows(); ++r) {
        if (!rows(0, r).text(',').empty()) {
            out.insert(rows(0, r).format("#0.0", ','));
        }
    }
    return out;
}

// Page 9 printed: every friction angle of both tables in their first columns (the influence table's: the
// paired ones), every angle column's head over the influence table, and nothing of the influence table beyond
// its picture, where the chart stands.
void expectInfluenceTablesWhole(const content::studies::InfluenceCoefficientPage& content,
                                const layout::PageForm& page,
                                const std::vector<const drawing::RecordingCanvas*>& sheets) {
    const auto& d = page.definition();
    const double referenceLeft = d.pictures[0].left + d.printed[0].XDL;
    const double influenceLeft = d.pictures[1].left + d.printed[1].XDL;
    const double chartLeft = d.pictures[2].left + d.printed[2].XDL;
    const auto reference = frictionAngles(content.referenceBody());
    const auto printedReference = firstColumnTexts(sheets, referenceLeft + 2.5, referenceLeft + 2.5 + 11);
    EXPECT_TRUE(
        std::includes(printedReference.begin(), printedReference.end(), reference.begin(), reference.end()))
        << "reference: " << missingOf(reference, printedReference);
    // The influence table lists the own friction angles that found their partner in the reference.
    const auto own = frictionAngles(content.influenceBody());
    EXPECT_EQ(own.size(), content.pairs().size());
    const auto printedOwn = firstColumnTexts(sheets, influenceLeft + 2.5, influenceLeft + 2.5 + 12.5);
    EXPECT_TRUE(std::includes(printedOwn.begin(), printedOwn.end(), own.begin(), own.end()))
        << "influence: " << missingOf(own, printedOwn);
    const layout::TableBlock header = content.influenceHeader();
    EXPECT_EQ(header.columns(), static_cast<std::size_t>(content.variedAngle().count) + 3);
    const auto inTable = firstColumnTexts(sheets, influenceLeft, chartLeft);
    for (std::size_t c = 2; c < header.columns(); ++c) {
        const std::string head = header(c, 1).text(',');
        EXPECT_TRUE(inTable.count(head) > 0) << "angle column " << head;
    }
    for (const auto* sheet : sheets) {
        for (const TextRun& run : textRuns(*sheet)) {
            if (run.left >= influenceLeft && run.left < chartLeft) {
                EXPECT_LE(run.right, chartLeft) << "into the chart: \"" << run.text << "\"";
            }
        }
    }
}

// The body of a table drawn on a sheet: a double frame (a box with another 0.5 mm around it) right below
// another (the table's header), with the text runs whose middle lies inside it.
struct TableBody {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    int texts = 0;
};

std::vector<TableBody> tableBodies(const drawing::RecordingCanvas& sheet) {
    const auto near = [](double a, double b) { return std::abs(a - b) < 0.02; };
    const auto boxes = sheet.ops("box");
    std::vector<TableBody> frames;
    for (const auto& inner : boxes) {
        const auto& v = inner.values;
        const bool framedTwice = std::any_of(boxes.begin(), boxes.end(), [&](const auto& outer) {
            const auto& o = outer.values;
            return near(o[0], v[0] - 0.5) && near(o[1], v[1] - 0.5) && near(o[2], v[2] + 0.5) &&
                   near(o[3], v[3] + 0.5);
        });
        if (framedTwice) {
            frames.push_back({v[0], v[1], v[2], v[3], 0});
        }
    }
    std::vector<TableBody> bodies;
    for (const TableBody& frame : frames) {
        const bool belowHeader = std::any_of(frames.begin(), frames.end(), [&](const TableBody& header) {
            return near(header.left, frame.left) && near(header.right, frame.right) &&
                   near(header.bottom + 0.5, frame.top);
        });
        if (!belowHeader) {
            continue;
        }
        TableBody body = frame;
        for (const TextRun& run : textRuns(sheet)) {
            const double x = (run.left + run.right) / 2;
            const double y = (run.top + run.bottom) / 2;
            body.texts += x > body.left && x < body.right && y > body.top && y < body.bottom ? 1 : 0;
        }
        bodies.push_back(body);
    }
    return bodies;
}

// The substructure a sheet's table titles name ("2.Unterstruktur von 3", "von der 2. zur nächsten"); 0
// where none does.
int substructureNamed(const drawing::RecordingCanvas& sheet) {
    static const std::regex named(R"((\d+)\.(Unterstruktur| zur nächsten))");
    for (const TextRun& run : textRuns(sheet)) {
        std::smatch match;
        if (std::regex_search(run.text, match, named)) {
            return std::stoi(match[1].str());
        }
    }
    return 0;
}

struct DataSet {
    const char* name;
    int id;
    int reference; // calculated first; 0 none
    // The least number of sheets of these pages.
    std::map<std::string, std::size_t> leastSheets;
    // Texts that a page's sheets carry, and texts they do not.
    std::map<std::string, std::vector<std::string>> promised = {};
    std::map<std::string, std::vector<std::string>> absent = {};
};

// The demo project with the test's own data sets beside the six demo ones.
std::shared_ptr<data::Database> reportProject(const TempDir& dir) {
    auto db = createTestDatabase(dir);
    EXPECT_TRUE(DemoProject::fill(*db).ok());
    copyDataSet(*db, 2, 7, "LANG");
    EXPECT_TRUE(db->execute("UPDATE E5 SET ANI = 41 WHERE ID = 7"));
    copyDataSet(*db, 5, 8, "BREIT");
    EXPECT_TRUE(db->execute("UPDATE E2 SET BVERF = 1, NDE = 14, DEDE = -1 WHERE ID = 8"));
    EXPECT_TRUE(db->execute("UPDATE E3 SET PH = 20, DEPH = 1, NPH = 16 WHERE ID = 8"));
    EXPECT_TRUE(db->execute("UPDATE E4 SET BID = 8 WHERE ID = 8"));
    copyDataSet(*db, 5, 9, "WEIT");
    copyDataSet(*db, 6, 10, "WEITBEZUG");
    EXPECT_TRUE(db->execute("UPDATE E2 SET NDE = 10, DEDE = -1 WHERE ID = 9"));
    EXPECT_TRUE(db->execute("UPDATE E3 SET DEPH = 0.5, NPH = 20 WHERE ID IN (9, 10)"));
    EXPECT_TRUE(db->execute("UPDATE E4 SET BID = 10 WHERE ID = 9"));
    // A wall of two substructures: 43 coupling points from the first to the second.
    copyDataSet(*db, 1, 11, "ZWEI");
    EXPECT_TRUE(db->execute("UPDATE E5 SET ANI = 21, I9 = 2 WHERE ID = 11"));
    EXPECT_TRUE(db->execute("INSERT INTO E5 (ID, KZ, ANI, DEL, I9, I7) VALUES (11, 1, 21, 1.0, 2, 1)"));
    // PASSIV with a net the calculation lengthens to reach h.
    copyDataSet(*db, 2, 15, "KURZ");
    EXPECT_TRUE(db->execute("UPDATE E5 SET ANI = 11 WHERE ID = 15"));
    // STUDIE from delta 2 = 10 on (10 and 5 skipped: the load leans away from the net's side) and for a
    // footing 8 m wide (the nets of its edges, 4 m, lengthened at the larger friction angles).
    copyDataSet(*db, 5, 16, "GEMISCHT");
    EXPECT_TRUE(db->execute("UPDATE E2 SET HB = 8, DE2R = 10, NDE = 6 WHERE ID = 16"));
    // 36 coupling points to region 2: as many as a sheet holds, the blank closing row after them does not
    // fit.
    copyDataSet(*db, 2, 14, "VOLL");
    EXPECT_TRUE(db->execute("UPDATE E5 SET ANI = 36 WHERE ID = 14"));
    // Studies against BEZUG (25° to 35° in steps of 2.5°): friction angles up to 40°, in the reference's
    // steps and in steps of 1.25°, which pair only at 25°.
    copyDataSet(*db, 5, 12, "UEBER");
    EXPECT_TRUE(db->execute("UPDATE E3 SET NPH = 6 WHERE ID = 12"));
    copyDataSet(*db, 5, 13, "VERSETZT");
    EXPECT_TRUE(db->execute("UPDATE E3 SET DEPH = 1.25, NPH = 12 WHERE ID = 13"));
    return db;
}

// The pages whose tables continue down the sheets row by row.
bool pointTablePage(const std::string& page) {
    return page == "mdiSEITE3" || page == "mdiSEITE4" || page == "mdiSEITE5" || page == "mdiSEITE5d" ||
           page == "mdiSEITE6" || page == "mdiSEITE7";
}

void PrintTo(const DataSet& set, std::ostream* out) {
    *out << set.name;
}

class PrintedDataSet : public ::testing::TestWithParam<DataSet> {};

} // namespace

TEST_P(PrintedDataSet, PrintsEveryRowOnSheetsThatNameThemselvesWithoutEmptySheetsOrOverprint) {
    const DataSet& set = GetParam();
    TempDir dir;
    auto db = reportProject(dir);
    if (set.reference != 0) {
        calculate(db, set.reference);
    }
    calculate(db, set.id);
    makeCurrent(*db, set.id);

    LoadedPages loaded(db, dir);
    layout::PageRegistry& registry = *loaded.registry;
    pages::HeadlessPageHost& host = *loaded.host;
    platform::Dialogs& dialogs = loaded.dialogs;
    // The tables' contents, kept to read their rows.
    auto page3 = std::make_shared<content::pointtables::NetPointTableContent>(1);
    auto page4 = std::make_shared<content::pointtables::CouplingPointTableContent>();
    auto page5 = std::make_shared<content::pointtables::NetPointTableContent>(2);
    auto page6 = std::make_shared<content::pointtables::NetPointTableContent>(3);
    auto page5d = std::make_shared<content::pointtables::DiscontinuityPageContent>();
    auto page7 = std::make_shared<content::pointtables::SubstructureSummaryContent>();
    registry.setContent("mdiSEITE3", page3);
    registry.setContent("mdiSEITE4", page4);
    registry.setContent("mdiSEITE5", page5);
    registry.setContent("mdiSEITE6", page6);
    registry.setContent("mdiSEITE5d", page5d);
    registry.setContent("mdiSEITE7", page7);
    auto page9 = std::make_shared<content::studies::InfluenceCoefficientPage>();
    registry.setContent("mdiSEITE9", page9);
    ASSERT_TRUE(registry.loadInputDrawingPage());
    ASSERT_TRUE(registry.loadResultChain());

    for (layout::PageForm* page : registry.loaded()) {
        SCOPED_TRACE(page->Name());
        drawing::RecordingPrintTarget target;
        const auto sheets = printRecorded(host, *page, target);
        if (sheets.empty()) {
            // Pages 1 to 7 of a parameter study refuse to print.
            EXPECT_NE(page->BVERF(), 0);
            continue;
        }
        if (const auto least = set.leastSheets.find(page->Name()); least != set.leastSheets.end()) {
            EXPECT_GE(sheets.size(), least->second);
        }
        for (std::size_t s = 0; s < sheets.size(); ++s) {
            SCOPED_TRACE("sheet " + std::to_string(s + 1));
            const auto& sheet = *sheets[s];
            const auto overlaps = overlappingTextRuns(sheet);
            EXPECT_TRUE(overlaps.empty()) << describe(overlaps);
            const drawing::SheetRect area =
                drawing::SheetPlacement::layoutArea(sheet.width(), sheet.height());
            for (const TextRun& run : textRuns(sheet)) {
                EXPECT_TRUE(run.left >= area.left && run.top >= area.top && run.right <= area.right() &&
                            run.bottom <= area.bottom())
                    << "outside the layout area: \"" << run.text << "\" " << run.left << " " << run.top << " "
                    << run.right << " " << run.bottom;
            }
            const auto bodies = tableBodies(sheet);
            // No table without a data row (an empty coupling table says "keine Kopplung" instead).
            for (const TableBody& body : bodies) {
                EXPECT_GT(body.texts, 0) << "a table without a data row at " << body.left << " " << body.top;
            }
            // A page of substructures prints each on its own sheets; a sheet after the first of its
            // substructure continues it, and exists for its rows.
            const auto continues = [&](std::size_t k) {
                return k > 0 && substructureNamed(*sheets[k]) == substructureNamed(*sheets[k - 1]);
            };
            if (continues(s)) {
                EXPECT_FALSE(bodies.empty());
            }
            if (s + 1 < sheets.size() && continues(s + 1) && pointTablePage(page->Name()) &&
                !bodies.empty()) {
                // A sheet followed by another holds rows down to the footer (the coupling points of page 7
                // down to their picture's bottom, above the force's box): not one more row fits, but for the
                // few rows (3.5 mm each) a break leaves for the next sheet to keep three rows of a ray on
                // either side of it.
                const double lowest =
                    std::max_element(bodies.begin(), bodies.end(), [](const auto& a, const auto& b) {
                        return a.bottom < b.bottom;
                    })->bottom;
                const layout::PageDefinition& d = page->definition();
                const double bottom =
                    page->Name() == "mdiSEITE7" ? d.printedTop(0) + d.pictures[0].height : d.printedBottom();
                const double fewRows = 3.5 * static_cast<double>(layout::PrintedTableFlow::kFewestRows);
                EXPECT_GT(lowest, bottom - 7 - fewRows) << "room left below the table";
            }
            if (sheets.size() > 1) {
                const std::string named =
                    ", Blatt " + std::to_string(s + 1) + "/" + std::to_string(sheets.size());
                const auto runs = textRuns(sheet);
                EXPECT_TRUE(std::any_of(runs.begin(), runs.end(), [&](const TextRun& r) {
                    return r.text.find(named) != std::string::npos;
                })) << named;
            }
        }
        // Every promised text on some sheet of the page, and none of the absent ones.
        std::string all;
        for (const auto* sheet : sheets) {
            for (const TextRun& run : textRuns(*sheet)) {
                all += run.text + "|";
            }
        }
        if (const auto texts = set.promised.find(page->Name()); texts != set.promised.end()) {
            for (const std::string& text : texts->second) {
                EXPECT_NE(all.find(text), std::string::npos) << "promised: " << text;
            }
        }
        if (const auto texts = set.absent.find(page->Name()); texts != set.absent.end()) {
            for (const std::string& text : texts->second) {
                EXPECT_EQ(all.find(text), std::string::npos) << "absent: " << text;
            }
        }
        if (page->Name() == "mdiSEITE9") {
            expectInfluenceTablesWhole(*page9, *page, sheets);
            continue;
        }
        // Every point number of a table is printed in its first column on some sheet.
        std::multiset<std::string> expected;
        double width = 0;
        layout::StepRunner steps(dialogs, "test");
        if (page->Name() == "mdiSEITE3" || page->Name() == "mdiSEITE5" || page->Name() == "mdiSEITE6") {
            const auto& content = page->Name() == "mdiSEITE3"   ? *page3
                                  : page->Name() == "mdiSEITE5" ? *page5
                                                                : *page6;
            addFirstColumn(content.rows(), expected);
            width = layout::TableColumns::netPoints(page->Name() != "mdiSEITE3").widths[0];
        } else if (page->Name() == "mdiSEITE4") {
            addFirstColumn(page4->rows(), expected);
            width = layout::TableColumns::couplingPoints().widths[0];
        } else if (page->Name() == "mdiSEITE5d") {
            addFirstColumn(page5d->pointRows(*page, 0, steps), expected);
            addFirstColumn(page5d->pointRows(*page, 1, steps), expected);
            width = layout::TableColumns::netPoints(true).widths[0];
        } else if (page->Name() == "mdiSEITE7") {
            // The coupling points to the next substructure (none from the last one).
            addFirstColumn(page7->rows(*page, 0, steps), expected);
            width = layout::TableColumns::couplingPoints().widths[0];
            if (expected.empty()) {
                continue;
            }
        } else {
            continue;
        }
        ASSERT_FALSE(expected.empty());
        // The table's first column starts 2.5 mm inside its picture, at 15 mm from the sheet's edge.
        const auto printed = firstColumnTexts(sheets, 17.5, 17.5 + width);
        EXPECT_TRUE(std::includes(printed.begin(), printed.end(), expected.begin(), expected.end()))
            << missingOf(expected, printed);
    }
}

INSTANTIATE_TEST_SUITE_P(
    DataSets, PrintedDataSet,
    ::testing::Values(DataSet{"AKTIV",
                              1,
                              0,
                              {},
                              {{"mdiSEITE7",
                                {"Koppelpunkte von der 1. zur nächsten "
                                 "Unterstruktur: keine Kopplung"}}}},
                      DataSet{"PASSIV", 2, 0, {{"mdiSEITE3", 2}}}, DataSet{"STREIFEN", 3, 0, {}},
                      // Two substructures, a discontinuity and no cohesion: no weights, no tangential forces;
                      // the dashes of the cohesion coefficients taken from the net say why, and the second
                      // substructure why it has no wall point.
                      DataSet{"DISKONT",
                              4,
                              0,
                              {},
                              {{"mdiSEITE7",
                                {"Koppelpunkte von der 1. zur nächsten Unterstruktur|",
                                 "Koppelpunkte von der 2. zur nächsten Unterstruktur: keine Kopplung",
                                 "kein Wandpunkt: den 3. Bereich der ganzen Kette bildet die Diskontinuität",
                                 "ohne Kohäsion nicht"}},
                               {"mdiSEITE3", {"1.Unterstruktur von 2", "2.Unterstruktur von 2"}}},
                              {{"mdiSEITE1", {"Gewichte  G", "Kräfte in tangentialen Gleitfl.  T"}}}},
                      // A lengthened net: the input drawing and the summary say with how many points and
                      // which Δl.
                      DataSet{
                          "KURZ",
                          15,
                          0,
                          {},
                          {{"mdiESEITE1", {"Netz verlängert: n = 15, Δl = 0,500 m"}},
                           {"mdiSEITE7",
                            {"Netz verlängert: n = 15 (eingegeben 11), Δl = 0,500 m (eingegeben 0,500 m)"}}}},
                      // A study with skipped and lengthened grid points: both listed below its grid.
                      DataSet{"GEMISCHT",
                              16,
                              6,
                              {},
                              {{"mdiSEITE8",
                                {"Nicht berechnete Punkte (–):",
                                 "Mit verlängertem Netz berechnete Punkte (eingegeben |Δ|l = 0,400 m):"}}}},
                      DataSet{"STUDIE", 5, 6, {}}, DataSet{"BEZUG", 6, 0, {}},
                      // A long net: several sheets of points.
                      DataSet{"LANG", 7, 0, {{"mdiSEITE3", 4}}},
                      // Seventeen friction angles and fifteen angle columns: more than one printed sheet
                      // holds either way.
                      DataSet{"BREIT", 8, 0, {{"mdiSEITE8", 4}}},
                      // An influence study of eleven angle columns and twenty-one friction angles against a
                      // reference of as many: page 9's tables continue down and across.
                      DataSet{"WEIT", 9, 10, {{"mdiSEITE9", 4}}},
                      // Two substructures: the summary page's 43 coupling points continue on a second sheet.
                      DataSet{"ZWEI", 11, 0, {{"mdiSEITE7", 2}}}, DataSet{"VOLL", 14, 0, {}},
                      // Friction angles beyond the reference's, and in steps that pair only at the first.
                      DataSet{"UEBER", 12, 6, {}}, DataSet{"VERSETZT", 13, 6, {}}),
    [](const auto& param) { return std::string(param.param.name); });

// PASSIV printed through the printer the print dialog offers as its PDF printer, with Qt's default margins:
// one PDF per page with all its sheets (kept in the folder VELK_SCREENSHOT_DIR names, to be looked at).
TEST(PrintedReport, PassiveEarthPressureThroughThePdfPrinterWithItsDefaultMargins) {
    TempDir dir;
    auto db = createTestDatabase(dir);
    ASSERT_TRUE(DemoProject::fill(*db).ok());
    calculate(db, 2);
    makeCurrent(*db, 2);
    LoadedPages loaded(db, dir);
    layout::PageRegistry& registry = *loaded.registry;
    pages::HeadlessPageHost& host = *loaded.host;
    ASSERT_TRUE(registry.loadInputDrawingPage());
    ASSERT_TRUE(registry.loadResultChain());
    qtplatform::QtPrinterTarget printer;
    host.setPrintTarget(&printer);
    const char* kept = std::getenv("VELK_SCREENSHOT_DIR");
    for (layout::PageForm* page : registry.loaded()) {
        SCOPED_TRACE(page->Name());
        const std::string file = dir.file("passiv-" + page->Name() + ".pdf");
        platform::PrintChoice choice;
        choice.outputFile = file;
        printer.usePrinter(choice);
        page->DRUCKEN();
        drawing::RecordingPrintTarget recording;
        host.setPrintTarget(&recording);
        page->DRUCKEN();
        host.setPrintTarget(&printer);
        ASSERT_EQ(recording.printed().size(), 1u);
        expectA4Sheets(readPdfFacts(QString::fromStdString(file)), page->definition().orientation == 2,
                       static_cast<int>(recording.printedSheets().size()), 4000);
        if (kept != nullptr) {
            std::error_code ec;
            std::filesystem::copy_file(file,
                                       std::filesystem::path(kept) / std::filesystem::path(file).filename(),
                                       std::filesystem::copy_options::overwrite_existing, ec);
        }
    }
    // A printer with a large bottom margin: the layout shrinks onto its printable area, the footer stays on.
    printer.printer().setPageMargins(QMarginsF(5, 5, 5, 40), QPageLayout::Millimeter);
    for (const char* name : {"mdiSEITE2", "mdiSEITE3"}) {
        layout::PageForm* page = registry.find(name);
        ASSERT_NE(page, nullptr);
        const std::string file = dir.file(std::string("passiv-margins-") + name + ".pdf");
        platform::PrintChoice choice;
        choice.outputFile = file;
        printer.usePrinter(choice);
        page->DRUCKEN();
        EXPECT_TRUE(readPdfFacts(QString::fromStdString(file)).readable) << name;
        if (kept != nullptr) {
            std::error_code ec;
            std::filesystem::copy_file(file,
                                       std::filesystem::path(kept) / std::filesystem::path(file).filename(),
                                       std::filesystem::copy_options::overwrite_existing, ec);
        }
    }
    host.setPrintTarget(nullptr);
}

namespace {

// The report through the main window: a demo data set calculated with Evaluate › Calculate First, then
// printed with the print panel on a recording printer.
class PrintedReportRun : public UserRunFixture {
protected:
    // Calculates demo data set `id` (after its reference, where it has one) through the menu.
    void calculateThroughTheMenu(int id, int reference = 0) {
        start();
        if (reference != 0) {
            ASSERT_TRUE(calculateDemoDataSet(reference));
        } else {
            ASSERT_TRUE(DemoProject::fill(*window->cnnX()).ok());
        }
        ASSERT_NO_FATAL_FAILURE(makeCurrent(*window->cnnX(), id));
        ASSERT_NO_FATAL_FAILURE(recalculate());
        ASSERT_NE(window->pages()->find("mdiSEITE1"), nullptr);
    }
    // Every page, on `target`.
    void printAll(drawing::PrintTarget* target) {
        dynamic_cast<pages::QtPageHost&>(*window->pageHost()).setPrintTarget(target);
        platform::PrintChoice all;
        all.outputFile = dir.file("report.pdf");
        dialogs.expectPrinter(all);
        window->stbMAIN_PanelClick(11);
        EXPECT_EQ(dialogs.pending(), 0u);
    }
    // The page numbers the printed sheets' headers name ("Seite 4/8, Blatt 2/7" is page 4), in print order.
    static std::vector<int> headerPages(const drawing::RecordingPrintTarget& recording, int& count) {
        std::vector<int> pages;
        for (const auto* sheet : recording.printedSheets()) {
            for (const std::string& header : pageHeaders(*sheet)) {
                pages.push_back(std::atoi(header.c_str()));
                count = std::atoi(header.c_str() + header.find('/') + 1);
            }
        }
        return pages;
    }
};

struct Report {
    const char* name;
    int id;
    int reference; // calculated first; 0 none
    // The page a calculation lands on, the pages that print (as their headers number them) and the count.
    const char* landing;
    std::vector<int> pages;
    int count;
    // The substructures the table pages print (0 for a study, which prints no table page).
    std::set<int> substructures;
};

void PrintTo(const Report& report, std::ostream* out) {
    *out << report.name;
}

class PrintedDocument : public PrintedReportRun, public ::testing::WithParamInterface<Report> {};

} // namespace

// Every demo data set calculated through the menu lands on its first page with results, and Alles drucken
// prints one job: its sheets in the headers' order from the input drawing page (sheet 1) on, the print
// dialog counting as the headers do, proposing the page shown; a study's result pages 1 to 7, which cannot
// print, are left out without a box. Through the PDF printer: one file with as many sheets, each in its
// page's orientation (kept in the folder VELK_SCREENSHOT_DIR names, to be looked at).
TEST_P(PrintedDocument, AllPagesPrintAsOneJobInTheHeadersOrderFromTheInputDrawingOn) {
    const Report& report = GetParam();
    calculateThroughTheMenu(report.id, report.reference);
    EXPECT_EQ(frontName(), report.landing);
    drawing::RecordingPrintTarget recording;
    printAll(&recording);
    ASSERT_EQ(recording.jobs().size(), 1u) << "one job";
    ASSERT_EQ(recording.printed().size(), 1u);
    EXPECT_EQ(dialogs.shown().size(), 1u) << "the print dialog, no box";
    const int shown = layout::sheetNumber(report.landing, false).value_or(1);
    platform::PrintRequest request = dialogs.shown().front().print;
    EXPECT_TRUE(request.file.ends_with(std::string("/") + report.name + ".pdf")) << request.file;
    request.file.clear();
    EXPECT_EQ(request, (platform::PrintRequest{1, report.count, shown, shown}));
    int count = 0;
    const std::vector<int> pages = headerPages(recording, count);
    EXPECT_EQ(count, report.count);
    EXPECT_TRUE(std::is_sorted(pages.begin(), pages.end()));
    std::vector<int> distinct = pages;
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    EXPECT_EQ(distinct, report.pages);
    // Every sheet carries its place in the document; the table pages print every substructure.
    const auto printed = recording.printedSheets();
    std::set<int> substructures;
    for (std::size_t s = 0; s < printed.size(); ++s) {
        const std::string place =
            "Druckblatt " + std::to_string(s + 1) + " von " + std::to_string(printed.size());
        const auto runs = textRuns(*printed[s]);
        EXPECT_TRUE(std::any_of(runs.begin(), runs.end(), [&](const TextRun& r) { return r.text == place; }))
            << place;
        substructures.insert(substructureNamed(*printed[s]));
    }
    EXPECT_EQ(substructures, report.substructures);

    printAll(nullptr);
    const PdfFacts pdf = readPdfFacts(QString::fromStdString(dir.file("report.pdf")));
    const auto sheets = recording.printedSheets();
    expectA4Sheets(pdf, true, static_cast<int>(sheets.size()), 4000 * static_cast<qint64>(sheets.size()));
    std::vector<bool> landscape;
    for (const auto* sheet : sheets) {
        landscape.push_back(sheet->width() > sheet->height());
    }
    EXPECT_EQ(pdf.landscapeSheets, landscape);
    if (const char* kept = std::getenv("VELK_SCREENSHOT_DIR")) {
        std::error_code ec;
        std::filesystem::copy_file(dir.file("report.pdf"),
                                   std::filesystem::path(kept) / (std::string(report.name) + "-report.pdf"),
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
}

INSTANTIATE_TEST_SUITE_P(
    DemoDataSets, PrintedDocument,
    ::testing::Values(Report{"AKTIV", 1, 0, "mdiSEITE1", {1, 2, 3, 4, 5, 6, 7, 8}, 8, {0, 1}},
                      Report{"PASSIV", 2, 0, "mdiSEITE1", {1, 2, 3, 4, 5, 6, 7, 8}, 8, {0, 1}},
                      Report{"STREIFEN", 3, 0, "mdiSEITE1", {1, 2, 3, 4, 5, 6, 7, 8}, 8, {0, 1}},
                      // A discontinuity: no page 2, seven pages; two substructures, both printed.
                      Report{"DISKONT", 4, 0, "mdiSEITE1", {1, 2, 3, 4, 5, 6, 7}, 7, {0, 1, 2}},
                      // Studies land on their coefficient grid, sheet 9.
                      Report{"STUDIE", 5, 6, "mdiSEITE8", {1, 9, 10}, 10, {0}},
                      Report{"BEZUG", 6, 0, "mdiSEITE8", {1, 9}, 9, {0}}),
    [](const auto& param) { return std::string(param.param.name); });
