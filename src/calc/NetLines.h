#pragma once

#include "calc/CalcServices.h"
#include "calc/ResultSet.h"

namespace calc {

// NETZLINIEN: numbers the alpha and beta line of every net point (A2.ALIN, A2.BLIN) and writes the net lines,
// then the line of boundary 1 and the line of boundary 2, as polylines to A9 (I1 the line from 0, I2 the
// point from 0). Reads the net of the data set back from A2 and A3; n is the number of substructures
// (KZMAX), DK tells that a stress discontinuity replaced the central fan in at least one substructure.
//
// Numbering: a point of row r (r = 0 on boundary 1) of region 1 lies on alpha line I and beta line I + r;
// in the fan (only without a discontinuity) every ray is an alpha line from 1 and points with the same I
// form a beta line; region 3 likewise, rows instead of rays. Lines without a discontinuity: the alpha lines
// of regions 1, 2, 3 per substructure, then the beta lines of each substructure across all regions. With a
// discontinuity: alpha and beta lines of region 1, then per substructure the discontinuity line (BEREICH 30,
// where the substructure has one) and the alpha lines of region 3, then the beta lines of region 3 over
// region 3's own numbers, each starting at its discontinuity point (or at the singular point where the line
// has none written). Line numbers are counted over every key range, so an empty selection still uses up its
// number.
//
// Only existing rows are visited: a point number J missing from a region's run is skipped, and no A2 row is
// ever created. Key ranges of ALIN and BLIN take only numbered rows (rows without line numbers, such as the
// discontinuity points, do not count). Returns false, after the table's message, when a read or write
// fails, and after the error box "Auswerten" when a run-time failure (a 16-bit counter overflow) occurs,
// whichever button is pressed.
bool NETZLINIEN(const CalcServices& services, ResultSet& results, int n, bool DK);

} // namespace calc
