#pragma once

#include "calc/NetInputs.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

// A stored input that held no value: a Null field, or a field of a row the data set does not have. E5's
// carry their substructure k (1 …), the others k = 0; a table of E2 to E4 without a row of the data set
// is named by its column ID.
struct EmptyInput {
    std::string table;
    std::string column;
    int k = 0;
};

// Everything the calculation of a data set is computed from, as read from E2 to E5 once before it starts:
// the net's inputs (NetInputs), the study's, and which stored fields held no value (an empty field reads as
// 0; the input check refuses it where 0 is no sound input). A value: a grid point of a study, a trial of an
// advice and the footing's weight-only net each compute from a copy with a few fields changed.
struct CalcInputs : NetInputs {
    // The procedure (0 the single problem, 1 and 2 a parameter study), the varied angle of a study (0 alpha,
    // 1 beta, 2 delta 2) and the smallest substructure index KZ + 1.
    std::int16_t BVERF = 0;
    std::int16_t VAR = 0;
    int KZMIN = 0;
    // Parameter study (read only for BVERF 1 and 2): the varied angle's step, its start (the angle as
    // entered, single precision) and its steps, the friction angle's step and steps.
    float DEV = 0, V = 0, DEPH = 0;
    std::int16_t NV = 0, NPH = 0;
    std::vector<EmptyInput> empty;

    bool isEmpty(std::string_view table, std::string_view column, int k = 0) const {
        return std::any_of(empty.begin(), empty.end(), [&](const EmptyInput& input) {
            return input.table == table && input.column == column && input.k == k;
        });
    }
};

} // namespace calc
