#include "data/ProjectDatabaseCheck.h"

#include "data/DataSetTables.h"
#include "data/DatabaseError.h"
#include "data/SqliteHandle.h"
#include "platform/FileSystem.h"
#include "vb/VbString.h"

#include <sqlite3.h>

#include <algorithm>
#include <set>

namespace data {

namespace {

// The names of the tables in the database `path`, in upper case; SQLITE_NOTADB for a file that is no
// database.
int tableNames(const std::string& path, int busyTimeoutMs, std::set<std::string>& names) {
    SqliteHandle db;
    int rc = db.open(path, SQLITE_OPEN_READWRITE);
    if (rc == SQLITE_OK) {
        db.busyTimeout(busyTimeoutMs);
        sqlite3_stmt* stmt = nullptr;
        rc = sqlite3_prepare_v2(db.get(), "SELECT name FROM sqlite_master WHERE type='table'", -1, &stmt,
                                nullptr);
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW) {
                names.insert(vb::UCase(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))));
            }
        }
        sqlite3_finalize(stmt);
        rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    return rc;
}

} // namespace

vb::Expected<bool> isProjectDatabase(const std::string& path, const platform::FileSystem& fs,
                                     int busyTimeoutMs) {
    if (!fs.fileExists(path)) {
        return databaseError("Die Datei '" + path + "' wurde nicht gefunden.");
    }
    // SQLite takes an empty file for an empty database; it holds no tables either way.
    if (fs.fileSize(path) == std::uintmax_t{0}) {
        return false;
    }
    std::set<std::string> names;
    const int rc = tableNames(path, busyTimeoutMs, names);
    if (rc == SQLITE_NOTADB) {
        return false;
    }
    if (rc != SQLITE_OK) {
        return databaseFileError(sqlite3_errstr(rc), path);
    }
    return std::all_of(TABELLEN.begin(), TABELLEN.end(),
                       [&names](const char* table) { return names.count(table) != 0; });
}

} // namespace data
