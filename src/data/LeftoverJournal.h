#pragma once

#include <string>

namespace platform {
class FileSystem;
}

namespace data {

// The rollback journal ("<database>-journal") a writer that was killed left beside a database file. One
// that holds the writer's undo (a hot journal: the writer had begun to change the file) is rolled back into
// the file; one that holds none (the writer died before it changed the file, so its header was never
// completed) is of no use and is removed, since SQLite leaves such a journal where it is for ever. Either
// way, no journal stays and the file holds the last committed content.
class LeftoverJournal {
public:
    static std::string pathOf(const std::string& database) { return database + "-journal"; }

    // Settles the journal of `database` under an exclusive lock, so that a journal another connection is
    // using is never touched; with such a connection (waited for up to `busyTimeoutMs`), a file that is no
    // database, or none there, nothing is changed. True when no journal is left. The journal is looked for
    // and removed through `fs`.
    static bool settle(const std::string& database, platform::FileSystem& fs, int busyTimeoutMs);
};

} // namespace data
