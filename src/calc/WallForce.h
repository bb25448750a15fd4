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

// The force on boundary 2 between two of its points: the integral of the magnitude of the traction, which
// is linear between them. Where the soil pulls on the wall only the compressive part counts (the usual
// tension cut-off: a wall in tension has come away from the soil), from where the normal stress vanishes, so
// the force is never negative; the stresses the net stores per point keep their tension.
double compressiveForce(const WallStress& a, const WallStress& b);

// Where the normal stress vanishes between a and b of normal stresses of opposite sign, as a share of the way
// from a to b.
double zeroCrossing(const WallStress& a, const WallStress& b);

// The part of the traction t that the soil's weight adds to the traction `corner` at the singular point,
// where the surcharge and the cohesion act alone: the magnitude of the change, with the sign of the change of
// the normal part. Where the wall's law holds everywhere (no contact in tension turned smooth) it is the
// change of the normal stress over cos(delta 2), whatever the adhesion.
double weightPart(const WallTraction& corner, const WallTraction& t);

} // namespace calc
