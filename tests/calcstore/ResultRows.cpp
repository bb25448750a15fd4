/*
 * Reads the stored result rows of a data set, brings rows built in memory into the same shape and
 * reports where two sets differ as GoogleTest failures. What storedRows returns also serves
 * laidOut as its layout, so that tables, columns and values of both sides correspond by position.
 * laidOut passes each value it places through asStored, because expectSameRows compares doubles by
 * their bits and would otherwise report conversions the database makes on storing.
 */
#include "calcstore/ResultRows.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// The value as a column of SQL type `type` gives it back (SQLite's type affinity).
data::Value asStored(const data::Value& value, const std::string& type) {
    using Type = data::Value::Type;
    // SQLite stores a NaN as NULL, whatever the column's type, so this comes before the checks on
    // the type.
    if (value.type() == Type::Real && std::isnan(value.asReal())) {
        return data::Value::null();
    }
    if (type == "REAL" && (value.type() == Type::Integer || value.type() == Type::Real)) {
        const double d = value.asReal();
        // -0.0 == 0.0 holds, so either zero comes out as +0.0; the sign bit alone would make
        // sameValue report a difference.
        return data::Value(d == 0.0 ? 0.0 : d);
    }
    if (type == "INTEGER" && value.type() == Type::Real) {
        const double d = value.asReal();
        // The limit lies just below 2^63 (about 9.223e18), so the cast cannot overflow; an
        // infinity equals its own trunc but fails here. 3.0 becomes the integer 3, while 2.5 stays
        // a Double.
        if (d == std::trunc(d) && std::abs(d) < 9.2e18) {
            return data::Value(static_cast<std::int64_t>(d));
        }
    }
    return value;
}

bool sameValue(const data::Value& a, const data::Value& b) {
    if (a.type() == data::Value::Type::Real && b.type() == data::Value::Type::Real) {
        return std::bit_cast<std::uint64_t>(a.asReal()) == std::bit_cast<std::uint64_t>(b.asReal());
    }
    return a == b;
}

std::string shown(const data::Value& value) {
    switch (value.type()) {
    case data::Value::Type::Null:
        return "Null";
    case data::Value::Type::Integer:
        return std::to_string(value.asInteger());
    case data::Value::Type::Real: {
        char text[40];
        // 17 significant digits tell any two different finite doubles apart, and the suffix tells
        // a Double 1 from an Integer 1. The longest number takes 24 characters, which fits with
        // the suffix.
        std::snprintf(text, sizeof text, "%.17g (Double)", value.asReal());
        return text;
    }
    case data::Value::Type::Text:
        return "\"" + value.asText() + "\"";
    }
    return "";
}

} // namespace

ResultRows storedRows(data::Database& db, int id) {
    ResultRows all;
    for (const char* name : kResultTables) {
        TableRows table{name, {}, {}};
        const auto info = db.query(std::string("SELECT name, type FROM pragma_table_info('") + name + "')");
        EXPECT_TRUE(info.ok()) << name;
        std::string list;
        for (const auto& column : info.ok() ? *info : std::vector<std::vector<data::Value>>{}) {
            if (column.at(0).asText() != "ID") {
                table.columns.emplace_back(column.at(0).asText(), column.at(1).asText());
                // Builds the select list in the order of table.columns, such as "[X],[Z]", so
                // value k of a row read below belongs to column k.
                list += (list.empty() ? "[" : ",[") + column.at(0).asText() + "]";
            }
        }
        const auto rows = db.query("SELECT " + list + " FROM [" + name + "] WHERE ID=? ORDER BY rowid", {id});
        EXPECT_TRUE(rows.ok()) << name;
        if (rows.ok()) {
            table.rows = *rows;
        }
        all.push_back(std::move(table));
    }
    return all;
}

ResultRows laidOut(const std::vector<NamedTable>& tables, const ResultRows& layout) {
    ResultRows all;
    for (const TableRows& form : layout) {
        TableRows table{form.table, form.columns, {}};
        for (const NamedTable& named : tables) {
            if (named.table != form.table) {
                continue;
            }
            for (const NamedRow& row : named.rows) {
                // The row starts with one default value per column of the layout, so columns it
                // does not name are still there and positions match the stored row.
                std::vector<data::Value>& values = table.rows.emplace_back(form.columns.size());
                for (const auto& [column, value] : row) {
                    std::optional<std::size_t> at;
                    for (std::size_t k = 0; k < form.columns.size() && !at; ++k) {
                        at = form.columns[k].first == column ? std::optional<std::size_t>(k) : std::nullopt;
                    }
                    if (!at) {
                        ADD_FAILURE() << form.table << " has no column " << column;
                        continue;
                    }
                    values[*at] = asStored(value, form.columns[*at].second);
                }
            }
        }
        all.push_back(std::move(table));
    }
    return all;
}

void expectSameRows(const ResultRows& stored, const ResultRows& calculated) {
    // ASSERT_EQ leaves the function on a mismatch, so the index t below is valid in both.
    ASSERT_EQ(stored.size(), calculated.size());
    constexpr int kMostReported = 5;
    for (std::size_t t = 0; t < stored.size(); ++t) {
        const TableRows& a = stored[t];
        const TableRows& b = calculated[t];
        SCOPED_TRACE(a.table);
        EXPECT_EQ(a.rows.size(), b.rows.size()) << "rows";
        int reported = 0;
        // With unequal row counts the rows both sides have are still compared. The limit is
        // checked in both loops, so reporting ends within a row too.
        for (std::size_t r = 0; r < a.rows.size() && r < b.rows.size() && reported < kMostReported; ++r) {
            for (std::size_t c = 0; c < a.columns.size() && reported < kMostReported; ++c) {
                if (!sameValue(a.rows[r][c], b.rows[r][c])) {
                    ++reported;
                    ADD_FAILURE() << a.table << " row " << r + 1 << " column " << a.columns[c].first
                                  << ": stored " << shown(a.rows[r][c]) << ", in memory "
                                  << shown(b.rows[r][c]);
                }
            }
        }
    }
}
