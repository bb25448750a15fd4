// A footing's parameter study under a surcharge and in cohesive soil keeps, beside the N gamma of its field
// (KGA, which grows with lambda = (q + c cot phi) / (gamma B)), the N gamma of its weight alone at every grid
// point (A10.KGA0): the value the tables give. Held against the converged value of the independent solver
// (support/SlipLineReference.h) and against the single problem's KGA0 with the same angles.
#include "calc/CalcFixture.h"
#include "support/SlipLineReference.h"

#include <cmath>
#include <sstream>

namespace {

// The reference's N gamma of a smooth-sided strip footing's weight alone under a load inclined at delta 2,
// level ground (weight alone as the limit of a surcharge of 1e-7 gamma HB).
double referenceWeightAlone(double PH, double DE2R) {
    reference::SlipLineProblem p;
    p.passive = true;
    p.footing = true;
    p.phiDeg = PH;
    p.alphaDeg = -90;
    p.deltaDeg = DE2R;
    p.gamma = 20;
    p.q = 2e-6;
    p.HB = 1;
    const auto net = reference::SlipLineNet::weightOnlyFooting();
    return reference::convergedKGA(p, net, 2).value;
}

class CalcStudyWeightAlone : public CalcFixture {
protected:
    CalcStudyWeightAlone() {
        windowNet();
        // Unexpected questions fail the test: the window's net asks none here.
        dialogs.answerEverything(platform::MsgResult::Cancel);
        exec("UPDATE E2 SET BVERF=1, PTYP=3, AL=-90, BE=90, A1R=10, DE1R=0, HB=1, VAR=2, DE2R=0, DEDE=-5, "
             "NDE=2 "
             "WHERE ID=1");
        exec("UPDATE E3 SET GAZ=20, C=5, PH=20, DEPH=10, NPH=2 WHERE ID=1");
    }
};

// phi 20 to 40, delta 2 0 to -10: every grid point's KGA0 within 1 % of the converged weight-alone value and
// below its field's N gamma; each one the single problem's KGA0 with its angles (a single-precision value).
TEST_F(CalcStudyWeightAlone, EveryGridPointKeepsTheWeightsOwnNGamma) {
    ASSERT_TRUE(calculate());
    EXPECT_TRUE(dialogs.shown().empty());
    const Rows grid = rows("SELECT PH, V, KGA, KGA0 FROM A10 WHERE ID=1 ORDER BY I1, I2");
    ASSERT_EQ(grid.size(), 9U);
    set("E2", "BVERF", 0);
    for (const auto& point : grid) {
        const double PH = point[0].asReal();
        const double DE2R = point[1].asReal();
        std::ostringstream name;
        name << "phi " << PH << ", delta 2 " << DE2R;
        SCOPED_TRACE(name.str());
        ASSERT_FALSE(point[3].isNull());
        const double KGA0 = point[3].asReal();
        const double expected = referenceWeightAlone(PH, DE2R);
        EXPECT_LT(std::abs(KGA0 / expected - 1), 0.01) << KGA0 << " against " << expected;
        EXPECT_GT(point[2].asReal(), KGA0 * 1.1);

        set("E3", "PH", PH);
        set("E2", "DE2R", DE2R);
        ASSERT_TRUE(calculate());
        EXPECT_EQ(static_cast<float>(a5("KGA0")), static_cast<float>(KGA0));
        EXPECT_EQ(static_cast<float>(a5("KGA")), static_cast<float>(point[2].asReal()));
    }
}

// Only where the field holds a surcharge or cohesion and the soil has weight do the two differ: a weight-only
// footing's study and a wall's study keep no KGA0.
TEST_F(CalcStudyWeightAlone, NoneWhereTheFieldIsTheWeightsAloneOrNoFooting) {
    const struct {
        const char* name;
        int PTYP;
        double A1R, C, GAZ;
    } cases[] = {
        {"footing under its weight alone", 3, 0, 0, 20},
        {"weightless footing", 3, 10, 5, 0},
        {"active wall", 1, 10, 5, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set("E2", "PTYP", c.PTYP);
        set("E2", "AL", c.PTYP == 3 ? -90 : 0);
        set("E2", "A1R", c.A1R);
        set("E3", "C", c.C);
        set("E3", "GAZ", c.GAZ);
        ASSERT_TRUE(calculate());
        EXPECT_GT(count("A10 WHERE ID=1 AND KV IS NOT NULL"), 0);
        EXPECT_EQ(count("A10 WHERE ID=1 AND KGA0 IS NOT NULL"), 0);
    }
}

} // namespace
