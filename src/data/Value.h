#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace data {

// One value as SQLite stores it: Null, a 64-bit integer, a double or UTF-8 text. Booleans are stored as
// -1 (True) and 0 (False), as the program's databases always held them.
class Value {
public:
    enum class Type { Null, Integer, Real, Text };

    Value() = default;
    Value(std::int64_t v) : m_v(v) {}
    Value(std::int32_t v) : m_v(static_cast<std::int64_t>(v)) {}
    Value(double v) : m_v(v) {}
    Value(std::string v) : m_v(std::move(v)) {}
    Value(const char* v) : m_v(std::string(v)) {}
    // A bool would silently become an integer 1: use boolean() for -1/0.
    Value(bool) = delete;

    static Value null() { return {}; }
    static Value boolean(bool b) { return Value(static_cast<std::int64_t>(b ? -1 : 0)); }

    Type type() const { return static_cast<Type>(m_v.index()); }
    bool isNull() const { return type() == Type::Null; }
    // The stored integer, a real cut towards zero, 0 for Null and text.
    std::int64_t asInteger() const;
    // The stored number as a double, 0 for Null and text.
    double asReal() const;
    // The stored text; empty for Null and numbers.
    const std::string& asText() const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, std::int64_t, double, std::string> m_v;
};

} // namespace data
