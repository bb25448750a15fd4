#pragma once

#include "data/Value.h"
#include "vb/Expected.h"
#include "vb/Status.h"

#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace data {

// One prepared SQL statement. Parameters are bound by position (from 1); values never enter the SQL text.
// A statement is reset before every use by its owner (Database::prepare hands out reset statements).
class Statement {
public:
    Statement(sqlite3* db, sqlite3_stmt* stmt, std::string sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    const std::string& sql() const { return m_sql; }

    vb::Status bind(int index, const Value& value);
    // Binds the values to parameters 1, 2, ...
    vb::Status bindAll(const std::vector<Value>& values);
    // Steps once: true when a row is ready, false when the statement is done.
    vb::Expected<bool> step();
    // Back to the start with every parameter cleared.
    void reset();

    // Runs the statement to its end and makes it ready to run again, keeping its parameters: a writer that
    // binds every parameter before each run spares clearing them.
    vb::Status run();

    int columnCount() const;
    std::string columnName(int index) const;
    Value column(int index) const;

    // Runs the statement to its end (for statements without rows).
    vb::Status execute(const std::vector<Value>& params = {});
    // Runs the statement and collects every row.
    vb::Expected<std::vector<std::vector<Value>>> query(const std::vector<Value>& params = {});

private:
    // Binds a row's values straight to the statement's parameters.
    friend class BoundRow;

    sqlite3* m_db;
    sqlite3_stmt* m_stmt;
    std::string m_sql;
};

} // namespace data
