#pragma once

#include <string>

struct sqlite3;
struct sqlite3_file;

namespace data {

// The one owner of an SQLite connection handle in the program: whoever opens a connection holds it in one of
// these, so it is closed on every way out. It closes with sqlite3_close_v2, so statements still unfinalised
// end the connection when they are finalised. Move-only; a moved-from or default handle holds nothing.
class SqliteHandle {
public:
    SqliteHandle() = default;
    ~SqliteHandle() { close(); }
    SqliteHandle(SqliteHandle&& other) noexcept;
    SqliteHandle& operator=(SqliteHandle&& other) noexcept;
    SqliteHandle(const SqliteHandle&) = delete;
    SqliteHandle& operator=(const SqliteHandle&) = delete;

    // Opens `path` with the sqlite3_open_v2 `flags` through the VFS named `vfs` (nullptr: the default),
    // closing what the handle held; SQLite's result code. A failed open may still leave a connection in the
    // handle, which carries SQLite's message for it.
    int open(const std::string& path, int flags, const char* vfs = nullptr);
    // Closes the connection; SQLite's result code (SQLITE_OK also when the handle held nothing).
    int close();

    sqlite3* get() const { return m_db; }
    // The connection's own handle on its main database file (which SQLite opens with the connection); null
    // without one. Reading through it keeps the connection's locks, which a second handle on the file would
    // drop when it closed.
    sqlite3_file* mainFile() const;
    explicit operator bool() const { return m_db != nullptr; }
    // How long the connection waits for another connection's lock.
    void busyTimeout(int milliseconds);
    // SQLite's message for the connection's last failure, or its text for `code` when there is no
    // connection.
    std::string message(int code) const;

private:
    sqlite3* m_db = nullptr;
};

} // namespace data
