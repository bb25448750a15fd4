#pragma once

#include "vb/Expected.h"

#include <cstdint>

namespace vb {

// The original runtime's numeric conversions. Every conversion of a double to an integer in the program
// goes through here.

// CInt: round half to even into the 16-bit range; outside it the runtime's overflow (error 6).
Expected<std::int16_t> CInt(double x);
// CLng: the same into the 32-bit range.
Expected<std::int32_t> CLng(double x);
// Round half to even to a whole number without a range check (for pixel and index arithmetic that is known
// to fit).
std::int64_t roundHalfEven(double x);
// Int: the greatest whole number not above x. Fix: x with its fraction cut off (towards zero).
double Int(double x);
double Fix(double x);
// Round(x, n): n decimal places, half to even as the runtime did.
double Round(double x, int decimals = 0);
// Sgn: -1, 0 or 1.
int Sgn(double x);
// The single-precision value of x, as a Single variable would hold it.
double toSingle(double x);

// A 16-bit counter's increment: overflow past 32767 is the runtime's error 6.
Expected<std::int16_t> incrementInteger(std::int16_t value);

} // namespace vb
