#pragma once

#include "calc/AngleRoutines.h"
#include "calc/DiskontinuitaetWriter.h"
#include "vb/Status.h"
#include "vb/VbError.h"

#include <cstdint>
#include <optional>
#include <span>

namespace calc {

// A net line of the solver as DISKONTINUITAET sees it: views onto the solver's own arrays, 1-based (entry 0
// is not used), so the K line needs entries 1..kRowPoints and the E and V lines 1..kEdgePoints (NetLimits.h).
// An index beyond a view is the runtime's subscript error.
struct NetLineView {
    std::span<double> X;
    std::span<double> Z;
    std::span<double> CHI;
    std::span<double> SIM;
};

// The values DISKONTINUITAET only reads (arguments 14 to 41 that are inputs, and whether the net keeps its
// rows).
struct DiskontinuitaetInput {
    double degreeFactor = kDegreeFactor; // 0.017453292 as Single
    double phi = 0;                      // friction angle, radians
    std::int16_t IANF = 1;               // f: K-line index of the start point (1 in the first substructure)
    std::int16_t ANI = 0;                // h: ANI(k), the last K-line index of the substructure
    std::int16_t NST = 1;                // k: substructure number, 1 = first
    double beta = 0;                     // BE in radians
    double CH2 = 0;                      // chi2, the chi at which the fan would close (radians)
    double SIPH = 0;                     // sin(phi)
    double TAPH = 0;                     // tan(phi)
    double AD = 0;                       // adhesion on boundary 2
    std::int16_t PTYP = 1;
    double C = 0;
    double GAZ = 0;
    double GAX = 0;
    std::int16_t NN2 = 5;  // passes of the wall stress for phi <= 0
    bool keepsRows = true; // the net's table rows are written
};

// The net solver's variables that DISKONTINUITAET reads and changes (its by-reference arguments). The solver
// owns one for the whole net: the lines view its arrays; the scalars are its variables (or are copied in
// before and out after each call). ALP0..ALP3 and IG must be kept between substructures.
struct DiskontinuitaetState {
    NetLineView K; // XK, ZK, CHIK, SIMK: the current row; left holding the region-3 side of the line
    NetLineView E; // XE, ZE, CHIE, SIME: the E line of this substructure; two entries are appended
    NetLineView V; // XV, ZV, CHIV, SIMV: the previous substructure's E line (read when NST > 1)
    double H = 0;  // stress offset: C / tan(phi) for phi > 0, else the last -(GAX*x + GAZ*z) computed here
    std::int16_t II = 0;    // n: E-line count, +2
    std::int16_t IG = 0;    // g: E-line index of the previous discontinuity's end point (region-3 side);
                            // set to the new II. 0 before the first call.
    std::int16_t NDISK = 0; // out: the E-line index at which the search for the line's hit stopped
    double ALP3 = 0;        // direction of the discontinuity (radians from the z axis); region 3 compares
                            // Atn(x / z) of its points with it
    double ALP0 = 0;
    double ALP1 = 0;
    double ALP2 = 0;
    double DE2 = 0;        // delta2; 0 after a call with phi <= 0
    double COSDE = 1;      // cos(delta2); 1 after a call with phi <= 0
    double SINDE = 0;      // sin(delta2); 0 after a call with phi <= 0
    bool DABBRUCH = false; // out: no discontinuity could be built; the solver ends the net with False
    double P2RV = 0;       // out: P2R of the start point (boundary-2 stress)
    double X2RV = 0;       // out: X of the start point
    double Z2RV = 0;       // out: Z of the start point
    std::int32_t J = 0;    // the running A2 point number, +1 per A2 row (also when no row is written)
};

// DISKONTINUITAET: puts a straight stress discontinuity through the start point in place of the central fan.
// Fixes its direction ALP3 (from ALP0..ALP2; recomputed only in the first substructure or for phi <= 0),
// lays the points IANF..ANI of the K line onto it with the region-1 side values (interpolated from the old
// row) and turns them into the region-3 side values by the jump relations, computes the boundary-2 stress of
// the start point, appends both sides of the end point to the E line, sets DK = true, and writes A2 (BEREICH
// 10 and 30), A3 (I = 0) and A5 rows through `writer` when the net keeps its rows.
// When no admissible direction exists (or the line meets no point of the old row) it sets state.DABBRUCH and
// returns without writing or showing anything: the solver refuses the net with the reason.
// Returns a run-time failure (division by zero, root of a negative number, index beyond a table, overflow
// of II or of J past 2,147,483,647) instead of showing a box: the solver's own error handling reports it.
// Whatever was changed before the failure stays changed.
vb::Status DISKONTINUITAET(const DiskontinuitaetInput& input, DiskontinuitaetState& state,
                           DiskontinuitaetWriter& writer, bool& DK);

} // namespace calc
