#include "calc/WallContact.h"

#include "calc/AngleRoutines.h"
#include "calc/RuntimeFault.h"

#include <cmath>

namespace calc {

namespace {

// The relative difference of an adhesion's shift from H within which it is the adhesion of corresponding
// states.
constexpr double kCorrespondingRounding = 1e-9;

} // namespace

double WallTraction::signedMagnitude() const {
    return VZUEBERTRAG(1, normal) * std::sqrt(normal * normal + shear * shear);
}

WallContact::WallContact(double phi, double delta, double AD, double H, double alpha, std::int16_t PTYP)
    : m_sinPhi(std::sin(phi)), m_delta(delta), m_sinDelta(std::sin(delta)), m_cosDelta(std::cos(delta)),
      m_AD(AD), m_H(H), m_alpha(alpha), m_PTYP(PTYP) {}

WallContact::State WallContact::smooth(double S) const {
    State state;
    state.smooth = true;
    state.sinPhiA = m_sinPhi;
    const double sign = m_PTYP == 1 ? -1.0 : 1.0;
    state.chi = m_PTYP == 1 ? m_alpha : m_alpha + kHalfPiSingle;
    state.traction.normal = checkedValue(S * (1 + sign * m_sinPhi) - m_H);
    return state;
}

// Without friction on the wall the law is shear = AD: the wall's plane meets the circle of the state (centre
// S, radius S sin(phi)) where its shear is AD, the stress leaning by GA from the principal direction's
// normal, sin GA = AD / (S sin(phi)): the limit of the law with friction as delta 2 goes to 0, whose shift
// AD cot(delta 2) - H grows beyond bounds. The circle is the soil's own (sin(phi a) = sin(phi)); an adhesion
// beyond its radius has no state.
WallContact::State WallContact::withoutFriction(double S) const {
    State state = smooth(S);
    state.smooth = false;
    if (m_AD == 0) {
        return state;
    }
    const double radius = checkedValue(S * m_sinPhi);
    if (!(std::abs(m_AD) <= radius)) {
        State none;
        none.exists = false;
        return none;
    }
    state.GA = checkedArcsin(guardSine(m_AD / radius));
    state.chi = m_PTYP == 1 ? state.GA / 2 + m_alpha : m_alpha - state.GA / 2 + kHalfPiSingle;
    const double sign = m_PTYP == 1 ? -1.0 : 1.0;
    state.traction.normal = checkedValue(S * (1 + sign * m_sinPhi * std::cos(state.GA)) - m_H);
    state.traction.shear = m_AD;
    return state;
}

WallContact::State WallContact::at(double S) const {
    if (std::abs(m_delta) < kZeroTolerance) {
        return withoutFriction(S);
    }
    // The law in the plane shifted by q: the stress leans by delta from the normal there, the circle of the
    // state has its centre at S + q and the radius S sin(phi).
    const double adhesionShift = checkedValue(checkedDiv(m_AD * m_cosDelta, m_sinDelta));
    // The adhesion of corresponding states shifts by H exactly: no shift within the rounding of the two (on a
    // fully rough wall, |delta| = phi, the law then leans the stress at the soil's full strength, sin GA =
    // +-1, where a shift of the rounding's sign would leave no state at all).
    double q = checkedValue(adhesionShift - m_H);
    if (std::abs(q) <= kCorrespondingRounding * std::abs(m_H)) {
        q = 0;
    }
    // Without a shift the quotient is 0 whatever S is.
    const double shift = q == 0 ? 0.0 : checkedDiv(q, S);
    const double sinGA = checkedValue(m_sinDelta / m_sinPhi * (1 + shift));
    const State smoothState = smooth(S);
    // Where the smooth contact is in tension, the law's shear there tells whether friction would turn
    // against its sense.
    const auto reversedInTension = [&](const WallTraction& t) {
        const double capacity = m_AD + t.normal * m_sinDelta / m_cosDelta;
        return t.normal < 0 && capacity * m_sinDelta <= 0;
    };
    if (std::abs(sinGA) > 1) {
        if (reversedInTension(smoothState.traction)) {
            return smoothState;
        }
        State none;
        none.exists = false;
        return none;
    }
    State state;
    state.GA = checkedArcsin(guardSine(sinGA));
    state.chi =
        m_PTYP == 1 ? (state.GA - m_delta) / 2 + m_alpha : m_alpha - (state.GA + m_delta) / 2 + kHalfPiSingle;
    state.sinPhiA = checkedDiv(m_sinPhi, 1 + shift);
    const double sign = m_PTYP == 1 ? -1.0 : 1.0;
    const double p = checkedValue((q + S) * (m_cosDelta + sign * state.sinPhiA * std::cos(state.GA)) -
                                  checkedDiv(m_H + q, m_cosDelta));
    state.traction.normal = p * m_cosDelta;
    state.traction.shear = m_AD + p * m_sinDelta;
    if (state.traction.normal < 0 && state.traction.shear * m_sinDelta < 0) {
        return smoothState;
    }
    return state;
}

} // namespace calc
