#include "calc/WeightlessCorner.h"

#include "calc/GroundState.h"

#include <cmath>

namespace calc {

namespace {

// An angle brought into (-pi/2, pi/2]: principal directions are axes, chi and chi + pi are one.
double axisDifference(double a) {
    a = std::remainder(a, kPiSingle);
    return a <= -kPiSingle / 2 ? a + kPiSingle : a;
}

} // namespace

NetPoint discontinuityJump(const NetPoint& p1, double psi, double near, double phi) {
    const double sinPhi = std::sin(phi);
    const double K = (1 + sinPhi) / (1 - sinPhi);
    NetPoint p3 = p1;
    const double chi = psi + std::atan(1 / (K * std::tan(p1.chi - psi)));
    p3.chi = near + axisDifference(chi - near);
    const double A = 2 * (psi + kHalfPiSingle - p1.chi);
    const double B = 2 * (psi + kHalfPiSingle - p3.chi);
    p3.s = p1.s * std::sin(A) / std::sin(B);
    return p3;
}

std::optional<double> joiningDirection(const NetPoint& corner, double near, const WallContact& wall,
                                       double from, double to, double phi) {
    const auto miss = [&](double psi) {
        const NetPoint beyond = discontinuityJump(corner, psi, near, phi);
        const WallContact::State state = wall.at(beyond.s);
        // No state of the soil meets the law there: a miss of a right angle, which no root brackets.
        return state.exists ? axisDifference(beyond.chi - state.chi) : kHalfPiSingle;
    };
    constexpr int steps = 720;
    double a = from + (to - from) * 0.5 / steps;
    double fa = miss(a);
    for (int i = 1; i < steps; ++i) {
        double b = from + (to - from) * (i + 0.5) / steps;
        const double fb = miss(b);
        if (fa * fb <= 0 && std::abs(fa - fb) < 1) {
            for (int it = 0; it < 100; ++it) {
                const double m = (a + b) / 2;
                const double fm = miss(m);
                if ((fm <= 0) == (fa <= 0)) {
                    a = m;
                    fa = fm;
                } else {
                    b = m;
                }
            }
            return (a + b) / 2;
        }
        a = b;
        fa = fb;
    }
    return std::nullopt;
}

std::optional<double> weightlessCornerCoefficient(const WeightlessWedge& wedge, double delta1) {
    const double sinPhi = std::sin(wedge.phi);
    // A load inclined at phi or more has no state of a soil without cohesion.
    if (!(std::abs(std::sin(delta1)) < sinPhi)) {
        return std::nullopt;
    }
    const GroundState ground = groundState(1, delta1, 0, wedge.beta, sinPhi, wedge.PTYP);
    const WallContact contact(wedge.phi, wedge.delta2, 0, 0, wedge.alpha, wedge.PTYP);
    const WallContact::State wall = contact.at(ground.s);
    if (!wall.exists) {
        return std::nullopt;
    }
    const double sign = wedge.PTYP == 1 ? 1.0 : -1.0;
    const double turn = wall.chi - ground.chi;
    double s = ground.s * std::exp(2 * sign * std::tan(wedge.phi) * turn);
    // The fan would turn back over region 1: the discontinuity between the K line and the ground.
    if (turn > kZeroTolerance) {
        const double kLine = ground.chi + sign * (kQuarterAngle - wedge.phi / 2);
        const auto psi =
            joiningDirection({0, 0, ground.chi, ground.s}, wall.chi, contact, kLine, wedge.beta, wedge.phi);
        if (!psi) {
            return std::nullopt;
        }
        s = discontinuityJump({0, 0, ground.chi, ground.s}, *psi, wall.chi, wedge.phi).s;
    }
    return contact.at(s).traction.normal / std::cos(wedge.delta2);
}

} // namespace calc
