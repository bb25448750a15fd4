#pragma once

#include "vb/Expected.h"

#include <optional>
#include <string>

namespace data {

class Database;

// What SQLite's quick check (PRAGMA quick_check) finds wrong with a database: nothing when it is sound,
// otherwise its first finding, or SQLite's message where the file cannot be read as a database at all ("file
// is not a database", "database disk image is malformed"). A failure where it cannot be examined (another
// user's lock outlasting the busy time-out, a file that cannot be read), naming the file.
using Damage = std::optional<std::string>;

// The file `path` as it lies on disk: a journal beside it is not played back (settle it first,
// LeftoverJournal.h). Another user's lock is waited for up to `busyTimeoutMs`.
vb::Expected<Damage> damageOf(const std::string& path, int busyTimeoutMs);
// The database an open connection works on.
vb::Expected<Damage> damageOf(Database& db);

} // namespace data
