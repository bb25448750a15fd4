// Walls in cohesive soil against independent values. With the adhesion of corresponding states,
// AD = c tan(delta 2) / tan(phi), a soil of cohesion c carries the stresses of the soil without cohesion
// under the further surcharge H = c / tan(phi), less H in every direction (the theorem of corresponding
// states). The independent solver (support/SlipLineReference.h) gives that soil's stress on the wall, t* of
// magnitude p* at delta 2 from the normal; the cohesive wall's is t* - H along the normal. From it:
//   - KGA, the weight's part of the wall's stress (t - t at the singular point), the same for both soils;
//   - z_c, where the normal stress p* cos(delta 2) - H turns from tension to compression;
//   - E, the force of the compressive part alone (the tension is cut off): the traction integrated from z_c
//     on, summed as a vector (its shear (normal + H) tan(delta 2) turns it along the wall).
#include "calc/CalcFixture.h"
#include "support/SlipLineReference.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kDegree = std::numbers::pi / 180;

struct CohesiveWall {
    int PTYP;
    double PH, DE2R, A1R, C, HB;
};

std::string describe(const CohesiveWall& w) {
    std::ostringstream s;
    s << (w.PTYP == 1 ? "active" : "passive") << " phi " << w.PH << " delta2 " << w.DE2R << " a " << w.A1R
      << " c " << w.C << " h " << w.HB;
    return s.str();
}

// phi 20 to 40, delta 2 from -2/3 phi to +2/3 phi (so both senses, against the usual one a discontinuity),
// with and without surcharge, active and passive; c from 5 to 30 and h from 1 to 4 m taken in turn, so that
// every pair of them comes up.
std::vector<CohesiveWall> cohesiveWalls() {
    std::vector<CohesiveWall> walls;
    const double cohesions[] = {5, 10, 20, 30};
    const double heights[] = {1, 2.5, 4};
    std::size_t k = 0;
    for (int PTYP : {1, 2}) {
        for (double PH : {20.0, 30.0, 40.0}) {
            for (double share : {-2.0 / 3, -1.0 / 3, 0.0, 1.0 / 3, 2.0 / 3}) {
                for (double A1R : {0.0, 10.0}) {
                    walls.push_back({PTYP, PH, share * PH, A1R, cohesions[k % 4], heights[k % 3]});
                    ++k;
                }
            }
        }
    }
    return walls;
}

// The independent values of a cohesive wall.
struct Expected {
    double KGA = 0;
    double E = 0;
    double zc = 0; // 0 where the wall is pressed from its top
};

Expected independent(const CohesiveWall& w) {
    const double H = w.C / std::tan(w.PH * kDegree);
    reference::SlipLineProblem problem;
    problem.passive = w.PTYP == 2;
    problem.phiDeg = w.PH;
    problem.deltaDeg = w.DE2R;
    problem.gamma = 20;
    problem.q = w.A1R + H;
    problem.HB = w.HB;
    const auto net = reference::SlipLineNet::loadedWall();
    const auto solved = reference::solveSlipLineNet(problem, net);
    EXPECT_TRUE(solved.reached);
    Expected e;
    e.KGA = solved.KGA;
    const double cosDelta = std::cos(w.DE2R * kDegree), tanDelta = std::tan(w.DE2R * kDegree);
    // The cohesive wall's normal stress at a point of the profile.
    const auto normal = [&](const reference::WallStress& s) { return s.p * cosDelta - H; };
    // The integrals of the normal stress and of the shear over the compressive part.
    double normalForce = 0, shearForce = 0;
    for (std::size_t i = 1; i < solved.wall.size() && solved.wall[i - 1].distance < w.HB; ++i) {
        auto a = solved.wall[i - 1];
        auto b = solved.wall[i];
        if (b.distance > w.HB) {
            b.p = a.p + (b.p - a.p) * (w.HB - a.distance) / (b.distance - a.distance);
            b.distance = w.HB;
        }
        double na = normal(a), nb = normal(b);
        if (nb < 0) {
            continue;
        }
        if (na < 0) {
            // From where the normal stress vanishes.
            a.distance += (b.distance - a.distance) * na / (na - nb);
            na = 0;
        }
        // Between the solver's points the stresses are linear.
        const double length = b.distance - a.distance;
        normalForce += (na + nb) / 2 * length;
        shearForce += ((na + nb) / 2 + H) * tanDelta * length;
    }
    e.E = std::hypot(normalForce, shearForce);
    // z_c may lie below h: the net is taken deeper until its wall reaches it.
    auto deeper = solved;
    while (deeper.wall.size() > 1 && normal(deeper.wall.front()) < 0) {
        for (std::size_t i = 1; i < deeper.wall.size() && e.zc == 0; ++i) {
            const double na = normal(deeper.wall[i - 1]), nb = normal(deeper.wall[i]);
            if (nb >= 0) {
                const double za = deeper.wall[i - 1].distance, zb = deeper.wall[i].distance;
                e.zc = za + (zb - za) * na / (na - nb);
            }
        }
        if (e.zc > 0) {
            break;
        }
        // Deeper by the normal stress's last slope, with a margin.
        const auto& a = deeper.wall[deeper.wall.size() - 2];
        const auto& b = deeper.wall.back();
        const double slope = (normal(b) - normal(a)) / (b.distance - a.distance);
        const double estimate = slope > 0 ? b.distance - normal(b) / slope : 2 * b.distance;
        problem.HB = std::max(1.5 * estimate, 2 * problem.HB);
        deeper = reference::solveSlipLineNet(problem, net);
    }
    return e;
}

class CohesiveWalls : public CalcFixture {
protected:
    // The largest relative differences from the independent values met.
    struct Worst {
        double KGA = 0, E = 0, zc = 0;
    };
    // Calculates the wall with the adhesion AD on the default net and holds KGA, E and z_c against the
    // independent values: KGA within 1 %, E never negative and within 1 % (or 0.01 kN/m where the wall is
    // nearly all in tension), z_c within 1 % where the net reaches it.
    void expectIndependentValues(const CohesiveWall& w, double AD, Worst& worst) {
        set("E2", "PTYP", w.PTYP);
        set("E2", "DE2R", w.DE2R);
        set("E2", "A1R", w.A1R);
        set("E2", "HB", w.HB);
        set("E2", "AD", AD);
        set("E3", "C", w.C);
        set("E3", "PH", w.PH);
        ASSERT_TRUE(calculate());
        const Expected e = independent(w);
        EXPECT_NEAR(a5("KGA"), e.KGA, 0.01 * e.KGA);
        EXPECT_GE(a5("E"), 0);
        EXPECT_NEAR(a5("E"), e.E, std::max(0.01 * e.E, 0.01));
        worst.KGA = std::max(worst.KGA, std::abs(a5("KGA") / e.KGA - 1));
        if (e.E > 1) {
            worst.E = std::max(worst.E, std::abs(a5("E") / e.E - 1));
        }
        double netEnd = 0;
        const double zc = programZc(netEnd);
        if (zc < netEnd) {
            EXPECT_NEAR(zc, e.zc, 0.01 * e.zc);
            if (e.zc > 0) {
                worst.zc = std::max(worst.zc, std::abs(zc / e.zc - 1));
            }
        } else {
            // In tension down to the net's end, as page 7 then says.
            EXPECT_GT(e.zc, netEnd);
        }
    }
    void setUpDefaultNet() {
        windowNet();
        set("E3", "GAZ", 20);
    }
    void recordWorst(const Worst& worst) {
        RecordProperty("worstKGAPerCent", std::to_string(worst.KGA * 100));
        RecordProperty("worstEPerCent", std::to_string(worst.E * 100));
        RecordProperty("worstZcPerCent", std::to_string(worst.zc * 100));
    }
    // The program's z_c: where the normal stress the net stored on the wall turns to compression, 0 where it
    // is compressive from the top; `netEnd` is the depth of the net's last wall point.
    double programZc(double& netEnd) {
        const auto wall =
            rows("SELECT A2.Z, A3.SI2R FROM A3 JOIN A2 ON A2.ID=A3.ID AND A2.J=A3.J WHERE A3.ID=1 "
                 "ORDER BY A3.I");
        netEnd = wall.empty() ? 0.0 : wall.back()[0].asReal();
        if (wall.empty() || wall.front()[1].asReal() >= 0) {
            return 0;
        }
        for (std::size_t i = 1; i < wall.size(); ++i) {
            const double n0 = wall[i - 1][1].asReal(), n1 = wall[i][1].asReal();
            if (n1 >= 0) {
                const double z0 = wall[i - 1][0].asReal(), z1 = wall[i][0].asReal();
                return z0 + (z1 - z0) * n0 / (n0 - n1);
            }
        }
        return netEnd;
    }
};

// A smooth wall under level ground has Rankine's stresses, the cohesion's share -2 c sqrt(Ka) on an active
// wall and +2 c sqrt(Kp) on a passive one: in closed form z_c = (2 c / sqrt(Ka) - a) / gamma and
// E = Ka gamma (h - z_c)^2 / 2 where the active wall pulls at its top.
TEST_F(CohesiveWalls, SmoothWallsHaveRankinesStresses) {
    struct Case {
        int PTYP;
        double PH, A1R, C, HB, KGA, zc, E;
    };
    const Case cases[] = {
        // Ka 1/3: z_c = 20 sqrt(3) / 20, E = 20 / 6 (4 - z_c)^2.
        {1, 30, 0, 10, 4, 1.0 / 3, std::sqrt(3.0), 10.0 / 3 * std::pow(4 - std::sqrt(3.0), 2)},
        // Ka 0.4903: z_c = (2 * 5 / 0.70021 - 10) / 20.
        {1, 20, 10, 5, 2.5, 0.4902906, 0.2140740, 0.4902906 * 10 * std::pow(2.5 - 0.2140740, 2)},
        // Kp 3, wholly pressed: E = 3 * 20 / 2 + 2 * 10 * sqrt(3).
        {2, 30, 0, 10, 1, 3, 0, 30 + 20 * std::sqrt(3.0)},
    };
    dialogs.answerEverything(platform::MsgResult::Ok);
    set("E3", "GAZ", 20);
    set("E2", "DE2R", 0);
    set("E2", "AD", 0);
    substructures({{31, 0.1, 1, 1}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.PTYP * 100 + c.PH);
        set("E2", "PTYP", c.PTYP);
        set("E2", "A1R", c.A1R);
        set("E2", "HB", c.HB);
        set("E3", "C", c.C);
        set("E3", "PH", c.PH);
        ASSERT_TRUE(calculate());
        EXPECT_NEAR(a5("KGA"), c.KGA, 1e-4 * c.KGA);
        EXPECT_NEAR(a5("E"), c.E, 1e-3 * c.E);
        double netEnd = 0;
        EXPECT_NEAR(programZc(netEnd), c.zc, 1e-3);
    }
}

// Each wall on the input window's default net: KGA within 1 % of the soil without cohesion, E never
// negative and within 1 % (or 0.01 kN/m where the wall is nearly all in tension), z_c within 1 % where the
// net reaches it.
TEST_F(CohesiveWalls, MatchTheSoilWithoutCohesionUnderTheFurtherSurcharge) {
    setUpDefaultNet();
    Worst worst;
    for (const auto& w : cohesiveWalls()) {
        SCOPED_TRACE(describe(w));
        expectIndependentValues(w, w.C * std::tan(w.DE2R * kDegree) / std::tan(w.PH * kDegree), worst);
    }
    recordWorst(worst);
}

// Fully rough walls, delta 2 = -phi (active) and +phi (passive), with the adhesion the input window proposes
// for them, -c and +c: the soil's whole strength on the wall's plane, the wall law's limit. Each computes and
// matches the soil without cohesion as above. The rounding of the adhesion's shift against c / tan(phi) used
// to decide: active phi 40, c 10 computed with AD -9.999 and was refused with -10.
TEST_F(CohesiveWalls, FullyRoughWallsWithTheProposedAdhesionCompute) {
    setUpDefaultNet();
    Worst worst;
    const double cohesions[] = {5, 10, 20};
    const double heights[] = {1, 2.5, 4};
    std::size_t k = 0;
    for (int PTYP : {1, 2}) {
        for (double PH : {10.0, 20.0, 30.0, 40.0, 45.0}) {
            for (double A1R : {0.0, 10.0}) {
                const double C = cohesions[k % 3];
                const CohesiveWall w{PTYP, PH, PTYP == 1 ? -PH : PH, A1R, C, heights[k++ % 3]};
                SCOPED_TRACE(describe(w));
                // The window's proposal, c tan(delta 2) / tan(phi) to three decimals.
                expectIndependentValues(w, PTYP == 1 ? -C : C, worst);
            }
        }
    }
    recordWorst(worst);
}

// Where the wall is pressed over a short part below the tension depth z_c only, E is the traction integrated
// from z_c on, where the wall's section that holds z_c is cut: a sum from the wall point above it made E up
// to 1.2 % too large.
TEST_F(CohesiveWalls, AShortCompressivePartIsIntegratedFromZc) {
    windowNet();
    set("E3", "GAZ", 20);
    const CohesiveWall walls[] = {{1, 30, -10, 0, 15, 4},       {1, 30, -10, 10, 15, 3.5},
                                  {1, 20, -40.0 / 3, 0, 10, 3}, {1, 40, -80.0 / 3, 0, 20, 3},
                                  {1, 30, -20, 0, 10, 2.5},     {1, 25, 0, 0, 12, 3.2}};
    double worst = 0;
    for (const auto& w : walls) {
        SCOPED_TRACE(describe(w));
        set("E2", "PTYP", w.PTYP);
        set("E2", "DE2R", w.DE2R);
        set("E2", "A1R", w.A1R);
        set("E2", "HB", w.HB);
        set("E2", "AD", w.C * std::tan(w.DE2R * kDegree) / std::tan(w.PH * kDegree));
        set("E3", "C", w.C);
        set("E3", "PH", w.PH);
        ASSERT_TRUE(calculate());
        const Expected e = independent(w);
        ASSERT_GT(e.zc, 0.5 * w.HB) << "a short compressive part";
        EXPECT_NEAR(a5("E"), e.E, 0.003 * e.E);
        worst = std::max(worst, std::abs(a5("E") / e.E - 1));
    }
    RecordProperty("worstEPerCent", std::to_string(worst * 100));
}

// The cohesion coefficient from the net's corner stress, KC2P, on weightless soil under the adhesion of
// corresponding states: the cohesion's share of the normal stress over cos(delta 2), as KCAC gives it in
// closed form, (K - 1 / cos(delta 2)) / tan(phi) with K the coefficient of the surcharge. KC2P took the
// magnitude of the traction, adhesion included: 6.926 for 6.696 (passive, phi 30, delta 2 20), up to 9 %
// off, and with a surcharge it moved with the surcharge (active, phi 30, delta 2 -20, c 0.5: -1.067 at q 10
// for -1.317). Where a stress discontinuity takes the fan's place K is the independent solver's, and the net
// gives every coefficient: KV is K, KCAC the closed form above, KC2P and KCAF take the surcharge's share off
// the corner (with a surcharge they were left empty).
TEST_F(CohesiveWalls, TheNetsCohesionCoefficientIsTheClosedFormsOne) {
    dialogs.answerEverything(platform::MsgResult::Ok);
    set("E4", "DP", 0);
    for (int PTYP : {1, 2, 3}) {
        for (double PH : {5.0, 15.0, 30.0, 45.0}) {
            for (double share : {-2.0 / 3, -1.0 / 3, 1.0 / 3, 2.0 / 3}) {
                for (double A1R : {0.0, 10.0}) {
                    const double DE2R = share * PH;
                    // A footing's load leans towards the net's side.
                    if (PTYP == 3 && share > 0) {
                        continue;
                    }
                    const double C = A1R > 0 ? 0.5 : 10;
                    std::ostringstream trace;
                    trace << "PTYP " << PTYP << " phi " << PH << " delta2 " << DE2R << " q " << A1R;
                    SCOPED_TRACE(trace.str());
                    set("E2", "PTYP", PTYP);
                    set("E2", "AL", PTYP == 3 ? -90 : 0);
                    set("E2", "DE2R", DE2R);
                    set("E2", "A1R", A1R);
                    set("E2", "AD", C * std::tan(DE2R * kDegree) / std::tan(PH * kDegree));
                    set("E3", "C", C);
                    set("E3", "PH", PH);
                    ASSERT_TRUE(calculate()) << dialogs.shown().back().text;
                    const bool fan = count("A5 WHERE ID=1 AND KCAC IS NOT NULL") == 1;
                    if (fan) {
                        EXPECT_NEAR(a5("KC2P"), a5("KCAC"), 1e-5 * std::abs(a5("KCAC")));
                    } else {
                        reference::SlipLineProblem p;
                        p.passive = PTYP == 2;
                        p.phiDeg = PH;
                        p.deltaDeg = DE2R;
                        reference::SlipLineNet net;
                        net.growth = 1.1;
                        const double K = reference::solveSlipLineNet(p, net).p0 / p.q;
                        const double expected = (K - 1 / std::cos(DE2R * kDegree)) / std::tan(PH * kDegree);
                        EXPECT_NEAR(a5("KV"), K, 1e-4 * K);
                        for (const char* column : {"KCAC", "KCAF", "KC2P"}) {
                            EXPECT_NEAR(a5(column), expected, 1e-4 * std::abs(expected)) << column;
                        }
                    }
                }
            }
        }
    }
}

} // namespace
