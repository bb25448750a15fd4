#include "data/JournalBlindVfs.h"

#include <sqlite3.h>

#include <mutex>
#include <string_view>

namespace data {

namespace {

constexpr const char* kName = "velk-journal-blind";
constexpr std::string_view kJournalSuffix = "-journal";

sqlite3_vfs* g_system = nullptr;
sqlite3_vfs g_blind;

int blindAccess(sqlite3_vfs*, const char* name, int flags, int* result) {
    if (name != nullptr && std::string_view(name).ends_with(kJournalSuffix)) {
        *result = 0;
        return SQLITE_OK;
    }
    return g_system->xAccess(g_system, name, flags, result);
}

} // namespace

const char* journalBlindVfs() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        // A copy of the system's VFS keeps its files, locks and application data; only the question whether
        // a journal exists, which SQLite asks before it rolls one back, is answered differently.
        g_system = sqlite3_vfs_find(nullptr);
        g_blind = *g_system;
        g_blind.pNext = nullptr;
        g_blind.zName = kName;
        g_blind.xAccess = blindAccess;
        sqlite3_vfs_register(&g_blind, 0);
    });
    return kName;
}

} // namespace data
