#pragma once

#include "data/Keys.h"
#include "data/Variant.h"
#include "layout/CellValue.h"
#include "layout/KeyedRows.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace data {
class clsDATEN;
}

namespace layout {

// One column of a table's selection read at once, by the whole-number key column that orders it (J or I):
// per key the value of the first row, as a read of that single row with the key's value would give it. A
// failed read shows the table access's read message for the column and leaves every value missing.
class KeyedColumn {
public:
    KeyedColumn(data::clsDATEN& table, const std::string& column, const data::Keys& keys,
                const std::string& keyColumn);

    // The value as a table cell: blank for a missing row or an empty value.
    CellValue cell(std::int64_t key) const;
    // The value as a whole number: 0 for a missing row or an empty value.
    std::int64_t number(std::int64_t key) const;
    // The value as a flag: False for a missing row or an empty value.
    bool flag(std::int64_t key) const;

private:
    const data::Variant* find(std::int64_t key) const { return m_rows.find(key, 0); }

    KeyedRows m_rows;
};

// The smallest and the largest value of the ordering key and the row count of a substructure's selection
// (INDEXL); all 0 without rows, and for a substructure beyond the 16-bit key columns, which selects none.
struct KeyRange {
    std::int32_t first = 0;
    std::int32_t last = 0;
    std::int32_t count = 0;

    // The keys from first to last, each one a row; 0 without rows.
    std::size_t span() const { return count == 0 ? 0 : static_cast<std::size_t>(last - first) + 1; }

    static KeyRange of(data::clsDATEN& table, const data::Keys& keys, std::int32_t substructure);
};

} // namespace layout
