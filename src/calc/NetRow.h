#pragma once

#include <cstdint>
#include <optional>

namespace calc {

// One A2 row: a point of the slip-line net under its keys J (the point number) and I (its place in the row).
// The net solver and DISKONTINUITAET write rows; the evaluation steps read them back.
//
// A written row sets NST to SIM always, SI1 to TAU only with hasStresses (a start point taken over from the
// previous substructure carries none, nor does a discontinuity point other than the region-3 side of its
// start point) and IDBLOCK only with hasBlock (a discontinuity point carries no block number).
//
// A row read back has Null values as 0 / False, except ALIN and BLIN, which keep their Null: a row without
// line numbers belongs to no line. SIM, SI, TAU and IDBLOCK are not read back, and the two flags say nothing.
struct NetRow {
    int J = 0;
    int I = 0;
    int NST = 0;
    int BEREICH = 0;
    // A row kept in the results: whether a point was written to it (NST to SIM); a row only marked as a
    // block's end has them Null.
    bool hasPoint = false;
    double X = 0, Z = 0, CHI = 0, SIM = 0;
    bool hasStresses = false;
    double SI1 = 0, SI3 = 0, SI = 0, TAU = 0;
    bool hasBlock = false;
    int IDBLOCK = 0;
    bool BLOCKENDE = false;
    std::optional<int> ALIN;
    std::optional<int> BLIN;
    // Where a row read back is stored (ascending in stored order).
    std::int64_t rowid = 0;
};

} // namespace calc
