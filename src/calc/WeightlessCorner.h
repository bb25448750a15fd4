#pragma once

#include "calc/PointRoutines.h"
#include "calc/WallContact.h"

#include <cstdint>
#include <optional>

namespace calc {

// The other side of a stress discontinuity through a point of state p1 of a soil with friction phi, the line
// running at psi from the z axis: the normal and the shear stress on the line are kept, tan(chi1 - psi)
// tan(chi3 - psi) = (1 - sin(phi)) / (1 + sin(phi)), and s changes with the sines of twice the angles between
// the stresses and the line. chi is taken next to `near` (mod pi).
NetPoint discontinuityJump(const NetPoint& p1, double psi, double near, double phi);

// Between the directions `from` and `to` (from the z axis), the first one from `from`'s side in which the
// straight discontinuity through the state `corner` turns it into one that meets the wall's law (whose
// direction depends on the stress value beyond the jump, unless the adhesion is that of corresponding
// states); chi beyond the jump is taken next to `near`. None where no direction does.
std::optional<double> joiningDirection(const NetPoint& corner, double near, const WallContact& wall,
                                       double from, double to, double phi);

// The singular point of the weightless wedge of a soil with friction and without cohesion: boundary 1 (the
// ground, at beta from the z axis) under a uniform load of magnitude 1 inclined by delta 1 from its normal,
// boundary 2 (at alpha) with the wall friction delta 2 and no adhesion. Between the two uniform states the
// central fan turns region 1's to the one boundary 2 demands, or, where the fan would turn back over region
// 1, a straight stress discontinuity joins them. The stress on boundary 2 there, its normal stress over
// cos(delta 2) as the coefficients take it: the coefficient of the load on the wall. None where no state or
// no discontinuity joins them.
//
// By corresponding states a soil of cohesion c with the adhesion c tan(delta 2) / tan(phi) carries the same
// stresses under the further load c / tan(phi) normal to the ground, less that in every direction.
struct WeightlessWedge {
    double phi = 0, alpha = 0, beta = 0, delta2 = 0;
    std::int16_t PTYP = 1;
};
std::optional<double> weightlessCornerCoefficient(const WeightlessWedge& wedge, double delta1);

} // namespace calc
