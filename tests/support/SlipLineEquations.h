#pragma once

#include "support/SlipLineReference.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

// The equations the reference solver's nets are made of (internal to SlipLineReference and
// SlipLineDiscontinuity): the relations along the slip lines, the conjugate zone under the ground and the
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

// The problem's fixed states: the conjugate (Rankine) zone under the ground (the major principal stress at
// theta1, s growing with depth below the ground, its edge the slip line of family f from the corner at psi0)
// and boundary 2 (direction w from the corner; the stress direction thetaWall it demands, and the stress on
// it per unit s).
struct Setting {
    double theta1 = 0, psi0 = 0;
    double wx = 0, wz = 1;
    // Without adhesion: the stress direction boundary 2 demands, the fan's angle and the wall's stress per
    // unit s. With adhesion they depend on s (wallTheta, wallFactor); the fan's angle is then the one at the
    // corner's stress after the fan.
    double thetaWall = 0, fan = 0, stressFactor = 1;
    double q = 0, gamma = 0, sOverT = 1, tanFall = 0, cosFall = 1;
    // The wall's law: delta, sin(phi), the adhesion, u = 2 (thetaWall - nu) without adhesion, and the side.
    double delta = 0, sinPhi = 0, adhesion = 0, u0 = 0;
    bool passive = false;

    double rankineS(double x, double z) const { return sOverT * (q + gamma * (z - x * tanFall) * cosFall); }
    // u on boundary 2 for the stress value s: sin(u - delta) = (sin(delta) + adhesion cos(delta) / s) /
    // sin(phi), from shear = s sin(phi) sin(u) = adhesion + s (1 + sin(phi) cos(u)) tan(delta).
    double wallU(double s) const {
        if (adhesion == 0) {
            return u0;
        }
        const double root =
            std::asin(std::clamp((std::sin(delta) + adhesion * std::cos(delta) / s) / sinPhi, -1.0, 1.0));
        return passive ? delta + root : delta + kPi - root;
    }
    // Whether some stress state of value s meets the law; where none does, wallU takes the nearest.
    bool meetsLaw(double s) const {
        return adhesion == 0 || std::abs((std::sin(delta) + adhesion * std::cos(delta) / s) / sinPhi) <= 1;
    }
    double wallTheta(double s) const { return thetaWall + (wallU(s) - u0) / 2; }
    double wallFactor(double s) const { return (1 + sinPhi * std::cos(wallU(s))) / std::cos(delta); }
    // The length along which the force is summed: z on a wall, -x under a footing.
    double distance(double t, bool footing) const { return footing ? -t * wx : t * wz; }
};

// How far along boundary 2 the force is summed: a wall's height HB, or half a footing's width HB, whose
// field of one edge covers that half.
inline double summedLength(const SlipLineProblem& p) {
    return p.footing ? p.HB / 2 : p.HB;
}

// The force over HB from the force over summedLength, and the weight coefficient: both halves of a footing,
// each with the field of the net's edge.
inline void setForce(const SlipLineProblem& p, double force, SlipLineResult& result) {
    result.EHB = p.footing ? 2 * force : force;
    result.KGA = 2 * (result.EHB - result.p0 * p.HB) / (p.gamma * p.HB * p.HB);
}

inline Setting settingOf(const SlipLineProblem& p, const Equations& equations) {
    Setting set;
    const double f = equations.f();
    const double mu = equations.mu();
    const double k = equations.sinPhi();
    const double alpha = p.alphaDeg * kPi / 180;
    const double delta = p.deltaDeg * kPi / 180;
    // The conjugate zone under the ground (direction (cos g, sin g) from the corner, its normal n into the
    // soil): on the plane parallel to the ground at the vertical depth d below it the stress is vertical,
    // t = q + gamma d cos(g), at the obliquity g to n. A Mohr circle of centre s and radius s sin(phi)
    // through it gives s cos^2(phi) = t (cos(g) + f sqrt(cos^2(g) - cos^2(phi))), the larger root passive,
    // and the major principal stress at theta from x with s (1 + sin(phi) cos(2 (theta - nu))) = t cos(g),
    // the direction of n; of the two such theta the one whose stress on the plane has no shear along it
    // but the vertical's. Level ground gives Rankine's state: theta 0 (passive) or pi / 2 (active) and
    // s = (q + gamma z) / (1 - f sin(phi)). The zone's edge is the slip line of family f from the corner.
    const double g = p.groundFallDeg * kPi / 180;
    const double cosPhi2 = 1 - k * k;
    const double root2 = std::cos(g) * std::cos(g) - cosPhi2;
    if (root2 < 0) {
        throw std::invalid_argument("the ground is steeper than phi");
    }
    set.sOverT = (std::cos(g) + f * std::sqrt(root2)) / cosPhi2;
    const double groundNormal = g + kPi / 2;
    const double opening = std::acos(std::clamp((std::cos(g) / set.sOverT - 1) / k, -1.0, 1.0)) / 2;
    double best = 1e300;
    for (const double candidate : {groundNormal + opening, groundNormal - opening}) {
        // The stress on the ground's plane: s (n + sin(phi) (cos 2 theta, sin 2 theta; sin 2 theta, -cos 2
        // theta) n) over t must be the vertical (0, 1).
        const double nx = std::cos(groundNormal), nz = std::sin(groundNormal);
        const double c2 = std::cos(2 * candidate), s2 = std::sin(2 * candidate);
        const double tx = set.sOverT * (nx + k * (c2 * nx + s2 * nz));
        const double tz = set.sOverT * (nz + k * (s2 * nx - c2 * nz));
        const double miss = std::abs(tx) + std::abs(tz - 1);
        if (miss < best) {
            best = miss;
            set.theta1 = candidate;
        }
    }
    // theta is a direction: of theta and theta + pi, the one near the level ground's state. Under level
    // ground it is that state exactly (acos next to -1 and 1 would leave it some 1e-8 off, which a weak
    // discontinuity next to the corner resolves).
    const double level = p.passive ? 0.0 : kPi / 2;
    set.theta1 = g == 0 ? level : set.theta1 - kPi * std::round((set.theta1 - level) / kPi);
    set.psi0 = set.theta1 + f * mu;
    set.q = p.q;
    set.gamma = p.gamma;
    set.tanFall = std::tan(g);
    set.cosFall = std::cos(g);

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
    set.delta = delta;
    set.sinPhi = k;
    set.adhesion = p.adhesion;
    set.u0 = u;
    set.passive = p.passive;
    // With adhesion the wall's direction at the corner follows the stress the fan leads to there.
    const double s0 = set.rankineS(0, 0);
    for (int pass = 0; pass < 200 && p.adhesion != 0; ++pass) {
        const double fan = set.wallTheta(s0 * std::exp(2 * f * equations.tanPhi() * set.fan)) - set.theta1;
        const double change = std::abs(fan - set.fan);
        set.fan = fan;
        if (change < 1e-15) {
            break;
        }
    }
    return set;
}

// The point where the family -f line through b meets boundary 2 with the stress direction the wall's law
// demands at the point's own stress value (with adhesion by fixed-point passes).
inline Point onBoundary2(const Equations& equations, const Setting& set, const Point& b, double& t) {
    double theta = set.wallTheta(b.s);
    Point w = equations.onBoundary2(b, theta, set.wx, set.wz, t);
    for (int pass = 0; pass < 200 && set.adhesion != 0; ++pass) {
        const double next = set.wallTheta(w.s);
        if (std::abs(next - theta) < 1e-15) {
            break;
        }
        theta = next;
        w = equations.onBoundary2(b, theta, set.wx, set.wz, t);
    }
    return w;
}

// The net with a stress discontinuity in place of a fan that would overlap the Rankine zone.
SlipLineResult solveDiscontinuity(const SlipLineProblem& p, const SlipLineNet& net,
                                  const Equations& equations, const Setting& set);

} // namespace reference::detail
