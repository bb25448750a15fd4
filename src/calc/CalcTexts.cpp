/*
 * Builds the messages a soil mechanics calculation shows its user, in German or English: why an
 * input is refused, why a net cannot be built, or how a net was changed to reach its depth. A
 * caller passes an entry's name, the language and ready-made strings; text() takes the entry at
 * that name's position, picks one language column and copies it with the placeholders filled in.
 * Entries that are mere sentence pieces are filled by a call of their own, and the result goes
 * into another entry as an argument. A check at compile time ties the table to the enumeration,
 * which is why the lookup needs no search. The table is constant and nothing else is shared, so
 * calls can come in any order.
 */
#include "calc/CalcTexts.h"

#include "platform/Language.h"

#include <array>
#include <cstddef>

namespace calc {

namespace {

using enum CalcText;

// To add a message, put its name into CalcText and its entry at the same position here; the
// element count follows from the list. Both columns must give a number the same meaning, but may
// use it in another order or repeatedly: StoredTextNotANumber has %2 before %3 in German and %3
// before %2 in English. Sentence pieces bring their own leading comma or space, as OrCohesion
// does, and the receiving pattern has its placeholder directly after the preceding word or value,
// so leaving the piece out leaves no gap. Neighbouring literals are joined without a space, so a
// piece that ends between words must keep its trailing blank.
constexpr auto kTexts = std::to_array<CalcTexts::Entry>({
    {NotPossible, "Berechnung nicht möglich: %1", "Calculation not possible: %1"},
    {QuotedField, "„%1“ (%2)", "“%1” (%2)"},

    {IncompleteInput,
     "die Eingaben des Datensatzes sind unvollständig (Tabelle %1 ohne Zeile); bitte in der Eingabe öffnen "
     "und "
     "speichern.",
     "the data set's input is incomplete (table %1 without a row); please open it in the input window and "
     "store "
     "it."},
    {FieldEmpty, "%1 ist leer.", "%1 is empty."},
    {NoChoice, "%1 ist keine der drei Möglichkeiten (gespeichert: %2).",
     "%1 is none of the three choices (stored: %2)."},
    {FieldIs, "%1 ist %2", "%1 is %2"},
    {FieldReachesInStudy, "%1 erreicht in der Parameterstudie %2", "%1 reaches %2 in the parameter study"},
    {MustNotBeNegative, "%1, darf nicht negativ sein.", "%1, must not be negative."},
    {MustNotBecomeNegative, "%1, darf nicht negativ werden.", "%1, must not become negative."},
    {MustBePositive, "%1 ist %2, muss größer als 0 sein.", "%1 is %2, must be greater than 0."},
    {AtLeastOne, "%1 ist %2, muss mindestens 1 sein.", "%1 is %2, must be at least 1."},
    {TooLargeInMagnitude, "%1 ist %2, dem Betrag nach höchstens %3 ist möglich.",
     "%1 is %2, at most %3 in magnitude is possible."},
    {GridWithoutRows, "die Tabelle %1 hat keine Zeile.", "the table %1 has no row."},
    {GridWithGaps, "die Zeilen der Tabelle %1 sind nicht lückenlos ab 0 nummeriert.",
     "the rows of the table %1 are not numbered from 0 without gaps."},
    {TooFewBoundaryPoints,
     "%1 ist %2: der Teilkörper reicht nur bis zum Punkt %3 des 1. Randes, mindestens 2 sind nötig.",
     "%1 is %2: the substructure reaches only point %3 of boundary 1, at least 2 are needed."},
    {TooManyBoundaryPoints,
     "%1 ist %2: der Teilkörper reicht bis zum Punkt %3 des 1. Randes, höchstens %4 sind möglich.",
     "%1 is %2: the substructure reaches point %3 of boundary 1, at most %4 are possible."},
    {ChainDoesNotContinue,
     "%1 ist %2, muss %3 × %4 = %5 sein, damit der Teilkörper an den vorigen anschließt.",
     "%1 is %2, must be %3 × %4 = %5 for the substructure to continue the one before."},
    {TooManyCouplingPoints,
     "%1 ist %2: ein Teilkörper erhielte so %3 Koppelpunkte, höchstens %4 sind möglich. Weniger "
     "Fächerunterteilungen, weniger Punkte am 1. Rand oder größere Abstände der Koppelpunkte (Δn) wählen.",
     "%1 is %2: a substructure would get %3 coupling points, at most %4 are possible. Choose fewer fan "
     "subdivisions, fewer points on boundary 1 or wider spacings of the coupling points (Δn)."},
    {NetTooLarge,
     "%1 hat %2 Teilkörper: ihr Netz hätte bis zu %3 Punkte, höchstens %4 sind möglich. Jeder Punkt wird mit "
     "seinen Spannungen berechnet und in der Projektdatei gespeichert; so viele Punkte belegen dort und im "
     "Speicher weit über 100 MB, wo ein übliches Netz einige tausend Punkte hat. Die Zeilen ab Lfd. Nr. %5 "
     "löschen: die ersten %5 Teilkörper bleiben innerhalb der Grenze.",
     "%1 has %2 substructures: their net would hold up to %3 points, at most %4 are possible. Every point is "
     "computed with its stresses and stored in the project file; so many points take far more than 100 MB "
     "there and in memory, where an everyday net holds a few thousand points. Delete the rows from Lfd. Nr. "
     "%5 on: the first %5 substructures stay within the limit."},
    {HBZeroUnderWeight, "%1 ist 0: für einen Boden mit Wichte muss es größer als 0 sein.",
     "%1 is 0: for a soil with weight it must be greater than 0."},
    {StoredTextNotANumber,
     "der Datensatz „%1“ enthält in %2 den Text „%3“, wo eine Zahl stehen muss. Den Datensatz in der Eingabe "
     "öffnen und das Feld neu eingeben.",
     "the data set “%1” holds the text “%3” in %2, where a number must be. Open the data set in the input "
     "window and enter the field anew."},
    {StoredValueNotANumber,
     "der Datensatz „%1“ enthält in %2 den Wert %3, der keine endliche Zahl ist. Den Datensatz in der "
     "Eingabe "
     "öffnen und das Feld neu eingeben.",
     "the data set “%1” holds the value %3 in %2, which is no finite number. Open the data set in the input "
     "window and enter the field anew."},
    {StoredValueOutOfRange,
     "der Datensatz „%1“ enthält in %2 den Wert %3, möglich sind ganze Zahlen von -32768 bis 32767. Den "
     "Datensatz in der Eingabe öffnen und das Feld neu eingeben.",
     "the data set “%1” holds the value %3 in %2, whole numbers from -32768 to 32767 are possible. Open the "
     "data set in the input window and enter the field anew."},

    {FrictionTooLarge,
     "%1: bis zu Reibungswinkeln von %2 berechnet das Verfahren diese Aufgabe bei jeder Wandreibung; darüber "
     "wachsen die Spannungen um den singulären Punkt so stark an, dass das Netz nicht mehr verlässlich ist. "
     "Höchstens %2 eingeben%3.",
     "%1: the method computes this problem at friction angles up to %2 with any wall friction; beyond, the "
     "stresses grow so strongly around the singular point that the net is no longer reliable. Enter %2 at "
     "most%3."},
    {FrictionTooLargeBrief, "φ über %1°", "φ above %1°"},
    {FrictionNegativeBrief, "φ negativ", "φ negative"},
    {FrictionAlmostZero, "%1: für einen Boden ohne Reibung 0 eingeben, sonst mindestens %2.",
     "%1: enter 0 for a soil without friction, otherwise at least %2."},
    {FrictionAlmostZeroBrief, "φ zwischen 0 und %1", "φ between 0 and %1"},
    {NoStrength, "%1 und %2 sind 0: ein Boden ohne Reibung und ohne Kohäsion hat keine Festigkeit.",
     "%1 and %2 are 0: a soil without friction and without cohesion has no strength."},
    {NoStrengthBrief, "ohne Reibung und Kohäsion keine Festigkeit",
     "no strength without friction and cohesion"},
    {WallFrictionBeyondPhi,
     "%1 ist %2, dem Betrag nach größer als %3: die Wandreibung kann den Reibungswinkel des Bodens nicht "
     "übersteigen; etwa δ2 = %4 eingeben.",
     "%1 is %2, larger in magnitude than %3: wall friction cannot exceed the soil's friction angle; enter, "
     "for example, δ2 = %4."},
    {WallFrictionBeyondPhiBrief, "|δ2| größer als φ", "|δ2| greater than φ"},
    {LoadLeansAway,
     "%1 ist %2: die Last neigt sich von der Seite des Netzes weg, so versagt der Boden zuerst auf der "
     "anderen "
     "Seite des Fundaments, mit kleineren Beiwerten. Für diese Seite δ2 = %3%4 eingeben (die Last zum Netz "
     "hin geneigt).",
     "%1 is %2: the load leans away from the net's side, so the soil fails first on the other side of the "
     "footing, with smaller coefficients. For that side enter δ2 = %3%4 (the load leaning towards the net)."},
    {LoadLeansAwayBrief, "δ2 > 0: maßgebend ist die andere Seite des Fundaments (δ2 negativ)",
     "δ2 > 0: the other side of the footing governs (δ2 negative)"},
    {FootingSlides,
     "%1 ist %2: eine um %3 geneigte Last schiebt das Fundament auf dem Boden fort; das Verfahren berechnet "
     "nur flacher geneigte Lasten, etwa δ2 = %4.",
     "%1 is %2: a load inclined at %3 pushes the footing along the soil; the method computes only loads "
     "inclined less steeply, such as δ2 = %4."},
    {FootingSlidesBrief, "Last um φ geneigt: das Fundament gleitet",
     "load inclined at φ: the footing slides"},
    {AgainstUsualSense,
     "%1 ist %2: Wandreibung gegen den üblichen Sinn in Höhe von %3 kann das Verfahren nicht berechnen, nur "
     "dem Betrag nach kleinere Winkel, etwa δ2 = %4.",
     "%1 is %2: wall friction against the usual sense as large as %3 cannot be computed by the method, only "
     "smaller angles, such as δ2 = %4."},
    {AgainstUsualSenseBrief, "δ2 gegen den üblichen Sinn gleich φ", "δ2 against the usual sense equal to φ"},
    {AdhesionAgainstUsualSense,
     "%1 ist %2: eine Adhäsion gegen den üblichen Sinn in Höhe der Kohäsion %3 kann das Verfahren "
     "nicht berechnen, denn die Gleitlinien, die den Spannungszustand an die Wand tragen, laufen dann "
     "an ihr entlang; nur dem Betrag nach kleinere, etwa a = %4.",
     "%1 is %2: adhesion against the usual sense as large as the cohesion %3 cannot be computed by the "
     "method, as the slip lines that carry the stress state to the wall then run along it; only smaller "
     "ones, such as a = %4."},
    {AdhesionAgainstUsualSenseBrief, "a gegen den üblichen Sinn gleich c",
     "a against the usual sense equal to c"},
    {AdhesionLeansAway,
     "%1 ist %2: die Adhäsion neigt die Last von der Seite des Netzes weg, so versagt der Boden zuerst auf "
     "der anderen Seite des Fundaments, mit kleineren Beiwerten. Für diese Seite a = %3 eingeben (die Last "
     "zum Netz hin geneigt).",
     "%1 is %2: the adhesion leans the load away from the net's side, so the soil fails first on the other "
     "side of the footing, with smaller coefficients. For that side enter a = %3 (the load leaning towards "
     "the net)."},
    {AdhesionLeansAwayBrief, "a > 0: maßgebend ist die andere Seite des Fundaments (a negativ)",
     "a > 0: the other side of the footing governs (a negative)"},
    {FootingSlidesOnAdhesion,
     "%1 ist %2: eine Adhäsion in Höhe der Kohäsion %3 ist die Grenze, an der das Fundament auf seiner Sohle "
     "gleitet: die Sohle ist dann selbst eine Gleitlinie, und an der Kante, zu der sich die Last neigt, "
     "laufen die Gleitlinien, die den Spannungszustand an die Sohle tragen, an ihr entlang, sodass sich dort "
     "kein Netz aufbauen lässt. Das Verfahren berechnet nur dem Betrag nach kleinere Adhäsionen, etwa "
     "a = %4.",
     "%1 is %2: an adhesion as large as the cohesion %3 is the limit at which the footing slides on its "
     "base: "
     "the base is then a slip line itself, and at the edge towards which the load leans the slip lines that "
     "carry the stress state to the base run along it, so that no net can be built there. The method "
     "computes only smaller adhesions, such as a = %4."},
    {FootingSlidesOnAdhesionBrief, "a gleich c beim Fundament: das Fundament gleitet",
     "a equal to c under a footing: the footing slides"},
    {WeightAloneOnRisingBase,
     "%1 ist %2: unter dem Eigengewicht allein trägt ein Fundament, dessen Sohle zur Mitte hin um %3° "
     "ansteigt, kaum, wo φ diese Neigung um weniger als %4° übersteigt: Nγ fällt dort gegen 0 (wenig "
     "unter φ = %3 auf 0), und das Netz gibt so kleine Werte zu groß an, unter "
     "geneigter Last um ein Vielfaches. Eine flachere Sohle, etwa α = %5, einen größeren Reibungswinkel, "
     "etwa φ = %6, oder eine Auflast oder Kohäsion eingeben.",
     "%1 is %2: under its weight alone a footing whose base rises towards its centre at %3° carries hardly "
     "anything where φ exceeds that inclination by less than %4°: Nγ falls towards 0 there (to 0 a "
     "little below φ = %3), and the net gives such small values too large, under "
     "an inclined load several times over. Enter a flatter base, such as α = %5, a larger friction angle, "
     "such as φ = %6, or a surcharge or cohesion."},
    {WeightAloneOnRisingBaseBrief, "Sohle steigt um fast φ an: Nγ des Eigengewichts zu klein fürs Netz",
     "base rising at nearly φ: the weight's Nγ too small for the net"},
    {GroundTooSteep,
     "%1 ist %2: das Gelände ist um %3° geneigt, nicht flacher als %4; ohne Kohäsion %5 hält es sich nicht. "
     "Ein flacheres Gelände eingeben, β zwischen %6° und %7°%8%9.",
     "%1 is %2: the ground is inclined at %3°, not less steeply than %4; without cohesion %5 it cannot "
     "stand. Enter a ground less steep, β between %6° and %7°%8%9."},
    {GroundTooSteepOneSide,
     "%1 ist %2: das Gelände ist um %3° geneigt, nicht flacher als %4; ohne Kohäsion %5 hält es sich nicht. "
     "Ein flacheres Gelände eingeben, etwa β = %6°%7%8.",
     "%1 is %2: the ground is inclined at %3°, not less steeply than %4; without cohesion %5 it cannot "
     "stand. Enter a ground less steep, such as β = %6°%7%8."},
    {OrCohesion, ", oder eine Kohäsion %1%2", ", or a cohesion %1%2"},
    {GroundTooSteepBrief, "Gelände steiler als φ ohne Kohäsion", "ground steeper than φ without cohesion"},
    {Boundary1TooSteep,
     "%1 ist %2: die Last am 1. Rand ist nicht flacher geneigt als %3; der Boden trägt sie nur, soweit die "
     "Kohäsion %4 sie aufnimmt. Eine flacher als φ geneigte Last eingeben, etwa δ1 = %5, oder eine größere "
     "Kohäsion %4.",
     "%1 is %2: the load on boundary 1 is inclined no less steeply than %3; the soil carries it only as far "
     "as the cohesion %4 takes it. Enter a load inclined less steeply than φ, such as δ1 = %5, or a larger "
     "cohesion %4."},
    {Boundary1TooSteepBrief, "Last am 1. Rand steiler als φ geneigt",
     "load on boundary 1 inclined more steeply than φ"},
    {NetFolds,
     "das Netz faltet sich: beim Punkt %1 springt die Hauptspannungsrichtung zwischen benachbarten Punkten "
     "um "
     "mehr als %2°. %3 nicht anhaken, damit eine Diskontinuitätsfläche den Fächer ersetzt.",
     "the net folds over itself: at point %1 the principal stress direction jumps by more than %2° between "
     "neighbouring points. Untick %3 so that a stress discontinuity replaces the fan."},
    {NetFoldsBrief, "das Netz faltet sich", "the net folds over itself"},
    {Breakdown, "das Netz lässt sich um den singulären Punkt nicht aufbauen%1. Bitte %2.",
     "the net cannot be built around the singular point%1. Please %2."},
    {BreakdownAt,
     ": beim Punkt %1 springt die Hauptspannungsrichtung zwischen benachbarten Punkten um mehr als %2°",
     ": at point %1 the principal stress direction jumps by more than %2° between neighbouring points"},
    {BreakdownFinerNet, "das Netz feiner teilen (mehr Punkte „n“, kleinere Abstände „Δl“)",
     "divide the net more finely (more points “n”, smaller spacings “Δl”)"},
    {BreakdownCohesion,
     "eine Kohäsion %1 von etwa 1 kN/m² eingeben: ohne Kohäsion trägt ein Boden mit so kleinem "
     "Reibungswinkel "
     "kaum, und die Gleichungen des Netzes bestimmen unter seinem Gewicht die Richtung der Spannungen nicht",
     "enter a cohesion %1 of about 1 kN/m²: without cohesion a soil with so small a friction angle carries "
     "next "
     "to nothing, and under its weight the net's equations do not fix the direction of the stresses"},
    {BreakdownBrief, "das Netz lässt sich um den singulären Punkt nicht aufbauen",
     "the net cannot be built around the singular point"},
    {SteepGroundHeldByCohesion,
     "das Gelände ist um %1° geneigt, steiler als %2; die Kohäsion %3 hält den Boden darunter nur bis etwa "
     "%4 m unter dem Gelände, und das Netz reicht tiefer. %5",
     "the ground is inclined at %1°, more steeply than %2; the cohesion %3 holds the soil below it only down "
     "to about %4 m below the ground, and the net reaches deeper. %5"},
    {SteepGroundHeldByCohesionBrief, "Gelände steiler als φ: die Kohäsion hält es nur bis %1 m Tiefe",
     "ground steeper than φ: the cohesion holds it only to %1 m depth"},
    {SteepGroundGenericRemedy,
     "Ein kürzeres Netz eingeben, mit weniger Punkten %1 oder kleineren Abständen %2 und einem kleineren h, "
     "eine größere Kohäsion %3 oder ein flacheres Gelände %4.",
     "Enter a shorter net, with fewer points %1 or smaller spacings %2 and a smaller h, a larger cohesion %3 "
     "or a less steep ground %4."},
    {TriedRemedies, "Es rechnet etwa mit %1.", "It computes with, for example, %1."},
    {SmallerNetRemedy, "%1 = %2 m und %3 = %4 m", "%1 = %2 m and %3 = %4 m"},
    {AlternativeOr, " oder ", " or "},
    {WithValue, ", dazu %1 = %2", ", with %1 = %2"},
    {WithVerticalSurcharge, " (mit δ1 = β − 90 für die lotrechte Last)",
     " (with δ1 = β − 90 for the vertical load)"},
    {AlsoRefused, "Auch dann ist die Berechnung nicht möglich: %1",
     "Even then the calculation is not possible: %1"},
    {StudyWithoutPoint, "die Parameterstudie hat keinen Punkt, den das Verfahren berechnen kann.",
     "the parameter study has no point the method can compute."},
    {StudyWithoutPointFirst,
     "die Parameterstudie hat keinen Punkt, den das Verfahren berechnen kann; am ersten: %1",
     "the parameter study has no point the method can compute; at the first: %1"},

    {AdhesionTooLarge,
     "%1 ist %2: so viel Adhäsion kann der Boden an der Wand nicht übertragen; eine kleinere Adhäsion "
     "eingeben.",
     "%1 is %2: the soil cannot transfer that much adhesion to the wall; enter a smaller adhesion."},
    {AdhesionTooLargeBrief, "Adhäsion größer, als der Boden überträgt",
     "adhesion more than the soil transfers"},
    {NoLimitState,
     "%1 ist %2: mit dieser Wandreibung stellt sich an der Wand kein Grenzzustand des Bodens ein; δ2 dem "
     "Betrag "
     "nach kleiner wählen.",
     "%1 is %2: no limit state of the soil meets this wall friction at the wall; choose a smaller |δ2|."},
    {NoLimitStateBrief, "kein Grenzzustand mit dieser Wandreibung", "no limit state with this wall friction"},
    {OverlapTooLarge,
     "der Fächer überlappt den 1. Bereich um %1°; bei mehr als %2° Überlappung ergibt das Netz kein "
     "Spannungsfeld, aus dem sich Beiwerte bestimmen lassen. %3 nicht anhaken: dann ersetzt eine "
     "Diskontinuitätsfläche den Fächer.",
     "the fan overlaps region 1 by %1°; with an overlap of more than %2° the net is no stress field that "
     "coefficients can be taken from. Untick %3: a stress discontinuity then replaces the fan."},
    {OverlapTooLargeBrief, "Fächer überlappt den 1. Bereich um mehr als %1°",
     "fan overlaps region 1 by more than %1°"},
    {NoDiscontinuity,
     "der Fächer überlappt den 1. Bereich um %1°, und keine Diskontinuitätsfläche durch den singulären Punkt "
     "verbindet zwischen Gelände und Netz die Spannungszustände zu beiden Seiten. %2",
     "the fan overlaps region 1 by %1°, and no stress discontinuity through the singular point joins the "
     "states on either side between the ground and the net. %2"},
    {NoDiscontinuityBrief, "keine Diskontinuitätsfläche anstelle des Fächers",
     "no stress discontinuity in place of the fan"},
    {DiscontinuityIntoWall,
     "die Diskontinuitätsfläche, die den um %1° überlappenden Fächer ersetzt, biegt unter der Wichte in die "
     "Wand ein: dafür hat das Verfahren kein Spannungsfeld. %2",
     "the stress discontinuity that replaces the fan overlapping by %1° bends into the wall under the "
     "weight: "
     "the method has no stress field for that. %2"},
    {DiscontinuityIntoWallBrief, "Diskontinuitätsfläche biegt in die Wand ein",
     "stress discontinuity bends into the wall"},
    {OverlapTooLargeNoDiscontinuity,
     "der Fächer überlappt den 1. Bereich um %1°; bei mehr als %2° Überlappung ergibt das Netz kein "
     "Spannungsfeld, aus dem sich Beiwerte bestimmen lassen, und keine Diskontinuitätsfläche kann hier den "
     "Fächer ersetzen. %3",
     "the fan overlaps region 1 by %1°; with an overlap of more than %2° the net is no stress field that "
     "coefficients can be taken from, and no stress discontinuity can replace the fan here. %3"},
    {RemedyOverlapOrAngles,
     "%1 anhaken (so weit darf der Fächer überlappen), %2 dem Betrag nach kleiner wählen oder das Gelände "
     "flacher neigen (%3 näher an 90°).",
     "Tick %1 (the fan may overlap that far), choose a smaller %2 in magnitude or a flatter ground (%3 "
     "nearer "
     "90°)."},
    {RemedyAngles, "%1 dem Betrag nach kleiner wählen oder das Gelände flacher neigen (%2 näher an 90°).",
     "Choose a smaller %1 in magnitude or a flatter ground (%2 nearer 90°)."},
    {RemedyUntickAndAngles,
     "%1 nicht anhaken und %2 dem Betrag nach kleiner wählen oder das Gelände flacher neigen (%3 näher an "
     "90°).",
     "Untick %1 and choose a smaller %2 in magnitude, or a flatter ground (%3 nearer 90°)."},
    {Boundary1BelowA1R, "K AM 1.RAND KLEINER ALS A1R, A1R VERGROESSERN ODER, ANI bzw. DEL VERKLEINERN",
     "K AM 1.RAND KLEINER ALS A1R, A1R VERGROESSERN ODER, ANI bzw. DEL VERKLEINERN"},
    {Boundary1ShearAboveC, "TAU AM 1.RAND GROESSER ALS C, A1R VERKLEINERN ODER C VERGROESSERN",
     "TAU AM 1.RAND GROESSER ALS C, A1R VERKLEINERN ODER C VERGROESSERN"},
    {Boundary1NegativeRoot, "WURZEL BEI BERECHNUNG VON GAB AM 1.BEREICH KLEINER 0",
     "WURZEL BEI BERECHNUNG VON GAB AM 1.BEREICH KLEINER 0"},
    {HBNotReached, "HB so gewählt, dass Berechnung von NGA nicht möglich ist.\n%1",
     "HB so gewählt, dass Berechnung von NGA nicht möglich ist.\n%1"},
    {HBHint,
     "Damit %1 erreicht wird, muss der erste Rand länger sein: mehr Punkte „n“ oder ein größeres %2%3 (das "
     "Netz "
     "reicht bis %4 m).",
     "To reach %1 the first boundary must be longer: more points “n” or a larger %2%3 (the net reaches %4 "
     "m)."},
    {HBHintSpacing, ", etwa Δl = %1 m statt %2 m", ", about Δl = %1 m instead of %2 m"},

    {NetLengthened,
     "Mit %1 = %2 m reicht das Netz nur bis %3 m von %4 = %5 m; es wurde deshalb mit Δl = %6 m berechnet%7. "
     "Tragen Sie diesen Wert ein, dann entspricht die Eingabe dem Netz.",
     "With %1 = %2 m the net reaches only %3 m of %4 = %5 m, so it was calculated with Δl = %6 m%7. Enter "
     "that "
     "value to make the input match the net."},
    {NetLengthenedByPoints,
     "Mit %1 = %2 und %3 = %4 m reicht das Netz nur bis %5 m von %6 = %7 m; es wurde deshalb mit n = %8 "
     "Punkten "
     "und Δl = %9 m berechnet. Tragen Sie diese Werte ein, dann entspricht die Eingabe dem Netz.",
     "With %1 = %2 and %3 = %4 m the net reaches only %5 m of %6 = %7 m, so it was calculated with n = %8 "
     "points "
     "and Δl = %9 m. Enter these values to make the input match the net."},
    {NetLengthenedChain, " (die Δl aller Unterstrukturen im selben Verhältnis)",
     " (every substructure's Δl in the same ratio)"},
    {LengthenedGridPoint,
     "Bei %1 Gitterpunkt reichte das Netz mit Δl = %3 m nicht bis %2; er wurde mit mehr Punkten oder "
     "größerem "
     "Δl berechnet:",
     "At %1 grid point the net did not reach %2 with Δl = %3 m; it was calculated with more points or a "
     "larger "
     "Δl:"},
    {LengthenedGridPoints,
     "Bei %1 Gitterpunkten reichte das Netz mit Δl = %3 m nicht bis %2; sie wurden mit mehr Punkten oder "
     "größerem Δl berechnet:",
     "At %1 grid points the net did not reach %2 with Δl = %3 m; they were calculated with more points or a "
     "larger Δl:"},
    {LengthenedGridPointLine, "%1: Δl = %2 m", "%1: Δl = %2 m"},
    {LengthenedGridPointLineByPoints, "%1: n = %2, Δl = %3 m", "%1: n = %2, Δl = %3 m"},
    {LengthenedGridPointsMore, "und %1 weitere; alle stehen bei den Beiwerten (Seite 9).",
     "and %1 more; the coefficients' page (page 9) lists them all."},

    {NotSettled,
     "Der Spannungszustand am 2. Rand hatte sich nach %1 = %2 Iterationsschritten noch nicht eingestellt: er "
     "änderte sich zuletzt noch um %3°. Die Ergebnisse sind entsprechend unsicher; für ein eingestelltes "
     "Netz "
     "%1 größer wählen.",
     "The stress state on boundary 2 had not settled after %1 = %2 iteration steps: it still changed by %3° "
     "in the last one. The results are uncertain accordingly; choose a larger %1 for a settled net."},
    {NotSettledGridPoint,
     "Bei %1 Gitterpunkt hatte sich der Spannungszustand am 2. Rand nach %2 = %3 Iterationsschritten noch "
     "nicht eingestellt (zuletzt noch um %4° geändert); für eingestellte Netze %2 größer wählen.",
     "At %1 grid point the stress state on boundary 2 had not settled after %2 = %3 iteration steps (it "
     "still "
     "changed by %4°); choose a larger %2 for settled nets."},
    {NotSettledGridPoints,
     "Bei %1 Gitterpunkten hatte sich der Spannungszustand am 2. Rand nach %2 = %3 Iterationsschritten noch "
     "nicht eingestellt (zuletzt noch um bis zu %4° geändert); für eingestellte Netze %2 größer wählen.",
     "At %1 grid points the stress state on boundary 2 had not settled after %2 = %3 iteration steps (it "
     "still changed by up to %4°); choose a larger %2 for settled nets."},
});

// The table is looked up by position: each entry must stand at its name's place.
constexpr bool inOrder() {
    // Compares every position with the name stored there. Two swapped entries fail at the first of
    // them, while an entry left out in the middle, or one given twice, shifts its successors and
    // fails at the first shifted place. An entry missing at the very end shifts nothing and passes
    // this loop, which is why the size is compared afterwards.
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
        // The enumerators carry no explicit values, so they count up from 0 in the order of their
        // declaration: NotPossible is 0 and must be the first entry, QuotedField is 1 and must be
        // the second. Giving an enumerator a value of its own would break this match between name
        // and index.
        if (static_cast<std::size_t>(kTexts[i].id) != i) {
            return false;
        }
    }
    // The last enumerator's value plus one is the number of names, so this finds entries missing
    // at the end of the table. It relies on NotSettledGridPoints being the last name in CalcText.
    // Whoever appends a name after it must put the new last name here; otherwise the comparison no
    // longer covers the whole enumeration. Names inserted further up need no change here.
    return static_cast<std::size_t>(NotSettledGridPoints) + 1 == kTexts.size();
}
// Runs the check during compilation, so a table out of step with the enumeration stops the build
// instead of showing a user the wrong message. text() depends on this when it indexes the table
// without a test of its own. It works because the table and the function are both constexpr, so
// entries have to remain constant expressions such as string literals.
static_assert(inOrder(), "every CalcText has its entry, in the order of the enumeration");

} // namespace

// Walks once through the chosen pattern from left to right and appends either an argument or the
// pattern's own character. Since inserted text is not scanned again, a piece with placeholders
// must be filled before it is passed on: BreakdownCohesion needs its %1 replaced by its own call
// before it becomes %2 of Breakdown, or a bare %1 would show in the message. Numbers must arrive
// already formatted, and the caller picks between singular and plural entries such as
// LengthenedGridPoint and LengthenedGridPoints. The arguments are views, so the strings behind
// them must live until the call returns; temporaries created in the call expression do.
std::string CalcTexts::text(CalcText id, int SPRACHE, std::initializer_list<std::string_view> args) {
    // The enumerator's value is the index. The subscript does no range check, so id has to be one
    // of the declared names and not a number cast to CalcText. The reference spares a copy of the
    // entry.
    const Entry& entry = kTexts[static_cast<std::size_t>(id)];
    // German is the fallback: whatever value isEnglish does not accept as English gets the German
    // column. The pattern is a view of a string literal, which lasts for the whole program, so no
    // text is copied here.
    const std::string_view pattern = platform::isEnglish(SPRACHE) ? entry.english : entry.german;
    std::string text;
    // Saves reallocations and has no effect on the result. The pattern's length is a starting
    // estimate, not a limit: a placeholder takes two characters, and the string grows by itself
    // where the arguments are longer than that.
    text.reserve(pattern.size());
    // Counts char elements, not visible characters. Signs such as „, φ or ° take several bytes in
    // UTF-8, but none of those bytes equals a percent sign or a digit, so they are copied through
    // one by one and cannot be mistaken for a placeholder.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The length test must come before the two reads of the next character, because a percent
        // sign can be the pattern's last one; it is then copied as plain text. Exactly one digit
        // from 1 to 9 counts. %0 is therefore ordinary text, and %10 would be read as %1 followed
        // by a 0, which limits an entry to nine different arguments. GroundTooSteep and
        // NetLengthenedByPoints already use all nine.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            // Turns the digit into a zero-based index: %1 gives 0 and %9 gives 8. The digit
            // characters are consecutive in C++, and the condition above has excluded anything
            // below 1, so the difference cannot be negative and wrap around in the unsigned type.
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // With too few arguments the code falls through to the plain copy below, which appends
            // the percent sign; the next pass appends the digit. FieldIs with the single argument
            // φ thus gives "φ ist %2" in German, so a forgotten argument stays visible in the
            // message and nothing is read beyond the list. Surplus arguments are ignored without a
            // notice.
            if (n < args.size()) {
                // An initializer_list has no subscript operator, but its elements lie in one
                // array, so the pointer from begin() can be indexed. The argument is not used up:
                // a number that occurs twice inserts the same text twice, as %2 does in
                // FrictionTooLarge.
                text += args.begin()[n];
                // Moves onto the digit, and the loop's own increment then moves past it, so the
                // two characters of the placeholder are consumed together. Without this step "%1
                // ist leer." with the argument φ would become "φ1 ist leer."
                ++i;
                // Skips the plain copy below. At this point i stands on the placeholder's digit,
                // and falling through would append that digit right after the argument.
                continue;
            }
        }
        // Reached by ordinary characters and by a percent sign that opens no placeholder or one
        // without an argument. Only one character is taken, so what follows such a percent sign is
        // examined afresh in the next pass: in "%%1" the first sign is copied and %1 is still
        // replaced.
        text += pattern[i];
    }
    // The string owns its characters and no longer depends on the arguments or the table, so it
    // can be kept or used as an argument of a further call. For example, FieldEmpty in English
    // with φ gives "φ is empty.", and NotPossible with that result gives "Calculation not
    // possible: φ is empty."
    return text;
}

// Lets a caller go through all the messages, both languages side by side, without knowing how many
// there are. The patterns come as they are stored, with their placeholders unfilled. Because the
// compile-time check fixes the order, an entry's index in the span equals the value of its id.
std::span<const CalcTexts::Entry> CalcTexts::table() {
    // The array converts to a span, which is a pointer and a length, so nothing is copied. The
    // array exists for the whole run of the program, so the span and the views in its entries stay
    // valid however long a caller keeps them, and the const element type rules out changes through
    // it.
    return kTexts;
}

} // namespace calc
