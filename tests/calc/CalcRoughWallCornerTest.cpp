// Fully rough walls inclined by lambda (AL) -20, -10 and +20 of weight alone on the input window's default
// net (n 31, Δl 0.1, HB 1, NFZ 0, ZUCH 20): active walls with delta 2 = -phi and passive ones with delta 2 =
// +phi, phi 20 to 45, level ground and ground rising or falling beside the wall. Every case computes without
// the direction question and its weight coefficient lies within 1 % of the converged value of the
// independent solver (support/SlipLineReference.h). Inclined under the soil (lambda -20) the wall's law turns
// chi some 40 degrees from region 1's, most of it right beside the wall: with boundary sections growing as a
// square the first counted ring turned chi by 25 to 28 degrees on every net and the coefficient lay up to
// 3.3 % low (active) or 1.3 % high (passive), both on the unsafe side.
#include "calc/CalcFixture.h"
#include "support/SlipLineReference.h"

#include <cctype>
#include <cmath>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct RoughWall {
    int PTYP;
    double AL;
    double PH;
    double BE; // 90 level; above rising, below falling away from the wall
};

std::string caseName(const RoughWall& w) {
    std::ostringstream name;
    name << (w.PTYP == 1 ? "active" : "passive") << " lambda " << w.AL << " phi " << w.PH << " beta " << w.BE;
    return name.str();
}

void PrintTo(const RoughWall& w, std::ostream* os) {
    *os << caseName(w);
}

std::vector<RoughWall> roughWalls() {
    std::vector<RoughWall> walls;
    for (const double AL : {-20.0, -10.0, 20.0}) {
        for (const double PH : {20.0, 30.0, 40.0, 45.0}) {
            // Active: level, and rising or falling by a third of phi. Ground rising beside an active wall
            // leaning over the soil at phi 45 makes the fan overlap region 1, and the discontinuity that
            // replaces it bends into the wall: refused as before.
            for (const double BE : {90.0, 90 + PH / 3, 90 - PH / 3}) {
                if (!(AL == 20 && PH == 45 && BE > 90)) {
                    walls.push_back({1, AL, PH, BE});
                }
            }
            // Passive: level, falling by a third of phi and rising by 0.6 phi (27 degrees at phi 45).
            if (AL != -10) {
                for (const double BE : {90.0, 90 - PH / 3, 90 + 0.6 * PH}) {
                    walls.push_back({2, AL, PH, BE});
                }
            }
        }
    }
    return walls;
}

double convergedKGA(const RoughWall& w, double q = 0) {
    reference::SlipLineProblem p;
    p.passive = w.PTYP == 2;
    p.phiDeg = w.PH;
    p.alphaDeg = w.AL;
    p.deltaDeg = w.PTYP == 1 ? -w.PH : w.PH;
    p.groundFallDeg = 90 - w.BE;
    p.gamma = 20;
    // Weight alone as the limit of a surcharge of 1e-7 gamma HB.
    p.q = q > 0 ? q : 2e-6;
    p.HB = 1;
    reference::SlipLineNet net;
    net.rays = 50;
    net.lines = 200;
    net.firstRadius = q > 0 ? 1e-4 : 1e-9;
    net.growth = 1.1;
    // The passive nets beside rising ground reach the wall far out.
    for (const double lastRadius : {4.0, 12.0, 40.0}) {
        net.lastRadius = lastRadius;
        try {
            return reference::convergedKGA(p, net, 2).value;
        } catch (const std::invalid_argument&) {
        }
    }
    ADD_FAILURE() << "the reference net does not reach HB";
    return 0;
}

class RoughWallCorner : public CalcFixture, public ::testing::WithParamInterface<RoughWall> {
protected:
    RoughWallCorner() {
        // Every box is recorded and checked below: at most the note that a net was lengthened to reach HB.
        dialogs.setFailureHandler([](const std::string&) {});
        dialogs.answerEverything(platform::MsgResult::Ok);
    }
    // KGA and MAXDECH of the wall under the vertical surcharge q on the net of `points` boundary points
    // `spacing` apart; no question.
    void calculateWall(const RoughWall& w, int points, double spacing, double q = 0) {
        set("E2", "PTYP", w.PTYP);
        set("E2", "AL", w.AL);
        set("E2", "BE", w.BE);
        set("E2", "DE1R", w.BE - 90);
        set("E2", "DE2R", w.PTYP == 1 ? -w.PH : w.PH);
        set("E2", "A1R", q);
        set("E3", "PH", w.PH);
        set("E3", "GAZ", 20);
        set("E4", "DP", 0);
        set("E4", "WUE", 0.5);
        set("E4", "ZUCH", 20);
        substructures({{points, spacing, 1, 1}});
        const auto before = dialogs.shown().size();
        ASSERT_TRUE(calculate());
        for (auto i = before; i < dialogs.shown().size(); ++i) {
            EXPECT_EQ(dialogs.shown()[i].icon, platform::MsgIcon::Information) << dialogs.shown()[i].text;
        }
    }
};

TEST_P(RoughWallCorner, ComesWithinOnePerCentOnTheWindowsNetWithoutAQuestion) {
    const RoughWall& w = GetParam();
    calculateWall(w, 31, 0.1);
    const double converged = convergedKGA(w);
    EXPECT_NEAR(a5("KGA"), converged, 0.01 * converged);
}

INSTANTIATE_TEST_SUITE_P(Table, RoughWallCorner, ::testing::ValuesIn(roughWalls()), [](const auto& p) {
    std::string name;
    for (const char c : caseName(p.param)) {
        name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : c == '-' ? 'm' : '_';
    }
    return name;
});

// Under weight alone the wall's boundary grows geometrically, each cell the same factor larger than the one
// before, so every ring turns chi alike: a finer net's cells grow less and turn it less. The active wall of
// phi 45 inclined at lambda -20 (the window's net gave 0.06976 where the converged value is 0.071715, and a
// change of 26.5 degrees on 31 and on 61 points alike): 12 degrees on 31 points, 9 on 61.
TEST_F(RoughWallCorner, AFinerNetTurnsChiLessBetweenNeighbours) {
    const RoughWall w{1, -20, 45, 90};
    calculateWall(w, 31, 0.1);
    const double onWindowsNet = a5("MAXDECH");
    EXPECT_NEAR(a5("KGA"), 0.071715, 0.01 * 0.071715);
    calculateWall(w, 61, 0.05);
    EXPECT_LT(a5("MAXDECH"), 0.75 * onWindowsNet);
    EXPECT_NEAR(a5("KGA"), 0.071715, 0.005 * 0.071715);
}

// A small surcharge on the corner: the weight takes over within the first cells, and on an active wall the
// stress at the singular point falls along the fan to a third of region 1's, so that the weight outweighs it
// at the last rays' first points where it does not at the first ray's. The corner start reads the smaller
// one (with region 1's, the last ray's first point at 1.5 kN/m² and phi 35 lay 10 degrees off the wall with
// a change of 34 degrees to it, and the question came). Up to 10 kN/m² the load's field gives way to the
// weight's about s / gamma from the corner, within the boundary: with sections growing as a square there the
// walls inclined at lambda -20 lay up to 1.9 % low (phi 45 under 3 kN/m²), on the unsafe side; graded
// geometrically as far as the weight outweighs the load across the boundary, with corner nets across the
// first cell, every wall lies within 0.5 %.
TEST_F(RoughWallCorner, ASmallSurchargeComesWithinOnePerCentWithoutAQuestion) {
    for (const double AL : {-20.0, -10.0, 0.0, 10.0}) {
        for (const double PH : {35.0, 40.0, 45.0}) {
            for (const double q : {0.5, 1.0, 1.5, 3.0, 5.0, 10.0}) {
                SCOPED_TRACE(::testing::Message() << "lambda " << AL << ", phi " << PH << ", q " << q);
                const RoughWall w{1, AL, PH, 90};
                calculateWall(w, 31, 0.1, q);
                const double converged = convergedKGA(w, q);
                EXPECT_NEAR(a5("KGA"), converged, 0.01 * converged);
            }
        }
    }
}

} // namespace
