#include "layout/KeyedColumn.h"

#include "data/DataErrors.h"
#include "data/clsDATEN.h"

#include <cmath>

namespace layout {

KeyedColumn::KeyedColumn(data::clsDATEN& table, const std::string& column, const data::Keys& keys,
                         const std::string& keyColumn) {
    auto rows = table.DT(column, keys);
    if (!rows) {
        data::DataErrors(*table.run().dialogs, table.run().DEZIMALPUNKT).readFailed(table.ETABELLE(), column);
        return;
    }
    const int keyAt = (*rows).columnIndex(keyColumn);
    if (keyAt < 0) {
        return;
    }
    for (const auto& row : (*rows).rows) {
        const data::Variant& key = row[static_cast<std::size_t>(keyAt)];
        if (!key.isNumber()) {
            continue;
        }
        // The rows come ordered by the key, then as stored: the first row of a key is the one a single read
        // finds.
        m_values.try_emplace(static_cast<std::int64_t>(std::llround(key.number())), row[0]);
    }
}

const data::Variant* KeyedColumn::find(std::int64_t key) const {
    const auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

CellValue KeyedColumn::cell(std::int64_t key) const {
    const data::Variant* v = find(key);
    if (v == nullptr || v->isEmpty() || v->isNull()) {
        return {};
    }
    switch (v->type()) {
    case data::VarType::String:
        return CellValue(v->text());
    case data::VarType::Single:
        return CellValue(static_cast<float>(v->number()));
    default:
        return CellValue(v->number());
    }
}

std::int64_t KeyedColumn::number(std::int64_t key) const {
    const data::Variant* v = find(key);
    return v == nullptr ? 0 : static_cast<std::int64_t>(std::llround(v->number()));
}

bool KeyedColumn::flag(std::int64_t key) const {
    const data::Variant* v = find(key);
    return v != nullptr && v->number() != 0;
}

data::Variant KeyedColumn::value(std::int64_t key) const {
    const data::Variant* v = find(key);
    return v == nullptr || v->isNull() ? data::Variant() : *v;
}

KeyRange KeyRange::of(data::clsDATEN& table, const data::Keys& keys, std::int32_t substructure) {
    KeyRange range;
    if (substructure >= -32768 && substructure <= 32767) {
        table.INDEXL(range.first, range.last, range.count, keys);
    }
    return range;
}

} // namespace layout
