// The direction question ("zuch = …", OK / Cancel) is asked only where a finer net lowers the change of chi
// between neighbouring points. Next to a singular point whose stress the weight outweighs, the field is the
// same at every scale and chi turns between the first points of a net by the same angle on every net: the
// first rows of a discontinuity net (written a spacing apart along the wall) turned it by 20 to 23 degrees
// on 57 of 1 296 nets, the input window's own defaults among them, and no answer could help. A net that is
// too coarse still asks, and a change above ZUCH leaves MAXDECH as it was.
#include "calc/CalcFixture.h"
#include "support/SlipLineReference.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Ok = platform::MsgResult;

double convergedKGA(int PTYP, double AL, double DE2R, double PH, double q) {
    reference::SlipLineProblem p;
    p.passive = PTYP == 2;
    p.phiDeg = PH;
    p.alphaDeg = AL;
    p.deltaDeg = DE2R;
    p.gamma = 20;
    // Weight alone as the limit of a surcharge of 1e-7 gamma HB.
    p.q = q > 0 ? q : 2e-6;
    p.HB = 1;
    const auto net = reference::SlipLineNet::converging(q > 0, 4);
    return reference::convergedKGA(p, net, 2).value;
}

class QuestionWhereItHelps : public CalcFixture {
protected:
    // The wall on the net of `points` boundary points `spacing` apart, the window's other defaults (no
    // overlap, ZUCH 20, gamma 20, HB 1). The fixture fails the test on every box not scripted.
    void wall(int PTYP, double AL, double DE2R, double PH, double q, int points, double spacing) {
        set("E2", "PTYP", PTYP);
        set("E2", "AL", AL);
        set("E2", "DE2R", DE2R);
        set("E2", "A1R", q);
        set("E3", "PH", PH);
        set("E3", "GAZ", 20);
        set("E4", "DP", 0);
        set("E4", "WUE", 0.5);
        set("E4", "ZUCH", 20);
        substructures({{points, spacing, 1, 1}});
    }
};

struct Grid {
    double PH, q;
};

void PrintTo(const Grid& g, std::ostream* os) {
    *os << "phi " << g.PH << ", q " << g.q;
}

class DiscontinuityGrid : public QuestionWhereItHelps, public ::testing::WithParamInterface<Grid> {};

// Passive walls with friction against the usual sense, |delta 2| 0.3 to 0.95 phi, weight alone and a
// surcharge of 1 kN/m², each on nets of 10 to 65 points (3 m of boundary 1): a stress discontinuity replaces
// the fan, no box is shown, and the weight coefficient lies within 0.3 % of the independent solver's
// converged value on every net.
TEST_P(DiscontinuityGrid, AsksNothingOnAnyNetAndKeepsItsValue) {
    const auto [PH, q] = GetParam();
    for (const double share : {0.3, 0.5, 0.7, 0.95}) {
        const double DE2R = -share * PH;
        const double converged = convergedKGA(2, 0, DE2R, PH, q);
        for (const int points : {10, 20, 31, 45, 65}) {
            SCOPED_TRACE(::testing::Message() << "delta2 " << DE2R << ", " << points << " points");
            wall(2, 0, DE2R, PH, q, points, 3.0 / (points - 1));
            ASSERT_TRUE(calculate());
            EXPECT_EQ(count("A2 WHERE ID=1 AND BEREICH=30"), count("A2 WHERE ID=1 AND BEREICH=10"));
            EXPECT_GT(count("A2 WHERE ID=1 AND BEREICH=30"), 0) << "a discontinuity replaces the fan";
            EXPECT_NEAR(a5("KGA"), converged, 0.003 * converged);
        }
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, DiscontinuityGrid,
                         ::testing::Values(Grid{20, 0}, Grid{20, 1}, Grid{25, 0}, Grid{25, 1}, Grid{30, 0},
                                           Grid{30, 1}, Grid{35, 0}, Grid{35, 1}, Grid{40, 0}, Grid{40, 1},
                                           Grid{45, 0}, Grid{45, 1}),
                         [](const auto& p) {
                             std::ostringstream name;
                             name << "phi" << p.param.PH << "_q" << p.param.q;
                             return name.str();
                         });

// A net that truly is too coarse still asks, and rightly: a fully rough active wall inclined at lambda -20
// under a surcharge of 5 kN/m², phi 40, on 4 points 1 m apart turns chi by more than 30 degrees at the wall
// and its coefficient lies 7 % above the converged value; on the window's net it asks nothing and lies
// within 1 %. The change asked about leaves MAXDECH within ZUCH.
TEST_F(QuestionWhereItHelps, ANetThatIsTooCoarseStillAsks) {
    const double converged = convergedKGA(1, -20, -40, 40, 5);
    wall(1, -20, -40, 40, 5, 4, 1.0);
    dialogs.expectMessage(" zuch = 20 ch3-ch1 = ", Ok::Ok);
    ASSERT_TRUE(calculate());
    ASSERT_EQ(dialogs.shown().size(), 1U);
    const std::string& text = dialogs.shown()[0].text;
    std::string number = text.substr(text.rfind(' ') + 1);
    std::replace(number.begin(), number.end(), ',', '.');
    double asked = 0;
    std::from_chars(number.data(), number.data() + number.size(), asked);
    EXPECT_GT(asked, 30) << text;
    EXPECT_LE(a5("MAXDECH"), 20);
    EXPECT_GT(a5("KGA"), 1.05 * converged);

    wall(1, -20, -40, 40, 5, 31, 0.1);
    ASSERT_TRUE(calculate());
    EXPECT_EQ(dialogs.shown().size(), 1U);
    EXPECT_NEAR(a5("KGA"), converged, 0.01 * converged);
}

} // namespace
