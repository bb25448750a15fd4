#include "calc/LineForces.h"
#include "calc/RuntimeFault.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using calc::LinePoint;

constexpr float kPi = 3.1415925F;

// Every point with the same principal stresses; chi in degrees from the z axis towards x.
std::vector<LinePoint> line(const std::vector<std::pair<float, float>>& xz, float SI1, float SI3, float CHI) {
    std::vector<LinePoint> points;
    for (const auto& [x, z] : xz) {
        points.push_back({x, z, SI1, SI3, CHI});
    }
    return points;
}

TEST(LineForces, SegmentDirectionsFollowTheTable) {
    struct Case {
        float dx, dz, alpha;
    };
    const Case cases[] = {
        {1, 0, 2 * kPi},       // along +x: 2 pi, not 0
        {-1, 0, kPi},          // along -x
        {0, 0, 3 * kPi / 2},   // two coincident points
        {0, 1, kPi / 2},       // straight down
        {0, -1, 3 * kPi / 2},  // straight up
        {1, 1, kPi / 4},       // down and right
        {1, -1, 7 * kPi / 4},  // up and right
        {-1, 1, 3 * kPi / 4},  // down and left
        {-1, -1, 5 * kPi / 4}, // up and left
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(calc::segmentDirection(c.dx, c.dz), c.alpha, 1e-6) << c.dx << ", " << c.dz;
    }
}

// sigma1 100, sigma3 50, sigma1 vertical (chi 0): a horizontal line carries the major, a vertical line the
// minor principal stress, both without shear.
TEST(LineForces, StressOnAHorizontalAndAVerticalSegment) {
    const auto horizontal = calc::evaluateLine(line({{0, 0}, {1, 0}}, 100, 50, 0));
    const auto vertical = calc::evaluateLine(line({{0, 0}, {0, 1}}, 100, 50, 0));
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_NEAR(horizontal.sigma[k], 100, 1e-4);
        EXPECT_NEAR(horizontal.tau[k], 0, 1e-4);
        EXPECT_NEAR(vertical.sigma[k], 50, 1e-4);
        EXPECT_NEAR(vertical.tau[k], 0, 1e-4);
    }
    // Tractions normal to the line, of the normal stress's size.
    EXPECT_NEAR(horizontal.P[0], 100, 1e-3);
    EXPECT_NEAR(horizontal.PX[0], 0, 1e-3);
    EXPECT_NEAR(std::abs(horizontal.PZ[0]), 100, 1e-3);
    EXPECT_NEAR(std::abs(vertical.PX[1]), 50, 1e-3);
    EXPECT_NEAR(vertical.PZ[1], 0, 1e-3);
    // The resultant of a unit length.
    EXPECT_NEAR(horizontal.resultant.PRES, 100, 1e-3);
    EXPECT_NEAR(vertical.resultant.PRES, 50, 1e-3);
    EXPECT_NEAR(horizontal.resultant.XSRES, 0.5, 1e-5);
    EXPECT_NEAR(vertical.resultant.ZSRES, 0.5, 1e-5);
}

TEST(LineForces, ShearFollowsTheAngleBetweenLineAndPrincipalDirection) {
    // chi 45 degrees: on a horizontal line sigma = (s1 + s3) / 2, |tau| = (s1 - s3) / 2.
    const auto r = calc::evaluateLine(line({{0, 0}, {2, 0}}, 100, 50, 45));
    EXPECT_NEAR(r.sigma[0], 75, 1e-3);
    EXPECT_NEAR(std::abs(r.tau[0]), 25, 1e-3);
    EXPECT_NEAR(r.P[0], std::sqrt(75.0 * 75.0 + 25.0 * 25.0), 1e-3);
}

// A line of fewer than two points has no segment: zero tractions and a zero resultant, no failure.
TEST(LineForces, LinesOfNoneOrOnePointHaveNoForce) {
    const auto none = calc::evaluateLine({});
    EXPECT_TRUE(none.PX.empty());
    EXPECT_EQ(none.resultant.PRES, 0);
    const auto one = calc::evaluateLine(line({{1, 2}}, 100, 50, 0));
    ASSERT_EQ(one.P.size(), 1u);
    EXPECT_EQ(one.P[0], 0);
    EXPECT_EQ(one.PX[0], 0);
    EXPECT_EQ(one.resultant.PXRES, 0);
    EXPECT_EQ(one.resultant.XSRES, 0);
}

// The triangle of a linearly growing pressure on a vertical wall: resultant at two thirds of the height.
// Every segment is vertical; the line of action is met on the second segment.
TEST(LineForces, VerticalWallWithTriangularPressure) {
    std::vector<LinePoint> points;
    for (int k = 0; k <= 2; ++k) {
        const float z = static_cast<float>(k);
        points.push_back({0, z, 10 * z, 10 * z, 0});
    }
    const auto r = calc::evaluateLine(points);
    EXPECT_NEAR(r.resultant.PRES, 20, 1e-3); // (0 + 10) / 2 + (10 + 20) / 2
    EXPECT_NEAR(std::abs(r.resultant.PXRES), 20, 1e-3);
    EXPECT_NEAR(r.resultant.ZPRES, 1.25, 1e-4); // trapezoid moments: (5 * 0.5 + 15 * 1.5) / 20
    EXPECT_NEAR(r.resultant.XSRES, 0, 1e-6);
    EXPECT_NEAR(r.resultant.ZSRES, 1.25, 1e-5);
}

TEST(LineForces, HorizontalResultantAndVerticalResultantGetAPointOnTheirLine) {
    // Isotropic pressure on a vertical line: the resultant is horizontal.
    const auto wall = calc::evaluateLine(line({{0, 0}, {0, 1}, {0, 3}}, 10, 10, 0));
    EXPECT_NEAR(std::abs(wall.resultant.PXRES), 30, 1e-3);
    EXPECT_NEAR(wall.resultant.ZPRES, 1.5, 1e-4);
    EXPECT_NEAR(wall.resultant.XSRES, 0, 1e-6);
    EXPECT_NEAR(wall.resultant.ZSRES, 1.5, 1e-5);
    // On a horizontal line it is vertical.
    const auto ground = calc::evaluateLine(line({{0, 0}, {1, 0}, {4, 0}}, 10, 10, 0));
    EXPECT_NEAR(std::abs(ground.resultant.PZRES), 40, 1e-3);
    EXPECT_NEAR(ground.resultant.XPRES, 2, 1e-4);
    EXPECT_NEAR(ground.resultant.XSRES, 2, 1e-5);
    EXPECT_NEAR(ground.resultant.ZSRES, 0, 1e-6);
}

TEST(LineForces, LineOfActionMissingEverySegmentLeavesTheCrossingAtZero) {
    // Pressure 10, 0 and tension 8 along a horizontal line: the segment forces 5 and -4 have their line of
    // action at x = -3.5, off the line.
    std::vector<LinePoint> points{{0, 0, 10, 10, 0}, {1, 0, 0, 0, 0}, {2, 0, -8, -8, 0}};
    const auto r = calc::evaluateLine(points);
    EXPECT_NEAR(r.resultant.PZRES, 1, 1e-4);
    EXPECT_NEAR(r.resultant.XPRES, -3.5, 1e-3);
    EXPECT_EQ(r.resultant.XSRES, 0);
    EXPECT_EQ(r.resultant.ZSRES, 0);
}

// A horizontal segment (direction 2 pi) followed by one that descends slightly (direction just above 0):
// the direction at the joint lies on the x axis, not opposite to it, so the traction there points the same
// way as at its neighbours.
TEST(LineForces, DirectionAcrossThePositiveXAxisInEitherOrder) {
    for (const auto& xz : {std::vector<std::pair<float, float>>{{0, 0}, {1, 0}, {2, 0.01F}},
                           std::vector<std::pair<float, float>>{{0, 0}, {1, 0.01F}, {2, 0.01F}}}) {
        const auto r = calc::evaluateLine(line(xz, 10, 10, 0));
        EXPECT_GT(r.PZ[0] * r.PZ[1], 0);
        EXPECT_GT(r.PZ[1] * r.PZ[2], 0);
    }
}

TEST(LineForces, PIsTheMagnitudeOfTheSinglePrecisionComponents) {
    const auto r = calc::evaluateLine(line({{0, 0}, {1, 0.3F}, {2, 0.1F}}, 87.3F, 21.9F, 17));
    for (std::size_t k = 0; k < r.P.size(); ++k) {
        const double px = r.PX[k];
        const double pz = r.PZ[k];
        EXPECT_EQ(r.P[k], std::sqrt(pz * pz + px * px));
    }
}

TEST(LineForces, OverflowIsARunTimeFailure) {
    EXPECT_THROW(calc::evaluateLine(line({{0, 0}, {1e30F, 0}}, 1e30F, 1e30F, 0)), calc::RuntimeFault);
}

} // namespace
