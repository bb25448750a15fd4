#pragma once

#include "calc/WallContact.h"

namespace calc {

// A point of boundary 2 as the force on it is summed: its distance from the singular point (the depth on a
// wall, the width along -x under a footing) and the stress there.
struct WallStress {
    double distance = 0;
    WallTraction traction;
};

// The point at `distance` between a and b, its stress linear between theirs.
WallStress wallStressAt(const WallStress& a, const WallStress& b, double distance);

// The force on boundary 2 summed section by section, each between two of its points (their stresses linear
// between them), over its compressive part alone: where the soil pulls on the wall only the part from where
// the normal stress vanishes counts (the usual tension cut-off: a wall in tension has come away from the
// soil), so the force is never negative; the stresses the net stores per point keep their tension. The sums
// run along the boundary: `stretch` turns the points' distances into that length (1 / cos(alpha) along an
// inclined wall, whose points lie at their depths).
struct WallForce {
    // The integrals of the normal stress (compression positive) and of the shear in delta 2's sense.
    double normal = 0;
    double shear = 0;
    // The integral of the traction's magnitude, exact between the points.
    double magnitude = 0;

    void add(const WallStress& a, const WallStress& b, double stretch = 1);
    // The size of the force: the traction summed as a vector. Where the traction turns along the boundary
    // (an adhesion beside a normal stress that grows) it is less than the magnitude's integral.
    double resultant() const;
};

// Where the normal stress vanishes between a and b of normal stresses of opposite sign, as a share of the way
// from a to b.
double zeroCrossing(const WallStress& a, const WallStress& b);

// The part of the traction t that the soil's weight adds to the traction `corner` at the singular point,
// where the surcharge and the cohesion act alone: the magnitude of the change, with the sign of the change of
// the normal part. Where the wall's law holds everywhere (no contact in tension turned smooth) it is the
// change of the normal stress over cos(delta 2), whatever the adhesion.
double weightPart(const WallTraction& corner, const WallTraction& t);

} // namespace calc
