#pragma once

#include "vb/Expected.h"

#include <cstdint>
#include <optional>
#include <string>

struct sqlite3;

namespace platform {
class FileSystem;
}

namespace data {

class Database;

// What a database file's header says about its content: SQLite's file change counter, which every committed
// write raises, and the size in pages. Two equal stamps of one file mean nobody wrote to it in between (in
// the rollback-journal mode the program's databases use).
struct ContentStamp {
    std::uint32_t changeCounter = 0;
    std::uint32_t pages = 0;
    bool operator==(const ContentStamp&) const = default;
};

// Copies a database into an existing database file in place, through SQLite's online backup, under the
// target's own locks: the target is never renamed or replaced, so another connection that has it open keeps a
// valid file, a writer holding it is waited for, and a journal another process left behind is rolled back
// before anything is written (a rename would let that journal roll back into the new content later).
class InPlaceBackup {
public:
    struct Result {
        // True: the target now holds the source; `stamp` is the target's stamp after the copy. False: the
        // target's stamp differed from the expected one and nothing was written; `stamp` is the one found.
        bool written = false;
        ContentStamp stamp;
        // Not written because the target is missing (and was not to be created): nothing was created.
        bool missing = false;
        // Not written because the target is no database SQLite can read (SQLite's finding, such as "file is
        // not a database"): nothing was written.
        std::optional<std::string> unreadable = std::nullopt;
    };

    // The stamp of the main database of `db`, read through the connection's own file handle (a second handle
    // on the file would drop the connection's locks when it closes). Consistent only while the connection
    // holds a lock on the file. Nothing when the file cannot be read.
    static std::optional<ContentStamp> stampOf(sqlite3* db);

    // Writes `source` into the database file `target`. A missing target (as `fs` sees it) is created only
    // with `create`; otherwise nothing is written or created and the result says it is missing. With
    // `expected` given, the copy is made only when the target's stamp, read under the write lock, equals it.
    // A writer on the target is waited for up to `busyTimeoutMs`; then the copy fails with "database is
    // locked" and the target's path, and the target keeps its content. A write-protected target fails before
    // anything is written.
    static vb::Expected<Result> write(Database& source, const std::string& target,
                                      const platform::FileSystem& fs,
                                      const std::optional<ContentStamp>& expected, int busyTimeoutMs,
                                      bool create = false);
};

} // namespace data
