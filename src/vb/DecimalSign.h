#pragma once

#include "vb/Expected.h"

#include <string>
#include <string_view>

namespace vb {

// Numbers in the text the user reads and types use the run's decimal sign: "," in German runs, "." in
// English ones. Data never goes through the C locale: text is read with std::from_chars and written with
// std::to_chars, and only the decimal sign is exchanged.

// The run's decimal sign from the locale's decimal text ("," or "."; anything else counts as ".").
char decimalSignOf(std::string_view localeDecimal);

// A number typed by the user: blanks (spaces, tabs) around it, an optional sign, digits with at most one
// decimal sign (the run's, and only that one), at least one digit, and an optional exponent ("E" or "D" in
// either case, an optional sign, digits). Digit grouping is not accepted, so "2.5" in a German run is no
// number rather than 25. A text of another form is a type mismatch (error 13); a number beyond the double
// range an overflow (error 6); one too small for a double reads as 0.
Expected<double> parseNumber(std::string_view text, char decimalSign);

// A number text written with "." (as std::to_chars writes it) with the run's decimal sign in its place.
std::string withDecimalSign(std::string text, char decimalSign);

} // namespace vb
