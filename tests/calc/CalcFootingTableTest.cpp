// Strip footings over the input window's range, each on the window's default net (n 31, Δl 0.1, HB 1, NFZ 0,
// ZUCH 20): friction angles 20 to 45, the load leaning towards the net's side from 0 to 0.98 phi, level
// ground and ground falling or rising at 20 degrees beside the footing, weight alone and a surcharge; and
// weight alone under loads leaning at 0.9 to 0.99 phi from phi 10 on. Every case computes without a
// question, and its weight coefficient lies within 1 % of the converged value of the independent solver
// (support/SlipLineReference.h, extrapolated from nets of 100 and 200 crossing lines, which agree with nets
// of up to 800 within 1e-5). Under the surcharge a footing also keeps the N gamma of its weight alone (KGA0),
// which is the weight-alone case's, computed on the same net.
#include "calc/CalcFixture.h"
#include "support/SlipLineReference.h"

#include <cmath>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct FootingCase {
    double PH;
    double share;    // delta 2 / phi: the load leans towards the net's side
    double BE;       // 90 level, 70 falling at 20 degrees away from the footing, 110 rising
    double q;        // a vertical surcharge on the ground, per unit area of the ground [kN/m²]
    double AL = -90; // the base's inclination: below -90 it rises towards the footing's centre
};

std::vector<FootingCase> footingCases() {
    std::vector<FootingCase> cases;
    for (const double q : {0.0, 10.0}) {
        for (const double PH : {20.0, 25.0, 30.0, 35.0, 40.0, 45.0}) {
            for (const double share : {0.0, -0.5, -0.8, -0.98}) {
                cases.push_back({PH, share, 90, q});
            }
        }
        // Beside a slope of 20 degrees: at phi 20 the ground itself stands at its limit, which the input
        // rule refuses.
        for (const double PH : {25.0, 35.0, 45.0}) {
            for (const double BE : {70.0, 110.0}) {
                for (const double share : {0.0, -0.5, -0.98}) {
                    cases.push_back({PH, share, BE, q});
                }
            }
        }
    }
    return cases;
}

std::string caseName(const FootingCase& c) {
    std::ostringstream name;
    name << "phi " << c.PH << ", delta2 " << c.share * c.PH << ", beta " << c.BE << ", q " << c.q
         << ", alpha " << c.AL;
    return name.str();
}

// The reference's value: the ground falls by 90 - beta away from the footing's edge; weight alone as the
// limit of a surcharge of 1e-7 gamma HB. `fine`: twice the rays and crossing lines, from a thousand times
// closer to the edge, and the weight alone as the limit of a thousand times smaller surcharge: a base rising
// at nearly phi under a load leaning at 0.9 phi needs it (the coarser net lies up to 5 % above).
double referenceKGA(const FootingCase& c, bool fine = false) {
    reference::SlipLineProblem p;
    p.passive = true;
    p.footing = true;
    p.phiDeg = c.PH;
    p.alphaDeg = c.AL;
    p.deltaDeg = c.share * c.PH;
    p.gamma = 20;
    p.q = c.q > 0 ? c.q : fine ? 2e-9 : 2e-6;
    p.HB = 1;
    p.groundFallDeg = 90 - c.BE;
    reference::SlipLineNet net;
    net.rays = fine ? 50 : 25;
    net.lines = fine ? 200 : 100;
    net.firstRadius = c.q > 0 ? 1e-3 : fine ? 1e-12 : 1e-9;
    net.lastRadius = 12;
    return reference::convergedKGA(p, net, 2).value;
}

class FootingTable : public CalcFixture {
protected:
    FootingTable() {
        dialogs.setFailureHandler([](const std::string&) {});
        dialogs.answerEverything(platform::MsgResult::Ok);
    }
    // Calculates the footing on the window's default net: every case computes without a question.
    void calculateFooting(const FootingCase& c) {
        // The surcharge acts vertically: its normal stress a on the inclined ground, inclined at delta 1 =
        // beta - 90 to the ground's normal.
        const double slope = (c.BE - 90) * std::numbers::pi / 180;
        std::ostringstream sql;
        sql << "UPDATE E2 SET PTYP=3, AL=" << c.AL << ", BE=" << c.BE << ", A1R=" << c.q * std::cos(slope)
            << ", DE1R=" << c.BE - 90 << ", DE2R=" << c.share * c.PH << ", HB=1; UPDATE E3 SET PH=" << c.PH
            << ", C=0, GAZ=20; UPDATE E4 SET DP=0, WUE=0.5, ZUCH=20, NFZ=0; UPDATE E5 SET ANI=31, DEL=0.1";
        ASSERT_TRUE(db->exec(sql.str()).ok());
        const auto before = dialogs.shown().size();
        ASSERT_TRUE(calculate()) << dialogs.shown().back().text;
        for (auto i = before; i < dialogs.shown().size(); ++i) {
            // At most the note that the net was lengthened to reach half the width.
            EXPECT_EQ(dialogs.shown()[i].icon, platform::MsgIcon::Information) << dialogs.shown()[i].text;
        }
    }
};

TEST_F(FootingTable, EveryCaseComputesWithinOnePercentOfTheConvergedValue) {
    double worst = 0;
    // The weight-alone cases' KGA by phi, delta 2 / phi and beta (they come first).
    std::map<std::vector<double>, double> weightAlone;
    for (const FootingCase& c : footingCases()) {
        SCOPED_TRACE(caseName(c));
        calculateFooting(c);
        const double expected = referenceKGA(c);
        const double difference = a5("KGA") / expected - 1;
        EXPECT_LT(std::abs(difference), 0.01) << a5("KGA") << " against " << expected;
        worst = std::max(worst, std::abs(difference));
        const std::vector<double> key{c.PH, c.share, c.BE};
        if (c.q == 0) {
            EXPECT_EQ(count("A5 WHERE ID = 1 AND KGA0 IS NULL"), 1) << "its KGA is the weight's alone";
            weightAlone[key] = a5("KGA");
        } else {
            // Stored as the single-precision result of a study's grid point.
            EXPECT_NEAR(a5("KGA0"), weightAlone.at(key), 1e-6 * weightAlone.at(key));
            EXPECT_GT(a5("KGA"), a5("KGA0"));
        }
    }
    // The table's figure, for the record: the largest difference.
    RecordProperty("LargestDifferencePercent", std::to_string(worst * 100));
}

// Weight alone under a load leaning at 0.9 to 0.99 phi, phi 10 to 45, level and rising ground: the net builds
// the regular field next to the footing's edge, each case within 1 % of the converged value and its largest
// change of chi between neighbouring points below 8 degrees (1.3 to 5.3 here). At 0.97 phi and more about
// one case in ten fell into a folded second field: changes of 9 to 21 degrees, N gamma 1.5 to 6.2 % high.
TEST_F(FootingTable, LoadsLeaningAtNearlyPhiBuildTheRegularField) {
    double worst = 0, largestChange = 0;
    int cases = 0;
    for (const double PH : {10.0, 15.0, 20.0, 25.0, 30.0, 35.0, 40.0, 45.0}) {
        for (const double share : {-0.9, -0.93, -0.95, -0.97, -0.98, -0.99}) {
            for (const double BE : {90.0, 100.0, 110.0}) {
                // Ground at phi or steeper stands without cohesion nowhere.
                if (BE - 90 >= PH) {
                    continue;
                }
                const FootingCase c{PH, share, BE, 0};
                SCOPED_TRACE(caseName(c));
                calculateFooting(c);
                const double expected = referenceKGA(c);
                const double difference = a5("KGA") / expected - 1;
                EXPECT_LT(std::abs(difference), 0.01) << a5("KGA") << " against " << expected;
                EXPECT_LT(a5("MAXDECH"), 8);
                worst = std::max(worst, std::abs(difference));
                largestChange = std::max(largestChange, a5("MAXDECH"));
                ++cases;
            }
        }
    }
    RecordProperty("Cases", cases);
    RecordProperty("LargestDifferencePercent", std::to_string(worst * 100));
    RecordProperty("LargestChangeDegrees", std::to_string(largestChange));
}

// Weight alone on a base rising towards the footing's centre by theta 10 to 40 degrees. Where phi exceeds
// theta by less than 4 degrees N gamma falls towards 0 (a little below phi = theta to 0) and the net gave
// such small values too large: theta 10, phi 10 to 12.5 under a load normal to the base +1 to +9 %, under a
// load leaning at half phi +2 to +30 %, at 0.9 phi up to +77 %; at phi 9 it gave 0.031 where no field carries
// the base. The calculation refuses these with the reason and computes from theta + 4 on, within 1 % of the
// converged value. A loaded footing there computes; only its weight-alone net, N gamma 0, is not given.
TEST_F(FootingTable, WeightAloneOnABaseRisingTowardsTheCentre) {
    double worst = 0;
    for (const double theta : {10.0, 20.0, 30.0, 40.0}) {
        const double AL = -90 - theta;
        for (const double PH : {theta - 1, theta, theta + 2.5, theta + 3.9}) {
            const FootingCase c{PH, 0, 90, 0, AL};
            SCOPED_TRACE(caseName(c));
            const std::string sql =
                "UPDATE E2 SET PTYP=3, AL=" + std::to_string(AL) +
                ", BE=90, A1R=0, DE1R=0, DE2R=0, HB=1; UPDATE E3 SET PH=" + std::to_string(PH) +
                ", C=0, GAZ=20";
            ASSERT_TRUE(db->exec(sql).ok());
            const auto before = dialogs.shown().size();
            EXPECT_FALSE(calculate());
            ASSERT_EQ(dialogs.shown().size(), before + 1);
            EXPECT_NE(dialogs.shown().back().text.find(
                          "Sohle zur Mitte hin um " + std::to_string(static_cast<int>(theta)) + "° ansteigt"),
                      std::string::npos)
                << dialogs.shown().back().text;
        }
        for (const double PH : {theta + 4, theta + 6}) {
            for (const double share : {0.0, -0.5, -0.9}) {
                const FootingCase c{PH, share, 90, 0, AL};
                SCOPED_TRACE(caseName(c));
                calculateFooting(c);
                const double expected = referenceKGA(c, true);
                const double difference = a5("KGA") / expected - 1;
                EXPECT_LT(std::abs(difference), 0.01) << a5("KGA") << " against " << expected;
                worst = std::max(worst, std::abs(difference));
            }
        }
    }
    // Under a surcharge the field carries the load from the edge on: the footing computes, and its N gamma
    // of the weight alone is Null.
    const FootingCase loaded{10.5, 0, 90, 10, -100};
    calculateFooting(loaded);
    EXPECT_NEAR(a5("KGA"), referenceKGA(loaded), 0.01 * referenceKGA(loaded));
    EXPECT_EQ(count("A5 WHERE ID = 1 AND KGA0 IS NULL"), 1);
    RecordProperty("LargestDifferencePercent", std::to_string(worst * 100));
}

} // namespace
