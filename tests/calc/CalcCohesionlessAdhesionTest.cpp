// Walls in soil without cohesion whose wall carries an adhesion of the user's own, under the surcharge 10:
// along the wall the law shear = AD + normal tan(delta 2) asks for a direction chi that changes with the
// stress value. Region 3 kept its first estimate of chi where the soil has no cohesion, as if the adhesion
// were 0, while the wall's stress took the adhesion: KGA was off by -54 % to +29 % (active phi 30, delta 2
// 10, AD -2: 0.161 for 0.350). The independent values come from the reference solver
// (support/SlipLineReference.h), whose wall carries the same adhesion.
#include "calc/CalcFixture.h"
#include "support/SlipLineReference.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

namespace {

struct AdhesionWall {
    int PTYP;
    double DE2R, AD;
};

class CohesionlessAdhesion : public CalcFixture {
protected:
    // The input window's net; any question fails the test.
    CohesionlessAdhesion() {
        set("E4", "DP", 0);
        set("E4", "WUE", 0.5);
        set("E4", "ZUCH", 20);
        substructures({{31, 0.1, 1, 1}});
        set("E3", "GAZ", 20);
        set("E3", "PH", 30);
        set("E2", "A1R", 10);
        set("E2", "HB", 1);
    }
};

// phi 30, delta 2 +-10 and +-20 with the adhesion +-2 (both senses of each, against the usual one a
// discontinuity takes the fan's place): those the soil carries. KGA within 1 % of the reference's converged
// value, and every wall point meets the law.
TEST_F(CohesionlessAdhesion, TheWallsLawHoldsAlongTheWall) {
    const AdhesionWall walls[] = {
        {1, -20, 2},  {1, -10, 2}, {1, 10, -2}, {1, 10, 2}, {1, 20, -2}, {2, -20, 2},
        {2, -10, -2}, {2, -10, 2}, {2, 10, -2}, {2, 10, 2}, {2, 20, -2}, {2, 20, 2},
    };
    double worst = 0;
    for (const AdhesionWall& w : walls) {
        std::ostringstream name;
        name << (w.PTYP == 1 ? "active" : "passive") << " delta2 " << w.DE2R << " AD " << w.AD;
        SCOPED_TRACE(name.str());
        set("E2", "PTYP", w.PTYP);
        set("E2", "DE2R", w.DE2R);
        set("E2", "AD", w.AD);
        ASSERT_TRUE(calculate());
        reference::SlipLineProblem p;
        p.passive = w.PTYP == 2;
        p.phiDeg = 30;
        p.deltaDeg = w.DE2R;
        p.gamma = 20;
        p.q = 10;
        p.HB = 1;
        p.adhesion = w.AD;
        const auto net = reference::SlipLineNet::loadedWall();
        const double converged = reference::convergedKGA(p, net, 2).value;
        EXPECT_NEAR(a5("KGA"), converged, 0.01 * converged);
        worst = std::max(worst, std::abs(a5("KGA") / converged - 1));
        for (const auto& row : rows("SELECT SI2R, TA2R FROM A3 WHERE ID=1 ORDER BY I")) {
            EXPECT_NEAR(-row[1].asReal(), w.AD + row[0].asReal() * std::tan(w.DE2R * kDeg), 1e-9 * 100);
        }
    }
    RecordProperty("LargestDifferencePercent", std::to_string(worst * 100));
}

} // namespace
