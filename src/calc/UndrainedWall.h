#pragma once

#include "calc/WallContact.h"

#include <cstdint>

namespace calc {

// The condition boundary 2 sets a soil without friction (phi 0, cohesion c) that carries the adhesion AD,
// |AD| <= c: the wall's shear is AD whatever the stress value, so the principal direction at the wall stands
// turned by the fixed angle psi from the smooth wall's, sin 2 psi = AD / c, and the normal stress lies
// c cos 2 psi below (active) or above (passive, footings) the mean stress s. In closed form: the passes that
// approached it crept towards it near |AD| = c and there settled on a fan of twice the angle.
class UndrainedWall {
public:
    UndrainedWall(double AD, double C, std::int16_t PTYP);

    // The adhesion is more than the soil's cohesion carries.
    bool exceedsCohesion() const { return m_exceeds; }
    // psi in radians, with the sign of the turn: the principal direction at the wall is alpha + psi
    // (active) or alpha - psi + pi / 2 (passive).
    double halfTurn() const { return m_halfTurn; }

    struct State {
        WallTraction traction;
        double delta = 0; // the traction's angle to the wall's normal (delta')
        double Delta = 0; // Delta 2 of the closed-form coefficients: 2 psi + delta' (active), 2 psi - delta'
    };
    State at(double s) const;

private:
    double m_AD, m_C, m_halfTurn = 0;
    std::int16_t m_PTYP;
    bool m_exceeds = false;
};

} // namespace calc
