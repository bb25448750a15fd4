#include "data/LeftoverJournal.h"

#include "data/Database.h"
#include "platform/FileSystem.h"

namespace data {

bool LeftoverJournal::settle(const std::string& database, platform::FileSystem& fs, int busyTimeoutMs) {
    const std::string journal = pathOf(database);
    if (!fs.fileExists(journal)) {
        return true;
    }
    // Opening reads the file, which rolls a hot journal back (and removes it).
    auto opened = Database::open(database);
    if (!opened) {
        return false;
    }
    Database& db = *opened.value();
    db.busyTimeout(busyTimeoutMs);
    // Under the exclusive lock no other connection is writing: a journal still there belongs to nobody.
    if (!db.exec("BEGIN EXCLUSIVE")) {
        return false;
    }
    (void)fs.deleteFile(journal);
    (void)db.exec("ROLLBACK");
    return !fs.fileExists(journal);
}

} // namespace data
