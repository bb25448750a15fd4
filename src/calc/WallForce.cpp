#include "calc/WallForce.h"

#include "calc/PointRoutines.h"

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

double compressiveForce(const WallStress& a, const WallStress& b) {
    const bool aPulls = a.traction.normal < 0;
    const bool bPulls = b.traction.normal < 0;
    if (aPulls && bPulls) {
        return 0;
    }
    if (aPulls == bPulls) {
        return (a.traction.signedMagnitude() + b.traction.signedMagnitude()) / 2 * (b.distance - a.distance);
    }
    // The compressive part from where the normal stress vanishes; there the traction is its shear alone.
    const WallStress zero = wallStressAt(a, b, a.distance + (b.distance - a.distance) * zeroCrossing(a, b));
    const WallStress& pressed = aPulls ? b : a;
    const double atZero = std::abs(zero.traction.shear);
    return (atZero + pressed.traction.signedMagnitude()) / 2 * std::abs(pressed.distance - zero.distance);
}

double weightPart(const WallTraction& corner, const WallTraction& t) {
    const double normal = t.normal - corner.normal;
    const double shear = t.shear - corner.shear;
    return VZUEBERTRAG(1, normal) * std::sqrt(normal * normal + shear * shear);
}

} // namespace calc
