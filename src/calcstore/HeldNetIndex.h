#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace calcstore {

// The place of every held net row by its keys: an open-addressed table over one array, since a net of
// thousands of rows is held once per calculation and a node a row would cost an allocation a row.
class HeldNetIndex {
public:
    // Room for `rows` keys without growing.
    void reserve(std::size_t rows);
    // The place held for `key` and false; or, when there is none, `place` held for it and true.
    std::pair<std::size_t, bool> tryEmplace(std::int64_t key, std::size_t place);
    // Forgets every key and gives its memory back.
    void clear();

private:
    static constexpr std::size_t kEmpty = static_cast<std::size_t>(-1);
    struct Slot {
        std::int64_t key = 0;
        std::size_t place = kEmpty;
    };
    std::size_t home(std::int64_t key) const;
    // A power of two at least twice the keys held, so that a probe meets an empty slot soon.
    void rehash(std::size_t slots);

    std::vector<Slot> m_slots;
    std::size_t m_size = 0;
};

} // namespace calcstore
