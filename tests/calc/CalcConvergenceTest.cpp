// The weight coefficient KGA of each problem type against values that do not come from the program: closed
// forms, published exact values, and the converged value of an independent solver of the method of
// characteristics (support/SlipLineReference.h, which shares no code with the program's net). This table is
// the one the validation page of the help (VELK-Validierung.html) shows; the test that prints it with the
// finest reference nets is DISABLED_PrintTheValidationTable.
#include "calc/CalcFixture.h"
#include "calc/ValidationPageHtml.h"
#include "support/SlipLineReference.h"
#include "support/TestCaseName.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Ok = platform::MsgResult;

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// One row: a data set of the input window's defaults (gamma 20, HB 1, n 31, Δl 0.1, NFZ 0, overlap not
// allowed, ZUCH 20) with the inputs named changed, its net, the values it is held against and the tolerance.
struct ValidationCase {
    const char* name;
    int PTYP;
    double AL, DE2R, PH, A1R;
    // The ground beside the wall or footing: 90 level, 70 falling at 20 degrees away from it, 110 rising.
    double BE;
    int ANI;
    double DEL;
    int NFZ;
    // The independent solver's value, extrapolated from nets of up to 800 rays and 3 200 crossing lines
    // (second-order convergence; the last refinement changed it by less than 3e-6 relative, 5e-6 under the
    // footings of width HB, whose field of one edge covers only HB / 2).
    double converged;
    // An exact closed form, a published exact value (with its source), where there is one.
    double closedForm;
    double published;
    const char* source;
    // Relative: 1 % for the window's nets, 0.3 % for the smooth footings of weight alone (against Martin's
    // values) and for the surcharge cases on the finest net.
    double tolerance;
    // Cohesion and adhesion: a cohesive soil is held against the soil without cohesion under the surcharge
    // c / tan(phi) (corresponding states, with the adhesion c tan(delta 2) / tan(phi)).
    double C = 0;
    double AD = 0;
};

// The adhesion of corresponding states, c tan(delta 2) / tan(phi).
double correspondingAD(double C, double DE2R, double PH) {
    return C * std::tan(DE2R * kDeg) / std::tan(PH * kDeg);
}

// Rankine (1857): K = (1 -/+ sin phi) / (1 +/- sin phi), exact for a smooth vertical wall under level ground
// with weight and surcharge. Smooth strip footing of width HB = B: KGA = N_gamma (Q = 1/2 gamma B^2 N_gamma),
// from Martin (2005), "Exact bearing capacity calculations using the method of characteristics", Proc. 11th
// IACMAG, Turin, vol. 4, 441-450: 7.653 (phi 30), 17.58 (phi 35), 43.19 (phi 40).
const ValidationCase kCases[] = {
    // Active walls (delta 2 negative: the usual sense).
    {"active, window defaults, delta2 -20", 1, 0, -20, 30, 10, 90, 31, 0.1, 0, 0.2991545, kNone, kNone, "",
     0.01},
    {"active, smooth wall", 1, 0, 0, 30, 10, 90, 31, 0.1, 0, 1.0 / 3, 1.0 / 3, kNone, "Rankine 1857", 0.01},
    {"active, fully rough, weight only, phi 30", 1, 0, -30, 30, 0, 90, 31, 0.1, 0, 0.3072254, kNone, kNone,
     "", 0.01},
    {"active, fully rough, weight only, phi 40", 1, 0, -40, 40, 0, 90, 31, 0.1, 0, 0.2177239, kNone, kNone,
     "", 0.01},
    {"active, fully rough, weight only, phi 45", 1, 0, -45, 45, 0, 90, 31, 0.1, 0, 0.1831943, kNone, kNone,
     "", 0.01},
    // Five wall points within HB: on even sections -14 % with one and -1 % with five.
    {"active, fully rough, phi 45, 10 points, five within HB", 1, 0, -45, 45, 0, 90, 10, 0.3, 0, 0.1831943,
     kNone, kNone, "", 0.01},
    // Passive walls (delta 2 positive: the usual sense).
    {"passive, window defaults, delta2 +20", 2, 0, 20, 30, 10, 90, 31, 0.1, 0, 5.4149615, kNone, kNone, "",
     0.01},
    {"passive, smooth wall", 2, 0, 0, 30, 10, 90, 31, 0.1, 0, 3.0, 3.0, kNone, "Rankine 1857", 0.01},
    {"passive, phi 35, delta2 2/3 phi, finest net", 2, 0, 35.0 * 2 / 3, 35, 10, 90, 60, 0.05, 200, 8.0885889,
     kNone, kNone, "", 0.003},
    {"passive, fully rough, weight only, phi 40 (fan 65 deg)", 2, 0, 40, 40, 0, 90, 31, 0.1, 0, 18.127469,
     kNone, kNone, "", 0.01},
    {"passive, fully rough, phi 40, 16 points", 2, 0, 40, 40, 0, 90, 16, 0.1, 0, 18.127469, kNone, kNone, "",
     0.01},
    // Smooth strip footings (base level, alpha -90; vertical load, delta 2 0).
    {"footing, window defaults", 3, -90, 0, 30, 10, 90, 31, 0.1, 0, 11.962620, kNone, kNone, "", 0.01},
    {"footing, weight only, phi 30", 3, -90, 0, 30, 0, 90, 31, 0.1, 0, 7.653029, kNone, 7.653, "Martin 2005",
     0.003},
    {"footing, weight only, phi 35", 3, -90, 0, 35, 0, 90, 31, 0.1, 0, 17.577174, kNone, 17.58, "Martin 2005",
     0.003},
    {"footing, weight only, phi 40", 3, -90, 0, 40, 0, 90, 31, 0.1, 0, 43.186694, kNone, 43.19, "Martin 2005",
     0.003},
    {"footing, phi 40, finest net", 3, -90, 0, 40, 10, 90, 60, 0.1, 200, 62.407834, kNone, kNone, "", 0.003},
    // Weight alone under a load leaning at 0.95 phi towards the net's side, and beside ground falling or
    // rising at 20 degrees.
    {"footing, weight only, phi 30, delta2 -28.5", 3, -90, -28.5, 30, 0, 90, 31, 0.1, 0, 0.4473046, kNone,
     kNone, "", 0.01},
    {"footing, weight only, phi 35, delta2 -33.25", 3, -90, -33.25, 35, 0, 90, 31, 0.1, 0, 0.5750371, kNone,
     kNone, "", 0.01},
    {"footing, weight only, ground falling 20", 3, -90, 0, 30, 0, 70, 31, 0.1, 0, 3.1076675, kNone, kNone, "",
     0.01},
    {"footing, weight only, ground rising 20", 3, -90, 0, 30, 0, 110, 31, 0.1, 0, 14.162197, kNone, kNone, "",
     0.01},
    // Walls with friction against its usual sense: a stress discontinuity in place of the fan, its shape
    // found with the net (the independent solver marches the line as an unknown).
    {"passive, delta2 -20 against its usual sense, weight only", 2, 0, -20, 30, 0, 90, 31, 0.1, 0, 1.5427865,
     kNone, kNone, "", 0.01},
    {"passive, delta2 -20 against its usual sense, surcharge 10", 2, 0, -20, 30, 10, 90, 31, 0.1, 0,
     1.5940571, kNone, kNone, "", 0.01},
    {"passive, phi 40, delta2 -26.7 against its usual sense", 2, 0, -40.0 * 2 / 3, 40, 10, 90, 31, 0.1, 0,
     1.7629316, kNone, kNone, "", 0.01},
    {"active, delta2 +20 against its usual sense, weight only", 1, 0, 20, 30, 0, 90, 31, 0.1, 0, 0.4764026,
     kNone, kNone, "", 0.01},
    {"passive, delta2 -20 against its usual sense, weight only, finest net", 2, 0, -20, 30, 0, 90, 60, 0.05,
     0, 1.5427865, kNone, kNone, "", 0.003},
    {"passive, delta2 -20 against its usual sense, surcharge 10, finest net", 2, 0, -20, 30, 10, 90, 60, 0.05,
     0, 1.5940571, kNone, kNone, "", 0.003},
    // Cohesive walls with the adhesion of corresponding states: the soil without cohesion under c / tan(phi).
    {"active, c 10, delta2 -20, adhesion of corresponding states", 1, 0, -20, 30, 0, 90, 31, 0.1, 0,
     0.2985598, kNone, kNone, "", 0.01, 10, correspondingAD(10, -20, 30)},
    {"passive, c 10, delta2 -20 against its usual sense, adhesion of corresponding states", 2, 0, -20, 30, 0,
     90, 31, 0.1, 0, 1.6060844, kNone, kNone, "", 0.01, 10, correspondingAD(10, -20, 30)},
    {"active, c 10, delta2 +20 against its usual sense, adhesion of corresponding states", 1, 0, 20, 30, 0,
     90, 31, 0.1, 0, 0.4726452, kNone, kNone, "", 0.01, 10, correspondingAD(10, 20, 30)},
    {"active, c 5, phi 40, delta2 -26.7, surcharge 10, adhesion of corresponding states", 1, 0, -40.0 * 2 / 3,
     40, 10, 90, 31, 0.1, 0, 0.2006638, kNone, kNone, "", 0.01, 5, correspondingAD(5, -40.0 * 2 / 3, 40)},
    {"passive, c 5, phi 40, delta2 26.7, surcharge 10, adhesion of corresponding states", 2, 0, 40.0 * 2 / 3,
     40, 10, 90, 31, 0.1, 0, 13.023523, kNone, kNone, "", 0.01, 5, correspondingAD(5, 40.0 * 2 / 3, 40)},
    // Footings in cohesive soil: smooth, and under a load leaning at half phi with the adhesion of
    // corresponding states.
    {"footing, c 10, phi 30, smooth", 3, -90, 0, 30, 10, 90, 31, 0.1, 0, 13.309299, kNone, kNone, "", 0.01,
     10, 0},
    {"footing, c 10, phi 30, delta2 -15, adhesion of corresponding states", 3, -90, -15, 30, 10, 90, 31, 0.1,
     0, 4.5475127, kNone, kNone, "", 0.01, 10, correspondingAD(10, -15, 30)},
    {"footing, c 5, phi 35, weight and cohesion, delta2 -17.5", 3, -90, -17.5, 35, 0, 90, 31, 0.1, 0,
     7.1941374, kNone, kNone, "", 0.01, 5, correspondingAD(5, -17.5, 35)},
    // Fully rough walls inclined at lambda = +-20 degrees, weight alone: the wall leaning over the soil (-20)
    // and away from it (+20).
    {"active, fully rough, weight only, phi 40, lambda -20", 1, -20, -40, 40, 0, 90, 31, 0.1, 0, 0.10051475,
     kNone, kNone, "", 0.01},
    {"active, fully rough, weight only, phi 40, lambda +20", 1, 20, -40, 40, 0, 90, 31, 0.1, 0, 0.40269610,
     kNone, kNone, "", 0.01},
    {"passive, fully rough, weight only, phi 30, lambda -20", 2, -20, 30, 30, 0, 90, 31, 0.1, 0, 11.427620,
     kNone, kNone, "", 0.01},
    {"passive, fully rough, weight only, phi 30, lambda +20", 2, 20, 30, 30, 0, 90, 31, 0.1, 0, 4.0329071,
     kNone, kNone, "", 0.01},
};

class ValidationNet : public CalcFixture {
protected:
    // KGA of the case through the whole calculation, which asks nothing (a net short of HB is lengthened and
    // says so); `usedANI` and `usedDEL` the points and the spacing of boundary 1 of the net it took.
    double programKGA(const ValidationCase& c, int& usedANI, double& usedDEL) {
        set("E2", "PTYP", c.PTYP);
        set("E2", "AL", c.AL);
        set("E2", "DE2R", c.DE2R);
        set("E2", "A1R", c.A1R);
        set("E2", "AD", c.AD);
        set("E3", "C", c.C);
        set("E2", "BE", c.BE);
        set("E2", "DE1R", c.BE - 90);
        set("E3", "PH", c.PH);
        set("E3", "GAZ", 20);
        set("E4", "NFZ", c.NFZ);
        set("E4", "DP", 0);
        set("E4", "WUE", 0.5);
        set("E4", "ZUCH", 20);
        substructures({{c.ANI, c.DEL, 1, 1}});
        dialogs.answerEverything(Ok::Ok);
        const auto before = dialogs.shown().size();
        EXPECT_TRUE(calculate());
        // No question, the direction question included: at most the note that the net was lengthened.
        for (auto i = before; i < dialogs.shown().size(); ++i) {
            EXPECT_EQ(dialogs.shown()[i].icon, platform::MsgIcon::Information) << dialogs.shown()[i].text;
        }
        // Boundary 1 is (n - 1) Δl long however its sections are graded. Its points are written first, on
        // the ground's line through the singular point; a net lengthened by more points has more of them.
        const auto points = rows("SELECT X, Z FROM A2 WHERE ID=1 AND NST=1 ORDER BY J");
        const auto length = [&](std::size_t k) {
            return std::hypot(points[k][0].asReal(), points[k][1].asReal());
        };
        const auto onTheGround = [&](std::size_t k) {
            const double cross =
                points[k][0].asReal() * points[1][1].asReal() - points[k][1].asReal() * points[1][0].asReal();
            return std::abs(cross) <= 1e-6 * length(k) * length(1);
        };
        usedANI = 1;
        while (usedANI < static_cast<int>(points.size()) && onTheGround(usedANI)) {
            ++usedANI;
        }
        usedDEL = length(usedANI - 1) / (usedANI - 1);
        return a5("KGA");
    }
};

class Validation : public ValidationNet, public ::testing::WithParamInterface<ValidationCase> {};

reference::SlipLineProblem problemOf(const ValidationCase& c) {
    reference::SlipLineProblem p;
    p.passive = c.PTYP != 1;
    p.footing = c.PTYP == 3;
    p.phiDeg = c.PH;
    p.alphaDeg = c.AL;
    p.deltaDeg = c.DE2R;
    p.groundFallDeg = 90 - c.BE;
    p.gamma = 20;
    // Weight alone as the limit of a surcharge of 1e-7 gamma HB; cohesion as the surcharge c / tan(phi).
    const double q = c.A1R + c.C / std::tan(c.PH * kDeg);
    p.q = q > 0 ? q : 2e-6;
    p.HB = 1;
    return p;
}

reference::SlipLineNet coarsestNet(const ValidationCase& c) {
    return reference::SlipLineNet::converging(c.A1R > 0 || c.C > 0, c.PTYP == 3 ? 12 : 4);
}

// The independent solver reproduces the table's converged value from two coarse nets.
TEST_P(Validation, TheConvergedValueIsTheIndependentSolversLimit) {
    const auto& c = GetParam();
    const auto converged = reference::convergedKGA(problemOf(c), coarsestNet(c), 2);
    EXPECT_NEAR(converged.value, c.converged, 2e-5 * c.converged);
    // The solver itself against the closed forms and the published values, not only the table's own entry.
    if (!std::isnan(c.closedForm)) {
        EXPECT_NEAR(converged.value, c.closedForm, 2e-5 * c.closedForm);
    }
    if (!std::isnan(c.published)) {
        // Published to four digits.
        EXPECT_NEAR(converged.value, c.published, 5e-4 * c.published) << c.source;
    }
}

TEST_P(Validation, TheProgramComesWithinItsTolerance) {
    const auto& c = GetParam();
    int usedANI = 0;
    double usedDEL = 0;
    const double kga = programKGA(c, usedANI, usedDEL);
    EXPECT_NEAR(kga, c.converged, c.tolerance * c.converged)
        << "net " << usedANI << " points, Δl " << usedDEL;
}

INSTANTIATE_TEST_SUITE_P(Table, Validation, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return testCaseName(p.param.name) + std::to_string(p.index); });

// The table of the validation page: each row's program value with the net it used, the closed form, the
// published value, the converged value with its last refinement's change, and the difference. Run with
// --gtest_also_run_disabled_tests --gtest_filter='*PrintTheValidationTable*'.
TEST_P(Validation, DISABLED_PrintTheValidationTable) {
    const auto& c = GetParam();
    int usedANI = 0;
    double usedDEL = 0;
    const double kga = programKGA(c, usedANI, usedDEL);
    const auto converged = reference::convergedKGA(problemOf(c), coarsestNet(c), 5);
    std::printf("| %s | %d | %.3f | %d | %.5f | %.5f | %.5f | %.7f (+- %.1e) | %+.3f %% |\n", c.name, usedANI,
                usedDEL, c.NFZ, kga, c.closedForm, c.published, converged.value, converged.lastChange,
                (kga / converged.value - 1) * 100);
}

} // namespace

namespace {

// A fully rough passive wall of weight alone at a large friction angle falls far short of HB on the window's
// net (31 points 0.1 m apart reach 0.29 m of h 1 m at phi 58). Lengthened by a larger Δl its net keeps the
// resolution of 31 points and came out 1.1 % (phi 48) to 4 % (phi 58) too high, on the unsafe side; taking
// more points first it stays within 1.1 % of the independent solver's converged value.
TEST_F(CalcFixture, AFullyRoughPassiveWallOfWeightAloneIsLengthenedWithItsAccuracy) {
    windowNet();
    set("E2", "PTYP", 2);
    set("E2", "A1R", 0);
    set("E3", "GAZ", 20);
    double worst = 0;
    for (const double PH : {45.0, 48.0, 52.0, 55.0, 58.0}) {
        SCOPED_TRACE(PH);
        set("E2", "DE2R", PH);
        set("E3", "PH", PH);
        ASSERT_TRUE(calculate());
        reference::SlipLineProblem p;
        p.passive = true;
        p.phiDeg = PH;
        p.deltaDeg = PH;
        p.gamma = 20;
        p.q = 2e-6;
        p.HB = 1;
        const auto net = reference::SlipLineNet::converging(false, 12);
        const double converged = reference::convergedKGA(p, net, 2).value;
        EXPECT_NEAR(a5("KGA"), converged, 0.011 * converged);
        worst = std::max(worst, std::abs(a5("KGA") / converged - 1));
    }
    RecordProperty("worstKGAPerCent", std::to_string(worst * 100));
}

} // namespace

namespace {

using validation::Language;

// Where each case of the table stands on the validation page, and what the page calls it.
struct PageEntry {
    const char* caseName;
    const char* table;
    const char* german;
    const char* english;
};

const PageEntry kPageEntries[] = {
    {"active, window defaults, delta2 -20", "active", "Vorgaben des Eingabefensters", "window defaults"},
    {"active, smooth wall", "active", "glatte Wand", "smooth wall"},
    {"active, fully rough, weight only, phi 30", "active", "voll rau, nur Eigengewicht",
     "fully rough, weight only"},
    {"active, fully rough, weight only, phi 40", "active", "voll rau, nur Eigengewicht",
     "fully rough, weight only"},
    {"active, fully rough, weight only, phi 45", "active", "voll rau, nur Eigengewicht",
     "fully rough, weight only"},
    {"active, fully rough, phi 45, 10 points, five within HB", "active",
     "voll rau, grobes Netz: 5 Randpunkte in h", "fully rough, coarse net: 5 wall points within h"},
    {"passive, window defaults, delta2 +20", "passive", "Vorgaben des Eingabefensters", "window defaults"},
    {"passive, smooth wall", "passive", "glatte Wand", "smooth wall"},
    {"passive, phi 35, delta2 2/3 phi, finest net", "passive", "feinstes Netz", "finest net"},
    {"passive, fully rough, weight only, phi 40 (fan 65 deg)", "passive",
     "voll rau, nur Eigengewicht, Fächer 65°", "fully rough, weight only, fan 65°"},
    {"passive, fully rough, phi 40, 16 points", "passive", "voll rau, 16 Punkte eingegeben",
     "fully rough, 16 points entered"},
    {"footing, window defaults", "footing", "Vorgaben des Eingabefensters", "window defaults"},
    {"footing, weight only, phi 30", "footing", "nur Eigengewicht", "weight only"},
    {"footing, weight only, phi 35", "footing", "nur Eigengewicht", "weight only"},
    {"footing, weight only, phi 40", "footing", "nur Eigengewicht", "weight only"},
    {"footing, phi 40, finest net", "footing", "feinstes Netz", "finest net"},
    {"footing, weight only, phi 30, delta2 -28.5", "footing-inclined", "Last um 0,95 φ geneigt",
     "load inclined at 0.95 φ"},
    {"footing, weight only, phi 35, delta2 -33.25", "footing-inclined", "Last um 0,95 φ geneigt",
     "load inclined at 0.95 φ"},
    {"footing, weight only, ground falling 20", "footing-inclined", "Gelände fällt um 20°",
     "ground falling at 20°"},
    {"footing, weight only, ground rising 20", "footing-inclined", "Gelände steigt um 20°",
     "ground rising at 20°"},
    {"passive, delta2 -20 against its usual sense, weight only", "discontinuity", "passiv, nur Eigengewicht",
     "passive, weight only"},
    {"passive, delta2 -20 against its usual sense, surcharge 10", "discontinuity", "passiv", "passive"},
    {"passive, phi 40, delta2 -26.7 against its usual sense", "discontinuity", "passiv", "passive"},
    {"active, delta2 +20 against its usual sense, weight only", "discontinuity", "aktiv, nur Eigengewicht",
     "active, weight only"},
    {"passive, delta2 -20 against its usual sense, weight only, finest net", "discontinuity",
     "passiv, nur Eigengewicht, feinstes Netz", "passive, weight only, finest net"},
    {"passive, delta2 -20 against its usual sense, surcharge 10, finest net", "discontinuity",
     "passiv, feinstes Netz", "passive, finest net"},
    {"active, c 10, delta2 -20, adhesion of corresponding states", "discontinuity", "aktiv, bindig",
     "active, cohesive"},
    {"passive, c 10, delta2 -20 against its usual sense, adhesion of corresponding states", "discontinuity",
     "passiv, bindig", "passive, cohesive"},
    {"active, c 10, delta2 +20 against its usual sense, adhesion of corresponding states", "discontinuity",
     "aktiv, bindig", "active, cohesive"},
    {"active, c 5, phi 40, delta2 -26.7, surcharge 10, adhesion of corresponding states", "discontinuity",
     "aktiv, bindig", "active, cohesive"},
    {"passive, c 5, phi 40, delta2 26.7, surcharge 10, adhesion of corresponding states", "discontinuity",
     "passiv, bindig", "passive, cohesive"},
    {"footing, c 10, phi 30, smooth", "discontinuity", "Fundament, bindig, glatt",
     "footing, cohesive, smooth"},
    {"footing, c 10, phi 30, delta2 -15, adhesion of corresponding states", "discontinuity",
     "Fundament, bindig", "footing, cohesive"},
    {"footing, c 5, phi 35, weight and cohesion, delta2 -17.5", "discontinuity",
     "Fundament, bindig, ohne Auflast", "footing, cohesive, no surcharge"},
    {"active, fully rough, weight only, phi 40, lambda -20", "inclined", "aktiv, voll rau, nur Eigengewicht",
     "active, fully rough, weight only"},
    {"active, fully rough, weight only, phi 40, lambda +20", "inclined", "aktiv, voll rau, nur Eigengewicht",
     "active, fully rough, weight only"},
    {"passive, fully rough, weight only, phi 30, lambda -20", "inclined",
     "passiv, voll rau, nur Eigengewicht", "passive, fully rough, weight only"},
    {"passive, fully rough, weight only, phi 30, lambda +20", "inclined",
     "passiv, voll rau, nur Eigengewicht", "passive, fully rough, weight only"},
};

const char* const kPageTables[] = {"active",           "passive",       "footing",
                                   "footing-inclined", "discontinuity", "inclined"};

// Four significant digits, as the published values are given.
int publishedDecimals(double value) {
    return std::max(0, 3 - static_cast<int>(std::floor(std::log10(value))));
}

std::string pageFile() {
    return std::string(VELK_SOURCE_DIR) + "/help/VELK-Validierung.html";
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ValidationPage : public ValidationNet {
protected:
    // The surcharge coefficient of a weightless wall or footing under a surcharge of 10 on the window's net.
    double programKV(int PTYP, double PH, double DE2R) {
        windowNet();
        set("E2", "PTYP", PTYP);
        set("E2", "AL", PTYP == 3 ? -90 : 0);
        set("E2", "DE2R", DE2R);
        set("E2", "A1R", 10);
        set("E3", "PH", PH);
        set("E3", "GAZ", 0);
        EXPECT_TRUE(calculate());
        return a5("KV");
    }
};

// Rankine (1857) and Prandtl (1920) / Reissner (1924): N_q = exp(pi tan phi) tan^2(45 + phi / 2).
double rankine(double PH, bool passive) {
    const double s = std::sin(PH * kDeg);
    return passive ? (1 + s) / (1 - s) : (1 - s) / (1 + s);
}
double prandtlNq(double PH) {
    const double t = std::tan((45 + PH / 2) * kDeg);
    return std::exp(M_PI * std::tan(PH * kDeg)) * t * t;
}

// The validation page shows what the program computes today: each of its tables is written from the cases
// above and the program's values. Where they differ the page is stale; VELK_WRITE_VALIDATION_PAGE=1 writes it
// anew (scripts/update-validation-page.sh), with today's date.
TEST_F(ValidationPage, ShowsWhatTheProgramComputesToday) {
    std::map<std::string, std::vector<validation::PageRow>> german, english;
    for (const auto& c : kCases) {
        const auto entry =
            std::find_if(std::begin(kPageEntries), std::end(kPageEntries),
                         [&](const PageEntry& e) { return std::string(e.caseName) == c.name; });
        ASSERT_NE(entry, std::end(kPageEntries)) << c.name << " has no place on the page";
        validation::PageRow row;
        row.PH = c.PH;
        row.DE2R = c.DE2R;
        row.AL = c.AL;
        row.BE = c.BE;
        row.A1R = c.A1R;
        row.C = c.C;
        row.AD = c.AD;
        row.NFZ = c.NFZ;
        row.program = programKGA(c, row.ANI, row.usedDEL);
        row.converged = c.converged;
        if (!std::isnan(c.closedForm)) {
            row.reference = c.closedForm;
            row.referenceSource = c.source;
        } else if (!std::isnan(c.published)) {
            row.reference = c.published;
            row.referenceDecimals = publishedDecimals(c.published);
            row.referenceSource = c.source;
        }
        row.label = entry->german;
        german[entry->table].push_back(row);
        row.label = entry->english;
        english[entry->table].push_back(row);
    }
    const double active = programKV(1, 30, 0), activeRough = programKV(1, 30, -20);
    const double passive = programKV(2, 30, 0), passiveRough = programKV(2, 30, 20);
    const double footing30 = programKV(3, 30, 0), footing40 = programKV(3, 40, 0);
    const auto surcharge = [&](Language language) {
        const bool de = language == Language::German;
        const std::string sokolovskii =
            de ? "Sokolovskii, Fächer am singulären Punkt" : "Sokolovskii, fan at the singular point";
        return validation::surchargeTable(
            {{de ? "aktiv, φ 30°, δ<sub>2</sub> 0" : "active, φ 30°, δ<sub>2</sub> 0", active,
              rankine(30, false), "Rankine"},
             {de ? "aktiv, φ 30°, δ<sub>2</sub> −20°" : "active, φ 30°, δ<sub>2</sub> −20°", activeRough,
              0.303529, sokolovskii},
             {de ? "passiv, φ 30°, δ<sub>2</sub> 0" : "passive, φ 30°, δ<sub>2</sub> 0", passive,
              rankine(30, true), "Rankine"},
             {de ? "passiv, φ 30°, δ<sub>2</sub> +20°" : "passive, φ 30°, δ<sub>2</sub> +20°", passiveRough,
              4.930032, "Sokolovskii"},
             {de ? "Fundament, φ 30°" : "footing, φ 30°", footing30, prandtlNq(30),
              "N<sub>q</sub>, Prandtl 1920, Reissner 1924"},
             {de ? "Fundament, φ 40°" : "footing, φ 40°", footing40, prandtlNq(40), "N<sub>q</sub>"}},
            language);
    };
    EXPECT_NEAR(active, rankine(30, false), 1e-6);
    EXPECT_NEAR(passive, rankine(30, true), 1e-5);
    EXPECT_NEAR(footing30 / prandtlNq(30), 1, 1e-6);
    EXPECT_NEAR(footing40 / prandtlNq(40), 1, 1e-6);

    const std::string page = readText(pageFile());
    std::string updated = page;
    for (const auto& [language, key, rows] : std::vector<
             std::tuple<Language, std::string, std::map<std::string, std::vector<validation::PageRow>>*>>{
             {Language::German, "de", &german}, {Language::English, "en", &english}}) {
        for (const char* table : kPageTables) {
            const std::string name = std::string(table) + " " + key;
            const std::string generated = validation::weightTable((*rows)[table], language);
            EXPECT_TRUE(validation::block(page, name) == generated)
                << "the page's table " << name << " is stale: run scripts/update-validation-page.sh";
            updated = validation::withBlock(updated, name, generated);
        }
        const std::string name = "surcharge " + key;
        const std::string generated = surcharge(language);
        EXPECT_TRUE(validation::block(page, name) == generated)
            << "the page's table " << name << " is stale: run scripts/update-validation-page.sh";
        updated = validation::withBlock(updated, name, generated);
    }
    if (std::getenv("VELK_WRITE_VALIDATION_PAGE") != nullptr && updated != page) {
        const std::time_t now = std::time(nullptr);
        std::tm today{};
        localtime_r(&now, &today);
        std::ofstream(pageFile(), std::ios::binary)
            << validation::withDate(updated, today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
    }
}

} // namespace
