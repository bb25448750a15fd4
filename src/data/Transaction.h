#pragma once

#include "data/SqliteError.h"
#include "vb/Status.h"

#include <functional>

namespace data {

class Database;
class DataErrors;

// One transaction on a database, as an RAII guard. Transactions nest: the outermost one begins and commits
// the database transaction, inner ones are savepoints that commit into it or roll back on their own. A
// guard that is neither committed nor rolled back rolls back when it ends. Guards end in reverse order of
// their creation.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Whether the transaction began; a failed begin makes commit fail too.
    const vb::Status& status() const { return m_begin; }
    // Keeps the changes; a commit that fails undoes them (commitFailure() then says how it failed).
    vb::Status commit();
    void rollback();
    SqliteFailure commitFailure() const { return m_commitFailure; }

private:
    Database& m_db;
    vb::Status m_begin;
    int m_level = 0;
    bool m_open = false;
    SqliteFailure m_commitFailure = SqliteFailure::Statement;
};

// Runs `writes` as one transaction on `db` (a savepoint of the transaction open there): kept when `writes`
// returns true, undone when it returns false. One commit costs one disk sync, where each write on its own
// costs one. Without an open database `writes` runs on its own. A transaction that cannot begin or commit
// shows the "Datenfehler" box with the database's text; the result is then false.
bool inOneTransaction(Database* db, const DataErrors& errors, const std::function<bool()>& writes);

} // namespace data
