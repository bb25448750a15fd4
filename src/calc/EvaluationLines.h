#pragma once

#include "calc/CalcServices.h"
#include "calc/ResultSet.h"

namespace calc {

// AUSWERTELINIEN: the seven evaluation lines of a single problem, taken from the net in A2 (with A3 and A4)
// and stored point by point in A6 (keys PUNKTNR = the A2 point number, I1 = the line, I2 = the row number
// from 1 over all lines in writing order; X, Z, SI1, SI3, CHI taken over from A2). n is the number of
// substructures (KZMAX); DK tells that a stress discontinuity replaced the central fan.
//
//   line 3  boundary 1: the first row of region 1 of every substructure (a later one without its first point)
//   line 2  the ends of the rows of region 1 of the last substructure
//   line 1  the region-1 coupling points (A4, BEREICH 1) of every substructure (later ones without the first)
//   line 4  the end of line 1, then the ends of the fan rays of the last substructure
//   line 5  the last fan ray of every substructure (later ones without the first point)
//   line 6  the end of line 5, then the ends of the rows of region 3 of the last substructure
//   line 7  boundary 2: the A3 points in their order
// They are written in the order 3, 2, 1, 4, 5, 6, 7; with DK only 3, 2, 1 and 7. So line 2 starts with the
// end of line 3, line 4 with the end of line 1 and line 6 with the end of line 5 (the same A2 point).
//
// Only existing rows are visited: a point number missing from a region's run, an A4 or A3 row whose point
// is missing, adds no point. Returns false, after the table's message, when a read or write fails, and after
// the error box "Auswerten" when a run-time failure occurs, whichever button is pressed.
bool AUSWERTELINIEN(const CalcServices& services, ResultSet& results, int n, bool DK);

} // namespace calc
