/*
 * Builds the text of a multi-row INSERT from a head and a one-row tuple, and groups the rows that
 * add() binds into batches. The first row of a batch gets its statement from batchStatement(), and
 * runBatch() executes it once the last row is bound. What went wrong is kept in m_unstorable or
 * m_failure for the caller to read.
 */
#include "calcstore/BatchInsert.h"

#include <algorithm>
#include <utility>

namespace calcstore {

BatchInsert::BatchInsert(data::Database& db, const std::string& table, std::vector<std::string> columns,
                         std::size_t rows, std::size_t rowsPerStatement)
    : m_db(db), m_columns(static_cast<int>(columns.size())), m_rows(rows),
      m_rowsPerStatement(std::max<std::size_t>(rowsPerStatement, 1)) {
    m_head = "INSERT INTO [" + table + "] (";
    m_tuple = "(";
    for (const std::string& column : columns) {
        const bool first = m_tuple.size() == 1;
        m_head += (first ? "[" : ",[") + column + "]";
        m_tuple += first ? "?" : ",?";
    }
    m_head += ") VALUES ";
    m_tuple += ")";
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

data::Statement* BatchInsert::batchStatement() {
    m_batchStart = m_added;
    // With 150 rows and 64 per statement the batches hold 64, 64 and 22 rows. The inner min keeps
    // the unsigned difference from wrapping below zero.
    m_batchRows = std::min(m_rowsPerStatement, m_rows - std::min(m_added, m_rows));
    if (m_batchRows == 0) {
        return nullptr; // more rows than announced
    }
    auto& statement = m_batchRows == m_rowsPerStatement ? m_full : m_rest;
    // A full batch reuses its prepared statement; the shorter one is prepared when its batch
    // begins, since its text depends on the rows left.
    if (!statement || &statement == &m_rest) {
        statement.emplace(m_db.prepare(sql(m_batchRows)));
    }
    m_statement = *statement ? &***statement : nullptr;
    if (!m_statement) {
        (void)failed((*statement).error());
    }
    return m_statement;
}

bool BatchInsert::refused(const data::BoundRow& row) {
    if (row.unstorable()) {
        m_unstorable = row.unstorable();
    }
    return false;
}

bool BatchInsert::runBatch() {
    m_rowInBatch = 0;
    const vb::Status ran = m_statement->run();
    return ran.ok() || failed(ran.error());
}

bool BatchInsert::failed(const vb::Error& error) {
    m_failure = Failure{m_db.lastFailure(), error};
    return false;
}

} // namespace calcstore
