#pragma once

#include "calc/ResultSet.h"

namespace calc {

// What a single problem or a parameter study gives back: whether every step succeeded, the rows it built and
// whether a stress discontinuity replaced the central fan of its net (of any grid point's net).
struct ComputedRows {
    bool succeeded = false;
    ResultSet results;
    bool DK = false;
};

} // namespace calc
