#pragma once

#include "data/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace data {

template <typename T> inline constexpr bool kIsOptional = false;
template <typename T> inline constexpr bool kIsOptional<std::optional<T>> = true;

// One row's values in the order of its columns, handed on as they come to `Target`, which takes them
// one kind at a time: null(), integer(std::int64_t), real(double) and text(std::string_view). A
// single-precision number goes on as the double it is; a bool as -1 (True) or 0 (False), as the program's
// databases hold them; an empty optional as Null.
template <typename Target> class RowValues {
public:
    template <typename T> void add(const T& value) {
        Target& target = static_cast<Target&>(*this);
        if constexpr (std::is_same_v<T, bool>) {
            target.integer(value ? -1 : 0);
        } else if constexpr (std::is_integral_v<T>) {
            target.integer(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            target.real(static_cast<double>(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            target.text(value);
        } else if constexpr (std::is_same_v<T, Value>) {
            addValue(value);
        } else {
            static_assert(kIsOptional<T>, "a result column holds a number, a text or an optional of one");
            if (value) {
                add(*value);
            } else {
                target.null();
            }
        }
    }
    // `value` where it is given, else Null.
    template <typename T> void addIf(bool given, const T& value) {
        if (given) {
            add(value);
        } else {
            static_cast<Target&>(*this).null();
        }
    }

private:
    void addValue(const Value& value) {
        Target& target = static_cast<Target&>(*this);
        switch (value.type()) {
        case Value::Type::Null:
            target.null();
            break;
        case Value::Type::Integer:
            target.integer(value.asInteger());
            break;
        case Value::Type::Real:
            target.real(value.asReal());
            break;
        case Value::Type::Text:
            target.text(value.asText());
            break;
        }
    }
};

// A row's values kept as values, where they are needed beyond a statement (a check, a message).
class KeptRow : public RowValues<KeptRow> {
public:
    void null() { m_values.emplace_back(); }
    void integer(std::int64_t value) { m_values.emplace_back(value); }
    void real(double value) { m_values.emplace_back(value); }
    void text(std::string_view value) { m_values.emplace_back(std::string(value)); }

    const std::vector<Value>& values() const { return m_values; }

private:
    std::vector<Value> m_values;
};

} // namespace data
