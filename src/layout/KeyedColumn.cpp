#include "layout/KeyedColumn.h"

#include "data/clsDATEN.h"

#include <cmath>

namespace layout {

KeyedColumn::KeyedColumn(data::clsDATEN& table, const std::string& column, const data::Keys& keys,
                         const std::string& keyColumn)
    : m_rows(table, {column}, keys, keyColumn) {}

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

KeyRange KeyRange::of(data::clsDATEN& table, const data::Keys& keys, std::int32_t substructure) {
    KeyRange range;
    if (substructure >= -32768 && substructure <= 32767) {
        table.INDEXL(range.first, range.last, range.count, keys);
    }
    return range;
}

} // namespace layout
