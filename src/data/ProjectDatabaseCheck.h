#pragma once

#include "data/Database.h"
#include "vb/Expected.h"

#include <string>

namespace platform {
class FileSystem;
}

namespace data {

// Whether the file `path` is a project database: an SQLite database that holds every data-set table. False
// for an empty file, a file that is no SQLite database and a database without those tables; a failure when
// the file cannot be examined (missing, locked by another user: "database is locked", unreadable), naming the
// file. Opening it settles a journal an interrupted writer left beside it. Another user's lock is waited for
// up to `busyTimeoutMs`. Whether the file is there and empty, `fs` says.
vb::Expected<bool> isProjectDatabase(const std::string& path, const platform::FileSystem& fs,
                                     int busyTimeoutMs = Database::kBusyTimeoutMs);

} // namespace data
