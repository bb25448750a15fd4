// The force polygon page: the centroid routine, the composition of the three zones' polygons, the picture
// with row 21 of G0, and the legend with row 22.
#include "ForcePolygonFixture.h"

#include "content/forcepolygon/ForcePolygonLegend.h"
#include "content/forcepolygon/ForcePolygons.h"
#include "content/forcepolygon/PolygonCentroid.h"
#include "drawing/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using forcepolygon::ForcePolygonFixture;
using Op = drawing::RecordingCanvas::Op;

struct CentroidCase {
    std::vector<float> x;
    std::vector<float> z;
    std::int16_t N;
    bool ok;
    float area;
    float xs;
    float zs;
};

TEST(ForcePolygonPage, SchwerpunktGivesAreaAndCentroidOrNothingWithoutArea) {
    const CentroidCase cases[] = {
        {{0, 1, 1, 0, 0}, {0, 0, 1, 1, 0}, 4, true, 1, 0.5F, 0.5F},
        {{0, 0, 1, 1, 0}, {0, 1, 1, 0, 0}, 4, true, 1, 0.5F, 0.5F},
        {{0, 3, 0, 0}, {0, 0, 3, 0}, 3, true, 4.5F, 1, 1},
        {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 4, false, 0, 7, 7},
    };
    for (const auto& c : cases) {
        float area = -1;
        float xs = 7;
        float zs = 7;
        EXPECT_EQ(layout::SCHWERPUNKT(c.x, c.z, area, c.N, xs, zs), c.ok);
        EXPECT_FLOAT_EQ(area, c.area);
        EXPECT_FLOAT_EQ(xs, c.xs);
        EXPECT_FLOAT_EQ(zs, c.zs);
    }
}

TEST(ForcePolygonPage, ForcesInEquilibriumCloseEveryZoneAndZoneTwosWeightShiftsZoneOne) {
    // Zone 3 as in the worked example; zones 1 and 2 closed by their weights.
    layout::ZoneForces f;
    f.line[5] = {10, 0};
    f.line[6] = {0, -5};
    f.line[7] = {10, 10};
    f.weight[3] = {0, 15};
    f.line[1] = {4, -2};
    f.line[4] = {2, 3};
    f.weight[2] = {-(4 + 2 - 10), -(-2 + 3 - 0)};
    f.line[3] = {-3, 1};
    f.line[2] = {1, -6};
    f.weight[1] = {-(-3 + 1 - 4), -(1 - 6 + 2)};
    const auto zones = layout::composeForcePolygons(f);
    for (const auto& zone : zones) {
        EXPECT_FLOAT_EQ(zone.x[4], zone.x[0]);
        EXPECT_FLOAT_EQ(zone.z[4], zone.z[0]);
    }
    EXPECT_EQ(zones[2].x[2], 10);
    EXPECT_EQ(zones[2].z[3], -15);
    // Zone 1 starts at x 0 and the z of zone 2's weight.
    EXPECT_EQ(zones[0].x[0], 0);
    EXPECT_EQ(zones[0].z[0], zones[1].z[1]);
    // Zone 1's line-1 edge runs back along zone 2's, shifted by the x of zone 2's weight.
    const float shift = f.weight[2].x;
    EXPECT_FLOAT_EQ(zones[0].x[4] + shift, zones[1].x[1]);
    EXPECT_FLOAT_EQ(zones[0].x[3] + shift, zones[1].x[2]);
    EXPECT_EQ(zones[1].label[1], "");
    EXPECT_EQ(zones[1].label[3], "");
    EXPECT_EQ(zones[0].label[3], "R");
}

// The worked zone 3 at the first fit: x from -10 (zone 2's edge back along line 5) to 10, z from -15 to 0,
// with 0.2 (a hundredth of the larger extent) to spare on every side. The scale fits that range into the
// screen's picture (224 × 109 mm inside its margins): its height decides, 15.4 / 109 kN/m per mm.
// World (x, z) to the picture's mm at a scale.
constexpr double kScale = 15.4 / 109.0;
double mmX(double x, double scale = kScale) {
    return 11 + (x + 10.2) / static_cast<float>(scale);
}
double mmZ(double z, double scale = kScale) {
    return 11 + (z + 15.2) / static_cast<float>(scale);
}

bool drawsLine(const drawing::RecordingCanvas& c, double x1, double y1, double x2, double y2) {
    for (const auto& op : c.ops("line")) {
        const auto& v = op.values;
        const auto at = [&](std::size_t i, double x, double y) {
            return std::abs(v[i] - x) < 0.02 && std::abs(v[i + 1] - y) < 0.02;
        };
        if ((at(0, x1, y1) && at(2, x2, y2)) || (at(0, x2, y2) && at(2, x1, y1))) {
            return true;
        }
    }
    return false;
}

std::vector<Op> textsOf(const drawing::RecordingCanvas& c) {
    std::vector<Op> out;
    for (const auto& op : c.ops()) {
        if (op.kind == "text" || op.kind == "rtext") {
            out.push_back(op);
        }
    }
    return out;
}

TEST(ForcePolygonPage, FirstDrawWritesRow21FitsAndDrawsZoneThree) {
    ForcePolygonFixture f;
    f.zone3();
    auto& page = f.load();
    const auto row = f.row(21);
    const std::map<std::string, double> expected = {
        {"OX", 1},     {"OY", -1},     {"RL", 11},      {"RR", 5},      {"RO", 11},
        {"RU", 5},     {"MYMX", 1},    {"XMIN", -10.2}, {"XMAX", 10.2}, {"YMIN", -15.2},
        {"YMAX", 0.2}, {"MX", kScale}, {"MY", kScale}};
    for (const auto& [column, value] : expected) {
        EXPECT_NEAR(row.at(column), value, 1e-6) << column;
    }
    EXPECT_FALSE(f.host.window("mdiSEITE2").bar(0, "hscBILD21")->visible());
    EXPECT_FALSE(f.host.window("mdiSEITE2").bar(0, "vscBILD21")->visible());

    const auto& c = f.picture(0);
    // Zone 3's edges: (0, 0) -> (10, 0) -> (10, -5) -> (0, -15) -> (0, 0).
    EXPECT_TRUE(drawsLine(c, mmX(0), mmZ(0), mmX(10), mmZ(0)));
    EXPECT_TRUE(drawsLine(c, mmX(10), mmZ(0), mmX(10), mmZ(-5)));
    EXPECT_TRUE(drawsLine(c, mmX(10), mmZ(-5), mmX(0), mmZ(-15)));
    EXPECT_TRUE(drawsLine(c, mmX(0), mmZ(-15), mmX(0), mmZ(0)));
    EXPECT_NEAR(mmZ(-15.2), 11, 0.01);
    EXPECT_NEAR(mmZ(0.2), 120, 0.01) << "the screen's 109 mm inside the margins";

    // Zone 3's labels in the colours of their kinds; one number only, at (4.167, -5.417), centred.
    std::map<std::string, std::string> colourOf;
    std::vector<Op> numbers;
    for (const auto& op : textsOf(c)) {
        if (op.text == "1" || op.text == "2" || op.text == "3") {
            numbers.push_back(op);
        } else if (op.text.size() == 1) {
            colourOf[op.text] = op.style.substr(op.style.rfind('#'));
        }
    }
    EXPECT_EQ(colourOf, (std::map<std::string, std::string>{
                            {"R", "#000000"}, {"T", "#008000"}, {"A", "#ff0000"}, {"G", "#800080"}}));
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0].text, "3");
    EXPECT_NEAR(numbers[0].values[0], mmX(4.167) - 1.1, 1.0);
    EXPECT_NEAR(numbers[0].values[1], mmZ(-5.417) - 2.2, 1.0);
    const Op title = textsOf(c).back();
    EXPECT_EQ(title.text, "Krafteck (Resultierende der drei Teilbereiche)");
    EXPECT_NEAR(title.values[0], 11, 0.01);
    EXPECT_NEAR(title.values[1], 3, 0.01);
    EXPECT_TRUE(f.run.dialogs.shown().empty());

    // Later draws use the stored row.
    f.run.exec("UPDATE A7 SET PXRES = 40 WHERE LINIE = 5");
    page.BILD(0, 0);
    EXPECT_EQ(f.row(21), row);
}

TEST(ForcePolygonPage, AMissingRow21IsSetUpAsOnTheFirstDraw) {
    ForcePolygonFixture f(0, false);
    f.zone3();
    f.load();
    EXPECT_NEAR(f.row(21).at("MX"), kScale, 1e-6);
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

TEST(ForcePolygonPage, AParameterStudyLeavesBothPicturesEmptyAndStillLoadsPageThree) {
    ForcePolygonFixture f(1);
    auto& page = f.load();
    EXPECT_NE(f.pages.find("mdiSEITE3"), nullptr);
    const auto& v = f.host.progressSink.values;
    EXPECT_EQ(std::find(v.begin(), v.end(), 11.0F), v.end());
    for (std::size_t index : {0u, 1u}) {
        page.BILD(index, 0);
        EXPECT_TRUE(textsOf(f.picture(index)).empty());
        EXPECT_TRUE(f.picture(index).ops("line").empty());
    }
    EXPECT_TRUE(f.row(21).empty());
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

TEST(ForcePolygonPage, TheLoadDrawsBetweenItsProgressValues) {
    ForcePolygonFixture f;
    f.zone3();
    f.load();
    const auto& v = f.host.progressSink.values;
    const auto at = std::find(v.begin(), v.end(), 11.0F);
    ASSERT_LE(at + 3, v.end());
    EXPECT_EQ(std::vector<float>(at, at + 3), (std::vector<float>{11, 17, 19}));
    EXPECT_FALSE(f.pages.find("mdiSEITE2")->BONEU());
}

// On the sheet the polygon fills a drawing area of its own at a scale of its own, and the printed legend
// shows that scale; the screen keeps its fit and its legend. A tall polygon takes the portrait area beside
// the legend (100 × 230 mm at 4/35 on the sheet, 84 × 214 mm inside the margins), a wide one the sheet's
// width below the legend (196 × 204 mm at 4/73, 180 × 188 mm inside): whichever it fills at the larger scale.
TEST(ForcePolygonPage, PrintedToFillTheSheetAreaItFillsBest) {
    struct Case {
        const char* name;
        double line5x; // zone 3's extent across: 2 (line 5's x) + a hundredth to spare each side
        double top;    // the area's top on the sheet
        double width;  // inside its margins
        double height;
        double scale; // the force per mm
        const char* legend;
    };
    const Case cases[] = {
        {"wide", 10, 73, 180, 188, 20.4 / 180, "1,13 kN/m"},
        {"tall", 2, 35, 84, 214, 15.4 / 214, "0,71 kN/m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForcePolygonFixture f;
        f.run.context.DEZIMALPUNKT = ",";
        f.line(5, c.line5x, 0);
        f.line(6, 0, -5);
        f.line(7, c.line5x, 10);
        f.weight(3, 0, 15);
        auto& page = f.load();
        page.BILD(0, 1, -11, 0);
        page.BILD(1, 1, -65, 0);
        const auto& sheet = f.host.printerCanvas;
        const auto texts = textsOf(sheet);
        const auto title = std::find_if(texts.begin(), texts.end(), [](const Op& op) {
            return op.text == "Krafteck (Resultierende der drei Teilbereiche)";
        });
        ASSERT_NE(title, texts.end());
        EXPECT_NEAR(title->values[0], 4 + 11, 0.01);
        EXPECT_NEAR(title->values[1], c.top + 3, 0.01);
        // The polygon's lines inside the area's margins, filling its width or its height.
        const double left = 15;
        const double top = c.top + 11;
        double extent[4] = {1e9, 1e9, -1e9, -1e9};
        for (const auto& op : sheet.ops("line")) {
            const auto& v = op.values;
            // The legend's sample lines stand right of 105 mm above 70 mm.
            if (v[0] >= 105 && v[1] < 70) {
                continue;
            }
            for (std::size_t i = 0; i + 1 < v.size(); i += 2) {
                EXPECT_GE(v[i], left - 0.01) << op.str();
                EXPECT_LE(v[i], left + c.width + 0.01) << op.str();
                EXPECT_GE(v[i + 1], top - 0.01) << op.str();
                EXPECT_LE(v[i + 1], top + c.height + 0.01) << op.str();
                extent[0] = std::min(extent[0], v[i]);
                extent[1] = std::min(extent[1], v[i + 1]);
                extent[2] = std::max(extent[2], v[i]);
                extent[3] = std::max(extent[3], v[i + 1]);
            }
        }
        EXPECT_TRUE(extent[2] - extent[0] > 0.95 * c.width || extent[3] - extent[1] > 0.95 * c.height)
            << extent[2] - extent[0] << " x " << extent[3] - extent[1];
        EXPECT_TRUE(
            std::any_of(texts.begin(), texts.end(), [&](const Op& op) { return op.text == c.legend; }))
            << "the printed legend shows the sheet's scale " << c.scale;
        // The screen keeps its scale in row 21.
        EXPECT_NEAR(f.row(21).at("MX"), std::max((2 * c.line5x + 0.4) / 224, 15.4 / 109), 1e-3);
    }
}

// A scale the user set applies on the sheet as on the screen (the wide polygon below the legend).
TEST(ForcePolygonPage, AScaleTheUserSetIsPrintedAsItIs) {
    ForcePolygonFixture f;
    f.run.context.DEZIMALPUNKT = ",";
    f.zone3();
    auto& page = f.load();
    f.run.exec("UPDATE G0 SET MX = 0.5, MY = 0.5 WHERE IDOBJEKT = 21");
    page.BILD(0, 1, -11, 0);
    page.BILD(1, 1, -65, 0);
    const auto& sheet = f.host.printerCanvas;
    EXPECT_TRUE(drawsLine(sheet, 4 + 11 + 10.2 / 0.5, 73 + 11 + 15.2 / 0.5, 4 + 11 + 20.2 / 0.5,
                          73 + 11 + 15.2 / 0.5));
    const auto texts = textsOf(sheet);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const Op& op) { return op.text == "5 kN/m"; }));
}

TEST(ForcePolygonPage, AScaleAtWhichTheDrawingNoLongerFitsShowsTheBars) {
    ForcePolygonFixture f;
    f.zone3();
    auto& page = f.load();
    f.run.exec("UPDATE G0 SET MX = 0.05, MY = 0.05 WHERE IDOBJEKT = 21");
    page.BILD(0, 0);
    EXPECT_TRUE(f.host.window("mdiSEITE2").bar(0, "hscBILD21")->visible());
    EXPECT_TRUE(f.host.window("mdiSEITE2").bar(0, "vscBILD21")->visible());
    // A moved bar shifts the redrawn polygon.
    const auto before = f.picture(0).geometry("line");
    ASSERT_FALSE(before.empty());
    f.host.window("mdiSEITE2").bar(0, "hscBILD21")->setValue(50);
    page.BILD(0, 0);
    EXPECT_NE(f.picture(0).geometry("line"), before);
    f.run.exec("UPDATE G0 SET MX = 1, MY = 1 WHERE IDOBJEKT = 21");
    page.BILD(0, 0);
    EXPECT_FALSE(f.host.window("mdiSEITE2").bar(0, "hscBILD21")->visible());
    EXPECT_EQ(f.host.window("mdiSEITE2").bar(0, "hscBILD21")->value(), 0);
}

struct LegendCase {
    double scale;
    const char* text;
};

TEST(ForcePolygonPage, TheLegendShowsTenMillimetresOfForceInTheUsersNumberForm) {
    const LegendCase cases[] = {
        {2.5, "25 kN/m"}, {0.12345, "1,23 kN/m"}, {1.5, "15 kN/m"}, {0.15, "1,5 kN/m"}, {0, "0 kN/m"}};
    for (const auto& c : cases) {
        EXPECT_EQ(layout::ForcePolygonLegend::scaleText(static_cast<float>(c.scale), ','), c.text);
    }
}

TEST(ForcePolygonPage, TheLegendWritesRow22AndDrawsItsTextsAndKeyLines) {
    ForcePolygonFixture f(0, false);
    f.run.context.DEZIMALPUNKT = ",";
    f.load();
    const auto row = f.row(22);
    const std::map<std::string, double> expected = {{"OX", 1}, {"OY", -1}, {"RL", 0},    {"RR", 0},
                                                    {"RO", 0}, {"RU", 0},  {"XMAX", 75}, {"YMAX", 33},
                                                    {"MX", 1}, {"MY", 1},  {"MYMX", 1}};
    for (const auto& [column, value] : expected) {
        EXPECT_NEAR(row.at(column), value, 1e-6) << column;
    }
    std::vector<std::string> texts;
    for (const auto& op : textsOf(f.picture(1))) {
        texts.push_back(op.text);
    }
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0], "Maßstabsverhältnis (für 10 mm Länge)");
    EXPECT_EQ(texts[1], "Kräfte");
    EXPECT_EQ(texts[3], "Farbzuordnungen");
    EXPECT_EQ(texts[7], "Kräfte in radialen Gleitfl.  R");
    const auto lines = f.picture(1).ops("line");
    ASSERT_EQ(lines.size(), 5u);
    const char* colours[] = {"#000000", "#800080", "#ff0000", "#008000", "#000000"};
    const double ys[] = {8, 18, 22, 26, 30};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(lines[i].values[0], 45, 0.01);
        EXPECT_NEAR(lines[i].values[2], 55, 0.01);
        EXPECT_NEAR(lines[i].values[1], ys[i], 0.01);
        EXPECT_TRUE(lines[i].style.starts_with(colours[i])) << lines[i].str();
    }

    f.run.exec("UPDATE G0 SET MX = 1.25 WHERE IDOBJEKT = 21");
    f.pages.find("mdiSEITE2")->BILD(1, 0);
    EXPECT_EQ(textsOf(f.picture(1)).at(2).text, "12,5 kN/m");
}

} // namespace
