/*
 * Turns the failure a connection last reported into a database error or a coarse cause. Both read
 * the code from the connection itself, so they must run before another call on it replaces that
 * code.
 */
#include "data/SqliteError.h"

#include "data/DatabaseError.h"

#include <sqlite3.h>

namespace data {

namespace {

bool aboutTheFile(int code) {
    // An extended code keeps its primary code in the low byte: SQLITE_IOERR_READ is 266, and 266 &
    // 0xFF is 10, SQLITE_IOERR.
    switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_NOTADB:
    case SQLITE_PERM:
        return true;
    default:
        return false;
    }
}

} // namespace

vb::Error sqliteError(sqlite3* db) {
    return sqliteError(db, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(SQLITE_MISUSE));
}

vb::Error sqliteError(sqlite3* db, const std::string& message) {
    const char* file = db != nullptr ? sqlite3_db_filename(db, "main") : nullptr;
    // An in-memory or temporary database has no file name to report.
    if (db == nullptr || file == nullptr || *file == '\0' || !aboutTheFile(sqlite3_extended_errcode(db))) {
        return databaseError(message);
    }
    return databaseFileError(message, file);
}

SqliteFailure sqliteFailure(sqlite3* db) {
    if (db == nullptr) {
        return SqliteFailure::Statement;
    }
    const int code = sqlite3_extended_errcode(db);
    // Tested first because aboutTheFile counts SQLITE_FULL as well.
    if ((code & 0xFF) == SQLITE_FULL) {
        return SqliteFailure::DiskFull;
    }
    return aboutTheFile(code) ? SqliteFailure::File : SqliteFailure::Statement;
}

} // namespace data
