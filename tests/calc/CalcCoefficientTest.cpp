#include "calc/CalcFixture.h"
#include "calc/ZoneForcePolygons.h"

#include "calc/NetSolver.h"
#include "calc/ResultSet.h"
#include "vb/VbConvert.h"
#include "vb/VbFormat.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Ok = platform::MsgResult;

struct ClosedForm {
    const char* name;
    int PTYP;
    double AL, BE, DE2R, PH, C;
    double KV, KCAC;
};

class ClosedFormCoefficients : public CalcFixture, public ::testing::WithParamInterface<ClosedForm> {};

// Weightless soil, surcharge 10 on horizontal ground. With c > 0 the net's cohesion coefficients KCAF and
// KC2P equal the closed-form KCAC.
TEST_P(ClosedFormCoefficients, MatchTheTextbookValues) {
    const auto& c = GetParam();
    set("E2", "PTYP", c.PTYP);
    set("E2", "AL", c.AL);
    set("E2", "BE", c.BE);
    set("E2", "DE2R", c.DE2R);
    set("E3", "PH", c.PH);
    set("E3", "C", c.C);
    set("E4", "DP", 1);
    ASSERT_TRUE(calculate()) << c.name;
    // Six decimals: within half a unit of the last one.
    EXPECT_NEAR(a5("KV"), c.KV, 5e-7) << c.name;
    EXPECT_NEAR(a5("KCAC"), c.KCAC, 5e-7) << c.name;
    if (c.C > 0 && c.PH > 0 && c.DE2R == 0 && c.PTYP != 3) {
        EXPECT_NEAR(a5("KCAF"), c.KCAC, 1e-5) << c.name;
        EXPECT_NEAR(a5("KC2P"), c.KCAC, 1e-5) << c.name;
    }
    // The net's cohesion coefficients divide by c: without cohesion they cannot be given (Null, not 0).
    EXPECT_EQ(count("A5 WHERE KCAF IS NULL AND KC2P IS NULL"), c.C > 0 ? 0 : 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClosedFormCoefficients,
    ::testing::Values(
        // Rankine (1857): Ka = (1 - sin phi) / (1 + sin phi), Kp = 1 / Ka; cohesion term (K - 1) cot phi =
        // -2 sqrt(Ka) / +2 sqrt(Kp) (Bell 1915).
        ClosedForm{"Rankine active", 1, 0, 90, 0, 30, 0, 0.333333, -1.154701},
        ClosedForm{"Rankine passive", 2, 0, 90, 0, 30, 0, 3.000000, 3.464102},
        ClosedForm{"Rankine active, c > 0", 1, 0, 90, 0, 30, 10, 0.333333, -1.154701},
        ClosedForm{"Rankine passive, c > 0", 2, 0, 90, 0, 30, 10, 3.000000, 3.464102},
        // Prandtl (1920) and Reissner (1924): Nq = exp(pi tan phi) tan^2(45 + phi/2), Nc = (Nq - 1) cot phi.
        ClosedForm{"Prandtl-Reissner phi 30", 3, -90, 90, 0, 30, 0, 18.401123, 30.139629},
        ClosedForm{"Prandtl-Reissner phi 20", 3, -90, 90, 0, 20, 0, 6.399394, 14.834712},
        // Prandtl (1920), undrained (phi = 0): Nc = 2 + pi, Nq = 1.
        ClosedForm{"Prandtl phi 0", 3, -90, 90, 0, 0, 10, 1.0, 2 + 3.141592502593994},
        // Weightless wedge with wall friction, central fan solution of the characteristics (Sokolovskii,
        // Statics of Granular Media, 1960): K = (cos d2 -/+ sin phi cos D2) / (1 +/- sin phi) *
        // exp(+/-(D2 -/+ d2) tan phi), sin D2 = sin d2 / sin phi.
        ClosedForm{"wall friction active -20", 1, 0, 90, -20, 30, 0, 0.303529, -1.317483},
        ClosedForm{"wall friction active +20", 1, 0, 90, 20, 30, 0, 0.484071, -1.004775},
        ClosedForm{"wall friction passive +20", 2, 0, 90, 20, 30, 0, 4.930032, 6.695856},
        // Against the usual sense within the overlap the fan may have (a fan turned back further is refused).
        ClosedForm{"wall friction passive -5", 2, 0, 90, -5, 30, 0, 2.558457, 2.692710},
        // Undrained earth pressure on a smooth vertical wall (Rankine with phi = 0): sigma = q -/+ 2c.
        ClosedForm{"phi 0 active", 1, 0, 90, 0, 0, 10, 1.0, -2.0},
        ClosedForm{"phi 0 passive", 2, 0, 90, 0, 0, 10, 1.0, 2.0}));

class CalcCoefficients : public CalcFixture {
protected:
    // The inputs of a grid point for the net solver alone: phi 30, weight 20, surcharge 10 on level ground, a
    // vertical wall (a level footing base for PTYP 3), one substructure of 9 points 0.5 m apart.
    static calc::NetInputs plainInputs(int PTYP, double HB) {
        calc::NetInputs in;
        in.PTYP = static_cast<std::int16_t>(PTYP);
        in.AL = PTYP == 3 ? -90 : 0;
        in.BE = 90;
        in.A1R = 10;
        in.HB = HB;
        in.PH = 30;
        in.GAZ = 20;
        in.NN2 = 5;
        in.ZUCH = 90;
        in.KZMAX = in.ANZKZ = 1;
        in.ANI = {0, 9};
        in.I9 = {0, 1};
        in.I7 = {0, 1};
        in.DEL = {0, 0.5};
        return in;
    }
    // EHB and KGA as the walk along boundary 2 must form them from the stored boundary-2 stresses.
    double expectedKGA(double HB, double GAZ) {
        const auto points = rows("SELECT A3.P2R, A2.Z FROM A3 JOIN A2 ON A2.J = A3.J ORDER BY A3.I");
        double ehb = 0;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const double p0 = points[i - 1][0].asReal(), z0 = points[i - 1][1].asReal();
            const double p1 = points[i][0].asReal(), z1 = points[i][1].asReal();
            if (HB > z1) {
                ehb += (p0 + p1) / 2 * (z1 - z0);
                continue;
            }
            const double phb = p0 + (p1 - p0) / (z1 - z0) * (HB - z0);
            ehb += (p0 + phb) / 2 * (HB - z0);
            break;
        }
        const double p2r1 = points.front()[0].asReal();
        return 2 * (ehb - p2r1 * HB) / (HB * HB * GAZ);
    }
};

// A load inclined to the ground's normal (an inclined load, or a vertical one on sloping ground): the closed
// form of KCAF follows the fan from the inclination of the shifted load at the singular point, as the net
// does, so wherever a fan is built KCAF is the net's own corner coefficient KC2P, on every problem type, with
// and without weight, with the adhesion of corresponding states and with none. Passive walls and footings
// took the fan from a load normal to the ground: KCAF 6.271 for KC2P 6.726 in the case pinned below, off by
// up to 96 % over such cases. Loads of 10 kN/m² with c 10 on the input window's default net.
TEST_F(CalcCoefficients, KCAFIsTheNetsCornerCoefficientUnderAnInclinedLoad) {
    windowNet();
    set("E2", "A1R", 10);
    set("E3", "C", 10);
    const auto coefficient = [this](int PTYP, double PH, double BE, double DE1R, double GAZ, double AD) {
        // Wall friction in the usual sense; a footing's load leaning at phi / 2 towards the net's side.
        const double DE2R = PTYP == 1 ? -2 * PH / 3 : PTYP == 2 ? 2 * PH / 3 : -PH / 2;
        set("E2", "PTYP", PTYP);
        set("E2", "AL", PTYP == 3 ? -90 : 0);
        set("E2", "BE", BE);
        set("E2", "DE1R", DE1R);
        set("E2", "DE2R", DE2R);
        set("E2", "AD", AD * 10 * std::tan(DE2R * kDeg) / std::tan(PH * kDeg));
        set("E3", "PH", PH);
        set("E3", "GAZ", GAZ);
        EXPECT_TRUE(calculate());
        // Without adhesion an active wall's soil may pull on it at the corner, where the fan turns back: a
        // discontinuity takes its place, and KCAF describes no fan there.
        const bool fan = count("A5 WHERE ID=1 AND DK IS NULL") == 1;
        return std::tuple{fan, a5("KCAF"), a5("KC2P")};
    };
    int cases = 0;
    double worst = 0;
    for (int PTYP : {1, 2, 3}) {
        for (double PH : {15.0, 40.0}) {
            for (const auto& [BE, DE1R] :
                 {std::pair{90.0, 10.0}, {90.0, -10.0}, {100.0, 0.0}, {80.0, -10.0}}) {
                for (double GAZ : {0.0, 20.0}) {
                    // The adhesion of corresponding states, and none.
                    for (double AD : {1.0, 0.0}) {
                        SCOPED_TRACE(testing::Message()
                                     << "PTYP " << PTYP << " phi " << PH << " beta " << BE << " delta1 "
                                     << DE1R << " gamma " << GAZ << " AD " << AD);
                        const auto [fan, KCAF, KC2P] = coefficient(PTYP, PH, BE, DE1R, GAZ, AD);
                        EXPECT_TRUE(fan || (PTYP == 1 && AD == 0));
                        if (!fan) {
                            continue;
                        }
                        EXPECT_NEAR(KCAF, KC2P, 1e-6 * std::abs(KC2P));
                        worst = std::max(worst, std::abs(KCAF / KC2P - 1));
                        ++cases;
                    }
                }
            }
        }
    }
    RecordProperty("Cases", cases);
    RecordProperty("WorstRelativeDifference", (testing::Message() << worst).GetString());
    const auto [fan, KCAF, KC2P] = coefficient(2, 30, 90, 10, 20, 1);
    EXPECT_TRUE(fan);
    EXPECT_NEAR(KC2P, 6.7262, 1e-4);
    EXPECT_NEAR(KCAF, KC2P, 1e-6 * KC2P);
}

// Rankine with weight: sigma_h = K (q + gamma z), so KGA = K (Rankine 1857).
TEST_F(CalcCoefficients, RankineWeightCoefficient) {
    set("E3", "GAZ", 20);
    set("E2", "HB", 2);
    substructures({{9, 0.5, 1, 1}});
    ASSERT_TRUE(calculate());
    EXPECT_NEAR(a5("KGA"), 1.0 / 3, 1e-4);
    set("E2", "PTYP", 2);
    ASSERT_TRUE(calculate());
    EXPECT_NEAR(a5("KGA"), 3.0, 1e-4);
}

// Weight only, no surcharge and no cohesion: the whole of boundary 1 is stress-free, so the first row of
// region 1 starts from two points with s = 0. Rankine (1857): sigma_h = K gamma z with
// Ka = (1 - sin phi) / (1 + sin phi) = 1/3 and Kp = (1 + sin phi) / (1 - sin phi) = 3 at phi 30; no box.
TEST_F(CalcCoefficients, RankineWeightCoefficientWithoutSurcharge) {
    set("E3", "GAZ", 20);
    set("E2", "A1R", 0);
    set("E2", "HB", 2);
    substructures({{9, 0.5, 1, 1}});
    for (const auto& [ptyp, k] : std::vector<std::pair<int, double>>{{1, 1.0 / 3}, {2, 3.0}}) {
        set("E2", "PTYP", ptyp);
        ASSERT_TRUE(calculate()) << ptyp;
        EXPECT_NEAR(a5("KGA"), k, 1e-4) << ptyp;
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(CalcCoefficients, HBExactlyAtABoundaryPointTakesItsStress) {
    set("E3", "GAZ", 20);
    set("E2", "HB", 2);
    set("E2", "DE2R", 15);
    substructures({{9, 0.5, 1, 1}});
    ASSERT_TRUE(calculate());
    const double hb = value("SELECT A2.Z FROM A3 JOIN A2 ON A2.J = A3.J WHERE A3.I = 4");
    set("E2", "HB", hb);
    ASSERT_TRUE(calculate());
    EXPECT_NEAR(a5("KGA"), expectedKGA(hb, 20), 1e-9);
}

// A chain of substructures that falls short of HB is lengthened: every Δl scaled by one factor, the number of
// points kept, until the net reaches HB with a tenth to spare. The calculation says so with the Δl it used,
// rounded to the grid's three decimals, and keeps it with the results (a project database of an earlier
// version gets the column for it first); the net it computed is the one that Δl, entered, gives.
TEST_F(CalcCoefficients, ANetShortOfHBIsLengthenedAndSaysSo) {
    exec("ALTER TABLE A5 DROP COLUMN DELB");
    struct Case {
        int SPRACHE;
        int PTYP;
        double AL, DE2R;
        const char* reach;  // the length the net reached along boundary 2, from its boundary-2 points
        const char* start;  // the message up to the length the given net reached
        const char* middle; // from there up to the Δl used
        const char* end;
        double walked; // the length the net must reach: HB of a wall, half HB under a footing
    };
    const char* const wall = "SELECT MAX(A2.Z) FROM A3 JOIN A2 ON A2.J = A3.J";
    const char* const footing = "SELECT MAX(-A2.X) FROM A3 JOIN A2 ON A2.J = A3.J";
    const char* const german =
        "Mit „Δl“ (Geometrie › Struktur und Unterstrukturen) = 0,100 m reicht das Netz nur bis ";
    const char* const germanMiddle =
        " m von „h bzw. B für Beiwerte“ (Auswertevorgaben) = 1 m; es wurde deshalb mit Δl = ";
    const char* const germanEnd =
        " m berechnet (die Δl aller Unterstrukturen im selben Verhältnis). Tragen Sie "
        "diesen Wert ein, dann entspricht die Eingabe dem Netz.";
    const Case cases[] = {
        {3, 2, 0, 20, wall, german, germanMiddle, germanEnd, 1},
        {1, 2, 0, 20, wall,
         "With “Δl” (geometry › Struktur und Unterstrukturen) = 0,100 m the net reaches only ",
         " m of “h bzw. B für Beiwerte” (preset calculation) = 1 m, so it was calculated with Δl = ",
         " m (every substructure's Δl in the same ratio). Enter that value to make the input match the net.",
         1},
        {3, 3, -90, 0, footing, german,
         " m von „h bzw. B für Beiwerte“ (Auswertevorgaben) / 2 = 0,5 m; es wurde deshalb mit Δl = ",
         germanEnd, 0.5}};
    set("E3", "GAZ", 20);
    set("E2", "HB", 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "SPRACHE " << c.SPRACHE << ", PTYP " << c.PTYP);
        SPRACHE = c.SPRACHE;
        set("E2", "PTYP", c.PTYP);
        set("E2", "AL", c.AL);
        set("E2", "DE2R", c.DE2R);
        substructures({{10, 0.1, 1, 1}, {3, 0.1, 1, 1}});
        dialogs = platform::ScriptedDialogs();
        dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
        dialogs.expectMessage(c.start, Ok::Ok);
        ASSERT_TRUE(calculate());
        ASSERT_EQ(dialogs.shown().size(), 1U);
        const auto& shown = dialogs.shown().front();
        EXPECT_EQ(shown.buttons, platform::MsgButtons::Ok);
        EXPECT_EQ(shown.icon, platform::MsgIcon::Information);
        const std::string& text = shown.text;
        const auto middle = text.find(c.middle);
        const auto end = text.find(c.end);
        ASSERT_NE(middle, std::string::npos) << text;
        ASSERT_NE(end, std::string::npos) << text;
        const std::size_t start = std::string(c.start).size();
        const std::size_t used = middle + std::string(c.middle).size();
        EXPECT_EQ(end + std::string(c.end).size(), text.size()) << text;
        const double given = vb::CDbl(text.substr(start, middle - start), ',').valueOr(0);
        const double del = vb::CDbl(text.substr(used, end - used), ',').valueOr(0);
        EXPECT_GT(given, 0.0);
        EXPECT_LT(given, c.walked);
        // Scaled so that the net reaches HB with a tenth to spare, as far as the grid's three decimals go.
        EXPECT_NEAR(del, 0.1 * c.walked / given * 1.1, 0.02 * del) << text;
        EXPECT_GE(value(c.reach), c.walked);
        const double kga = a5("KGA");
        EXPECT_GT(kga, 0.0);
        // The results keep the Δl the net was computed with.
        EXPECT_EQ(a5("DELB"), del);
        // Entered, the Δl of the message computes the same net without a word, and none is kept.
        dialogs = platform::ScriptedDialogs();
        dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
        substructures({{10, del, 1, 1}, {3, del, 1, 1}});
        ASSERT_TRUE(calculate());
        EXPECT_EQ(a5("KGA"), kga);
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_EQ(count("A5 WHERE DELB IS NOT NULL"), 0);
    }
}

// A single substructure that falls short of HB takes more points first, at the Δl entered, as many as
// boundary 1's rows hold (65), and only beyond them a larger Δl: its net keeps the resolution its points
// give. The message names both, the results keep both (a project database of an earlier version gets the
// column for the points first), and entered they compute the same net without a word.
TEST_F(CalcCoefficients, ASingleSubstructureIsLengthenedByMorePointsFirst) {
    exec("ALTER TABLE A5 DROP COLUMN ANIB");
    set("E3", "GAZ", 20);
    set("E2", "HB", 1);
    set("E2", "PTYP", 2);
    struct Case {
        double PH, DE2R;
        int points;
        bool largerSpacing;
    };
    for (const Case& c : {Case{30, 0, 10, false}, Case{58, 58, 31, true}}) {
        SCOPED_TRACE(c.PH);
        set("E3", "PH", c.PH);
        set("E2", "DE2R", c.DE2R);
        substructures({{c.points, 0.1, 1, 1}});
        dialogs = platform::ScriptedDialogs();
        dialogs.answerEverything(Ok::Ok);
        ASSERT_TRUE(calculate());
        ASSERT_EQ(dialogs.shown().size(), 1U);
        EXPECT_EQ(dialogs.shown().front().icon, platform::MsgIcon::Information);
        const std::string& text = dialogs.shown().front().text;
        std::smatch used;
        ASSERT_TRUE(std::regex_search(
            text, used,
            std::regex(
                "Mit „n“ \\(Geometrie › Struktur und Unterstrukturen\\) = " + std::to_string(c.points) +
                " und „Δl“ \\(Geometrie › Struktur und Unterstrukturen\\) = 0,100 m reicht das Netz nur "
                "bis [0-9,]+ m von „h bzw\\. B für Beiwerte“ \\(Auswertevorgaben\\) = 1 m; es wurde deshalb "
                "mit n = ([0-9]+) Punkten und Δl = ([0-9,]+) m berechnet\\. Tragen Sie diese Werte ein, dann "
                "entspricht die Eingabe dem Netz\\.")))
            << text;
        const int points = std::stoi(used[1].str());
        const double del = vb::CDbl(used[2].str(), ',').valueOr(0);
        EXPECT_GT(points, c.points);
        EXPECT_LE(points, 65);
        EXPECT_EQ(points == 65, c.largerSpacing);
        EXPECT_EQ(del > 0.1, c.largerSpacing);
        EXPECT_EQ(a5("ANIB"), points);
        EXPECT_EQ(a5("DELB"), del);
        const double kga = a5("KGA");
        EXPECT_GT(kga, 0.0);
        dialogs = platform::ScriptedDialogs();
        dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
        substructures({{points, del, 1, 1}});
        ASSERT_TRUE(calculate());
        EXPECT_EQ(a5("KGA"), kga);
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_EQ(count("A5 WHERE ANIB IS NOT NULL"), 0);
    }
}

// A net that scaling cannot bring to HB (a footing base along the z axis gets no length along -x) is asked
// about as before: the question names the fields as the window labels them, and KGA stays Null.
TEST_F(CalcCoefficients, ANetThatCannotReachHBAsksAndLeavesTheWeightCoefficientNull) {
    set("E3", "GAZ", 20);
    set("E2", "PTYP", 3);
    set("E2", "AL", 0);
    const std::string text =
        "HB so gewählt, dass Berechnung von NGA nicht möglich ist.\nDamit „h bzw. B für "
        "Beiwerte“ (Auswertevorgaben) / 2 erreicht wird, muss der erste Rand länger sein: mehr "
        "Punkte „n“ oder ein größeres „Δl“ (Geometrie › Struktur und Unterstrukturen) (das "
        "Netz reicht bis 0 m).";
    dialogs.expectMessage(text, Ok::Ok, true);
    ASSERT_TRUE(calculate());
    EXPECT_EQ(dialogs.shown().back().buttons, platform::MsgButtons::OkCancel);
    EXPECT_TRUE(rows("SELECT KGA FROM A5 WHERE ID=1").at(0).at(0).isNull());
    EXPECT_NE(a5("KV"), 0.0) << "the other coefficients are computed";
}

// The net alone asks about HB it does not reach, and gives the Δl that would reach it: a wall reaches down
// (the depth of its deepest boundary-2 point), a footing along its base (the distance of its furthest
// boundary-2 point from the edge).
TEST_F(CalcCoefficients, TheQuestionOnAnUnreachedHBGivesTheSpacingThatReachesIt) {
    struct Case {
        int SPRACHE;
        int PTYP;
        const char* start;
        const char* about;
    };
    const Case cases[] = {
        {3, 1,
         "HB so gewählt, dass Berechnung von NGA nicht möglich ist.\nDamit „h bzw. B für Beiwerte“ "
         "(Auswertevorgaben) erreicht wird, muss der erste Rand länger sein: mehr Punkte „n“ oder ein "
         "größeres "
         "„Δl“ (Geometrie › Struktur und Unterstrukturen), etwa Δl = ",
         " m statt 0,500 m (das Netz reicht bis "},
        {1, 3,
         "HB so gewählt, dass Berechnung von NGA nicht möglich ist.\nTo reach “h bzw. B für Beiwerte” "
         "(preset "
         "calculation) / 2 the first boundary must be longer: more points “n” or a larger “Δl” (geometry › "
         "Struktur "
         "und Unterstrukturen), about Δl = ",
         " m instead of 0,500 m (the net reaches "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "SPRACHE " << c.SPRACHE << ", PTYP " << c.PTYP);
        const calc::NetInputs in = plainInputs(c.PTYP, 100);
        dialogs = platform::ScriptedDialogs();
        dialogs.expectMessage(c.start, Ok::Ok);
        calc::CalcServices services{dialogs, progress, ",", c.SPRACHE};
        calc::ResultSet kept;
        calc::DirectionCheck check;
        calc::NetSolver solver(services, kept, calc::NetRows::None, in, check, 5.0F);
        ASSERT_TRUE(solver.NETZBERECHNUNG());
        EXPECT_FALSE(solver.results().KGA.has_value());
        ASSERT_EQ(dialogs.shown().size(), 1U);
        const std::string& text = dialogs.shown().front().text;
        const auto about = text.find(c.about);
        ASSERT_NE(about, std::string::npos) << text;
        const std::size_t from = about + std::string(c.about).size();
        const double reach = vb::CDbl(text.substr(from, text.find(" m)", from) - from), ',').valueOr(0);
        const double wanted =
            vb::CDbl(text.substr(std::string(c.start).size(), about - std::string(c.start).size()), ',')
                .valueOr(0);
        EXPECT_GT(reach, 0.0);
        // A footing's net must reach half its width.
        const double walked = c.PTYP == 3 ? 50 : 100;
        EXPECT_NEAR(wanted, 0.5 * walked / reach * 1.1, 0.001 + 0.01 * wanted) << text;
    }
}

// Without weight only the first substructure is computed; the cohesion coefficient from the net still
// comes from the stress at the singular point.
// No load at all (no surcharge, weight or cohesion): the net carries no stress, and the coefficients that
// do not depend on the loads still follow the closed form (Rankine; Sokolovskii for wall friction), as for
// the same angles with a surcharge. Nothing to refuse and nothing to divide by zero.
TEST_F(CalcCoefficients, UnloadedSoilGivesTheClosedFormCoefficients) {
    set("E2", "A1R", 0);
    const std::vector<std::tuple<int, double, double, double>> cases{
        {1, 0, 0.333333, -1.154701}, {2, 0, 3.0, 3.464102}, {1, 20, 0.484071, -1.004775}};
    for (const auto& [ptyp, de2r, kv, kcac] : cases) {
        SCOPED_TRACE(testing::Message() << "PTYP " << ptyp << ", DE2R " << de2r);
        set("E2", "PTYP", ptyp);
        set("E2", "DE2R", de2r);
        ASSERT_TRUE(calculate());
        EXPECT_NEAR(a5("KV"), kv, 5e-7);
        EXPECT_NEAR(a5("KCAC"), kcac, 5e-7);
        EXPECT_EQ(a5("E"), 0.0);
        EXPECT_GT(count("A3"), 1);
        EXPECT_EQ(count("A3 WHERE P2R <> 0"), 0);
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(CalcCoefficients, WeightlessSoilComputesOneSubstructureAndTakesTheCornerStress) {
    set("E3", "C", 10);
    substructures({{9, 0.5, 2, 1}, {5, 0.5, 1, 1}, {5, 0.5, 1, 1}});
    ASSERT_TRUE(calculate());
    EXPECT_EQ(count("A2 WHERE NST > 1"), 0);
    EXPECT_EQ(a5("KGA"), 0.0);
    // Rankine active with cohesion: -2 sqrt(Ka).
    EXPECT_NEAR(a5("KC2P"), -1.154701, 1e-5);
}

TEST_F(CalcCoefficients, ChainOfSubstructuresStartsFromTheVLine) {
    set("E3", "GAZ", 20);
    set("E2", "HB", 3);
    substructures({{9, 0.5, 2, 1}, {9, 1.0, 2, 1}, {9, 2.0, 2, 1}});
    ASSERT_TRUE(calculate());
    // JSTART = CInt((9 - 1) / 2 + 1) = 5: substructure 2's boundary-1 points carry I 5 … 13 and lie
    // (I - 1) DEL along the ground, from where substructure 1 ended (DEL doubles with I9 2).
    const auto boundary =
        rows("SELECT I, X, Z FROM A2 WHERE NST=2 AND BEREICH=1 AND ABS(Z) < 1e-5 ORDER BY J LIMIT 9");
    ASSERT_EQ(boundary.size(), 9U);
    for (std::size_t n = 0; n < boundary.size(); ++n) {
        EXPECT_EQ(boundary[n][0].asInteger(), static_cast<std::int64_t>(5 + n));
        EXPECT_NEAR(boundary[n][1].asReal(), (4.0 + static_cast<double>(n)) * 1.0, 1e-6);
    }
    // Region 3 of substructure 2 begins with JSTART - 1 rows that start from the V line (short rows).
    EXPECT_EQ(count("A2 WHERE NST=2 AND BEREICH=3 AND SI1 IS NULL AND I=5"), 4);
    // Substructure 2 ends at index 5 + 9 - 1 = 13, so substructure 3 starts at CInt(12 / 2 + 1) = 7.
    EXPECT_EQ(value("SELECT I FROM A2 WHERE NST=3 ORDER BY J LIMIT 1"), 7);
    EXPECT_NEAR(a5("KGA"), 1.0 / 3, 2e-3);
}

// HB at the depth where the stress of an active wall with cohesion changes sign: PHB is 0 there, and the
// later substructures must still add nothing to EHB.
TEST_F(CalcCoefficients, WeightCoefficientStopsAtHBAlsoWhereTheStressIsZero) {
    set("E3", "GAZ", 20);
    set("E3", "C", 10);
    set("E2", "HB", 5);
    substructures({{9, 0.5, 2, 1}, {9, 1.0, 2, 1}, {9, 2.0, 2, 1}});
    ASSERT_TRUE(calculate());
    const auto points = rows("SELECT A3.P2R, A2.Z FROM A3 JOIN A2 ON A2.J = A3.J ORDER BY A3.I");
    double hb = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double p0 = points[i - 1][0].asReal(), p1 = points[i][0].asReal();
        if (p0 < 0 && p1 >= 0) {
            const double z0 = points[i - 1][1].asReal(), z1 = points[i][1].asReal();
            hb = z0 - p0 * (z1 - z0) / (p1 - p0);
            break;
        }
    }
    ASSERT_GT(hb, 0);
    set("E2", "HB", hb);
    dialogs.answerEverything(Ok::Ok);
    ASSERT_TRUE(calculate());
    EXPECT_NEAR(a5("KGA"), expectedKGA(hb, 20), 1e-9);
}

// A change of chi above ZUCH that the user accepts leaves MAXDECH and Y as they were: they hold the largest
// change within ZUCH, and where it was met.
TEST_F(CalcCoefficients, AnAcceptedLargeDirectionChangeLeavesMAXDECHAsItWas) {
    set("E2", "PTYP", 3);
    set("E2", "AL", -90);
    set("E4", "ZUCH", 0.5);
    dialogs.expectMessage("zuch = 0,5 ch3-ch1 = ", Ok::Ok);
    ASSERT_TRUE(calculate());
    EXPECT_EQ(dialogs.pending(), 0U);
    EXPECT_GT(a5("MAXDECH"), 0.0);
    EXPECT_LE(a5("MAXDECH"), 0.5);
    EXPECT_GT(a5("Y"), 0);
}

TEST_F(CalcCoefficients, SmoothFootingWeightCoefficientConvergesUnderRefinement) {
    set("E2", "PTYP", 3);
    set("E2", "AL", -90);
    set("E3", "GAZ", 20);
    set("E2", "HB", 0.5);
    std::vector<double> kga;
    for (const auto& [ani, del] : std::vector<std::pair<int, double>>{{5, 0.5}, {9, 0.25}, {17, 0.125}}) {
        substructures({{ani, del, 1, 1}});
        ASSERT_TRUE(calculate());
        kga.push_back(a5("KGA"));
    }
    EXPECT_LT(kga[0], kga[1]);
    EXPECT_LT(kga[1], kga[2]);
    EXPECT_LT(kga[2] - kga[1], kga[1] - kga[0]);
}

// The net solver needs no calculation around it: from plain inputs, a grid point of a parameter study writes
// nothing and hands back Rankine's coefficients (1857): Ka = 1/3 at phi 30, KGA = Ka with weight. The solver
// fills in the ray count and NN1 on its own copy, so the same inputs solve again to the same result.
TEST_F(CalcCoefficients, NetSolverRunsOnPlainInputs) {
    const calc::NetInputs in = plainInputs(1, 2);
    calc::CalcServices services{dialogs, progress, ","};
    calc::ResultSet kept;
    calc::DirectionCheck check;
    std::vector<calc::NetResults> results;
    for (int pass = 0; pass < 2; ++pass) {
        calc::NetSolver solver(services, kept, calc::NetRows::None, in, check, 5.0F);
        ASSERT_TRUE(solver.NETZBERECHNUNG()) << pass;
        results.push_back(solver.results());
    }
    ASSERT_TRUE(results[0].KV.has_value());
    EXPECT_NEAR(*results[0].KV, 1.0 / 3, 5e-7);
    ASSERT_TRUE(results[0].KGA.has_value());
    EXPECT_NEAR(*results[0].KGA, 1.0 / 3, 1e-4);
    EXPECT_FALSE(results[0].DK);
    EXPECT_EQ(results[1].KV, results[0].KV);
    EXPECT_EQ(results[1].KGA, results[0].KGA);
    EXPECT_EQ(results[1].KAC, results[0].KAC);
    EXPECT_TRUE(kept.net().empty() && kept.boundary2().empty() && kept.couplings().empty() &&
                !kept.summaryRow());
    EXPECT_TRUE(progress.values.empty());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST(NetSolverPieces, BoundaryPointAtTheSingularPointAddsNothingToTheResultant) {
    using calc::WallStress;
    const auto share = [](WallStress a, WallStress b, double x, double z) {
        calc::WallForce E;
        calc::NetSolver::addResultantShare(E, a, b, x, z, 1);
        return E.magnitude;
    };
    EXPECT_EQ(share(WallStress{0, {12, 0}}, WallStress{0, {13, 0}}, 0, 0), 0.0);
    EXPECT_EQ(share(WallStress{1, {12, 0}}, WallStress{2, {14, 0}}, 0, 2), 13.0);
    EXPECT_EQ(share(WallStress{1, {12, 0}}, WallStress{2, {14, 0}}, -2, 0), 13.0);
}

TEST(NetSolverPieces, DirectionOfAPointLevelWithTheSingularPoint) {
    EXPECT_EQ(calc::NetSolver::directionFromSingularPoint(2.0, 0.0), 3.141592502593994 / 2);
    EXPECT_EQ(calc::NetSolver::directionFromSingularPoint(-2.0, 0.0), -3.141592502593994 / 2);
    EXPECT_DOUBLE_EQ(calc::NetSolver::directionFromSingularPoint(1.0, 1.0), std::atan(1.0));
}

} // namespace

namespace {

// Walls and a smooth strip footing on soil whose weight dominates (phi 30, gamma 20, c 0, HB 1), under level
// or inclined ground: the problem has no length scale without surcharge, so the boundary-2 stress grows in
// proportion to depth (walls) or distance from the edge (footing), and the weight coefficient neither depends
// on the net's spacing nor jumps with a tiny surcharge. No question box in any of them.
struct WeightCase {
    const char* name;
    int PTYP;
    double AL, DE2R;
    double BE;                 // the ground's direction: 90 level, above 90 rising from the wall
    double spreadTolerance;    // P2R over depth or distance, boundary-2 points after the third
    double spacingTolerance;   // KGA from ANI 20 to ANI 40 at half the spacing
    double surchargeTolerance; // KGA from A1R 0 to A1R 0.01
};

class WeightDominated : public CalcFixture, public ::testing::WithParamInterface<WeightCase> {
protected:
    double weightCoefficient(double A1R, int ANI, double DEL) {
        const auto& c = GetParam();
        set("E2", "PTYP", c.PTYP);
        set("E2", "AL", c.AL);
        set("E2", "DE2R", c.DE2R);
        set("E2", "BE", c.BE);
        set("E2", "A1R", A1R);
        // A footing 2 m wide, whose net of one edge covers 1 m as the walls' nets do.
        set("E2", "HB", c.PTYP == 3 ? 2 : 1);
        set("E3", "GAZ", 20);
        substructures({{ANI, DEL, 1, 1}});
        EXPECT_TRUE(calculate());
        EXPECT_TRUE(dialogs.shown().empty()) << "A1R " << A1R << ", ANI " << ANI;
        return a5("KGA");
    }
    // P2R over depth (walls) or over the distance from the edge (footing), boundary-2 points beyond a tenth
    // of the deepest: the net is graded towards the corner, whose first tiny cells carry its own error.
    std::vector<double> pressureRatios() {
        std::vector<std::pair<double, double>> points;
        const bool footing = GetParam().PTYP == 3;
        double deepest = 0;
        for (const auto& r : rows("SELECT A3.P2R, A2.X, A2.Z FROM A3 JOIN A2 ON A2.J = A3.J ORDER BY A3.I")) {
            const double d = footing ? std::abs(r[1].asReal()) : r[2].asReal();
            points.emplace_back(d, r[0].asReal());
            deepest = std::max(deepest, d);
        }
        std::vector<double> ratios;
        for (const auto& [d, p] : points) {
            if (d > deepest / 10) {
                ratios.push_back(p / (20 * d));
            }
        }
        return ratios;
    }
    std::array<double, 3> zoneGaps() {
        const auto force = [this](const std::string& table, const std::string& x, const std::string& z,
                                  const std::string& key, int i) {
            const std::string where = " FROM " + table + " WHERE ID=1 AND " + key + "=" + std::to_string(i);
            return PlaneForce{value("SELECT " + x + where), value("SELECT " + z + where)};
        };
        return zoneForcePolygonGaps(
            [&](int line) { return force("A7", "PXRES", "PZRES", "LINIE", line); },
            [&](int zone) { return force("A8", "GEWICHTX", "GEWICHTZ", "I1", zone); });
    }
};

TEST_P(WeightDominated, ConvergesWithoutAQuestion) {
    const auto& c = GetParam();
    const bool footing = c.PTYP == 3;
    const double fine = footing ? 0.1 : 0.125;
    const double kga = weightCoefficient(0, 40, fine);
    const auto ratios = pressureRatios();
    ASSERT_GT(ratios.size(), 10U);
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    EXPECT_LT((*high - *low) / *low, c.spreadTolerance);
    const double coarse = weightCoefficient(0, 20, 2 * fine);
    EXPECT_NEAR(coarse, kga, c.spacingTolerance * kga);
    if (footing) {
        // The footing settles as the net gets finer: a third net, at two thirds of the spacing, moves KGA
        // the same way and by less than half as much. (With the trapezoidal boundary step it swung back:
        // 15.75, 15.90, 15.85.)
        const double finer = weightCoefficient(0, 60, fine * 2 / 3);
        EXPECT_GT((finer - kga) * (kga - coarse), 0);
        EXPECT_LT(std::abs(finer - kga), std::abs(kga - coarse) / 2);
    }
    EXPECT_NEAR(weightCoefficient(0.01, 40, fine), kga, c.surchargeTolerance * kga);
    weightCoefficient(1, 40, fine);
    if (!footing) {
        // With a surcharge every zone of the wall's net is in equilibrium: its force polygon closes.
        const auto gaps = zoneGaps();
        for (std::size_t zone = 0; zone < gaps.size(); ++zone) {
            EXPECT_LT(gaps[zone], 0.02) << "zone " << zone + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WeightDominated,
    ::testing::Values(WeightCase{"ActiveMinus20", 1, 0, -20, 90, 0.005, 0.005, 0.005},
                      WeightCase{"ActivePlus20", 1, 0, 20, 90, 0.005, 0.005, 0.005},
                      WeightCase{"PassiveMinus5", 2, 0, -5, 90, 0.005, 0.005, 0.005},
                      WeightCase{"PassivePlus20", 2, 0, 20, 90, 0.005, 0.005, 0.005},
                      WeightCase{"SmoothWall", 1, 0, 0, 90, 0.005, 0.005, 0.005},
                      WeightCase{"SmoothFooting", 3, -90, 0, 90, 0.03, 0.02, 0.005},
                      // A load normal to an unloaded slope swung chi from row to row of region 1: these
                      // gave 1e5 or failed (smooth wall, ground rising at 20 degrees), strayed by 0.8 % from
                      // a pressure in proportion to depth (passive, rising at 10 degrees), or failed with
                      // A1R 0.01 (footing beside ground falling at 10 degrees).
                      WeightCase{"ActiveRisingGround", 1, 0, 0, 110, 0.005, 0.005, 0.005},
                      WeightCase{"PassiveRisingGround", 2, 0, 10, 100, 0.005, 0.005, 0.005},
                      WeightCase{"FootingBesideFallingGround", 3, -90, 0, 80, 0.03, 0.02, 0.005}),
    [](const auto& p) { return std::string(p.param.name); });

// The smooth strip footing on soil with weight alone (c 0, q 0, gamma 20, HB 2: the net of one edge covers
// 1 m) against the limit value of its weight coefficient, KGA = N_gamma: the finest net the input window
// admits (60 boundary points) and one of half as many sections, boundary 1 as long in both (reaching just
// past HB / 2 on boundary 2). Limit values: this solver's own net of 256 sections graded towards the edge,
// run with row arrays of 257 points and an edge list of 1100 (the fan of 586 to 704 rays) and converged to
// five digits from 64 and 128 sections; they agree with the N_gamma published for the smooth footing from
// exact slip-line fields (7.65 at phi 30, 43.2 at phi 40). Even sections used to lie above them and converge
// slowly: +0.6 %, +2.1 % and +5.0 % at phi 30, 35 and 40 with 64 sections, +2.0 % at phi 40 still with 256.
struct FootingCase {
    double PH;
    double DEL60; // the spacing of 60 points whose boundary 2 just passes HB
    double limitKGA;
};

class SmoothFootingLimit : public CalcFixture, public ::testing::WithParamInterface<FootingCase> {
protected:
    double weightCoefficient(int ANI, double DEL) {
        set("E2", "PTYP", 3);
        set("E2", "AL", -90);
        set("E2", "A1R", 0);
        set("E2", "HB", 2);
        set("E3", "GAZ", 20);
        set("E3", "PH", GetParam().PH);
        substructures({{ANI, DEL, 1, 1}});
        EXPECT_TRUE(calculate());
        EXPECT_TRUE(dialogs.shown().empty()) << "ANI " << ANI;
        return a5("KGA");
    }
};

TEST_P(SmoothFootingLimit, ComesWithinAFewTenthsOfAPercent) {
    const auto& c = GetParam();
    const double fine = weightCoefficient(60, c.DEL60) / c.limitKGA - 1;
    const double coarse = weightCoefficient(30, c.DEL60 * 59 / 29) / c.limitKGA - 1;
    EXPECT_LT(std::abs(fine), 0.003) << "KGA " << c.limitKGA * (1 + fine);
    EXPECT_LE(std::abs(fine), std::abs(coarse));
}

INSTANTIATE_TEST_SUITE_P(Table, SmoothFootingLimit,
                         ::testing::Values(FootingCase{20, 0.01545, 3.1572 / 2},
                                           FootingCase{30, 0.03294, 15.306 / 2},
                                           FootingCase{35, 0.04731, 35.155 / 2},
                                           FootingCase{40, 0.06873, 86.38 / 2}),
                         [](const auto& p) { return "Phi" + std::to_string(static_cast<int>(p.param.PH)); });

// Rankine with a surcharge of almost nothing: still 1/3 (Rankine 1857), where the first-order relations blew
// up near the stress-free corner.
TEST_F(CalcFixture, RankineWithATinySurcharge) {
    set("E2", "A1R", 0.01);
    set("E2", "HB", 1);
    set("E3", "GAZ", 20);
    substructures({{40, 0.125, 1, 1}});
    ASSERT_TRUE(calculate());
    EXPECT_NEAR(a5("KGA"), 1.0 / 3, 1.0 / 3 * 0.001);
    EXPECT_TRUE(dialogs.shown().empty());
}

} // namespace
