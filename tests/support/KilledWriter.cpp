#include "support/KilledWriter.h"

#include "data/Database.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool killWriter(const std::string& path, const std::string& begin, const std::string& sql) {
    const pid_t child = fork();
    if (child == -1) {
        return false;
    }
    if (child == 0) {
        auto writer = data::Database::open(path, data::Database::Mode::OpenOrCreate);
        if (!writer || !writer.value()->exec(begin).ok() || !writer.value()->exec(sql).ok()) {
            _exit(1);
        }
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFSIGNALED(status)) {
        return false;
    }
    std::error_code ec;
    return std::filesystem::file_size(path + "-journal", ec) > 0 && !ec;
}

} // namespace

bool killWriterMidTransaction(const std::string& path, bool spill) {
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
    char magic[8] = {};
    journal.read(magic, sizeof magic);
    for (const char byte : magic) {
        if (byte != 0) {
            return true;
        }
    }
    return false;
}
