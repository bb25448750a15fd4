#pragma once

#include "data/Variant.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace data {

// Marks a key column given without a value in the middle of a key list (a sort-only key).
struct Missing {};
inline constexpr Missing missing{};

// One key argument: a column name and, unless it only orders the rows, the value it must hold.
struct KeyArg {
    std::string name;
    std::optional<Variant> value;
};

// The optional key arguments SPI1, SPI1W ... SPI4, SPI4W of the table access members, written as they were
// passed: names and values alternate, a name at the end or followed by `missing` has no value.
//   {"J", j, "I", i}                        two keys with values
//   {"BEREICH", 3, "NST", n, "BLIN", b, "J"}  three keys with values, then the sort-only key J
class Keys {
public:
    Keys() = default;
    template <class... A> Keys(std::string first, A&&... rest) {
        m_keys.push_back({std::move(first), std::nullopt});
        parseValue(std::forward<A>(rest)...);
    }

    int size() const { return static_cast<int>(m_keys.size()); }
    const KeyArg& operator[](int i) const { return m_keys[static_cast<std::size_t>(i)]; }
    // Key i (from 0), or an unused key (empty name, no value) beyond those given.
    KeyArg at(int i) const { return i < size() ? (*this)[i] : KeyArg{}; }

private:
    void parseValue() {}
    template <class V, class... A> void parseValue(V&& v, A&&... rest) {
        setValue(std::forward<V>(v));
        parseName(std::forward<A>(rest)...);
    }
    void parseName() {}
    template <class N, class... A> void parseName(N&& n, A&&... rest) {
        m_keys.push_back({std::string(std::forward<N>(n)), std::nullopt});
        parseValue(std::forward<A>(rest)...);
    }
    void setValue(Missing) {}
    void setValue(const Variant& v) { m_keys.back().value = v; }

    std::vector<KeyArg> m_keys;
};

} // namespace data
