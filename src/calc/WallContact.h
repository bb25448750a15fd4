#pragma once

#include <cstdint>

namespace calc {

// The stress boundary 2 (the wall back or the footing base) receives from the soil, as the net stores it: the
// normal stress (compression positive, SI2R) and the shear along the boundary in the sense of delta 2 (TA2R
// holds it negated).
struct WallTraction {
    double normal = 0;
    double shear = 0;
    // The magnitude of the traction with the sign of its normal part (P2R).
    double signedMagnitude() const;
};

// The condition boundary 2 sets a soil with friction (phi > 0) at one of its points, for the state's stress
// value S (the mean stress shifted by H = c / tan(phi)): the shear follows the wall law
//     shear = AD + normal * tan(delta 2),
// the adhesion AD and the friction delta 2 taken in their sense; a wall without friction (delta 2 = 0)
// carries its adhesion alone. Friction never acts against its sense on a
// contact in tension: where the soil pulls on the wall and the law would turn the shear against delta 2's
// sense, the contact carries no shear (it is as smooth there as a wall without friction and adhesion). The
// law of corresponding states, AD = c tan(delta 2) / tan(phi), keeps the shear in its sense down to the
// soil's full tension, so that it never needs that rule.
class WallContact {
public:
    // phi, delta, alpha in radians; H the stress shift c / tan(phi); PTYP 1 active (the wall's stress lies
    // below the mean), 2 and 3 passive.
    WallContact(double phi, double delta, double AD, double H, double alpha, std::int16_t PTYP);

    struct State {
        // Some stress state of the soil with this S meets the law; otherwise the adhesion or the friction is
        // more than the soil carries there.
        bool exists = true;
        // The contact carries no shear: friction in tension.
        bool smooth = false;
        // The principal direction chi the law demands, the angle GA of the stress to the normal in the plane
        // shifted by AD cot(delta) - H (Delta 2a) and sin(phi) corrected for that shift (sin(phi a)).
        double chi = 0;
        double GA = 0;
        double sinPhiA = 0;
        WallTraction traction;
    };
    State at(double S) const;

    // The same with the smooth contact (delta 2 and AD both 0): the normal stress is the minor (active) or
    // major principal stress.
    State smooth(double S) const;

private:
    State withoutFriction(double S) const;

    double m_sinPhi, m_delta, m_sinDelta, m_cosDelta, m_AD, m_H, m_alpha;
    std::int16_t m_PTYP;
};

} // namespace calc
