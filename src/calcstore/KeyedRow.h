#pragma once

#include "data/Value.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace calcstore {

// One row of a result table addressed by the data set (ID) and key columns, and the statements that write
// it: the UPDATE of the columns named, and the INSERT of the data set, the keys and the columns when there is
// no row to update.
struct KeyedRow {
    const std::string& table;
    const std::vector<std::string>& keys;
    const std::vector<data::Value>& keyValues;
    const std::vector<std::string>& columns;
    const std::vector<data::Value>& values;

    std::string updateSql() const;
    std::vector<data::Value> updateParams(const data::Value& ID) const;
    std::string insertSql() const;
    std::vector<data::Value> insertParams(const data::Value& ID) const;
};

// Whether a value can be stored: anything but a Real that is infinite or no number. A result that is not
// finite is never written; its write fails instead.
bool isStorable(const data::Value& value);
// The place of the first value among `values` that cannot be stored, if any.
std::optional<std::size_t> firstUnstorable(const std::vector<data::Value>& values);

} // namespace calcstore
