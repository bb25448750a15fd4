/*
 * Converts and rounds doubles by the rules of the runtime. Conversions to a checked integer type
 * share roundInto, which reports a value that does not fit as an error instead of casting it.
 * Rounding to even relies on the default floating-point rounding mode, which std::nearbyint
 * follows.
 */
#include "vb/VbMath.h"

#include <array>
#include <cmath>
#include <limits>

namespace vb {

std::int64_t roundHalfEven(double x) {
    return static_cast<std::int64_t>(std::nearbyint(x)); // default rounding mode: to nearest, ties to even
}

namespace {

template <class T> Expected<T> roundInto(double x) {
    // NaN compares false with both limits and would otherwise reach the cast, which is undefined
    // for it.
    if (std::isnan(x)) {
        return runtimeError(kOverflow);
    }
    // Rounded before the range check: 32767.4 still fits a 16-bit integer, 32767.5 becomes 32768
    // and overflows.
    const double r = std::nearbyint(x);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max())) {
        return runtimeError(kOverflow);
    }
    return static_cast<T>(r);
}

} // namespace

Expected<std::int16_t> CInt(double x) {
    return roundInto<std::int16_t>(x);
}

Expected<std::int32_t> CLng(double x) {
    return roundInto<std::int32_t>(x);
}

double Int(double x) {
    return std::floor(x);
}

double Fix(double x) {
    return std::trunc(x);
}

double Round(double x, int decimals) {
    if (!std::isfinite(x)) {
        return x;
    }
    // The powers of ten a Double holds exactly, the values std::pow gives for them, without its cost.
    static constexpr std::array<double, 23> kPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // Negative `decimals` round before the point: -2 gives the scale 0.01, and 1234 becomes 1200.
    const double scale = decimals >= 0 && decimals < static_cast<int>(kPowersOfTen.size())
                             ? kPowersOfTen[static_cast<std::size_t>(decimals)]
                             : std::pow(10.0, decimals);
    const double scaled = x * scale;
    // Decide ties on the decimal value the user sees, not on the binary fraction's last bit.
    const double lower = std::floor(scaled);
    const double diff = scaled - lower;
    double rounded;
    if (std::fabs(diff - 0.5) < 1e-9 * std::max(1.0, std::fabs(scaled))) {
        // 1.015 to two places has the lower neighbour 101, which is odd, so 102 is taken and the
        // result is 1.02.
        rounded = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
    } else {
        rounded = std::nearbyint(scaled);
    }
    return rounded / scale;
}

// NaN fails both comparisons and gives 0.
int Sgn(double x) {
    return x > 0 ? 1 : (x < 0 ? -1 : 0);
}

double toSingle(double x) {
    return static_cast<double>(static_cast<float>(x));
}

Expected<std::int16_t> incrementInteger(std::int16_t value) {
    // Checked beforehand, since the sum is computed as int and the cast back would not report the
    // overflow.
    if (value == std::numeric_limits<std::int16_t>::max()) {
        return runtimeError(kOverflow);
    }
    return static_cast<std::int16_t>(value + 1);
}

} // namespace vb
