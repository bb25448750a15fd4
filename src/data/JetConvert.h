#pragma once

#include "data/JetType.h"
#include "data/Value.h"
#include "data/Variant.h"
#include "vb/Expected.h"

#include <cstdint>
#include <optional>
#include <string>

namespace data {

// The one place where values change type on their way between the program's variables, Variants and the
// stored columns. `decimalSign` is the run's decimal sign ("," or "."), used for text that holds numbers.
//
// Reading: a Null column or a missing row leaves a Variant Empty, and Empty reads as 0, "" or False.
// Writing: a value is converted to the column's declared type; a value the column cannot take (a text that
// is no number, a number beyond the 16- or 32-bit range, a Single overflow) is a failure, as the database
// engine refused it before.
class JetConvert {
public:
    // Program value -> stored value for a column of `type` (nothing: the value's own type).
    static vb::Expected<Value> toStored(const Variant& v, std::optional<JetType> type,
                                        const std::string& decimalSign);
    // Stored value -> Variant of the column's declared type.
    static Variant fromStored(const Value& v, std::optional<JetType> type);

    // Variant -> typed variable, with the runtime's conversions: Empty gives 0, "" or False; a Null is the
    // runtime's error 94; integers round half to even and overflow as error 6; a text that is no number is
    // error 13.
    static vb::Expected<std::int16_t> toInteger(const Variant& v, const std::string& decimalSign);
    static vb::Expected<std::int32_t> toLong(const Variant& v, const std::string& decimalSign);
    static vb::Expected<float> toSingle(const Variant& v, const std::string& decimalSign);
    static vb::Expected<double> toDouble(const Variant& v, const std::string& decimalSign);
    static vb::Expected<bool> toBoolean(const Variant& v, const std::string& decimalSign);
    static vb::Expected<std::string> toText(const Variant& v, const std::string& decimalSign);
    static vb::Expected<double> toDate(const Variant& v, const std::string& decimalSign);

    // The text form of a value as it appears in messages and text boxes: numbers with the decimal sign
    // (Singles to 7, Doubles to 15 significant digits), True/False, "" for Empty and Null.
    static std::string textOf(const Variant& v, const std::string& decimalSign);
    // A number typed with the decimal sign: blanks around it, a sign, digits with at most one decimal sign
    // and an exponent are accepted; nothing else (no thousands separators).
    static std::optional<double> parseNumber(const std::string& text, const std::string& decimalSign);
};

} // namespace data
