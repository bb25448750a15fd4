// The input sketch's round scale and place in its plot area, clear of the box in the area.
#include "content/inputdrawing/InputSketchFit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using content::inputdrawing::InputSketchFit;
using Point = InputSketchFit::Point;

TEST(InputSketchFit, RoundScalesReadWithTwoDecimalsPerTenMillimetres) {
    struct Case {
        double scale;
        double round;
    };
    for (const Case& c : {Case{0.1, 0.1}, Case{0.101, 0.125}, Case{0.13, 0.15}, Case{0.31, 0.4},
                          Case{0.0051, 0.006}, Case{0.081, 0.1}, Case{7.5, 8}, Case{0.00999, 0.01}}) {
        EXPECT_NEAR(InputSketchFit::roundScaleAtLeast(c.scale), c.round, 1e-12) << c.scale;
    }
    EXPECT_EQ(InputSketchFit::roundScaleAtLeast(0), 0);
}

// An L of two 10 m lines in an area of 200 × 100 mm: 10 m over 100 mm, 0.1 m per mm, from its top left
// corner. A box in the lower right of the area that the lines would cross raises the scale until they
// pass it.
TEST(InputSketchFit, AsLargeAsTheAreaLetsAndClearOfTheBox) {
    const std::vector<std::vector<Point>> lShape = {{{0, 0}, {10, 0}}, {{0, 0}, {0, 10}}};
    const InputSketchFit::Rect farAway{1000, 1000, 1100, 1100};
    auto fit = InputSketchFit::fit(lShape, {}, 200, 100, farAway, 0);
    ASSERT_TRUE(fit);
    EXPECT_DOUBLE_EQ(fit->scale, 0.1);
    EXPECT_DOUBLE_EQ(fit->xmin, 0);
    EXPECT_DOUBLE_EQ(fit->zmin, 0);

    // A box from 80 mm across and 60 mm down: the vertical line at 0 passes, the horizontal one at 0
    // passes; a line across the lower part does not until the sketch is small enough.
    const std::vector<std::vector<Point>> withFoot = {
        {{0, 0}, {10, 0}}, {{0, 0}, {0, 10}}, {{0, 10}, {10, 10}}};
    fit = InputSketchFit::fit(withFoot, {}, 200, 100, {80, 60, 200, 100}, 2);
    ASSERT_TRUE(fit);
    // The foot, 10 m long and 10 m down, must end left of 78 mm or lie above 58 mm: at 0.125 m per mm it
    // is 80 mm long at 80 mm down, at 0.15 m per mm 66.7 mm long.
    EXPECT_DOUBLE_EQ(fit->scale, 0.15);
}

// Labels take their room in mm beside their points: an x-axis title 10 mm wide beyond the line's end.
TEST(InputSketchFit, LabelsTakeTheirRoom) {
    const std::vector<std::vector<Point>> line = {{{0, 0}, {10, 0}}};
    const std::vector<InputSketchFit::Label> title = {{{10, 0}, 2, -3, 12, 0}};
    const auto fit = InputSketchFit::fit(line, title, 100, 50, {1000, 1000, 1001, 1001}, 0);
    ASSERT_TRUE(fit);
    // 10 m in 100 - 12 mm: 0.1136, next round 0.125.
    EXPECT_DOUBLE_EQ(fit->scale, 0.125);
    EXPECT_DOUBLE_EQ(fit->zmin, -3 * 0.125);
    EXPECT_FALSE(InputSketchFit::fit({}, {}, 100, 50, {}, 0));
}

} // namespace
