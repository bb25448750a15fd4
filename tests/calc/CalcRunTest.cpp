#include "calc/CalcFixture.h"
#include "calc/Calculate.h"
#include "calcstore/CalcInputsReader.h"
#include "calcstore/CalculateDataSet.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using Ok = platform::MsgResult;

class CalcRun : public CalcFixture {};

struct Boundary1Case {
    int PTYP;
    double BE;
};

class Boundary1 : public CalcFixture, public ::testing::WithParamInterface<Boundary1Case> {};

// Without shear on boundary 1 the stress there is principal: s = R / (1 + sin phi) with the major stress
// along the normal (active), s = R / (1 - sin phi) with the minor stress along it (passive).
TEST_P(Boundary1, PointsLieAlongBetaWithThePrincipalStateOfTheLoad) {
    const auto [ptyp, be] = GetParam();
    set("E2", "PTYP", ptyp);
    set("E2", "BE", be);
    set("E2", "B1R", 2);
    ASSERT_TRUE(calculate());
    const double sinPhi = std::sin(30 * kDeg);
    const double beta = be * kDeg;
    const auto points =
        rows("SELECT J, I, X, Z, CHI, SIM, SI1, SI3, BEREICH, NST FROM A2 WHERE J <= 5 ORDER BY J");
    ASSERT_EQ(points.size(), 5U);
    for (const auto& p : points) {
        const int i = static_cast<int>(p[1].asInteger());
        EXPECT_EQ(p[0].asInteger(), i);
        EXPECT_EQ(p[8].asInteger(), 1);
        EXPECT_EQ(p[9].asInteger(), 1);
        EXPECT_NEAR(p[2].asReal(), (i - 1) * 0.5 * std::sin(beta), 1e-12);
        EXPECT_NEAR(p[3].asReal(), (i - 1) * 0.5 * std::cos(beta), 1e-12);
        const double R = 10 + 2 * 0.5 * (i - 1);
        const double s = ptyp == 1 ? R / (1 + sinPhi) : R / (1 - sinPhi);
        const double chi = ptyp == 1 ? beta - kHalfPi : beta;
        EXPECT_NEAR(p[5].asReal(), s, 1e-9);
        EXPECT_NEAR(p[4].asReal(), chi / kDeg, 1e-9);
        // The load is the principal stress along the normal: the major one (active), the minor (passive).
        EXPECT_NEAR(ptyp == 1 ? p[6].asReal() : p[7].asReal(), R, 1e-9);
    }
    EXPECT_NEAR(ptyp == 1 ? points[2][6].asReal() : points[2][7].asReal(), 12.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, Boundary1,
                         ::testing::Values(Boundary1Case{1, 90}, Boundary1Case{2, 90}, Boundary1Case{1, 80},
                                           Boundary1Case{2, 100}));

TEST_F(CalcRun, FrictionlessSoilStopsWhereTheWeightExceedsTheLoad) {
    set("E3", "PH", 0);
    set("E3", "C", 10);
    set("E3", "GAZ", 20);
    set("E2", "BE", 60);
    dialogs.expectMessage("K AM 1.RAND KLEINER ALS A1R, A1R VERGROESSERN ODER, ANI bzw. DEL VERKLEINERN",
                          Ok::Ok, true);
    EXPECT_FALSE(calculate());
    // z = 0.25 (I - 1): GAZ * z reaches A1R at point 3. The points written before the stop go with the
    // failed calculation.
    EXPECT_EQ(count("A2"), 0);
    EXPECT_EQ(dialogs.shown().back().title, "Auswertung/Neuberechnung");
    EXPECT_EQ(dialogs.shown().back().icon, platform::MsgIcon::Exclamation);
}

// No load and no cohesion at the singular point: R = 0 there, and its inclination is taken as that of the
// load instead of dividing 0 by 0. (The net beyond boundary 1 may still meet the stress-free corner.)
TEST_F(CalcRun, StressFreeSingularPointOnBoundary1IsNoFailure) {
    set("E2", "A1R", 0);
    set("E2", "B1R", 2);
    set("E2", "PTYP", 2);
    dialogs.answerEverything(Ok::Ok);
    calculate();
    EXPECT_EQ(count("A2 WHERE BEREICH=1 AND J<=5 AND I=J"), 5);
    EXPECT_EQ(value("SELECT SIM FROM A2 WHERE J=1"), 0.0);
    EXPECT_NEAR(value("SELECT SIM FROM A2 WHERE J=2"), 1 / (1 - std::sin(30 * kDeg)), 1e-9);
}

// Ground without load under its own weight, level or inclined (DE1R = BE - 90, a vertical surcharge as the
// input window proposes it): every boundary-1 point is stress-free, R = 0. Its stress takes the inclination
// of the load, so the boundary points share one direction, and the calculation runs without a box. (Taking P
// / R as 0 instead divides 0 by 0 in s as soon as DE1R is not 0.)
TEST_F(CalcRun, WeightOnlyGroundCalculatesWithoutABox) {
    const struct {
        int PTYP;
        double BE;
    } cases[] = {{1, 90}, {2, 90}, {1, 80}, {2, 80}, {2, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "PTYP " << c.PTYP << ", BE " << c.BE);
        set("E2", "PTYP", c.PTYP);
        set("E2", "BE", c.BE);
        set("E2", "DE1R", c.BE - 90);
        set("E2", "A1R", 0);
        set("E3", "GAZ", 20);
        set("E2", "HB", 2);
        substructures({{9, 0.5, 2, 1}});
        EXPECT_TRUE(calculate());
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_EQ(value("SELECT MAX(ABS(SIM)) FROM A2 WHERE BEREICH=1 AND J<=9"), 0.0);
        EXPECT_EQ(count("A2 WHERE J<=9 AND CHI=(SELECT CHI FROM A2 WHERE J=9)"), 9);
        EXPECT_GT(a5("KGA"), 0.0);
    }
}

struct ImpossibleCase {
    const char* what;
    std::vector<CalcSubstructure> substructures;
    double HB;
    const char* message;
};

class ImpossibleInput : public CalcFixture, public ::testing::WithParamInterface<ImpossibleCase> {};

TEST_P(ImpossibleInput, IsRefusedWithAMessageBeforeCalculating) {
    const auto& c = GetParam();
    substructures(c.substructures);
    set("E3", "GAZ", 20);
    set("E2", "HB", c.HB);
    dialogs.expectMessage(std::string("Berechnung nicht möglich: ") + c.message, Ok::Ok);
    EXPECT_FALSE(calculate()) << c.what;
    EXPECT_EQ(count("A2"), 0);
    EXPECT_EQ(dialogs.pending(), 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImpossibleInput,
    ::testing::Values(
        ImpossibleCase{
            "no E5 rows", {}, 1, "die Tabelle „Struktur und Unterstrukturen“ (Geometrie) hat keine Zeile."},
        ImpossibleCase{
            "ANI 0",
            {{5, 0.5, 1, 1}, {0, 0.5, 1, 1}},
            1,
            "„n“ (Geometrie › Struktur und Unterstrukturen, Lfd. Nr. 1) ist 0, muss mindestens 1 sein."},
        ImpossibleCase{"ANI above 65",
                       {{66, 0.5, 1, 1}},
                       1,
                       "„n“ (Geometrie › Struktur und Unterstrukturen, Lfd. Nr. 0) ist 66: der Teilkörper "
                       "reicht bis zum Punkt 66"},
        ImpossibleCase{"ANI 1",
                       {{1, 0.5, 1, 1}},
                       1,
                       "„n“ (Geometrie › Struktur und Unterstrukturen, Lfd. Nr. 0) ist 1: der Teilkörper "
                       "reicht nur bis zum Punkt 1 des 1. Randes, mindestens 2 sind nötig."},
        ImpossibleCase{"shifted ANI 1",
                       {{3, 0.5, 9, 1}, {1, 4.5, 1, 1}},
                       1,
                       "„n“ (Geometrie › Struktur und Unterstrukturen, Lfd. Nr. 1) ist 1: der Teilkörper "
                       "reicht nur bis zum Punkt 1 des 1. Randes"},
        ImpossibleCase{"shifted ANI above 65",
                       {{40, 0.1, 1, 1}, {30, 0.1, 1, 1}},
                       1,
                       "„n“ (Geometrie › Struktur und Unterstrukturen, Lfd. Nr. 1) ist 30: der Teilkörper "
                       "reicht bis zum Punkt 69"},
        ImpossibleCase{"I9 0",
                       {{5, 0.5, 0, 1}},
                       1,
                       "„Δn 1.u.3.B.“ (Geometrie › Struktur und Unterstrukturen, Lfd. Nr. 0) ist 0"},
        ImpossibleCase{"HB 0", {{5, 0.5, 1, 1}}, 0, "„h bzw. B für Beiwerte“ (Auswertevorgaben) ist 0"}));

TEST_F(CalcRun, GapInKZIsFoundAlsoWhenTheRowsAreNotConsecutive) {
    exec("DELETE FROM E5");
    exec("INSERT INTO E5 (ID, KZ, ANI, DEL, I9, I7) VALUES (1, 0, 5, 0.5, 1, 1), (1, 2, 5, 0.5, 1, 1)");
    dialogs.expectMessage("Berechnung nicht möglich: die Zeilen der Tabelle „Struktur und Unterstrukturen“",
                          Ok::Ok);
    EXPECT_FALSE(calculate());
}

TEST_F(CalcRun, ProgressOfASingleProblemWithOneSubstructure) {
    // With weight: a weightless net ends before the third step of its substructure.
    set("E3", "GAZ", 20);
    set("E2", "HB", 0.5);
    ASSERT_TRUE(calculate());
    const float step = 65.0F / 3;
    std::vector<float> expected{0, 5};
    float v = 5;
    for (int i = 0; i < 3; ++i) {
        v = static_cast<float>(static_cast<double>(v) + 65.0 / 3.0);
        expected.push_back(v);
    }
    expected.insert(expected.end(), {70, 75, 85, 95});
    ASSERT_EQ(progress.values.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(progress.values[i], expected[i]) << i;
    }
    EXPECT_NEAR(progress.values[4], 70.0F, step * 1e-5);
}

// A second calculation with a smaller net leaves exactly the rows a fresh database would hold.
// The results of other data sets stay, also rows without a data set, whichever table they are in.
TEST_F(CalcRun, RecalculationKeepsTheRowsOfOtherDataSets) {
    for (const char* table : {"A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"}) {
        exec(std::string("INSERT INTO ") + table + " (ID) VALUES (2)");
    }
    exec("INSERT INTO A9 (ID) VALUES (NULL)");
    ASSERT_TRUE(calculate());
    ASSERT_TRUE(calculate());
    for (const char* table : {"A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"}) {
        EXPECT_EQ(count(std::string(table) + " WHERE ID=2"), 1) << table;
    }
    EXPECT_EQ(count("A9 WHERE ID IS NULL"), 1);
    EXPECT_GT(count("A2 WHERE ID=1"), 0);
}

TEST_F(CalcRun, RecalculationLeavesNoRowOfTheEarlierLargerNet) {
    const std::string dump = "SELECT 'A2', J, I, NST, BEREICH, X, Z, CHI, SIM, IDBLOCK, BLOCKENDE FROM A2 "
                             "UNION ALL SELECT 'A3', J, I, P2R, SI2R, TA2R, 0, 0, 0, 0, 0 FROM A3 "
                             "UNION ALL SELECT 'A4', J, I, NST, BEREICH, X, Z, CHI, SIM, 0, 0 FROM A4 "
                             "UNION ALL SELECT 'A5', E, KGA, KV, KCAC, NFZ, I7, DCH, MAXDECH, Y, 0 FROM A5 "
                             "ORDER BY 1, 2, 3";
    set("E3", "GAZ", 20);
    set("E2", "HB", 0.5);
    substructures({{10, 0.25, 1, 1}});
    ASSERT_TRUE(calculate());
    substructures({{5, 0.25, 1, 1}});
    ASSERT_TRUE(calculate());
    const auto recalculated = rows(dump);
    exec("DELETE FROM A2; DELETE FROM A3; DELETE FROM A4; DELETE FROM A5");
    exec("DELETE FROM A2");
    ASSERT_TRUE(calculate());
    EXPECT_EQ(recalculated, rows(dump));
    EXPECT_EQ(count("A2 WHERE BEREICH=1 AND NST=1"), 15);
}

// The calculated data set is the one the pages read: the first current E1 row in stored order, whatever
// value other than 0 marks it current.
TEST_F(CalcRun, CalculatesTheFirstCurrentDataSet) {
    exec("UPDATE E1 SET AKT = 1");
    EXPECT_EQ(calcstore::currentDataSet(*db), 1);
    exec("INSERT INTO E1 (ID, KEN, AKT) VALUES (0, 'Null', 0), (7, 'Sieben', -1)");
    EXPECT_EQ(calcstore::currentDataSet(*db), 1);
}

// The driver built beside the program: 0 for a valid data set, 1 with the message on standard error.
TEST_F(CalcRun, DriverReportsTheResultInItsExitCode) {
    const std::string tool = std::string(VELK_BINARY_DIR) + "/bin/calc-dataset";
    const std::string file = db->path();
    const std::string err = dir.file("stderr.txt");
    const auto runTool = [&] {
        const std::string command = "\"" + tool + "\" \"" + file + "\" 1 2>\"" + err + "\"";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(runTool(), 0);
    EXPECT_GT(count("A2"), 0);
    substructures({{66, 0.5, 1, 1}});
    EXPECT_EQ(runTool(), 1);
    std::ifstream in(err);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(
        text.str().find(
            "Berechnung nicht möglich: „n“ (Geometrie › Struktur und Unterstrukturen, Lfd. Nr. 0) ist 66"),
        std::string::npos)
        << text.str();
}

// A net of more than 32,767 points: two substructures of 65 boundary-1 points and 200 fan rays (a smooth
// strip footing with weight). Point numbers run on past the 16-bit range and stay unique, every step after
// the net reads them back, and the net's bearing factor stays Nq = exp(pi tan phi) tan^2(45 + phi/2)
// (Prandtl 1920, Reissner 1924).
TEST_F(CalcRun, NetOfMoreThan32767Points) {
    set("E2", "PTYP", 3);
    set("E2", "AL", -90);
    set("E3", "GAZ", 20);
    set("E4", "NFZ", 200);
    substructures({{65, 0.1, 64, 1}, {64, 6.4, 64, 1}});
    ASSERT_TRUE(calculate());
    EXPECT_TRUE(dialogs.shown().empty());
    const int points = count("A2");
    EXPECT_GT(points, 32767);
    EXPECT_EQ(value("SELECT COUNT(DISTINCT J) FROM A2"), points);
    EXPECT_EQ(value("SELECT MAX(J) FROM A2"), points);
    EXPECT_GT(value("SELECT MAX(IDBLOCK) FROM A2"), 0);
    EXPECT_GT(value("SELECT MAX(J) FROM A3"), 32767);
    EXPECT_GT(value("SELECT MAX(PUNKTNR) FROM A6"), 32767);
    EXPECT_EQ(count("A8"), 3);
    EXPECT_NEAR(a5("KV"), 18.401123, 5e-7);
}

} // namespace
