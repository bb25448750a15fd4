#pragma once

#include "data/JournalPlayback.h"

#include <cstdint>
#include <fstream>
#include <string>

struct sqlite3;
struct sqlite3_file;
struct sqlite3_vfs;

namespace data {

class SqliteHandle;

// A database file as the rollback of its journal would leave it, read without writing anything and without
// a copy: the pages the journal holds are read from the journal, the rest from the file, and the file's size
// is the one the rollback gives it. A connection opened on it (read-only) can run SQLite's checks on the
// rolled-back database before the rollback is made.
//
// The file is read through `file`, the handle of the connection that holds it locked (a second handle on the
// file would drop that connection's locks when it closed); `size` is its size now. The view lives while its
// connections do.
class RolledBackView {
public:
    RolledBackView(sqlite3_file& file, std::int64_t size, const std::string& journal,
                   JournalPlayback playback);
    ~RolledBackView();
    RolledBackView(const RolledBackView&) = delete;
    RolledBackView& operator=(const RolledBackView&) = delete;

    // Opens a read-only connection on the view as `database` (the file's path, for SQLite's messages).
    int open(SqliteHandle& db, const std::string& database);

    // Reads `count` bytes at `at` of the rolled-back file; SQLite's short-read code past its end.
    int read(void* bytes, int count, std::int64_t at);
    std::int64_t size() const { return m_sizeAfter; }

private:
    sqlite3_file& m_file;
    std::int64_t m_size;
    std::ifstream m_journal;
    JournalPlayback m_playback;
    std::int64_t m_sizeAfter;
    std::string m_vfsName;
    sqlite3_vfs* m_vfs = nullptr;
};

} // namespace data
