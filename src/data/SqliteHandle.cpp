/*
 * Passes ownership of a connection on by exchanging the pointer for null, so a handle that gave it
 * away or closed it has nothing left to close, and close() may run repeatedly.
 */
#include "data/SqliteHandle.h"

#include <sqlite3.h>

#include <utility>

namespace data {

SqliteHandle::SqliteHandle(SqliteHandle&& other) noexcept : m_db(std::exchange(other.m_db, nullptr)) {}

SqliteHandle& SqliteHandle::operator=(SqliteHandle&& other) noexcept {
    if (this != &other) {
        close();
        m_db = std::exchange(other.m_db, nullptr);
    }
    return *this;
}

int SqliteHandle::open(const std::string& path, int flags, const char* vfs) {
    // sqlite3_open_v2 overwrites m_db, so a connection still held here would be lost unclosed.
    close();
    return sqlite3_open_v2(path.c_str(), &m_db, flags, vfs);
}

int SqliteHandle::close() {
    return sqlite3_close_v2(std::exchange(m_db, nullptr));
}

void SqliteHandle::busyTimeout(int milliseconds) {
    sqlite3_busy_timeout(m_db, milliseconds);
}

std::string SqliteHandle::message(int code) const {
    return m_db != nullptr ? sqlite3_errmsg(m_db) : sqlite3_errstr(code);
}

sqlite3_file* SqliteHandle::mainFile() const {
    sqlite3_file* file = nullptr;
    // SQLite marks a file that is not open by a null pMethods.
    if (m_db == nullptr ||
        sqlite3_file_control(m_db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
        file == nullptr || file->pMethods == nullptr) {
        return nullptr;
    }
    return file;
}

} // namespace data
