#pragma once

#include "vb/Expected.h"

#include <string>
#include <string_view>
#include <variant>

namespace layout {

// What a page shows in place of a value the calculation could not compute.
inline constexpr const char* kNotComputed = "–";

// One cell of a drawn table, as the pages hand it over: Empty (a blank cell), Null, a Single or Double
// number, or a text in the brace markup. Singles and Doubles stay apart because a number is formatted with
// the significant digits of its own type (a Single 2.675 shows as "2.68" with "0.00").
class CellValue {
public:
    struct Empty {
        bool operator==(const Empty&) const = default;
    };
    struct Null {
        bool operator==(const Null&) const = default;
    };

    CellValue() = default;
    CellValue(float v) : m_value(v) {}
    CellValue(double v) : m_value(v) {}
    CellValue(int v) : m_value(static_cast<double>(v)) {}
    CellValue(std::string v) : m_value(std::move(v)) {}
    CellValue(const char* v) : m_value(std::string(v)) {}
    static CellValue null() {
        CellValue v;
        v.m_value = Null{};
        return v;
    }

    bool isEmpty() const { return std::holds_alternative<Empty>(m_value); }
    bool isNull() const { return std::holds_alternative<Null>(m_value); }
    bool isNumber() const {
        return std::holds_alternative<float>(m_value) || std::holds_alternative<double>(m_value);
    }
    bool isText() const { return std::holds_alternative<std::string>(m_value); }

    // The value's own text (what "" & value gives): numbers in the run's decimal sign, Empty and Null "".
    // A number that shows as zero shows no minus.
    std::string text(char decimalSign) const;
    // Format(value, picture): numbers after the digit picture, a text that is a number in the run's decimal
    // sign likewise, any other text unchanged; Empty and Null give "". A number that rounds to zero shows
    // no minus ("0,000", not "-0,000").
    std::string format(std::string_view picture, char decimalSign) const;
    // The value as a Single for arithmetic: Empty, Null and the empty text read as 0; a text must be a number
    // in the run's decimal sign (else the runtime's type mismatch).
    vb::Expected<float> toSingle(char decimalSign) const;

    bool operator==(const CellValue&) const = default;

private:
    std::variant<Empty, Null, float, double, std::string> m_value;
};

} // namespace layout
