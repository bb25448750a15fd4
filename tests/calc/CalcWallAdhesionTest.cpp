// Passive walls in cohesive soil with wall friction against its usual sense (a stress discontinuity through
// the singular point in place of the fan) and an adhesion of the user's own, from none to 1.25 times that of
// corresponding states. The wall's law, shear = AD + normal tan(delta 2), holds at the singular point too:
// its state beyond the discontinuity follows from the law at its own stress value. It followed from the
// direction the fan's stress value would have demanded: the first wall row broke the law (weightless, phi 30,
// delta 2 -20, c 10, AD 0: 19.696 where every row below carried 19.655), and with weight KGA was off by -2.5
// to +5.9 %.
//
// The independent values come from the reference solver (support/SlipLineReference.h) for the soil without
// cohesion under the further surcharge H = c / tan(phi), whose wall carries the adhesion AD - H tan(delta 2).
#include "calc/CalcFixture.h"
#include "support/SlipLineReference.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kC = 10;

struct AdhesionWall {
    double PH, DE2R, A1R, AD;
    int PTYP = 2;
};

std::string describe(const AdhesionWall& w) {
    std::ostringstream s;
    s << (w.PTYP == 1 ? "active" : "passive") << " phi " << w.PH << " delta2 " << w.DE2R << " a " << w.A1R
      << " AD " << w.AD;
    return s.str();
}

// phi 20 to 40, delta 2 a third and two thirds of phi against the usual sense, without and with a
// surcharge, c 10 and the adhesion 0 to 1.25 times c tan(delta 2) / tan(phi).
std::vector<AdhesionWall> adhesionWalls() {
    std::vector<AdhesionWall> walls;
    for (double PH : {20.0, 30.0, 40.0}) {
        for (double share : {-1.0 / 3, -2.0 / 3}) {
            for (double A1R : {0.0, 10.0}) {
                for (double part : {0.0, 0.25, 0.5, 0.75, 1.0, 1.25}) {
                    const double DE2R = share * PH;
                    walls.push_back(
                        {PH, DE2R, A1R, part * kC * std::tan(DE2R * kDegree) / std::tan(PH * kDegree)});
                }
            }
        }
    }
    return walls;
}

reference::SlipLineProblem referenceProblem(const AdhesionWall& w, double gamma) {
    const double H = kC / std::tan(w.PH * kDegree);
    reference::SlipLineProblem p;
    p.passive = w.PTYP == 2;
    p.phiDeg = w.PH;
    p.deltaDeg = w.DE2R;
    p.gamma = gamma;
    p.q = w.A1R + H;
    p.HB = 1;
    p.adhesion = w.AD - H * std::tan(w.DE2R * kDegree);
    return p;
}

reference::SlipLineNet referenceNet() {
    return reference::SlipLineNet::loadedWall();
}

// The stress on the wall at the singular point as the program stores it (P2R: the traction's magnitude with
// the sign of its normal part) from the reference's normal stress over cos(delta 2) of the soil without
// cohesion.
double wallStress(const AdhesionWall& w, double pWithoutCohesion) {
    const double normal = pWithoutCohesion * std::cos(w.DE2R * kDegree) - kC / std::tan(w.PH * kDegree);
    const double shear = w.AD + normal * std::tan(w.DE2R * kDegree);
    return std::copysign(std::hypot(normal, shear), normal);
}

class WallAdhesion : public CalcFixture {
protected:
    WallAdhesion() {
        windowNet();
        set("E2", "PTYP", 2);
        set("E2", "HB", 1);
        set("E3", "C", kC);
    }
    void calculateWall(const AdhesionWall& w, double GAZ) {
        set("E2", "DE2R", w.DE2R);
        set("E2", "A1R", w.A1R);
        set("E2", "AD", w.AD);
        set("E3", "PH", w.PH);
        set("E3", "GAZ", GAZ);
        ASSERT_TRUE(calculate());
        EXPECT_EQ(count("A5 WHERE ID=1 AND DK"), 1) << "a discontinuity";
    }
};

// Weightless: both sides of the straight discontinuity are uniform, so every wall row, the singular point's
// first, carries the reference's stress, and the discontinuity starts and ends in its direction (ALP1, ALP3
// from the z axis, the reference's below the level ground). The wall that pulls on the soil (phi 40, delta 2
// -26.67, no surcharge, 1.25 times: normal stress -0.99 kN/m², its shear within the contact's strength) was
// refused as an adhesion more than the soil transfers: the fan's stress meets no state of the law there,
// the stress beyond the discontinuity that replaces it does.
TEST_F(WallAdhesion, EveryWeightlessWallRowMeetsTheLaw) {
    int cases = 0;
    int inTension = 0;
    for (const auto& w : adhesionWalls()) {
        SCOPED_TRACE(describe(w));
        const auto solved = reference::solveSlipLineNet(referenceProblem(w, 0), referenceNet());
        ASSERT_TRUE(solved.discontinuity);
        const double expected = wallStress(w, solved.p0);
        calculateWall(w, 0);
        const auto wall = rows("SELECT P2R, SI2R, TA2R FROM A3 WHERE ID=1 ORDER BY I");
        ASSERT_GT(wall.size(), 2U);
        for (const auto& row : wall) {
            EXPECT_NEAR(row[0].asReal(), expected, 1e-5 * std::abs(expected));
            // The law, with the net's single-precision degree.
            const double normal = row[1].asReal();
            EXPECT_NEAR(-row[2].asReal(), w.AD + normal * std::tan(w.DE2R * 0.01745329238474369),
                        1e-9 * std::abs(expected));
        }
        inTension += wall.front()[1].asReal() < 0 ? 1 : 0;
        EXPECT_NEAR(90 - a5("ALP1"), solved.lineStartDeg, 1e-3);
        EXPECT_NEAR(a5("ALP3"), a5("ALP1"), 1e-9);
        ++cases;
    }
    EXPECT_EQ(cases, 72);
    EXPECT_EQ(inTension, 1);
    RecordProperty("Cases", cases);
}

// With weight (20 kN/m³, h 1 m) KGA within 1 % of the reference's converged value on the window's default
// net.
TEST_F(WallAdhesion, TheWeightCoefficientMatchesTheConvergedValue) {
    double worst = 0;
    int cases = 0;
    for (const auto& w : adhesionWalls()) {
        SCOPED_TRACE(describe(w));
        const auto problem = referenceProblem(w, 20);
        calculateWall(w, 20);
        const double converged = reference::convergedKGA(problem, referenceNet(), 2).value;
        EXPECT_NEAR(a5("KGA"), converged, 0.01 * converged);
        worst = std::max(worst, std::abs(a5("KGA") / converged - 1));
        ++cases;
    }
    EXPECT_EQ(cases, 72);
    RecordProperty("Cases", cases);
    RecordProperty("LargestDifferencePercent", std::to_string(worst * 100));
}

// Beyond the sweep, 1.5 to 3 times the adhesion of corresponding states, on passive and active walls against
// the usual sense: the calculation refuses only the walls for which the reference finds no field either (no
// discontinuity joins the states at the singular point with a state that meets the wall's law), with the
// refusal of an adhesion more than the soil transfers; the walls it computes carry the reference's stress on
// every weightless wall row and its KGA with weight, within 1 % or, where the adhesion leaves the weight next
// to no share of the stress, 0.001. Active walls whose fan meets no state of the law at region 1's stress
// were refused before although the discontinuity in its place meets one (12 of the 25 active walls computed
// here).
TEST_F(WallAdhesion, OnlyAnAdhesionWithoutAFieldIsRefused) {
    int computed = 0;
    int refused = 0;
    for (const int PTYP : {2, 1}) {
        for (double PH : {20.0, 30.0, 40.0}) {
            for (double share : {1.0 / 3, 2.0 / 3}) {
                for (double A1R : {0.0, 10.0}) {
                    for (double part : {1.5, 2.0, 3.0}) {
                        const double DE2R = (PTYP == 2 ? -share : share) * PH;
                        const AdhesionWall w{PH, DE2R, A1R,
                                             part * kC * std::tan(DE2R * kDegree) / std::tan(PH * kDegree),
                                             PTYP};
                        SCOPED_TRACE(describe(w));
                        std::optional<reference::SlipLineResult> solved;
                        try {
                            solved = reference::solveSlipLineNet(referenceProblem(w, 0), referenceNet());
                        } catch (const std::invalid_argument&) {
                            // No straight discontinuity joins the weightless states.
                        }
                        set("E2", "PTYP", PTYP);
                        set("E2", "DE2R", w.DE2R);
                        set("E2", "A1R", w.A1R);
                        set("E2", "AD", w.AD);
                        set("E3", "PH", w.PH);
                        set("E3", "GAZ", 0);
                        if (!solved || !solved->lawMet) {
                            dialogs.expectMessage("Berechnung nicht möglich: „a“ (Ränder › 2. Rand) ist ",
                                                  platform::MsgResult::Ok);
                            EXPECT_FALSE(calculate());
                            EXPECT_NE(dialogs.shown().back().text.find("so viel Adhäsion"),
                                      std::string::npos);
                            ++refused;
                            continue;
                        }
                        calculateWall(w, 0);
                        const double expected = wallStress(w, solved->p0);
                        for (const auto& row : rows("SELECT P2R FROM A3 WHERE ID=1")) {
                            EXPECT_NEAR(row[0].asReal(), expected, 1e-5 * std::abs(expected));
                        }
                        calculateWall(w, 20);
                        const double converged =
                            reference::convergedKGA(referenceProblem(w, 20), referenceNet(), 2).value;
                        EXPECT_NEAR(a5("KGA"), converged, std::max(0.01 * converged, 0.001));
                        ++computed;
                    }
                }
            }
        }
    }
    // Both sides of the border within the table.
    EXPECT_EQ(computed, 18 + 25);
    EXPECT_EQ(refused, 18 + 11);
}

} // namespace
