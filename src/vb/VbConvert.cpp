/*
 * Converts between numbers and text in two strictnesses. Val runs its own small state machine that
 * takes what it can from the start of the text, while IsNumeric, CDbl and CSng hand the whole text
 * to parseNumber and accept no remainder. The way back to text goes through general, with CStr
 * choosing the number of digits and Str adding the leading blank.
 */
#include "vb/VbConvert.h"

#include "vb/DecimalSign.h"

#include <cfloat>
#include <cmath>
#include <system_error>

namespace vb {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The general number form: at most `precision` significant digits, as printf's %G writes it (exponent
// form below 1E-4 and from 10^precision up), then the runtime's spelling of the exponent.
template <class T> std::string general(T value, int precision, char decimalSign) {
    if (value == 0) {
        return "0"; // also for -0
    }
    // Ample for at most 15 digits with sign, point, leading zeros and exponent, which is why the
    // result's error code is not looked at.
    char buffer[64];
    // With 15 digits and ",", 1.5e20 is written as "1.5e+20" and leaves as "1,5E+20".
    const auto r =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    std::string text(buffer, r.ptr);
    const auto e = text.find('e');
    if (e != std::string::npos) {
        text[e] = 'E';
    }
    return withDecimalSign(std::move(text), decimalSign);
}

} // namespace

Expected<double> Val(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    enum class Stage { Sign, Mantissa, ExponentSign, Exponent } stage = Stage::Sign;
    bool point = false;
    bool mantissaDigits = false;
    bool exponentDigits = false;
    bool negativeExponent = false;
    for (const char c : text) {
        // Skipped in whatever stage reading is, so "- 1 2" reads as -12.
        if (c == ' ' || c == '\t' || c == '\n') {
            continue;
        }
        if (stage == Stage::Sign) {
            // The sign stage lasts for one character; if that is no sign, the same character goes
            // on to the mantissa test.
            stage = Stage::Mantissa;
            if (c == '+' || c == '-') {
                if (c == '-') {
                    plain.push_back('-');
                }
                continue;
            }
        }
        if (stage == Stage::Mantissa) {
            if (isDigit(c)) {
                plain.push_back(c);
                mantissaDigits = true;
                continue;
            }
            if (c == '.' && !point) {
                plain.push_back('.');
                point = true;
                continue;
            }
            // An exponent letter counts only after a digit, so "e5" stops here and gives 0.
            if ((c == 'e' || c == 'E' || c == 'd' || c == 'D') && mantissaDigits) {
                stage = Stage::ExponentSign;
                continue;
            }
            break;
        }
        if (stage == Stage::ExponentSign) {
            // Leaving the stage before looking at the character allows one sign at most.
            stage = Stage::Exponent;
            if (c == '+' || c == '-') {
                negativeExponent = c == '-';
                continue;
            }
        }
        if (isDigit(c)) {
            // The "e" is written together with the first exponent digit. "5e" and "5e+" therefore
            // leave just "5" in the buffer and read as 5.
            if (!exponentDigits) {
                plain += negativeExponent ? "e-" : "e";
            }
            plain.push_back(c);
            exponentDigits = true;
            continue;
        }
        break;
    }
    if (!mantissaDigits) {
        return 0.0;
    }
    double value = 0.0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Out of range covers both ends; a negative exponent means too small, so "1e-400" is 0 and
    // "1e400" an overflow.
    if (ec == std::errc::result_out_of_range) {
        if (negativeExponent) {
            return 0.0;
        }
        return runtimeError(kOverflow);
    }
    if (ec != std::errc()) {
        return 0.0;
    }
    return value;
}

bool IsNumeric(std::string_view text, char decimalSign) {
    return parseNumber(text, decimalSign).ok();
}

Expected<double> CDbl(std::string_view text, char decimalSign) {
    return parseNumber(text, decimalSign);
}

Expected<float> CSng(std::string_view text, char decimalSign) {
    const auto r = parseNumber(text, decimalSign);
    if (!r) {
        return r.error();
    }
    // Compared as double before narrowing, since converting a value outside float's range is
    // undefined.
    if (std::abs(*r) > static_cast<double>(FLT_MAX)) {
        return runtimeError(kOverflow);
    }
    return static_cast<float>(*r);
}

std::string CStr(double value, char decimalSign) {
    // 15 digits hide the binary rounding of a double: 0.1 + 0.2 is written as "0.3".
    return general(value, 15, decimalSign);
}

std::string CStr(float value, char decimalSign) {
    return general(value, 7, decimalSign);
}

std::string Str(double value) {
    std::string text = CStr(value, '.');
    // Negative zero is not below 0 and CStr writes it as "0", so it too gets the blank.
    return value < 0 ? text : " " + text;
}

std::string Str(float value) {
    std::string text = CStr(value, '.');
    return value < 0 ? text : " " + text;
}

} // namespace vb
