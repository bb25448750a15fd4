#pragma once

#include "vb/VbError.h"

#include <string>

struct sqlite3;

namespace data {

// The failure SQLite last reported on `db`, as a database error. A failure of the file itself (locked by
// another user, read-only, unreadable, no database, damaged, disk full) names the file: the user must know
// which one.
vb::Error sqliteError(sqlite3* db);
// The same for a failure given by its code or its message on the connection's file `path`.
vb::Error sqliteError(sqlite3* db, const std::string& message);

// How the failure SQLite last reported on `db` came about: in the statement or its values, in the file
// itself (locked, read-only, unreadable, damaged), or for want of room (SQLITE_FULL: the disk is full, or the
// database has reached its page limit). Asked right after the call that failed.
enum class SqliteFailure { Statement, File, DiskFull };
SqliteFailure sqliteFailure(sqlite3* db);

} // namespace data
