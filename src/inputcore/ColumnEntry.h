#pragma once

#include "vb/Expected.h"
#include "vb/VbError.h"

#include <cstdint>
#include <vector>

namespace inputcore {

// The failure of a per-column list too short for a column: the runtime's subscript out of range.
inline vb::Error missingColumnEntry() {
    return vb::runtimeError(vb::kSubscriptOutOfRange);
}

// The entry of a per-column list for one column, or the failure of a list too short for it.
template <class T> vb::Expected<T> columnEntry(const std::vector<T>& list, std::int32_t column) {
    if (column < 0 || static_cast<std::size_t>(column) >= list.size()) {
        return missingColumnEntry();
    }
    return list[static_cast<std::size_t>(column)];
}

} // namespace inputcore
