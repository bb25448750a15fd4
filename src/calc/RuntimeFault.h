#pragma once

#include "vb/VbError.h"

#include <cmath>

namespace calc {

// A run-time failure met inside a calculation routine (division by zero, overflow, the root of a negative
// number, an index outside its table). The checked operations below throw it; the routine that owns the
// error handling catches it at its own edge and turns it into its error box or into the error it returns.
// It never leaves the calculation layer.
struct RuntimeFault {
    vb::Error error;
};

// Whether the failure is one of the arithmetic (division by zero, overflow, the root of a negative number),
// as a net that breaks down meets it, rather than an index outside its table.
bool isArithmeticFault(const RuntimeFault& fault);

// Throws the runtime error `number` as a RuntimeFault.
[[noreturn, gnu::cold]] void raiseRuntimeError(int number);

// The arithmetic of the calculation with the runtime's failures made explicit. Inline, since the net solver
// checks nearly every operation it makes; only the failure leaves the line.
// Any other result: overflow (6) when it is infinite or no number.
inline double checkedValue(double x) {
    if (!std::isfinite(x)) [[unlikely]] {
        raiseRuntimeError(vb::kOverflow);
    }
    return x;
}
// a / b: division by zero (11) for b = 0, overflow (6) for 0 / 0 or a result beyond the Double range.
inline double checkedDiv(double a, double b) {
    if (b == 0.0) [[unlikely]] {
        raiseRuntimeError(a == 0.0 || std::isnan(a) ? vb::kOverflow : vb::kDivisionByZero);
    }
    return checkedValue(a / b);
}
// Sqr(x): invalid procedure call (5) for x < 0.
inline double checkedSqr(double x) {
    if (std::isnan(x)) [[unlikely]] {
        raiseRuntimeError(vb::kOverflow);
    }
    if (x < 0.0) [[unlikely]] {
        raiseRuntimeError(vb::kInvalidCall);
    }
    return std::sqrt(x);
}
// A 1-based table index: subscript out of range (9) outside 1..last.
inline int checkedIndex(int index, int last) {
    if (index < 1 || index > last) [[unlikely]] {
        raiseRuntimeError(vb::kSubscriptOutOfRange);
    }
    return index;
}

} // namespace calc
