#pragma once

#include <cstdint>
#include <vector>

namespace calc {

// What the slip-line net of a data set is computed from: the inputs of E2 to E5 (units as entered, angles in
// degrees), as the calculation reads them and, in a parameter study, varies them for a grid point.
struct NetInputs {
    std::int16_t PTYP = 0;
    double AL = 0, BE = 0, A1R = 0, B1R = 0, DE1R = 0, AD = 0, DE2R = 0, HB = 0;
    double PH = 0, C = 0, GAZ = 0, GAX = 0;
    std::int16_t NN1 = 0, NN2 = 0, NFZ = 0, DP = 0;
    double WUE = 0, ZUCH = 0;
    // Per substructure k = 1 … KZMAX (element 0 unused); ANZKZ substructures.
    std::vector<std::int16_t> ANI, I9, I7;
    std::vector<double> DEL;
    int KZMAX = 0, ANZKZ = 0;
};

// The length along boundary 2 over which the net sums the force the weight coefficient comes from: the wall
// height HB, or half the footing width HB. The net holds the field of one edge of the footing; under a
// vertical central load the footing is symmetric and that field covers half of it.
inline double walkedLength(const NetInputs& in) {
    return in.PTYP == 3 ? in.HB / 2 : in.HB;
}

// How many times the force over walkedLength the structure carries: a footing both halves, each taken with
// the field of the net's edge (the other edge's field mirrored), a wall once.
inline double walkedShares(const NetInputs& in) {
    return in.PTYP == 3 ? 2.0 : 1.0;
}

} // namespace calc
