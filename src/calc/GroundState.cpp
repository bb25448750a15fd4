#include "calc/GroundState.h"

#include "calc/AngleRoutines.h"
#include "calc/RuntimeFault.h"

#include <cmath>

namespace calc {

GroundState groundState(double P, double delta, double H, double beta, double sinPhi, std::int16_t PTYP) {
    GroundState state;
    const double R = checkedSqr(P * P + H * H + 2 * P * H * std::cos(delta));
    // Without load and without cohesion the stress vector vanishes. Its inclination is then that of the load,
    // the limit of P / R = 1 for a load that grows from 0 (R = 0 with a shift H needs sin(delta) = 0, where
    // the ratio does not matter).
    const double ratio = R == 0 ? 1.0 : P / R;
    state.deStar = checkedArcsin(ratio * std::sin(delta));
    const double deStar = state.deStar;
    // The branch follows the stress the plane carries, not the load's angle: the shift H alone has no
    // inclination.
    if (std::abs(deStar) < kZeroTolerance) {
        if (PTYP == 1) {
            state.s = ((1 - sinPhi) / (1 + sinPhi) + 1) * R / 2;
            state.chi = beta - kHalfPiSingle;
        } else {
            state.s = (checkedDiv(1 + sinPhi, 1 - sinPhi) + 1) * R / 2;
            state.chi = beta;
        }
        return state;
    }
    state.eps = checkedArcsin(std::sin(deStar) / sinPhi);
    const double eps = state.eps;
    if (PTYP == 1) {
        state.chi = beta - (eps + deStar) / 2 - kHalfPiSingle;
        state.s =
            (checkedDiv(std::sin(eps - deStar), std::sin(eps + deStar)) + 1) * R / (2 * std::cos(deStar));
    } else {
        state.chi = beta + (eps - deStar) / 2;
        state.s =
            (checkedDiv(std::sin(eps + deStar), std::sin(eps - deStar)) + 1) * R / (2 * std::cos(deStar));
    }
    return state;
}

} // namespace calc
