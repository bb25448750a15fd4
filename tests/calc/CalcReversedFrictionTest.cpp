// Walls with friction against the usual sense (positive delta 2 on an active wall, negative on a passive
// one): a stress discontinuity through the singular point takes the fan's place, its shape found point by
// point with region 3. The weight coefficient against the independent solver's converged value
// (support/SlipLineReference.h, which marches the line as an unknown of its own net), on every net the input
// window accepts.
#include "calc/CalcFixture.h"
#include "support/SlipLineReference.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Ok = platform::MsgResult;

// The independent solver itself on the weightless wedge, whose two uniform states a straight discontinuity
// joins: the wall stress over the surcharge is 1.43771 on a passive wall (phi 30, delta 2 -20) and 0.48305
// on an active one (delta 2 +20); with delta 2 0 no discontinuity forms and Rankine's coefficients hold.
TEST(SlipLineReferenceDiscontinuity, GivesTheWeightlessWedgesStates) {
    struct Case {
        bool passive;
        double delta, p0OverQ;
        bool discontinuity;
    };
    const Case cases[] = {{true, -20, 1.43771, true},
                          {false, 20, 0.48305, true},
                          {true, 0, 3.0, false},
                          {false, 0, 1.0 / 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delta);
        reference::SlipLineProblem p;
        p.passive = c.passive;
        p.phiDeg = 30;
        p.deltaDeg = c.delta;
        p.q = 10;
        reference::SlipLineNet net;
        net.growth = 1.1;
        const auto r = reference::solveSlipLineNet(p, net);
        EXPECT_EQ(r.discontinuity, c.discontinuity);
        EXPECT_NEAR(r.p0 / p.q, c.p0OverQ, 1e-5);
    }
}

struct ReversedWall {
    int PTYP;
    double PH, DE2R, A1R;
};

std::string describe(const ReversedWall& w) {
    std::ostringstream s;
    s << (w.PTYP == 1 ? "active" : "passive") << " phi " << w.PH << " delta2 " << w.DE2R << " a " << w.A1R;
    return s.str();
}

// phi 20 to 40, |delta 2| a third and two thirds of phi against the usual sense, weight only and under a
// surcharge of 10, active and passive.
std::vector<ReversedWall> reversedWalls() {
    std::vector<ReversedWall> walls;
    for (int PTYP : {1, 2}) {
        for (double PH : {20.0, 30.0, 40.0}) {
            for (double share : {1.0 / 3, 2.0 / 3}) {
                for (double A1R : {0.0, 10.0}) {
                    walls.push_back({PTYP, PH, (PTYP == 1 ? share : -share) * PH, A1R});
                }
            }
        }
    }
    return walls;
}

double convergedKGA(const ReversedWall& w) {
    reference::SlipLineProblem p;
    p.passive = w.PTYP == 2;
    p.phiDeg = w.PH;
    p.deltaDeg = w.DE2R;
    p.gamma = 20;
    // Weight alone as the limit of a vanishing surcharge.
    p.q = w.A1R > 0 ? w.A1R : 2e-6;
    p.HB = 1;
    const auto net = reference::SlipLineNet::converging(w.A1R > 0, 4);
    const auto converged = reference::convergedKGA(p, net, 2);
    EXPECT_LT(std::abs(converged.lastChange), 5e-4 * converged.value);
    return converged.value;
}

class ReversedFriction : public CalcFixture {
protected:
    ReversedFriction() {
        set("E3", "GAZ", 20);
        set("E4", "DP", 0);
        set("E4", "WUE", 0.5);
        set("E4", "ZUCH", 20);
        dialogs.answerEverything(Ok::Ok);
    }
    // KGA on the net of `points` boundary points `spacing` apart; no refusal.
    double kga(const ReversedWall& w, int points, double spacing) {
        set("E2", "PTYP", w.PTYP);
        set("E2", "DE2R", w.DE2R);
        set("E2", "A1R", w.A1R);
        set("E3", "PH", w.PH);
        substructures({{points, spacing, 1, 1}});
        const auto before = dialogs.shown().size();
        EXPECT_TRUE(calculate()) << points << " points, " << spacing;
        for (auto i = before; i < dialogs.shown().size(); ++i) {
            EXPECT_FALSE(dialogs.shown()[i].text.starts_with("Berechnung nicht möglich"))
                << dialogs.shown()[i].text;
        }
        return a5("KGA");
    }
};

// Within 1 % of the converged value on the window's default net (31 points 0.1 m apart), within 0.3 % on
// the finest (60 points 0.05 m apart), and computed without a refusal on coarser and finer nets between.
TEST_F(ReversedFriction, ComesWithinOnePerCentOnTheDefaultNetAndConvergesOnFinerOnes) {
    double worstDefault = 0, worstFinest = 0;
    for (const auto& w : reversedWalls()) {
        SCOPED_TRACE(describe(w));
        const double converged = convergedKGA(w);
        const double onDefault = kga(w, 31, 0.1);
        EXPECT_NEAR(onDefault, converged, 0.01 * converged);
        const double onFinest = kga(w, 60, 0.05);
        EXPECT_NEAR(onFinest, converged, 0.003 * converged);
        worstDefault = std::max(worstDefault, std::abs(onDefault / converged - 1));
        worstFinest = std::max(worstFinest, std::abs(onFinest / converged - 1));
        for (const auto& [points, spacing] : {std::pair{5, 0.5}, {9, 0.25}, {16, 0.1}, {45, 0.05}}) {
            EXPECT_GT(kga(w, points, spacing), 0.0);
        }
    }
    RecordProperty("worstDefaultNetPerCent", std::to_string(worstDefault * 100));
    RecordProperty("worstFinestNetPerCent", std::to_string(worstFinest * 100));
}

} // namespace
