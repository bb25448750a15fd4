#pragma once

#include "calc/CalcServices.h"
#include "calc/ResultSet.h"

#include <vector>

namespace calc {

// One point of an evaluation line as the line forces use it (single precision; CHI in degrees).
struct LinePoint {
    float x = 0, z = 0, SI1 = 0, SI3 = 0, CHI = 0;
};

// The tractions along one line and their resultant.
struct LineForceResult {
    // Per point: normal and shear stress on the line, the traction components and the traction magnitude
    // sqrt(PX^2 + PZ^2) of the single-precision components.
    std::vector<float> sigma, tau, PX, PZ;
    std::vector<double> P;
    LineResultant resultant;
};

// Direction of the segment (dx, dz) in (0, 2 pi], measured from the x axis towards z: a segment along +x
// has 2 pi, two coincident points 3 pi / 2.
float segmentDirection(float dx, float dz);

// Normal and shear stress on a line of direction psi (radians) through a point with the principal stresses
// SI1, SI3 whose major direction is chi (radians, from the z axis towards x).
struct StressOnLine {
    float sigma = 0;
    float tau = 0;
};
StressOnLine stressOnLine(float SI1, float SI3, float chi, float psi);

// The tractions at the points of one line and the resultant by the trapezoid rule: components, a point
// (XPRES, ZPRES) on its line of action and the point (XSRES, ZSRES) where the line of action crosses the
// line, found on the first segment that holds it (coordinates rounded to 5 decimals; (0, 0) when none
// does). A line of fewer than two points has zero tractions and a zero resultant; the direction at the last
// point of a two-point line is that of its segment. The line of action is met parametrically, so vertical
// segments and a resultant parallel to a segment need no division by zero; where the resultant has a zero
// component the point on its line of action is chosen on that line (and (0, 0) without a resultant).
// Throws RuntimeFault (overflow) when a value leaves the number range.
LineForceResult evaluateLine(const std::vector<LinePoint>& points);

// LINIENKRAEFTE: for each evaluation line 1 to 7 (with DK only 1 and 7) reads the A6 points in I2 order,
// writes PX, PZ and P to the same rows and the resultant as the A7 row LINIE. Returns false, after the
// table's message, when a read or write fails, and after the error box "Auswerten" when a run-time failure
// occurs, whichever button is pressed.
bool LINIENKRAEFTE(const CalcServices& services, ResultSet& results, bool DK);

} // namespace calc
