#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace calc {

// The angles of the loads, and the adhesion, an engineer means when the input leaves them open: the input
// window proposes them, the store fills an empty δ1 with them and a parameter study over β sets δ1 by them.

// δ1 (degrees) of a surcharge acting vertically on ground inclined at β (degrees from the z axis, 90 level).
// δ1 is the angle of the stress on boundary 1 to the ground's outer normal, which leans from the vertical
// by β - 90; a vertical load therefore leans from that normal by β - 90 in δ1's sense. (90 - β would tilt the
// load by twice the slope, and on ground steeper than φ/2 beyond what the soil can carry.)
inline double verticalSurchargeDE1R(double BE) {
    return BE - 90;
}

// δ2 (degrees) in the usual sense of the problem type PTYP: an active wall is loaded by soil that settles
// along it (negative, two thirds of the usual friction angle 30), a passive wall by soil pushed up along it
// (positive), a footing by a vertical load on its level base (0). Any other type: 0.
inline double usualDE2R(std::int16_t PTYP) {
    return PTYP == 1 ? -20.0 : PTYP == 2 ? 20.0 : 0.0;
}

// The adhesion (kN/m²) an engineer means with the wall friction δ2 in a soil of cohesion c and friction
// angle φ (degrees, φ > 0): the wall law of corresponding states, AD = c tan δ2 / tan φ, in the sense of δ2.
// With it the wall's shear is tan δ2 times the normal stress shifted by c / tan φ, so the wall of a cohesive
// soil carries the stresses of the soil without cohesion under the surcharge c / tan φ.
inline double correspondingAD(double c, double DE2R, double PH) {
    constexpr double degree = std::numbers::pi / 180;
    return c * std::tan(DE2R * degree) / std::tan(PH * degree);
}

} // namespace calc
