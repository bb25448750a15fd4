// Everyday inputs over the input window's ranges, each through the whole calculation: every case computes
// with finite results or is refused by the input rule with its reason, never with an internal stop. And a
// sample of computed cases against values found independently of the net (closed forms, trial wedges).
#include "calc/CalcFixture.h"

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Ok = platform::MsgResult;

// One group of the sweep: a problem type and the wall friction and ground inclinations to combine, as
// fractions of the friction angle.
struct SweepGroup {
    const char* name;
    int PTYP;
    double AL;
    std::vector<double> frictionShares; // delta 2 / phi
    std::vector<double> slopeShares;    // (beta - 90) / phi, positive rising from the wall
};

// Soil and load: cohesion, surcharge, unit weight.
struct Load {
    double C, A1R, GAZ;
};

// What no answer of the calculation may be: the internal stops of the solver and its run-time failures.
const char* const kInternalStops[] = {"Überlauf",   "Division durch Null", "Datenfehler", "ABBRUCH",
                                      "ABS(SINGA)", "ABS(SIN(GA))",        "SI1DE",       "VORZEICHENWECHSEL",
                                      "WURZEL",     "K AM 1.RAND",         "TAU AM",      "ii gleich"};

class CalcSweep : public CalcFixture, public ::testing::WithParamInterface<SweepGroup> {
protected:
    CalcSweep() {
        dialogs.setFailureHandler([](const std::string&) {});
        dialogs.answerEverything(Ok::Ok);
    }
};

TEST_P(CalcSweep, EveryCaseComputesOrIsRefusedWithItsReason) {
    const auto& g = GetParam();
    const Load loads[] = {{0, 10, 20}, {10, 0, 20}, {10, 10, 0}};
    int cases = 0, computed = 0;
    for (const double PH : {15.0, 30.0, 45.0}) {
        for (const double friction : g.frictionShares) {
            for (const double slope : g.slopeShares) {
                for (const Load& load : loads) {
                    // Overlap allowed in every other case, so that both the fan's overlap and the
                    // discontinuity in its place are met.
                    const int DP = cases % 2;
                    const double BE = 90 + slope * PH;
                    std::ostringstream sql;
                    sql << "UPDATE E2 SET PTYP=" << g.PTYP << ", AL=" << g.AL << ", BE=" << BE
                        << ", A1R=" << load.A1R << ", DE1R=" << BE - 90 << ", DE2R=" << friction * PH
                        << ", HB=0.5; UPDATE E3 SET PH=" << PH << ", C=" << load.C << ", GAZ=" << load.GAZ
                        << "; UPDATE E4 SET DP=" << DP
                        << ", WUE=0.5, ZUCH=90, NFZ=0; UPDATE E5 SET ANI=5, DEL=0.35";
                    ASSERT_TRUE(db->exec(sql.str()).ok());
                    const auto before = dialogs.shown().size();
                    const bool ok = calculate();
                    ++cases;
                    SCOPED_TRACE(sql.str());
                    std::string texts;
                    for (auto i = before; i < dialogs.shown().size(); ++i) {
                        texts += dialogs.shown()[i].text + " | ";
                    }
                    for (const char* stop : kInternalStops) {
                        EXPECT_EQ(texts.find(stop), std::string::npos) << texts;
                    }
                    if (ok) {
                        ++computed;
                        // A computed case shows no message but a note: that its net was lengthened to
                        // reach HB, or the hint where it could not be.
                        for (auto i = before; i < dialogs.shown().size(); ++i) {
                            const auto& box = dialogs.shown()[i];
                            EXPECT_TRUE(box.icon == platform::MsgIcon::Information ||
                                        box.text.starts_with("HB so gewählt"))
                                << texts;
                        }
                        for (const char* column : {"E", "KGA", "KV", "KCAC", "KCAF", "KC2P", "MAXDECH"}) {
                            const auto r = rows(std::string("SELECT [") + column + "] FROM A5 WHERE ID=1");
                            ASSERT_EQ(r.size(), 1U);
                            EXPECT_TRUE(r[0][0].isNull() || std::isfinite(r[0][0].asReal())) << column;
                        }
                        EXPECT_EQ(count("A3 WHERE ID=1 AND NOT (ABS(P2R) < 1e300)"), 0);
                    } else {
                        ASSERT_EQ(dialogs.shown().size(), before + 1) << texts;
                        EXPECT_TRUE(dialogs.shown().back().text.starts_with("Berechnung nicht möglich: "))
                            << texts;
                    }
                }
            }
        }
    }
    // The everyday cases compute: refusals are the far ones (friction at phi against the usual sense, a
    // footing's load leaning away, ground steeper than phi without cohesion, tension at a rough wall's top).
    EXPECT_GT(computed, cases / 2) << g.name;
}

INSTANTIATE_TEST_SUITE_P(
    Groups, CalcSweep,
    ::testing::Values(SweepGroup{"ActiveWalls", 1, 0, {-1, -2.0 / 3, 0, 1.0 / 3}, {0, 0.5, -0.5, -1.2}},
                      SweepGroup{"PassiveWalls", 2, 0, {1, 2.0 / 3, 0, -1.0 / 3}, {0, 0.5, -0.5, 1.2}},
                      SweepGroup{"Footings", 3, -90, {0, -1.0 / 3, -2.0 / 3, 1.0 / 3}, {0, 0.5, -0.5}}),
    [](const auto& p) { return std::string(p.param.name); });

} // namespace

namespace {

// A computed case and a value found without the net.
struct Independent {
    const char* what;
    int PTYP;
    double AL, BE, DE2R, PH, A1R, GAZ;
    double HB;
    int ANI;
    double DEL;
    const char* column;
    double expected;
    // The net's value over the expected one lies within [low, high].
    double low, high;
};

double rad(double degrees) {
    return degrees * std::numbers::pi / 180;
}
// Rankine's conjugate ratio for ground inclined at i (1857): the stress on a vertical plane, parallel to the
// ground, over the vertical stress on a plane parallel to the ground; active with sign -1, passive +1.
double rankine(double i, double phi, double sign) {
    const double ci = std::cos(rad(i));
    const double r = std::sqrt(ci * ci - std::pow(std::cos(rad(phi)), 2));
    return ci * (ci + sign * r) / (ci - sign * r);
}
// Coulomb's active coefficient (1776) of a vertical wall with wall friction delta under ground rising at i:
// the trial wedge's largest thrust, a bound below the exact value.
double coulomb(double phi, double delta, double i) {
    const double p = rad(phi), d = rad(delta), b = rad(i);
    const double root = std::sqrt(std::sin(p + d) * std::sin(p - b) / (std::cos(d) * std::cos(b)));
    return std::pow(std::cos(p), 2) / (std::cos(d) * std::pow(1 + root, 2));
}

class CalcSample : public CalcFixture, public ::testing::WithParamInterface<Independent> {};

// The sweep's computed cases agree with what is known of them: Rankine's states reproduce exactly, the
// active coefficient lies just above Coulomb's trial wedge, and the passive wall and the smooth footing come
// within a per cent of converged nets of the method (an independent solver of nets of 100 to 400 rows, and
// Martin's exact N_gamma, 2005).
TEST_P(CalcSample, AgreesWithTheIndependentValue) {
    const auto& c = GetParam();
    std::ostringstream sql;
    sql << "UPDATE E2 SET PTYP=" << c.PTYP << ", AL=" << c.AL << ", BE=" << c.BE << ", A1R=" << c.A1R
        << ", DE1R=" << c.BE - 90 << ", DE2R=" << c.DE2R << ", HB=" << c.HB << "; UPDATE E3 SET PH=" << c.PH
        << ", C=0, GAZ=" << c.GAZ
        << "; UPDATE E4 SET DP=0, WUE=0.5, ZUCH=90, NFZ=0; UPDATE E5 SET ANI=" << c.ANI << ", DEL=" << c.DEL;
    ASSERT_TRUE(db->exec(sql.str()).ok());
    ASSERT_TRUE(calculate());
    EXPECT_TRUE(dialogs.shown().empty());
    const double ratio = a5(c.column) / c.expected;
    EXPECT_GE(ratio, c.low);
    EXPECT_LE(ratio, c.high);
}

const Independent kSample[] = {
    // Rankine, level ground, smooth wall: (1 -/+ sin phi) / (1 +/- sin phi).
    {"RankineActivePhi20", 1, 0, 90, 0, 20, 0, 20, 0.5, 9, 0.25, "KGA", rankine(0, 20, -1), 0.9999, 1.0001},
    {"RankineActivePhi40", 1, 0, 90, 0, 40, 0, 20, 0.5, 9, 0.25, "KGA", rankine(0, 40, -1), 0.9999, 1.0001},
    {"RankinePassivePhi30", 2, 0, 90, 0, 30, 0, 20, 0.5, 9, 0.25, "KGA", 3.0, 0.9999, 1.0001},
    // Inclined ground under a vertical surcharge, the wall friction Rankine's state gives the vertical plane.
    {"RankineFallingGround", 1, 0, 80, 10, 30, 0, 20, 0.5, 9, 0.25, "KGA", rankine(10, 30, -1), 0.9999,
     1.0001},
    {"RankineRisingGround", 1, 0, 100, -10, 30, 10, 0, 0.5, 9, 0.25, "KV", rankine(10, 30, -1), 0.9999,
     1.0001},
    {"RankineFallingGroundPhi40", 1, 0, 70, 20, 40, 10, 20, 0.5, 9, 0.25, "KV", rankine(20, 40, -1), 0.9999,
     1.0001},
    {"RankineRisingGroundPhi40", 1, 0, 110, -20, 40, 0, 20, 0.5, 9, 0.25, "KGA", rankine(20, 40, -1), 0.9999,
     1.0001},
    {"RankinePassiveRisingGround", 2, 0, 100, -10, 30, 0, 20, 0.5, 9, 0.25, "KGA", rankine(10, 30, 1), 0.9999,
     1.0001},
    {"RankinePassiveSurcharge", 2, 0, 100, -10, 30, 10, 0, 0.5, 9, 0.25, "KV", rankine(10, 30, 1), 0.9999,
     1.0001},
    // Coulomb's wedge, wall friction 2/3 phi in the usual sense.
    {"CoulombPhi20", 1, 0, 90, -40.0 / 3, 20, 0, 20, 0.5, 9, 0.25, "KGA", coulomb(20, 40.0 / 3, 0), 1.0,
     1.04},
    {"CoulombPhi30", 1, 0, 90, -20, 30, 0, 20, 0.5, 9, 0.25, "KGA", coulomb(30, 20, 0), 1.0, 1.04},
    {"CoulombPhi40", 1, 0, 90, -80.0 / 3, 40, 0, 20, 0.5, 9, 0.25, "KGA", coulomb(40, 80.0 / 3, 0), 1.0,
     1.04},
    {"CoulombRisingGround", 1, 0, 100, -20, 30, 0, 20, 0.5, 9, 0.25, "KGA", coulomb(30, 20, 10), 1.0, 1.04},
    // Converged nets: passive phi 35, delta 2/3 phi, surcharge 10 (8.089); smooth footings of width HB,
    // N_gamma.
    {"PassiveConverged", 2, 0, 90, 70.0 / 3, 35, 10, 20, 1, 41, 0.1, "KGA", 8.089, 0.985, 1.015},
    {"SmoothFootingPhi20", 3, -90, 90, 0, 20, 0, 20, 1, 21, 0.1, "KGA", 1.579, 0.99, 1.01},
    {"SmoothFootingPhi30", 3, -90, 90, 0, 30, 0, 20, 1, 21, 0.1, "KGA", 7.653, 0.99, 1.01},
};

INSTANTIATE_TEST_SUITE_P(Table, CalcSample, ::testing::ValuesIn(kSample),
                         [](const auto& p) { return std::string(p.param.what); });

} // namespace

namespace {

// A window-valid input whose net overflows around the singular point (a passive wall under ground rising at
// 60 degrees, which a cohesion of 2 kN/m² holds only down to 0.35 m below it, wall friction -20): it is
// refused with that reason, never with the results' "Datenfehler", and no value that is no finite number
// reaches the tables.
TEST_F(CalcFixture, ANetThatOverflowsIsRefusedWithItsReasonAndStoresNothingInfinite) {
    ASSERT_TRUE(db->exec("UPDATE E2 SET PTYP=2, AL=0, BE=150, A1R=0, DE1R=-60, DE2R=-20, HB=1; "
                         "UPDATE E3 SET PH=30, C=2, GAZ=20; UPDATE E4 SET DP=0, WUE=0.5, ZUCH=20, NFZ=0; "
                         "UPDATE E5 SET ANI=31, DEL=0.1")
                    .ok());
    dialogs.setFailureHandler([](const std::string&) {});
    dialogs.answerEverything(platform::MsgResult::Ok);
    EXPECT_FALSE(calculate());
    ASSERT_FALSE(dialogs.shown().empty());
    const std::string& text = dialogs.shown().back().text;
    EXPECT_TRUE(
        text.starts_with("Berechnung nicht möglich: das Gelände ist um 60° geneigt, steiler als φ = 30°; "
                         "die Kohäsion"))
        << text;
    for (const auto& box : dialogs.shown()) {
        EXPECT_EQ(box.text.find("Datenfehler"), std::string::npos) << box.text;
        EXPECT_EQ(box.text.find("inf"), std::string::npos) << box.text;
    }
    EXPECT_EQ(count("A3 WHERE ID=1"), 0) << "the refused net leaves no rows";
}

} // namespace
