#include "calc/clsBERECHNEN.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace calc {

// The checks of the inputs that the net cannot compute soundly. Each refuses with a message that names the
// field and the data set's value; they run before any row is changed.

namespace {

std::string sub(int k) {
    return " des Teilkörpers " + std::to_string(k);
}

} // namespace

std::string clsBERECHNEN::number(double x) const {
    return m_services.numberText(x);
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
            return impossible("die Tabelle " + std::string(table) +
                              " enthält keine Zeile dieses Datensatzes.");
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
            return impossible(std::string(column) + " (Tabelle " + table + ") ist leer.");
        }
    }
    return true;
}

bool clsBERECHNEN::checkCodes() {
    if (BVERF != 0 && BVERF != 1 && BVERF != 2) {
        return impossible("BVERF ist " + std::to_string(BVERF) + ", möglich sind 0, 1 und 2.");
    }
    if (PTYP != 1 && PTYP != 2 && PTYP != 3) {
        return impossible("PTYP ist " + std::to_string(PTYP) + ", möglich sind 1, 2 und 3.");
    }
    if (BVERF != 0 && VAR != 0 && VAR != 1 && VAR != 2) {
        return impossible("VAR ist " + std::to_string(VAR) + ", möglich sind 0, 1 und 2.");
    }
    // A stored 0 stands for 5 passes; fewer than none are none.
    if (NN1 < 0) {
        return impossible("NN1 ist " + std::to_string(NN1) + ", darf nicht negativ sein.");
    }
    if (NN2 < 0) {
        return impossible("NN2 ist " + std::to_string(NN2) + ", darf nicht negativ sein.");
    }
    if (HB < 0) {
        return impossible("HB ist " + number(HB) + ", darf nicht negativ sein.");
    }
    if (C < 0) {
        return impossible("C ist " + number(C) + ", darf nicht negativ sein.");
    }
    return true;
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
            return impossible(std::string(column) + sub(k) + " ist leer.");
        }
    }
    if (!(DEL[i] > 0)) {
        return impossible("DEL" + sub(k) + " ist " + number(DEL[i]) + ", muss größer als 0 sein.");
    }
    if (k > 1) {
        const auto previous = static_cast<std::size_t>(k - 1);
        const double expected = I9[previous] * DEL[previous];
        if (std::abs(DEL[i] - expected) > 1e-6 * std::abs(expected)) {
            return impossible("DEL" + sub(k) + " ist " + number(DEL[i]) + ", muss I9 × DEL" + sub(k - 1) +
                              " = " + std::to_string(I9[previous]) + " × " + number(DEL[previous]) + " = " +
                              number(expected) + " sein.");
        }
    }
    return true;
}

// A single problem is computed only where a study would compute it; a friction angle of 0 is the soil
// without friction, which the net computes with the cohesion alone. A study needs a grid point to compute,
// and no friction angle of 90 or more. A negative friction angle is no soil: the net fails on it only after
// the earlier results are gone.
bool clsBERECHNEN::checkAngles() {
    if (BVERF == 0) {
        if (PH >= 90) {
            return impossible("PH ist " + number(PH) + ", muss kleiner als 90 sein.");
        }
        if (PH < 0) {
            return impossible("PH ist " + number(PH) + ", darf nicht negativ sein.");
        }
        if (PH != 0 && !(std::abs(PH) > std::abs(DE2R))) {
            return impossible("PH ist " + number(PH) +
                              ", muss größer als |DE2R| = " + number(std::abs(DE2R)) + " sein.");
        }
        if (PH != 0 && !(std::abs(PH) > std::abs(BE - 90))) {
            return impossible("PH ist " + number(PH) +
                              ", muss größer als |BE - 90| = " + number(std::abs(BE - 90)) + " sein.");
        }
        return true;
    }
    readStudyInputs();
    // The walk sets the grid's angles; the study starts from the angles as read.
    const double al = AL, be = BE, de1r = DE1R, de2r = DE2R, ph = PH;
    const float v = V;
    bool computable = false;
    double tooLarge = 0;
    double negative = 0;
    walkGrid([&](int, int) {
        computable = true;
        if (PH >= 90) {
            tooLarge = PH;
            return false;
        }
        if (PH < 0) {
            negative = PH;
            return false;
        }
        return true;
    });
    AL = al;
    BE = be;
    DE1R = de1r;
    DE2R = de2r;
    PH = ph;
    V = v;
    if (tooLarge != 0) {
        return impossible("PH erreicht in der Parameterstudie " + number(tooLarge) +
                          ", muss kleiner als 90 bleiben.");
    }
    if (negative != 0) {
        return impossible("PH erreicht in der Parameterstudie " + number(negative) +
                          ", darf nicht negativ werden.");
    }
    if (!computable) {
        return impossible("die Parameterstudie hat keinen Punkt, an dem |PH| größer als |DE2R| und "
                          "|BE - 90| ist.");
    }
    return true;
}

} // namespace calc
