// Walls and footings in soil without friction (phi 0, cohesion c) that carries an adhesion AD on boundary 2,
// against the closed form of the undrained state: the wall's shear is AD, so the principal direction there
// is turned by psi from the smooth wall's, sin 2 psi = |AD| / c, the fan between the ground's state and the
// wall's turns by psi and the mean stress by 2 c psi on it. On a vertical wall under level ground the normal
// stress is q + gamma z -/+ c (1 + 2 psi + cos 2 psi) (active/passive; Prandtl's 2 + pi under a footing at
// psi 0), and the weight adds gamma z throughout: KGA = 1. Against its usual sense the adhesion turns the
// wall's direction back over region 1 by psi: a stress discontinuity through the singular point takes the
// fan's place, across which s jumps by 2 c sin psi for the fan's 2 c psi (or, with the overlap allowed, the
// fan overlaps region 1 by psi and keeps 2 c psi).
#include "calc/CalcFixture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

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

// The force on a wall of height h whose normal stress is n0 + gamma z and shear AD, its tension cut off: the
// traction summed as a vector over the compressive part, the normal stress's integral beside AD times the
// length it covers.
double cutOffForce(double n0, double AD, double h) {
    const double top = std::max(0.0, -n0 / kGamma);
    if (top >= h) {
        return 0;
    }
    const double nTop = n0 + kGamma * top, nEnd = n0 + kGamma * h;
    return std::hypot((nTop + nEnd) / 2 * (h - top), AD * (h - top));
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
        // KCAC took the traction's angle, which follows the surcharge too (active, AD -2: -2.153 for -2.181).
        EXPECT_NEAR(a5("KCAC"), cohesionShare(w), 1e-4);
        // KC2P was stored as 0 without friction.
        EXPECT_NEAR(a5("KC2P"), cohesionShare(w), 1e-4);
        EXPECT_NEAR(a5("E"), cutOffForce(n0, w.AD, 1), 0.01 * cutOffForce(n0, w.AD, 1) + 0.01);
    }
}

struct AgainstTheSense {
    int PTYP;
    double ratio; // |AD| / c, against the usual sense: AD > 0 on an active wall, < 0 on a passive one
    int DP;       // overlap allowed
    double q;
};

// Against the usual sense. Before, the wall's points of the net beyond the discontinuity settled on no state
// (active, AD 9: KGA -0.92, AD 10: -1.88; passive AD -10: 1.114) and the run came with the direction question
// and the note that the wall's state had not settled.
TEST_F(UndrainedWalls, AgainstTheUsualSenseFollowTheClosedForm) {
    std::vector<AgainstTheSense> cases;
    for (const int PTYP : {1, 2}) {
        // A soil without friction is refused without a load on the ground (q 0), whatever the adhesion.
        for (const double q : {1.0, kQ}) {
            for (const double ratio : {0.2, 0.5, 0.8, 0.9, 0.95, 0.99}) {
                cases.push_back({PTYP, ratio, 0, q});
            }
            // With the overlap allowed the fan overlaps region 1 by psi, at most 20 degrees: |AD| / c up to
            // sin 40 degrees.
            for (const double ratio : {0.2, 0.5, 0.6}) {
                cases.push_back({PTYP, ratio, 1, q});
            }
        }
    }
    set("E4", "NN2", 5);
    for (const auto& w : cases) {
        const double AD = (w.PTYP == 1 ? 1 : -1) * w.ratio * kC;
        std::ostringstream name;
        name << (w.PTYP == 1 ? "active" : "passive") << " AD " << AD << " DP " << w.DP << " q " << w.q;
        SCOPED_TRACE(name.str());
        set("E2", "PTYP", w.PTYP);
        set("E2", "AD", AD);
        set("E4", "DP", w.DP);
        set("E2", "A1R", w.q);
        const std::size_t before = dialogs.shown().size();
        ASSERT_TRUE(calculate());
        EXPECT_EQ(dialogs.shown().size(), before) << dialogs.shown().back().text;
        const double psi = std::asin(w.ratio) / 2;
        const double turn = w.DP == 1 ? 2 * psi : 2 * std::sin(psi);
        const double share = (w.PTYP == 1 ? -1 : 1) * (1 - turn + std::cos(2 * psi));
        EXPECT_EQ(a5("DK") != 0, w.DP == 0);
        const double n0 = w.q + kC * share;
        EXPECT_NEAR(cornerNormal(), n0, 1e-4 * kC);
        const auto wall = rows("SELECT A3.SI2R, A2.Z FROM A3 JOIN A2 ON A2.ID = A3.ID AND A2.J = A3.J WHERE "
                               "A3.ID = 1");
        ASSERT_GT(wall.size(), 10u);
        for (const auto& point : wall) {
            EXPECT_NEAR(point[0].asReal(), n0 + kGamma * point[1].asReal(), 1e-4 * kC);
        }
        EXPECT_NEAR(a5("KGA"), 1, 1e-4);
        // From 0.95 c on, the wall's points lie half a metre and more apart (a metre at 0.99 c, HB's whole
        // height): the force's trapezoids over the traction's magnitude there lie up to 2 % above its
        // integral.
        if (w.ratio <= 0.9) {
            EXPECT_NEAR(a5("E"), cutOffForce(n0, AD, 1), 0.01 * cutOffForce(n0, AD, 1) + 0.01);
        }
    }
}

// The full cohesion against the usual sense turns the wall's direction back by 45 degrees, so that the slip
// lines which would carry the state to the wall run along it: on an active wall the net's wall points came
// out millions of metres above the ground (E 9.66, KGA 0 for 26.2 and 1), on a passive one as far below it.
// The calculation refuses it as such, whether the overlap is allowed or not; the usual sense computes
// (FollowTheClosedFormUpToFullAdhesion). The adhesion it advises computes: two thirds of c, or half where the
// overlap allowed would turn the fan back by more than it gives coefficients for.
TEST_F(UndrainedWalls, TheFullCohesionAgainstTheUsualSenseIsRefusedAsSuch) {
    struct Refused {
        int PTYP;
        double AD;
        int DP;
    };
    for (const Refused& w : {Refused{1, 10, 0}, Refused{1, 10, 1}, Refused{2, -10, 0}, Refused{2, -10, 1}}) {
        SCOPED_TRACE(std::to_string(w.PTYP) + " AD " + std::to_string(w.AD) + " DP " + std::to_string(w.DP));
        set("E2", "PTYP", w.PTYP);
        set("E2", "AD", w.AD);
        set("E4", "DP", w.DP);
        if (w.PTYP == 3) {
            set("E2", "AL", -90);
        }
        EXPECT_FALSE(calculate());
        ASSERT_FALSE(dialogs.shown().empty());
        const std::string sign = w.AD > 0 ? "" : "-";
        EXPECT_EQ(
            dialogs.shown().back().text,
            "Berechnung nicht möglich: „a“ (Ränder › 2. Rand) ist " + sign +
                "10: eine Adhäsion gegen den üblichen Sinn in Höhe der Kohäsion c = 10 kann das Verfahren "
                "nicht berechnen, denn die Gleitlinien, die den Spannungszustand an die Wand tragen, "
                "laufen dann an ihr entlang; nur dem Betrag nach kleinere, etwa a = " +
                sign + (w.DP == 0 ? "6,7." : "5."));
    }
}

// Green's exact undrained solution of a strip footing whose load leans through the base's shear a:
// N_c = 1 + pi / 2 + arccos(|a| / c) + sqrt(1 - (a / c)^2), Prandtl's 2 + pi at a = 0 and 1 + pi / 2 at the
// sliding limit |a| = c.
double greensNc(double ratio) {
    const double r = std::abs(ratio);
    return 1 + std::numbers::pi / 2 + std::acos(r) + std::sqrt(1 - r * r);
}

// A level footing of width 2 m under its weight, a surcharge and an adhesion a on its base, in soil without
// friction: the load leans towards the net's edge where a < 0, the edge the footing fails towards, whose
// coefficient is Green's. Mirrored (a > 0) the net would give the other edge's larger value (a = 5: 5.531 for
// 4.484, a = 9: 5.697 for 3.458); the calculation refuses it and names the mirrored adhesion, which computes
// Green's value. The base's stress is uniform (the weight adds nothing without friction): the force on the
// footing is B hypot(q + c N_c, a).
TEST_F(UndrainedWalls, AFootingUnderAnAdhesionHasGreensCohesionCoefficient) {
    ASSERT_TRUE(db->exec("UPDATE E2 SET PTYP=3, AL=-90, HB=2").ok());
    const auto computesGreensValue = [&](double AD) {
        set("E2", "AD", AD);
        const auto before = dialogs.shown().size();
        ASSERT_TRUE(calculate());
        EXPECT_EQ(dialogs.shown().size(), before) << dialogs.shown().back().text;
        const double Nc = greensNc(AD / kC);
        EXPECT_NEAR(a5("KCAC"), Nc, 1e-4 * Nc);
        EXPECT_NEAR(a5("KCAF"), Nc, 1e-4 * Nc);
        EXPECT_NEAR(a5("KC2P"), Nc, 1e-4 * Nc);
        EXPECT_NEAR(a5("KGA"), 0, 1e-6);
        const double force = 2 * std::hypot(kQ + kC * Nc, AD);
        EXPECT_NEAR(a5("E"), force, 1e-4 * force);
    };
    for (int tenth = -9; tenth <= 9; ++tenth) {
        const double AD = tenth * kC / 10;
        SCOPED_TRACE("a / c " + std::to_string(tenth / 10.0));
        if (AD <= 0) {
            computesGreensValue(AD);
            continue;
        }
        set("E2", "AD", AD);
        const auto before = dialogs.shown().size();
        EXPECT_FALSE(calculate());
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        const std::string number = std::to_string(tenth);
        EXPECT_EQ(
            dialogs.shown().back().text,
            "Berechnung nicht möglich: „a“ (Ränder › 2. Rand) ist " + number +
                ": die Adhäsion neigt die Last von der Seite des Netzes weg, so versagt der Boden zuerst "
                "auf der anderen Seite des Fundaments, mit kleineren Beiwerten. Für diese Seite a = -" +
                number + " eingeben (die Last zum Netz hin geneigt).");
        computesGreensValue(-AD);
    }
}

// An adhesion of the whole cohesion is the limit at which the footing slides on its base: the base is a slip
// line, and at the edge the load leans towards the slip lines that would carry the state to it run along it
// (before, a = -c was refused as an adhesion "against the usual sense", and the net's base points came out
// 600 km apart). Refused in either sense; the advised 0.98 c towards the net computes Green's value.
TEST_F(UndrainedWalls, AFootingAtTheSlidingLimitIsRefusedAsSuch) {
    ASSERT_TRUE(db->exec("UPDATE E2 SET PTYP=3, AL=-90, HB=2").ok());
    for (const double AD : {-kC, kC}) {
        SCOPED_TRACE(AD);
        set("E2", "AD", AD);
        const auto before = dialogs.shown().size();
        EXPECT_FALSE(calculate());
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(
            dialogs.shown().back().text,
            "Berechnung nicht möglich: „a“ (Ränder › 2. Rand) ist " + std::string(AD < 0 ? "-" : "") +
                "10: eine Adhäsion in Höhe der Kohäsion c = 10 ist die Grenze, an der das Fundament auf "
                "seiner Sohle gleitet: die Sohle ist dann selbst eine Gleitlinie, und an der Kante, zu "
                "der sich die Last neigt, laufen die Gleitlinien, die den Spannungszustand an die Sohle "
                "tragen, an ihr entlang, sodass sich dort kein Netz aufbauen lässt. Das Verfahren "
                "berechnet nur dem Betrag nach kleinere Adhäsionen, etwa a = -9,8.");
    }
    set("E2", "AD", -9.8);
    const auto before = dialogs.shown().size();
    ASSERT_TRUE(calculate());
    EXPECT_EQ(dialogs.shown().size(), before);
    EXPECT_NEAR(a5("KCAC"), greensNc(0.98), 1e-4 * greensNc(0.98));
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
