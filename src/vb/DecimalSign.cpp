/*
 * Converts between number text in the run's decimal sign and the "." form the standard library
 * works with. Parsing checks the grammar while it copies the text into a plain buffer, so
 * std::from_chars is left with the conversion and the range check. Writing goes the other way and
 * exchanges one character in finished text.
 */
#include "vb/DecimalSign.h"

#include "vb/VbString.h"

#include <charconv>
#include <system_error>

namespace vb {

char decimalSignOf(std::string_view localeDecimal) {
    return localeDecimal == "," ? ',' : '.';
}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

Expected<double> parseNumber(std::string_view text, char decimalSign) {
    text = trimBlanks(text);
    const std::size_t b = 0;
    const std::size_t e = text.size();
    // Normalise into the form std::from_chars reads: "-12.5e3".
    std::string plain;
    plain.reserve(e - b + 1);
    std::size_t i = b;
    // A leading "+" is checked but not copied, because std::from_chars rejects it.
    if (i < e && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') {
            plain.push_back('-');
        }
        ++i;
    }
    std::size_t digits = 0;
    bool point = false;
    for (; i < e; ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            plain.push_back(c);
            ++digits;
        } else if (c == decimalSign && !point) {
            plain.push_back('.');
            point = true;
        } else {
            break;
        }
    }
    // Digits on one side of the sign are enough: ",5" and "5," pass in a German run, a lone ","
    // does not.
    if (digits == 0) {
        return runtimeError(kTypeMismatch);
    }
    bool negativeExponent = false;
    if (i < e) {
        const char c = text[i];
        if (c != 'e' && c != 'E' && c != 'd' && c != 'D') {
            return runtimeError(kTypeMismatch);
        }
        // A "D" exponent also becomes "e", the letter std::from_chars knows.
        plain.push_back('e');
        ++i;
        if (i < e && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            plain.push_back(text[i]);
            ++i;
        }
        std::size_t exponentDigits = 0;
        for (; i < e && isDigit(text[i]); ++i) {
            plain.push_back(text[i]);
            ++exponentDigits;
        }
        if (exponentDigits == 0 || i != e) {
            return runtimeError(kTypeMismatch);
        }
    }
    double value = 0.0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // The same code reports numbers too large and too small, so the exponent's sign decides:
    // "1e400" is an overflow, "-1e-400" gives -0.0.
    if (ec == std::errc::result_out_of_range) {
        if (negativeExponent) {
            return plain.front() == '-' ? -0.0 : 0.0;
        }
        return runtimeError(kOverflow);
    }
    if (ec != std::errc() || end != plain.data() + plain.size()) {
        return runtimeError(kTypeMismatch);
    }
    return value;
}

std::string withDecimalSign(std::string text, char decimalSign) {
    if (decimalSign != '.') {
        const auto p = text.find('.');
        if (p != std::string::npos) {
            text[p] = decimalSign;
        }
    }
    return text;
}

} // namespace vb
