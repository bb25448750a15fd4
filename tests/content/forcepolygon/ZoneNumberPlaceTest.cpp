// The place of a zone's number inside its force polygon.
#include "content/forcepolygon/ZoneNumberPlace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using content::forcepolygon::ZoneNumberPlace;
using layout::DevicePoint;

// A triangle 40 mm wide and 30 mm high; its centroid at (20, 20) (x right, y down).
const std::vector<DevicePoint> kTriangle = {{0, 30}, {40, 30}, {20, 0}};
constexpr DevicePoint kCentroid{20, 20};

double distance(DevicePoint a, DevicePoint b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

TEST(ZoneNumberPlace, TheCentroidWhereItIsClearElseTheClearestPlaceInsideElseNone) {
    struct Case {
        const char* what;
        std::vector<DevicePoint> corners;
        std::vector<DevicePoint> texts;
        std::optional<DevicePoint> at; // none: any place inside, at least 2 mm clear
        bool placed;
    };
    const std::vector<Case> cases = {
        {"a clear centroid", kTriangle, {}, kCentroid, true},
        {"a label on the centroid", kTriangle, {{20, 21}}, std::nullopt, true},
        {"labels all over", kTriangle, {{10, 25}, {20, 20}, {30, 25}, {20, 10}}, std::nullopt, true},
        {"a sliver 2 mm thick", {{0, 0}, {60, 0}, {60, 2}, {0, 2}}, {}, std::nullopt, false},
        {"a zone without area", {{0, 0}, {10, 10}, {20, 20}}, {}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto place = ZoneNumberPlace::inside(c.corners, c.texts, 3, 2, kCentroid);
        ASSERT_EQ(place.has_value(), c.placed);
        if (!place) {
            continue;
        }
        if (c.at) {
            EXPECT_DOUBLE_EQ(place->x, c.at->x);
            EXPECT_DOUBLE_EQ(place->y, c.at->y);
        }
        EXPECT_TRUE(ZoneNumberPlace::contains(c.corners, *place));
        for (const DevicePoint& t : c.texts) {
            EXPECT_GE(distance(*place, t), 3 + 2 - 1e-9);
        }
    }
}

TEST(ZoneNumberPlace, InsideIsTheCornersPolygon) {
    EXPECT_TRUE(ZoneNumberPlace::contains(kTriangle, {20, 20}));
    EXPECT_FALSE(ZoneNumberPlace::contains(kTriangle, {2, 2}));
    EXPECT_FALSE(ZoneNumberPlace::contains(kTriangle, {20, 31}));
}

} // namespace
