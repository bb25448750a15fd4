#pragma once

#include <cstdint>

namespace calc {

// The limit state of a soil with friction (phi > 0) under a plane parallel to the ground (at beta from the z
// axis) that carries a traction of magnitude P, inclined by delta to the ground's inward normal (delta in the
// sense of delta 1): shifted by H = c / tan(phi), the traction has the magnitude R and the inclination
// deStar; eps is the angle of the stress circle's pole (0 where deStar is). chi and s of the active
// (PTYP 1) or passive state.
struct GroundState {
    double chi = 0;
    double s = 0;
    double deStar = 0;
    double eps = 0;
};
GroundState groundState(double P, double delta, double H, double beta, double sinPhi, std::int16_t PTYP);

} // namespace calc
