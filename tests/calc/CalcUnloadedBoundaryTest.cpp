// A boundary 1 without any load carries a stress of no direction: whatever delta 1 the input holds, the net
// is the one of delta 1 = beta - 90 (a vertical surcharge, the input window's proposal), for walls and
// footings alike. Only the surcharge coefficient KV, a closed form for a load inclined at delta 1, follows
// the entered angle. The entered delta 1 used to turn the corner's state: a footing (phi 29, delta 2 -28.67,
// beta 106.7) gave N gamma 0.3102 for delta 1 10 and 16.7 but 0.3255 (+4.9 %) for 0, 5, 25 and 28, and was
// refused for 30 and 33.
#include "calc/CalcFixture.h"
#include "support/SlipLineReference.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

struct UnloadedCase {
    const char* what;
    int PTYP;
    double PH, DE2R, BE;
};

class UnloadedBoundary : public CalcFixture {
protected:
    UnloadedBoundary() {
        windowNet();
        set("E2", "A1R", 0);
        set("E2", "HB", 1);
        set("E3", "GAZ", 20);
    }
    // The net: every point, every stress on boundary 2 and the coefficients it gives.
    struct Net {
        Rows points, wall;
        double KGA = 0, E = 0, MAXDECH = 0;
    };
    Net net() {
        return {rows("SELECT J, I, BEREICH, X, Z, CHI, SIM FROM A2 WHERE ID=1 ORDER BY J, I"),
                rows("SELECT J, I, P2R, SI2R, TA2R FROM A3 WHERE ID=1 ORDER BY I"), a5("KGA"), a5("E"),
                a5("MAXDECH")};
    }
};

// The independent solver's converged weight coefficient (support/SlipLineReference.h): weight alone as the
// limit of a vanishing surcharge.
double referenceKGA(const UnloadedCase& c) {
    reference::SlipLineProblem p;
    p.passive = c.PTYP != 1;
    p.footing = c.PTYP == 3;
    p.phiDeg = c.PH;
    p.alphaDeg = c.PTYP == 3 ? -90 : 0;
    p.deltaDeg = c.DE2R;
    p.gamma = 20;
    p.q = 2e-6;
    p.HB = 1;
    p.groundFallDeg = 90 - c.BE;
    const auto net = reference::SlipLineNet::weightOnlyFooting();
    return reference::convergedKGA(p, net, 2).value;
}

// Rising ground beside active and passive walls and a footing whose load leans at 0.99 phi; delta 1 from
// -20 to beyond phi.
TEST_F(UnloadedBoundary, EveryDelta1GivesTheNetOfAVerticalSurcharge) {
    const UnloadedCase cases[] = {
        {"active wall", 1, 30, -20, 100},
        {"passive wall", 2, 30, 20, 100},
        {"footing", 3, 29, -28.67, 106.7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        set("E2", "PTYP", c.PTYP);
        set("E2", "AL", c.PTYP == 3 ? -90 : 0);
        set("E2", "BE", c.BE);
        set("E2", "DE1R", c.BE - 90);
        set("E2", "DE2R", c.DE2R);
        set("E3", "PH", c.PH);
        ASSERT_TRUE(calculate());
        const Net vertical = net();
        const double expected = referenceKGA(c);
        EXPECT_NEAR(vertical.KGA, expected, 0.01 * expected);
        for (const double DE1R : {-20.0, -10.0, 0.0, 5.0, 10.0, 25.0, 28.0, 30.0, 33.0}) {
            SCOPED_TRACE(DE1R);
            set("E2", "DE1R", DE1R);
            ASSERT_TRUE(calculate());
            const Net inclined = net();
            EXPECT_EQ(inclined.points, vertical.points);
            EXPECT_EQ(inclined.wall, vertical.wall);
            EXPECT_EQ(inclined.KGA, vertical.KGA);
            EXPECT_EQ(inclined.E, vertical.E);
            EXPECT_EQ(inclined.MAXDECH, vertical.MAXDECH);
        }
    }
}

} // namespace
