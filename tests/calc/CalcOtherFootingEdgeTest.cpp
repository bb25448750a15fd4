// The other edge of a footing on level ground whose base is tilted, whose surcharge leans or whose weight has
// a horizontal part: the calculation solves it as the footing mirrored about its centre line and keeps its
// force in A5.EANDERE, for page 7 to say which edge governs. Each edge's force is held against the
// independent solver (support/SlipLineReference.h) and the two edges against each other: the mirrored
// footing's E is the first one's EANDERE.
#include "calc/CalcFixture.h"
#include "support/SlipLineReference.h"

#include <cmath>
#include <sstream>
#include <string>

namespace {

class OtherFootingEdge : public CalcFixture {
protected:
    OtherFootingEdge() {
        dialogs.setFailureHandler([](const std::string&) {});
        dialogs.answerEverything(platform::MsgResult::Ok);
    }
    // The footing of width 1 m under its weight alone on the window's default net; every case computes
    // without a question.
    void calculateFooting(double AL, double DE2R) {
        std::ostringstream sql;
        sql << "UPDATE E2 SET PTYP=3, AL=" << AL << ", BE=90, A1R=0, DE1R=0, DE2R=" << DE2R
            << ", HB=1; UPDATE E3 SET PH=30, C=0, GAZ=20; UPDATE E4 SET DP=0, WUE=0.5, ZUCH=20, NFZ=0; "
               "UPDATE E5 SET ANI=31, DEL=0.1";
        ASSERT_TRUE(db->exec(sql.str()).ok());
        const auto before = dialogs.shown().size();
        ASSERT_TRUE(calculate()) << dialogs.shown().back().text;
        for (auto i = before; i < dialogs.shown().size(); ++i) {
            // At most the note that the net was lengthened to reach half the width.
            EXPECT_EQ(dialogs.shown()[i].icon, platform::MsgIcon::Information) << dialogs.shown()[i].text;
        }
    }
};

// The weight alone's force on a footing of width 1 m, gamma 20, from the reference's N gamma.
double referenceForce(double AL, double DE2R) {
    reference::SlipLineProblem p;
    p.passive = true;
    p.footing = true;
    p.phiDeg = 30;
    p.alphaDeg = AL;
    p.deltaDeg = DE2R;
    p.gamma = 20;
    p.q = 2e-6;
    p.HB = 1;
    const auto net = reference::SlipLineNet::weightOnlyFooting();
    return reference::convergedKGA(p, net, 2).value * 20 / 2;
}

// phi 30, weight alone, the base tilted by 5 to 20 degrees either way under a load normal to it and leaning
// 10 degrees from its normal either way. The edge where the base falls towards the centre carries less under
// a load normal to the base (a tilt of 10 degrees: 6.45 against 9.38 kN/m), which page 7 did not say.
TEST_F(OtherFootingEdge, IsTheMirroredFootingAndCarriesWhatTheReferenceGives) {
    double worst = 0;
    for (const double tilt : {5.0, 10.0, 20.0}) {
        for (const double DE2R : {0.0, -10.0, 10.0}) {
            const double AL = -90 - tilt, mirroredAL = -90 + tilt;
            std::ostringstream name;
            name << "alpha " << AL << ", delta 2 " << DE2R;
            SCOPED_TRACE(name.str());
            calculateFooting(AL, DE2R);
            const double E = a5("E"), other = a5("EANDERE");
            const double expected = referenceForce(AL, DE2R),
                         expectedOther = referenceForce(mirroredAL, -DE2R);
            EXPECT_NEAR(E, expected, 0.01 * expected);
            EXPECT_NEAR(other, expectedOther, 0.01 * expectedOther);
            worst = std::max({worst, std::abs(E / expected - 1), std::abs(other / expectedOther - 1)});
            calculateFooting(mirroredAL, -DE2R);
            EXPECT_NEAR(a5("E"), other, 1e-9 * other);
            EXPECT_NEAR(a5("EANDERE"), E, 1e-9 * E);
        }
    }
    RecordProperty("LargestDifferencePercent", std::to_string(worst * 100));
}

// Where the footing is its own mirror image the load's sense says which edge governs, and beside a slope the
// other edge is another problem: no second net, EANDERE stays Null. A parameter study keeps no A5 row.
TEST_F(OtherFootingEdge, IsNotSolvedWhereTheFootingIsItsOwnMirrorOrBesideASlope) {
    calculateFooting(-90, -10);
    EXPECT_EQ(count("A5 WHERE ID = 1 AND EANDERE IS NULL"), 1);
    ASSERT_TRUE(db->exec("UPDATE E2 SET BE=100, DE1R=10").ok());
    ASSERT_TRUE(calculate());
    EXPECT_EQ(count("A5 WHERE ID = 1 AND EANDERE IS NULL"), 1);
    // A surcharge leaning on level ground: the mirror leans the other way.
    ASSERT_TRUE(db->exec("UPDATE E2 SET BE=90, DE1R=5, A1R=10").ok());
    ASSERT_TRUE(calculate());
    EXPECT_EQ(count("A5 WHERE ID = 1 AND EANDERE IS NOT NULL"), 1);
}

} // namespace
