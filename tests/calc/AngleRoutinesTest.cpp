/*
 * Pins the arcsine, the two sign helpers and the clamp that keeps a sine ratio off ±1, where the
 * arcsine fails instead of returning a value.
 */
#include "calc/AngleRoutines.h"

#include "vb/VbError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(AngleRoutines, ArcsineAndSignTable) {
    EXPECT_NEAR(*calc::ARCSIN(0.5), 0.5235987755982989, 1e-15);
    EXPECT_NEAR(*calc::ARCSIN(-0.5), -0.5235987755982989, 1e-15);
    EXPECT_EQ(*calc::ARCSIN(0), 0);
    // The ends ±1 and arguments beyond them fail with different error numbers, so a change to the
    // formula must keep the two cases apart.
    const struct {
        double x;
        int error;
    } failures[] = {{1.0, vb::kDivisionByZero}, {-1.0, vb::kDivisionByZero}, {1.5, vb::kInvalidCall}};
    for (const auto& c : failures) {
        const auto r = calc::ARCSIN(c.x);
        ASSERT_FALSE(r.ok()) << c.x;
        EXPECT_EQ(r.error().number, c.error) << c.x;
    }

    // Zero counts as positive. The second argument's sign multiplies the first and does not
    // replace it: -3 with 0 stays -3.
    EXPECT_EQ(calc::VZUEBERTRAG(1, 0), 1);
    EXPECT_EQ(calc::VZUEBERTRAG(1, 2.5), 1);
    EXPECT_EQ(calc::VZUEBERTRAG(1, -0.001), -1);
    EXPECT_EQ(calc::VZUEBERTRAG(-3, 0), -3);
    EXPECT_EQ(calc::VORZEICHEN(0), 1);
    EXPECT_EQ(calc::VORZEICHEN(-1E-300), -1);
    EXPECT_EQ(calc::VORZEICHEN(7), 1);
}

TEST(AngleRoutines, SineGuardKeepsTheSign) {
    EXPECT_EQ(calc::kSineClamp, std::sqrt(0.999999));
    EXPECT_NEAR(calc::kSineClamp, 0.999999499999875, 1e-15);
    const double clamp = calc::kSineClamp;
    // The inputs straddle the clamp of about 0.9999995: 0.9999994 passes unchanged, 0.9999996 is
    // cut back, and negative ratios mirror this.
    const struct {
        double in;
        double out;
    } cases[] = {{0.5, 0.5},
                 {-0.5, -0.5},
                 {0.9999994, 0.9999994},
                 {0.9999996, clamp},
                 {1.0, clamp},
                 {1.7, clamp},
                 {-0.9999996, -clamp},
                 {-1.0, -clamp},
                 {-2.0, -clamp},
                 {-0.9999994, -0.9999994}};
    for (const auto& c : cases) {
        EXPECT_EQ(calc::guardSine(c.in), c.out) << c.in;
    }
    // The guarded value always has an arcsine, of the ratio's sign.
    EXPECT_LT(*calc::ARCSIN(calc::guardSine(-1.0)), -1.56);
}

} // namespace
