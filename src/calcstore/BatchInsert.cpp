#include "calcstore/BatchInsert.h"

#include <cmath>
#include <utility>

namespace calcstore {

namespace {

// Anything but a Real that is infinite or no number.
bool isStorable(const data::Value& value) {
    return value.type() != data::Value::Type::Real || std::isfinite(value.asReal());
}

} // namespace

BatchInsert::BatchInsert(data::Database& db, const std::string& table, std::vector<std::string> columns,
                         std::size_t rowsPerStatement)
    : m_db(db), m_names(std::move(columns)), m_columns(m_names.size()), m_rows(rowsPerStatement) {
    m_head = "INSERT INTO [" + table + "] (";
    m_tuple = "(";
    for (const std::string& column : m_names) {
        const bool first = m_tuple.size() == 1;
        m_head += (first ? "[" : ",[") + column + "]";
        m_tuple += first ? "?" : ",?";
    }
    m_head += ") VALUES ";
    m_tuple += ")";
    m_values.reserve(m_columns * m_rows);
}

std::string BatchInsert::sql(std::size_t rows) const {
    std::string text = m_head;
    text.reserve(m_head.size() + rows * (m_tuple.size() + 1));
    for (std::size_t n = 0; n < rows; ++n) {
        if (n) {
            text += ',';
        }
        text += m_tuple;
    }
    return text;
}

bool BatchInsert::add(std::span<const data::Value> row) {
    std::size_t column = 0;
    for (const data::Value& value : row) {
        if (!isStorable(value)) {
            m_unstorable.emplace(column, value);
            return false;
        }
        ++column;
    }
    m_values.insert(m_values.end(), row.begin(), row.end());
    if (m_values.size() < m_columns * m_rows) {
        return true;
    }
    if (!m_full) {
        m_full.emplace(m_db.prepare(sql(m_rows)));
    }
    if (!*m_full || !(**m_full)->execute(m_values)) {
        return false;
    }
    m_values.clear();
    return true;
}

bool BatchInsert::flush() {
    if (m_values.empty()) {
        return true;
    }
    if (!m_db.execute(sql(m_values.size() / m_columns), m_values)) {
        return false;
    }
    m_values.clear();
    return true;
}

std::pair<std::string, data::Value> BatchInsert::failure(std::size_t column) const {
    if (m_unstorable) {
        return {m_names[m_unstorable->first], m_unstorable->second};
    }
    const std::string name = column < m_names.size() ? m_names[column] : std::string();
    return {name, column < m_values.size() ? m_values[column] : data::Value()};
}

} // namespace calcstore
