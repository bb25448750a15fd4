#include "calc/LineForces.h"

#include "calc/AngleRoutines.h"
#include "calc/EvaluationLinePoints.h"
#include "calc/EvaluationStep.h"
#include "calc/RuntimeFault.h"
#include "vb/VbMath.h"

#include <cmath>
#include <optional>

namespace calc {

namespace {

// The working values of the line forces are single precision; every result is stored as such.
float f(double x) {
    return static_cast<float>(x);
}

const float kPi = f(kPiSingle);
const float kHalfPi = kPi / 2;
const float kThreeHalfPi = 3 * kPi / 2;
const float kTwoPi = 2 * kPi;

// Direction at an inner point: the mean of the directions of its two segments. Two directions on either
// side of the positive x axis (one below pi/2, the other above 3 pi/2, in either order) are averaged across
// that axis.
float meanDirection(float before, float after) {
    float psi = (before + after) / 2;
    if ((before < kHalfPi && after > kThreeHalfPi) || (before > kThreeHalfPi && after < kHalfPi)) {
        psi += kPi;
    }
    return psi;
}

bool between(float v, float a, float b) {
    return (a <= v && v <= b) || (b <= v && v <= a);
}

float round5(float x) {
    return f(vb::Round(x, 5));
}

} // namespace

float segmentDirection(float dx, float dz) {
    if (dx == 0) {
        return dz > 0 ? kHalfPi : kThreeHalfPi;
    }
    if (dx > 0) {
        if (dz == 0) {
            return kTwoPi;
        }
        const float a = f(std::atan(static_cast<double>(dz) / dx));
        return dz > 0 ? a : a + kTwoPi;
    }
    return f(std::atan(static_cast<double>(dz) / dx)) + kPi;
}

StressOnLine stressOnLine(float SI1, float SI3, float chi, float psi) {
    const float theta = chi - (kHalfPi - psi);
    const double twoTheta = 2.0 * static_cast<double>(theta);
    const float mean = (SI1 + SI3) / 2;
    const float radius = (SI1 - SI3) / 2;
    return {f(mean - radius * std::cos(twoTheta)), f(radius * std::sin(twoTheta))};
}

LineForceResult evaluateLine(const std::vector<LinePoint>& points) {
    const std::size_t n = points.size();
    LineForceResult r;
    r.sigma.assign(n, 0);
    r.tau.assign(n, 0);
    r.PX.assign(n, 0);
    r.PZ.assign(n, 0);
    r.P.assign(n, 0);
    if (n < 2) {
        return r;
    }
    std::vector<float> x(n), z(n);
    for (std::size_t k = 0; k < n; ++k) {
        x[k] = points[k].x;
        z[k] = points[k].z;
    }
    // Segments: direction and length.
    std::vector<float> alpha(n - 1), length(n - 1);
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const float dx = x[k + 1] - x[k];
        const float dz = z[k + 1] - z[k];
        alpha[k] = segmentDirection(dx, dz);
        length[k] = f(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dz) * dz));
    }
    // Direction of the line at every point.
    std::vector<float> psi(n);
    psi[0] = alpha[0];
    for (std::size_t k = 1; k + 1 < n; ++k) {
        psi[k] = meanDirection(alpha[k - 1], alpha[k]);
    }
    psi[n - 1] = n == 2 ? alpha[0] : psi[n - 2] + alpha[n - 2] - alpha[n - 3];
    // Stresses on the line and the tractions.
    for (std::size_t k = 0; k < n; ++k) {
        const float chi = points[k].CHI * kPi / 180;
        const auto s = stressOnLine(points[k].SI1, points[k].SI3, chi, psi[k]);
        r.sigma[k] = s.sigma;
        r.tau[k] = s.tau;
        const float p =
            f(std::sqrt(static_cast<double>(s.sigma) * s.sigma + static_cast<double>(s.tau) * s.tau));
        const float delta = s.sigma == 0 ? -kHalfPi : f(-std::atan(static_cast<double>(s.tau) / s.sigma));
        float omega = s.sigma >= 0 ? psi[k] + kHalfPi - delta : psi[k] - kHalfPi - delta;
        if (omega < 0) {
            omega += kTwoPi;
        }
        if (omega >= kTwoPi) {
            omega -= kTwoPi;
        }
        r.PX[k] = f(p * std::cos(static_cast<double>(omega)));
        r.PZ[k] = f(p * std::sin(static_cast<double>(omega)));
        r.P[k] = checkedValue(
            std::sqrt(static_cast<double>(r.PZ[k]) * r.PZ[k] + static_cast<double>(r.PX[k]) * r.PX[k]));
    }
    // Resultant by the trapezoid rule, with the moments about the origin.
    float sumFX = 0, sumFZ = 0, sumFXzm = 0, sumFZxm = 0, sumFXxm = 0, sumFZzm = 0;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const float FX = (r.PX[k] + r.PX[k + 1]) / 2 * length[k];
        const float FZ = (r.PZ[k] + r.PZ[k + 1]) / 2 * length[k];
        const float xm = (x[k] + x[k + 1]) / 2;
        const float zm = (z[k] + z[k + 1]) / 2;
        sumFX += FX;
        sumFZ += FZ;
        sumFXzm += FX * zm;
        sumFZxm += FZ * xm;
        sumFXxm += FX * xm;
        sumFZzm += FZ * zm;
    }
    auto& res = r.resultant;
    res.PXRES = sumFX;
    res.PZRES = sumFZ;
    res.PRES =
        checkedValue(std::sqrt(static_cast<double>(sumFZ) * sumFZ + static_cast<double>(sumFX) * sumFX));
    if (sumFX == 0 && sumFZ == 0) {
        return r;
    }
    // A point on the line of action SUM FZ * x - SUM FX * z = M. Where both components are there it is the
    // point of the two moment ratios; a vertical or horizontal resultant gets the point of its line at the
    // force-weighted depth or abscissa.
    const float moment = sumFZxm - sumFXzm;
    if (sumFX != 0 && sumFZ != 0) {
        res.XPRES = sumFZxm / sumFZ;
        res.ZPRES = sumFXzm / sumFX;
    } else if (sumFX == 0) {
        res.XPRES = moment / sumFZ;
        res.ZPRES = sumFZzm / sumFZ;
    } else {
        res.XPRES = sumFXxm / sumFX;
        res.ZPRES = -moment / sumFX;
    }
    checkedValue(res.XPRES);
    checkedValue(res.ZPRES);
    // Where the line of action meets the straight line through each segment (none when they are parallel).
    std::vector<std::optional<std::pair<float, float>>> meet(n - 1);
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const double dx = static_cast<double>(x[k + 1]) - x[k];
        const double dz = static_cast<double>(z[k + 1]) - z[k];
        const double det = static_cast<double>(sumFX) * dz - static_cast<double>(sumFZ) * dx;
        if (det == 0) {
            continue;
        }
        const double t = (static_cast<double>(sumFX) * (static_cast<double>(res.ZPRES) - z[k]) -
                          static_cast<double>(sumFZ) * (static_cast<double>(res.XPRES) - x[k])) /
                         det;
        meet[k] = std::pair{f(checkedValue(x[k] + t * dx)), f(checkedValue(z[k] + t * dz))};
    }
    // The first segment that holds its meeting point, on coordinates rounded to 5 decimals.
    for (std::size_t k = 0; k + 1 < n; ++k) {
        x[k] = round5(x[k]);
        z[k] = round5(z[k]);
        x[k + 1] = round5(x[k + 1]);
        z[k + 1] = round5(z[k + 1]);
        if (!meet[k]) {
            continue;
        }
        const float xi = round5(meet[k]->first);
        const float zi = round5(meet[k]->second);
        if (between(xi, x[k], x[k + 1]) && between(zi, z[k], z[k + 1])) {
            res.XSRES = xi;
            res.ZSRES = zi;
            break;
        }
    }
    return r;
}

namespace {

bool lineForces(ResultSet& results, bool DK) {
    const std::vector<EvaluationPoint> all = results.evaluationPoints();
    for (int line = 1; line <= 7; ++line) {
        if (DK && line != 1 && line != 7) {
            continue;
        }
        const auto rows = evaluationLinePoints(all, line);
        std::vector<LinePoint> points;
        for (const auto* p : rows) {
            points.push_back({f(p->X), f(p->Z), f(p->SI1), f(p->SI3), f(p->CHI)});
        }
        const auto result = evaluateLine(points);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            if (!results.writeTraction(line, rows[k]->I2, result.PX[k], result.PZ[k], result.P[k])) {
                return false;
            }
        }
        if (!results.writeLineResultant(line, result.resultant)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool LINIENKRAEFTE(const CalcServices& services, ResultSet& results, bool DK) {
    return runEvaluationStep(services, [&] { return lineForces(results, DK); });
}

} // namespace calc
