#include "calc/PointRoutines.h"
#include "calc/clsBERECHNEN.h"

#include <cmath>
#include <string>

namespace calc {

// The rule every net of the calculation is held to, a single problem and each grid point of a parameter study
// alike: the friction angle, the wall friction, the load on boundary 1 and the ground's inclination against
// what the soil can carry.

std::string clsBERECHNEN::text(const std::string& german, const std::string& english) const {
    return inLanguage(m_services.SPRACHE, german, english);
}

std::optional<Refusal> clsBERECHNEN::frictionAngleRefusal(bool study) const {
    // "„φ“ ist 60" for a single problem, "„φ“ erreicht in der Parameterstudie 60" for a study.
    const std::string german =
        field("E3", "PH") + (study ? " erreicht in der Parameterstudie " : " ist ") + number(PH);
    const std::string english = field("E3", "PH") + (study ? " reaches " : " is ") + number(PH) +
                                (study ? " in the parameter study" : "");
    if (PH > kLargestFriction) {
        return Refusal{
            text(german + ", höchstens " + number(kLargestFriction) +
                     " ist möglich: bei größeren Reibungswinkeln wachsen die Spannungen im Fächer über "
                     "das, was die Rechnung darstellen kann.",
                 english + ", at most " + number(kLargestFriction) +
                     " is possible: at larger friction angles the stresses across the fan grow beyond "
                     "what the calculation can represent."),
            text("φ über " + number(kLargestFriction) + "°", "φ above " + number(kLargestFriction) + "°")};
    }
    if (PH < 0) {
        return Refusal{text(german + (study ? ", darf nicht negativ werden." : ", darf nicht negativ sein."),
                            english + (study ? ", must not become negative." : ", must not be negative.")),
                       text("φ negativ", "φ negative")};
    }
    if (PH > 0 && PH < kSmallestFriction) {
        return Refusal{text(german + ": für einen Boden ohne Reibung 0 eingeben, sonst mindestens " +
                                number(kSmallestFriction) + ".",
                            english + ": enter 0 for a soil without friction, otherwise at least " +
                                number(kSmallestFriction) + "."),
                       text("φ zwischen 0 und " + number(kSmallestFriction),
                            "φ between 0 and " + number(kSmallestFriction))};
    }
    return std::nullopt;
}

std::optional<Refusal> clsBERECHNEN::netRefusal() const {
    if (auto refused = frictionAngleRefusal()) {
        return refused;
    }
    if (PH == 0) {
        if (C <= 0) {
            return Refusal{text(field("E3", "PH") + " und " + field("E3", "C") +
                                    " sind 0: ein Boden ohne Reibung und ohne Kohäsion hat keine Festigkeit.",
                                field("E3", "PH") + " and " + field("E3", "C") +
                                    " are 0: a soil without friction and without cohesion has no strength."),
                           text("ohne Reibung und Kohäsion keine Festigkeit",
                                "no strength without friction and cohesion")};
        }
        return std::nullopt;
    }
    const std::string phi = "φ = " + number(PH);
    // Compared as the study's Single angles are: a fully rough wall (|delta 2| = phi) stays one.
    if (static_cast<float>(std::abs(DE2R)) > static_cast<float>(PH)) {
        return Refusal{text(field("E2", "DE2R") + " ist " + number(DE2R) + ", dem Betrag nach größer als " +
                                phi +
                                ": die Wandreibung kann den Reibungswinkel des Bodens nicht übersteigen.",
                            field("E2", "DE2R") + " is " + number(DE2R) + ", larger in magnitude than " +
                                phi + ": wall friction cannot exceed the soil's friction angle."),
                       text("|δ2| größer als φ", "|δ2| greater than φ")};
    }
    if (PTYP == 3 && DE2R > 0) {
        // The net covers one side of the footing. A load that leans away from it presses the soil towards the
        // other side, which fails first with the smaller coefficients: that side is the net's with delta 2
        // mirrored.
        return Refusal{
            text(
                field("E2", "DE2R") + " ist " + number(DE2R) +
                    ": die Last neigt sich von der Seite des Netzes weg, so versagt der Boden zuerst auf der "
                    "anderen Seite des Fundaments, mit kleineren Beiwerten. Für diese Seite δ2 = " +
                    number(-DE2R) + " eingeben (die Last zum Netz hin geneigt).",
                field("E2", "DE2R") + " is " + number(DE2R) +
                    ": the load leans away from the net's side, so the soil fails first on the other side of "
                    "the "
                    "footing, with smaller coefficients. For that side enter δ2 = " +
                    number(-DE2R) + " (the load leaning towards the net)."),
            text("δ2 > 0: maßgebend ist die andere Seite des Fundaments (δ2 negativ)",
                 "δ2 > 0: the other side of the footing governs (δ2 negative)")};
    }
    const bool atPhi = static_cast<float>(std::abs(DE2R)) >= static_cast<float>(PH);
    if (PTYP == 3 && atPhi) {
        return Refusal{
            text(field("E2", "DE2R") + " ist " + number(DE2R) + ": eine um " + phi +
                     " geneigte Last schiebt das Fundament auf dem Boden fort; das Verfahren berechnet nur "
                     "flacher geneigte Lasten.",
                 field("E2", "DE2R") + " is " + number(DE2R) + ": a load inclined at " + phi +
                     " pushes the footing along the soil; the method computes only loads inclined less "
                     "steeply."),
            text("Last um φ geneigt: das Fundament gleitet", "load inclined at φ: the footing slides")};
    }
    // Wall friction in the usual sense lets the soil slide down the wall (active, delta 2 < 0) or be pushed
    // up along it (passive, delta 2 > 0). Against that sense the fan turns back over region 1, and at phi the
    // stress discontinuity that takes its place has no end.
    const bool against = PTYP == 1 ? DE2R > 0 : DE2R < 0;
    if (against && atPhi) {
        return Refusal{text(field("E2", "DE2R") + " ist " + number(DE2R) +
                                ": Wandreibung gegen den üblichen Sinn in Höhe von " + phi +
                                " kann das Verfahren nicht berechnen, nur dem Betrag nach kleinere Winkel.",
                            field("E2", "DE2R") + " is " + number(DE2R) +
                                ": wall friction against the usual sense as large as " + phi +
                                " cannot be computed by the method, only smaller angles."),
                       text("δ2 gegen den üblichen Sinn gleich φ", "δ2 against the usual sense equal to φ")};
    }
    const double slope = std::abs(BE - 90);
    if (slope >= PH && C <= 0) {
        return Refusal{text(field("E2", "BE") + " ist " + number(BE) + ": das Gelände ist um " +
                                number(slope) + "° geneigt, nicht flacher als " + phi + "; ohne Kohäsion " +
                                field("E3", "C") + " hält es sich nicht.",
                            field("E2", "BE") + " is " + number(BE) + ": the ground is inclined at " +
                                number(slope) + "°, not less steeply than " + phi + "; without cohesion " +
                                field("E3", "C") + " it cannot stand."),
                       text("Gelände steiler als φ ohne Kohäsion", "ground steeper than φ without cohesion")};
    }
    if (std::abs(DE1R) >= PH && !boundary1Carried()) {
        return Refusal{
            text(field("E2", "DE1R") + " ist " + number(DE1R) +
                     ": die Last am 1. Rand ist nicht flacher geneigt als " + phi +
                     "; der Boden trägt sie nur, soweit die Kohäsion " + field("E3", "C") + " sie aufnimmt.",
                 field("E2", "DE1R") + " is " + number(DE1R) +
                     ": the load on boundary 1 is inclined no less steeply than " + phi +
                     "; the soil carries it only as far as the cohesion " + field("E3", "C") + " takes it."),
            text("Last am 1. Rand steiler als φ geneigt", "load on boundary 1 inclined more steeply than φ")};
    }
    return std::nullopt;
}

// A load on boundary 1 inclined at phi or more is carried where the cohesion turns its stress, shifted by
// H = c / tan phi, to an inclination below phi: at every point of boundary 1, whose load grows along it. A
// boundary without load carries no inclination at all.
bool clsBERECHNEN::boundary1Carried() const {
    if (A1R == 0 && B1R == 0) {
        return true;
    }
    if (C <= 0) {
        return false;
    }
    const double h = C / std::tan(PH * kDegreeFactor);
    const double de = DE1R * kDegreeFactor;
    double length = 0;
    for (int k = 1; k <= KZMAX; ++k) {
        const auto i = static_cast<std::size_t>(k);
        length += (ANI[i] - (k == 1 ? 1 : 0)) * DEL[i];
    }
    for (const double along : {0.0, length}) {
        const double p = (A1R + B1R * along) / std::cos(de);
        const double r = std::sqrt(p * p + h * h + 2 * p * h * std::cos(de));
        if (!(r > 0) || !(std::abs(p * std::sin(de)) / r < std::sin(PH * kDegreeFactor) * 0.999999)) {
            return false;
        }
    }
    return true;
}

// A net of a soil with weight whose principal stress direction turns by more than a right angle between
// neighbouring points that carry stress (the direction check leaves out a stress-free corner) has folded over
// itself, or could not be built around the singular point: its stresses are no sound field, whatever the
// question about the change was answered. Where the fan overlapped region 1, a discontinuity in its place is
// the remedy; otherwise the net could not be built.
std::optional<Refusal> clsBERECHNEN::foldRefusal() const {
    if (GAZ < 0.00001 || !(directionCheck.MAXDECH > kFoldedNetDegrees)) {
        return std::nullopt;
    }
    if (DP <= 0 || !netOverlapped) {
        return breakdownRefusal(directionCheck.YMAX);
    }
    const std::string where = std::to_string(directionCheck.YMAX);
    const std::string most = number(kFoldedNetDegrees);
    return Refusal{text("das Netz faltet sich: beim Punkt " + where +
                            " springt die Hauptspannungsrichtung zwischen benachbarten Punkten um mehr als " +
                            most + "°. " + field("E4", "DP") +
                            " nicht anhaken, damit eine Diskontinuitätsfläche den Fächer ersetzt.",
                        "the net folds over itself: at point " + where +
                            " the principal stress direction jumps by more than " + most +
                            "° between neighbouring points. Untick " + field("E4", "DP") +
                            " so that a stress discontinuity replaces the fan."),
                   text("das Netz faltet sich", "the net folds over itself")};
}

// Next to a singular point without any stress (no surcharge, no cohesion) the net cannot turn its fan where
// the load leans strongly; a small surcharge on the corner gives it a stress to start from, and changes the
// coefficients by little. Otherwise a finer net is the remedy.
Refusal clsBERECHNEN::breakdownRefusal(std::int32_t point) const {
    const std::string remedy =
        A1R == 0 && C == 0 ? text("eine kleine Auflast " + field("E2", "A1R") +
                                      " von etwa 1 kN/m² eingeben, die den Eckpunkt belastet",
                                  "enter a small surcharge " + field("E2", "A1R") +
                                      " of about 1 kN/m² that loads the corner")
                           : text("das Netz feiner teilen (mehr Punkte „n“, kleinere Abstände „Δl“)",
                                  "divide the net more finely (more points “n”, smaller spacings “Δl”)");
    const std::string where =
        point > 0
            ? text(": beim Punkt " + std::to_string(point) +
                       " springt die Hauptspannungsrichtung zwischen benachbarten Punkten um mehr als " +
                       number(kFoldedNetDegrees) + "°",
                   ": at point " + std::to_string(point) +
                       " the principal stress direction jumps by more than " + number(kFoldedNetDegrees) +
                       "° between neighbouring points")
            : "";
    return Refusal{
        text("das Netz lässt sich um den singulären Punkt nicht aufbauen" + where + ". Bitte " + remedy + ".",
             "the net cannot be built around the singular point" + where + ". Please " + remedy + "."),
        text("das Netz lässt sich um den singulären Punkt nicht aufbauen",
             "the net cannot be built around the singular point")};
}

} // namespace calc
