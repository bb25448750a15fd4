/*
 * Tests the text under both decimal signs and builds the hint only when the other sign alone makes
 * it a number.
 */
#include "inputcore/DecimalSignHint.h"

#include "vb/VbConvert.h"

#include <algorithm>

namespace inputcore {

std::string decimalSignHint(const std::string& text, char decimalSign, bool english) {
    const char other = decimalSign == ',' ? '.' : ',';
    // With the comma expected, "0.5" passes all three tests and is shown as "0,5"; "abc" has no
    // point and "a.b" is no number under either sign, so both give an empty hint.
    if (text.find(other) == std::string::npos || vb::IsNumeric(text, decimalSign) ||
        !vb::IsNumeric(text, other)) {
        return {};
    }
    std::string written = text;
    std::replace(written.begin(), written.end(), other, decimalSign);
    const bool comma = decimalSign == ',';
    if (english) {
        return std::string("\nPlease write the decimal sign as ") + (comma ? "a comma" : "a point") + ": " +
               written;
    }
    return std::string("\nBitte als Dezimalzeichen ") + (comma ? "das Komma" : "den Punkt") +
           " verwenden: " + written;
}

} // namespace inputcore
