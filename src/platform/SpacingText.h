#pragma once

#include <string>

namespace platform {

// The net spacing Δl (E5.DEL) as the input grid shows it: three decimals (millimetres), or three digits below
// a millimetre, with the run's decimal sign. Messages and pages write a Δl so that a user who enters it gets
// the same value.
int spacingDecimals(double del);
std::string spacingText(double del, char decimalSign);
// Δl with `decimals` decimals, trailing zeros kept: spacings shown together in one precision, that of the
// finest (the largest spacingDecimals of them), so that "0,1290" stands beside "0,0955".
std::string spacingText(double del, int decimals, char decimalSign);

} // namespace platform
