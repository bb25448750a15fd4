// Thinning of points and fan rays that lie closer than the eye can part.
#include "layout/SpacedPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using layout::DevicePoint;
using layout::SpacedPoints;

std::vector<DevicePoint> row(int count, double step) {
    std::vector<DevicePoint> points;
    for (int i = 0; i < count; ++i) {
        points.push_back({i * step, 0});
    }
    return points;
}

TEST(SpacedPoints, KeepsThePointsThatKeepTheirDistanceTheEndsAlways) {
    struct Case {
        const char* what;
        std::vector<DevicePoint> points;
        std::vector<std::size_t> kept;
    };
    const std::vector<Case> cases = {
        {"none", {}, {}},
        {"one", row(1, 1), {0}},
        {"two close ones", row(2, 0.5), {0, 1}},
        {"apart already", row(4, 5), {0, 1, 2, 3}},
        {"the last at the distance", row(10, 1), {0, 3, 6, 9}},
        {"the one before the last gives way", row(11, 1), {0, 3, 6, 10}},
        {"the first never gives way", row(4, 1), {0, 3}},
        {"three close ones", row(3, 1), {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SpacedPoints::spaced(c.points, 3), c.kept);
    }
}

// Region lines, then a fan of 91 rays from one point over a quarter circle of 40 mm, then a line elsewhere
// and two lines from the fan's centre (the boundaries): only the fan thins.
TEST(SpacedPoints, OnlyARunOfLinesFromOnePointThins) {
    std::vector<std::vector<DevicePoint>> lines;
    lines.push_back({{10, 0}, {20, 10}});
    lines.push_back({{0, 0}, {10, 10}});
    const std::size_t firstRay = lines.size();
    for (int ray = 0; ray <= 90; ++ray) {
        const double a = ray * M_PI / 180;
        lines.push_back({{0, 0}, {5 * std::cos(a), 5 * std::sin(a)}, {40 * std::cos(a), 40 * std::sin(a)}});
    }
    const std::size_t lastRay = lines.size() - 1;
    lines.push_back({{-5, 0}, {-5, 10}});
    lines.push_back({{0, 0}, {50, 0}});
    lines.push_back({{0, 0}, {0, 50}});
    lines.push_back({});

    const std::vector<bool> shown = SpacedPoints::fanRaysShown(lines, 3);

    ASSERT_EQ(shown.size(), lines.size());
    std::size_t rays = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k >= firstRay && k <= lastRay) {
            rays += shown[k] ? 1 : 0;
        } else {
            EXPECT_TRUE(shown[k]) << k;
        }
    }
    EXPECT_TRUE(shown[firstRay]);
    EXPECT_TRUE(shown[lastRay]);
    // 62.8 mm of arc, 0.70 mm between far ends: every fifth ray (3.5 mm).
    EXPECT_EQ(rays, 19u);
}

} // namespace
