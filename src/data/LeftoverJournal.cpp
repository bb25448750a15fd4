#include "data/LeftoverJournal.h"

#include "data/Database.h"
#include "data/JournalBlindVfs.h"
#include "data/JournalOwnership.h"
#include "data/SqliteHandle.h"
#include "platform/FileSystem.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>

namespace data {

namespace {

constexpr int kMaxSetAsideNumber = 999;

// SQLite plays a journal back only when its first byte is set: the header of one without undo was never
// completed.
bool holdsUndo(const std::string& journal) {
    std::ifstream in(std::filesystem::u8path(journal), std::ios::binary);
    char first = 0;
    return in.get(first) && first != 0;
}

// A free name for a foreign journal beside it: "<journal>.fremd", "<journal>.fremd_2", ...
std::string setAsideName(const std::string& journal, const platform::FileSystem& fs) {
    for (int number = 1; number <= kMaxSetAsideNumber; ++number) {
        const std::string name = journal + ".fremd" + (number == 1 ? "" : "_" + std::to_string(number));
        if (!fs.entryExists(name)) {
            return name;
        }
    }
    return {};
}

LeftoverJournal::Result failed(std::string detail) {
    return {LeftoverJournal::Outcome::Failed, {}, std::move(detail)};
}

// The file's own journal: SQLite rolls it back when a connection first reads the file; one left without
// undo is removed under the exclusive lock.
LeftoverJournal::Result rollBack(const std::string& database, platform::FileSystem& fs, int busyTimeoutMs) {
    const std::string journal = LeftoverJournal::pathOf(database);
    auto opened = Database::open(database);
    if (!opened) {
        return failed(opened.error().description);
    }
    Database& db = *opened.value();
    db.busyTimeout(busyTimeoutMs);
    if (!db.exec("BEGIN EXCLUSIVE")) {
        return {LeftoverJournal::Outcome::InUse, {}, {}};
    }
    if (fs.fileExists(journal)) {
        (void)fs.deleteFile(journal);
    }
    (void)db.exec("ROLLBACK");
    return fs.fileExists(journal) ? failed("Das Journal " + journal + " kann nicht entfernt werden.")
                                  : LeftoverJournal::Result{LeftoverJournal::Outcome::Settled, {}, {}};
}

} // namespace

LeftoverJournal::Result LeftoverJournal::settle(const std::string& database, platform::FileSystem& fs,
                                                int busyTimeoutMs) {
    const std::string journal = pathOf(database);
    if (!fs.fileExists(journal)) {
        return {};
    }
    // Under the exclusive lock nobody writes the file: the journal belongs to no live transaction. The
    // connection does not see the journal, so taking the lock plays nothing back.
    SqliteHandle blind;
    if (const int rc = blind.open(database, SQLITE_OPEN_READWRITE, journalBlindVfs()); rc != SQLITE_OK) {
        return failed(blind.message(rc));
    }
    blind.busyTimeout(busyTimeoutMs);
    if (const int rc = sqlite3_exec(blind.get(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        rc != SQLITE_OK) {
        if ((rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED) {
            return {Outcome::InUse, {}, {}};
        }
        return failed(blind.message(rc));
    }
    if (!holdsUndo(journal)) {
        (void)fs.deleteFile(journal);
        return fs.fileExists(journal) ? failed("Das Journal " + journal + " kann nicht entfernt werden.")
                                      : Result{Outcome::Settled, {}, {}};
    }
    const JournalOwner owner = journalOwner(blind.get(), database, journal);
    std::string kept;
    if (owner == JournalOwner::Foreign) {
        kept = setAsideName(journal, fs);
        if (!kept.empty() && !fs.moveFile(journal, kept)) {
            kept.clear();
        }
    }
    (void)sqlite3_exec(blind.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    blind.close();
    switch (owner) {
    case JournalOwner::Own:
        // Another connection may roll it back first once the lock is gone: it is the file's own.
        return rollBack(database, fs, busyTimeoutMs);
    case JournalOwner::Foreign:
        return kept.empty() ? failed("Das Journal " + journal + " kann nicht beiseitegelegt werden.")
                            : Result{Outcome::SetAside, kept, {}};
    case JournalOwner::Unknown:
        break;
    }
    return failed("Das Journal " + journal + " kann nicht geprüft werden.");
}

} // namespace data
