#pragma once

#include "data/SqliteError.h"
#include "data/SqliteHandle.h"
#include "data/Statement.h"
#include "vb/Expected.h"
#include "vb/Status.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace data {

class Database;

// A prepared statement lent from a database's statement cache. It goes back to the cache (reset) when the
// lease ends; a statement whose SQL is already lent out is prepared afresh, so nested use is safe.
class CachedStatement {
public:
    CachedStatement(CachedStatement&&) noexcept = default;
    CachedStatement& operator=(CachedStatement&&) noexcept = default;
    ~CachedStatement();

    Statement& operator*() const { return *m_stmt; }
    Statement* operator->() const { return m_stmt.get(); }

private:
    friend class Database;
    struct Cache;
    CachedStatement(std::unique_ptr<Statement> stmt, std::weak_ptr<Cache> cache)
        : m_stmt(std::move(stmt)), m_cache(std::move(cache)) {}
    std::unique_ptr<Statement> m_stmt;
    std::weak_ptr<Cache> m_cache;
};

// One SQLite database file (the program keeps the original .mdb file names). Opened for the whole run by its
// owner and shared (std::shared_ptr) with everything that reads or writes it, so that no user can hold a
// connection the owner has closed. Single-threaded, like the rest of the program.
class Database {
public:
    enum class Mode {
        OpenExisting, // the file must exist and be a database
        OpenOrCreate, // creates an empty database when the file is missing
        ReadOnly,     // the file must exist; nothing is written
    };
    // How long a connection waits for another connection's lock before it reports "database is locked".
    static constexpr int kBusyTimeoutMs = 5000;

    static vb::Expected<std::shared_ptr<Database>> open(const std::string& path,
                                                        Mode mode = Mode::OpenExisting);
    // Copies the database file `from` to `to` as backupTo does (the working copy and Save use this).
    static vb::Status copyDatabase(const std::string& from, const std::string& to);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Finalises the cached statements and closes the file; later calls fail. Statements still lent out
    // are finalised when their leases end.
    void close();
    bool isOpen() const { return static_cast<bool>(m_db); }
    const std::string& path() const { return m_path; }

    // Runs one or more SQL statements without parameters (schema, pragmas, VACUUM).
    vb::Status exec(const std::string& sql);
    // A prepared statement for `sql`, reset and ready for binding.
    vb::Expected<CachedStatement> prepare(const std::string& sql);
    // Prepares, binds and runs a statement without rows / collects the rows of a query.
    vb::Status execute(const std::string& sql, const std::vector<Value>& params = {});
    vb::Expected<std::vector<std::vector<Value>>> query(const std::string& sql,
                                                        const std::vector<Value>& params = {});

    // Writes a consistent copy of the whole database to `target` through SQLite's online backup: into a
    // temporary file beside the target first, renamed over the target only when the copy is complete, so a
    // failed copy never leaves a half-written file.
    vb::Status backupTo(const std::string& target);
    // Writes the same copy straight into `file`, for a caller that puts the file in place itself. A failed
    // copy may leave a partial file behind: the caller removes it.
    vb::Status backupInto(const std::string& file);

    // How long this connection waits for another connection's lock (kBusyTimeoutMs from the open).
    void busyTimeout(int milliseconds) { m_db.busyTimeout(milliseconds); }

    // How the call that failed last on this connection failed; asked right after it.
    SqliteFailure lastFailure() const { return sqliteFailure(m_db.get()); }

    std::int64_t lastInsertRowid() const;
    int changes() const;
    sqlite3* handle() const { return m_db.get(); }

    // Transaction nesting, kept by Transaction.
    int transactionDepth() const { return m_depth; }

private:
    friend class Transaction;
    Database(SqliteHandle db, std::string path);
    vb::Error lastError() const;

    SqliteHandle m_db;
    std::string m_path;
    std::shared_ptr<CachedStatement::Cache> m_cache;
    int m_depth = 0;
};

} // namespace data
