/*
 * Marches a net of slip lines from the Rankine zone's edge through the fan to boundary 2, summing
 * the force there, and extrapolates KGA over successively finer nets. Two columns are enough:
 * previous holds the finished one, current the one being built from it, and they swap after each
 * step. A clearly negative fan angle goes to solveDiscontinuity before any column is built.
 */
#include "support/SlipLineReference.h"

#include "support/SlipLineEquations.h"

#include <cmath>
#include <stdexcept>

namespace reference {

using detail::Equations;
using detail::kPi;
using detail::Point;
using detail::Setting;

SlipLineResult solveSlipLineNet(const SlipLineProblem& p, const SlipLineNet& net) {
    const Equations equations(p);
    const Setting set = detail::settingOf(p, equations);
    const double f = equations.f();
    if (set.fan < -1e-12) {
        return detail::solveDiscontinuity(p, net, equations, set);
    }
    // Without a fan the Rankine edge itself is the column from which the zone beside boundary 2
    // starts.
    const int rays = set.fan > 1e-12 ? net.rays : 0;

    // Column 0: the Rankine zone's edge.
    const int n = net.lines;
    std::vector<Point> previous(static_cast<std::size_t>(n) + 1), current(previous.size());
    const double s0 = set.rankineS(0, 0);
    previous[0] = {0, 0, set.theta1, s0};
    for (int j = 1; j <= n; ++j) {
        // Point 1 lies at firstRadius and point n at lastRadius; from 1e-3 to 3 over 100 lines,
        // each radius is about 1.084 times the one before. A single line would divide by zero
        // here, so it takes t = 0.
        const double t = n == 1 ? 0.0 : static_cast<double>(j - 1) / (n - 1);
        const double r = p.HB * net.firstRadius * std::pow(net.lastRadius / net.firstRadius, t);
        const double x = r * std::cos(set.psi0), z = r * std::sin(set.psi0);
        previous[static_cast<std::size_t>(j)] = {x, z, set.theta1, set.rankineS(x, z)};
    }
    // The fan: at the corner the stress turns with s = s0 exp(2 f tan(phi) (theta - theta1)), the relation of
    // the crossing family over a line of no length.
    for (int i = 1; i <= rays; ++i) {
        const double theta = set.theta1 + set.fan * i / rays;
        current[0] = {0, 0, theta, s0 * std::exp(2 * f * equations.tanPhi() * (theta - set.theta1))};
        for (int j = 1; j <= n; ++j) {
            // The first argument is the point just built on this ray, so j must ascend from the
            // corner.
            current[static_cast<std::size_t>(j)] = equations.interior(
                current[static_cast<std::size_t>(j) - 1], previous[static_cast<std::size_t>(j)]);
        }
        std::swap(previous, current);
    }
    SlipLineResult result;
    result.fanDeg = set.fan * 180 / kPi;
    result.p0 = previous[0].s * set.wallFactor(previous[0].s);
    result.lawMet = set.meetsLaw(previous[0].s);
    result.wall.push_back({0, result.p0});

    // The zone beside boundary 2, column by column: each starts on boundary 2 one crossing line further out.
    const double length = detail::summedLength(p);
    double d0 = 0, p0 = result.p0, force = 0;
    // Each column loses the crossing line that ended on boundary 2, so after step m only the
    // entries from m on are valid.
    for (int m = 1; m <= n && !result.reached; ++m) {
        double t = 0;
        const auto um = static_cast<std::size_t>(m);
        current[um] = detail::onBoundary2(equations, set, previous[um], t);
        const double d = set.distance(t, p.footing);
        const double pw = current[um].s * set.wallFactor(current[um].s);
        result.lawMet = result.lawMet && set.meetsLaw(current[um].s);
        result.wall.push_back({d, pw});
        if (d >= length) {
            // The last panel is cut at the summed length: from d0 = 0.9 with stress 10 to d = 1.1
            // with 14, length 1 gives atHB = 12 and adds 11 * 0.1 = 1.1.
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
    detail::setForce(p, force, result);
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
        net.growth = std::sqrt(net.growth);
    }
    const auto& v = converged.levels;
    if (v.size() >= 2) {
        const double a = v[v.size() - 2], b = v.back();
        // Second-order errors fall to a quarter per halving, leaving a third of the last step:
        // 10.4 then 10.1 gives 10.0, with lastChange 0.1.
        converged.value = b + (b - a) / 3;
        converged.lastChange = std::abs(converged.value - b);
    } else if (!v.empty()) {
        converged.value = v.back();
    }
    return converged;
}

} // namespace reference
