/*
 * Formats numbers by working on decimal digits rather than on the binary value. The number becomes
 * a Decimal, the picture a list of tokens, and the Decimal is rounded to as many digits as the
 * placeholders ask for; only then are the tokens walked in order and the digits put in their
 * places. Rounding has to come first, because a carry can add a whole digit or raise the exponent.
 * The overloads differ in the number of significant digits they start from, and the one for text
 * parses its number and hands it on.
 */
#include "vb/VbFormat.h"

#include "vb/DecimalSign.h"
#include "vb/VbConvert.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace vb {

namespace {

// |value| = 0.digits × 10^exponent; no leading or trailing zeros in digits; zero has no digits.
struct Decimal {
    std::string digits;
    int exponent = 0;

    bool zero() const { return digits.empty(); }
    // The digit standing for 10^power.
    char digitAt(int power) const {
        // Places outside the stored digits read as '0'. 12.5 is "125" with exponent 2: power 1
        // gives index 0, '1'; power -1 gives index 2, '5'; power 2 gives index -1 and so '0'.
        const int index = exponent - 1 - power;
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)]
                                                                     : '0';
    }
};

// Lets std::to_chars do the first rounding, to `significant` digits, and takes its scientific text
// apart. 2.675 with 15 digits is written as 2.67500000000000e+00 and becomes "2675" with exponent
// 1. The sign is dropped here; formatNumber takes it from the value itself.
template <class T> Decimal decimalOf(T value, int significant) {
    Decimal d;
    if (value == 0) {
        return d;
    }
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value),
                                 std::chars_format::scientific, significant - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(r.ptr - buffer));
    const auto e = text.find('e');
    for (const char c : text.substr(0, e)) {
        if (c != '.') {
            d.digits.push_back(c);
        }
    }
    int exponent = 0;
    const auto expText = text.substr(e + 1);
    // std::from_chars accepts a minus but no plus, so a leading '+' is stepped over.
    std::from_chars(expText.data() + (expText.front() == '+' ? 1 : 0), expText.data() + expText.size(),
                    exponent);
    // Scientific form has one digit before the point, Decimal has none, hence one more.
    d.exponent = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero.
void roundDigits(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) {
        return;
    }
    // The value lies below a tenth of the last place shown, so it can't round up: 0.001 with "0.0"
    // has exponent -2 and keep -1. With keep 0 the first digit still decides, and 0.05 becomes
    // 0.1.
    if (keep < 0) {
        d = Decimal{};
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        std::size_t i = d.digits.size();
        // The carry runs left through the nines. 9.99 kept to two digits turns "99" into "00",
        // gets a '1' in front and exponent 2, and is trimmed to "1", which is 10.
        while (i > 0 && d.digits[i - 1] == '9') {
            d.digits[--i] = '0';
        }
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        } else {
            ++d.digits[i - 1];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    if (d.digits.empty()) {
        d.exponent = 0;
    }
}

struct Token {
    enum class Kind { Zero, Hash, Point, Exponent, Literal } kind;
    std::string text; // the literal, or "E+", "E-", "e+", "e-"
};

std::vector<Token> parsePicture(std::string_view picture) {
    std::vector<Token> tokens;
    bool point = false;
    bool exponent = false;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const char c = picture[i];
        if (c == '0' || c == '#') {
            tokens.push_back({c == '0' ? Token::Kind::Zero : Token::Kind::Hash, {}});
        } else if (c == '.' && !point && !exponent) {
            tokens.push_back({Token::Kind::Point, {}});
            point = true;
        } else if ((c == 'E' || c == 'e') && !exponent && i + 1 < picture.size() &&
                   (picture[i + 1] == '+' || picture[i + 1] == '-')) {
            tokens.push_back({Token::Kind::Exponent, std::string(picture.substr(i, 2))});
            exponent = true;
            ++i;
        } else if (c == '\\' && i + 1 < picture.size()) {
            tokens.push_back({Token::Kind::Literal, std::string(1, picture[++i])});
        } else if (c == '"') {
            const auto close = picture.find('"', i + 1);
            const auto end = close == std::string_view::npos ? picture.size() : close;
            tokens.push_back({Token::Kind::Literal, std::string(picture.substr(i + 1, end - i - 1))});
            i = end;
        } else {
            tokens.push_back({Token::Kind::Literal, std::string(1, c)});
        }
    }
    return tokens;
}

bool isDigitToken(const Token& t) {
    return t.kind == Token::Kind::Zero || t.kind == Token::Kind::Hash;
}

template <class T>
std::string formatNumber(T value, std::string_view picture, char decimalSign, int significant) {
    // Infinities and NaN have no digits to place, so they bypass the picture.
    if (picture.empty() || !std::isfinite(value)) {
        return CStr(value, decimalSign);
    }
    // The groups below hold pointers into this vector, so it must neither change nor go away while
    // they are used.
    const auto tokens = parsePicture(picture);
    // The three placeholder groups: whole part, fraction, exponent.
    std::vector<const Token*> whole;
    std::vector<const Token*> fraction;
    std::vector<const Token*> exponentDigits;
    const Token* exponentToken = nullptr;
    bool afterPoint = false;
    for (const auto& t : tokens) {
        if (t.kind == Token::Kind::Point) {
            afterPoint = true;
        } else if (t.kind == Token::Kind::Exponent) {
            exponentToken = &t;
        } else if (isDigitToken(t)) {
            (exponentToken ? exponentDigits : afterPoint ? fraction : whole).push_back(&t);
        }
    }
    const int wholeCount = static_cast<int>(whole.size());
    const int fractionCount = static_cast<int>(fraction.size());

    Decimal d = decimalOf(value, significant);
    int shownExponent = 0;
    if (exponentToken) {
        // A mantissa without whole placeholders still gets one whole digit.
        const int mantissaWhole = std::max(wholeCount, 1);
        roundDigits(d, mantissaWhole + fractionCount);
        if (!d.zero()) {
            // Read after rounding, so that a carry counts: 9.99 with "0.0E+0" rounds to 10 and
            // gives "1.0E+1". With several whole placeholders the exponent shrinks to match: 12345
            // with "000.0E+0" gives "123.5E+2".
            shownExponent = d.exponent - mantissaWhole;
            d.exponent = mantissaWhole;
        }
    } else {
        roundDigits(d, d.exponent + fractionCount);
    }

    std::string wholeDigits;
    // Stays empty for values below 1; a zero before the point comes only from a "0" placeholder.
    for (int p = d.exponent - 1; p >= 0; --p) {
        wholeDigits.push_back(d.digitAt(p));
    }
    // Fraction digits up to the last one shown: trailing zeros under "#" are dropped.
    int fractionShown = fractionCount;
    // Stops from the right at the first "0" placeholder or non-zero digit, so 2.5 with "0.0##"
    // shows one decimal.
    while (fractionShown > 0 &&
           fraction[static_cast<std::size_t>(fractionShown - 1)]->kind == Token::Kind::Hash &&
           d.digitAt(-fractionShown) == '0') {
        --fractionShown;
    }
    // From the first "0" on, empty whole places are filled with zeros, even under a later "#". 5
    // with "#00" gives "05"; without a "0" nothing is filled.
    int firstZero = wholeCount;
    for (int i = 0; i < wholeCount; ++i) {
        if (whole[static_cast<std::size_t>(i)]->kind == Token::Kind::Zero) {
            firstZero = i;
            break;
        }
    }

    std::string out;
    // The minus goes ahead of everything, literals at the start of the picture included. Negative
    // zero is not below 0 and gets none.
    if (value < 0) {
        out.push_back('-');
    }
    const int wholeLength = static_cast<int>(wholeDigits.size());
    bool wholePending = wholeCount == 0; // no whole placeholders: the whole digits go before the point
    int wholeIndex = 0;
    int fractionIndex = 0;
    bool inExponent = false;
    for (const auto& t : tokens) {
        if (wholePending && (t.kind == Token::Kind::Point || t.kind == Token::Kind::Exponent ||
                             (isDigitToken(t) && !inExponent))) {
            out += wholeDigits;
            wholePending = false;
        }
        if (t.kind == Token::Kind::Literal) {
            out += t.text;
        } else if (t.kind == Token::Kind::Point) {
            out.push_back(decimalSign);
        } else if (t.kind == Token::Kind::Exponent) {
            inExponent = true;
            out.push_back(t.text[0]);
            // The exponent's sign is written here and its digits without it, so the padding zeros
            // land between the two: -5 with "E+00" gives "E-05".
            if (shownExponent < 0) {
                out.push_back('-');
            } else if (t.text[1] == '+') {
                out.push_back('+');
            }
            int minDigits = 0;
            for (const auto* e : exponentDigits) {
                minDigits += e->kind == Token::Kind::Zero ? 1 : 0;
            }
            std::string digits = CStr(shownExponent < 0 ? -shownExponent : shownExponent);
            if (static_cast<int>(digits.size()) < std::max(minDigits, 1)) {
                digits.insert(0, static_cast<std::size_t>(std::max(minDigits, 1)) - digits.size(), '0');
            }
            out += digits;
        } else if (inExponent) {
            // The exponent's placeholders were written with the exponent.
        } else if (wholeIndex < wholeCount) {
            const int i = wholeIndex++;
            const int power = wholeCount - 1 - i;
            // The first whole placeholder also writes the digits that have no place of their own:
            // 1234 with "00" puts out "12" and '3' here, and the second placeholder the '4'.
            if (i == 0 && wholeLength > wholeCount) {
                out.append(wholeDigits, 0, static_cast<std::size_t>(wholeLength - wholeCount));
            }
            if (power < wholeLength) {
                out.push_back(wholeDigits[static_cast<std::size_t>(wholeLength - 1 - power)]);
            } else if (i >= firstZero) {
                out.push_back('0');
            }
        } else {
            const int j = fractionIndex++;
            if (j < fractionShown) {
                out.push_back(d.digitAt(-(j + 1)));
            }
        }
    }
    // Reached with the digits still unwritten when the picture holds only literals: 5 with "x"
    // gives "x5".
    if (wholePending) {
        out += wholeDigits;
    }
    return out;
}

} // namespace

std::string Format(double value, std::string_view picture, char decimalSign) {
    return formatNumber(value, picture, decimalSign, 15);
}

// Seven digits hide the noise of the binary fraction: 0.1f with nine decimals gives 0.100000000,
// while the same value as a double would give 0.100000001.
std::string Format(float value, std::string_view picture, char decimalSign) {
    return formatNumber(value, picture, decimalSign, 7);
}

std::string withoutNegativeZero(std::string text) {
    if (text.size() < 2 || text[0] != '-') {
        return text;
    }
    bool zero = false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        // Only the mantissa decides whether the number is zero; the exponent's digits are not
        // looked at.
        if (c == 'E' || c == 'e') {
            break;
        }
        if (c == '0') {
            zero = true;
        } else if (c != '.' && c != ',') {
            // Another digit, or no number at all.
            return text;
        }
    }
    // Without at least one '0' the text is no number, so "-," keeps its minus.
    return zero ? text.substr(1) : text;
}

std::string Format(std::string_view text, std::string_view picture, char decimalSign) {
    // Tested before parsing, so that a number keeps its spelling: "1,50" is not shortened.
    if (picture.empty()) {
        return std::string(text);
    }
    const auto number = parseNumber(text, decimalSign);
    if (!number) {
        return std::string(text);
    }
    return Format(*number, picture, decimalSign);
}

} // namespace vb
