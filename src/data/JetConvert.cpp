/*
 * Converts values between the program's Variants and the database's stored Values, guided by the
 * column type where one is given. Everything that needs a number goes through numberOf, and the
 * narrower targets then pass it to vb::CInt, vb::CLng or singleOf, whose errors are handed on to
 * the caller. The way back, fromStored, reports no errors: a number that does not fit its column
 * type comes back in a wider type instead.
 */
#include "data/JetConvert.h"

#include "vb/DecimalSign.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace data {

namespace {

// The loop ends at the first difference or where either text ends; the texts are equal only if
// both end there, so "Tru" does not match "True".
bool equalsNoCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return i == a.size() && !b[i];
}

// Strips spaces and tabs only; a text of nothing else becomes empty.
std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) {
        return {};
    }
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// The number a Variant stands for: Booleans -1/0, texts read with the decimal sign, Empty 0.
vb::Expected<double> numberOf(const Variant& v, const std::string& decimalSign) {
    switch (v.type()) {
    case VarType::Empty:
        return 0.0;
    case VarType::Null:
        return vb::runtimeError(vb::kInvalidUseOfNull);
    case VarType::String: {
        // Numbers are tried first, the words for True and False only after that. "Wahr" gives -1,
        // the same number a Boolean True has, and a text that is neither is a type mismatch.
        if (auto n = JetConvert::parseNumber(v.text(), decimalSign)) {
            return *n;
        }
        const std::string t = trimmed(v.text());
        if (equalsNoCase(t, "True") || equalsNoCase(t, "Wahr")) {
            return -1.0;
        }
        if (equalsNoCase(t, "False") || equalsNoCase(t, "Falsch")) {
            return 0.0;
        }
        return vb::runtimeError(vb::kTypeMismatch);
    }
    default:
        return v.number();
    }
}

// Only finite values beyond the float range overflow, 1E39 for example. Infinities and NaN pass
// through, and a value too small for a float, such as 1E-50, becomes 0.
vb::Expected<float> singleOf(double x) {
    if (std::isfinite(x) && std::fabs(x) > static_cast<double>(std::numeric_limits<float>::max())) {
        return vb::runtimeError(vb::kOverflow);
    }
    return static_cast<float>(x);
}

// `digits` counts significant digits, and trailing zeros are not written. With 15 digits and a
// decimal comma 2.5 gives "2,5" and 1e20 gives "1E+20". Zero is answered first, so that a negative
// zero does not read "-0".
std::string formatNumber(double x, int digits, const std::string& decimalSign) {
    if (x == 0.0) {
        return "0";
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, digits);
    std::string s(buf, r.ptr);
    std::string out;
    for (char c : s) {
        if (c == '.') {
            out += decimalSign;
        } else if (c == 'e') {
            out += 'E';
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::optional<double> JetConvert::parseNumber(const std::string& text, const std::string& decimalSign) {
    // The runtime's own reading of a number in the run's decimal sign.
    const auto value = vb::parseNumber(text, vb::decimalSignOf(decimalSign));
    if (!value) {
        return std::nullopt;
    }
    return *value;
}

std::string JetConvert::textOf(const Variant& v, const std::string& decimalSign) {
    switch (v.type()) {
    case VarType::Empty:
    case VarType::Null:
        return {};
    case VarType::Boolean:
        return v.number() != 0.0 ? "True" : "False";
    case VarType::Integer:
    case VarType::Long:
        return std::to_string(static_cast<std::int64_t>(v.number()));
    case VarType::Single:
        // Seven digits hide the error of the widening to double: the Single 0.1 would read
        // 0.100000001490116 with 15 digits.
        return formatNumber(v.number(), 7, decimalSign);
    case VarType::Double:
    case VarType::Date:
        return formatNumber(v.number(), 15, decimalSign);
    case VarType::String:
        return v.text();
    }
    return {};
}

vb::Expected<Value> JetConvert::toStored(const Variant& v, std::optional<JetType> type,
                                         const std::string& decimalSign) {
    // Comes before any conversion, because numberOf would turn Empty into 0 and reject Null. A
    // column of whatever type thus stores Null for both.
    if (v.isEmpty() || v.isNull()) {
        return Value::null();
    }
    // Without a column type the Variant's own type decides: texts stay texts, Booleans and whole
    // numbers become integers, the rest reals.
    if (!type) {
        switch (v.type()) {
        case VarType::String:
            return Value(v.text());
        case VarType::Boolean:
        case VarType::Integer:
        case VarType::Long:
            return Value(static_cast<std::int64_t>(v.number()));
        default:
            return Value(v.number());
        }
    }
    switch (*type) {
    case JetType::Text:
    case JetType::Memo:
        return Value(textOf(v, decimalSign));
    case JetType::Boolean: {
        auto n = numberOf(v, decimalSign);
        if (!n) {
            return n.error();
        }
        // Any number other than 0 counts as True, without rounding: 0.5 is True.
        return Value::boolean(*n != 0.0);
    }
    case JetType::Integer: {
        auto n = numberOf(v, decimalSign);
        if (!n) {
            return n.error();
        }
        auto i = vb::CInt(*n);
        if (!i) {
            return i.error();
        }
        return Value(static_cast<std::int64_t>(*i));
    }
    case JetType::Long: {
        auto n = numberOf(v, decimalSign);
        if (!n) {
            return n.error();
        }
        auto l = vb::CLng(*n);
        if (!l) {
            return l.error();
        }
        return Value(static_cast<std::int64_t>(*l));
    }
    case JetType::Single: {
        auto n = numberOf(v, decimalSign);
        if (!n) {
            return n.error();
        }
        auto s = singleOf(*n);
        if (!s) {
            return s.error();
        }
        // Widening back to double keeps the rounding to Single, so 0.1 is stored as about
        // 0.100000001490116.
        return Value(static_cast<double>(*s));
    }
    case JetType::Double:
    case JetType::Date: {
        auto n = numberOf(v, decimalSign);
        if (!n) {
            return n.error();
        }
        return Value(*n);
    }
    }
    return Value::null();
}

Variant JetConvert::fromStored(const Value& v, std::optional<JetType> type) {
    if (v.isNull()) {
        return Variant::null();
    }
    if (v.type() == Value::Type::Text) {
        // Text in a number column can only come from outside the program; hand it over as it is.
        return Variant(v.asText());
    }
    const bool integral = v.type() == Value::Type::Integer;
    const double x = v.asReal();
    // A stored real never fits, even with a whole value. What does not fit leaves the switch and
    // is typed by its size at the end: 40000 in an Integer column comes back as a Long, 2.5 in a
    // Long column as a Double.
    const auto fits = [&](double lo, double hi) { return integral && x >= lo && x <= hi; };
    if (type) {
        switch (*type) {
        case JetType::Boolean:
            return Variant(x != 0.0);
        case JetType::Integer:
            if (fits(-32768.0, 32767.0)) {
                return Variant(static_cast<std::int16_t>(v.asInteger()));
            }
            break;
        case JetType::Long:
            if (fits(-2147483648.0, 2147483647.0)) {
                return Variant(static_cast<std::int32_t>(v.asInteger()));
            }
            break;
        case JetType::Single:
            return Variant(static_cast<float>(x));
        case JetType::Double:
            return Variant(x);
        case JetType::Date:
            return Variant::date(x);
        case JetType::Text:
        case JetType::Memo:
            // This function gets no decimal sign, so a real in a text column is written with a
            // point, whatever sign the run uses.
            return Variant(integral ? std::to_string(v.asInteger()) : formatNumber(x, 15, "."));
        }
    }
    // Reached without a column type or when the value did not fit it. Integers outside the Long
    // range go on as Double, which is exact only up to 2^53.
    if (fits(-2147483648.0, 2147483647.0)) {
        return Variant(static_cast<std::int32_t>(v.asInteger()));
    }
    return Variant(x);
}

// Unlike toStored, this and the conversions below reject Null with an error; Empty counts as 0, or
// as an empty text in toText.
vb::Expected<std::int16_t> JetConvert::toInteger(const Variant& v, const std::string& decimalSign) {
    auto n = numberOf(v, decimalSign);
    if (!n) {
        return n.error();
    }
    return vb::CInt(*n);
}

vb::Expected<std::int32_t> JetConvert::toLong(const Variant& v, const std::string& decimalSign) {
    auto n = numberOf(v, decimalSign);
    if (!n) {
        return n.error();
    }
    return vb::CLng(*n);
}

vb::Expected<float> JetConvert::toSingle(const Variant& v, const std::string& decimalSign) {
    auto n = numberOf(v, decimalSign);
    if (!n) {
        return n.error();
    }
    return singleOf(*n);
}

vb::Expected<double> JetConvert::toDouble(const Variant& v, const std::string& decimalSign) {
    return numberOf(v, decimalSign);
}

vb::Expected<bool> JetConvert::toBoolean(const Variant& v, const std::string& decimalSign) {
    auto n = numberOf(v, decimalSign);
    if (!n) {
        return n.error();
    }
    return *n != 0.0;
}

vb::Expected<std::string> JetConvert::toText(const Variant& v, const std::string& decimalSign) {
    // Checked here because textOf would turn Null into an empty text without an error.
    if (v.isNull()) {
        return vb::runtimeError(vb::kInvalidUseOfNull);
    }
    return textOf(v, decimalSign);
}

vb::Expected<double> JetConvert::toDate(const Variant& v, const std::string& decimalSign) {
    return numberOf(v, decimalSign);
}

} // namespace data
