#pragma once

#include <string>

namespace data {

// The net spacing Δl (E5.DEL) as the input grid shows it: three decimals (millimetres), or three digits below
// a millimetre, with the run's decimal sign. Messages and pages write a Δl so that a user who enters it gets
// the same value.
int spacingDecimals(double del);
std::string spacingText(double del, char decimalSign);

} // namespace data
