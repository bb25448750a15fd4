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

bool isBusy(int code) {
    return (code & 0xFF) == SQLITE_BUSY || (code & 0xFF) == SQLITE_LOCKED;
}

// SQLite's exclusive lock on a database file, taken through a connection's file handle the way SQLite takes
// it (shared, reserved, exclusive) and given up at the end of the scope. Another holder is waited for up to
// the busy time-out, as SQLite waits: with no lock held meanwhile, so that a writer can finish.
class ExclusiveLock {
public:
    ExclusiveLock(sqlite3_file& file, int busyTimeoutMs) : m_file(file) {
        constexpr int kPauseMs = 10;
        for (int waited = 0;; waited += kPauseMs) {
            for (const int level : {SQLITE_LOCK_SHARED, SQLITE_LOCK_RESERVED, SQLITE_LOCK_EXCLUSIVE}) {
                m_result = m_file.pMethods->xLock(&m_file, level);
                if (m_result != SQLITE_OK) {
                    break;
                }
            }
            if (m_result == SQLITE_OK) {
                return;
            }
            (void)m_file.pMethods->xUnlock(&m_file, SQLITE_LOCK_NONE);
            if ((m_result & 0xFF) != SQLITE_BUSY || waited >= busyTimeoutMs) {
                m_released = true;
                return;
            }
            sqlite3_sleep(kPauseMs);
        }
    }
    ~ExclusiveLock() { release(); }
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

    int result() const { return m_result; }
    // Gives the lock up (before the file's connection closes).
    void release() {
        if (!m_released) {
            (void)m_file.pMethods->xUnlock(&m_file, SQLITE_LOCK_NONE);
            m_released = true;
        }
    }

private:
    sqlite3_file& m_file;
    int m_result = SQLITE_OK;
    bool m_released = false;
};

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
    if (const auto begun = db.exec("BEGIN EXCLUSIVE"); !begun) {
        // A rollback that fails (the disk full after all) leaves the journal where it was.
        return isBusy(sqlite3_extended_errcode(db.handle()))
                   ? LeftoverJournal::Result{LeftoverJournal::Outcome::InUse, {}, {}}
                   : failed(begun.error().description);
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
    // connection does not see the journal, so taking the lock plays nothing back; it is taken on the file
    // itself, without a transaction, which would read (and might write) the file's first page.
    SqliteHandle blind;
    if (const int rc = blind.open(database, SQLITE_OPEN_READWRITE, journalBlindVfs()); rc != SQLITE_OK) {
        return failed(blind.message(rc));
    }
    sqlite3_file* file = blind.mainFile();
    if (file == nullptr) {
        return failed(blind.message(SQLITE_CANTOPEN));
    }
    ExclusiveLock lock(*file, busyTimeoutMs);
    if (lock.result() != SQLITE_OK) {
        if (isBusy(lock.result())) {
            return {Outcome::InUse, {}, {}};
        }
        return failed(sqlite3_errstr(lock.result()));
    }
    if (!holdsUndo(journal)) {
        (void)fs.deleteFile(journal);
        return fs.fileExists(journal) ? failed("Das Journal " + journal + " kann nicht entfernt werden.")
                                      : Result{Outcome::Settled, {}, {}};
    }
    const JournalJudgement judged = judgeJournal(*file, database, journal);
    if (judged.noDatabase) {
        return {Outcome::Damaged, {}, sqlite3_errstr(SQLITE_NOTADB)};
    }
    const JournalOwner owner = judged.owner;
    std::string kept;
    if (owner == JournalOwner::Foreign) {
        kept = setAsideName(journal, fs);
        if (!kept.empty() && !fs.moveFile(journal, kept)) {
            kept.clear();
        }
    }
    lock.release();
    blind.close();
    switch (owner) {
    case JournalOwner::Own: {
        // The rollback writes the journal's pages back in place; only a size it gives back needs room.
        const auto room = judged.growth > 0 ? fs.freeSpace(fs.parentFolder(database)) : std::nullopt;
        if (room && *room < judged.growth) {
            Result noRoom = failed("Das Journal " + journal + " kann nicht eingespielt werden.");
            noRoom.roomNeeded = judged.growth;
            return noRoom;
        }
        // Another connection may roll it back first once the lock is gone: it is the file's own.
        return rollBack(database, fs, busyTimeoutMs);
    }
    case JournalOwner::Foreign:
        return kept.empty() ? failed("Das Journal " + journal + " kann nicht beiseitegelegt werden.")
                            : Result{Outcome::SetAside, kept, {}};
    case JournalOwner::Unknown:
        break;
    }
    return failed("Das Journal " + journal + " kann nicht geprüft werden (" + judged.reason + ").");
}

} // namespace data
