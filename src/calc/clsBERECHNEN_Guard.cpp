#include "calc/InputFieldNames.h"
#include "calc/NetLimits.h"
#include "calc/PointRoutines.h"
#include "calc/clsBERECHNEN.h"
#include "vb/VbMath.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace calc {

// The checks of the inputs that the net cannot compute soundly. Each refuses with a message that names the
// field as the input window labels it, gives the data set's value and the reason in the engineer's terms;
// they run before any row is changed.

namespace {

constexpr const char* kSolverTitle = "Auswertung/Neuberechnung";

// The substructure grid as the input window names it.
std::string gridName(int SPRACHE) {
    return std::string(SPRACHE == 1 ? "“Struktur und Unterstrukturen” ("
                                    : "„Struktur und Unterstrukturen“ (") +
           std::string(InputFieldNames::tabCaption(1, SPRACHE)) + ")";
}

} // namespace

std::string clsBERECHNEN::number(double x) const {
    return m_services.numberText(x);
}

std::string clsBERECHNEN::field(const char* table, const char* column, int k) const {
    return InputFieldNames::name(table, column, m_services.SPRACHE, k > 0 ? k - 1 : -1);
}

bool clsBERECHNEN::impossible(const Refusal& refusal) {
    return impossible(refusal.text, refusal.text);
}

bool clsBERECHNEN::impossible(const std::string& german, const std::string& english) {
    const std::string text = m_services.SPRACHE == 1 ? "Calculation not possible: " + english
                                                     : "Berechnung nicht möglich: " + german;
    m_services.dialogs.messageBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                                  kSolverTitle);
    return false;
}

// A missing row of E2 to E4 reads as zeros, and so does an empty field: where no number is no sound input,
// the calculation is refused. Loads, cohesion, adhesion, volume forces and the iteration settings keep
// reading an empty field as 0 (none, or the solver's choice).
bool clsBERECHNEN::checkStoredInputs() {
    for (const char* table : {"E2", "E3", "E4"}) {
        bool missing = false;
        // A row of the data set always has its ID.
        if (!m_store.readIsNull(table, "ID", missing)) {
            return false;
        }
        if (missing) {
            return impossible("die Eingaben des Datensatzes sind unvollständig (Tabelle " +
                                  std::string(table) +
                                  " ohne Zeile); bitte in der Eingabe öffnen und speichern.",
                              "the data set's input is incomplete (table " + std::string(table) +
                                  " without a row); please open it in the input window and store it.");
        }
    }
    struct Needed {
        const char* table;
        const char* column;
    };
    static constexpr std::array<Needed, 9> kNeeded{{{"E2", "BVERF"},
                                                    {"E2", "PTYP"},
                                                    {"E2", "AL"},
                                                    {"E2", "BE"},
                                                    {"E2", "DE1R"},
                                                    {"E2", "DE2R"},
                                                    {"E2", "HB"},
                                                    {"E3", "PH"},
                                                    {"E2", "VAR"}}};
    for (const auto& [table, column] : kNeeded) {
        // The varied angle matters in a parameter study only.
        if (std::string(column) == "VAR" && BVERF != 1 && BVERF != 2) {
            continue;
        }
        bool null = false;
        if (!m_store.readIsNull(table, column, null)) {
            return false;
        }
        if (null) {
            return impossible(field(table, column) + " ist leer.", field(table, column) + " is empty.");
        }
    }
    return true;
}

bool clsBERECHNEN::checkCodes() {
    if (BVERF != 0 && BVERF != 1 && BVERF != 2) {
        return impossible(
            field("E2", "BVERF") +
                " ist keine der drei Möglichkeiten (gespeichert: " + std::to_string(BVERF) + ").",
            field("E2", "BVERF") + " is none of the three choices (stored: " + std::to_string(BVERF) + ").");
    }
    if (PTYP != 1 && PTYP != 2 && PTYP != 3) {
        return impossible(
            field("E2", "PTYP") + " ist keine der drei Möglichkeiten (gespeichert: " + std::to_string(PTYP) +
                ").",
            field("E2", "PTYP") + " is none of the three choices (stored: " + std::to_string(PTYP) + ").");
    }
    if (BVERF != 0 && VAR != 0 && VAR != 1 && VAR != 2) {
        return impossible(field("E2", "VAR") +
                              " ist keine der drei Möglichkeiten (gespeichert: " + std::to_string(VAR) + ").",
                          field("E2", "VAR") +
                              " is none of the three choices (stored: " + std::to_string(VAR) + ").");
    }
    // A stored 0 stands for 5 passes; fewer than none are none.
    const auto notNegative = [&](const char* table, const char* column, const std::string& value) {
        return impossible(field(table, column) + " ist " + value + ", darf nicht negativ sein.",
                          field(table, column) + " is " + value + ", must not be negative.");
    };
    if (NN1 < 0) {
        return notNegative("E4", "NN1", std::to_string(NN1));
    }
    if (NN2 < 0) {
        return notNegative("E4", "NN2", std::to_string(NN2));
    }
    if (HB < 0) {
        return notNegative("E2", "HB", number(HB));
    }
    if (C < 0) {
        return notNegative("E3", "C", number(C));
    }
    // A unit weight acts downwards; one that lifts the soil is no soil the method knows.
    if (GAZ < 0) {
        return notNegative("E3", "GAZ", number(GAZ));
    }
    return true;
}

// Loads, cohesion, adhesion, volume forces, HB and the spacings that the input window takes at any size: the
// net squares stresses and lengths, so numbers beyond kLargestInput would overflow inside it.
bool clsBERECHNEN::checkMagnitudes() {
    struct Input {
        const char* table;
        const char* column;
        double value;
        int k;
    };
    std::vector<Input> inputs{{"E2", "A1R", A1R, 0}, {"E2", "B1R", B1R, 0}, {"E2", "AD", AD, 0},
                              {"E2", "HB", HB, 0},   {"E3", "C", C, 0},     {"E3", "GAZ", GAZ, 0},
                              {"E3", "GAX", GAX, 0}};
    for (int k = 1; k <= KZMAX; ++k) {
        inputs.push_back({"E5", "DEL", DEL[static_cast<std::size_t>(k)], k});
    }
    for (const auto& [table, column, value, k] : inputs) {
        if (!(std::abs(value) <= kLargestInput)) {
            return impossible(field(table, column, k) + " ist " + number(value) +
                                  ", dem Betrag nach höchstens " + number(kLargestInput) + " ist möglich.",
                              field(table, column, k) + " is " + number(value) + ", at most " +
                                  number(kLargestInput) + " in magnitude is possible.");
        }
    }
    return true;
}

// The net solver holds boundary 1 in its row arrays, needs two of them in every substructure, keeps the
// coupling points of each substructure in its E line and divides by the coupling intervals and by HB:
// inputs outside that are refused here with a message instead of failing inside the net.
bool clsBERECHNEN::checkInputs() {
    if (!checkStoredInputs() || !checkCodes() || !checkMagnitudes()) {
        return false;
    }
    if (ANZKZ < 1) {
        return impossible("die Tabelle " + gridName(m_services.SPRACHE) + " hat keine Zeile.",
                          "the table " + gridName(m_services.SPRACHE) + " has no row.");
    }
    if (KZMIN != 1 || KZMAX != ANZKZ) {
        return impossible("die Zeilen der Tabelle " + gridName(m_services.SPRACHE) +
                              " sind nicht lückenlos ab 0 nummeriert.",
                          "the rows of the table " + gridName(m_services.SPRACHE) +
                              " are not numbered from 0 without gaps.");
    }
    // Later substructures are computed only for a soil with weight.
    const int computed = GAZ < 0.00001 ? 1 : ANZKZ;
    int jstart = 0;
    for (int k = 1; k <= computed; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!checkSubstructure(k)) {
            return false;
        }
        for (const auto& [column, value] :
             {std::pair<const char*, int>{"ANI", ANI[i]}, {"I9", I9[i]}, {"I7", I7[i]}}) {
            if (value < 1) {
                return impossible(
                    field("E5", column, k) + " ist " + std::to_string(value) + ", muss mindestens 1 sein.",
                    field("E5", column, k) + " is " + std::to_string(value) + ", must be at least 1.");
            }
        }
        // A substructure needs two boundary-1 points: with one, region 3 has no K-line point to start
        // from.
        const int last = k == 1 ? ANI[i] : jstart + ANI[i] - 1;
        if (last < 2) {
            return impossible(field("E5", "ANI", k) + " ist " + std::to_string(ANI[i]) +
                                  ": der Teilkörper reicht nur bis zum Punkt " + std::to_string(last) +
                                  " des 1. Randes, mindestens 2 sind nötig.",
                              field("E5", "ANI", k) + " is " + std::to_string(ANI[i]) +
                                  ": the substructure reaches only point " + std::to_string(last) +
                                  " of boundary 1, at least 2 are needed.");
        }
        if (last > kRowPoints) {
            return impossible(field("E5", "ANI", k) + " ist " + std::to_string(ANI[i]) +
                                  ": der Teilkörper reicht bis zum Punkt " + std::to_string(last) +
                                  " des 1. Randes, höchstens " + std::to_string(kRowPoints) +
                                  " sind möglich.",
                              field("E5", "ANI", k) + " is " + std::to_string(ANI[i]) +
                                  ": the substructure reaches point " + std::to_string(last) +
                                  " of boundary 1, at most " + std::to_string(kRowPoints) + " are possible.");
        }
        jstart = vb::CInt(static_cast<double>(last - 1) / I9[i] + 1).valueOr(0);
    }
    if (!checkEdgeLine()) {
        return false;
    }
    if (HB == 0.0 && GAZ >= 0.00001) {
        return impossible(field("E2", "HB") + " ist 0: für einen Boden mit Wichte muss es größer als 0 sein.",
                          field("E2", "HB") + " is 0: for a soil with weight it must be greater than 0.");
    }
    return checkAngles();
}

// Boundary 1 of substructure k continues the E line of substructure k - 1, whose points lie I9(k - 1)
// sections of that substructure apart: the sections must match, or the nets overlap and fold over.
bool clsBERECHNEN::checkSubstructure(int k) {
    const auto i = static_cast<std::size_t>(k);
    for (const char* column : {"ANI", "DEL", "I9", "I7"}) {
        bool null = false;
        if (!m_store.readIsNull("E5", column, null, k - 1)) {
            return false;
        }
        if (null) {
            return impossible(field("E5", column, k) + " ist leer.", field("E5", column, k) + " is empty.");
        }
    }
    if (!(DEL[i] > 0)) {
        return impossible(field("E5", "DEL", k) + " ist " + number(DEL[i]) + ", muss größer als 0 sein.",
                          field("E5", "DEL", k) + " is " + number(DEL[i]) + ", must be greater than 0.");
    }
    if (k > 1) {
        const auto previous = static_cast<std::size_t>(k - 1);
        const double expected = I9[previous] * DEL[previous];
        if (std::abs(DEL[i] - expected) > 1e-6 * std::abs(expected)) {
            const std::string product =
                std::to_string(I9[previous]) + " × " + number(DEL[previous]) + " = " + number(expected);
            return impossible(field("E5", "DEL", k) + " ist " + number(DEL[i]) + ", muss " +
                                  field("E5", "I9", k - 1) + " × " + field("E5", "DEL", k - 1) + " = " +
                                  product + " sein, damit der Teilkörper an den vorigen anschließt.",
                              field("E5", "DEL", k) + " is " + number(DEL[i]) + ", must be " +
                                  field("E5", "I9", k - 1) + " × " + field("E5", "DEL", k - 1) + " = " +
                                  product + " for the substructure to continue the one before.");
        }
    }
    return true;
}

// The coupling points of each substructure to the next (its E line) must fit the net's line of them. The
// automatic ray count (NFZ 0) keeps within it by itself.
bool clsBERECHNEN::checkEdgeLine() {
    if (NFZ <= 0) {
        return true;
    }
    const int points = mostEdgePoints(*this, NFZ);
    if (points < kEdgePoints) {
        return true;
    }
    const std::string most = std::to_string(kEdgePoints - 1);
    return impossible(
        field("E4", "NFZ") + " ist " + std::to_string(NFZ) + ": ein Teilkörper erhielte so " +
            std::to_string(points) + " Koppelpunkte, höchstens " + most +
            " sind möglich. Weniger Fächerunterteilungen, weniger Punkte am 1. Rand oder größere "
            "Abstände der Koppelpunkte (Δn) wählen.",
        field("E4", "NFZ") + " is " + std::to_string(NFZ) + ": a substructure would get " +
            std::to_string(points) + " coupling points, at most " + most +
            " are possible. Choose fewer fan subdivisions, fewer points on boundary 1 or wider "
            "spacings of the coupling points (Δn).");
}

// A single problem is held to the rule of one net. A study is refused as a whole only for a friction angle
// the method cannot take at all; each grid point is held to the rule of one net as it comes.
bool clsBERECHNEN::checkAngles() {
    if (BVERF != 0) {
        return checkStudyFrictionAngles();
    }
    if (auto refused = netRefusal()) {
        return impossible(*refused);
    }
    return true;
}

bool clsBERECHNEN::checkStudyFrictionAngles() {
    readStudyInputs();
    // The walk sets the grid's angles; the study starts from the angles as read.
    const double al = AL, be = BE, de1r = DE1R, de2r = DE2R, ph = PH;
    const float v = V;
    std::optional<Refusal> refused;
    walkGrid([&](int, int) {
        refused = frictionAngleRefusal(true);
        return !refused;
    });
    AL = al;
    BE = be;
    DE1R = de1r;
    DE2R = de2r;
    PH = ph;
    V = v;
    return !refused || impossible(*refused);
}

} // namespace calc
