// The largest friction angle of each problem type (active walls 80, passive walls 58, footings 55) is where
// the window's net still gives the weight coefficient within 1 % of the converged value of the independent
// solver (support/SlipLineReference.h): at the limit itself, for wall friction from none to the full phi (a
// footing's load up to 0.98 phi), on level ground and on ground falling and rising at 20 degrees, under
// weight alone (the field the same at every scale, which the net resolves least well) and under surcharges.
//
// Before, a fully rough passive wall of weight alone at 58 lay 1.1 % above the converged value on level
// ground, 2.4 % and 4.5 % with the ground rising at 10 and 20 degrees (unsafe); a fully rough active wall at
// 89 lay 1.0 % below it under weight alone and 1.4 % (surcharge 10) to 5.8 % (surcharge 100) above it.
#include "calc/CalcFixture.h"
#include "calc/NetRule.h"
#include "support/SlipLineReference.h"
#include "support/TestCaseName.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct LimitCase {
    int PTYP;
    // Wall friction as a share of phi in the usual sense of the problem type (a footing's load: of the
    // largest inclination it computes, 0.98 phi).
    double share;
    double BE;
    double q;
};

std::string describe(const LimitCase& c) {
    std::ostringstream s;
    s << (c.PTYP == 1   ? "active"
          : c.PTYP == 2 ? "passive"
                        : "footing")
      << " share " << c.share << " beta " << c.BE << " q " << c.q;
    return s.str();
}

std::vector<LimitCase> limitCases() {
    std::vector<LimitCase> cases;
    for (const int PTYP : {1, 2, 3}) {
        for (const double share : {1.0, 2.0 / 3, 0.0}) {
            for (const double BE : {70.0, 90.0, 110.0}) {
                // The smooth active wall under rising ground: the reference builds no discontinuity that
                // joins its weightless states.
                if (!(PTYP == 1 && share == 0 && BE == 110)) {
                    cases.push_back({PTYP, share, BE, 0});
                }
            }
        }
        // Surcharges on rising ground; an active wall's worst, a few times gamma h on falling ground.
        cases.push_back({PTYP, 1, 110, 10});
    }
    cases.push_back({1, 1, 70, 100});
    return cases;
}

class FrictionLimit : public CalcFixture, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(FrictionLimit, TheWindowsNetIsWithinOnePerCentOfTheConvergedValue) {
    const auto& c = GetParam();
    const double PH = calc::NetRule::largestFriction(static_cast<std::int16_t>(c.PTYP));
    const double sense = c.PTYP == 2 ? 1 : -1;
    const double DE2R = c.PTYP == 3 ? -std::floor(c.share * PH * 0.98 * 10) / 10 : sense * c.share * PH;
    windowNet();
    set("E2", "PTYP", c.PTYP);
    set("E2", "AL", c.PTYP == 3 ? -90 : 0);
    set("E2", "BE", c.BE);
    // A vertical surcharge q per unit area of the ground.
    set("E2", "DE1R", c.BE - 90);
    set("E2", "A1R", c.q * std::cos((c.BE - 90) * kDeg));
    set("E2", "DE2R", DE2R);
    set("E3", "PH", PH);
    set("E3", "GAZ", 20);
    ASSERT_TRUE(calculate());
    for (const auto& box : dialogs.shown()) {
        // At most the note that the net was lengthened to reach h.
        EXPECT_EQ(box.icon, platform::MsgIcon::Information) << box.text;
    }

    reference::SlipLineProblem p;
    p.passive = c.PTYP != 1;
    p.footing = c.PTYP == 3;
    p.phiDeg = PH;
    p.alphaDeg = c.PTYP == 3 ? -90 : 0;
    p.deltaDeg = DE2R;
    p.groundFallDeg = 90 - c.BE;
    p.gamma = 20;
    p.q = c.q > 0 ? c.q : 2e-6;
    p.HB = 1;
    const auto net = reference::SlipLineNet::converging(c.q > 0, 60);
    const double converged = reference::convergedKGA(p, net, 2).value;
    EXPECT_NEAR(a5("KGA"), converged, 0.01 * converged) << "phi " << PH << ", delta 2 " << DE2R;
    RecordProperty("DifferencePerCent", std::to_string((a5("KGA") / converged - 1) * 100));
}

INSTANTIATE_TEST_SUITE_P(AtTheLimits, FrictionLimit, ::testing::ValuesIn(limitCases()),
                         [](const auto& p) { return testCaseName(describe(p.param).c_str()); });

} // namespace
