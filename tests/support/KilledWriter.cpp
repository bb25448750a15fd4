#include "support/KilledWriter.h"

#include "data/Database.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

bool killWriterMidTransaction(const std::string& path, bool spill) {
    const pid_t child = fork();
    if (child == -1) {
        return false;
    }
    if (child == 0) {
        auto writer = data::Database::open(path);
        const std::string begin = spill ? "PRAGMA cache_size=2; BEGIN;" : "BEGIN;";
        if (!writer || !writer.value()->exec(begin).ok() ||
            !writer.value()
                 ->exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
                        "INSERT INTO E1 (ID, KEN, KOM, AKT) SELECT i + 100, 'HALB' || i, "
                        "hex(randomblob(300)), 0 FROM n")
                 .ok()) {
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
