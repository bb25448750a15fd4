#pragma once

#include <cstdint>
#include <string>

namespace data {

// The type of a Variant, as the original runtime knew them.
enum class VarType { Empty, Null, Boolean, Integer, Long, Single, Double, Date, String };

// A value of any type the table access class moves: Empty (no value yet), Null (the database's missing
// value), Boolean, Integer (16-bit), Long (32-bit), Single, Double, Date (days since 30 December 1899) or
// String. The conversions between Variants, typed variables and stored values live in JetConvert.
class Variant {
public:
    Variant() = default;
    Variant(bool b) : m_type(VarType::Boolean), m_number(b ? -1.0 : 0.0) {}
    Variant(std::int16_t i) : m_type(VarType::Integer), m_number(i) {}
    Variant(std::int32_t l) : m_type(VarType::Long), m_number(l) {}
    Variant(float s) : m_type(VarType::Single), m_number(static_cast<double>(s)) {}
    Variant(double d) : m_type(VarType::Double), m_number(d) {}
    Variant(std::string s) : m_type(VarType::String), m_text(std::move(s)) {}
    Variant(const char* s) : m_type(VarType::String), m_text(s) {}

    static Variant null() {
        Variant v;
        v.m_type = VarType::Null;
        return v;
    }
    static Variant date(double days) {
        Variant v;
        v.m_type = VarType::Date;
        v.m_number = days;
        return v;
    }

    VarType type() const { return m_type; }
    bool isEmpty() const { return m_type == VarType::Empty; }
    bool isNull() const { return m_type == VarType::Null; }
    bool isString() const { return m_type == VarType::String; }
    // Boolean, Integer, Long, Single, Double or Date.
    bool isNumber() const { return !isEmpty() && !isNull() && !isString(); }

    // The number held (True is -1); 0 for Empty, Null and String.
    double number() const { return m_number; }
    // The text held; empty for every other type.
    const std::string& text() const { return m_text; }

    bool operator==(const Variant&) const = default;

private:
    VarType m_type = VarType::Empty;
    double m_number = 0.0;
    std::string m_text;
};

} // namespace data
