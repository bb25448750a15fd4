/*
 * Runs one prepared statement: values are bound, rows are stepped through and columns are read
 * back as Value. execute() and query() share runToEnd, which binds, steps and finally clears
 * everything, while run() leaves the bindings in place for the next round. Failures are read from
 * the connection m_db, which therefore has to outlive the statement's use.
 */
#include "data/Statement.h"

#include "data/DatabaseError.h"
#include "data/SqliteError.h"

#include <sqlite3.h>

namespace data {

Statement::Statement(sqlite3* db, sqlite3_stmt* stmt, std::string sql)
    : m_db(db), m_stmt(stmt), m_sql(std::move(sql)) {}

Statement::~Statement() {
    sqlite3_finalize(m_stmt);
}

vb::Status Statement::bind(int index, const Value& value) {
    int rc = SQLITE_OK;
    switch (value.type()) {
    case Value::Type::Null:
        rc = sqlite3_bind_null(m_stmt, index);
        break;
    case Value::Type::Integer:
        rc = sqlite3_bind_int64(m_stmt, index, value.asInteger());
        break;
    case Value::Type::Real:
        rc = sqlite3_bind_double(m_stmt, index, value.asReal());
        break;
    case Value::Type::Text: {
        const std::string& text = value.asText();
        // SQLITE_TRANSIENT makes SQLite copy the text, so the Value may be gone before the
        // statement is stepped. The length is passed because the text may contain a zero byte.
        rc = sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        break;
    }
    }
    if (rc != SQLITE_OK) {
        return sqliteError(m_db);
    }
    return {};
}

vb::Status Statement::bindAll(const std::vector<Value>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        // SQLite counts parameters from 1, so values[0] goes to parameter 1. The first failure
        // ends the loop with the earlier parameters still bound.
        if (auto st = bind(static_cast<int>(i) + 1, values[i]); !st) {
            return st;
        }
    }
    return {};
}

vb::Expected<bool> Statement::step() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    return sqliteError(m_db);
}

vb::Status Statement::run() {
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) {
        // Rows are stepped over unread; the loop ends at SQLITE_DONE or at a failure.
        rc = sqlite3_step(m_stmt);
    }
    vb::Status status;
    if (rc != SQLITE_DONE) {
        // The error is taken before the reset, while the connection still reports this step.
        status = sqliteError(m_db);
    }
    sqlite3_reset(m_stmt);
    return status;
}

void Statement::reset() {
    // sqlite3_reset alone keeps the bound values, so they are cleared separately.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnCount() const {
    return sqlite3_column_count(m_stmt);
}

std::string Statement::columnName(int index) const {
    const char* name = sqlite3_column_name(m_stmt, index);
    // SQLite gives null when it has no name to return, and a std::string must not be built from
    // null.
    return name ? name : "";
}

Value Statement::column(int index) const {
    switch (sqlite3_column_type(m_stmt, index)) {
    case SQLITE_INTEGER:
        return Value(static_cast<std::int64_t>(sqlite3_column_int64(m_stmt, index)));
    case SQLITE_FLOAT:
        return Value(sqlite3_column_double(m_stmt, index));
    case SQLITE_NULL:
        return Value::null();
    // Text and blobs both end up here, as Value has no blob type. The text is fetched before its
    // size because sqlite3_column_text may convert the value, and the size must be that of the
    // converted form. An empty blob gives a null pointer with size 0.
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index));
        const int size = sqlite3_column_bytes(m_stmt, index);
        return Value(std::string(text ? text : "", static_cast<std::size_t>(size)));
    }
    }
}

namespace {

// Binds the parameters and steps to the end, calling onRow at every row; the statement is reset afterwards,
// whatever happened.
template <class OnRow> vb::Status runToEnd(Statement& stmt, const std::vector<Value>& params, OnRow onRow) {
    if (auto st = stmt.bindAll(params); !st) {
        stmt.reset();
        return st;
    }
    for (;;) {
        auto r = stmt.step();
        if (!r) {
            // The error is already held in r, so the reset cannot replace it.
            stmt.reset();
            return r.error();
        }
        if (!*r) {
            break;
        }
        onRow();
    }
    stmt.reset();
    return {};
}

} // namespace

vb::Status Statement::execute(const std::vector<Value>& params) {
    return runToEnd(*this, params, [] {});
}

vb::Expected<std::vector<std::vector<Value>>> Statement::query(const std::vector<Value>& params) {
    std::vector<std::vector<Value>> rows;
    // The column count is fixed for the whole run, so each row can reserve its space once.
    const int n = columnCount();
    auto st = runToEnd(*this, params, [&] {
        std::vector<Value> row;
        row.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            row.push_back(column(i));
        }
        rows.push_back(std::move(row));
    });
    if (!st) {
        // Rows collected before the failure are dropped.
        return st.error();
    }
    return rows;
}

} // namespace data
