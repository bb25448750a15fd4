#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace calc {

// The rows the evaluation steps after the net read and write in the results (ResultSet).

// A Double as a table gives it back: a value that is not a number is stored as Null and reads as 0, and a
// negative zero reads as zero.
inline double storedDouble(double value) {
    return value == value && value != 0.0 ? value : 0.0;
}

// Line numbers for one A2 row as ResultSet::net gives it (its rowid).
struct NetLineNumbers {
    std::int64_t rowid;
    int ALIN;
    int BLIN;
};

// One A6 row (a point of an evaluation line).
struct EvaluationPoint {
    int PUNKTNR = 0;
    int I1 = 0;
    int I2 = 0;
    double X = 0, Z = 0, SI1 = 0, SI3 = 0, CHI = 0;
};

// The resultant of one evaluation line (an A7 row).
struct LineResultant {
    float PXRES = 0, PZRES = 0, XPRES = 0, ZPRES = 0, XSRES = 0, ZSRES = 0;
    double PRES = 0;
};

// One sub-body (an A8 row).
struct SubBody {
    float FLAECHE = 0;
    double GEWICHTX = 0, GEWICHTZ = 0, GEWICHT = 0;
    float XS = 0, ZS = 0;
};

} // namespace calc
