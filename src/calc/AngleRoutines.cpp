#include "calc/AngleRoutines.h"

#include "calc/RuntimeFault.h"
#include "vb/VbMath.h"

#include <cmath>

namespace calc {

double guardSine(double x) {
    if (1.0 - x * x < 0.000001) {
        return x < 0.0 ? -kSineClamp : kSineClamp;
    }
    return x;
}

vb::Expected<double> ARCSIN(double x) {
    try {
        const double root = checkedSqr(checkedValue(1.0 - x * x));
        return std::atan(checkedDiv(x, root));
    } catch (const RuntimeFault& fault) {
        return fault.error;
    }
}

double checkedArcsin(double x) {
    const auto angle = ARCSIN(x);
    if (!angle) {
        throw RuntimeFault{angle.error()};
    }
    return *angle;
}

double VZUEBERTRAG(double a, double b) {
    const int sign = vb::Sgn(b);
    return sign != 0 ? a * sign : a;
}

std::int16_t VORZEICHEN(double x) {
    return x >= 0.0 ? 1 : -1;
}

} // namespace calc
