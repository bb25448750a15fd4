// Walls inclined at alpha (the wall back x = z tan(alpha), the soil on the side of positive x) in the Rankine
// field of level ground: the vertical stress q + gamma z and the horizontal K (q + gamma z), K = tan^2(45 -+
// phi / 2), on every plane. On the wall's plane its traction leans by the Rankine obliquity delta,
//     normal = (K cos^2 alpha + sin^2 alpha) (q + gamma z),   shear = sin alpha cos alpha (K - 1) (q + gamma
//     z),
// and with that delta 2 the net is the Rankine field. The force acts on the wall's length dz / cos(alpha):
//     E = K' (gamma h^2 / 2 + q h) / cos(alpha),   K' = the traction's size over (q + gamma z),
// while the weight coefficient stays referred to the depth (KGA = K').
#include "calc/CalcFixture.h"

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kRadian = std::numbers::pi / 180;
constexpr double kGamma = 20, kHeight = 1;

struct InclinedWall {
    int PTYP;
    double PH, AL, A1R;
};

std::string describe(const InclinedWall& w) {
    std::ostringstream s;
    s << (w.PTYP == 1 ? "active" : "passive") << " phi " << w.PH << " alpha " << w.AL << " q " << w.A1R;
    return s.str();
}

// The Rankine field on the wall's plane, per unit of vertical stress.
struct RankinePlane {
    double normal = 0, shear = 0;

    explicit RankinePlane(const InclinedWall& w) {
        const double K = std::pow(std::tan((45 + (w.PTYP == 1 ? -0.5 : 0.5) * w.PH) * kRadian), 2);
        const double a = w.AL * kRadian;
        normal = K * std::cos(a) * std::cos(a) + std::sin(a) * std::sin(a);
        shear = std::sin(a) * std::cos(a) * (K - 1);
    }
    double deltaDeg() const { return std::atan2(shear, normal) / kRadian; }
    double size() const { return std::hypot(normal, shear); }
};

// Active walls up to the inclination of the Rankine zone's slip lines (45 - phi / 2: 35 degrees at phi 20,
// 30 at phi 30, where the wall would be a slip line), passive ones to 30 degrees either way; weight alone
// and with a surcharge.
std::vector<InclinedWall> inclinedWalls() {
    std::vector<InclinedWall> walls;
    for (double A1R : {0.0, 10.0}) {
        for (double AL : {-30.0, -20.0, -10.0, 0.0, 10.0, 20.0, 30.0}) {
            walls.push_back({1, 20, AL, A1R});
            if (std::abs(AL) < 30) {
                walls.push_back({1, 30, AL, A1R});
            }
            walls.push_back({2, 30, AL, A1R});
        }
    }
    return walls;
}

// The input window's net (31 points 0.1 m apart, no overlap, changes of chi above 20 degrees asked about);
// any question fails the test.
class InclinedWalls : public CalcFixture {
protected:
    InclinedWalls() {
        set("E4", "DP", 0);
        set("E4", "WUE", 0.5);
        set("E4", "ZUCH", 20);
        substructures({{31, 0.1, 1, 1}});
        set("E3", "GAZ", kGamma);
        set("E2", "HB", kHeight);
    }
};

TEST_F(InclinedWalls, TheForceActsOnTheWallsLength) {
    for (const InclinedWall& w : inclinedWalls()) {
        SCOPED_TRACE(describe(w));
        const RankinePlane plane(w);
        set("E2", "PTYP", w.PTYP);
        set("E3", "PH", w.PH);
        set("E2", "AL", w.AL);
        set("E2", "A1R", w.A1R);
        set("E2", "DE2R", plane.deltaDeg());
        ASSERT_TRUE(calculate());
        const double E =
            plane.size() * (kGamma * kHeight * kHeight / 2 + w.A1R * kHeight) / std::cos(w.AL * kRadian);
        EXPECT_NEAR(a5("E"), E, 1e-5 * E);
        EXPECT_NEAR(a5("KGA"), plane.size(), 1e-5 * plane.size());
        // Every wall point carries the Rankine stresses of its depth, from which page 7 sums its parts.
        const auto wall =
            rows("SELECT A2.X, A2.Z, A3.SI2R, A3.TA2R FROM A3 JOIN A2 ON A2.ID = A3.ID AND A2.J = "
                 "A3.J WHERE A3.ID = 1 ORDER BY A3.I");
        ASSERT_GT(wall.size(), 10U);
        for (const auto& point : wall) {
            const double vertical = w.A1R + kGamma * point[1].asReal();
            EXPECT_NEAR(point[0].asReal(), point[1].asReal() * std::tan(w.AL * kRadian), 1e-6);
            EXPECT_NEAR(point[2].asReal(), plane.normal * vertical, 1e-5 * vertical);
            EXPECT_NEAR(-point[3].asReal(), plane.shear * vertical, 1e-5 * vertical);
        }
    }
}

} // namespace
