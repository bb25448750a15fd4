#include "data/InPlaceBackup.h"

#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/SqliteHandle.h"
#include "platform/FileSystem.h"

#include <sqlite3.h>

namespace data {

namespace {

std::uint32_t bigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24U) | (std::uint32_t{bytes[1]} << 16U) |
           (std::uint32_t{bytes[2]} << 8U) | std::uint32_t{bytes[3]};
}

} // namespace

std::optional<ContentStamp> InPlaceBackup::stampOf(sqlite3* db) {
    sqlite3_file* file = nullptr;
    if (db == nullptr || sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
        file == nullptr || file->pMethods == nullptr) {
        return std::nullopt;
    }
    // Bytes 24 to 27 of the header hold the change counter, 28 to 31 the size in pages; an empty file reads
    // as zeros.
    unsigned char header[8] = {};
    const int rc = file->pMethods->xRead(file, header, sizeof header, 24);
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) {
        return std::nullopt;
    }
    return ContentStamp{bigEndian(header), bigEndian(header + 4)};
}

vb::Expected<InPlaceBackup::Result> InPlaceBackup::write(Database& source, const std::string& target,
                                                         const platform::FileSystem& fs,
                                                         const std::optional<ContentStamp>& expected,
                                                         int busyTimeoutMs, bool create) {
    if (!source.isOpen()) {
        return databaseError("Die Datenbank ist geschlossen.");
    }
    const bool exists = fs.fileExists(target);
    if (!exists && !create) {
        Result gone;
        gone.missing = true;
        return gone;
    }
    // The target's connection, closed on every way out.
    SqliteHandle dest;
    const int flags = SQLITE_OPEN_READWRITE | (exists ? 0 : SQLITE_OPEN_CREATE);
    if (const int rc = dest.open(target, flags); rc != SQLITE_OK) {
        return databaseFileError(sqlite3_errstr(rc), target);
    }
    dest.busyTimeout(busyTimeoutMs);
    // SQLite opens a write-protected file for reading only, without a word.
    if (sqlite3_db_readonly(dest.get(), "main") == 1) {
        return databaseFileError(sqlite3_errstr(SQLITE_READONLY), target);
    }
    sqlite3_backup* backup = sqlite3_backup_init(dest.get(), "main", source.handle(), "main");
    if (backup == nullptr) {
        return databaseFileError(sqlite3_errmsg(dest.get()), target);
    }
    // The first step copies nothing: it takes the target's write lock (waiting for another writer), after
    // rolling back a journal an interrupted writer left behind. Under that lock the stamp is the content the
    // copy replaces.
    int rc = sqlite3_backup_step(backup, 0);
    if ((rc & 0xFF) == SQLITE_NOTADB || (rc & 0xFF) == SQLITE_CORRUPT) {
        sqlite3_backup_finish(backup);
        Result unreadable;
        unreadable.unreadable = sqlite3_errstr(rc);
        return unreadable;
    }
    std::optional<ContentStamp> found;
    if (rc == SQLITE_OK) {
        found = stampOf(dest.get());
        if (!found) {
            rc = SQLITE_IOERR;
        }
    }
    if (rc == SQLITE_OK && expected && *found != *expected) {
        // Nothing written yet: finishing rolls the empty write transaction back.
        sqlite3_backup_finish(backup);
        return Result{false, *found};
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_backup_step(backup, -1);
    }
    const int finished = sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        return databaseFileError(sqlite3_errstr(rc == SQLITE_OK ? finished : rc), target);
    }
    // The commit raised the counter the target had under the lock by one. The lock is gone by now, so the
    // header read here might already show a later writer; the stamp keeps the counter of this copy, and
    // such a writer shows up as a difference at the next comparison.
    const auto after = stampOf(dest.get());
    return Result{true, ContentStamp{found->changeCounter + 1, after ? after->pages : 0}};
}

} // namespace data
