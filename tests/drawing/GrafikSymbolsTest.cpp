// Drawing object: level triangle, load areas and section-force symbols on the recording canvas.
#include "FakeDrawingStore.h"
#include "RecordedLines.h"

#include "drawing/RecordingCanvas.h"
#include "drawing/clsGRAFIK.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace drawing;

namespace {

// A frame in which world coordinates are device millimetres (y downward) over the whole 200 x 120 drawing;
// the drawing object's row belongs to data set 7, while the current data set is 3.
struct Fixture {
    FakeDrawingStore store;
    platform::ScriptedDialogs dialogs;
    RecordingCanvas canvas{200, 120};
    clsGRAFIK g{store, dialogs};
    Fixture() {
        store.current = 3;
        g.EOBJEKT(&canvas);
        g.EID(7);
        clsGRAFIK::Frame f;
        f.OX = 1;
        f.OY = -1;
        f.MX = f.MY = 1;
        f.XMAX = 200;
        f.YMAX = 120;
        g.setFrame(f);
        canvas.reset();
    }
    std::vector<std::string> lines() const { return ::lines(canvas); }
};

struct Segment {
    double x1, y1, x2, y2;
};

std::vector<Segment> segments(const RecordingCanvas& canvas) {
    std::vector<Segment> out;
    for (const auto& op : canvas.ops("line")) {
        out.push_back({op.values[0], op.values[1], op.values[2], op.values[3]});
    }
    return out;
}

} // namespace

TEST(clsGRAFIKSymbols, LevelTriangleStandsAboveItsPointWithTheGroundwaterLines) {
    Fixture f;
    f.g.KOTENDREIECK(50, 50, 10, 0, 1, 0);
    // d = 10 mm: the level line 2d long, the triangle tip on the point, 2d wide and d high; the groundwater
    // lines 1.5d long at d/4 and 0.5d long at d/2 below the tip.
    EXPECT_EQ(f.lines(),
              (std::vector<std::string>{line(50, 50, 60, 50), line(50, 50, 40, 50), line(50, 50, 40, 40),
                                        line(40, 40, 60, 40), line(60, 40, 50, 50),
                                        line(42.5, 52.5, 57.5, 52.5), line(47.5, 55, 52.5, 55)}));
}

TEST(clsGRAFIKSymbols, FilledLevelTriangleFansOutOverBothHalves) {
    struct Case {
        int VOLL;
        std::size_t fans;
        int side; // -1 fans left of the tip, 1 right, 0 both
    };
    for (const Case c : {Case{0, 0, 0}, Case{1, 34, 1}, Case{2, 34, -1}, Case{3, 68, 0}, Case{4, 0, 0}}) {
        Fixture f;
        f.g.KOTENDREIECK(50, 50, 10, 0, 0, c.VOLL);
        const auto all = segments(f.canvas);
        ASSERT_EQ(all.size(), 5 + c.fans) << c.VOLL;
        for (std::size_t i = 5; i < all.size(); ++i) {
            // From the tip to the top side.
            Segment s = all[i];
            if (s.y1 != 50) {
                s = {s.x2, s.y2, s.x1, s.y1};
            }
            EXPECT_EQ(s.x1, 50);
            EXPECT_EQ(s.y1, 50);
            EXPECT_NEAR(s.y2, 40, 0.011) << "ends on the top side";
            EXPECT_GT(std::abs(s.x2 - 50), 0.1) << "not vertical";
            EXPECT_LT(std::abs(s.x2 - 50), 9.9) << "not on a side";
            if (c.side != 0) {
                EXPECT_EQ(s.x2 > 50, c.side > 0);
            }
        }
    }
}

TEST(clsGRAFIKSymbols, LevelTriangleTurnsWithItsDirection) {
    Fixture f;
    f.g.KOTENDREIECK(50, 50, 10, 90, 0, 0);
    // Turned by 90 degrees (clockwise as seen): the level line runs down, the triangle stands to its right.
    EXPECT_EQ(f.lines()[0], line(50, 50, 50, 60));
    EXPECT_EQ(f.lines()[3], line(60, 40, 60, 60));
}

TEST(clsGRAFIKSymbols, LoadAreasStoreTheirScaleInTheObjectsRowAndStackTheSecondLoad) {
    Fixture f;
    f.store.addRow("G0", {{"ID", 7.0}, {"IDOBJEKT", 11.0}, {"MSP", 0.0}});
    f.store.addRow("G0", {{"ID", 3.0}, {"IDOBJEKT", 11.0}, {"MSP", 4.0}}); // the current data set's row
    const std::array<std::array<double, 2>, 4> P{{{10, 10}, {0, 0}, {5, 5}, {0, 0}}};
    f.g.LASTFLAECHEN({20, 60}, {80, 80}, P, 4);
    // The larger total load, 15, is drawn 15 mm long: MSP 1, stored in the row of EID.
    EXPECT_EQ(f.store.writes, (std::vector<std::string>{"G0.MSP=1"}));
    EXPECT_EQ(std::get<double>(f.store.tables["G0"][1]["MSP"]), 4.0);
    const auto ops = f.canvas.ops("line");
    ASSERT_EQ(ops.size(), 2u * (5 * 4 + 1));
    // Five arrows per load (a shaft and three head strokes), then the load line.
    for (int i = 0; i <= 4; ++i) {
        const double x = 20 + 10 * i;
        EXPECT_EQ(f.lines()[static_cast<std::size_t>(4 * i)], line(x, 80, x, 70));
        EXPECT_EQ(f.lines()[static_cast<std::size_t>(21 + 4 * i)], line(x, 70, x, 65));
    }
    EXPECT_EQ(f.lines()[20], line(20, 70, 60, 70));
    EXPECT_EQ(f.lines()[41], line(20, 65, 60, 65));
    EXPECT_EQ(ops[0].style, "#ff0000 s0 1px");
    EXPECT_EQ(ops[21].style, "#800000 s0 1px");
    EXPECT_EQ(f.canvas.foreColor(), Color::rgb(128, 0, 0)) << "the pen stays dark red";

    // A second call with other loads uses the stored scale: a load of 30 is 30 mm long.
    f.canvas.reset();
    const std::array<std::array<double, 2>, 4> Q{{{30, 20}, {0, 0}, {0, 0}, {0, 0}}};
    f.g.LASTFLAECHEN({20, 60}, {80, 80}, Q, 4);
    EXPECT_EQ(f.store.writes.size(), 1u);
    EXPECT_EQ(f.lines()[20], line(20, 50, 60, 60)) << "a slanted load line";
}

TEST(clsGRAFIKSymbols, ArithmeticFailuresShowTheOperationsBoxAndEndIt) {
    for (const auto& answer : {platform::MsgResult::Ok, platform::MsgResult::Cancel}) {
        {
            Fixture f;
            auto frame = f.g.frame();
            frame.MY = 0;
            f.g.setFrame(frame);
            f.dialogs.expectMessage("11", answer).expectMessage("11", answer);
            f.g.KOTENDREIECK(50, 50, 10, 0, 1, 3);
            EXPECT_TRUE(f.lines().empty());
            ASSERT_EQ(f.dialogs.shown().size(), 2u);
            EXPECT_EQ(f.dialogs.shown()[1].title, "Kotendreieck");
        }
        const std::array<std::array<double, 2>, 4> zero{};
        const std::array<std::array<double, 2>, 4> load{{{10, 10}, {0, 0}, {0, 0}, {0, 0}}};
        for (const auto& [P, IT, number] : {std::tuple{zero, 4, "6"}, std::tuple{load, 0, "11"}}) {
            Fixture f;
            f.dialogs.expectMessage(number, answer);
            f.g.LASTFLAECHEN({20, 60}, {80, 80}, P, IT);
            EXPECT_TRUE(f.lines().empty());
            ASSERT_EQ(f.dialogs.shown().size(), 1u);
            EXPECT_EQ(f.dialogs.shown()[0].title, "Lastflächen");
        }
    }
}

TEST(clsGRAFIKSymbols, SectionForceDrawsTheMemberAndItsDoubleArrow) {
    struct Case {
        int TYP;
        int SY;
        std::size_t count;
        std::string arrow;
    };
    for (const Case& c : {Case{1, 0, 1, ""}, Case{2, 0, 1, ""}, Case{1, 1, 8, line(50, 40, 50, 60)},
                          Case{2, 1, 8, line(40, 48.75, 60, 48.75)},
                          Case{3, 1, 8, line(40, 48.75, 60, 48.75)}, Case{4, 1, 1, ""}}) {
        Fixture f;
        f.g.SCHNITTKRAFT(20, 50, 80, 50, 20, c.TYP, c.SY);
        const auto ops = f.canvas.ops("line");
        ASSERT_EQ(ops.size(), c.count) << c.TYP << " " << c.SY;
        EXPECT_EQ(f.lines()[0], line(20, 50, 80, 50));
        // Dark green, 0.2 mm: one pixel on the 96-dpi screen.
        EXPECT_EQ(ops[0].style, "#008000 s0 1px");
        if (!c.arrow.empty()) {
            EXPECT_EQ(f.lines()[1], c.arrow);
        }
    }
}
