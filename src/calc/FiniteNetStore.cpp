/*
 * Puts a check for non-finite numbers in front of a store's write methods. The overrides hand
 * values to checkedValue() and only then forward the call, so a value it rejects by throwing stops
 * the row before any of it is written.
 */
#include "calc/FiniteNetStore.h"

#include "calc/RuntimeFault.h"

#include <initializer_list>

namespace calc {

namespace {

void finite(std::initializer_list<double> values) {
    for (const double v : values) {
        checkedValue(v);
    }
}

// A missing value is valid and passes. Widening a float keeps infinity and NaN, so the check still
// sees them.
void finite(std::optional<float> value) {
    if (value) {
        checkedValue(static_cast<double>(*value));
    }
}

} // namespace

bool FiniteNetStore::writeNetPoint(const NetRow& row) {
    finite({row.X, row.Z, row.CHI, row.SIM});
    // Without the flag the stress fields carry no result, so their content must not make the write
    // fail.
    if (row.hasStresses) {
        finite({row.SI1, row.SI3, row.SI, row.TAU});
    }
    return ForwardingCalcStore::writeNetPoint(row);
}

bool FiniteNetStore::writeBoundary2(int J, int I, double P2R, double SI2R, double TA2R) {
    finite({P2R, SI2R, TA2R});
    return ForwardingCalcStore::writeBoundary2(J, I, P2R, SI2R, TA2R);
}

bool FiniteNetStore::writeCoupling(int J, int I, int NST, int BEREICH, double X, double Z, double CHI,
                                   double SIM) {
    finite({X, Z, CHI, SIM});
    return ForwardingCalcStore::writeCoupling(J, I, NST, BEREICH, X, Z, CHI, SIM);
}

bool FiniteNetStore::writeResultDouble(std::string_view column, double value) {
    // The braces pick the overload for doubles; a bare double would convert to optional<float>,
    // which cannot hold a value such as 1e300.
    finite({value});
    return ForwardingCalcStore::writeResultDouble(column, value);
}

bool FiniteNetStore::writeGridPoint(int I1, int I2, double PH, float V, std::optional<float> KGA,
                                    std::optional<float> KV, std::optional<float> KAC) {
    finite(KGA);
    finite(KV);
    finite(KAC);
    return ForwardingCalcStore::writeGridPoint(I1, I2, PH, V, KGA, KV, KAC);
}

// Only DEL needs the check, since an integer such as ANI has no infinity or NaN.
bool FiniteNetStore::writeLengthenedSpacing(double DEL, int ANI) {
    finite({DEL});
    return ForwardingCalcStore::writeLengthenedSpacing(DEL, ANI);
}

bool FiniteNetStore::writeLengthenedSpacing(int I1, int I2, double DEL, int ANI) {
    finite({DEL});
    return ForwardingCalcStore::writeLengthenedSpacing(I1, I2, DEL, ANI);
}

} // namespace calc
