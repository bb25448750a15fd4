/*
 * Fixes the wall's angle once from the ratio of adhesion to cohesion, then derives direction and
 * traction from it in closed form.
 */
#include "calc/UndrainedWall.h"

#include "calc/AngleRoutines.h"

#include <cmath>

namespace calc {

UndrainedWall::UndrainedWall(double AD, double C, std::int16_t PTYP) : m_AD(AD), m_C(C), m_PTYP(PTYP) {
    // An adhesion equal to c within the rounding of its input is c.
    const double ratio = C > 0 ? AD / C : (AD == 0 ? 0.0 : 2.0);
    // Without cohesion the ratio is 0 for no adhesion and 2 for any other, which lands here as
    // exceeding.
    m_exceeds = std::abs(ratio) > 1 + 1e-9;
    // The clamp keeps asin from NaN for a ratio just above 1; a ratio of 0.5 gives 30 / 2 = 15
    // degrees.
    m_halfTurn = m_exceeds ? 0.0 : std::asin(std::fmax(-1.0, std::fmin(1.0, ratio))) / 2;
    m_full = !m_exceeds && std::abs(ratio) >= 1 - 1e-9;
    const bool against = PTYP == 1 ? AD > 0 : PTYP == 2 && AD < 0;
    m_fullAgainst = against && m_full;
}

double UndrainedWall::direction(double alpha) const {
    return m_PTYP == 1 ? alpha + m_halfTurn : alpha - m_halfTurn + kHalfPiSingle;
}

UndrainedWall::State UndrainedWall::at(double s) const {
    State state;
    const double sign = m_PTYP == 1 ? -1.0 : 1.0;
    state.traction = {s + sign * m_C * std::cos(2 * m_halfTurn), m_AD};
    const double p = state.traction.signedMagnitude();
    state.delta = p == 0 ? 0.0 : std::asin(std::fmax(-1.0, std::fmin(1.0, m_AD / p)));
    state.Delta = m_PTYP == 1 ? 2 * m_halfTurn + state.delta : 2 * m_halfTurn - state.delta;
    return state;
}

} // namespace calc
