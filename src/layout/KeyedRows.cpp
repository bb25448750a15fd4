#include "layout/KeyedRows.h"

#include "data/DataErrors.h"
#include "data/clsDATEN.h"

#include <cmath>
#include <cstddef>

namespace layout {

KeyedRows::KeyedRows(data::clsDATEN& table, const std::vector<std::string>& columns, const data::Keys& keys,
                     const std::string& keyColumn) {
    auto rows = table.readColumns(columns, keys);
    if (!rows) {
        const data::DataErrors errors(*table.run().dialogs, table.run().DEZIMALPUNKT);
        for (const auto& column : columns) {
            errors.readFailed(table.ETABELLE(), column);
        }
        return;
    }
    const int keyAt = (*rows).columnIndex(keyColumn);
    if (keyAt < 0) {
        return;
    }
    const auto width = static_cast<std::ptrdiff_t>(columns.size());
    for (const auto& row : (*rows).rows) {
        const data::Variant& key = row[static_cast<std::size_t>(keyAt)];
        if (!key.isNumber()) {
            continue;
        }
        // The rows come ordered by the key, then as stored: the first row of a key is the one a single read
        // finds.
        const auto k = static_cast<std::int64_t>(std::llround(key.number()));
        if (m_rows.find(k) == m_rows.end()) {
            m_rows.emplace(k, std::vector<data::Variant>(row.begin(), row.begin() + width));
        }
    }
}

const data::Variant* KeyedRows::find(std::int64_t key, std::size_t column) const {
    const auto it = m_rows.find(key);
    return it == m_rows.end() || column >= it->second.size() ? nullptr : &it->second[column];
}

data::Variant KeyedRows::value(std::int64_t key, std::size_t column) const {
    const data::Variant* v = find(key, column);
    return v == nullptr || v->isNull() ? data::Variant() : *v;
}

} // namespace layout
