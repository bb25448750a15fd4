/*
 * Maps nested guards to numbered SQLite savepoints, with the depth kept in the Database they
 * share. A guard raises the depth when it begins and sets it back when it ends, so an inner guard
 * must end before the outer one. inOneTransaction wraps a callback in such a guard.
 */
#include "data/Transaction.h"

#include "data/DataErrors.h"
#include "data/Database.h"
#include "data/DatabaseError.h"

#include <string>

namespace data {

namespace {

std::string savepointName(int level) {
    return "velk_tx" + std::to_string(level);
}

} // namespace

Transaction::Transaction(Database& db) : m_db(db) {
    // At depth 0 this guard becomes velk_tx1 and one opened inside it velk_tx2. Outside a
    // transaction, SAVEPOINT starts one, and releasing that outermost savepoint commits it.
    m_level = m_db.m_depth + 1;
    m_begin = m_db.exec("SAVEPOINT " + savepointName(m_level));
    if (m_begin.ok()) {
        m_db.m_depth = m_level;
        m_open = true;
    }
}

Transaction::~Transaction() {
    rollback();
}

vb::Status Transaction::commit() {
    if (!m_open) {
        return m_begin.ok() ? vb::Status(databaseError("Die Transaktion ist bereits beendet.")) : m_begin;
    }
    vb::Status st = m_db.exec("RELEASE " + savepointName(m_level));
    if (!st.ok()) {
        // Asked before the rollback, which may fail on its own (SQLite may have rolled back already).
        m_commitFailure = m_db.lastFailure();
        // A RELEASE that fails can leave the savepoint open, so it is undone here.
        rollback();
        return st;
    }
    m_open = false;
    m_db.m_depth = m_level - 1;
    return {};
}

void Transaction::rollback() {
    if (!m_open) {
        return;
    }
    // ROLLBACK TO undoes the changes but leaves the savepoint on SQLite's stack; RELEASE removes
    // it.
    const std::string name = savepointName(m_level);
    (void)m_db.exec("ROLLBACK TO " + name + "; RELEASE " + name);
    m_open = false;
    m_db.m_depth = m_level - 1;
}

bool inOneTransaction(Database* db, const DataErrors& errors, const std::function<bool()>& writes) {
    if (db == nullptr || !db->isOpen()) {
        return writes();
    }
    Transaction tx(*db);
    if (!tx.status()) {
        errors.message(vb::errorBoxText(tx.status().error()));
        return false;
    }
    if (!writes()) {
        tx.rollback();
        return false;
    }
    if (auto committed = tx.commit(); !committed) {
        errors.message(vb::errorBoxText(committed.error()));
        return false;
    }
    return true;
}

} // namespace data
