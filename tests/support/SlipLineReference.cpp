#include "support/SlipLineReference.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace reference {

namespace {

constexpr double kPi = std::numbers::pi;

struct Point {
    double x = 0, z = 0, theta = 0, s = 0;
};

// The equations of the net. Along a slip line of family f (direction theta + f mu, f = +-1) the equilibrium
// of a plastic element gives
//     cos(phi) ds + 2 f s sin(phi) dtheta = f gamma cos(theta - f mu) dl,
// dl the length along the line's direction (Sokolovskii's relations, here derived for z downwards, weight
// along +z and compression positive). The fan's rays are the family f = +1 on the passive side (Rankine's
// passive zone is bounded by the line at mu from the ground) and f = -1 on the active side.
class Net {
public:
    Net(const SlipLineProblem& p) : m_p(p) {
        const double phi = p.phiDeg * kPi / 180;
        m_sin = std::sin(phi);
        m_cos = std::cos(phi);
        m_mu = kPi / 4 - phi / 2;
        m_f = p.passive ? 1 : -1;
    }

    double f() const { return m_f; }
    double mu() const { return m_mu; }
    double sinPhi() const { return m_sin; }
    double tanPhi() const { return m_sin / m_cos; }

    // The right-hand side of the relation along family `family` for the mean direction theta.
    double weightTerm(double family, double theta) const {
        return family * m_p.gamma * std::cos(theta - family * m_mu);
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
            const double sa = (a.s + n.s) / 2;
            const double sb = (b.s + n.s) / 2;
            const double k = 2 * m_f * m_sin;
            const double r1 = m_cos * a.s + k * sa * a.theta + weightTerm(m_f, ta) * la;
            const double r2 = m_cos * b.s - k * sb * b.theta + weightTerm(-m_f, tb) * lb;
            const double theta = (r1 - r2) / (k * (sa + sb));
            const double s = (r1 - k * sa * theta) / m_cos;
            const double change = std::abs(theta - n.theta) + std::abs(s - n.s) / (std::abs(s) + 1e-300);
            n = {a.x + la * dax, a.z + la * daz, theta, s};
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
    const SlipLineProblem& m_p;
    double m_sin = 0, m_cos = 1, m_mu = 0, m_f = 1;
};

} // namespace

SlipLineResult solveSlipLineNet(const SlipLineProblem& p, const SlipLineNet& net) {
    const Net equations(p);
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
    const double sOverT = (std::cos(g) + f * std::sqrt(root2)) / cosPhi2;
    const double groundNormal = g + kPi / 2;
    const double opening = std::acos(std::clamp((std::cos(g) / sOverT - 1) / k, -1.0, 1.0)) / 2;
    double theta1 = 0;
    double best = 1e300;
    for (const double candidate : {groundNormal + opening, groundNormal - opening}) {
        // The stress on the ground's plane: s (n + sin(phi) (cos 2 theta, sin 2 theta; sin 2 theta, -cos 2
        // theta) n) over t must be the vertical (0, 1).
        const double nx = std::cos(groundNormal), nz = std::sin(groundNormal);
        const double c2 = std::cos(2 * candidate), s2 = std::sin(2 * candidate);
        const double tx = sOverT * (nx + k * (c2 * nx + s2 * nz));
        const double tz = sOverT * (nz + k * (s2 * nx - c2 * nz));
        const double miss = std::abs(tx) + std::abs(tz - 1);
        if (miss < best) {
            best = miss;
            theta1 = candidate;
        }
    }
    // theta is a direction: of theta and theta + pi, the one near the level ground's state.
    const double level = p.passive ? 0.0 : kPi / 2;
    theta1 -= kPi * std::round((theta1 - level) / kPi);
    const double psi0 = theta1 + f * mu;
    const auto rankineS = [&](double x, double z) {
        return sOverT * (p.q + p.gamma * (z - x * std::tan(g)) * std::cos(g));
    };

    // Boundary 2: the direction w from the corner, the soil's outward normal at nu from the x axis. The
    // stress direction there follows from tan(delta) = shear / normal stress: sin(u - delta) = sin(delta) /
    // sin(phi) for u = 2 (theta - nu), the passive root with the larger normal stress. Of theta's two values
    // mod pi the one whose fan ray runs into the soil beside boundary 2 is taken.
    const double wx = std::sin(alpha), wz = std::cos(alpha);
    const double nu = std::atan2(std::sin(alpha), -std::cos(alpha));
    const double root = std::asin(std::sin(delta) / k);
    const double u = p.passive ? delta + root : delta + kPi - root;
    double thetaWall = nu + u / 2;
    for (int turn = -4; turn <= 4; ++turn) {
        const double candidate = nu + u / 2 + turn * kPi;
        const double omega = kPi / 2 - (candidate + f * mu);
        const double side = omega - alpha;
        if (side > -1e-9 && side < kPi - 1e-9) {
            thetaWall = candidate;
        }
    }
    const double fan = thetaWall - theta1;
    if (fan < -1e-12) {
        throw std::invalid_argument("the fan would overlap the Rankine zone");
    }
    const int rays = fan > 1e-12 ? net.rays : 0;
    const double stressFactor = (1 + k * std::cos(u)) / std::cos(delta);

    // Column 0: the Rankine zone's edge.
    const int n = net.lines;
    std::vector<Point> previous(static_cast<std::size_t>(n) + 1), current(previous.size());
    const double s0 = rankineS(0, 0);
    previous[0] = {0, 0, theta1, s0};
    for (int j = 1; j <= n; ++j) {
        const double t = n == 1 ? 0.0 : static_cast<double>(j - 1) / (n - 1);
        const double r = p.HB * net.firstRadius * std::pow(net.lastRadius / net.firstRadius, t);
        const double x = r * std::cos(psi0), z = r * std::sin(psi0);
        previous[static_cast<std::size_t>(j)] = {x, z, theta1, rankineS(x, z)};
    }
    // The fan: at the corner the stress turns with s = s0 exp(2 f tan(phi) (theta - theta1)), the relation of
    // the crossing family over a line of no length.
    for (int i = 1; i <= rays; ++i) {
        const double theta = theta1 + fan * i / rays;
        current[0] = {0, 0, theta, s0 * std::exp(2 * f * equations.tanPhi() * (theta - theta1))};
        for (int j = 1; j <= n; ++j) {
            current[static_cast<std::size_t>(j)] = equations.interior(
                current[static_cast<std::size_t>(j) - 1], previous[static_cast<std::size_t>(j)]);
        }
        std::swap(previous, current);
    }
    SlipLineResult result;
    result.fanDeg = fan * 180 / kPi;
    result.p0 = previous[0].s * stressFactor;

    // The zone beside boundary 2, column by column: each starts on boundary 2 one crossing line further out.
    // A footing's field of one edge covers half its width HB.
    const auto distance = [&](double t) { return p.footing ? -t * wx : t * wz; };
    const double length = p.footing ? p.HB / 2 : p.HB;
    double d0 = 0, p0 = result.p0, force = 0;
    for (int m = 1; m <= n && !result.reached; ++m) {
        double t = 0;
        const auto um = static_cast<std::size_t>(m);
        current[um] = equations.onBoundary2(previous[um], thetaWall, wx, wz, t);
        const double d = distance(t);
        const double pw = current[um].s * stressFactor;
        if (d >= length) {
            const double atHB = p0 + (pw - p0) * (length - d0) / (d - d0);
            force += (p0 + atHB) / 2 * (length - d0);
            result.reached = true;
            break;
        }
        force += (p0 + pw) / 2 * (d - d0);
        d0 = d;
        p0 = pw;
        for (int j = m + 1; j <= n; ++j) {
            const auto uj = static_cast<std::size_t>(j);
            current[uj] = equations.interior(current[uj - 1], previous[uj]);
        }
        std::swap(previous, current);
    }
    // Both halves of a footing, each with the field of the net's edge.
    result.EHB = p.footing ? 2 * force : force;
    result.KGA = 2 * (result.EHB - result.p0 * p.HB) / (p.gamma * p.HB * p.HB);
    return result;
}

ConvergedValue convergedKGA(const SlipLineProblem& problem, const SlipLineNet& coarsest, int levels) {
    ConvergedValue converged;
    SlipLineNet net = coarsest;
    for (int level = 0; level < levels; ++level) {
        const SlipLineResult result = solveSlipLineNet(problem, net);
        if (!result.reached) {
            throw std::invalid_argument("the reference net does not reach HB");
        }
        converged.levels.push_back(result.KGA);
        net.rays *= 2;
        net.lines *= 2;
    }
    const auto& v = converged.levels;
    if (v.size() >= 2) {
        const double a = v[v.size() - 2], b = v.back();
        converged.value = b + (b - a) / 3;
        converged.lastChange = std::abs(converged.value - b);
    } else if (!v.empty()) {
        converged.value = v.back();
    }
    return converged;
}

} // namespace reference
