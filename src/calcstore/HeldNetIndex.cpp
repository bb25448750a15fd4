/*
 * Maps the keys of held net rows to their places by hashing with linear probing. tryEmplace
 * reserves room before it probes, so the table always has an empty slot for the probe to stop at.
 */
#include "calcstore/HeldNetIndex.h"

#include <bit>

namespace calcstore {

std::size_t HeldNetIndex::home(std::int64_t key) const {
    // Fibonacci hashing spreads keys that differ in either half.
    const std::uint64_t mixed = static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ULL;
    // The mask works only for a power of two and needs at least one slot.
    return static_cast<std::size_t>(mixed >> 32) & (m_slots.size() - 1);
}

void HeldNetIndex::rehash(std::size_t slots) {
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.assign(slots, Slot{});
    for (const Slot& slot : old) {
        // Places depend on the table size, so each key is probed anew.
        if (slot.place != kEmpty) {
            std::size_t at = home(slot.key);
            while (m_slots[at].place != kEmpty) {
                at = (at + 1) & (m_slots.size() - 1);
            }
            m_slots[at] = slot;
        }
    }
}

void HeldNetIndex::reserve(std::size_t rows) {
    // Three rows ask for 8 slots, four ask for 10 and get 16.
    const std::size_t slots = std::bit_ceil(2 * rows + 2);
    if (slots > m_slots.size()) {
        rehash(slots);
    }
}

std::pair<std::size_t, bool> HeldNetIndex::tryEmplace(std::int64_t key, std::size_t place) {
    reserve(m_size + 1);
    std::size_t at = home(key);
    while (m_slots[at].place != kEmpty) {
        if (m_slots[at].key == key) {
            return {m_slots[at].place, false};
        }
        at = (at + 1) & (m_slots.size() - 1);
    }
    m_slots[at] = Slot{key, place};
    ++m_size;
    return {place, true};
}

void HeldNetIndex::clear() {
    m_slots = {};
    m_size = 0;
}

} // namespace calcstore
