#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace vb {

// Format(value, picture): a number as text after a digit picture, with the run's decimal sign.
//
// Picture characters: "0" a digit that is always shown; "#" a digit shown only when significant (leading
// zeros of the whole part, trailing zeros of the fraction); "." the place of the decimal sign (shown even
// when no digit follows it: 5 with "#.##" gives "5.", and 0.5 with "#.0" gives ".5"); "E+", "E-", "e+",
// "e-" followed by digit placeholders the exponent form ("0.00E+00"; "E+" always writes the exponent's
// sign, "E-" only a minus); "\" the next character as written; text in double quotes as written; any other
// character as written. A whole part wider than its placeholders is written in full. Digit grouping,
// percent and ";"-separated sections are not used by this program and not supported (",", "%" and ";" are
// written as they stand). An empty picture gives the general number form of CStr.
//
// Rounding: half away from zero on the value's decimal digits, the value taken with 15 significant
// digits for a Double and 7 for a Single, so 2.675 with "0.00" gives "2.68" although the binary double lies
// just below 2.675. A negative value keeps its minus even when it rounds to zero (-0.001 with "0.00" gives
// "-0.00"), as the original runtime wrote it.
std::string Format(double value, std::string_view picture, char decimalSign);
std::string Format(float value, std::string_view picture, char decimalSign);
template <std::integral T>
requires(!std::same_as<T, bool>) std::string Format(T value, std::string_view picture, char decimalSign) {
    return Format(static_cast<double>(value), picture, decimalSign);
}
// A formatted number as the pages show it: a number that rounds to zero keeps no minus ("-0,000" → "0,000",
// "-,0" → ",0", "-0" → "0", "-0,0E+00" → "0,0E+00"); any other text comes back unchanged.
std::string withoutNegativeZero(std::string text);
// Format of a text (a cell or a text box): a text that is a number in the run's decimal sign is formatted
// as that Double; any other text ("-", "") and any text under an empty picture comes back unchanged.
std::string Format(std::string_view text, std::string_view picture, char decimalSign);

} // namespace vb
