#include "BoundaryForce.h"
#include "CalcFixture.h"
#include "support/SlipLineReference.h"
#include "support/TestCaseName.h"

#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

namespace {

// Active earth pressure on a smooth wall under ground falling at 20 degrees, with the overlap test switched
// on (DP 0, WUE 0): the fan would overlap region 1, so a stress discontinuity takes its place.
class CalcDiscontinuity : public CalcFixture {
protected:
    CalcDiscontinuity() {
        set("E2", "PTYP", 1);
        set("E2", "BE", 70);
        set("E2", "DE2R", 0);
        set("E4", "DP", 0);
        set("E4", "WUE", 0);
    }

    struct Side {
        double X, Z, CHI, SIM;
    };
    std::map<int, Side> side(int NST, int BEREICH) {
        std::map<int, Side> points;
        for (const auto& r : rows("SELECT I, X, Z, CHI, SIM FROM A2 WHERE ID=1 AND NST=" +
                                  std::to_string(NST) + " AND BEREICH=" + std::to_string(BEREICH))) {
            points[static_cast<int>(r[0].asReal())] = {r[1].asReal(), r[2].asReal(), r[3].asReal(),
                                                       r[4].asReal()};
        }
        return points;
    }
    // Normal and shear stress on the discontinuity (direction ALP3) of a stress state; phi 30, no cohesion,
    // so SIM is the stress value itself.
    static std::array<double, 2> traction(const Side& p, double alp3) {
        const double sinPhi = std::sin(30 * kDeg);
        const double A = 2 * (alp3 + std::numbers::pi / 2 - p.CHI * kDeg);
        return {p.SIM * (1 + sinPhi * std::cos(A)), p.SIM * sinPhi * std::sin(A)};
    }
};

// Without weight the discontinuity is the straight line of the weightless wedge, from the singular point at
// ALP3 between the K line (ALP0) and the ground; both sides of each of its points carry the same normal and
// shear stress on it (to the few parts in 10^7 that the single-precision right angle allows).
TEST_F(CalcDiscontinuity, OverlappingFanBecomesADiscontinuity) {
    ASSERT_TRUE(calculate());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(a5("DK"), -1);
    const double alp0 = a5("ALP0"), alp3 = a5("ALP3");
    EXPECT_LE(alp0, alp3);
    EXPECT_LE(alp3, 70);
    const auto r1 = side(1, 10);
    const auto r3 = side(1, 30);
    ASSERT_GE(r1.size(), 3u);
    ASSERT_EQ(r1.size(), r3.size());
    for (const auto& [I, p1] : r1) {
        SCOPED_TRACE(I);
        const auto& p3 = r3.at(I);
        EXPECT_EQ(p1.X, p3.X);
        EXPECT_EQ(p1.Z, p3.Z);
        if (I > 1) {
            EXPECT_NEAR(std::atan2(p1.X, p1.Z) / kDeg, alp3, 1e-9);
        }
        const auto t1 = traction(p1, alp3 * kDeg);
        const auto t3 = traction(p3, alp3 * kDeg);
        EXPECT_NEAR(t1[0], t3[0], 1e-6 * std::abs(t1[0]));
        EXPECT_NEAR(t1[1], t3[1], 1e-6 * std::abs(t1[0]));
    }
    // The boundary-2 row of the singular point, and region 3 built from the line.
    EXPECT_EQ(count("A3 WHERE ID=1 AND I=0"), 1);
    EXPECT_GT(count("A2 WHERE ID=1 AND BEREICH=3"), 0);
    EXPECT_EQ(count("A2 WHERE ID=1 AND BEREICH=2"), 0);
}

// With weight the line turns away from the weightless direction it starts at, point by point. At each of its
// points the two sides' states are joined across a direction that lies between the line's pieces before and
// after the point: the one for which both sides carry the same normal and shear stress on the line. The line
// and region 3 belong to the first substructure, whose net reaches as far down the wall as the chain's
// boundary 1 reaches; a later substructure continues region 1 alone.
TEST_F(CalcDiscontinuity, WithWeightTheLineBendsAndHoldsTheWholeChain) {
    set("E3", "GAZ", 5);
    set("E2", "HB", 3);
    substructures({{9, 0.5, 2, 1}, {9, 1.0, 2, 1}});
    ASSERT_TRUE(calculate());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(a5("DK"), -1);
    EXPECT_EQ(count("A2 WHERE ID=1 AND NST=2 AND BEREICH IN (3, 10, 30)"), 0);
    EXPECT_GT(count("A2 WHERE ID=1 AND NST=2 AND BEREICH=1"), 0);
    EXPECT_GE(value("SELECT MAX(A2.Z) FROM A3 JOIN A2 ON A2.ID = A3.ID AND A2.J = A3.J WHERE A3.ID=1"), 8);
    const auto r1 = side(1, 10);
    const auto r3 = side(1, 30);
    ASSERT_GE(r1.size(), 4u);
    ASSERT_EQ(r1.size(), r3.size());
    std::vector<std::pair<int, Side>> points(r1.begin(), r1.end());
    const double sinPhi = std::sin(30 * kDeg);
    double first = 0, last = 0;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const int I = points[i].first;
        const Side& p1 = points[i].second;
        SCOPED_TRACE(I);
        const Side& p3 = r3.at(I);
        const Side& before = points[i - 1].second;
        const Side& after = points[i + 1].second;
        const double from = std::atan2(p1.X - before.X, p1.Z - before.Z);
        const double to = std::atan2(after.X - p1.X, after.Z - p1.Z);
        // tan(chi1 - psi) tan(chi3 - psi) = (1 - sin(phi)) / (1 + sin(phi)), solved for psi next to the
        // pieces.
        const auto miss = [&](double psi) {
            return std::tan(p1.CHI * kDeg - psi) * std::tan(p3.CHI * kDeg - psi) -
                   (1 - sinPhi) / (1 + sinPhi);
        };
        double lo = std::min(from, to) - 2 * kDeg, hi = std::max(from, to) + 2 * kDeg;
        ASSERT_LE(miss(lo) * miss(hi), 0);
        for (int it = 0; it < 100; ++it) {
            const double m = (lo + hi) / 2;
            (miss(m) * miss(lo) <= 0 ? hi : lo) = m;
        }
        const double direction = (lo + hi) / 2;
        const auto t1 = traction(p1, direction);
        const auto t3 = traction(p3, direction);
        EXPECT_NEAR(t1[0], t3[0], 1e-6 * std::abs(t1[0]));
        EXPECT_NEAR(t1[1], t3[1], 1e-6 * std::abs(t1[0]));
        (i == 1 ? first : last) = direction;
    }
    EXPECT_GT(std::abs(last - first) / kDeg, 1.0) << "the line bends";
}

// Soil weight only, no surcharge and no cohesion: region 1 under the stress-free slope is the slope's own
// limit state from the ground on (chi 11.58 degrees below ground rising at 20 degrees, phi 30), not the
// state of a load normal to the ground. From there to the smooth wall chi falls, so the fan overlaps
// nothing and no discontinuity takes its place. KGA lies above Coulomb's planar-wedge value (0.2794), which
// bounds the active thrust from below.
TEST_F(CalcDiscontinuity, UnloadedGroundWithoutCohesionHasTheSlopesOwnState) {
    set("E2", "A1R", 0);
    set("E3", "GAZ", 10);
    set("E2", "HB", 3);
    substructures({{9, 0.5, 1, 1}});
    ASSERT_TRUE(calculate());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(a5("DK"), 0);
    const auto region1 = rows("SELECT CHI FROM A2 WHERE ID=1 AND BEREICH=1");
    ASSERT_EQ(region1.size(), 45U);
    for (const auto& r : region1) {
        EXPECT_NEAR(r[0].asReal(), 11.58, 0.005);
    }
    EXPECT_GT(a5("KGA"), 0.2794);
    EXPECT_LT(a5("KGA"), 0.2883);
}

// The resultant E of a chain is the force on the wall over HB: the trapezoids of the stresses the wall's
// points keep (A3), from the singular point down.
TEST_F(CalcDiscontinuity, ResultantOfAChainFollowsTheWall) {
    set("E3", "GAZ", 10);
    set("E2", "HB", 3);
    substructures({{9, 0.5, 1, 1}, {9, 0.5, 1, 1}, {9, 0.5, 1, 1}});
    ASSERT_TRUE(calculate());
    EXPECT_TRUE(dialogs.shown().empty());
    ASSERT_EQ(count("A3 WHERE ID=1 AND I=0"), 1);
    const auto wall = rows("SELECT A3.P2R, A2.Z FROM A3 JOIN A2 ON A2.ID = A3.ID AND A2.J = A3.J "
                           "WHERE A3.ID=1 AND A3.I > 0 ORDER BY A3.I");
    std::vector<std::pair<double, double>> points{{0, value("SELECT P2R FROM A3 WHERE ID=1 AND I=0")}};
    for (const auto& point : wall) {
        const double p = point[0].asReal(), z = point[1].asReal();
        EXPECT_GT(z, points.back().first);
        points.emplace_back(z, p);
    }
    ASSERT_GT(points.back().first, 3);
    const double e = boundaryForce(points, 3);
    EXPECT_NEAR(a5("E"), e, 1e-9 * e);
}

} // namespace

namespace {

// Under heavy weight and a light surcharge the line bends strongly from its start, and the chain computes:
// the force on the wall is that of its stresses, which grow down the wall.
TEST_F(CalcDiscontinuity, HeavyWeightUnderALightSurchargeComputes) {
    set("E2", "A1R", 5);
    set("E3", "GAZ", 20);
    set("E2", "HB", 3);
    substructures({{9, 0.5, 2, 1}, {9, 1.0, 2, 1}});
    ASSERT_TRUE(calculate());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(a5("DK"), -1);
    EXPECT_GT(a5("KGA"), 0.0);
    const auto wall = rows("SELECT A3.P2R FROM A3 WHERE ID=1 ORDER BY I");
    for (std::size_t i = 1; i < wall.size(); ++i) {
        EXPECT_GT(wall[i][0].asReal(), wall[i - 1][0].asReal()) << i;
    }
}

} // namespace

namespace {

// A net with a discontinuity as an engineer enters it: the inputs changed from the fixture's, the chain of
// substructures, and the independent solver's problem (support/SlipLineReference.h: vertical surcharge,
// ground falling by 90 - beta, no cohesion; a cohesive soil with the adhesion of corresponding states as the
// soil without cohesion under the further surcharge c / tan(phi)).
struct DiscontinuityNetCase {
    const char* what;
    const char* inputs;
    std::vector<CalcSubstructure> chain;
    reference::SlipLineProblem problem;
};

reference::SlipLineProblem wall(bool passive, double phi, double delta, double gamma, double q, double HB,
                                double fall = 0) {
    reference::SlipLineProblem p;
    p.passive = passive;
    p.phiDeg = phi;
    p.deltaDeg = delta;
    p.gamma = gamma;
    p.q = q;
    p.HB = HB;
    p.groundFallDeg = fall;
    return p;
}

const DiscontinuityNetCase kDiscontinuityNets[] = {
    // The demo data set DISKONT: ground rising at 20 degrees beside a smooth active wall under a vertical
    // surcharge, two substructures. A1R is the surcharge's normal stress; the solver's q is its whole
    // traction
    // per area of the ground.
    {"DISKONT",
     "UPDATE E2 SET PTYP=1, BE=110, A1R=10, DE1R=20, DE2R=0, HB=3; UPDATE E3 SET PH=30, C=0, GAZ=5; "
     "UPDATE E4 SET DP=0, WUE=0, ZUCH=90",
     {{9, 0.5, 2, 1}, {9, 1.0, 2, 1}},
     wall(false, 30, 0, 5, 10 / std::cos(20 * kDeg), 3, -20)},
    {"passive wall, friction against its usual sense, window's net",
     "UPDATE E2 SET PTYP=2, BE=90, A1R=10, DE1R=0, DE2R=-20, HB=1; UPDATE E3 SET PH=30, C=0, GAZ=20; "
     "UPDATE E4 SET DP=0, WUE=0.5, ZUCH=20",
     {{31, 0.1, 1, 1}},
     wall(true, 30, -20, 20, 10, 1)},
    {"active wall, friction against its usual sense, weight only, three substructures",
     "UPDATE E2 SET PTYP=1, BE=90, A1R=0, DE1R=0, DE2R=20, HB=2; UPDATE E3 SET PH=30, C=0, GAZ=20; "
     "UPDATE E4 SET DP=0, WUE=0.5, ZUCH=20",
     {{11, 0.2, 1, 1}, {11, 0.2, 1, 1}, {11, 0.2, 1, 1}},
     wall(false, 30, 20, 20, 1e-7 * 20 * 2, 2)},
    {"passive wall in cohesive soil, friction against its usual sense, surcharge",
     "UPDATE E2 SET PTYP=2, BE=90, A1R=10, DE1R=0, DE2R=-26.6667, AD=-2.99261009, HB=1.5; "
     "UPDATE E3 SET PH=40, C=5, GAZ=18; UPDATE E4 SET DP=0, WUE=0.5, ZUCH=20",
     {{21, 0.15, 1, 1}},
     wall(true, 40, -26.6667, 18, 10 + 5 / std::tan(40 * kDeg), 1.5)},
};

class DiscontinuityNets : public CalcFixture, public ::testing::WithParamInterface<DiscontinuityNetCase> {};

// The net covers the wall within h with points no further apart than the first substructure's Δl, stores
// each point once and numbers the discontinuity's points from 1 without gaps; every point of region 3 lies
// on a written row and on a line of the other family that starts on the discontinuity (or a wall point,
// numbered after them). Its weight coefficient and resultant come within 1 % of the independent solver's,
// and every coefficient is given (the cohesion ones from the net's corner where the soil has cohesion).
TEST_P(DiscontinuityNets, CoverTheWallAndAgreeWithTheIndependentSolver) {
    const auto& c = GetParam();
    ASSERT_TRUE(db->exec(c.inputs).ok());
    substructures(c.chain);
    dialogs.setFailureHandler([](const std::string&) {});
    dialogs.answerEverything(platform::MsgResult::Ok);
    ASSERT_TRUE(calculate());
    for (const auto& box : dialogs.shown()) {
        EXPECT_EQ(box.icon, platform::MsgIcon::Information) << box.text;
    }
    EXPECT_EQ(a5("DK"), -1);
    // The wall within h, from the corner on.
    const auto wall = rows("SELECT A2.Z, A3.I FROM A3 JOIN A2 ON A2.ID=A3.ID AND A2.J=A3.J WHERE A3.ID=1 "
                           "ORDER BY A3.I");
    ASSERT_GT(wall.size(), 2U);
    const double HB = c.problem.HB, spacing = c.chain.front().DEL;
    for (std::size_t i = 1; i < wall.size() && wall[i - 1][0].asReal() < HB; ++i) {
        EXPECT_LE(wall[i][0].asReal() - wall[i - 1][0].asReal(), spacing * (1 + 1e-9)) << i;
    }
    EXPECT_GT(wall.back()[0].asReal(), HB);
    // Each point once, within every region and on the wall.
    EXPECT_EQ(count("(SELECT BEREICH, X, Z, COUNT(*) AS n FROM A2 WHERE ID=1 GROUP BY BEREICH, NST, X, Z "
                    "HAVING n > 1)"),
              0);
    EXPECT_EQ(count("(SELECT J FROM A4 WHERE ID=1 GROUP BY NST, BEREICH, J HAVING COUNT(*) > 1)"), 0);
    // The discontinuity's points 1 to n on either side; region 3's on their lines or numbered after them.
    for (const int bereich : {10, 30}) {
        const auto numbers =
            rows("SELECT I FROM A2 WHERE ID=1 AND BEREICH=" + std::to_string(bereich) + " ORDER BY J");
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            EXPECT_EQ(numbers[i][0].asInteger(), static_cast<std::int64_t>(i) + 1) << bereich;
        }
    }
    const double lineEnd = value("SELECT MAX(I) FROM A2 WHERE ID=1 AND BEREICH=10");
    EXPECT_EQ(count("A2 WHERE ID=1 AND BEREICH=3 AND I > " + std::to_string(lineEnd) +
                    " AND J NOT IN (SELECT J FROM A3 WHERE ID=1)"),
              0);

    // Weight alone as the limit of a surcharge of 1e-7 gamma HB, resolved from a billionth of HB on.
    const bool loaded = c.problem.q > 1e-3;
    const auto net = reference::SlipLineNet::converging(loaded, 4);
    const auto solved = reference::convergedKGA(c.problem, net, 2);
    EXPECT_NEAR(a5("KGA"), solved.value, 0.01 * solved.value);
    RecordProperty("KGADeviationPerCent", std::to_string((a5("KGA") / solved.value - 1) * 100));
    // Without cohesion the wall is pressed from its corner on: E = p0 h + KGA gamma h^2 / 2.
    if (count("A5 WHERE ID=1 AND KC2P IS NULL") == 1) {
        const double p0 = reference::solveSlipLineNet(c.problem, net).p0;
        const double E = p0 * HB + solved.value * c.problem.gamma * HB * HB / 2;
        EXPECT_NEAR(a5("E"), E, 0.01 * E);
        RecordProperty("EDeviationPerCent", std::to_string((a5("E") / E - 1) * 100));
    }
    for (const char* column : {"KGA", "KV", "KCAC"}) {
        EXPECT_EQ(count(std::string("A5 WHERE ID=1 AND ") + column + " IS NULL"), 0) << column;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DiscontinuityNets, ::testing::ValuesIn(kDiscontinuityNets),
                         [](const auto& p) { return testCaseName(p.param.what); });

} // namespace
