#include "support/SlipLineEquations.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

namespace reference::detail {

namespace {

// An angle brought into (-pi/2, pi/2]: principal directions are axes, theta and theta + pi are one.
double axisDifference(double a) {
    a = std::remainder(a, kPi);
    return a <= -kPi / 2 ? a + kPi : a;
}

double cross(double ax, double az, double bx, double bz) {
    return ax * bz - az * bx;
}

class Discontinuity {
public:
    Discontinuity(const SlipLineProblem& p, const SlipLineNet& net, const Equations& equations,
                  const Setting& set)
        : m_p(p), m_net(net), m_eq(equations), m_set(set), m_f(equations.f()), m_mu(equations.mu()),
          m_k(equations.sinPhi()) {}

    SlipLineResult solve();

private:
    Point region1(double x, double z) const { return {x, z, m_set.theta1, m_set.rankineS(x, z)}; }
    // The other side of the discontinuity through p1 whose tangent runs at psi: the normal and the shear
    // stress on the line are the same on both sides, s (1 + k cos u) and s sin u for u = 2 (nu - theta), nu
    // the line's normal. Of the two states that carry them the one that is not p1's; theta is taken next to
    // `near`.
    Point jump(const Point& p1, double psi, double near) const {
        const double nu = psi + kPi / 2;
        const double u1 = 2 * (nu - p1.theta);
        const double g = std::sin(u1) / (1 + m_k * std::cos(u1));
        // sin(u) - g k cos(u) = g: A sin(u - omega) = g.
        const double A = std::hypot(1.0, g * m_k);
        const double omega = std::atan2(g * m_k, 1.0);
        const double a = std::asin(std::clamp(g / A, -1.0, 1.0));
        const double r1 = omega + a, r2 = omega + kPi - a;
        const double d1 = std::abs(std::remainder(r1 - u1, 2 * kPi));
        const double d2 = std::abs(std::remainder(r2 - u1, 2 * kPi));
        const double u3 = d1 > d2 ? r1 : r2;
        Point p3 = p1;
        p3.theta = near + axisDifference(nu - u3 / 2 - near);
        p3.s = p1.s * (1 + m_k * std::cos(u1)) / (1 + m_k * std::cos(u3));
        return p3;
    }
    bool inside(const Point& n) const { return cross(n.x, n.z, m_set.wx, m_set.wz) > 0; }
    // The direction from the corner in which the weightless wedge's straight discontinuity joins the Rankine
    // state to the uniform state boundary 2 demands.
    double weightlessDirection() const;
    // The point of boundary 2 that the family-f line through x reaches, its state from the relations along
    // that line and along the family -f line through it back to the polyline `previous`.
    std::optional<Point> wallPoint(const Point& x, const std::vector<Point>& previous, double& t) const;
    // The point of `previous` (a slip line of family f from the discontinuity to boundary 2) whose family -f
    // line runs through w.
    std::optional<Point> crossing(const Point& w, const std::vector<Point>& previous) const;
    // The slip line of family f from the new point of the discontinuity down to boundary 2, for its tangent
    // psi; the angle by which the stress direction on boundary 2 misses the wall's.
    std::optional<double> line(double psi, std::vector<Point>& b, Point& l3, double& t) const;

    const SlipLineProblem& m_p;
    const SlipLineNet& m_net;
    const Equations& m_eq;
    const Setting& m_set;
    double m_f, m_mu, m_k;
    // The last point of the discontinuity (both sides) and its tangent, and the slip line of family f from
    // it.
    Point m_l1, m_l3;
    double m_psi = 0, m_turn = 0;
    std::vector<Point> m_previous;
    double m_step = 0;
    // The force on boundary 2 summed so far: the stress and distance of the last point.
    struct WallSum {
        double p = 0, d = 0, force = 0;
        bool reached = false;
    } m_wall;

    // The next point of the discontinuity and its line down to boundary 2; the distance along the wall.
    double next();
    void addWallPoint(SlipLineResult& result, double t, const Point& w);
    // The rest of the net from the slip line the discontinuity ends on.
    void fromSlipLine(SlipLineResult& result);
};

double Discontinuity::weightlessDirection() const {
    const Point corner = region1(0, 0);
    const auto miss = [&](double psi) {
        const Point beyond = jump(corner, psi, m_set.thetaWall);
        // No state of the law at that stress: a miss of a right angle, which brackets no root.
        if (!m_set.meetsLaw(beyond.s)) {
            return kPi / 2;
        }
        return axisDifference(beyond.theta - m_set.wallTheta(beyond.s));
    };
    // Between the ground (psi 0) and the Rankine zone's edge, where the jump vanishes.
    const double lo = std::min(0.0, m_set.psi0), hi = std::max(0.0, m_set.psi0);
    const int steps = 400;
    double a = lo + (hi - lo) * 0.5 / steps;
    double fa = miss(a);
    for (int i = 1; i < steps; ++i) {
        double b = lo + (hi - lo) * (i + 0.5) / steps;
        const double fb = miss(b);
        if (fa * fb <= 0 && std::abs(fa - fb) < 1) {
            for (int it = 0; it < 200; ++it) {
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
    throw std::invalid_argument("no straight discontinuity joins the weightless states");
}

std::optional<Point> Discontinuity::crossing(const Point& w, const std::vector<Point>& previous) const {
    for (std::size_t j = previous.size() - 1; j-- > 0;) {
        const Point& a = previous[j];
        const Point& b = previous[j + 1];
        const auto at = [&](double tau) {
            return Point{a.x + tau * (b.x - a.x), a.z + tau * (b.z - a.z),
                         a.theta + tau * (b.theta - a.theta), a.s + tau * (b.s - a.s)};
        };
        const auto g = [&](double tau) {
            const Point q = at(tau);
            const double dir = (q.theta + w.theta) / 2 - m_f * m_mu;
            return cross(w.x - q.x, w.z - q.z, std::cos(dir), std::sin(dir));
        };
        // Beyond boundary 2 the last piece is extended: a trial direction of the discontinuity may reach
        // boundary 2 above the previous line.
        double lo = 0, hi = j + 2 == previous.size() ? 2 : 1;
        double glo = g(lo), ghi = g(hi);
        if (glo * ghi > 0) {
            continue;
        }
        for (int it = 0; it < 100 && hi - lo > 1e-15; ++it) {
            const double m = (lo + hi) / 2;
            const double gm = g(m);
            if ((gm <= 0) == (glo <= 0)) {
                lo = m;
                glo = gm;
            } else {
                hi = m;
            }
        }
        return at((lo + hi) / 2);
    }
    return std::nullopt;
}

std::optional<Point> Discontinuity::wallPoint(const Point& x, const std::vector<Point>& previous,
                                              double& t) const {
    Point w{0, 0, x.theta, x.s};
    for (int pass = 0; pass < 200; ++pass) {
        const double dir = (x.theta + w.theta) / 2 + m_f * m_mu;
        const double dx = std::cos(dir), dz = std::sin(dir);
        // x + l d = t w.
        const double det = cross(m_set.wx, m_set.wz, dx, dz);
        const double l = cross(x.x, x.z, m_set.wx, m_set.wz) / det;
        t = cross(x.x, x.z, dx, dz) / det;
        Point next{t * m_set.wx, t * m_set.wz, w.theta, w.s};
        const auto crossed = crossing(next, previous);
        if (!crossed) {
            return std::nullopt;
        }
        const Point& q = *crossed;
        const double qdir = (q.theta + w.theta) / 2 - m_f * m_mu;
        const double lq = (next.x - q.x) * std::cos(qdir) + (next.z - q.z) * std::sin(qdir);
        m_eq.relations(x, l, q, lq, next);
        const double change =
            std::abs(next.theta - w.theta) + std::abs(next.s - w.s) / (std::abs(next.s) + 1e-300);
        w = next;
        if (change < 1e-14) {
            break;
        }
    }
    return w;
}

std::optional<double> Discontinuity::line(double psi, std::vector<Point>& b, Point& l3, double& t) const {
    const double mean = (m_psi + psi) / 2;
    const Point l1 = region1(m_l1.x + m_step * std::cos(mean), m_l1.z + m_step * std::sin(mean));
    l3 = jump(l1, psi, m_l3.theta);
    b.assign(1, l3);
    // Point k of this line lies on the family -f line through point k - 1 of the previous one; the last point
    // of the previous line is on boundary 2.
    for (std::size_t k = 1; k < m_previous.size(); ++k) {
        const Point n = m_eq.interior(b.back(), m_previous[k - 1]);
        if (!inside(n)) {
            break;
        }
        b.push_back(n);
    }
    const auto w = wallPoint(b.back(), m_previous, t);
    if (!w || !std::isfinite(w->s)) {
        return std::nullopt;
    }
    b.push_back(*w);
    return axisDifference(w->theta - m_set.wallTheta(w->s));
}

SlipLineResult Discontinuity::solve() {
    SlipLineResult result;
    result.discontinuity = true;
    const double psi0 = weightlessDirection();
    result.lineStartDeg = std::abs(psi0) * 180 / kPi;
    // The corner's state on the side of boundary 2.
    const Point corner = jump(region1(0, 0), psi0, m_set.thetaWall);
    result.p0 = corner.s * m_set.wallFactor(corner.s);
    result.lawMet = m_set.meetsLaw(corner.s);
    result.wall.push_back({0, result.p0});

    // The first point, where the surcharge outweighs the weight by far: the weightless wedge's uniform state,
    // and its slip line straight to boundary 2.
    const double scale = std::min(m_p.q / m_p.gamma, m_p.HB);
    const double r1 = 1e-5 * scale;
    m_psi = psi0;
    m_l1 = region1(r1 * std::cos(psi0), r1 * std::sin(psi0));
    m_l3 = jump(m_l1, psi0, m_set.thetaWall);
    {
        double t = 0;
        Point w = m_eq.onBoundary2(Point{m_l3.x, m_l3.z, m_l3.theta, m_l3.s}, m_set.thetaWall, m_set.wx,
                                   m_set.wz, t);
        // onBoundary2 follows the family -f; the family f line of a uniform state is straight.
        const double dir = m_l3.theta + m_f * m_mu;
        const double det = cross(m_set.wx, m_set.wz, std::cos(dir), std::sin(dir));
        t = cross(m_l3.x, m_l3.z, std::cos(dir), std::sin(dir)) / det;
        w = {t * m_set.wx, t * m_set.wz, m_l3.theta, m_l3.s};
        m_previous = {m_l3, w};
    }
    m_wall = {result.p0, 0, 0, false};
    for (int point = 0; point < 100000 && !m_wall.reached; ++point) {
        m_step = (m_net.growth - 1) * std::hypot(m_l1.x, m_l1.z);
        const double t = next();
        addWallPoint(result, t, m_previous.back());
        result.lineEndDeg = std::abs(std::atan2(m_l1.z, m_l1.x)) * 180 / kPi;
        // A discontinuity that has grown weaker than the net resolves ends: the line goes on as a slip line
        // of the Rankine zone, and the zone beside boundary 2 is built from it as from a fan's last ray.
        if (!m_wall.reached &&
            std::abs(axisDifference(m_l3.theta - m_set.theta1)) < m_net.weakJumpDeg * kPi / 180) {
            fromSlipLine(result);
            break;
        }
    }
    result.reached = m_wall.reached;
    setForce(m_p, m_wall.force, result);
    return result;
}

void Discontinuity::addWallPoint(SlipLineResult& result, double t, const Point& w) {
    const double d = m_set.distance(t, m_p.footing);
    const double pw = w.s * m_set.wallFactor(w.s);
    result.lawMet = result.lawMet && m_set.meetsLaw(w.s);
    result.wall.push_back({d, pw});
    if (m_wall.reached) {
        return;
    }
    const double length = summedLength(m_p);
    if (d >= length) {
        const double atHB = m_wall.p + (pw - m_wall.p) * (length - m_wall.d) / (d - m_wall.d);
        m_wall.force += (m_wall.p + atHB) / 2 * (length - m_wall.d);
        m_wall.reached = true;
        return;
    }
    m_wall.force += (m_wall.p + pw) / 2 * (d - m_wall.d);
    m_wall.d = d;
    m_wall.p = pw;
}

void Discontinuity::fromSlipLine(SlipLineResult& result) {
    // The slip line: the last line of family f from boundary 2 up to the discontinuity's end, then the
    // Rankine zone's slip line through that end.
    std::vector<Point> line(m_previous.rbegin(), m_previous.rend());
    const double r = std::hypot(m_l1.x, m_l1.z);
    for (double lambda = m_step; lambda < 10 * m_p.HB + 10 * r; lambda *= m_net.growth) {
        line.push_back(
            region1(m_l1.x + lambda * std::cos(m_set.psi0), m_l1.z + lambda * std::sin(m_set.psi0)));
    }
    std::vector<Point> current(line.size());
    for (std::size_t m = 1; m < line.size() && !m_wall.reached; ++m) {
        double t = 0;
        current[m] = onBoundary2(m_eq, m_set, line[m], t);
        addWallPoint(result, t, current[m]);
        for (std::size_t j = m + 1; j < line.size(); ++j) {
            current[j] = m_eq.interior(current[j - 1], line[j]);
        }
        std::swap(line, current);
    }
}

double Discontinuity::next() {
    // The tangent that meets the wall's stress direction: secant steps from the last point's direction
    // carried on, each step halved where its line misses the previous one.
    std::vector<Point> b;
    Point l3;
    double t = 0;
    const auto at = [&](double psi) { return line(psi, b, l3, t); };
    double xa = m_psi + m_turn;
    auto fa = at(xa);
    for (int halve = 0; !fa && halve < 60; ++halve) {
        xa = m_psi + (xa - m_psi) / 2;
        fa = at(xa);
    }
    if (!fa) {
        throw std::invalid_argument("the discontinuity cannot be continued");
    }
    double xb = xa;
    auto fb = fa;
    if (std::abs(*fa) > 1e-13) {
        xb = xa + 1e-6;
        fb = at(xb);
    }
    for (int it = 0; it < 200 && (!fb || std::abs(*fb) > 1e-13); ++it) {
        if (!fb) {
            xb = (xa + xb) / 2;
            fb = at(xb);
            continue;
        }
        if (*fb == *fa) {
            break;
        }
        const double x = xb - *fb * (xb - xa) / (*fb - *fa);
        xa = xb;
        fa = fb;
        xb = x;
        fb = at(xb);
    }
    if (!fb || std::abs(*fb) > 1e-9) {
        throw std::invalid_argument("no direction of the discontinuity meets the wall's stress direction");
    }
    // The last evaluation left the line of xb in b.
    const double mean = (m_psi + xb) / 2;
    m_l1 = region1(m_l1.x + m_step * std::cos(mean), m_l1.z + m_step * std::sin(mean));
    m_l3 = l3;
    m_turn = xb - m_psi;
    m_psi = xb;
    m_previous = b;
    return t;
}

} // namespace

SlipLineResult solveDiscontinuity(const SlipLineProblem& p, const SlipLineNet& net,
                                  const Equations& equations, const Setting& set) {
    return Discontinuity(p, net, equations, set).solve();
}

} // namespace reference::detail
