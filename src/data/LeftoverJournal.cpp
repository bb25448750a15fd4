#include "data/LeftoverJournal.h"

#include "data/Database.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace data {

bool LeftoverJournal::settle(const std::string& database, int busyTimeoutMs) {
    std::error_code ec;
    const std::filesystem::path journal = std::filesystem::u8path(pathOf(database));
    if (!std::filesystem::exists(journal, ec)) {
        return true;
    }
    // Opening reads the file, which rolls a hot journal back (and removes it).
    auto opened = Database::open(database);
    if (!opened) {
        return false;
    }
    Database& db = *opened.value();
    sqlite3_busy_timeout(db.handle(), busyTimeoutMs);
    // Under the exclusive lock no other connection is writing: a journal still there belongs to nobody.
    if (!db.exec("BEGIN EXCLUSIVE")) {
        return false;
    }
    std::filesystem::remove(journal, ec);
    (void)db.exec("ROLLBACK");
    return !std::filesystem::exists(journal, ec);
}

} // namespace data
