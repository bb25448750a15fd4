#include "support/FullDisk.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <system_error>

namespace {

sqlite3_vfs* g_system = nullptr;
sqlite3_vfs g_full;
std::atomic<std::int64_t> g_room{0};
std::atomic<bool> g_refused{false};

// A file of the full disk: the system's file behind it.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* realOf(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real;
}

sqlite3_int64 sizeOf(sqlite3_file* file) {
    sqlite3_int64 size = 0;
    return file->pMethods->xFileSize(file, &size) == SQLITE_OK ? size : 0;
}

int fileClose(sqlite3_file* file) {
    sqlite3_file* real = realOf(file);
    const int rc = real->pMethods != nullptr ? real->pMethods->xClose(real) : SQLITE_OK;
    sqlite3_free(real);
    return rc;
}
int fileRead(sqlite3_file* file, void* bytes, int count, sqlite3_int64 at) {
    sqlite3_file* real = realOf(file);
    return real->pMethods->xRead(real, bytes, count, at);
}
int fileWrite(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 at) {
    sqlite3_file* real = realOf(file);
    const sqlite3_int64 growth = std::max<sqlite3_int64>(0, at + count - sizeOf(real));
    if (growth > g_room.load()) {
        g_refused = true;
        return SQLITE_FULL;
    }
    g_room -= growth;
    return real->pMethods->xWrite(real, bytes, count, at);
}
int fileTruncate(sqlite3_file* file, sqlite3_int64 size) {
    sqlite3_file* real = realOf(file);
    const sqlite3_int64 before = sizeOf(real);
    const int rc = real->pMethods->xTruncate(real, size);
    if (rc == SQLITE_OK) {
        g_room += before - std::min(before, sizeOf(real));
    }
    return rc;
}
int fileSync(sqlite3_file* file, int flags) {
    sqlite3_file* real = realOf(file);
    return real->pMethods->xSync(real, flags);
}
int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    sqlite3_file* real = realOf(file);
    return real->pMethods->xFileSize(real, size);
}
int fileLock(sqlite3_file* file, int level) {
    sqlite3_file* real = realOf(file);
    return real->pMethods->xLock(real, level);
}
int fileUnlock(sqlite3_file* file, int level) {
    sqlite3_file* real = realOf(file);
    return real->pMethods->xUnlock(real, level);
}
int fileCheckReservedLock(sqlite3_file* file, int* reserved) {
    sqlite3_file* real = realOf(file);
    return real->pMethods->xCheckReservedLock(real, reserved);
}
int fileControl(sqlite3_file* file, int op, void* arg) {
    sqlite3_file* real = realOf(file);
    // A size hint would make the system's file grow without a write.
    if (op == SQLITE_FCNTL_SIZE_HINT || op == SQLITE_FCNTL_CHUNK_SIZE) {
        return SQLITE_NOTFOUND;
    }
    return real->pMethods->xFileControl(real, op, arg);
}
int fileSectorSize(sqlite3_file* file) {
    sqlite3_file* real = realOf(file);
    return real->pMethods->xSectorSize(real);
}
int fileDeviceCharacteristics(sqlite3_file* file) {
    sqlite3_file* real = realOf(file);
    return real->pMethods->xDeviceCharacteristics(real);
}

// Without shared memory and memory-mapped reads: a database in rollback-journal mode needs neither.
const sqlite3_io_methods kMethods = {
    1,
    fileClose,
    fileRead,
    fileWrite,
    fileTruncate,
    fileSync,
    fileSize,
    fileLock,
    fileUnlock,
    fileCheckReservedLock,
    fileControl,
    fileSectorSize,
    fileDeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

int fullOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* opened = reinterpret_cast<File*>(file);
    opened->base.pMethods = nullptr;
    opened->real = static_cast<sqlite3_file*>(sqlite3_malloc(g_system->szOsFile));
    if (opened->real == nullptr) {
        return SQLITE_NOMEM;
    }
    opened->real->pMethods = nullptr;
    const int rc = g_system->xOpen(g_system, name, opened->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        if (opened->real->pMethods != nullptr) {
            opened->real->pMethods->xClose(opened->real);
        }
        sqlite3_free(opened->real);
        return rc;
    }
    opened->base.pMethods = &kMethods;
    return SQLITE_OK;
}

int fullDelete(sqlite3_vfs*, const char* name, int syncDir) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(name, ec);
    const int rc = g_system->xDelete(g_system, name, syncDir);
    if (rc == SQLITE_OK && !ec) {
        g_room += static_cast<std::int64_t>(size);
    }
    return rc;
}

} // namespace

FullDisk::FullDisk(std::int64_t room) {
    g_system = sqlite3_vfs_find(nullptr);
    g_full = *g_system;
    g_full.pNext = nullptr;
    g_full.zName = "velk-test-full-disk";
    g_full.szOsFile = static_cast<int>(sizeof(File));
    g_full.xOpen = fullOpen;
    g_full.xDelete = fullDelete;
    g_room = room;
    g_refused = false;
    sqlite3_vfs_register(&g_full, 1);
}

FullDisk::~FullDisk() {
    sqlite3_vfs_unregister(&g_full);
    sqlite3_vfs_register(g_system, 1);
}

bool FullDisk::refused() const {
    return g_refused.load();
}
