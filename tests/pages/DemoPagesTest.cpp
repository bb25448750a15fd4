// Every demo data set calculated as Calculate First does it (its A1 row renewed, then the calculation) and
// its pages printed to a recording target: the slip-line field shows its net, the force polygon lies whole
// inside its area with every labelled edge, and no two texts of the force polygon, the summary page or
// pages 8 and 9 overprint.
#include "calc/CalcServices.h"
#include "calc/CalcTexts.h"
#include "calcstore/CalculateDataSet.h"
#include "content/forcepolygon/ForcePolygons.h"
#include "data/DataContext.h"
#include "drawing/RecordingPrintTarget.h"
#include "frame/DemoProject.h"
#include "layout/PageRegistry.h"
#include "pages/HeadlessPageHost.h"
#include "pages/PageContents.h"
#include "platform/Language.h"
#include "platform/ProgressSink.h"
#include "platform/ScriptedDialogs.h"
#include "run/ResultsFlag.h"
#include "support/TestDatabase.h"
#include "support/TextOverlap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using drawing::RecordingCanvas;

// The force polygon's drawing area on the printed sheet (left, top, right, bottom) from the corner its title
// is placed from (11 mm right of it, 3 mm down): 100 × 230 mm beside the legend, or 196 × 204 mm across the
// sheet below it (from 73 mm down).
std::vector<double> forcePolygonArea(const RecordingCanvas& sheet) {
    for (const auto& op : sheet.ops("text")) {
        if (op.text == "Krafteck (Resultierende der drei Teilbereiche)") {
            const double left = op.values[0] - 11;
            const double top = op.values[1] - 3;
            const bool wide = top > 70;
            return {left, top, left + (wide ? 196 : 100), top + (wide ? 204 : 230)};
        }
    }
    return {};
}

// The forces of the data set's three zones, as page 2 composes them.
content::forcepolygon::ZoneForces zoneForces(data::Database& db, int id) {
    content::forcepolygon::ZoneForces f;
    const auto lines = db.query("SELECT LINIE, PXRES, PZRES FROM A7 WHERE ID = ?", {data::Value(id)});
    for (const auto& row : lines.value()) {
        f.line.at(static_cast<std::size_t>(row[0].asInteger())) = {static_cast<float>(row[1].asReal()),
                                                                   static_cast<float>(row[2].asReal())};
    }
    const auto weights = db.query("SELECT I1, GEWICHTX, GEWICHTZ FROM A8 WHERE ID = ?", {data::Value(id)});
    for (const auto& row : weights.value()) {
        f.weight.at(static_cast<std::size_t>(row[0].asInteger())) = {static_cast<float>(row[1].asReal()),
                                                                     static_cast<float>(row[2].asReal())};
    }
    return f;
}

class DemoPagesTest : public ::testing::Test {
protected:
    DemoPagesTest() : db(createTestDatabase(dir)) {
        dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
        EXPECT_TRUE(DemoProject::fill(*db).ok());
        context.cnnX = db;
        context.dialogs = &dialogs;
        context.DEZIMALPUNKT = ",";
    }

    // The demo data set as the only current one, calculated after its A1 row was renewed, in the run's
    // language SPRACHE.
    void calculate(int id, int SPRACHE = platform::kGerman) {
        ASSERT_TRUE(
            db->execute("UPDATE E1 SET AKT = CASE WHEN ID = ? THEN -1 ELSE 0 END", {data::Value(id)}));
        ASSERT_TRUE(run::ResultsFlag::reset(*db, id));
        platform::NullProgressSink progress;
        calc::CalcServices services{dialogs, progress, ",", SPRACHE};
        ASSERT_TRUE(calcstore::calculateDataSet(db, services)) << id;
    }
    // The current data set's result pages `names` printed: the sheet of each printed page by its name.
    std::map<std::string, const RecordingCanvas*> printPages(layout::PageRegistry& registry,
                                                             const std::set<std::string>& names) {
        std::map<std::string, const RecordingCanvas*> sheets;
        EXPECT_TRUE(registry.loadResultChain());
        for (layout::PageForm* page : registry.loaded()) {
            if (names.count(page->Name()) == 0) {
                continue;
            }
            const std::size_t before = recording.printed().size();
            page->DRUCKEN();
            if (recording.printed().size() > before) {
                sheets[page->Name()] = &*recording.printed().back()->sheet;
            }
        }
        return sheets;
    }
    // Page 2 of data set `id` as printed: every edge of every zone drawn at its full length at one scale (a
    // clipped edge is shorter) inside the picture's area, the polygon filling the area's width or height
    // inside its margins (16 mm across and down), and every edge's label there, clear of the other edges.
    void expectWholeForcePolygon(const RecordingCanvas& page2, int id) {
        const auto clip = forcePolygonArea(page2);
        ASSERT_EQ(clip.size(), 4u);
        const auto inside = [&](double x, double y) {
            return x >= clip[0] - 0.01 && x <= clip[2] + 0.01 && y >= clip[1] - 0.01 && y <= clip[3] + 0.01;
        };
        std::vector<double> lengths;
        std::vector<double> extent; // left, top, right, bottom of the drawn lines
        for (const auto& op : page2.ops("line")) {
            const auto& v = op.values;
            if (inside(v[0], v[1]) || inside(v[2], v[3])) {
                EXPECT_TRUE(inside(v[0], v[1]) && inside(v[2], v[3])) << op.str();
                lengths.push_back(std::hypot(v[2] - v[0], v[3] - v[1]));
                if (extent.empty()) {
                    extent = {v[0], v[1], v[0], v[1]};
                }
                extent = {std::min({extent[0], v[0], v[2]}), std::min({extent[1], v[1], v[3]}),
                          std::max({extent[2], v[0], v[2]}), std::max({extent[3], v[1], v[3]})};
            }
        }
        ASSERT_FALSE(lengths.empty());
        const double width = clip[2] - clip[0] - 16;
        const double height = clip[3] - clip[1] - 16;
        EXPECT_TRUE(extent[2] - extent[0] > 0.95 * width || extent[3] - extent[1] > 0.95 * height)
            << "the polygon takes " << extent[2] - extent[0] << " × " << extent[3] - extent[1] << " mm";
        // The scale: the longest edge's force over the longest line drawn.
        const auto zones = content::forcepolygon::composeForcePolygons(zoneForces(*db, id));
        double longest = 0;
        for (const auto& zone : zones) {
            for (std::size_t k = 0; k < 4; ++k) {
                longest = std::max(longest, static_cast<double>(std::hypot(zone.x[k + 1] - zone.x[k],
                                                                           zone.z[k + 1] - zone.z[k])));
            }
        }
        const double scale = longest / *std::max_element(lengths.begin(), lengths.end());
        std::size_t labels = 0;
        for (const auto& zone : zones) {
            for (std::size_t k = 0; k < 4; ++k) {
                const double length =
                    std::hypot(zone.x[k + 1] - zone.x[k], zone.z[k + 1] - zone.z[k]) / scale;
                if (length < 0.1) {
                    continue;
                }
                bool drawn = false;
                for (const double l : lengths) {
                    drawn = drawn || std::abs(l - length) < 0.05;
                }
                EXPECT_TRUE(drawn) << zone.label[k] << " edge of " << length << " mm";
                labels += zone.label[k].empty() ? 0 : 1;
            }
        }
        std::size_t shown = 0;
        for (const auto& op : page2.ops()) {
            const bool label = op.text == "G" || op.text == "A" || op.text == "T" || op.text == "R";
            if ((op.kind == "text" || op.kind == "rtext") && label) {
                EXPECT_TRUE(inside(op.values[0], op.values[1])) << op.str();
                ++shown;
            }
        }
        EXPECT_EQ(shown, labels);
        // No edge runs through a label: none passes within a millimetre of its letter's middle (its own edge
        // runs along its foot, further away).
        for (const TextRun& run : textRuns(page2)) {
            if (run.text != "G" && run.text != "A" && run.text != "T" && run.text != "R") {
                continue;
            }
            const double x = (run.left + run.right) / 2;
            const double y = (run.top + run.bottom) / 2;
            for (const auto& op : page2.ops("line")) {
                const auto& v = op.values;
                const double dx = v[2] - v[0];
                const double dy = v[3] - v[1];
                const double length = dx * dx + dy * dy;
                const double t =
                    length > 0 ? std::clamp(((x - v[0]) * dx + (y - v[1]) * dy) / length, 0.0, 1.0) : 0.0;
                EXPECT_GE(std::hypot(x - v[0] - t * dx, y - v[1] - t * dy), 1.0)
                    << "\"" << run.text << "\" at " << x << " " << y << " crossed by " << op.str();
            }
        }
    }
    double number(const std::string& sql) {
        auto rows = db->query(sql);
        EXPECT_TRUE(rows.ok()) << sql;
        return rows.ok() && !rows.value().empty() ? rows.value().front().front().asReal() : 0.0;
    }

    TempDir dir;
    std::shared_ptr<data::Database> db;
    platform::ScriptedDialogs dialogs;
    data::DataContext context;
    drawing::RecordingPrintTarget recording;
};

TEST_F(DemoPagesTest, EverySingleProblemShowsItsNetAndItsWholeForcePolygonAfterCalculateFirst) {
    for (const int id : {1, 2, 3, 4}) {
        SCOPED_TRACE("demo data set " + std::to_string(id));
        calculate(id);
        pages::HeadlessPageHost host(context, dialogs, {});
        host.setPrintTarget(&recording);
        layout::PageRegistry registry(host);
        pages::addPageContents(registry);
        const auto sheets = printPages(registry, {"mdiSEITE1", "mdiSEITE2", "mdiSEITE7"});
        // A net with a discontinuity has no force polygon page and no region boundaries.
        const bool DK = number("SELECT COUNT(*) FROM A5 WHERE DK <> 0 AND ID = " + std::to_string(id)) > 0;
        ASSERT_EQ(sheets.count("mdiSEITE1"), 1u);
        ASSERT_EQ(sheets.count("mdiSEITE2"), DK ? 0u : 1u);

        // Page 1: the net's lines, at least one segment per net point, and the region boundaries (brown, as
        // the legend's key line) where the net has no discontinuity.
        const RecordingCanvas& page1 = *sheets.at("mdiSEITE1");
        std::size_t black = 0;
        std::size_t brown = 0;
        for (const auto& op : page1.ops("line")) {
            black += op.style.find("#000000") != std::string::npos ? 1 : 0;
            brown += op.style.find("#773e24") != std::string::npos ? 1 : 0;
        }
        const double points = number("SELECT COUNT(*) FROM A2 WHERE ID = " + std::to_string(id));
        EXPECT_GE(static_cast<double>(black), points);
        EXPECT_EQ(brown > 1, !DK) << "the legend's key line and the boundaries";

        if (!DK) {
            expectWholeForcePolygon(*sheets.at("mdiSEITE2"), id);
            const auto overlaps = overlappingTextRuns(*sheets.at("mdiSEITE2"));
            EXPECT_TRUE(overlaps.empty()) << describe(overlaps);
        }

        // Page 7: no text overprints another.
        ASSERT_EQ(sheets.count("mdiSEITE7"), 1u);
        const auto overlaps = overlappingTextRuns(*sheets.at("mdiSEITE7"));
        EXPECT_TRUE(overlaps.empty()) << describe(overlaps);
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

// A study calculated in an English run stores the reasons of the grid points it skipped in English; its
// coefficient page, German as every sheet, prints them in German.
TEST_F(DemoPagesTest, AStudysSkipReasonsPrintInTheLanguageOfItsSheet) {
    // BEZUG with the load leaning from 0 to -40 degrees: beyond phi (25 to 35) the footing slides.
    ASSERT_TRUE(db->execute("UPDATE E2 SET VAR = 2, DE2R = 0, DEDE = -20, NDE = 2 WHERE ID = 6"));
    calculate(6, platform::kEnglish);
    const auto stored = db->query("SELECT DISTINCT GRUND FROM A10 WHERE ID = 6 AND GRUND IS NOT NULL");
    ASSERT_TRUE(stored.ok());
    ASSERT_EQ(stored.value().size(), 1u);
    const std::string english = stored.value().front().front().asText();
    const auto entry = std::find_if(calc::CalcTexts::table().begin(), calc::CalcTexts::table().end(),
                                    [&](const calc::CalcTexts::Entry& e) { return e.english == english; });
    ASSERT_NE(entry, calc::CalcTexts::table().end()) << english;
    ASSERT_NE(std::string(entry->german), english);

    pages::HeadlessPageHost host(context, dialogs, {});
    host.setPrintTarget(&recording);
    layout::PageRegistry registry(host);
    pages::addPageContents(registry);
    const auto sheets = printPages(registry, {"mdiSEITE8"});
    ASSERT_EQ(sheets.count("mdiSEITE8"), 1u);
    std::string printed;
    for (const auto& op : sheets.at("mdiSEITE8")->ops("text")) {
        printed += op.text + "|";
    }
    EXPECT_NE(printed.find(std::string(entry->german) + ":"), std::string::npos) << printed;
    EXPECT_EQ(printed.find(english), std::string::npos) << printed;
}

TEST_F(DemoPagesTest, TheInfluenceStudysPagesPrintWithoutOverprintedTexts) {
    calculate(6);
    calculate(5);
    pages::HeadlessPageHost host(context, dialogs, {});
    host.setPrintTarget(&recording);
    layout::PageRegistry registry(host);
    pages::addPageContents(registry);
    const auto sheets = printPages(registry, {"mdiSEITE8", "mdiSEITE9"});
    for (const char* page : {"mdiSEITE8", "mdiSEITE9"}) {
        SCOPED_TRACE(page);
        ASSERT_EQ(sheets.count(page), 1u);
        const auto overlaps = overlappingTextRuns(*sheets.at(page));
        EXPECT_TRUE(overlaps.empty()) << describe(overlaps);
    }
}

} // namespace
