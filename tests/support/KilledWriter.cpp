/*
 * Leaves database files as a process killed in mid-write leaves them. A forked child opens the
 * database, starts writing and sends itself SIGKILL, while the parent waits and then looks for the
 * journal on disk. One kind of writer runs SQL in an open transaction, the other copies pages
 * through SQLite's backup.
 */
#include "support/KilledWriter.h"

#include "data/Database.h"

#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The child's end in the middle of its writing, with its connections open.
void dieNow() {
    // SIGKILL cannot be caught, so no destructor or rollback runs and the journal stays.
    kill(getpid(), SIGKILL);
}

// Runs `write` in a child process, which calls dieNow() where it is to be killed (a child that returns
// exits); true when it was killed and left a journal beside `path`.
template <typename Write> bool killedWriting(const std::string& path, Write write) {
    const pid_t child = fork();
    if (child == -1) {
        return false;
    }
    if (child == 0) {
        write();
        // Reached when a step of the writer failed. _exit skips the exit handlers and stream
        // buffers inherited from the parent, and the normal exit makes the parent return false.
        _exit(1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFSIGNALED(status)) {
        return false;
    }
    std::error_code ec;
    // On an error file_size returns the largest value, which is also above 0, so `ec` has to be
    // tested too.
    return std::filesystem::file_size(path + "-journal", ec) > 0 && !ec;
}

bool killWriter(const std::string& path, const std::string& begin, const std::string& sql) {
    return killedWriting(path, [&] {
        auto writer = data::Database::open(path, data::Database::Mode::OpenOrCreate);
        if (writer && writer.value()->exec(begin).ok() && writer.value()->exec(sql).ok()) {
            dieNow();
        }
    });
}

} // namespace

bool killSaveMidway(const std::string& target, const std::string& source, int pages) {
    return killedWriting(target, [&] {
        sqlite3* to = nullptr;
        sqlite3* from = nullptr;
        if (sqlite3_open_v2(target.c_str(), &to, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
            sqlite3_open_v2(source.c_str(), &from, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
            sqlite3_exec(to, "PRAGMA cache_size=2", nullptr, nullptr, nullptr) != SQLITE_OK) {
            return;
        }
        sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
        // SQLITE_OK means pages are still left to copy. A source of `pages` pages or fewer gives
        // SQLITE_DONE, and the child then exits unkilled.
        if (backup != nullptr && sqlite3_backup_step(backup, pages) == SQLITE_OK) {
            dieNow();
        }
    });
}

bool killWriterMidTransaction(const std::string& path, bool spill) {
    // The 600 rows get the IDs 101 to 700 with 600 hex characters each, some 360,000 in all, far
    // more than two cached pages hold.
    return killWriter(path, spill ? "PRAGMA cache_size=2; BEGIN;" : "BEGIN;",
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
                      "INSERT INTO E1 (ID, KEN, KOM, AKT) SELECT i + 100, 'HALB' || i, "
                      "hex(randomblob(300)), 0 FROM n");
}

bool killWriterRunning(const std::string& path, const std::string& sql) {
    return killWriter(path, "PRAGMA cache_size=2; BEGIN;", sql);
}

bool journalHeaderCompleted(const std::string& path) {
    std::ifstream journal(path + "-journal", std::ios::binary);
    // Stays all zero when the journal is missing, so that case returns false as well.
    char magic[8] = {};
    journal.read(magic, sizeof magic);
    for (const char byte : magic) {
        if (byte != 0) {
            return true;
        }
    }
    return false;
}
