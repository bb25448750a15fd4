/*
 * Builds the statements for one row, with names as text and values as placeholders. The parameter
 * lists must follow the order of the marks: an UPDATE takes values, data set, keys; an INSERT
 * takes data set, keys, values. The row only refers to its parts, so it must not outlive them.
 */
#include "calcstore/KeyedRow.h"

#include <cmath>

namespace calcstore {

std::string KeyedRow::updateSql() const {
    std::string where = "[ID]=?";
    for (const auto& key : keys) {
        where += " AND [" + key + "]=?";
    }
    std::string sql = "UPDATE [" + table + "] SET ";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // For the columns X and Z this gives [X]=?,[Z]=? with a comma before each but the first.
        sql += (i ? ",[" : "[") + columns[i] + "]=?";
    }
    sql += " WHERE " + where;
    return sql;
}

std::vector<data::Value> KeyedRow::updateParams(const data::Value& ID) const {
    std::vector<data::Value> params = values;
    params.push_back(ID);
    params.insert(params.end(), keyValues.begin(), keyValues.end());
    return params;
}

std::string KeyedRow::insertSql() const {
    std::string names = "[ID]";
    std::string marks = "?";
    for (const auto& key : keys) {
        names += ",[" + key + "]";
        marks += ",?";
    }
    for (const auto& column : columns) {
        names += ",[" + column + "]";
        marks += ",?";
    }
    return "INSERT INTO [" + table + "] (" + names + ") VALUES (" + marks + ")";
}

std::vector<data::Value> KeyedRow::insertParams(const data::Value& ID) const {
    std::vector<data::Value> params{ID};
    params.insert(params.end(), keyValues.begin(), keyValues.end());
    params.insert(params.end(), values.begin(), values.end());
    return params;
}

bool isStorable(const data::Value& value) {
    // asReal is reached only for a Real, so Null, integers and text pass.
    return value.type() != data::Value::Type::Real || std::isfinite(value.asReal());
}

std::optional<std::size_t> firstUnstorable(const std::vector<data::Value>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!isStorable(values[i])) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace calcstore
