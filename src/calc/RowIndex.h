#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace calc {

// The place of every row of a result table by its keys: an open-addressed table over one array, since a
// net of thousands of rows is kept once per calculation and a node a row would cost an allocation a row.
class RowIndex {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Two keys as one.
    static std::int64_t key(int a, int b) {
        return (static_cast<std::int64_t>(a) << 32) | static_cast<std::uint32_t>(b);
    }

    // Room for `rows` keys without growing.
    void reserve(std::size_t rows);
    // The place held for `key`; kNone for a key not held before, which is held from now on with the place
    // the caller assigns to the reference (before any other call).
    std::size_t& place(std::int64_t key);
    // Forgets every key and gives its memory back.
    void clear();

private:
    struct Slot {
        std::int64_t key = 0;
        std::size_t place = kNone;
        bool used = false;
    };
    std::size_t home(std::int64_t key) const;
    // A power of two at least twice the keys held, so that a probe meets an empty slot soon.
    void rehash(std::size_t slots);

    std::vector<Slot> m_slots;
    std::size_t m_size = 0;
};

} // namespace calc
