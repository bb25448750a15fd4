#pragma once

#include "data/Database.h"
#include "data/Value.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace calcstore {

// Appends rows to one table with multi-row INSERT statements: many rows per statement cost much less than a
// statement per row. The statement of a full batch is prepared once and kept; columns are named once. Rows
// reach the table in the order added, when a batch is full and at flush.
class BatchInsert {
public:
    BatchInsert(data::Database& db, const std::string& table, std::vector<std::string> columns,
                std::size_t rowsPerStatement = 64);
    BatchInsert(data::Database& db, const std::string& table, std::initializer_list<const char*> columns,
                std::size_t rowsPerStatement = 64)
        : BatchInsert(db, table, std::vector<std::string>(columns.begin(), columns.end()), rowsPerStatement) {
    }

    // The next row's values, in the order of the columns. A row with a value that is no finite number is
    // refused.
    bool add(std::span<const data::Value> row);
    bool add(std::initializer_list<data::Value> row) { return add(std::span(row.begin(), row.size())); }
    // Writes the rows added and not yet written.
    bool flush();
    // After a failed add or flush, the column and the value a message names: those of a value that is no
    // finite number, else `column` (its position) of the first row that did not go in.
    std::pair<std::string, data::Value> failure(std::size_t column) const;

private:
    std::string sql(std::size_t rows) const;

    data::Database& m_db;
    std::string m_head;
    std::string m_tuple;
    std::vector<std::string> m_names;
    std::size_t m_columns;
    std::size_t m_rows;
    std::vector<data::Value> m_values;
    // The statement of a full batch, once prepared.
    std::optional<vb::Expected<data::CachedStatement>> m_full;
    // The place and value of a refused value that is no finite number.
    std::optional<std::pair<std::size_t, data::Value>> m_unstorable;
};

} // namespace calcstore
