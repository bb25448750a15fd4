// Walls and footings in soil without friction (phi 0, cohesion c) that carries an adhesion AD on boundary 2,
// against the closed form of the undrained state: the wall's shear is AD, so the principal direction there
// is turned by psi from the smooth wall's, sin 2 psi = |AD| / c, the fan between the ground's state and the
// wall's turns by psi and the mean stress by 2 c psi on it. On a vertical wall under level ground the normal
// stress is q + gamma z -/+ c (1 + 2 psi + cos 2 psi) (active/passive; Prandtl's 2 + pi under a footing at
// psi 0), and the weight adds gamma z throughout: KGA = 1.
#include "calc/CalcFixture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

namespace {

constexpr double kC = 10, kQ = 10, kGamma = 20;

struct UndrainedWall {
    int PTYP;
    double AD; // in the usual sense: negative on an active wall, positive on a passive one
};

std::string describe(const UndrainedWall& w) {
    std::ostringstream s;
    s << (w.PTYP == 1 ? "active" : "passive") << " AD " << w.AD;
    return s.str();
}

// The cohesion's share of the normal stress on the wall, over c.
double cohesionShare(const UndrainedWall& w) {
    const double twoPsi = std::asin(std::abs(w.AD) / kC);
    return (w.PTYP == 1 ? -1 : 1) * (1 + twoPsi + std::cos(twoPsi));
}

// The force on a wall of height h whose normal stress is n0 + gamma z and shear AD, its tension cut off.
double cutOffForce(double n0, double AD, double h) {
    const double top = std::max(0.0, -n0 / kGamma);
    if (top >= h) {
        return 0;
    }
    // The magnitude hypot(n, AD) integrated over n from n(top) to n(h), divided by gamma.
    const auto primitive = [AD](double n) {
        const double r = std::hypot(n, AD);
        return (n * r + AD * AD * std::asinh(n / std::max(std::abs(AD), 1e-300))) / 2;
    };
    const double nTop = n0 + kGamma * top, nEnd = n0 + kGamma * h;
    return AD == 0 ? (nTop + nEnd) / 2 * (h - top) : (primitive(nEnd) - primitive(nTop)) / kGamma;
}

class UndrainedWalls : public CalcFixture {
protected:
    UndrainedWalls() {
        dialogs.setFailureHandler([](const std::string&) {});
        dialogs.answerEverything(platform::MsgResult::Ok);
        set("E3", "PH", 0);
        set("E3", "C", kC);
        set("E3", "GAZ", kGamma);
        set("E2", "A1R", kQ);
        set("E2", "DE2R", 0);
        substructures({{31, 0.1, 1, 1}});
        // Along the wall the state settles slowly near |AD| = c: on the default 5 passes the calculation says
        // so, and E of full adhesion lies 3.5 % high.
        set("E4", "NN2", 20);
    }
    double cornerNormal() { return value("SELECT SI2R FROM A3 WHERE ID=1 ORDER BY I LIMIT 1"); }
};

TEST_F(UndrainedWalls, FollowTheClosedFormUpToFullAdhesion) {
    const UndrainedWall walls[] = {{1, 0}, {1, -2}, {1, -5}, {1, -9}, {1, -10},
                                   {2, 0}, {2, 2},  {2, 5},  {2, 9},  {2, 10}};
    for (const auto& w : walls) {
        SCOPED_TRACE(describe(w));
        set("E2", "PTYP", w.PTYP);
        set("E2", "AD", w.AD);
        ASSERT_TRUE(calculate());
        const double n0 = kQ + kC * cohesionShare(w);
        EXPECT_NEAR(cornerNormal(), n0, 1e-4 * kC);
        // Before, the corner's passes stopped short near |AD| = c (active, AD -9: -16.22 for -15.56) or
        // settled on a fan of twice the angle (AD -10: -32.9 for -15.71, KGA 2.67).
        EXPECT_NEAR(a5("KGA"), 1, 0.015);
        EXPECT_NEAR(a5("KCAF"), cohesionShare(w), 1e-4);
        // KC2P was stored as 0 without friction.
        EXPECT_NEAR(a5("KC2P"), cohesionShare(w), 1e-4);
        EXPECT_NEAR(a5("E"), cutOffForce(n0, w.AD, 1), 0.01 * cutOffForce(n0, w.AD, 1) + 0.01);
    }
}

// Under a smooth footing (AD 0) Prandtl's N_c = 2 + pi, also from the net's corner stress.
TEST_F(UndrainedWalls, AFootingHasPrandtlsCohesionCoefficient) {
    ASSERT_TRUE(db->exec("UPDATE E2 SET PTYP=3, AL=-90, AD=0; UPDATE E3 SET GAZ=0").ok());
    ASSERT_TRUE(calculate());
    EXPECT_NEAR(a5("KC2P"), 2 + std::numbers::pi, 1e-5);
    EXPECT_NEAR(a5("KCAF"), 2 + std::numbers::pi, 1e-5);
}

// An adhesion above the cohesion is more than the soil carries at the wall, and is refused as that (it was
// refused as a net that cannot be built, with the advice of a finer net, which refused again).
TEST_F(UndrainedWalls, AnAdhesionAboveTheCohesionIsRefusedAsSuch) {
    for (const UndrainedWall& w : {UndrainedWall{1, -12}, UndrainedWall{2, 12}, UndrainedWall{1, 10.5}}) {
        SCOPED_TRACE(describe(w));
        set("E2", "PTYP", w.PTYP);
        set("E2", "AD", w.AD);
        EXPECT_FALSE(calculate());
        ASSERT_FALSE(dialogs.shown().empty());
        EXPECT_NE(
            dialogs.shown().back().text.find("so viel Adhäsion kann der Boden an der Wand nicht übertragen"),
            std::string::npos)
            << dialogs.shown().back().text;
    }
}

} // namespace
