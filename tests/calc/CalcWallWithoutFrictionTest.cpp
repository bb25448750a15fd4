// Walls and footings without friction on boundary 2 (delta 2 = 0) in cohesive soil with friction, carrying an
// adhesion AD: the wall's law, shear = AD + normal tan(delta 2), is shear = AD there. The adhesion used to
// vanish (the law was skipped below |delta 2| 1e-5): active phi 20, c 10, a 10 gave KGA 0.4903 and a wall
// shear of 0 for AD -5, 0 and +5 alike.
//
// The independent values come from the reference solver (support/SlipLineReference.h) by corresponding
// states: the soil without cohesion under the further surcharge H = c / tan(phi), whose wall carries the
// adhesion AD - H tan(delta 2) = AD; the cohesive wall's normal stress is that soil's less H.
#include "calc/CalcFixture.h"
#include "support/SlipLineReference.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kRadian = std::numbers::pi / 180;
constexpr double kC = 10, kQ = 10, kGamma = 20;

struct FrictionlessWall {
    int PTYP;
    double PH, AD;
};

std::string describe(const FrictionlessWall& w) {
    std::ostringstream s;
    s << (w.PTYP == 1 ? "active" : w.PTYP == 2 ? "passive" : "footing") << " phi " << w.PH << " AD " << w.AD;
    return s.str();
}

// Both senses of the adhesion on walls (against the usual one a discontinuity takes the fan's place), within
// what an active wall carries at phi 40 (3.16, AdhesionBeyondTheSoilsStrengthIsRefused); a footing's leaning
// towards the net's side, the edge it fails towards.
std::vector<FrictionlessWall> frictionlessWalls() {
    std::vector<FrictionlessWall> walls;
    for (double PH : {20.0, 30.0, 40.0}) {
        for (double AD : {-3.0, -1.5, 1.5, 3.0}) {
            walls.push_back({1, PH, AD});
            walls.push_back({2, PH, AD});
            if (AD < 0) {
                walls.push_back({3, PH, AD});
            }
        }
    }
    return walls;
}

double heightOf(const FrictionlessWall& w) {
    return w.PTYP == 3 ? 0.8 : 1.0;
}

reference::SlipLineProblem referenceProblem(const FrictionlessWall& w, double gamma) {
    reference::SlipLineProblem p;
    p.passive = w.PTYP != 1;
    p.footing = w.PTYP == 3;
    p.alphaDeg = w.PTYP == 3 ? -90 : 0;
    p.phiDeg = w.PH;
    p.gamma = gamma;
    p.q = kQ + kC / std::tan(w.PH * kRadian);
    p.HB = heightOf(w);
    p.adhesion = w.AD;
    return p;
}

reference::SlipLineNet referenceNet() {
    return reference::SlipLineNet::loadedWall();
}

// The force on a wall from the reference's stresses: its normal stress (that of the soil without cohesion
// less H) integrated over the compressive part beside the adhesion over that length, summed as a vector.
double referenceForce(const FrictionlessWall& w, const reference::SlipLineResult& solved) {
    const double H = kC / std::tan(w.PH * kRadian);
    const double h = heightOf(w);
    double normal = 0, length = 0;
    for (std::size_t i = 1; i < solved.wall.size() && solved.wall[i - 1].distance < h; ++i) {
        auto a = solved.wall[i - 1];
        auto b = solved.wall[i];
        if (b.distance > h) {
            b.p = a.p + (b.p - a.p) * (h - a.distance) / (b.distance - a.distance);
            b.distance = h;
        }
        double na = a.p - H, nb = b.p - H;
        if (na < 0 && nb < 0) {
            continue;
        }
        if (na < 0 || nb < 0) {
            const double zero = a.distance + (b.distance - a.distance) * na / (na - nb);
            (na < 0 ? a.distance : b.distance) = zero;
            (na < 0 ? na : nb) = 0;
        }
        normal += (na + nb) / 2 * (b.distance - a.distance);
        length += b.distance - a.distance;
    }
    return std::hypot(normal, w.AD * length);
}

// The input window's net, any question failing the test, with the adhesion's inputs.
class WallsWithoutFriction : public CalcFixture {
protected:
    WallsWithoutFriction() {
        set("E4", "DP", 0);
        set("E4", "WUE", 0.5);
        set("E4", "ZUCH", 20);
        substructures({{31, 0.1, 1, 1}});
        set("E2", "DE2R", 0);
        set("E2", "A1R", kQ);
        set("E3", "C", kC);
    }
    void calculateWall(const FrictionlessWall& w, double GAZ) {
        set("E2", "PTYP", w.PTYP);
        set("E2", "AL", w.PTYP == 3 ? -90 : 0);
        set("E2", "HB", heightOf(w));
        set("E2", "AD", w.AD);
        set("E3", "PH", w.PH);
        set("E3", "GAZ", GAZ);
        ASSERT_TRUE(calculate());
    }
    // Every stored wall point carries the shear AD (TA2R holds it negated).
    void expectTheAdhesionOnEveryWallPoint(const FrictionlessWall& w) {
        const auto wall = rows("SELECT TA2R FROM A3 WHERE ID=1 ORDER BY I");
        ASSERT_GT(wall.size(), 10U);
        for (const auto& row : wall) {
            EXPECT_NEAR(-row[0].asReal(), w.AD, 1e-9);
        }
    }
};

// Weightless, the field beside the wall is uniform: the singular point carries the reference's stress, and
// so does every wall point within the rounding of the net (the footing's fan of 88 degrees is built of
// finite steps), and the closed form of the cohesion coefficient (KCAF) gives the net's own (KC2P).
TEST_F(WallsWithoutFriction, EveryWeightlessWallPointMeetsTheLaw) {
    for (const FrictionlessWall& w : frictionlessWalls()) {
        SCOPED_TRACE(describe(w));
        ASSERT_NO_FATAL_FAILURE(calculateWall(w, 0));
        expectTheAdhesionOnEveryWallPoint(w);
        const auto solved = reference::solveSlipLineNet(referenceProblem(w, 0), referenceNet());
        const double normal = solved.p0 - kC / std::tan(w.PH * kRadian);
        const auto wall = rows("SELECT SI2R FROM A3 WHERE ID=1 ORDER BY I");
        EXPECT_NEAR(wall.front()[0].asReal(), normal, 1e-6 * std::abs(normal));
        for (const auto& row : wall) {
            EXPECT_NEAR(row[0].asReal(), normal, 5e-5 * std::abs(normal));
        }
        EXPECT_NEAR(a5("KCAF"), a5("KC2P"), 1e-6 * std::abs(a5("KC2P")));
    }
}

// With weight (20 kN/m³, a wall 1 m high, a footing 0.8 m wide): KGA within 1 % of the reference's converged
// value on the window's net, and a wall's force, its traction summed as a vector, within 1 % of the
// reference's.
TEST_F(WallsWithoutFriction, WithWeightTheCoefficientAndTheForceMatchTheReference) {
    double worst = 0;
    for (const FrictionlessWall& w : frictionlessWalls()) {
        SCOPED_TRACE(describe(w));
        ASSERT_NO_FATAL_FAILURE(calculateWall(w, kGamma));
        expectTheAdhesionOnEveryWallPoint(w);
        const auto problem = referenceProblem(w, kGamma);
        const double converged = reference::convergedKGA(problem, referenceNet(), 2).value;
        EXPECT_NEAR(a5("KGA"), converged, 0.01 * converged);
        worst = std::max(worst, std::abs(a5("KGA") / converged - 1));
        if (w.PTYP != 3) {
            const double E = referenceForce(w, reference::solveSlipLineNet(problem, referenceNet()));
            EXPECT_NEAR(a5("E"), E, 0.01 * E);
        }
    }
    RecordProperty("LargestKGADifferencePercent", std::to_string(worst * 100));
}

// Active phi 20, c 10, a 10: the adhesion -5 and +5 each give a weight coefficient of its own, where all
// three gave 0.4903.
TEST_F(WallsWithoutFriction, TheAdhesionChangesTheWeightCoefficient) {
    std::vector<double> KGA;
    for (const double AD : {-5.0, 0.0, 5.0}) {
        SCOPED_TRACE(AD);
        ASSERT_NO_FATAL_FAILURE(calculateWall({1, 20, AD}, kGamma));
        KGA.push_back(a5("KGA"));
    }
    // Without adhesion Rankine's K = tan^2(35 degrees).
    EXPECT_NEAR(KGA[1], std::pow(std::tan(35 * kRadian), 2), 1e-5);
    EXPECT_LT(KGA[0], KGA[1] - 0.01);
    EXPECT_LT(KGA[2], KGA[1] - 0.01);
}

// Where no state of the soil carries the adhesion on the wall's plane the calculation refuses it, naming the
// field. An active wall (phi 40) carries at most s1 sin(phi) max(sin(GA) exp(tan(phi) GA)) = 3.16 in the
// usual sense, s1 the Rankine zone's stress value: the fan that turns the wall's direction by GA / 2 lowers
// s.
TEST_F(WallsWithoutFriction, AnAdhesionBeyondTheSoilsStrengthIsRefused) {
    set("E2", "PTYP", 1);
    set("E2", "AD", -5);
    set("E3", "PH", 40);
    set("E3", "GAZ", kGamma);
    dialogs.expectMessage("Berechnung nicht möglich: „a“ (Ränder › 2. Rand) ist -5: so viel Adhäsion",
                          platform::MsgResult::Ok);
    EXPECT_FALSE(calculate());
    EXPECT_EQ(dialogs.pending(), 0U);
}

} // namespace
