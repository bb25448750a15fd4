/*
 * Finds a key by starting at its hashed slot and stepping on, wrapping at the end, until the key
 * or an empty slot turns up. Growth keeps empty slots available, so the search ends.
 */
#include "calc/RowIndex.h"

#include <bit>

namespace calc {

std::size_t RowIndex::home(std::int64_t key) const {
    // Fibonacci hashing spreads keys that differ in either half.
    const std::uint64_t mixed = static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ULL;
    // The high half depends on both key parts; the low half would be 0 for every key (a, 0). The
    // mask needs a power of two.
    return static_cast<std::size_t>(mixed >> 32) & (m_slots.size() - 1);
}

void RowIndex::rehash(std::size_t slots) {
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.assign(slots, Slot{});
    for (const Slot& slot : old) {
        if (slot.used) {
            std::size_t at = home(slot.key);
            while (m_slots[at].used) {
                at = (at + 1) & (m_slots.size() - 1);
            }
            m_slots[at] = slot;
        }
    }
}

void RowIndex::reserve(std::size_t rows) {
    const std::size_t slots = std::bit_ceil(2 * rows + 2);
    if (slots > m_slots.size()) {
        rehash(slots);
    }
}

std::size_t& RowIndex::place(std::int64_t key) {
    // May move the slots even for a known key, ending earlier references.
    reserve(m_size + 1);
    std::size_t at = home(key);
    while (m_slots[at].used) {
        if (m_slots[at].key == key) {
            return m_slots[at].place;
        }
        at = (at + 1) & (m_slots.size() - 1);
    }
    m_slots[at] = Slot{key, kNone, true};
    ++m_size;
    return m_slots[at].place;
}

void RowIndex::clear() {
    m_slots = {};
    m_size = 0;
}

} // namespace calc
