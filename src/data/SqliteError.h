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

} // namespace data
