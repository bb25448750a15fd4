#include "calc/WallForce.h"

#include "calc/AngleRoutines.h"

#include <algorithm>
#include <cmath>

namespace calc {

WallStress wallStressAt(const WallStress& a, const WallStress& b, double distance) {
    const double length = b.distance - a.distance;
    const double u = length == 0 ? 0.0 : (distance - a.distance) / length;
    return {distance,
            {a.traction.normal + (b.traction.normal - a.traction.normal) * u,
             a.traction.shear + (b.traction.shear - a.traction.shear) * u}};
}

double zeroCrossing(const WallStress& a, const WallStress& b) {
    return a.traction.normal / (a.traction.normal - b.traction.normal);
}

namespace {

// The integral of |A + B u| over u from 0 to 1 for tractions A and B: the root of the quadratic
// |B|^2 u^2 + 2 A.B u + |A|^2, whose discriminant is -4 (A x B)^2.
double magnitudeIntegral(const WallTraction& A, const WallTraction& B) {
    const double a = B.normal * B.normal + B.shear * B.shear;
    const double b = 2 * (A.normal * B.normal + A.shear * B.shear);
    const double c = A.normal * A.normal + A.shear * A.shear;
    const double cross = std::abs(A.normal * B.shear - A.shear * B.normal);
    const auto root = [&](double u) { return std::sqrt(std::max(0.0, (a * u + b) * u + c)); };
    // Along a line through no traction the magnitude is linear on either side of its zero.
    if (cross <= 1e-12 * (a + c)) {
        const double zero = a > 0 ? -b / (2 * a) : -1;
        return zero > 0 && zero < 1 ? (root(0) * zero + root(1) * (1 - zero)) / 2 : (root(0) + root(1)) / 2;
    }
    const auto F = [&](double u) {
        return (2 * a * u + b) / (4 * a) * root(u) +
               cross * cross / (2 * a * std::sqrt(a)) * std::asinh((2 * a * u + b) / (2 * cross));
    };
    return F(1) - F(0);
}

} // namespace

void WallForce::add(const WallStress& a, const WallStress& b, double stretch) {
    const bool aPulls = a.traction.normal < 0;
    const bool bPulls = b.traction.normal < 0;
    if (aPulls && bPulls) {
        return;
    }
    // The compressive part from where the normal stress vanishes (between the points the stresses are
    // linear, so z_c is exact to them). The magnitude of the traction, kept from 0 there by its shear, is
    // integrated exactly: a trapezoid of the magnitudes overestimates a short compressive part.
    WallStress from = a;
    WallStress to = b;
    if (aPulls != bPulls) {
        (aPulls ? from : to) =
            wallStressAt(a, b, a.distance + (b.distance - a.distance) * zeroCrossing(a, b));
    }
    const double length = std::abs(to.distance - from.distance) * stretch;
    const WallTraction change{to.traction.normal - from.traction.normal,
                              to.traction.shear - from.traction.shear};
    normal += (from.traction.normal + to.traction.normal) / 2 * length;
    shear += (from.traction.shear + to.traction.shear) / 2 * length;
    magnitude += magnitudeIntegral(from.traction, change) * length;
}

double WallForce::resultant() const {
    return std::hypot(normal, shear);
}

double weightPart(const WallTraction& corner, const WallTraction& t) {
    const double normal = t.normal - corner.normal;
    const double shear = t.shear - corner.shear;
    return VZUEBERTRAG(1, normal) * std::sqrt(normal * normal + shear * shear);
}

} // namespace calc
