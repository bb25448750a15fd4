#pragma once

#include "data/Value.h"
#include "data/Variant.h"
#include "data/clsDATEN.h"
#include "vb/Expected.h"
#include "vb/VbError.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// What the parts of the table access class share: plain-name checks, the SQL of written rows and the
// selection an object's state and a call's keys make. Only the class's own files include this.

namespace data {

namespace detail {

// The column assignments of one written row.
using Row = std::vector<std::pair<std::string, Value>>;

// Table and column names are joined into the SQL text, so only plain names are accepted.
bool isPlainName(const std::string& name);
vb::Error badName(const std::string& name);
std::string bracket(const std::string& name);
vb::Error notOpen();
// A stored data-set ID as a Long.
vb::Expected<std::int32_t> storedLong(const Value& v, const std::string& decimalSign);
// The conversion of the Variant members: the value as it is.
vb::Expected<Variant> asVariant(const Variant& v, const std::string&);
// Column assignments of a written row; a column named twice keeps its last value, as a field assigned twice.
void assign(Row& list, const std::string& column, Value value);
std::string updateSql(const std::string& table, const Row& row);
std::string insertSql(const std::string& table, const Row& row);
std::vector<Value> rowValues(const Row& row);

} // namespace detail

struct clsDATEN::Selection {
    Database* db = nullptr;
    std::string table;
    std::string where;
    std::string order;
    std::vector<Value> params;
    // The columns DT selects after the value column: ESPID, the keys, the criteria.
    std::vector<std::string> extraColumns;
    // What every written row receives besides the value: ESPID, the keys with values, the criteria with
    // values.
    std::vector<std::pair<std::string, Value>> fixed;

    // FROM, WHERE and ORDER BY of the selection.
    std::string from() const { return " FROM " + detail::bracket(table) + where + order; }
    // The assignments of one written row: the value, then what every row receives.
    detail::Row written(const std::string& SPV, const Value& stored) const {
        detail::Row row;
        row.emplace_back(SPV, stored);
        for (const auto& f : fixed) {
            detail::assign(row, f.first, f.second);
        }
        return row;
    }
};

} // namespace data
