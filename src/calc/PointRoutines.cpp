#include "calc/PointRoutines.h"

#include "calc/RuntimeFault.h"
#include "vb/VbMath.h"

#include <cmath>
#include <string>

namespace calc {

double guardSine(double x) {
    if (1.0 - x * x < 0.000001) {
        return x < 0.0 ? -kSineClamp : kSineClamp;
    }
    return x;
}

double NEGSKALAR(double a, double b, double c, double d) {
    return -(a * c + b * d);
}

vb::Expected<double> ARCSIN(double x) {
    try {
        const double root = checkedSqr(checkedValue(1.0 - x * x));
        return std::atan(checkedDiv(x, root));
    } catch (const RuntimeFault& fault) {
        return fault.error;
    }
}

double VZUEBERTRAG(double a, double b) {
    const int sign = vb::Sgn(b);
    return sign != 0 ? a * sign : a;
}

std::int16_t VORZEICHEN(double x) {
    return x >= 0.0 ? 1 : -1;
}

std::optional<vb::Error> suii(const CalcServices& services, std::int16_t& ii, std::int16_t is_,
                              std::int16_t& ikz) {
    const auto next = vb::incrementInteger(ii);
    if (!next) {
        return next.error();
    }
    ii = *next;
    if (ii >= is_) {
        ikz = 1;
        services.dialogs.messageBox("ii gleich is_" + std::to_string(ii), platform::MsgButtons::Ok,
                                    platform::MsgIcon::None, "");
    }
    return std::nullopt;
}

bool INNENPUNKT(const CalcServices& services, double, double, double, const NetPoint&, const NetPoint&,
                NetPoint&, std::int16_t, std::int16_t, std::int16_t, double, DirectionCheck&) {
    (void)services;
    return false;
}

bool RANDPUNKT2(const CalcServices& services, double, double, double, const NetPoint&, NetPoint&,
                std::int16_t, double, double, double, double, std::int16_t, std::int16_t& ISINGA, double&,
                std::int16_t, double, DirectionCheck&) {
    (void)services;
    ISINGA = 0;
    return false;
}

} // namespace calc
