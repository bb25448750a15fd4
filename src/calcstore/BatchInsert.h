#pragma once

#include "data/BoundRow.h"
#include "data/Database.h"
#include "data/Value.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace calcstore {

// Writes a known number of rows to one table with multi-row INSERT statements: many rows per statement cost
// much less than a statement per row. Each row's values are bound straight to the statement's parameters
// as they come (data::BoundRow), and a statement runs when its last row is bound; the statement of a full
// batch is prepared once, the rows after the last full batch go in one statement of their own. Rows reach the
// table in the order added.
class BatchInsert {
public:
    BatchInsert(data::Database& db, const std::string& table, std::vector<std::string> columns,
                std::size_t rows, std::size_t rowsPerStatement = 64);

    // Adds the next row: `bind(data::BoundRow&)` gives its values, one per column in the order of the
    // columns. False when a value is no finite number or SQLite refuses the row or its statement.
    template <typename Bind> bool add(const Bind& bind) {
        data::Statement* statement = m_rowInBatch > 0 ? m_statement : batchStatement();
        if (!statement) {
            return false;
        }
        data::BoundRow row(*statement, m_rowInBatch * m_columns + 1);
        bind(row);
        if (!row.ok() || row.count() != m_columns) {
            return refused(row);
        }
        ++m_added;
        return static_cast<std::size_t>(++m_rowInBatch) < m_batchRows || runBatch();
    }

    // After a failed add: the first row that did not go in (counted from 0, in the order added).
    std::size_t firstUnstored() const { return m_batchStart; }
    // After a failed add: the column (counted from 0) and the value of a value that is no finite number.
    const std::optional<std::pair<std::size_t, data::Value>>& unstorable() const { return m_unstorable; }
    // After a failed add: SQLite's reason where it refused a statement, and how it failed.
    struct Failure {
        data::SqliteFailure kind = data::SqliteFailure::Statement;
        vb::Error error;
    };
    const std::optional<Failure>& failure() const { return m_failure; }

private:
    // The statement of the batch the next row begins, prepared; nothing when it cannot be prepared.
    data::Statement* batchStatement();
    // A row not bound whole: false, with the value that is no finite number where that is why. A row short
    // of a value would leave the parameter as the row before bound it.
    bool refused(const data::BoundRow& row);
    // Runs the statement of the batch whose last row is bound.
    bool runBatch();
    // False, keeping SQLite's reason for `failed`.
    bool failed(const vb::Error& error);
    std::string sql(std::size_t rows) const;

    data::Database& m_db;
    std::string m_head;
    std::string m_tuple;
    int m_columns;
    std::size_t m_rows;
    std::size_t m_rowsPerStatement;
    // The rows added so far, the first row of the batch being bound and its row count.
    std::size_t m_added = 0;
    std::size_t m_batchStart = 0;
    int m_rowInBatch = 0;
    std::size_t m_batchRows = 0;
    std::optional<vb::Expected<data::CachedStatement>> m_full;
    std::optional<vb::Expected<data::CachedStatement>> m_rest;
    data::Statement* m_statement = nullptr;
    std::optional<std::pair<std::size_t, data::Value>> m_unstorable;
    std::optional<Failure> m_failure;
};

} // namespace calcstore
