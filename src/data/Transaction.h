#pragma once

#include "vb/Status.h"

namespace data {

class Database;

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
    vb::Status commit();
    void rollback();

private:
    Database& m_db;
    vb::Status m_begin;
    int m_level = 0;
    bool m_open = false;
};

} // namespace data
