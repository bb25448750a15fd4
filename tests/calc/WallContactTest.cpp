// The wall's law on boundary 2 (WallContact) and the force it sums (WallForce).
#include "calc/WallContact.h"
#include "calc/AngleRoutines.h"
#include "calc/WallForce.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using calc::WallContact;
using calc::WallStress;

constexpr double kDeg = std::numbers::pi / 180;

// An active wall, phi 30, c 10 (H = c / tan(phi) = 17.32), delta 2 -20.
const double kH = 10 / std::tan(30 * kDeg);
WallContact activeWall(double AD) {
    return WallContact(30 * kDeg, -20 * kDeg, AD, kH, 0, 1);
}

// Where the law holds, the shear is AD + normal tan(delta 2) and the state's circle passes through the
// traction: (normal + H - S)^2 + shear^2 = (S sin(phi))^2.
TEST(WallContact, TheTractionFollowsTheLawOnTheStatesCircle) {
    for (const double AD : {0.0, -6.304, 3.0}) {
        for (const double S : {30.0, 60.0, 200.0}) {
            SCOPED_TRACE(testing::Message() << "AD " << AD << " S " << S);
            const auto state = activeWall(AD).at(S);
            ASSERT_TRUE(state.exists);
            const auto& t = state.traction;
            if (state.smooth) {
                EXPECT_EQ(t.shear, 0);
                EXPECT_NEAR(t.normal, S * 0.5 - kH, 1e-9);
                continue;
            }
            EXPECT_NEAR(t.shear, AD + t.normal * std::tan(-20 * kDeg), 1e-9);
            EXPECT_NEAR(std::pow(t.normal + kH - S, 2) + t.shear * t.shear, std::pow(S / 2, 2), 1e-7 * S * S);
        }
    }
}

// Friction never acts against its sense on a contact in tension: without adhesion a cohesive soil that
// pulls on the wall (S below H / (1 - sin(phi))) leaves it smooth; the adhesion of corresponding states,
// c tan(delta 2) / tan(phi), keeps the shear in its sense down to the soil's full tension.
TEST(WallContact, AContactInTensionCarriesNoReversedFriction) {
    const double S = 20; // the smooth normal stress S (1 - sin(phi)) - H = -7.32
    const auto plain = activeWall(0).at(S);
    EXPECT_TRUE(plain.exists);
    EXPECT_TRUE(plain.smooth);
    EXPECT_EQ(plain.chi, 0);
    EXPECT_NEAR(plain.traction.normal, -7.3205, 1e-4);
    const double AD = 10 * std::tan(-20 * kDeg) / std::tan(30 * kDeg);
    for (const double s : {1.0, 5.0, 20.0, 34.6}) {
        const auto corresponding = activeWall(AD).at(s);
        EXPECT_TRUE(corresponding.exists);
        EXPECT_FALSE(corresponding.smooth) << s;
        EXPECT_LE(corresponding.traction.shear, 0) << s;
    }
    // In compression the law holds whatever its sign, and an adhesion beyond the circle has no state.
    EXPECT_FALSE(activeWall(0).at(100).smooth);
    EXPECT_FALSE(activeWall(-100).at(40).exists);
}

// A fully rough wall, |delta 2| = phi, with the adhesion of corresponding states, AD = c in the sense of
// delta 2: the wall's plane carries the soil's whole strength, shear = (normal + H) tan(phi), at every stress
// value. The angles as the net takes them (the single-precision degree); the shift of the adhesion against H
// vanishes but for rounding, whose sign left no state at all for the active wall (phi 40, c 10). A little
// more adhesion has none.
TEST(WallContact, AFullyRoughWallCarriesTheAdhesionOfCorrespondingStates) {
    const double phi = 40 * calc::kDegreeFactor;
    const double H = 10 / (std::sin(phi) / std::cos(phi));
    for (const int PTYP : {1, 2}) {
        const double sense = PTYP == 1 ? -1.0 : 1.0;
        for (const double S : {1.0, 15.0, 100.0}) {
            SCOPED_TRACE(testing::Message() << "PTYP " << PTYP << " S " << S);
            const auto state =
                WallContact(phi, sense * phi, sense * 10, H, 0, static_cast<std::int16_t>(PTYP)).at(S);
            ASSERT_TRUE(state.exists);
            EXPECT_FALSE(state.smooth);
            const auto& t = state.traction;
            EXPECT_NEAR(t.shear, sense * (t.normal + H) * std::tan(phi), 1e-9 * S);
        }
        EXPECT_FALSE(WallContact(phi, sense * phi, sense * 10.01, H, 0, static_cast<std::int16_t>(PTYP))
                         .at(100)
                         .exists);
    }
}

struct ForceCase {
    const char* what;
    double normal0, shear0, normal1, shear1;
    // The integrals over the compressive part of the traction's magnitude, its normal stress and its shear.
    double magnitude, normal, shear;
};

// The magnitude of a traction linear from (n0, s0) to (n1, s1) over a length, summed in fine steps.
double summedMagnitude(double n0, double s0, double n1, double s1, double length) {
    constexpr int parts = 100000;
    double sum = 0;
    for (int k = 0; k < parts; ++k) {
        const double u = (k + 0.5) / parts;
        sum += std::hypot(n0 + (n1 - n0) * u, s0 + (s1 - s0) * u);
    }
    return sum * length / parts;
}

// The force between two wall points a metre of depth apart: the integral of the traction's magnitude
// (linear where the traction keeps its direction, bent where the shear keeps it from 0) and of its parts,
// the compressive part alone, from where the normal stress vanishes, where the wall is in tension, and
// never negative. Along a wall inclined at alpha each is 1 / cos(alpha) times that over the depth, and the
// force is the traction summed as a vector: less than the magnitude's integral where the traction turns.
TEST(WallForce, TheTensionIsCutOff) {
    const ForceCase cases[] = {
        {"both pressed, one direction", 3, 4, 6, 8, 7.5, 4.5, 6},
        {"both pressed", 3, 4, 6, 2, summedMagnitude(3, 4, 6, 2, 1), 4.5, 3},
        {"both pulled", -3, -1, -6, -2, 0, 0, 0},
        {"pulled, then pressed", -2, 1, 2, 3, summedMagnitude(0, 2, 2, 3, 0.5), 0.5, 1.25},
        {"pressed, then pulled", 2, 3, -2, 1, summedMagnitude(2, 3, 0, 2, 0.5), 0.5, 1.25},
        {"through no traction", -2, -1, 2, 1, (0 + std::hypot(2.0, 1.0)) / 2 * 0.5, 0.5, 0.25},
        {"no stress", 0, 0, 0, 0, 0, 0, 0},
    };
    for (const double alphaDeg : {0.0, -20.0, 30.0}) {
        const double stretch = 1 / std::cos(alphaDeg * kDeg);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", alpha " << alphaDeg);
            calc::WallForce force;
            force.add(WallStress{1, {c.normal0, c.shear0}}, WallStress{2, {c.normal1, c.shear1}}, stretch);
            EXPECT_NEAR(force.magnitude, c.magnitude * stretch, 1e-9);
            EXPECT_NEAR(force.normal, c.normal * stretch, 1e-12);
            EXPECT_NEAR(force.shear, c.shear * stretch, 1e-12);
            EXPECT_NEAR(force.resultant(), std::hypot(c.normal, c.shear) * stretch, 1e-12);
            EXPECT_LE(force.resultant(), force.magnitude + 1e-9);
        }
    }
}

// The weight's part of the traction is its change from the corner's; along the law of the wall it is the
// change of the normal stress over cos(delta 2), whatever the adhesion.
TEST(WallForce, TheWeightPartIsTheChangeFromTheCorner) {
    const double tanDelta = std::tan(20 * kDeg);
    for (const double AD : {0.0, 6.3, -4.0}) {
        const calc::WallTraction corner{-10, AD - 10 * tanDelta};
        const calc::WallTraction below{15, AD + 15 * tanDelta};
        EXPECT_NEAR(calc::weightPart(corner, below), 25 / std::cos(20 * kDeg), 1e-12) << AD;
        EXPECT_NEAR(calc::weightPart(below, corner), -25 / std::cos(20 * kDeg), 1e-12) << AD;
    }
}

} // namespace
