#pragma once

#include "calc/WallContact.h"

#include <cstdint>

namespace calc {

// The condition boundary 2 sets a soil without friction (phi 0, cohesion c) that carries the adhesion AD,
// |AD| <= c: the wall's shear is AD whatever the stress value, so the principal direction at the wall stands
// turned by the fixed angle psi from the smooth wall's, sin 2 psi = AD / c, and the normal stress lies
// c cos 2 psi below (active) or above (passive, footings) the mean stress s. In closed form, at the singular
// point and at every wall point of the net: the passes that approached it crept towards it near |AD| = c,
// there settled on a fan of twice the angle, and against the usual sense settled on no state at all.
class UndrainedWall {
public:
    UndrainedWall(double AD, double C, std::int16_t PTYP);

    // The adhesion is more than the soil's cohesion carries.
    bool exceedsCohesion() const { return m_exceeds; }
    // The principal direction chi at a wall inclined by alpha: alpha + psi (active) or alpha - psi + pi / 2
    // (passive, footings), psi with the sign of AD.
    double direction(double alpha) const;
    // The full cohesion as adhesion against a wall's usual sense (active AD = c, passive AD = -c): the wall's
    // direction turns back over region 1 by 45 degrees, so far that the slip lines which carry the state from
    // there to the wall run along the wall and never meet it. A footing's load has no usual sense: the sign
    // of its adhesion says which edge the net is of.
    bool fullAgainstUsualSense() const { return m_fullAgainst; }
    // The adhesion is the whole cohesion (within the rounding of its input), either sign: the wall is a slip
    // line itself.
    bool fullCohesion() const { return m_full; }

    struct State {
        WallTraction traction;
        double delta = 0; // the traction's angle to the wall's normal (delta')
        double Delta = 0; // Delta 2 of the closed-form coefficients: 2 psi + delta' (active), 2 psi - delta'
    };
    State at(double s) const;

private:
    double m_AD, m_C, m_halfTurn = 0;
    std::int16_t m_PTYP;
    bool m_exceeds = false, m_full = false, m_fullAgainst = false;
};

} // namespace calc
