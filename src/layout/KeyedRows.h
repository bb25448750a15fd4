#pragma once

#include "data/Keys.h"
#include "data/Variant.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace data {
class clsDATEN;
}

namespace layout {

// Columns of a table's selection read at once, in one query, by the whole-number key column that orders it
// (J, I or I2): per key the values of the first row, as single reads of that row with the key's value would
// give them. A failed read shows the table access's read message for each column and leaves every value
// missing.
class KeyedRows {
public:
    KeyedRows(data::clsDATEN& table, const std::vector<std::string>& columns, const data::Keys& keys,
              const std::string& keyColumn);

    // The value of column `column` (its place in `columns`) in the row of `key`, as read; null when the key
    // has no row.
    const data::Variant* find(std::int64_t key, std::size_t column) const;
    // The value as a single read delivers it to a variable: Empty for a missing row or a Null.
    data::Variant value(std::int64_t key, std::size_t column) const;

private:
    std::map<std::int64_t, std::vector<data::Variant>> m_rows;
};

} // namespace layout
