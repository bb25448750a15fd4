/*
 * Tells arithmetic faults from others by error number alone, and throws faults built from a
 * number.
 */
#include "calc/RuntimeFault.h"

namespace calc {

bool isArithmeticFault(const RuntimeFault& fault) {
    const int n = fault.error.number;
    return n == vb::kDivisionByZero || n == vb::kOverflow || n == vb::kInvalidCall;
}

void raiseRuntimeError(int number) {
    throw RuntimeFault{vb::runtimeError(number)};
}

} // namespace calc
