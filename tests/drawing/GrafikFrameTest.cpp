// Drawing object: frame fitting and write-back, scales, axes, polylines, hatching, circles, stored objects.
#include "FakeDrawingStore.h"

#include "drawing/RecordingCanvas.h"
#include "drawing/clsGRAFIK.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

using namespace drawing;

namespace {

constexpr double kPi = 3.1415927;

struct Fixture {
    FakeDrawingStore store;
    platform::ScriptedDialogs dialogs;
    RecordingCanvas canvas{120, 100};
    std::unique_ptr<clsGRAFIK> g;
    explicit Fixture(std::int32_t id = 7) {
        store.current = id;
        // The frame row: margins of 10 mm, axes to the right and up, scales to be computed.
        store.addRow("G0", {{"ID", double(id)},
                            {"IDOBJEKT", 11.0},
                            {"OX", 1.0},
                            {"OY", 1.0},
                            {"RL", 10.0},
                            {"RR", 10.0},
                            {"RO", 10.0},
                            {"RU", 10.0},
                            {"XMIN", 0.0},
                            {"XMAX", 0.0},
                            {"YMIN", 0.0},
                            {"YMAX", 80.0}});
        g = std::make_unique<clsGRAFIK>(store, dialogs);
        g->EOBJEKT(&canvas);
        g->EAXEY(0);
    }
    void xTables() {
        g->EBOXMIN(true);
        g->EBOXMAX(true);
        g->ELXMIN({-10, -5, 0, 5, 10, 15, 20});
        g->ELXDIFF({5, 10, 20, 50});
        g->ELXIT({5, 5, 4, 5});
        g->ELXGIT({5, 5, 4, 5});
        g->ELXZL({5, 5, 2, 5});
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& op : canvas.ops()) {
            if (op.kind == "text" || op.kind == "rtext") {
                out.push_back(op.text);
            }
        }
        return out;
    }
    // A frame for the drawing operations: plot area [10, 110] x [10, 90], 1 world unit per mm, origin at
    // the lower left corner of the plot area.
    void plainFrame() {
        clsGRAFIK::Frame f;
        f.OX = f.OY = 1;
        f.RL = f.RR = f.RO = f.RU = 10;
        f.XMAX = 100;
        f.YMAX = 80;
        f.MX = f.MY = 1;
        g->setFrame(f);
    }
};

} // namespace

TEST(SKALEN, FitsTheAxisDrawsTicksGridAndLabelsAndWritesTheRange) {
    Fixture f;
    f.xTables();
    f.g->SKALEN(-1, {3.2, 7.0, 12.1});
    EXPECT_EQ(f.g->frame().XMIN, 0);
    EXPECT_EQ(f.g->frame().XMAX, 20);
    EXPECT_EQ(f.g->xFit().ticks, (std::vector<double>{0, 5, 10, 15, 20}));
    EXPECT_EQ(f.store.writes,
              (std::vector<std::string>{"G0.XMIN=0", "G0.XMAX=20", "G0.MX=0.2", "G0.MY=1.25"}));
    EXPECT_EQ(f.texts(), (std::vector<std::string>{"0", "10", "20"}));
    // Axis line, five ticks and five grid lines, all clipped to the whole drawing.
    const auto lines = f.canvas.geometry("line");
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "line 10.00 90.00 110.00 90.00");
    EXPECT_EQ(lines[1], "line 10.00 91.50 10.00 90.00"); // tick down
    EXPECT_EQ(lines[2], "line 10.00 10.00 10.00 90.00"); // grid across the frame
    // Labels hang 2 mm below the axis, centred on their tick.
    const auto label = f.canvas.ops("text").at(1);
    EXPECT_NEAR(label.values[0] + f.canvas.textWidth("10") / 2, 60, 0.01);
    EXPECT_NEAR(label.values[1], 92, 0.01);
}

TEST(SKALEN, GatheringCallsStoreRangesAndDrawNothing) {
    Fixture f;
    f.xTables();
    f.g->SKALEN(1, {3.2, 7.0, 12.1});
    EXPECT_EQ(f.store.writes, (std::vector<std::string>{"G0.XMIN=0", "G0.XMAX=15"}));
    EXPECT_TRUE(f.canvas.ops().empty());

    Fixture s;
    s.xTables();
    s.g->SKALEN(1, {3.2, 4.0});
    s.g->SKALEN(2, {9, 12.1});
    EXPECT_EQ(s.store.writes,
              (std::vector<std::string>{"G0.XMIN=0", "G0.XMAX=5", "G0.XMIN=0", "G0.XMAX=15"}));
    EXPECT_TRUE(s.canvas.ops().empty());
    s.g->SKALEN(3, {1, 2});
    EXPECT_EQ(s.g->frame().XMIN, 0);
    EXPECT_EQ(s.g->frame().XMAX, 20);
    EXPECT_FALSE(s.canvas.ops("line").empty());
}

TEST(SKALEN, StoredFractionalEndsStayOnTheirCandidates) {
    // -0.1 and 0.4 are stored in single precision (-0.100000001, 0.400000006): read back by a gathering or
    // redrawing call they still lie on their candidates and are not snapped one step further out.
    Fixture f;
    f.g->EBOXMIN(true);
    f.g->EBOXMAX(true);
    f.g->ELXMIN({-0.5, -0.4, -0.3, -0.2, -0.1, 0, 0.1, 0.2, 0.3, 0.4, 0.5});
    f.g->ELXDIFF({0.5, 1});
    f.g->ELXIT({5, 5});
    f.g->ELXGIT({5, 5});
    f.g->SKALEN(1, {-0.05, 0.35});
    f.g->SKALEN(2, {0, 0.3});
    f.g->SKALEN(2, {0, 0.3});
    EXPECT_EQ(f.store.writes, (std::vector<std::string>{"G0.XMIN=-0.1", "G0.XMAX=0.4", "G0.XMIN=-0.1",
                                                        "G0.XMAX=0.4", "G0.XMIN=-0.1", "G0.XMAX=0.4"}));
    f.g->SKALEN(0, {0});
    EXPECT_FLOAT_EQ(static_cast<float>(f.g->frame().XMIN), -0.1F);
    EXPECT_FLOAT_EQ(static_cast<float>(f.g->frame().XMAX), 0.4F);
}

TEST(SKALEN, StoredRangeWithFlagsOffKeepsTheRow) {
    Fixture f;
    f.store.tables["G0"][0]["XMIN"] = 2.0;
    f.store.tables["G0"][0]["XMAX"] = 9.0;
    f.xTables();
    f.g->EBOXMIN(false);
    f.g->EBOXMAX(false);
    f.g->SKALEN(0);
    EXPECT_EQ(f.g->frame().XMIN, 2);
    EXPECT_EQ(f.g->frame().XMAX, 12);
    EXPECT_EQ(std::count_if(f.store.writes.begin(), f.store.writes.end(),
                            [](const std::string& w) { return w.rfind("G0.XM", 0) == 0; }),
              0);
}

TEST(SKALEN, LabelAndGridStepping) {
    Fixture f;
    f.g->EBOXMIN(true);
    f.g->EBOXMAX(true);
    f.g->ELXMIN({0, 10});
    f.g->ELXDIFF({10});
    f.g->ELXIT({10});
    f.g->ELXGIT({3});
    f.g->ELXZL({4});
    f.g->SKALEN(-1, {0, 10});
    EXPECT_EQ(f.texts(), (std::vector<std::string>{"0", "2", "4", "6", "8", "10"}));
    // Grid lines (vertical, across the frame between y 10 and 90) at the ticks 0, 3, 6, 9.
    std::vector<double> grid;
    for (const auto& op : f.canvas.ops("line")) {
        if (op.values[1] == 10 && op.values[3] == 90) {
            grid.push_back(op.values[0]);
        }
    }
    EXPECT_EQ(grid, (std::vector<double>{10, 40, 70, 100}));
}

TEST(SKALEN, ScalesAreCompletedAndWritten) {
    double MX = 0, MY = 0.5;
    EXPECT_TRUE(clsGRAFIK::MASSSTAEBE(0, 100, 0, 40, 120, 100, 10, 10, 10, 10, 1, MX, MY));
    EXPECT_EQ(MX, 1);
    EXPECT_EQ(MY, 1);

    Fixture f;
    f.store.tables["G0"][0]["XMAX"] = 100.0;
    f.store.tables["G0"][0]["MY"] = 0.5;
    f.store.tables["G0"][0]["MYMX"] = 1.0;
    f.g->ELXDIFF({100});
    f.g->ELXMIN({0, 100});
    f.g->ELYDIFF({80});
    f.g->SKALEN(0);
    EXPECT_EQ(f.store.writes, (std::vector<std::string>{"G0.MX=1", "G0.MY=1"}));
}

TEST(SKALEN, AFailedRowReadEndsWithABox) {
    Fixture f;
    f.store.failReads = true;
    f.dialogs.expectMessage("0", platform::MsgResult::Ok);
    f.g->SKALEN(-1, {1});
    EXPECT_EQ(f.dialogs.shown().at(0).title, "Skalen");
    EXPECT_TRUE(f.store.writes.empty());
    EXPECT_TRUE(f.canvas.ops().empty());
}

TEST(POLYGON, PointSelection) {
    struct Case {
        int v, n;
        std::vector<int> points;
    };
    for (const Case& c :
         {Case{4, 10, {0, 3, 6, 9}}, Case{4, 11, {0, 3, 6, 9}}, Case{4, 6, {0, 2, 4}}, Case{2, 1, {0}},
          Case{-1, 5, {0}}, Case{1, 5, {4}}, Case{-3, 3, {0, 1, 2}}, Case{0, 5, {}}}) {
        Fixture f;
        f.plainFrame();
        std::vector<double> x, y;
        for (int i = 0; i < c.n; ++i) {
            x.push_back(i * 5);
            y.push_back(10);
        }
        f.g->POLYGON(x, y, c.v, 2);
        std::vector<int> marked;
        for (const auto& box : f.canvas.ops("box")) {
            marked.push_back(static_cast<int>(std::lround((box.values[0] + 0.5 - 10) / 5)));
        }
        EXPECT_EQ(marked, c.points) << c.v << " of " << c.n;
    }
}

TEST(POLYGON, SegmentsNumbersLabelAndArrows) {
    Fixture f;
    f.plainFrame();
    f.g->POLYGON({0, 20, 40}, {0, 20, 20}, 0, 0, 2, "Linie", 5, 1);
    // Two segments (clipped lines), the arrow head's three strokes.
    EXPECT_EQ(f.canvas.ops("line").size(), 5u);
    const auto texts = f.canvas.ops("text");
    ASSERT_EQ(texts.size(), 2u); // numbers 0 and 2
    EXPECT_EQ(texts[0].text, "0");
    EXPECT_EQ(texts[1].text, "2");
    const auto label = f.canvas.ops("rtext");
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].text, "Linie");
    EXPECT_EQ(label[0].values[2], 45); // rising to the right: turned 45 degrees
}

namespace {

// A segment with its end points in a fixed order, so that segments compare whatever their direction.
std::string segment(double x1, double y1, double x2, double y2) {
    if (std::make_pair(x2, y2) < std::make_pair(x1, y1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g,%g-%g,%g", x1, y1, x2, y2);
    return buf;
}

std::vector<std::string> segments(const RecordingCanvas& canvas) {
    std::vector<std::string> out;
    for (const auto& op : canvas.ops("line")) {
        out.push_back(segment(op.values[0], op.values[1], op.values[2], op.values[3]));
    }
    return out;
}

} // namespace

TEST(POLYGON, LineForms) {
    // Device points P0 (20, 70), P1 (40, 50), P2 (60, 60); the base point (XMIN, YMIN) lies at (10, 90).
    struct Case {
        int form;
        std::vector<std::array<double, 4>> drawn;
    };
    const Case cases[] = {
        {0, {{20, 70, 40, 50}, {40, 50, 60, 60}}},
        {1,
         {{10, 90, 10, 70},
          {10, 70, 30, 70},
          {40, 50, 30, 50},
          {40, 50, 50, 50},
          {30, 70, 30, 50},
          {50, 50, 50, 60},
          {50, 60, 70, 60},
          {70, 60, 70, 90}}},
        {2,
         {{10, 80, 20, 80},
          {20, 80, 20, 60},
          {40, 50, 40, 60},
          {40, 50, 40, 55},
          {20, 60, 40, 60},
          {40, 55, 60, 55},
          {60, 55, 60, 65},
          {60, 65, 10, 65}}},
        {4,
         {{10, 90, 10, 70},
          {10, 70, 20, 70},
          {20, 70, 20, 50},
          {20, 50, 40, 50},
          {40, 50, 40, 60},
          {40, 60, 60, 60},
          {60, 60, 60, 90}}},
        {5,
         {{10, 90, 20, 90},
          {20, 90, 20, 70},
          {20, 70, 40, 70},
          {40, 70, 40, 50},
          {40, 50, 60, 50},
          {60, 50, 60, 60},
          {60, 60, 10, 60}}},
        {6, {{10, 90, 20, 70}, {20, 70, 20, 50}, {20, 50, 40, 50}, {40, 50, 40, 60}, {40, 60, 60, 60}}},
        {8,
         {{10, 70, 20, 70},
          {20, 70, 20, 60},
          {20, 60, 40, 60},
          {40, 60, 40, 50},
          {40, 50, 40, 55},
          {40, 55, 60, 55},
          {60, 55, 60, 60},
          {60, 60, 10, 60}}},
        {9, {}},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.plainFrame();
        f.g->EPTYP(c.form);
        f.g->POLYGON({10, 30, 50}, {20, 40, 30});
        std::vector<std::string> expected;
        for (const auto& d : c.drawn) {
            expected.push_back(segment(d[0], d[1], d[2], d[3]));
        }
        EXPECT_EQ(segments(f.canvas), expected) << "form " << c.form;
    }
    // Form 7 is form 2.
    Fixture seven;
    seven.plainFrame();
    seven.g->EPTYP(7);
    seven.g->POLYGON({10, 30, 50}, {20, 40, 30});
    Fixture two;
    two.plainFrame();
    two.g->EPTYP(2);
    two.g->POLYGON({10, 30, 50}, {20, 40, 30});
    EXPECT_EQ(seven.canvas.dump(), two.canvas.dump());
}

TEST(POLYGON, DotsSwitchesAndBasePoint) {
    // Dots only strictly inside the plot area; a point on its edge still gets its symbol.
    Fixture dots;
    dots.plainFrame();
    dots.g->EPTYP(3);
    dots.g->POLYGON({10, 0}, {20, 40}, -2, 2);
    EXPECT_EQ(dots.canvas.geometry("point"), std::vector<std::string>{"point 20.00 70.00"});
    EXPECT_EQ(dots.canvas.ops("box").size(), 2u);

    // Segment switches: only the number 1 draws; True (-1) does not.
    Fixture bol;
    bol.plainFrame();
    const std::vector<double> switches{1, -1};
    bol.g->POLYGON({10, 30, 50}, {20, 40, 30}, 0, 0, 0, "", 0, 0, false, &switches);
    EXPECT_EQ(segments(bol.canvas), std::vector<std::string>{segment(20, 70, 40, 50)});

    // A base point on a logarithmic axis is placed as given (a logarithm), unlike the points.
    Fixture base;
    base.plainFrame();
    base.g->ESKTY(1);
    base.g->EPTYP(1);
    base.g->POLYGON({10, 30}, {100, 1000}, 0, 0, 0, "", 0, 0, false, nullptr, std::pair{0.0, 1.0});
    EXPECT_EQ(segments(base.canvas).at(0), segment(10, 89, 10, 88));
}

TEST(POLYGON, LogarithmsOfACopyDrawTheSameTwice) {
    Fixture f;
    f.plainFrame();
    f.g->ESKTX(1);
    const std::vector<double> x{1, 10, 100};
    const std::vector<double> y{10, 20, 30};
    f.g->POLYGON(x, y);
    const auto first = f.canvas.dump();
    f.canvas.reset();
    f.g->POLYGON(x, y);
    EXPECT_EQ(f.canvas.dump(), first);
    EXPECT_EQ(x, (std::vector<double>{1, 10, 100}));
    EXPECT_EQ(f.canvas.geometry("line").at(0), "line 10.00 80.00 11.00 70.00");
}

TEST(POLYGON, ColourIsRestoredAndSymbolsFollowTheTable) {
    Fixture f;
    f.plainFrame();
    f.canvas.setForeColor(Color::rgb(1, 2, 3));
    f.g->POLYGON({10, 20}, {10, 20}, -2, 3, 0, "", 0, 0, true);
    EXPECT_EQ(f.canvas.foreColor(), Color::rgb(1, 2, 3));
    EXPECT_NE(f.canvas.ops("line").at(0).style.find("#800000"), std::string::npos); // dark red for discs
    EXPECT_EQ(f.canvas.ops("circle").size(), 2u);
}

TEST(GELAENDESCHRAFFUR, SixStrokesRepeatedAlongTheGroundLine) {
    Fixture f;
    clsGRAFIK::Frame fr;
    fr.OX = fr.OY = 1;
    fr.RL = fr.RR = fr.RO = fr.RU = 0;
    fr.YMAX = 50;
    fr.MX = fr.MY = 1;
    f.g->setFrame(fr);
    f.g->GELAENDESCHRAFFUR(0, 0, 1, 2, 0, 0);
    const auto lines = f.canvas.ops("line");
    ASSERT_EQ(lines.size(), 12u);
    // World strokes of one repetition (y world = 50 - device y), each drawn from its left end.
    const double s = std::sqrt(0.5);
    const double expected[6][4] = {{0, 0, s, -s},
                                   {s, -s, 2 * s, -2 * s},
                                   {s, -s, 2 * s, 0},
                                   {2 * s, -2 * s, 3 * s, -s},
                                   {3 * s, -s, 4 * s, -2 * s},
                                   {3 * s, -s, 4 * s, 0}};
    for (int rep = 0; rep < 2; ++rep) {
        for (int k = 0; k < 6; ++k) {
            const auto& op = lines[static_cast<std::size_t>(rep * 6 + k)];
            const double shift = rep * 4 * s;
            EXPECT_NEAR(op.values[0], expected[k][0] + shift, 0.006) << rep << "/" << k;
            EXPECT_NEAR(50 - op.values[1], expected[k][1], 0.006) << rep << "/" << k;
            EXPECT_NEAR(op.values[2], expected[k][2] + shift, 0.006) << rep << "/" << k;
            EXPECT_NEAR(50 - op.values[3], expected[k][3], 0.006) << rep << "/" << k;
        }
    }
    Fixture none;
    none.plainFrame();
    none.g->GELAENDESCHRAFFUR(0, 20, 1, 0, 0, 0);
    EXPECT_TRUE(none.canvas.ops().empty());
}

TEST(KREIS, ClipsAtThePlotArea) {
    struct Case {
        const char* name;
        double xm, ym, r; // world; plot area [0,100] x [0,80] in world units
        std::size_t circles, arcs;
    };
    const Case cases[] = {
        {"inside", 50, 40, 20, 1, 0},
        {"contains the plot area", 50, 40, 200, 0, 0},
        {"bounding box outside", -20, 40, 20, 0, 0},
        {"crossing the left border only", -10, 40, 20, 0, 1},
        {"crossing every border twice", 50, 40, 55, 0, 4},
        {"crossing top and bottom twice", 50, 40, 45, 0, 2},
        {"tangent to the top from inside, crossing left", 10, 60, 20, 0, 1},
        {"through a corner", 0, 0, 30, 0, 1},
        {"passing outside a corner", -10, -10, 12, 0, 0},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.plainFrame();
        f.g->KREIS(c.xm, c.ym, c.r);
        EXPECT_EQ(f.canvas.ops("circle").size(), c.circles) << c.name;
        EXPECT_EQ(f.canvas.ops("arc").size(), c.arcs) << c.name;
        EXPECT_TRUE(f.dialogs.shown().empty()) << c.name;
    }
}

TEST(KREIS, VisibleArcsLieInside) {
    Fixture f;
    f.plainFrame();
    f.g->KREIS(-10, 40, 20);
    const auto arc = f.canvas.ops("arc").at(0);
    // Centre at device (0, 50), radius 20: the part right of x = 10 runs from the lower to the upper
    // crossing counter-clockwise as seen (screen angles from -60 to +60 degrees).
    EXPECT_NEAR(arc.values[3], 2 * kPi - kPi / 3, 0.001);
    EXPECT_NEAR(arc.values[4], kPi / 3, 0.001);
}

TEST(KREIS, QuarterArcWithItsEndArrowAtTheTop) {
    Fixture f;
    f.plainFrame();
    f.g->KREIS(50, 40, 20, 0, kPi / 2, 1);
    const auto arcs = f.canvas.ops("arc");
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].values[3], 0, 0.001);
    EXPECT_NEAR(arcs[0].values[4], kPi / 2, 0.001);
    // The head: three strokes meeting at the top point (60, 30), its base to the right of it.
    const auto lines = f.canvas.ops("line");
    ASSERT_EQ(lines.size(), 3u);
    int atTip = 0;
    for (const auto& l : lines) {
        for (int e = 0; e < 4; e += 2) {
            if (std::abs(l.values[static_cast<std::size_t>(e)] - 60) < 0.01 &&
                std::abs(l.values[static_cast<std::size_t>(e) + 1] - 30) < 0.01) {
                ++atTip;
            }
        }
    }
    EXPECT_EQ(atTip, 2);
    EXPECT_EQ(f.canvas.fillStyle(), FillStyle::Transparent);
}

TEST(KREIS, ArcCutToARangeThatRunsAcrossTheAngleZero) {
    // Both axes reversed: world angle w lies at the device angle pi - w, so the range 0 .. 6.1 starts at a
    // negative device angle. The circle (device centre (60, 20), radius 20) is cut by the top border; the
    // visible part less the missing 10.5 degrees of the range is two arcs.
    Fixture f;
    f.plainFrame();
    clsGRAFIK::Frame fr = f.g->frame();
    fr.OX = fr.OY = -1;
    f.g->setFrame(fr);
    f.g->KREIS(50, 10, 20, 0, 6.1);
    EXPECT_EQ(f.canvas.geometry("arc"), (std::vector<std::string>{"arc 60.00 20.00 20.00 3.1416 0.5236",
                                                                  "arc 60.00 20.00 20.00 2.6180 2.9584"}));
}

TEST(KREIS, EndHeadsSitWhereTheArcEndsAsSeen) {
    struct Case {
        const char* name;
        int OY;
        double MY, ym;     // frame direction and scale of y; world centre y (centre x is 50)
        double tipX, tipY; // device tip of the head
        double screenStart, screenEnd;
    };
    const Case cases[] = {
        // y upward: the head at the top point, the arc from the right point counter-clockwise to it.
        {"upward", 1, 1, 40, 60, 40, 0, kPi / 2},
        // y downward: the mirrored arc, the head at its end as seen, the world start point.
        {"downward", -1, 1, 40, 70, 50, 3 * kPi / 2, 0},
        // Half a millimetre per world unit in y: the world end point lies 10 mm beyond the drawn circle; the
        // head meets the arc at its top.
        {"unequal scales", 1, 0.5, 60, 60, 40, 0, kPi / 2},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.plainFrame();
        clsGRAFIK::Frame fr = f.g->frame();
        fr.OY = c.OY;
        fr.MY = c.MY;
        f.g->setFrame(fr);
        f.g->KREIS(50, c.ym, 10, 0, kPi / 2, 1);
        const auto arcs = f.canvas.ops("arc");
        ASSERT_EQ(arcs.size(), 1u) << c.name;
        EXPECT_NEAR(arcs[0].values[2], 10, 0.001) << c.name;
        EXPECT_NEAR(arcs[0].values[3], c.screenStart, 0.001) << c.name;
        EXPECT_NEAR(arcs[0].values[4], c.screenEnd, 0.001) << c.name;
        const auto lines = f.canvas.ops("line");
        ASSERT_EQ(lines.size(), 3u) << c.name;
        int atTip = 0;
        for (const auto& l : lines) {
            for (std::size_t e = 0; e < 4; e += 2) {
                atTip += std::abs(l.values[e] - c.tipX) < 0.01 && std::abs(l.values[e + 1] - c.tipY) < 0.01;
            }
        }
        EXPECT_EQ(atTip, 2) << c.name;
    }
}

TEST(KREIS, PolygonModeDrawsTenDegreeChordsUpToTheEndAngle) {
    Fixture f;
    f.plainFrame();
    f.g->KREIS(50, 40, 20, 0, kPi, 0, true);
    const auto lines = f.canvas.geometry("line");
    ASSERT_EQ(lines.size(), 18u);
    // From the right-hand point over the top to the left-hand point; each chord spans 10 degrees.
    EXPECT_EQ(lines.front(), "line 79.70 46.53 80.00 50.00");
    EXPECT_EQ(lines.back(), "line 40.00 50.00 40.30 46.53");
    Fixture full;
    full.plainFrame();
    full.g->KREIS(50, 40, 20, 0, 0, 0, true);
    EXPECT_EQ(full.canvas.ops("line").size(), 36u);
}

TEST(StoredObjects, TextsPolylinesAndArcsOfTheDrawingObjectsDataSet) {
    Fixture f;
    f.g->ELXDIFF({100});
    f.store.tables["G0"][0]["XMAX"] = 100.0;
    f.g->EAXEX(0);
    f.store.addRow("G1", {{"ID", 7.0},
                          {"IDOBJEKT", 11.0},
                          {"KEN", 0.0},
                          {"LFDNR", 1.0},
                          {"SA", std::string("")},
                          {"SG", 10.0},
                          {"FB", 12.0},
                          {"XP", 50.0},
                          {"YP", 40.0},
                          {"TXT", std::string("Wand")},
                          {"WI", 90.0},
                          {"ARX", 1.0},
                          {"ARY", 1.0}});
    // A text of another data set is never drawn.
    f.store.addRow("G1", {{"ID", 8.0},
                          {"IDOBJEKT", 11.0},
                          {"KEN", 0.0},
                          {"LFDNR", 1.0},
                          {"TXT", std::string("fremd")},
                          {"XP", 50.0},
                          {"YP", 40.0}});
    f.store.addRow("G2_1", {{"ID", 7.0}, {"IDOBJEKT", 11.0}, {"KEN", 0.0}, {"LFDNR", 1.0}, {"FB", 2.0}});
    f.store.addRow("G2_2", {{"ID", 7.0},
                            {"IDOBJEKT", 11.0},
                            {"KEN", std::string("W")},
                            {"LFDNR", 1.0},
                            {"PKTNR", 0.0},
                            {"PX", 10.0},
                            {"PY", 10.0}});
    f.store.addRow("G2_2", {{"ID", 7.0},
                            {"IDOBJEKT", 11.0},
                            {"KEN", std::string("W")},
                            {"LFDNR", 1.0},
                            {"PKTNR", 1.0},
                            {"PX", 20.0},
                            {"PY", 10.0}});
    // A second polyline whose points carry another KEN has no points and is skipped.
    f.store.addRow("G2_1", {{"ID", 7.0}, {"IDOBJEKT", 11.0}, {"KEN", 0.0}, {"LFDNR", 2.0}, {"FB", 4.0}});
    f.store.addRow("G2_2", {{"ID", 7.0},
                            {"IDOBJEKT", 11.0},
                            {"KEN", std::string("X")},
                            {"LFDNR", 2.0},
                            {"PKTNR", 0.0},
                            {"PX", 30.0},
                            {"PY", 30.0}});
    f.store.addRow("G3", {{"ID", 7.0},
                          {"IDOBJEKT", 11.0},
                          {"KEN", 0.0},
                          {"LFDNR", 1.0},
                          {"FB", 1.0},
                          {"MPX", 50.0},
                          {"MPY", 40.0},
                          {"R", 10.0},
                          {"AL1", 0.0},
                          {"AL2", 90.0}});
    f.g->SKALEN(0);
    const auto rtext = f.canvas.ops("rtext");
    ASSERT_EQ(rtext.size(), 1u);
    EXPECT_EQ(rtext[0].text, "Wand");
    EXPECT_EQ(rtext[0].values[2], 90);
    EXPECT_NE(rtext[0].style.find("Arial 9.75 #ff0000"), std::string::npos);
    const auto lines = f.canvas.ops("line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].style.find("#008000"), std::string::npos);
    const auto arcs = f.canvas.ops("arc");
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NE(arcs[0].style.find("#000080"), std::string::npos);
    // Afterwards the pen and font are the defaults again.
    EXPECT_EQ(f.canvas.foreColor(), kBlack);
    EXPECT_DOUBLE_EQ(f.canvas.font().size, 8.25);
}
