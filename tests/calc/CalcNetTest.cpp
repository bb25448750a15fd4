#include "calc/CalcFixture.h"

#include "calc/NetSolver.h"

#include <cmath>
#include <numbers>

namespace {

using Ok = platform::MsgResult;

class CalcNet : public CalcFixture {
protected:
    // A strip footing (its base along -x from the singular point) on soil of weight 20.
    void footingWithWeight() {
        set("E2", "PTYP", 3);
        set("E2", "AL", -90);
        set("E3", "GAZ", 20);
    }
};

TEST_F(CalcNet, Region1IsATriangleOfRowsWithItsKLine) {
    for (int n : {2, 7}) {
        substructures({{n, 0.5, 1, 1}});
        ASSERT_TRUE(calculate());
        EXPECT_EQ(count("A2 WHERE BEREICH=1"), n * (n + 1) / 2) << n;
        EXPECT_EQ(value("SELECT MAX(J) FROM A2 WHERE BEREICH=1"), n * (n + 1) / 2) << n;
        EXPECT_EQ(count("A4 WHERE BEREICH=1"), n) << n;
    }
}

// ANI 9, I9 2: rows 3, 5, 7 and 9 are coupling rows; with the last boundary point they make the first five
// points of the E line, handed to the next substructure as A4 rows with BEREICH 2.
TEST_F(CalcNet, CouplingRowsOfRegion1) {
    set("E3", "GAZ", 20);
    set("E2", "HB", 0.5);
    substructures({{9, 0.5, 2, 1}, {3, 1.0, 1, 1}});
    ASSERT_TRUE(calculate());
    const auto coupling = rows("SELECT J FROM A4 WHERE BEREICH=2 AND NST=1 ORDER BY I LIMIT 5");
    std::vector<std::int64_t> js;
    for (const auto& r : coupling) {
        js.push_back(r[0].asInteger());
    }
    // Boundary 1 is J 1..9; rows 2..9 hold 8, 7, ..., 1 points.
    EXPECT_EQ(js, (std::vector<std::int64_t>{9, 24, 35, 42, 45}));
}

TEST_F(CalcNet, RayStepByFrictionAngle) {
    const std::vector<std::pair<double, double>> cases{{8, 1.8},     {10, 1.8},    {20, 1.1155},
                                                       {30, 0.5385}, {35, 0.3551}, {40, 0.1278}};
    for (const auto& [ph, delta] : cases) {
        EXPECT_NEAR(calc::NetSolver::rayStepDegrees(ph), delta, 5e-5) << ph;
    }
}

TEST_F(CalcNet, RayCountIsAMultipleOfTheCouplingInterval) {
    EXPECT_EQ(calc::NetSolver::rayCount(11.6, 4, 5), 12);
    EXPECT_EQ(calc::NetSolver::rayCount(11.6, 5, 5), 10);
    EXPECT_EQ(calc::NetSolver::rayCount(0.3, 1, 5), 1);
    // At most 280 - 2 ANI rays, cut to a multiple of I7.
    EXPECT_EQ(calc::NetSolver::rayCount(500, 4, 65), 148);
}

// A chain of substructures at one spacing (I9 1) is one net cut into pieces: however it is cut, the same net
// and weight coefficient (a smooth footing at phi 40, 60 boundary points in all). The rays, which every
// substructure takes over from the first, leave room in the E line for the rows of the longest substructure:
// they were counted for the first one alone, and the E line overran ("Index außerhalb des gültigen
// Bereichs") in the second.
TEST_F(CalcNet, RaysLeaveRoomForTheLongestSubstructureOfAChain) {
    footingWithWeight();
    set("E2", "A1R", 0);
    set("E3", "PH", 40);
    const double del = 0.07;
    std::vector<double> kga;
    for (const auto& chain : std::vector<std::vector<Substructure>>{
             {{31, del, 1, 1}, {30, del, 1, 1}}, {{21, del, 1, 1}, {21, del, 1, 1}, {20, del, 1, 1}}}) {
        substructures(chain);
        ASSERT_TRUE(calculate());
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_EQ(a5("NFZ"), 280 - 2 * 60);
        kga.push_back(a5("KGA"));
    }
    EXPECT_GT(kga[0], 40);
    EXPECT_NEAR(kga[1], kga[0], 1e-9 * kga[0]);
}

TEST_F(CalcNet, CouplingIntervalLargerThanTheRayCountBecomesIt) {
    set("E4", "NFZ", 3);
    substructures({{5, 0.5, 1, 5}});
    ASSERT_TRUE(calculate());
    EXPECT_EQ(a5("NFZ"), 3);
    EXPECT_EQ(a5("I7"), 3);
}

// NFZ 10, I7 4: rays 4 and 8 hand their end points on, and the next substructure builds CInt(2.5) = 2 rays.
TEST_F(CalcNet, FanCouplingRaysAndTheRayCountOfTheNextSubstructure) {
    footingWithWeight();
    set("E2", "HB", 0.3);
    set("E4", "NFZ", 10);
    dialogs.answerEverything(Ok::Ok);
    substructures({{5, 0.5, 10, 4}, {3, 5.0, 1, 4}});
    calculate();
    // Coupling points after the boundary point of region 1: the end points of rays 4 and 8.
    const auto fanEnds =
        rows("SELECT A2.IDBLOCK FROM A4 JOIN A2 ON A2.J = A4.J WHERE A4.BEREICH=2 AND A4.NST=1 "
             "AND A2.BEREICH=2 ORDER BY A4.I");
    ASSERT_EQ(fanEnds.size(), 2U);
    const double firstRayBlock = value("SELECT MIN(IDBLOCK) FROM A2 WHERE BEREICH=2 AND NST=1");
    EXPECT_EQ(fanEnds[0][0].asReal() - firstRayBlock + 1, 4);
    EXPECT_EQ(fanEnds[1][0].asReal() - firstRayBlock + 1, 8);
    // Each ray of substructure 2 starts with a short row taken from the V line.
    EXPECT_EQ(count("A2 WHERE NST=2 AND BEREICH=2 AND SI1 IS NULL"), 2);
}

// Smooth strip footing, weightless, phi 30: the fan turns by -90 degrees in 167 rays, and s at the singular
// point grows by exp(pi tan(phi)), Prandtl's fan factor (Prandtl 1920), whatever the number of rays.
TEST_F(CalcNet, BearingCapacityFan) {
    set("E2", "PTYP", 3);
    set("E2", "AL", -90);
    ASSERT_TRUE(calculate());
    EXPECT_NEAR(a5("DCH"), -90, 1e-5);
    EXPECT_EQ(a5("NFZ"), 167);
    EXPECT_EQ(count("A2 WHERE BEREICH=2 AND I=1"), 167);
    const double s0 = value("SELECT SIM FROM A2 WHERE J=1");
    const double sLast = value("SELECT SIM FROM A2 WHERE BEREICH=2 AND I=1 ORDER BY J DESC LIMIT 1");
    EXPECT_NEAR(sLast / s0, std::exp(3.141592502593994 * std::tan(30 * kDeg)), 1e-6);
    // One A3 row from the fan: the last ray's singular point.
    const auto fanA3 = rows("SELECT A3.I FROM A3 JOIN A2 ON A2.J = A3.J WHERE A2.BEREICH=2");
    ASSERT_EQ(fanA3.size(), 1U);
    EXPECT_EQ(fanA3[0][0].asInteger(), 1);
}

// With cohesion the fan carries the shifted stress s = sigma_m + c cot(phi), and exactly: the corner stress
// of a weightless smooth footing gives the cohesion coefficient KC2P = Nc = (Nq - 1) cot(phi) (Prandtl 1920,
// Reissner 1924) and the surcharge coefficient Nq, with 3 rays as with 167. An explicit step along the fan
// put KC2P 1.6 % low with 167 rays and half as large with 3.
TEST_F(CalcNet, TheFanCarriesTheShiftedStressExactly) {
    set("E2", "PTYP", 3);
    set("E2", "AL", -90);
    set("E3", "C", 10);
    const double pi = std::numbers::pi;
    const double tanPhi = std::tan(pi / 6);
    const double nq = std::exp(pi * tanPhi) * std::pow(std::tan(pi / 4 + pi / 12), 2);
    for (const int rays : {0, 3}) {
        set("E4", "NFZ", rays);
        ASSERT_TRUE(calculate());
        // The calculation's angle constants are single-precision values: a few parts in ten million.
        EXPECT_NEAR(a5("KC2P"), (nq - 1) / tanPhi, 1e-6 * nq / tanPhi) << rays;
        EXPECT_NEAR(a5("KCAF"), (nq - 1) / tanPhi, 1e-6 * nq / tanPhi) << rays;
        EXPECT_NEAR(a5("KV"), nq, 1e-6 * nq) << rays;
    }
}

// Wall friction without adhesion and cohesion at a stress-free singular point: ASTERN is 0, and ASTERN / s
// is taken as 0 instead of failing on s = 0; the set-up finishes and writes its A5 columns.
TEST_F(CalcNet, FanSetUpWithoutAdhesionAtAStressFreeCorner) {
    set("E2", "A1R", 0);
    set("E2", "B1R", 2);
    set("E2", "DE2R", 20);
    set("E2", "PTYP", 2);
    dialogs.answerEverything(Ok::Ok);
    calculate();
    EXPECT_EQ(count("A5 WHERE CH2R IS NOT NULL"), 1);
    EXPECT_GT(a5("NFZ"), 0);
}

// The arcsine guard keeps the sign: a ratio sin(delta) / sin(phi) at or just inside -1 (1 - Q^2 < 0.000001)
// gives an angle near -90 degrees, not +90. The guarded angle differs from that of a slightly smaller
// friction angle (unguarded ratio) by a few tenths of a degree; an unsigned guard would turn it by about
// 180 degrees and, through the fan and the closed forms, change CH2R and KV by far more (KV changes by a few
// per cent).
TEST_F(CalcNet, GuardedRatiosKeepTheirSign) {
    const struct {
        const char* what;
        const char* column;
        int PTYP;
        double guarded, unguarded;
        double KV; // at the guarded value; 0: not pinned
    } cases[] = {
        // Weightless wedge, Delta2 -> -90 degrees: KV = (cos d2 - sin phi cos Delta2) / (1 + sin phi) *
        // exp((Delta2 - d2) tan phi) = 0.3154; an unsigned guard gives 1.93235.
        {"wall friction near -phi, active", "DE2R", 1, -29.99999, -29.99, 0.3154},
        {"wall friction near +phi, passive", "DE2R", 2, 29.99999, 29.99, 0},
        {"boundary-1 inclination near +phi, passive", "DE1R", 2, 29.99999, 29.99, 0},
        {"boundary-1 inclination near -phi, active", "DE1R", 1, -29.99999, -29.99, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        set("E2", "PTYP", c.PTYP);
        set("E2", "DE1R", 0);
        set("E2", "DE2R", 0);
        set("E4", "NFZ", 4);
        set("E2", c.column, c.guarded);
        ASSERT_TRUE(calculate());
        const double ch2r = a5("CH2R");
        const double kv = a5("KV");
        if (c.KV != 0) {
            EXPECT_NEAR(kv, c.KV, 1e-4);
        }
        set("E2", c.column, c.unguarded);
        ASSERT_TRUE(calculate());
        EXPECT_NEAR(ch2r, a5("CH2R"), 2.0);
        EXPECT_NEAR(kv, a5("KV"), 0.1 * std::abs(a5("KV")));
    }
}

// Every coupling row of a substructure with a successor goes to A4, in the second of three substructures
// as in the first: with I9 and I7 of 1 every row end and every ray end of regions 1 to 3 is one.
TEST_F(CalcNet, EveryRowEndOfAChainIsACouplingPoint) {
    set("E3", "GAZ", 10);
    set("E2", "HB", 3);
    substructures({{5, 0.5, 1, 1}, {5, 0.5, 1, 1}, {5, 0.5, 1, 1}});
    ASSERT_TRUE(calculate());
    for (int nst : {1, 2}) {
        SCOPED_TRACE(nst);
        const std::string where = "A2 WHERE ID=1 AND NST=" + std::to_string(nst) + " AND BLOCKENDE=-1";
        const int ends = count(where);
        ASSERT_GT(ends, 0);
        EXPECT_EQ(count(where + " AND J IN (SELECT J FROM A4 WHERE ID=1 AND BEREICH=2 AND NST=" +
                        std::to_string(nst) + ")"),
                  ends);
    }
    EXPECT_EQ(count("A4 WHERE ID=1 AND BEREICH=2 AND NST=3"), 0);
}

// A chain of substructures under a Rankine state: smooth vertical wall, horizontal ground, phi 30, weight 20
// and surcharge 10. Each substructure's DEL is DEL times I9 of the one before, so its boundary 1 continues
// the previous one. The stress on the wall is sigma_h = K (q + gamma z) with Ka = tan^2(45 - phi/2) = 1/3
// and Kp = tan^2(45 + phi/2) = 3 (Rankine 1857); every boundary-2 point of every substructure lies deeper
// than the one before, and the resultant is the integral K (q Z + gamma Z^2 / 2) down to HB, which the
// trapezoids reproduce exactly for a linear stress.
struct RankineChainCase {
    const char* name;
    int PTYP;
    int ANI;
    int I9a, I9b;
};

class RankineChain : public CalcFixture, public ::testing::WithParamInterface<RankineChainCase> {};

TEST_P(RankineChain, WallStressFollowsTheClosedForm) {
    const auto& c = GetParam();
    set("E2", "PTYP", c.PTYP);
    set("E3", "GAZ", 20);
    set("E2", "HB", 3);
    substructures(
        {{c.ANI, 0.5, c.I9a, 1}, {c.ANI, 0.5 * c.I9a, c.I9b, 1}, {c.ANI, 0.5 * c.I9a * c.I9b, 1, 1}});
    ASSERT_TRUE(calculate());
    const double k = c.PTYP == 1 ? 1.0 / 3 : 3.0;
    const auto points =
        rows("SELECT A2.NST, A2.Z, A3.SI2R, A3.TA2R FROM A3 JOIN A2 ON A2.J = A3.J ORDER BY A3.I");
    ASSERT_EQ(points.size(), static_cast<std::size_t>(3 * c.ANI - 2));
    double zPrevious = -1;
    for (const auto& point : points) {
        const double z = point[1].asReal();
        SCOPED_TRACE(testing::Message() << "NST " << point[0].asInteger() << ", z " << z);
        EXPECT_GT(z, zPrevious + 0.1);
        EXPECT_NEAR(point[2].asReal(), k * (10 + 20 * z), 1e-6 * k * (10 + 20 * z));
        EXPECT_NEAR(point[3].asReal(), 0, 1e-9);
        zPrevious = z;
    }
    EXPECT_EQ(points.back()[0].asInteger(), 3);
    ASSERT_GT(zPrevious, 3);
    EXPECT_NEAR(a5("E"), k * (10 * 3 + 20 * 3 * 3 / 2), 1e-6 * a5("E"));
    EXPECT_NEAR(a5("KGA"), k, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(CalcNet, RankineChain,
                         ::testing::Values(RankineChainCase{"ActiveI9of1", 1, 9, 1, 1},
                                           RankineChainCase{"ActiveI9of2Then1", 1, 9, 2, 1},
                                           RankineChainCase{"ActiveI9of2", 1, 9, 2, 2},
                                           RankineChainCase{"ActiveI9of1Then2", 1, 9, 1, 2},
                                           RankineChainCase{"ActiveI9of3", 1, 10, 3, 3},
                                           RankineChainCase{"PassiveI9of2", 2, 9, 2, 2}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
