#include "calc/CalcFixture.h"
#include "calcstore/CalculateDataSet.h"
#include "vb/VbConvert.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <sys/wait.h>

namespace {

using Ok = platform::MsgResult;

// A case's description as a test name.
std::string testName(const char* what) {
    std::string name;
    for (const char* p = what; *p; ++p) {
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return name;
}

class CalcGuard : public CalcFixture {
protected:
    void change(const std::string& sql) { ASSERT_TRUE(db->exec(sql).ok()) << sql; }
    void expectIntact() {
        const auto check = rows("PRAGMA integrity_check");
        ASSERT_EQ(check.size(), 1U);
        EXPECT_EQ(check.front().front().asText(), "ok");
    }
};

struct RefusedCase {
    const char* what;
    const char* change;
    std::string message;
};

// The substructure grid's column names as the input window shows them, row 0 and row 1.
const std::string kRow0 = "“ (Geometrie › Struktur und Unterstrukturen, Lfd. Nr. 0)";
const std::string kRow1 = "“ (Geometrie › Struktur und Unterstrukturen, Lfd. Nr. 1)";
const std::string kPhi = "„φ“ (Allgemeine Daten › Bodenkennwerte)";
const std::string kDelta2 = "„δ2“ (Ränder › 2. Rand)";
const std::string kCohesion = "„c“ (Allgemeine Daten › Bodenkennwerte)";
const std::string kEnterAnew = "Den Datensatz in der Eingabe öffnen und das Feld neu eingeben.";
// How the run writes an infinite number.
const std::string kInfinity = vb::CStr(std::numeric_limits<double>::infinity(), ',');

// A footing on soil without cohesion at phi 2, under its weight alone: the net breaks down at this point. The
// net blows up, so the point where it first folds follows the last bits of the point routines.
const std::string kSmallFrictionBreakdown =
    "das Netz lässt sich um den singulären Punkt nicht aufbauen: beim Punkt 1783 springt die "
    "Hauptspannungsrichtung zwischen benachbarten Punkten um mehr als 90°. Bitte eine Kohäsion " +
    kCohesion +
    " von etwa 1 kN/m² eingeben: ohne Kohäsion trägt ein Boden mit so kleinem Reibungswinkel kaum, und die "
    "Gleichungen des Netzes bestimmen unter seinem Gewicht die Richtung der Spannungen nicht.";

class RefusedInput : public CalcGuard, public ::testing::WithParamInterface<RefusedCase> {};

// What the net cannot compute soundly is refused with a message naming the field as the input window labels
// it, its value and the reason, before any result of the earlier calculation is touched.
TEST_P(RefusedInput, IsNamedAndLeavesEveryResultRowAsItWas) {
    const auto& c = GetParam();
    ASSERT_TRUE(calculate());
    const auto before = results();
    change(c.change);
    dialogs.expectMessage("Berechnung nicht möglich: " + c.message, Ok::Ok, true);
    EXPECT_FALSE(calculate());
    EXPECT_EQ(dialogs.pending(), 0U);
    EXPECT_EQ(results(), before);
    expectIntact();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedInput,
    ::testing::Values(
        RefusedCase{"a chain that does not continue",
                    "UPDATE E3 SET GAZ=20; DELETE FROM E5; INSERT INTO E5 (ID, KZ, ANI, DEL, I9, I7) VALUES "
                    "(1, 0, 9, 0.5, 2, 1), (1, 1, 9, 0.5, 2, 1)",
                    "„Δl" + kRow1 + " ist 0,5, muss „Δn 1.u.3.B." + kRow0 + " × „Δl" + kRow0 +
                        " = 2 × 0,5 = 1 sein, damit der Teilkörper an den vorigen anschließt."},
        RefusedCase{"DEL 0", "UPDATE E5 SET DEL=0", "„Δl" + kRow0 + " ist 0, muss größer als 0 sein."},
        RefusedCase{"DEL negative", "UPDATE E5 SET DEL=-0.1",
                    "„Δl" + kRow0 + " ist -0,1, muss größer als 0 sein."},
        RefusedCase{"DEL empty", "UPDATE E5 SET DEL=NULL", "„Δl" + kRow0 + " ist leer."},
        RefusedCase{"I7 0", "UPDATE E5 SET I7=0", "„Δn z.F:" + kRow0 + " ist 0, muss mindestens 1 sein."},
        RefusedCase{"NN1 negative", "UPDATE E4 SET NN1=-1",
                    "„Koordinatenberechnung“ (Auswertevorgaben › Anzahl der Iterationsschritte) ist -1, darf "
                    "nicht negativ sein."},
        RefusedCase{
            "NN2 negative", "UPDATE E4 SET NN2=-2",
            "„Spannungsberechnung“ (Auswertevorgaben › Anzahl der Iterationsschritte) ist -2, darf nicht "
            "negativ sein."},
        RefusedCase{
            "PTYP 0", "UPDATE E2 SET PTYP=0",
            "„Problemtyp“ (Allgemeine Daten › Problemtyp) ist keine der drei Möglichkeiten (gespeichert: "
            "0)."},
        RefusedCase{"BVERF 3", "UPDATE E2 SET BVERF=3",
                    "„Berechnungsverfahren“ (Allgemeine Daten › Berechnungsverfahren) ist keine der drei "
                    "Möglichkeiten (gespeichert: 3)."},
        RefusedCase{
            "VAR of a study", "UPDATE E2 SET BVERF=1, VAR=5",
            "„Variable“ (Allgemeine Daten › Variable) ist keine der drei Möglichkeiten (gespeichert: 5)."},
        RefusedCase{"wall friction beyond phi", "UPDATE E2 SET DE2R=-35",
                    kDelta2 + " ist -35, dem Betrag nach größer als φ = 30: die Wandreibung kann den "
                              "Reibungswinkel des Bodens nicht übersteigen; etwa δ2 = -30 eingeben."},
        RefusedCase{"active wall, friction against the usual sense at phi", "UPDATE E2 SET DE2R=30",
                    kDelta2 +
                        " ist 30: Wandreibung gegen den üblichen Sinn in Höhe von φ = 30 kann das "
                        "Verfahren nicht berechnen, nur dem Betrag nach kleinere Winkel, etwa δ2 = 20."},
        RefusedCase{
            "ground steeper than phi without cohesion", "UPDATE E2 SET BE=50",
            "„β“ (Geometrie › Keilwinkel) ist 50: das Gelände ist um 40° geneigt, nicht flacher als φ = "
            "30°; ohne Kohäsion " +
                kCohesion +
                " hält es sich nicht. Ein flacheres Gelände eingeben, β zwischen 75° und 119,9°."},
        RefusedCase{
            "boundary-1 load inclined at phi without cohesion", "UPDATE E2 SET DE1R=30",
            "„δ1“ (Ränder › 1. Rand) ist 30: die Last am 1. Rand ist nicht flacher geneigt als φ = 30; "
            "der Boden trägt sie nur, soweit die Kohäsion " +
                kCohesion +
                " sie aufnimmt. Eine flacher als φ geneigte Last eingeben, etwa δ1 = 0, oder eine "
                "größere Kohäsion " +
                kCohesion + "."},
        RefusedCase{
            "boundary-1 load inclined beyond what the cohesion takes",
            "UPDATE E2 SET DE1R=40, A1R=100; UPDATE E3 SET C=1",
            "„δ1“ (Ränder › 1. Rand) ist 40: die Last am 1. Rand ist nicht flacher geneigt als φ = 30; "
            "der Boden trägt sie nur, soweit die Kohäsion " +
                kCohesion +
                " sie aufnimmt. Eine flacher als φ geneigte Last eingeben, etwa δ1 = 0, oder eine "
                "größere Kohäsion " +
                kCohesion + "."},
        RefusedCase{"a load the net would overflow on", "UPDATE E2 SET A1R=1e300",
                    "„a“ (Ränder › 1. Rand) ist 1E+300, dem Betrag nach höchstens 1000000000 ist möglich."},
        RefusedCase{
            "an active wall at PH 80.5", "UPDATE E3 SET PH=80.5",
            kPhi + " ist 80,5: bis zu Reibungswinkeln von 80 berechnet das Verfahren diese Aufgabe bei "
                   "jeder Wandreibung; darüber wachsen die Spannungen um den singulären Punkt so stark an, "
                   "dass das Netz nicht mehr verlässlich ist. Höchstens 80 eingeben."},
        RefusedCase{
            "a footing at PH 60", "UPDATE E2 SET PTYP=3, AL=-90; UPDATE E3 SET PH=60",
            kPhi + " ist 60: bis zu Reibungswinkeln von 55 berechnet das Verfahren diese Aufgabe bei "
                   "jeder Wandreibung; darüber wachsen die Spannungen um den singulären Punkt so stark an, "
                   "dass das Netz nicht mehr verlässlich ist. Höchstens 55 eingeben."},
        RefusedCase{"PH all but 0", "UPDATE E3 SET PH=1e-300, C=20",
                    kPhi + " ist 1E-300: für einen Boden ohne Reibung 0 eingeben, sonst mindestens 0,01."},
        RefusedCase{
            "a passive wall's study up to PH 60",
            "UPDATE E2 SET PTYP=2, BVERF=1; UPDATE E3 SET DEPH=10, NPH=3",
            kPhi + " erreicht in der Parameterstudie 60: bis zu Reibungswinkeln von 58 berechnet das "
                   "Verfahren diese Aufgabe bei jeder Wandreibung; darüber wachsen die Spannungen um den "
                   "singulären Punkt so stark an, dass das Netz nicht mehr verlässlich ist. Höchstens 58 "
                   "eingeben."},
        RefusedCase{"a negative unit weight", "UPDATE E3 SET GAZ=-18",
                    "„γz“ (Allgemeine Daten › Bodenkennwerte) ist -18, darf nicht negativ sein."},
        RefusedCase{"a footing's load leaning away from the net", "UPDATE E2 SET PTYP=3, AL=-90, DE2R=10",
                    kDelta2 +
                        " ist 10: die Last neigt sich von der Seite des Netzes weg, so versagt der Boden "
                        "zuerst auf der anderen Seite des Fundaments, mit kleineren Beiwerten. Für diese "
                        "Seite δ2 = -10 eingeben (die Last zum Netz hin geneigt)."},
        // Mirrored, the adhesion changes its sign too.
        RefusedCase{"a footing's load leaning away, with adhesion",
                    "UPDATE E2 SET PTYP=3, AL=-90, DE2R=10, AD=4; UPDATE E3 SET C=10",
                    kDelta2 +
                        " ist 10: die Last neigt sich von der Seite des Netzes weg, so versagt der Boden "
                        "zuerst auf der anderen Seite des Fundaments, mit kleineren Beiwerten. Für diese "
                        "Seite δ2 = -10, dazu „a“ (Ränder › 2. Rand) = -4 eingeben (die Last zum Netz hin "
                        "geneigt)."},
        // Where delta 2 is 0 the adhesion alone leans the load.
        RefusedCase{"a footing's adhesion leaning away", "UPDATE E2 SET PTYP=3, AL=-90, DE2R=0, AD=4",
                    "„a“ (Ränder › 2. Rand) ist 4: die Adhäsion neigt die Last von der Seite des Netzes weg, "
                    "so versagt der Boden zuerst auf der anderen Seite des Fundaments, mit kleineren "
                    "Beiwerten. Für diese Seite a = -4 eingeben (die Last zum Netz hin geneigt)."},
        RefusedCase{"a footing's load inclined at phi", "UPDATE E2 SET PTYP=3, AL=-90, DE2R=-30",
                    kDelta2 +
                        " ist -30: eine um φ = 30 geneigte Last schiebt das Fundament auf dem Boden fort; "
                        "das Verfahren berechnet nur flacher geneigte Lasten, etwa δ2 = -29,4."},
        // At phi and leaning away from the net: the advice is the net's side, below phi.
        RefusedCase{
            "a footing's load inclined at phi away from the net", "UPDATE E2 SET PTYP=3, AL=-90, DE2R=30",
            kDelta2 + " ist 30: eine um φ = 30 geneigte Last schiebt das Fundament auf dem Boden fort; "
                      "das Verfahren berechnet nur flacher geneigte Lasten, etwa δ2 = -29,4."},
        RefusedCase{"adhesion beyond what the soil transfers", "UPDATE E2 SET DE2R=-20, AD=100",
                    "„a“ (Ränder › 2. Rand) ist 100: so viel Adhäsion kann der Boden an der Wand nicht "
                    "übertragen; eine kleinere Adhäsion eingeben."},
        // Without cohesion at a friction angle of 2 degrees the net's relations, which divide by tan phi,
        // lose the direction of the stresses under the weight.
        RefusedCase{"a net that cannot be built around the corner",
                    "UPDATE E2 SET PTYP=3, AL=-90, A1R=0, DE2R=-1.96; UPDATE E3 SET PH=2, GAZ=20; "
                    "UPDATE E4 SET DP=0, ZUCH=90; UPDATE E5 SET ANI=31, DEL=0.1",
                    kSmallFrictionBreakdown},
        // With the overlap allowed the fan does not overlap here: untying it would not help, and the
        // message does not ask for it.
        RefusedCase{"a net that cannot be built, the overlap allowed",
                    "UPDATE E2 SET PTYP=3, AL=-90, A1R=0, DE2R=-1.96; UPDATE E3 SET PH=2, GAZ=20; "
                    "UPDATE E4 SET DP=1, ZUCH=90; UPDATE E5 SET ANI=31, DEL=0.1",
                    kSmallFrictionBreakdown},
        // Ground rising at 60 degrees beside a footing stands on a cohesion of 2 kN/m² only down to
        // c cos(phi) / (gamma cos(60) sin(60 - phi)) = 0.35 m: the net, 3 m long, reaches below.
        RefusedCase{
            "a net below the depth to which the cohesion holds steep ground",
            "UPDATE E2 SET PTYP=3, AL=-90, A1R=0, BE=150, DE1R=60; UPDATE E3 SET C=2, GAZ=20; "
            "UPDATE E4 SET DP=0, ZUCH=90; UPDATE E5 SET ANI=31, DEL=0.1",
            "das Gelände ist um 60° geneigt, steiler als φ = 30°; die Kohäsion " + kCohesion +
                " hält den Boden darunter nur bis etwa 0,35 m unter dem Gelände, und das Netz reicht "
                "tiefer. Es rechnet etwa mit „n" +
                kRow0 + " = 16, „h bzw. B für Beiwerte“ (Auswertevorgaben) = 0,5 m und „Δl" + kRow0 +
                " = 0,05 m, " + kCohesion +
                " = 4 oder „β“ (Geometrie › Keilwinkel) = 119,9° (mit δ1 = β − 90 für die lotrechte Last)."},
        RefusedCase{"no friction and no cohesion", "UPDATE E3 SET PH=0, C=0; UPDATE E2 SET DE2R=0",
                    kPhi + " und " + kCohesion +
                        " sind 0: ein Boden ohne Reibung und ohne Kohäsion hat keine Festigkeit."},
        RefusedCase{"PH negative", "UPDATE E3 SET PH=-30", kPhi + " ist -30, darf nicht negativ sein."},
        RefusedCase{"a study down to negative PH", "UPDATE E2 SET BVERF=1; UPDATE E3 SET DEPH=-20, NPH=3",
                    kPhi + " erreicht in der Parameterstudie -10, darf nicht negativ werden."},
        RefusedCase{"HB negative", "UPDATE E2 SET HB=-1",
                    "„h bzw. B für Beiwerte“ (Auswertevorgaben) ist -1, darf nicht negativ sein."},
        RefusedCase{
            "HB 0 with weight", "UPDATE E2 SET HB=0; UPDATE E3 SET GAZ=20",
            "„h bzw. B für Beiwerte“ (Auswertevorgaben) ist 0: für einen Boden mit Wichte muss es größer "
            "als 0 sein."},
        RefusedCase{"C negative", "UPDATE E3 SET C=-5", kCohesion + " ist -5, darf nicht negativ sein."},
        RefusedCase{"no E2 row", "DELETE FROM E2",
                    "die Eingaben des Datensatzes sind unvollständig (Tabelle E2 ohne Zeile); bitte in der "
                    "Eingabe öffnen und speichern."},
        RefusedCase{"PH empty", "UPDATE E3 SET PH=NULL", kPhi + " ist leer."},
        RefusedCase{"DE1R empty", "UPDATE E2 SET DE1R=NULL", "„δ1“ (Ränder › 1. Rand) ist leer."},
        // The net's fixed lines: boundary 1 and the coupling points of a substructure.
        RefusedCase{"boundary 1 beyond the row arrays",
                    "UPDATE E3 SET GAZ=20; DELETE FROM E5; INSERT INTO E5 (ID, KZ, ANI, DEL, I9, I7) VALUES "
                    "(1, 0, 41, 0.5, 1, 1), (1, 1, 30, 0.5, 1, 1)",
                    "„n" + kRow1 +
                        " ist 30: der Teilkörper reicht bis zum Punkt 70 des 1. Randes, höchstens 65 "
                        "sind möglich."},
        RefusedCase{
            "more fan subdivisions than the coupling points hold",
            "UPDATE E4 SET NFZ=300; UPDATE E5 SET ANI=60",
            "„Anzahl der Fächerunterteilungen“ (Geometrie) ist 300: ein Teilkörper erhielte so 419 "
            "Koppelpunkte, höchstens 332 sind möglich. Weniger Fächerunterteilungen, weniger Punkte am 1. "
            "Rand oder größere Abstände der Koppelpunkte (Δn) wählen."},
        // A stored value the window would not have let through, named by the data set, the field and the
        // value rather than by the runtime's overflow or type mismatch.
        RefusedCase{"an Integer beyond 16 bits", "UPDATE E5 SET ANI=100000",
                    "der Datensatz „Test“ enthält in „n" + kRow0 +
                        " den Wert 100000, möglich sind ganze Zahlen von -32768 bis 32767. " + kEnterAnew},
        RefusedCase{"text in a number field", "UPDATE E3 SET PH='abc'",
                    "der Datensatz „Test“ enthält in " + kPhi +
                        " den Text „abc“, wo eine Zahl stehen muss. " + kEnterAnew},
        RefusedCase{"text in an Integer field", "UPDATE E4 SET NFZ='viele'",
                    "der Datensatz „Test“ enthält in „Anzahl der Fächerunterteilungen“ (Geometrie) den Text "
                    "„viele“, wo eine Zahl stehen muss. " +
                        kEnterAnew},
        RefusedCase{"an infinite number", "UPDATE E2 SET DE2R=9e999",
                    "der Datensatz „Test“ enthält in " + kDelta2 + " den Wert " + kInfinity +
                        ", der keine endliche Zahl ist. " + kEnterAnew},
        // A study's own inputs are read as the others are: one that cannot be read ends the calculation.
        RefusedCase{"text in a study's step", "UPDATE E2 SET BVERF=1, VAR=0, DEAL='fünf'",
                    "der Datensatz „Test“ enthält in „Δα“ (Geometrie › Keilwinkel) den Text „fünf“, wo eine "
                    "Zahl stehen muss. " +
                        kEnterAnew},
        RefusedCase{
            "a study's step count beyond 16 bits", "UPDATE E2 SET BVERF=1, VAR=0; UPDATE E3 SET NPH=1e6",
            "der Datensatz „Test“ enthält in „nφ“ (Allgemeine Daten › Bodenkennwerte) den Wert 1000000, "
            "möglich sind ganze Zahlen von -32768 bis 32767. " +
                kEnterAnew},
        // Substructures are numbered from 0 on: a row below is a gap like any other.
        RefusedCase{
            "a substructure numbered below 0", "UPDATE E5 SET KZ=-2",
            "die Zeilen der Tabelle „Struktur und Unterstrukturen“ (Geometrie) sind nicht lückenlos ab 0 "
            "nummeriert."}),
    [](const auto& param) { return testName(param.param.what); });

// A passive wall with weight and wall friction against the usual sense near phi, overlap allowed: the fan
// turns back over region 1 by 52 degrees, far beyond the overlap whose net still gives coefficients. It is
// refused with the overlap and the advice to untick the box, whatever the question about the change of
// direction would be answered, and the earlier results stay. Unticked, the discontinuity net computes.
TEST_F(CalcGuard, AnOverlapBeyondItsBoundIsRefusedAndLeavesEveryResultRowAsItWas) {
    ASSERT_TRUE(calculate());
    const auto before = results();
    change("UPDATE E2 SET DE2R=-29, PTYP=2, A1R=0; UPDATE E3 SET GAZ=20");
    dialogs.expectMessage(
        "Berechnung nicht möglich: der Fächer überlappt den 1. Bereich um 52,42°; bei mehr als 20° "
        "Überlappung "
        "ergibt das Netz kein Spannungsfeld, aus dem sich Beiwerte bestimmen lassen. „Überlappung zugelassen "
        "?“ (Auswertevorgaben › Überlappung) nicht anhaken: dann ersetzt eine Diskontinuitätsfläche den "
        "Fächer.",
        Ok::Ok, true);
    EXPECT_FALSE(calculate());
    EXPECT_EQ(dialogs.pending(), 0U);
    EXPECT_EQ(results(), before);
    set("E4", "DP", 0);
    EXPECT_TRUE(calculate());
    EXPECT_GT(a5("KGA"), 0.0);
    EXPECT_EQ(a5("DK"), -1);
    expectIntact();
}

// Overlaps up to the bound keep their net and its values (an active wall with wall friction against the
// usual sense, the fan turned back by about 11.6 degrees), within a few per cent of the discontinuity net
// that would replace the fan.
TEST_F(CalcGuard, ASmallOverlapKeepsItsNet) {
    change("UPDATE E2 SET DE2R=20; UPDATE E3 SET GAZ=20");
    ASSERT_TRUE(calculate());
    const double overlap = a5("DCH");
    EXPECT_GT(overlap, 10.0);
    EXPECT_LT(overlap, 20.0);
    const double kga = a5("KGA");
    set("E4", "DP", 0);
    ASSERT_TRUE(calculate());
    EXPECT_EQ(a5("DK"), -1);
    EXPECT_NEAR(kga, a5("KGA"), 0.03 * a5("KGA"));
    EXPECT_TRUE(dialogs.shown().empty());
}

// The English run names the same fields by the window's English tab captions; captions and frames are German
// in both languages, as the window shows them.
TEST_F(CalcGuard, TheMessagesNameTheFieldsInTheRunsLanguage) {
    SPRACHE = 1;
    const struct {
        const char* change;
        std::string message;
    } cases[] = {
        {"UPDATE E2 SET DE1R=NULL", "„δ1“ (Ränder › 1. Rand) ist leer."},
        {"UPDATE E5 SET DEL=0", "„Δl" + kRow0 + " ist 0, muss größer als 0 sein."},
        {"UPDATE E2 SET HB=-1",
         "„h bzw. B für Beiwerte“ (Auswertevorgaben) ist -1, darf nicht negativ sein."},
        {"UPDATE E2 SET HB=1; UPDATE E3 SET PH='abc'", "der Datensatz „Test“ enthält in " + kPhi +
                                                           " den Text „abc“, wo eine Zahl stehen muss. " +
                                                           kEnterAnew},
    };
    const std::string english[] = {
        "Calculation not possible: “δ1” (boundaries › 1. Rand) is empty.",
        "Calculation not possible: “Δl” (geometry › Struktur und Unterstrukturen, Lfd. Nr. 0) is 0, must be "
        "greater than 0.",
        "Calculation not possible: “h bzw. B für Beiwerte” (preset calculation) is -1, must not be negative.",
        "Calculation not possible: the data set “Test” holds the text “abc” in “φ” (general data › "
        "Bodenkennwerte), where a number must be. Open the data set in the input window and enter the field "
        "anew.",
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].change);
        for (int run : {1, 3}) {
            SPRACHE = run;
            change("UPDATE E2 SET DE1R=0, HB=1; UPDATE E5 SET DEL=0.5");
            change(cases[i].change);
            dialogs.expectMessage(run == 1 ? english[i] : "Berechnung nicht möglich: " + cases[i].message,
                                  Ok::Ok, true);
            EXPECT_FALSE(calculate());
            EXPECT_EQ(dialogs.pending(), 0U);
        }
    }
}

struct AllowedCase {
    const char* what;
    const char* change;
};

class AllowedInput : public CalcGuard, public ::testing::WithParamInterface<AllowedCase> {};

// Edges of what the net computes soundly pass the check and calculate without a message.
TEST_P(AllowedInput, CalculatesWithoutAMessage) {
    const auto& c = GetParam();
    change(c.change);
    EXPECT_TRUE(calculate());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_GT(count("A2 WHERE ID=1"), 0);
    EXPECT_TRUE(std::isfinite(a5("E")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AllowedInput,
    ::testing::Values(
        AllowedCase{"HB 0 without weight", "UPDATE E2 SET HB=0"},
        AllowedCase{"no overlap allowed where the fan has none, weight only",
                    "UPDATE E4 SET DP=0, WUE=0; UPDATE E2 SET A1R=0; UPDATE E3 SET GAZ=20"},
        AllowedCase{"a chain that continues",
                    "UPDATE E3 SET GAZ=20; DELETE FROM E5; INSERT INTO E5 (ID, KZ, ANI, DEL, I9, I7) VALUES "
                    "(1, 0, 9, 0.5, 2, 1), (1, 1, 9, 1.0, 2, 1), (1, 2, 9, 2.0, 2, 1)"},
        AllowedCase{
            "a chain reaching further out than its first substructure, rays counted by the net",
            "UPDATE E3 SET GAZ=20, PH=40; UPDATE E2 SET HB=0.2, PTYP=3, AL=-90; DELETE FROM E5; INSERT "
            "INTO E5 (ID, KZ, ANI, DEL, I9, I7) VALUES (1, 0, 3, 0.1, 1, 1), (1, 1, 63, 0.1, 1, 1)"},
        AllowedCase{"a soil without friction", "UPDATE E3 SET PH=0, C=10; UPDATE E2 SET PTYP=3, AL=-90"},
        AllowedCase{"NN1 and NN2 0 stand for 5", "UPDATE E4 SET NN1=0, NN2=0"},
        AllowedCase{"a footing at PH 55", "UPDATE E2 SET PTYP=3, AL=-90; UPDATE E3 SET PH=55"},
        AllowedCase{"a passive wall at PH 58", "UPDATE E2 SET PTYP=2; UPDATE E3 SET PH=58"},
        AllowedCase{"an active wall at PH 80", "UPDATE E3 SET PH=80"},
        // The largest friction angles hold for every wall friction: a fully rough passive wall at 58 and
        // active walls with two thirds of phi from 74 on and fully rough ones from 66 on were refused as
        // nets that cannot be built, their ray count overflowing.
        AllowedCase{"a fully rough passive wall at PH 58, weight and surcharge, the window's net",
                    "UPDATE E2 SET PTYP=2, DE2R=58, HB=0.2; UPDATE E3 SET PH=58, GAZ=20; UPDATE E5 SET "
                    "ANI=31, DEL=0.1"},
        AllowedCase{"a fully rough footing load at PH 55",
                    "UPDATE E2 SET PTYP=3, AL=-90, DE2R=-53.9; UPDATE E3 SET PH=55, GAZ=20; UPDATE E5 SET "
                    "ANI=31, DEL=0.1"},
        AllowedCase{"an active wall at PH 80, wall friction two thirds of phi",
                    "UPDATE E2 SET DE2R=-53.3; UPDATE E3 SET PH=80, GAZ=20; UPDATE E5 SET ANI=31, DEL=0.1"},
        AllowedCase{"a fully rough active wall at PH 80", "UPDATE E2 SET DE2R=-80; UPDATE E3 SET PH=80"},
        AllowedCase{"a footing's load leaning away from the net beside a slope, whose other side is another "
                    "problem",
                    "UPDATE E2 SET PTYP=3, AL=-90, BE=70, DE1R=0, DE2R=5; UPDATE E3 SET GAZ=20; DELETE FROM "
                    "E5; INSERT INTO E5 (ID, KZ, ANI, DEL, I9, I7) VALUES (1, 0, 31, 0.1, 1, 1)"},
        AllowedCase{"an empty load or volume force reads as 0",
                    "UPDATE E2 SET B1R=NULL; UPDATE E3 SET GAX=NULL"}),
    [](const auto& param) { return testName(param.param.what); });

struct ComputedCase {
    const char* what;
    const char* change;
    // The stress on boundary 2 every A3 row must carry (the load 10 times the coefficient), and how far the
    // net may lie below and above it (relative).
    double expected;
    double below;
    double above;
};

class ComputedEdge : public CalcGuard, public ::testing::WithParamInterface<ComputedCase> {};

// The far inputs the method computes: a weightless soil under the surcharge 10, where the stress on the wall
// is the same all along it, against the closed forms of the wedge with a Prandtl fan between two zones of
// constant state (Sokolovski's solution of the weightless wedge; Prandtl 1920), or Coulomb's wedge where the
// net places a stress discontinuity.
TEST_P(ComputedEdge, MatchesTheClosedForm) {
    const auto& c = GetParam();
    change(c.change);
    ASSERT_TRUE(calculate());
    EXPECT_TRUE(dialogs.shown().empty());
    const auto stresses = rows("SELECT P2R FROM A3 WHERE ID=1");
    ASSERT_FALSE(stresses.empty());
    for (const auto& row : stresses) {
        EXPECT_GE(row.front().asReal(), c.expected * (1 - c.below));
        EXPECT_LE(row.front().asReal(), c.expected * (1 + c.above));
    }
}

const double kSin30 = 0.5;
const double kCos30 = std::sqrt(3.0) / 2;
const double kTan30 = 1 / std::sqrt(3.0);
const double kPi = 3.14159265358979;

INSTANTIATE_TEST_SUITE_P(
    Cases, ComputedEdge,
    ::testing::Values(
        // Active, delta 2 = -phi: q cos(phi) / (1 + sin(phi)) exp(-(pi/2 - phi) tan(phi)) = 3.1537.
        ComputedCase{"active wall fully rough", "UPDATE E2 SET DE2R=-30",
                     10 * kCos30 / (1 + kSin30) * std::exp(-(kPi / 2 - kPi / 6) * kTan30), 0.005, 0.001},
        // Passive, delta 2 = +phi: q cos(phi) / (1 - sin(phi)) exp((pi/2 + phi) tan(phi)) = 58.04.
        ComputedCase{"passive wall fully rough", "UPDATE E2 SET DE2R=30, PTYP=2",
                     10 * kCos30 / (1 - kSin30) * std::exp((kPi / 2 + kPi / 6) * kTan30), 0.01, 0.001},
        // Rankine's q (1 - sin phi) / (1 + sin phi) under the window's largest fan on its longest boundary 1.
        ComputedCase{"smooth wall, 200 fan subdivisions, 60 points on boundary 1",
                     "UPDATE E4 SET NFZ=200; UPDATE E5 SET ANI=60", 10.0 / 3, 1e-6, 1e-6},
        // Active, delta 2 = +20 against the usual sense, a discontinuity in place of the fan: at least
        // Coulomb's wedge, q cos^2(phi) / (cos(delta) (1 + sqrt(sin(phi + delta) sin(phi) / cos(delta)))^2)
        // with delta = -20 = 4.695, a kinematic bound below the static one.
        ComputedCase{
            "active wall, friction against the usual sense", "UPDATE E2 SET DE2R=20; UPDATE E4 SET DP=0",
            10 * 0.75 /
                (std::cos(20 * kPi / 180) *
                 std::pow(1 + std::sqrt(std::sin(10 * kPi / 180) * kSin30 / std::cos(20 * kPi / 180)), 2)),
            0.0, 0.05}),
    [](const auto& param) { return testName(param.param.what); });

// A fully rough wall is the limit of rougher and rougher walls: with weight, surcharge and cohesion its
// coefficients and resultant follow on from delta 2 a hundredth of a degree short of phi.
TEST_F(CalcGuard, AFullyRoughWallContinuesTheRougherWalls) {
    for (const char* problem : {"UPDATE E2 SET PTYP=1", "UPDATE E2 SET PTYP=2"}) {
        SCOPED_TRACE(problem);
        change(problem);
        change(
            "UPDATE E3 SET GAZ=20, C=5; UPDATE E2 SET HB=0.5; DELETE FROM E5; INSERT INTO E5 (ID, KZ, ANI, "
            "DEL, I9, I7) VALUES (1, 0, 21, 0.1, 1, 1)");
        const double sense = value("SELECT PTYP FROM E2") == 1 ? -1 : 1;
        std::vector<double> near;
        for (double delta : {29.99, 30.0}) {
            set("E2", "DE2R", sense * delta);
            ASSERT_TRUE(calculate()) << delta;
            std::vector<double> now{a5("KGA"), a5("KV"), a5("E")};
            if (near.empty()) {
                near = now;
                continue;
            }
            for (std::size_t i = 0; i < now.size(); ++i) {
                EXPECT_NEAR(now[i], near[i], 0.005 * std::abs(near[i])) << i;
            }
        }
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

// Ground steeper than phi held by cohesion (beta 50, c 10), the fan's overlap replaced by a discontinuity:
// the stresses on the wall of the window's default net lie within 2 % of those of the net with 200 fan
// subdivisions.
TEST_F(CalcGuard, GroundSteeperThanPhiHeldByCohesionComputes) {
    change("UPDATE E2 SET BE=50; UPDATE E3 SET C=10; UPDATE E4 SET DP=0, WUE=0.5");
    set("E4", "NFZ", 200);
    ASSERT_TRUE(calculate());
    const auto fine = rows("SELECT P2R FROM A3 WHERE ID=1 ORDER BY I");
    set("E4", "NFZ", 0);
    ASSERT_TRUE(calculate());
    const auto coarse = rows("SELECT P2R FROM A3 WHERE ID=1 ORDER BY I");
    ASSERT_EQ(coarse.size(), fine.size());
    for (std::size_t i = 0; i < fine.size(); ++i) {
        EXPECT_NEAR(coarse[i].front().asReal(), fine[i].front().asReal(), 0.02 * fine[i].front().asReal())
            << i;
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

struct FaultCase {
    const char* what;
    // Makes the calculation fail at its stage: a trigger that refuses a write, or an input the net fails on.
    const char* fault;
};

class FailedCalculation : public CalcGuard, public ::testing::WithParamInterface<FaultCase> {};

// A calculation that fails at any stage, or is cancelled, leaves every earlier result row of the data set
// exactly as it was, and the database intact.
TEST_P(FailedCalculation, KeepsEveryEarlierRow) {
    const auto& c = GetParam();
    change("UPDATE E3 SET GAZ=20; UPDATE E2 SET HB=0.5");
    ASSERT_TRUE(calculate());
    change("UPDATE E2 SET BVERF=1; UPDATE E3 SET DEPH=5, NPH=1");
    ASSERT_TRUE(calculate());
    change("UPDATE E2 SET BVERF=0; UPDATE E3 SET DEPH=0, NPH=0");
    ASSERT_TRUE(calculate());
    const auto before = results();
    for (std::size_t table = 0; table < 8; ++table) {
        ASSERT_FALSE(before[table].empty()) << table;
    }
    change(c.fault);
    dialogs.answerEverything(Ok::Cancel);
    EXPECT_FALSE(calculate());
    EXPECT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(results(), before);
    expectIntact();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedCalculation,
    ::testing::Values(
        FaultCase{"net, a boundary-2 row",
                  "CREATE TRIGGER f BEFORE INSERT ON A3 BEGIN SELECT RAISE(ABORT, 'f'); END"},
        FaultCase{"net, a stop", "UPDATE E2 SET DE2R=-20, AD=100"},
        FaultCase{"net, a question cancelled", "UPDATE E4 SET ZUCH=0"},
        FaultCase{"lines", "CREATE TRIGGER f BEFORE INSERT ON A9 BEGIN SELECT RAISE(ABORT, 'f'); END"},
        FaultCase{"evaluation points",
                  "CREATE TRIGGER f BEFORE INSERT ON A6 BEGIN SELECT RAISE(ABORT, 'f'); END"},
        FaultCase{"forces", "CREATE TRIGGER f BEFORE INSERT ON A7 BEGIN SELECT RAISE(ABORT, 'f'); END"},
        FaultCase{"sub-bodies", "CREATE TRIGGER f BEFORE INSERT ON A8 BEGIN SELECT RAISE(ABORT, 'f'); END"},
        FaultCase{"coefficients", "CREATE TRIGGER f BEFORE INSERT ON A5 BEGIN SELECT RAISE(ABORT, 'f'); END"},
        FaultCase{"study point",
                  "UPDATE E2 SET BVERF=1; UPDATE E3 SET DEPH=5, NPH=2; CREATE TRIGGER f BEFORE "
                  "INSERT ON A10 WHEN NEW.I1 = 2 BEGIN SELECT RAISE(ABORT, 'f'); END"}),
    [](const auto& param) { return testName(param.param.what); });

// MAXDECH is the largest change of direction within ZUCH the net met: a change above ZUCH is asked about once
// and, answered or past the question, leaves MAXDECH as it was.
TEST_F(CalcGuard, MaxdechIsTheLargestChangeWithinZuch) {
    change("UPDATE E3 SET GAZ=20; UPDATE E2 SET HB=0.5, DE2R=-20");
    set("E4", "ZUCH", 90);
    ASSERT_TRUE(calculate());
    EXPECT_TRUE(dialogs.shown().empty());
    const double largest = a5("MAXDECH");
    ASSERT_GT(largest, 0.5);
    set("E4", "ZUCH", largest);
    ASSERT_TRUE(calculate());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_DOUBLE_EQ(a5("MAXDECH"), largest);
    set("E4", "ZUCH", 0.5);
    dialogs.expectMessage("zuch = 0,5 ch3-ch1 = ", Ok::Ok);
    ASSERT_TRUE(calculate());
    EXPECT_EQ(dialogs.pending(), 0U);
    EXPECT_GT(a5("MAXDECH"), 0.0);
    EXPECT_LE(a5("MAXDECH"), 0.5);
}

// A change of chi above ZUCH is asked once per calculation: after OK the net goes on without a further
// question, in a single problem and over a whole parameter study, and MAXDECH records only the changes
// within ZUCH. Cancel ends the calculation.
TEST_F(CalcGuard, TheDirectionQuestionIsAskedOncePerCalculation) {
    set("E4", "ZUCH", 0);
    set("E3", "GAZ", 20);
    set("E2", "HB", 1);
    set("E3", "DEPH", 5);
    set("E3", "NPH", 2);
    for (int bverf : {0, 1}) {
        SCOPED_TRACE(bverf);
        set("E2", "BVERF", bverf);
        const auto shown = dialogs.shown().size();
        dialogs.expectMessage("zuch = 0 ch3-ch1 = ", Ok::Ok);
        EXPECT_TRUE(calculate());
        EXPECT_EQ(dialogs.shown().size(), shown + 1);
        EXPECT_EQ(dialogs.pending(), 0U);
        if (bverf == 0) {
            // Every change exceeds ZUCH 0: MAXDECH stays 0, as after each question.
            EXPECT_EQ(a5("MAXDECH"), 0.0);
        } else {
            EXPECT_EQ(count("A10 WHERE ID=1"), 3);
        }
    }
    const auto shown = dialogs.shown().size();
    dialogs.expectMessage("zuch = 0 ch3-ch1 = ", Ok::Cancel);
    EXPECT_FALSE(calculate());
    EXPECT_EQ(dialogs.shown().size(), shown + 1);
}

// A result column that cannot be written fails the calculation with the data-error message, once.
TEST_F(CalcGuard, AnUnwritableResultColumnFailsTheCalculation) {
    exec("ALTER TABLE A5 DROP COLUMN MAXDECH");
    dialogs.expectMessage("Wert ", Ok::Ok);
    EXPECT_FALSE(calculate());
    ASSERT_EQ(dialogs.shown().size(), 1U);
    EXPECT_EQ(dialogs.shown()[0].title, "Datenfehler");
    EXPECT_NE(dialogs.shown()[0].text.find("Spalte MAXDECH der Tabelle A5"), std::string::npos);
    expectIntact();
}

// The driver reports each case of the calculation as its exit code, with the messages on standard error:
// 0 only for a calculation that succeeded and left finite numbers only.
TEST_F(CalcGuard, DriverExitsWithZeroOnlyForASoundResult) {
    const std::string tool = std::string(VELK_BINARY_DIR) + "/bin/calc-dataset";
    const std::string err = dir.file("stderr.txt");
    const auto runTool = [&](std::string& text) {
        const std::string command = "\"" + tool + "\" \"" + db->path() + "\" 1 2>\"" + err + "\"";
        const int status = std::system(command.c_str());
        std::ifstream in(err);
        std::stringstream all;
        all << in.rdbuf();
        text = all.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    std::string text;
    set("E4", "ZUCH", 0);
    EXPECT_EQ(runTool(text), 0);
    EXPECT_EQ(text.find("zuch"), text.rfind("zuch")) << text;
    set("E2", "BVERF", 3);
    EXPECT_EQ(runTool(text), 1);
    EXPECT_NE(text.find("Berechnung nicht möglich: „Berechnungsverfahren“ (Allgemeine Daten › "
                        "Berechnungsverfahren) ist keine"),
              std::string::npos)
        << text;
    set("E2", "BVERF", 0);
    // A value the calculation cannot see going in: a trigger makes it infinite.
    exec("CREATE TRIGGER inf AFTER INSERT ON A5 BEGIN UPDATE A5 SET ALP0 = 9e999 WHERE ID = NEW.ID; END");
    EXPECT_EQ(runTool(text), 1);
    EXPECT_NE(text.find("not finite"), std::string::npos) << text;
    expectIntact();
}

} // namespace

namespace {

struct Advice {
    const char* what;
    const char* refused;
    const char* advised;
};

class AdviceTaken : public CalcGuard, public ::testing::WithParamInterface<Advice> {};

// A refusal's advice, taken, computes: the footing's load less steep than phi, or on the net's side; a small
// cohesion where the friction angle is too small for the weight alone; a shorter net under steep ground held
// by the cohesion.
TEST_P(AdviceTaken, Computes) {
    const auto& c = GetParam();
    dialogs.setFailureHandler([](const std::string&) {});
    dialogs.answerEverything(Ok::Ok);
    change(c.refused);
    EXPECT_FALSE(calculate());
    change(c.advised);
    const auto before = dialogs.shown().size();
    ASSERT_TRUE(calculate());
    EXPECT_GT(a5("KGA"), 0.0);
    for (auto i = before; i < dialogs.shown().size(); ++i) {
        // At most the note that the net was lengthened to reach HB.
        EXPECT_EQ(dialogs.shown()[i].icon, platform::MsgIcon::Information) << dialogs.shown()[i].text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdviceTaken,
    ::testing::Values(
        Advice{"footing load at phi", "UPDATE E2 SET PTYP=3, AL=-90, DE2R=-30; UPDATE E3 SET GAZ=20",
               "UPDATE E2 SET DE2R=-29.4"},
        Advice{"footing load at phi, weight only",
               "UPDATE E2 SET PTYP=3, AL=-90, A1R=0, DE2R=-30; UPDATE E3 SET GAZ=20",
               "UPDATE E2 SET DE2R=-29.4"},
        Advice{"footing load leaning away", "UPDATE E2 SET PTYP=3, AL=-90, DE2R=25; UPDATE E3 SET GAZ=20",
               "UPDATE E2 SET DE2R=-25"},
        Advice{"friction angle too small for the weight alone",
               "UPDATE E2 SET PTYP=3, AL=-90, A1R=0, DE2R=-1.96; UPDATE E3 SET PH=2, GAZ=20; "
               "UPDATE E4 SET ZUCH=90; UPDATE E5 SET ANI=31, DEL=0.1",
               "UPDATE E3 SET C=1"},
        Advice{"steep ground held by the cohesion",
               "UPDATE E2 SET PTYP=3, AL=-90, A1R=0, BE=150, DE1R=60; UPDATE E3 SET C=2, GAZ=20; "
               "UPDATE E4 SET ZUCH=90; UPDATE E5 SET ANI=31, DEL=0.1",
               "UPDATE E5 SET ANI=11"}),
    [](const auto& p) { return testName(p.param.what); });

// A load on boundary 1 inclined at phi or more, carried by the cohesion, has no surcharge coefficient of its
// own: KV is stored as Null, and so are the cohesion coefficients that would take its share off the corner
// stress; the closed-form KCAC stays.
TEST_F(CalcGuard, ASurchargeCoefficientThatCannotBeGivenIsNull) {
    change("UPDATE E2 SET DE1R=35; UPDATE E3 SET C=20");
    ASSERT_TRUE(calculate());
    EXPECT_TRUE(dialogs.shown().empty());
    for (const char* column : {"KV", "KCAF", "KC2P"}) {
        EXPECT_EQ(count(std::string("A5 WHERE ID=1 AND ") + column + " IS NULL"), 1) << column;
    }
    EXPECT_NEAR(a5("KCAC"), -2 / std::sqrt(3.0), 1e-5);
}

} // namespace
