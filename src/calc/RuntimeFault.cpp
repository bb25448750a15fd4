#include "calc/RuntimeFault.h"

#include <cmath>

namespace calc {

bool isArithmeticFault(const RuntimeFault& fault) {
    const int n = fault.error.number;
    return n == vb::kDivisionByZero || n == vb::kOverflow || n == vb::kInvalidCall;
}

void raiseRuntimeError(int number) {
    throw RuntimeFault{vb::runtimeError(number)};
}

double checkedDiv(double a, double b) {
    if (b == 0.0) {
        raiseRuntimeError(a == 0.0 || std::isnan(a) ? vb::kOverflow : vb::kDivisionByZero);
    }
    return checkedValue(a / b);
}

double checkedSqr(double x) {
    if (std::isnan(x)) {
        raiseRuntimeError(vb::kOverflow);
    }
    if (x < 0.0) {
        raiseRuntimeError(vb::kInvalidCall);
    }
    return std::sqrt(x);
}

double checkedValue(double x) {
    if (!std::isfinite(x)) {
        raiseRuntimeError(vb::kOverflow);
    }
    return x;
}

int checkedIndex(int index, int last) {
    if (index < 1 || index > last) {
        raiseRuntimeError(vb::kSubscriptOutOfRange);
    }
    return index;
}

} // namespace calc
