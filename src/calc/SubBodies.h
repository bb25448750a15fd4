#pragma once

#include "calc/CalcServices.h"
#include "calc/ResultSet.h"

#include <cstdint>
#include <vector>

namespace calc {

// A polyline or polygon: x and z of its points in order (single precision, as the sub-body routines keep
// them). Point i of the original's 1-based arrays is element i - 1 here.
struct Polyline {
    std::vector<float> x;
    std::vector<float> z;
    std::int32_t count() const { return static_cast<std::int32_t>(x.size()); }
};

// UMKEHREN: reverses the order of the points in place (point i takes the former point N + 1 - i). True.
bool UMKEHREN(Polyline& line);

// RESLIN: joins three lines head to tail into the closed polygon `joined`. The second line is reversed when
// its first point is not the last point of the first line (exact single-precision comparison), then the
// third likewise against the second; the first line is never reversed. When the third line does not end at
// the first point of the first line, shows "RESLIN::Dreieck schließt sich nicht" (OK, no icon, the
// application's title) and returns false. The polygon holds all points of the three lines in order; each
// corner occurs twice and the last point equals the first.
bool RESLIN(const CalcServices& services, Polyline& joined, Polyline& first, Polyline& second,
            Polyline& third);

// FLAECHE: area F (positive) and centroid (XS, YS) of the polygon of the first N points of X and Y, closed
// from point N back to point 1, in either orientation; repeated points add nothing. A polygon without area
// has the mean of its points as centroid (0, 0 without points). True.
bool FLAECHE(const std::vector<float>& X, const std::vector<float>& Y, float& F, std::int32_t N, float& XS,
             float& YS);

// TEILKOERPER: the three sub-bodies of a single problem without a discontinuity, each the polygon of three
// evaluation lines of A6 (zone 1: lines 1, 2, 3; zone 2: 1, 4, 5; zone 3: 5, 6, 7), with area, weight from
// the volume forces GAX, GAZ and centroid, written as the A8 rows I1 = 1, 2, 3. Returns false, after the
// table's message, when a read or write fails, after RESLIN's message when a polygon does not close, and
// after the error box "Auswerten" when a run-time failure occurs, whichever button is pressed.
bool TEILKOERPER(const CalcServices& services, ResultSet& results, double GAX, double GAZ);

} // namespace calc
