// The slip-line field picture of result page 1: row 11 of G0, frame and axis arrows, net, region boundary
// lines, stress diagrams, resultants and weights, on a small fixture net.
#include "SlipLineFixture.h"

#include "content/slipfield/SlipLineFieldPicture.h"
#include "drawing/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

namespace {

using Op = drawing::RecordingCanvas::Op;
using slipline::SlipLineFixture;
using slipline::whole;

constexpr const char* kBlack = "#000000";
constexpr const char* kRed = "#ff0000";
constexpr const char* kDarkGreen = "#008000";
constexpr const char* kDarkMagenta = "#800080";
constexpr const char* kBrown = "#773e24";

// World metres to the picture's mm for row 11 of the fixture (x from -1, z from -1 downward, margins 5).
double mmX(double x) {
    return 5 + (x + 1) / static_cast<float>(SlipLineFixture::kMX);
}
double mmZ(double z) {
    return 5 + (z + 1) / static_cast<float>(SlipLineFixture::kMX);
}

std::vector<Op> linesIn(const drawing::RecordingCanvas& c, const std::string& colour) {
    std::vector<Op> out;
    for (const auto& op : c.ops("line")) {
        if (op.style.starts_with(colour)) {
            out.push_back(op);
        }
    }
    return out;
}

bool near(double a, double b) {
    return std::abs(a - b) < 0.02;
}

// Whether a line joins the two world points (either way round).
bool joins(const std::vector<Op>& lines, double x1, double z1, double x2, double z2) {
    const double a[] = {mmX(x1), mmZ(z1), mmX(x2), mmZ(z2)};
    for (const auto& op : lines) {
        const auto& v = op.values;
        if ((near(v[0], a[0]) && near(v[1], a[1]) && near(v[2], a[2]) && near(v[3], a[3])) ||
            (near(v[0], a[2]) && near(v[1], a[3]) && near(v[2], a[0]) && near(v[3], a[1]))) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> texts(const drawing::RecordingCanvas& c) {
    std::vector<std::string> out;
    for (const auto& op : c.ops("text")) {
        out.push_back(op.text);
    }
    return out;
}

} // namespace

TEST(SlipLineFieldPicture, FirstDrawWritesTheDefaultsAndFitsFrameAndScales) {
    SlipLineFixture f;
    f.load();
    const auto row = f.row11();
    const std::map<std::string, double> expected = {
        {"OX", 1},          {"OY", -1},         {"RL", 5},    {"RR", 5},    {"RO", 5},
        {"RU", 5},          {"XMIN", -1},       {"XMAX", 19}, {"YMIN", -1}, {"YMAX", 5},
        {"MX", 20 / 230.0}, {"MY", 20 / 230.0}, {"MYMX", 1},  {"MSP", 150}, {"MK", 800}};
    for (const auto& [column, value] : expected) {
        EXPECT_NEAR(row.at(column), value, 1e-5) << column;
    }
    // The world origin at (16.5, 16.5) mm; the x arrow ends 10 mm beyond the net's largest x.
    const auto black = linesIn(f.picture(), kBlack);
    ASSERT_EQ(black.size(), 8u); // two arrows: a line and a head of three strokes each
    EXPECT_TRUE(near(black[0].values[0], 16.5) && near(black[0].values[1], 16.5)) << black[0].str();
    EXPECT_TRUE(near(black[0].values[2], 141.5) && near(black[0].values[3], 16.5)) << black[0].str();
    EXPECT_EQ(texts(f.picture()), (std::vector<std::string>{"Gleitflächenbild", "x [m]", "z [m]"}));
    EXPECT_NE(f.picture().ops("text")[0].style.find(" b"), std::string::npos);
    // The picture writes only row 11 (row 12 is its legend's).
    EXPECT_EQ(f.run.rows("SELECT COUNT(*) FROM G0 WHERE IDOBJEKT <> 12")[0][0].asInteger(), 1);
}

TEST(SlipLineFieldPicture, LaterDrawsUseRow11AsStored) {
    SlipLineFixture f;
    auto& page = f.load();
    const auto first = f.row11();
    const auto drawn = f.picture().dump();
    page.BONEU(false);
    f.run.exec("UPDATE A6 SET P = 3000"); // no refit of the scales
    page.BILD(0, 0);
    EXPECT_EQ(f.row11(), first);
    EXPECT_EQ(f.picture().dump(), drawn);
}

TEST(SlipLineFieldPicture, AnEarlierRow11KeepsItsLengthScaleWhileItsRangesAreRefitted) {
    SlipLineFixture f;
    f.run.exec("INSERT INTO G0 (ID, IDOBJEKT, MX, MY, XMIN, XMAX) VALUES (7, 11, 0.05, 0.05, 100, 200)");
    f.load();
    const auto row = f.row11();
    EXPECT_NEAR(row.at("MX"), 0.05, 1e-7);
    EXPECT_NEAR(row.at("MY"), 0.05, 1e-7);
    EXPECT_NEAR(row.at("XMIN"), -1, 1e-7);
    EXPECT_NEAR(row.at("XMAX"), 19, 1e-7);
}

TEST(SlipLineFieldPicture, AMissingRow11IsSetUpAsOnTheFirstDraw) {
    SlipLineFixture f(0, false, false);
    f.load();
    const auto row = f.row11();
    EXPECT_NEAR(row.at("XMAX"), 19, 1e-6);
    EXPECT_NEAR(row.at("MSP"), 150, 1e-4);
    EXPECT_NEAR(row.at("MK"), 800, 1e-4);
    EXPECT_TRUE(near(linesIn(f.picture(), kBlack)[0].values[2], 141.5));
}

// The two axis arrows as drawn: each a stroke from the origin (the first of its four black lines) and its
// label, whose drawn position is its upper left corner.
struct AxisArrows {
    Op x, z, xLabel, zLabel;
    // The z arrow's head, mm down the picture (its stroke may be recorded either way round).
    double zHead() const { return std::max(z.values[1], z.values[3]); }
};
AxisArrows axisArrows(drawing::RecordingCanvas& c) {
    const auto black = linesIn(c, kBlack);
    AxisArrows a{black.at(0), black.at(4), {}, {}};
    for (const auto& op : c.ops("text")) {
        if (op.text == "x [m]") {
            a.xLabel = op;
        } else if (op.text == "z [m]") {
            a.zLabel = op;
        }
    }
    return a;
}

// A net that fills the plot area across (the frame fitted to it as always: x from -0.9 to 9.1 m over 230 mm)
// leaves no room for the x arrow's 10 mm beyond it: the arrow ends on the plot area's edge and its label,
// which would stand outside the picture, stands above the axis and ends at the head. The z arrow has room.
TEST(SlipLineFieldPicture, AnXArrowWithoutRoomEndsAtThePlotAreasEdgeWithItsLabelAboveIt) {
    SlipLineFixture f;
    f.run.exec("UPDATE A2 SET X = 9 WHERE X = 10");
    f.run.exec("UPDATE A2 SET Z = 2 WHERE Z = 5");
    f.load();
    const auto row = f.row11();
    EXPECT_NEAR(row.at("XMIN"), -0.9, 1e-6);
    EXPECT_NEAR(row.at("XMAX"), 9.1, 1e-6);
    EXPECT_NEAR(row.at("MX"), 10 / 230.0, 1e-7);
    const AxisArrows a = axisArrows(f.picture());
    ASSERT_EQ(a.xLabel.text + a.zLabel.text, "x [m]z [m]");
    const double axis = 5 + 0.9 * 23; // z 0
    EXPECT_TRUE(near(a.x.values[2], 235) && near(a.x.values[3], axis)) << a.x.str();
    EXPECT_TRUE(near(a.xLabel.values[0] + f.picture().textWidth("x [m]"), 235)) << a.xLabel.str();
    EXPECT_TRUE(near(a.xLabel.values[1] + f.picture().textHeight("x [m]"), axis - 1)) << a.xLabel.str();
    EXPECT_TRUE(near(a.zHead(), axis + 2 * 23 + 10)) << a.z.str();
    EXPECT_TRUE(near(a.zLabel.values[0], 5 + 0.9 * 23 + 2) && near(a.zLabel.values[1], a.zHead()))
        << a.zLabel.str();
}

// A stored row whose z scale puts the net's bottom on the plot area's lower edge: the z arrow ends there, and
// its label still fits below it inside the picture. The x arrow keeps its 10 mm.
TEST(SlipLineFieldPicture, AZArrowWithoutRoomEndsAtThePlotAreasLowerEdge) {
    SlipLineFixture f(0, false, false);
    f.storeRow11(1, 1);
    f.run.exec("UPDATE G0 SET MY = ? WHERE IDOBJEKT = 11", {slipline::num(6 / 115.0)});
    f.load();
    const AxisArrows a = axisArrows(f.picture());
    ASSERT_EQ(a.xLabel.text + a.zLabel.text, "x [m]z [m]");
    EXPECT_TRUE(near(a.x.values[2], mmX(10) + 10)) << a.x.str();
    EXPECT_TRUE(near(a.xLabel.values[0], mmX(10) + 12)) << a.xLabel.str();
    EXPECT_TRUE(near(a.zHead(), 120)) << a.z.str();
    EXPECT_TRUE(near(a.zLabel.values[1], 120)) << a.zLabel.str();
}

// A wall's discontinuity net whose region 3 runs on far below the wall: the first draw fits the frame to the
// part the wall within h needs (every point no deeper than the rows that reach the wall down to h), so the
// wall keeps a readable length; the rest runs on beyond the frame, a note after the title says how far the
// whole net reaches, and the z arrow ends in view with its label. Without a discontinuity, for a wall whose
// net does not reach h, or for a footing, the frame takes the whole net as before.
TEST(SlipLineFieldPicture, AWallsDiscontinuityNetIsFittedToThePartTheWallWithinHNeeds) {
    const struct {
        const char* name;
        bool DK;
        int PTYP;
        double HB;
        bool part;
    } cases[] = {
        {"active wall", true, 1, 1, true},        {"passive wall", true, 2, 1, true},
        {"no discontinuity", false, 1, 1, false}, {"short of h", true, 1, 5, false},
        {"footing", true, 3, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlipLineFixture f(0, c.DK);
        f.run.exec("UPDATE E2 SET PTYP = ?, HB = ? WHERE ID = 7", {whole(c.PTYP), slipline::num(c.HB)});
        // Region 3: the row from the wall at h = 1 m ends 4 m deep; the next one, from 2 m, runs on to 30 m,
        // beside the discontinuity's last point.
        f.run.exec("INSERT INTO A2 (ID, J, BEREICH, IDBLOCK, X, Z) VALUES (7, 10, 3, 1, 0, 1), "
                   "(7, 11, 3, 1, 2, 2.5), (7, 12, 3, 1, 4, 4), (7, 20, 3, 2, 0, 2), (7, 21, 3, 2, 6, 30), "
                   "(7, 30, 10, NULL, 8, 30)");
        f.run.exec(
            "INSERT INTO A6 (ID, I1, I2, PUNKTNR, X, Z) VALUES (7, 7, 8, 10, 0, 1), (7, 7, 9, 20, 0, 2)");
        f.load();
        const auto row = f.row11();
        const std::vector<std::string> shown = texts(f.picture());
        const bool note = std::any_of(shown.begin(), shown.end(), [](const std::string& t) {
            return t == "(Ausschnitt; das ganze Netz reicht von x = 0,00 bis 10,00 m, z = 0,00 bis 30,00 m)";
        });
        EXPECT_EQ(note, c.part);
        if (!c.part) {
            // 31 m of z on the plot area's 115 mm.
            EXPECT_GT(row.at("MY"), 30 / 115.0);
            continue;
        }
        // The scale of the net without its deep rows: x 10 m (and its tenth to the left) on 230 mm.
        EXPECT_NEAR(row.at("MY"), SlipLineFixture::kMX, 1e-7);
        EXPECT_LE(row.at("YMAX"), 5);
        const AxisArrows a = axisArrows(f.picture());
        ASSERT_EQ(a.xLabel.text + a.zLabel.text, "x [m]z [m]");
        EXPECT_TRUE(near(a.zHead(), 120)) << a.z.str();
        EXPECT_LE(a.zLabel.values[1] + f.picture().textHeight("z [m]"), 125) << a.zLabel.str();
    }
}

// The picture's writes go to the database together; one that fails has shown its message, the others are
// kept.
TEST(SlipLineFieldPicture, AScaleThatCannotBeStoredShowsItsMessageAndTheRestOfRow11IsKept) {
    SlipLineFixture f;
    f.run.exec("CREATE TRIGGER refuseMK BEFORE UPDATE OF MK ON G0 BEGIN SELECT RAISE(ABORT, 'MK'); END");
    f.run.dialogs.expectMessage("Wert 800 kann nicht in die Spalte MK der Tabelle G0 gespeichert werden!",
                                platform::MsgResult::Ok, true);
    f.load();
    EXPECT_EQ(f.run.dialogs.pending(), 0U);
    const auto row = f.row11();
    EXPECT_NEAR(row.at("XMAX"), 19, 1e-6);
    EXPECT_NEAR(row.at("MSP"), 150, 1e-4);
    EXPECT_TRUE(std::isnan(row.at("MK")));
    EXPECT_EQ(f.run.db->transactionDepth(), 0);
}

// Which elements each switch setting shows: lines per colour on the screen picture.
struct SwitchCase {
    const char* name;
    int all;                              // every switch
    std::vector<std::pair<int, int>> set; // then these switches
    bool DK;
    std::map<std::string, std::size_t> lines;
};

class SlipLineSwitches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SlipLineSwitches, DrawOnlyTheElementsSwitchedToExactlyOne) {
    const auto& c = GetParam();
    SlipLineFixture f(0, c.DK, false);
    f.storeRow11(1, 1);
    f.switches(c.all);
    for (auto [n, v] : c.set) {
        f.run.exec("UPDATE A1 SET BOA" + std::to_string(n) + " = ?", {whole(v)});
    }
    f.load();
    for (const char* colour : {kBlack, kRed, kDarkGreen, kDarkMagenta, kBrown}) {
        const auto it = c.lines.find(colour);
        EXPECT_EQ(linesIn(f.picture(), colour).size(), it == c.lines.end() ? 0 : it->second) << colour;
    }
    EXPECT_EQ(texts(f.picture()), (std::vector<std::string>{"Gleitflächenbild", "x [m]", "z [m]"}));
}

// An arrow is four lines (its stroke and a three-stroke head). Net: 2 + 1 segments. Stress arrows: 7 lines,
// lines 1 and 5 twice (9 arrows); their
// one-point outlines draw nothing. Resultants: red 2 arrows, green 3, black 4. Weights: 3 arrows.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlipLineSwitches,
    ::testing::Values(
        SwitchCase{"AllOff", 0, {}, false, {{kBlack, 8}}},
        SwitchCase{"NetOnly", 0, {{9, 1}}, false, {{kBlack, 11}}},
        SwitchCase{"NetTwo", 0, {{9, 2}}, false, {{kBlack, 8}}},
        SwitchCase{"BoundariesOnlyOnePointLines", 0, {{11, 1}}, false, {{kBlack, 8}}},
        SwitchCase{"AllOn",
                   1,
                   {},
                   false,
                   {{kBlack, 8 + 3 + 16}, {kRed, 36 + 8}, {kDarkGreen, 12}, {kDarkMagenta, 12}}},
        SwitchCase{"AllOnWithDK", 1, {}, true, {{kBlack, 8 + 3 + 16}, {kRed, 36 + 8}, {kDarkGreen, 12}}},
        SwitchCase{
            "WeightsTwo", 1, {{10, 2}}, false, {{kBlack, 8 + 3 + 16}, {kRed, 36 + 8}, {kDarkGreen, 12}}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(SlipLineFieldPicture, RegionBoundaryLinesInBrownThroughEachEvaluationLine) {
    SlipLineFixture f(0, false, false);
    f.storeRow11(1, 1);
    // Line 4 gets a second point: one segment; the other lines hold one point and draw nothing.
    f.secondPointOnLine4();
    f.run.exec("UPDATE A1 SET BOA11 = 1");
    f.load();
    const auto brown = linesIn(f.picture(), kBrown);
    ASSERT_EQ(brown.size(), 1u);
    EXPECT_TRUE(joins(brown, 8, 2, 8, 4));
}

TEST(SlipLineFieldPicture, SideFactorsPlaceTheTailsOfStressesAndResultants) {
    SlipLineFixture f(0, false, false);
    f.storeRow11(1, 1);
    f.switches(1);
    f.run.exec("UPDATE A1 SET BOA9 = 0, BOA10 = 0");
    f.load();
    const auto red = linesIn(f.picture(), kRed);
    const auto green = linesIn(f.picture(), kDarkGreen);
    const auto black = linesIn(f.picture(), kBlack);
    for (int L = 1; L <= 7; ++L) {
        const auto& resultantPen = L == 3 || L == 7 ? red : (L % 2 == 0 ? green : black);
        for (int f0 : {-1, 1}) {
            const bool drawn = content::slipfield::SlipLineFieldPicture::SEITENFAKTOR(0, L) == f0 ||
                               content::slipfield::SlipLineFieldPicture::SEITENFAKTOR(1, L) == f0;
            const double x = 2.0 * L;
            EXPECT_EQ(joins(red, x + f0 * 0.6, 2 + f0 * 0.8, x, 2), drawn)
                << "stress, line " << L << ", " << f0;
            EXPECT_EQ(joins(resultantPen, x + f0 * 0.6, 3 + f0 * 0.8, x, 3), drawn)
                << "resultant, line " << L << ", " << f0;
        }
    }
    // The table: line 7 on the + side only, lines 2, 3, 4, 6 on the - side only, lines 1 and 5 on both.
    const int expected[2][8] = {{0, -1, -1, -1, -1, -1, -1, 1}, {0, 1, 0, 0, 0, 1, 0, 0}};
    for (int j = 0; j <= 1; ++j) {
        for (int L = 1; L <= 7; ++L) {
            EXPECT_EQ(content::slipfield::SlipLineFieldPicture::SEITENFAKTOR(j, L), expected[j][L])
                << j << " " << L;
        }
    }
}

TEST(SlipLineFieldPicture, PensOfStressesResultantsAndWeightsOnAFinePrinter) {
    SlipLineFixture f(0, false, false);
    f.storeRow11(1, 1);
    f.switches(1);
    f.secondPointOnLine4();
    auto& page = f.load();
    // 600 dpi tells one pixel from 0.25 mm (six pixels).
    drawing::RecordingCanvas sheet(297, 210, 600 / 25.4, 600 / 25.4);
    sheet.setPaper(true);
    f.host.printerOverride = &sheet;
    page.BILD(0, 1);
    f.host.printerOverride = nullptr;
    std::map<std::string, std::set<std::string>> widths;
    for (const auto& op : sheet.ops("line")) {
        widths[op.style.substr(0, 7)].insert(op.style.substr(op.style.rfind(' ') + 1));
    }
    EXPECT_EQ(widths[kRed], (std::set<std::string>{"1px", "6px"}));
    EXPECT_EQ(widths[kDarkGreen], (std::set<std::string>{"6px"}));
    EXPECT_EQ(widths[kBlack], (std::set<std::string>{"1px", "6px"}));
    EXPECT_EQ(widths[kDarkMagenta], (std::set<std::string>{"6px"}));
    EXPECT_EQ(widths[kBrown], (std::set<std::string>{"1px"}));
}

TEST(SlipLineFieldPicture, AWeightStartsAtTheCentroidAndPointsDownThePage) {
    SlipLineFixture f(0, false, false);
    f.storeRow11(1, 1);
    f.run.exec("UPDATE A1 SET BOA10 = 1");
    f.load();
    const auto magenta = linesIn(f.picture(), kDarkMagenta);
    ASSERT_EQ(magenta.size(), 12u);
    for (int zone = 1; zone <= 3; ++zone) {
        const double x = mmX(3.0 * zone);
        int atHead = 0;
        int atTail = 0;
        for (const auto& op : magenta) {
            for (int k : {0, 2}) {
                atHead += near(op.values[k], x) && near(op.values[k + 1], mmZ(2)) ? 1 : 0;
                atTail += near(op.values[k], x) && near(op.values[k + 1], mmZ(1)) ? 1 : 0;
            }
        }
        // The head strokes meet at the lower end, below the centroid.
        EXPECT_EQ(atHead, 3) << zone;
        EXPECT_EQ(atTail, 1) << zone;
    }
}

TEST(SlipLineFieldPicture, AZeroStressScaleLeavesOutTheStressDiagramsWithoutABox) {
    SlipLineFixture f;
    f.run.exec("UPDATE A6 SET P = 0");
    f.switches(1);
    f.load();
    EXPECT_TRUE(std::isnan(f.row11().at("MSP"))); // nothing stored
    EXPECT_NEAR(f.row11().at("MK"), 800, 1e-3);
    // Only the two red resultants; green and black resultants and the weights are there.
    EXPECT_EQ(linesIn(f.picture(), kRed).size(), 8u);
    EXPECT_EQ(linesIn(f.picture(), kDarkGreen).size(), 12u);
    EXPECT_EQ(linesIn(f.picture(), kDarkMagenta).size(), 12u);
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

TEST(SlipLineFieldPicture, ANetWithoutRowsStoresNoScalesAndDrawsNoForces) {
    SlipLineFixture f;
    f.run.exec("DELETE FROM A2");
    f.switches(1);
    f.load();
    EXPECT_TRUE(std::isnan(f.row11().at("MSP")));
    EXPECT_TRUE(std::isnan(f.row11().at("MK")));
    EXPECT_TRUE(linesIn(f.picture(), kRed).empty());
    EXPECT_TRUE(linesIn(f.picture(), kDarkMagenta).empty());
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

TEST(SlipLineFieldPicture, AnEvaluationLineWithoutRowsDrawsNothing) {
    SlipLineFixture f(0, false, false);
    f.storeRow11(1, 1);
    f.switches(1);
    f.run.exec("DELETE FROM A6 WHERE I1 = 7");
    f.run.exec("DELETE FROM A7 WHERE LINIE = 7");
    f.load();
    // Eight stress arrows and the resultant of line 3; nothing at the world origin.
    EXPECT_EQ(linesIn(f.picture(), kRed).size(), 4u * (8 + 1));
    for (const auto& op : f.picture().ops("line")) {
        EXPECT_FALSE(near(op.values[0], mmX(0)) && near(op.values[1], mmZ(0)) && near(op.values[2], mmX(0)) &&
                     near(op.values[3], mmZ(0)))
            << op.str();
    }
}

TEST(SlipLineFieldPicture, AParameterStudyClearsThePictureAndDrawsNothing) {
    SlipLineFixture f(1);
    f.switches(1);
    auto& page = f.load();
    EXPECT_TRUE(f.picture().ops().empty()); // the load draws nothing
    f.picture().line(0, 0, 10, 10);
    page.BILD(0, 0);
    EXPECT_TRUE(f.picture().ops("line").empty());
    EXPECT_TRUE(f.row11().empty());
    EXPECT_TRUE(f.run.dialogs.shown().empty());
}

TEST(SlipLineFieldPicture, OnThePrinterAtThePicturesPlacePlusTheOffsetsAndAgainThroughTheKeptObject) {
    SlipLineFixture f(0, false, false);
    f.storeRow11(1, 1);
    auto& page = f.load();
    page.BILD(0, 1, -3, 5);
    const auto& sheet = f.host.printerCanvas;
    const auto title = sheet.ops("text").at(0);
    EXPECT_EQ(title.text, "Gleitflächenbild");
    EXPECT_NEAR(title.values[0], 12 + 11, 0.02);
    const auto arrow = sheet.ops("line").at(0);
    EXPECT_NEAR(arrow.values[0], 12 + 16.5, 0.02);
    EXPECT_NEAR(arrow.values[1], 40 + 16.5, 0.02);
    EXPECT_NEAR(arrow.values[2], 12 + 141.5, 0.02);

    page.BILD(0, 0);
    const std::size_t once = f.picture().ops("line").size();
    page.BILD(0, 2);
    EXPECT_EQ(f.picture().ops("line").size(), 2 * once);
    EXPECT_EQ(f.picture().ops("clear").size(), 1u);
}

TEST(SlipLineFieldPicture, AStoredScaleThatIsZeroEmptyOrInfiniteLeavesOutItsElementsOnly) {
    struct Case {
        double MSP, MK;
        std::size_t red, green, magenta;
    };
    // Stress arrows 36 red lines, red resultants 8, green 12, weights 12; NAN stands for an empty value.
    const Case cases[] = {{0, 1, 8, 12, 12}, {1, 0, 36, 0, 0}, {NAN, 1, 8, 12, 12}, {1, INFINITY, 36, 0, 0}};
    for (const auto& c : cases) {
        SlipLineFixture f(0, false, false);
        f.storeRow11(1, 1);
        f.run.exec("UPDATE G0 SET MSP = ?, MK = ?",
                   {std::isnan(c.MSP) ? data::Value() : data::Value(c.MSP), data::Value(c.MK)});
        f.switches(1);
        f.load();
        EXPECT_EQ(linesIn(f.picture(), kRed).size(), c.red) << c.MSP << " " << c.MK;
        EXPECT_EQ(linesIn(f.picture(), kDarkGreen).size(), c.green) << c.MSP << " " << c.MK;
        EXPECT_EQ(linesIn(f.picture(), kDarkMagenta).size(), c.magenta) << c.MSP << " " << c.MK;
        EXPECT_TRUE(f.run.dialogs.shown().empty());
    }
}

// A fan of 91 rays over a quarter circle 46 mm wide at its far ends: the picture draws the rays whose far
// ends keep 3 mm apart, the first and the last among them.
TEST(SlipLineFieldPicture, AFansRaysAreDrawnWhereTheyKeepApart) {
    SlipLineFixture f(0, false, false);
    f.storeRow11(1, 1);
    f.switches(0);
    f.run.exec("UPDATE A1 SET BOA9 = 1");
    const double radius = 4.0;
    for (int ray = 0; ray <= 90; ++ray) {
        const double a = ray * M_PI / 180;
        f.run.exec("INSERT INTO A9 (ID, I1, I2, X, Z) VALUES (7, ?, 0, 0, 0), (7, ?, 1, ?, ?)",
                   {whole(10 + ray), whole(10 + ray), slipline::num(radius * std::cos(a)),
                    slipline::num(radius * std::sin(a))});
    }
    f.load();
    std::vector<std::pair<double, double>> ends;
    for (const auto& op : linesIn(f.picture(), kBlack)) {
        const auto& v = op.values;
        const double length = std::hypot(v[2] - v[0], v[3] - v[1]);
        if (near(v[0], mmX(0)) && near(v[1], mmZ(0)) &&
            std::abs(length - radius / static_cast<float>(SlipLineFixture::kMX)) < 0.1) {
            ends.emplace_back(v[2], v[3]);
        }
    }
    ASSERT_GE(ends.size(), 2u);
    EXPECT_TRUE(near(ends.front().first, mmX(radius)) && near(ends.front().second, mmZ(0)));
    EXPECT_TRUE(near(ends.back().first, mmX(0)) && near(ends.back().second, mmZ(radius)));
    for (std::size_t k = 1; k < ends.size(); ++k) {
        EXPECT_GE(std::hypot(ends[k].first - ends[k - 1].first, ends[k].second - ends[k - 1].second),
                  content::slipfield::SlipLineFieldPicture::kLeastSpacing - 0.01);
    }
    // 72 mm of arc at about 3 mm apart: not one ray in four is left.
    const double arc = M_PI / 2 * radius / static_cast<float>(SlipLineFixture::kMX);
    EXPECT_LE(ends.size(),
              static_cast<std::size_t>(arc / content::slipfield::SlipLineFieldPicture::kLeastSpacing) + 1);
    EXPECT_GE(ends.size(),
              static_cast<std::size_t>(arc / (2 * content::slipfield::SlipLineFieldPicture::kLeastSpacing)));
    // The net's other lines stay: line 1 (two segments) and line 3 (one).
    EXPECT_TRUE(joins(linesIn(f.picture(), kBlack), 0, 0, 5, 0));
    EXPECT_TRUE(joins(linesIn(f.picture(), kBlack), 0, 5, 10, 5));
}

// A stress diagram on a finely divided line: arrows 3 mm apart (the first and last point always), the
// outline through the tail of every point.
TEST(SlipLineFieldPicture, AFinelyDividedLinesStressArrowsKeepApartAndItsOutlineTakesEveryPoint) {
    SlipLineFixture f(0, false, false);
    f.storeRow11(1, 1);
    f.switches(0);
    f.run.exec("UPDATE A1 SET BOA3 = 1");
    f.run.exec("DELETE FROM A6 WHERE I1 = 6");
    // 30 points 0.1 m (1.15 mm) apart.
    for (int k = 0; k < 30; ++k) {
        f.run.exec("INSERT INTO A6 (ID, I1, I2, X, Z, PX, PZ, P) VALUES (7, 6, ?, ?, 2, 0.6, 0.8, 100)",
                   {whole(100 + k), slipline::num(0.1 * k)});
    }
    f.load();
    const auto red = linesIn(f.picture(), kRed);
    std::vector<double> arrowHeads; // the x (mm) of each stroke of line 6 that ends on the line
    int outline = 0;
    for (const auto& op : red) {
        const auto& v = op.values;
        const bool onLine6 = v[0] <= mmX(3) && v[2] <= mmX(3);
        if (!onLine6) {
            continue;
        }
        if (near(v[1], mmZ(2 - 0.8)) && near(v[3], mmZ(2 - 0.8))) {
            ++outline;
        } else if (near(v[3], mmZ(2)) && near(v[0] + 0.6 / static_cast<float>(SlipLineFixture::kMX), v[2]) &&
                   near(v[1] + 0.8 / static_cast<float>(SlipLineFixture::kMX), v[3])) {
            arrowHeads.push_back(v[2]);
        }
    }
    EXPECT_EQ(outline, 29);
    // Points 0, 3, ..., 24 and 29 (27 gives way to the last).
    ASSERT_EQ(arrowHeads.size(), 10u);
    EXPECT_TRUE(near(arrowHeads.front(), mmX(0)));
    EXPECT_TRUE(near(arrowHeads.back(), mmX(2.9)));
    for (std::size_t k = 1; k < arrowHeads.size(); ++k) {
        EXPECT_GE(arrowHeads[k] - arrowHeads[k - 1],
                  content::slipfield::SlipLineFieldPicture::kLeastSpacing - 0.01);
    }
}
