// The place of a zone's number inside its force polygon.
#include "content/forcepolygon/ZoneNumberPlace.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Texts as discs of 3 mm; the number fits where it keeps 2 mm beyond every one of them.
TEST(ZoneNumberPlace, TheCentroidWhereTheNumberFitsElseTheClearestPlaceInsideWhereItFitsElseNone) {
    struct Case {
        const char* what;
        std::vector<DevicePoint> corners;
        std::vector<DevicePoint> texts;
        std::optional<DevicePoint> at; // none: any place inside, at least 2 mm from the edges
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
        const auto fits = [&](DevicePoint p) {
            return std::all_of(c.texts.begin(), c.texts.end(),
                               [&](DevicePoint t) { return distance(p, t) >= 3 + 2; });
        };
        const auto place = ZoneNumberPlace::inside(c.corners, kCentroid, 2, fits);
        ASSERT_EQ(place.has_value(), c.placed);
        if (!place) {
            continue;
        }
        if (c.at) {
            EXPECT_DOUBLE_EQ(place->x, c.at->x);
            EXPECT_DOUBLE_EQ(place->y, c.at->y);
        }
        EXPECT_TRUE(ZoneNumberPlace::contains(c.corners, *place));
        EXPECT_TRUE(fits(*place));
    }
}

// The clearest point of a right triangle is its incentre (legs 30 and 40, inradius 10), to the grid's step
// of a third of a millimetre.
TEST(ZoneNumberPlace, TheClearestPointIsTheIncentre) {
    const auto p = ZoneNumberPlace::clearest({{0, 0}, {40, 0}, {0, 30}}, {13.3, 10});
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(p->x, 10, 0.6);
    EXPECT_NEAR(p->y, 10, 0.6);
}

TEST(ZoneNumberPlace, InsideIsTheCornersPolygon) {
    EXPECT_TRUE(ZoneNumberPlace::contains(kTriangle, {20, 20}));
    EXPECT_FALSE(ZoneNumberPlace::contains(kTriangle, {2, 2}));
    EXPECT_FALSE(ZoneNumberPlace::contains(kTriangle, {20, 31}));
}

} // namespace
