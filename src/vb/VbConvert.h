#pragma once

#include "vb/Expected.h"

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>

namespace vb {

// The runtime's conversions between numbers and text. The decimal sign of the run is passed in ("," or
// "."); see DecimalSign.h.

// Val: the number at the start of the text, always with "." as the decimal sign. Blanks, tabs and line
// feeds anywhere in the text are skipped; reading stops at the first character that cannot continue the
// number (an optional sign, digits, one ".", an exponent "E"/"D" with optional sign and digits); no number
// gives 0. Val("  12.5 kN") = 12.5, Val("1 000") = 1000, Val("2,5") = 2, Val("abc") = 0. A number beyond
// the double range is an overflow (error 6).
Expected<double> Val(std::string_view text);

// IsNumeric: the text is a number in the run's decimal sign that a Double can hold (see parseNumber).
bool IsNumeric(std::string_view text, char decimalSign);
// CDbl, CSng of text: the number in the run's decimal sign; another text is a type mismatch (error 13), a
// number beyond the type's range an overflow (error 6).
Expected<double> CDbl(std::string_view text, char decimalSign);
Expected<float> CSng(std::string_view text, char decimalSign);

// CStr of a number, which is also what "text" & number gives: the shortest text of the value with at
// most 15 significant digits for a Double and 7 for a Single, the run's decimal sign, no trailing zeros
// and no leading blank; exponent form ("1E-05", "1,5E+20") below 0.0001 in magnitude and from 10^15
// (Single: 10^7) up. Whole numbers are written as they are.
std::string CStr(double value, char decimalSign);
std::string CStr(float value, char decimalSign);
template <std::integral T>
requires(!std::same_as<T, bool>) std::string CStr(T value) {
    char buffer[24];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

// Str: as CStr but always with "." and with a leading blank in place of the sign of a non-negative value.
std::string Str(double value);
std::string Str(float value);

} // namespace vb
