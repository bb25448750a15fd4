#pragma once

#include "support/SlipLineReference.h"

#include <cmath>
#include <numbers>

// The equations the reference solver's nets are made of (internal to SlipLineReference and
// SlipLineDiscontinuity): the relations along the slip lines, the Rankine zone under level ground and the
// stress direction boundary 2 demands.
namespace reference::detail {

inline constexpr double kPi = std::numbers::pi;

struct Point {
    double x = 0, z = 0, theta = 0, s = 0;
};

// Along a slip line of family f (direction theta + f mu) the equilibrium of a plastic element gives
//     cos(phi) ds + 2 f s sin(phi) dtheta = f gamma cos(theta - f mu) dl,
// dl the length along the line's direction (Sokolovskii's relations, here derived for z downwards, weight
// along +z and compression positive). The fan's rays are the family f = +1 on the passive side (Rankine's
// passive zone is bounded by the line at mu from the ground) and f = -1 on the active side.
class Equations {
public:
    explicit Equations(const SlipLineProblem& p)
        : m_gamma(p.gamma), m_sin(std::sin(p.phiDeg * kPi / 180)), m_cos(std::cos(p.phiDeg * kPi / 180)),
          m_mu(kPi / 4 - p.phiDeg * kPi / 360), m_f(p.passive ? 1 : -1) {}

    double f() const { return m_f; }
    double mu() const { return m_mu; }
    double sinPhi() const { return m_sin; }
    double tanPhi() const { return m_sin / m_cos; }

    // The right-hand side of the relation along family `family` for the mean direction theta.
    double weightTerm(double family, double theta) const {
        return family * m_gamma * std::cos(theta - family * m_mu);
    }

    // theta and s of n, whose place is known, from a along the family-f line (la its signed length from a)
    // and b along the family -f line (lb), by the trapezoidal rule with n's present values as the estimate.
    void relations(const Point& a, double la, const Point& b, double lb, Point& n) const {
        const double ta = (a.theta + n.theta) / 2;
        const double tb = (b.theta + n.theta) / 2;
        const double sa = (a.s + n.s) / 2;
        const double sb = (b.s + n.s) / 2;
        const double k = 2 * m_f * m_sin;
        const double r1 = m_cos * a.s + k * sa * a.theta + weightTerm(m_f, ta) * la;
        const double r2 = m_cos * b.s - k * sb * b.theta + weightTerm(-m_f, tb) * lb;
        n.theta = (r1 - r2) / (k * (sa + sb));
        n.s = (r1 - k * sa * n.theta) / m_cos;
    }

    // The point where the family-f line through a meets the family -f line through b.
    Point interior(const Point& a, const Point& b) const {
        Point n{0, 0, (a.theta + b.theta) / 2, (a.s + b.s) / 2};
        for (int pass = 0; pass < 200; ++pass) {
            const double ta = (a.theta + n.theta) / 2;
            const double tb = (b.theta + n.theta) / 2;
            const double dax = std::cos(ta + m_f * m_mu), daz = std::sin(ta + m_f * m_mu);
            const double dbx = std::cos(tb - m_f * m_mu), dbz = std::sin(tb - m_f * m_mu);
            const double det = -dax * dbz + dbx * daz;
            const double rx = b.x - a.x, rz = b.z - a.z;
            const double la = (-rx * dbz + dbx * rz) / det;
            const double lb = (dax * rz - daz * rx) / det;
            Point next{a.x + la * dax, a.z + la * daz, n.theta, n.s};
            relations(a, la, b, lb, next);
            const double change =
                std::abs(next.theta - n.theta) + std::abs(next.s - n.s) / (std::abs(next.s) + 1e-300);
            n = next;
            if (change < 1e-14) {
                break;
            }
        }
        return n;
    }

    // The point where the family -f line through b meets boundary 2 (direction w from the corner), where the
    // stress direction is thetaWall.
    Point onBoundary2(const Point& b, double thetaWall, double wx, double wz, double& t) const {
        const double tb = (b.theta + thetaWall) / 2;
        const double dbx = std::cos(tb - m_f * m_mu), dbz = std::sin(tb - m_f * m_mu);
        const double det = -dbx * wz + wx * dbz;
        const double l = (b.x * wz - wx * b.z) / det;
        t = (-dbx * b.z + dbz * b.x) / det;
        const double turn = thetaWall - b.theta;
        const double s =
            (b.s * (m_cos + m_f * m_sin * turn) + weightTerm(-m_f, tb) * l) / (m_cos - m_f * m_sin * turn);
        return {t * wx, t * wz, thetaWall, s};
    }

private:
    double m_gamma = 0;
    double m_sin = 0, m_cos = 1, m_mu = 0, m_f = 1;
};

// The problem's fixed states: Rankine's zone under level ground (the major principal stress at theta1, s
// growing with depth, its edge the slip line of family f from the corner at psi0) and boundary 2 (direction w
// from the corner; the stress direction thetaWall it demands, and the stress on it per unit s).
struct Setting {
    double theta1 = 0, psi0 = 0;
    double wx = 0, wz = 1;
    double thetaWall = 0, fan = 0, stressFactor = 1;
    double q = 0, gamma = 0, denominator = 1;

    double rankineS(double z) const { return (q + gamma * z) / denominator; }
    // The length along which the force is summed: z on a wall, -x under a footing.
    double distance(double t, bool footing) const { return footing ? -t * wx : t * wz; }
};

inline Setting settingOf(const SlipLineProblem& p, const Equations& equations) {
    Setting set;
    const double f = equations.f();
    const double mu = equations.mu();
    const double k = equations.sinPhi();
    const double alpha = p.alphaDeg * kPi / 180;
    const double delta = p.deltaDeg * kPi / 180;
    set.theta1 = p.passive ? 0.0 : kPi / 2;
    set.psi0 = set.theta1 + f * mu;
    set.q = p.q;
    set.gamma = p.gamma;
    set.denominator = 1 - f * k;

    // Boundary 2: the soil's outward normal at nu from the x axis. The stress direction there follows from
    // tan(delta) = shear / normal stress: sin(u - delta) = sin(delta) / sin(phi) for u = 2 (theta - nu), the
    // passive root with the larger normal stress. Of theta's two values mod pi the one whose fan ray runs
    // into the soil beside boundary 2 is taken.
    set.wx = std::sin(alpha);
    set.wz = std::cos(alpha);
    const double nu = std::atan2(std::sin(alpha), -std::cos(alpha));
    const double root = std::asin(std::sin(delta) / k);
    const double u = p.passive ? delta + root : delta + kPi - root;
    set.thetaWall = nu + u / 2;
    for (int turn = -4; turn <= 4; ++turn) {
        const double candidate = nu + u / 2 + turn * kPi;
        const double omega = kPi / 2 - (candidate + f * mu);
        const double side = omega - alpha;
        if (side > -1e-9 && side < kPi - 1e-9) {
            set.thetaWall = candidate;
        }
    }
    set.fan = set.thetaWall - set.theta1;
    set.stressFactor = (1 + k * std::cos(u)) / std::cos(delta);
    return set;
}

// The net with a stress discontinuity in place of a fan that would overlap the Rankine zone.
SlipLineResult solveDiscontinuity(const SlipLineProblem& p, const SlipLineNet& net,
                                  const Equations& equations, const Setting& set);

} // namespace reference::detail
