/*
 * Runs SQLite's quick check and sorts the outcome into three: sound, damaged with a message, or
 * impossible to examine. Both public forms end in quickCheck; the one for a path first opens its
 * own read-only connection, the other uses the caller's.
 */
#include "data/DatabaseIntegrity.h"

#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/JournalBlindVfs.h"
#include "data/SqliteHandle.h"

#include <sqlite3.h>

namespace data {

namespace {

// Codes that say the file's content is no sound database, rather than that it could not be read.
bool isDamage(int code) {
    // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xFF is 11, SQLITE_CORRUPT.
    return (code & 0xFF) == SQLITE_CORRUPT || (code & 0xFF) == SQLITE_NOTADB;
}

vb::Expected<Damage> quickCheck(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &stmt, nullptr);
    std::string finding;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            finding = text != nullptr ? text : "";
        }
    }
    // Taken before the statement is finalised, which can change the connection's error state.
    const std::string message = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    if (rc == SQLITE_ROW) {
        return finding == "ok" ? Damage() : Damage(finding);
    }
    if (isDamage(rc)) {
        return Damage(message);
    }
    // What is left, such as a lock, says nothing about the content.
    const char* file = sqlite3_db_filename(db, "main");
    return databaseFileError(message, file != nullptr ? file : "");
}

} // namespace

vb::Expected<Damage> damageOf(const std::string& path, int busyTimeoutMs) {
    SqliteHandle db;
    if (const int rc = db.open(path, SQLITE_OPEN_READONLY, journalBlindVfs()); rc != SQLITE_OK) {
        return databaseFileError(db.message(rc), path);
    }
    db.busyTimeout(busyTimeoutMs);
    return quickCheck(db.get());
}

vb::Expected<Damage> damageOf(Database& db) {
    if (!db.isOpen()) {
        return databaseError("Die Datenbank ist geschlossen.");
    }
    return quickCheck(db.handle());
}

} // namespace data
