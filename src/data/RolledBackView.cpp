#include "data/RolledBackView.h"

#include "data/SqliteHandle.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace data {

namespace {

// The view's file as SQLite holds it: a read-only file without locks of its own (the connection that holds
// the real file keeps it locked).
struct ViewFile {
    sqlite3_file base;
    RolledBackView* view;
};

RolledBackView& viewOf(sqlite3_file* file) {
    return *reinterpret_cast<ViewFile*>(file)->view;
}

int viewClose(sqlite3_file*) {
    return SQLITE_OK;
}
int viewRead(sqlite3_file* file, void* bytes, int count, sqlite3_int64 at) {
    return viewOf(file).read(bytes, count, at);
}
int viewWrite(sqlite3_file*, const void*, int, sqlite3_int64) {
    return SQLITE_READONLY;
}
int viewTruncate(sqlite3_file*, sqlite3_int64) {
    return SQLITE_READONLY;
}
int viewSync(sqlite3_file*, int) {
    return SQLITE_OK;
}
int viewFileSize(sqlite3_file* file, sqlite3_int64* size) {
    *size = viewOf(file).size();
    return SQLITE_OK;
}
int viewLock(sqlite3_file*, int) {
    return SQLITE_OK;
}
int viewCheckReservedLock(sqlite3_file*, int* reserved) {
    *reserved = 0;
    return SQLITE_OK;
}
int viewFileControl(sqlite3_file*, int, void*) {
    return SQLITE_NOTFOUND;
}
int viewSectorSize(sqlite3_file*) {
    return 512;
}
int viewDeviceCharacteristics(sqlite3_file*) {
    return 0;
}

const sqlite3_io_methods kViewMethods = {
    1,
    viewClose,
    viewRead,
    viewWrite,
    viewTruncate,
    viewSync,
    viewFileSize,
    viewLock,
    viewLock,
    viewCheckReservedLock,
    viewFileControl,
    viewSectorSize,
    viewDeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

sqlite3_vfs* systemVfs() {
    static sqlite3_vfs* const system = sqlite3_vfs_find(nullptr);
    return system;
}

// The main database opens as the view; anything else SQLite needs meanwhile (a temporary file) is the
// system's.
int viewOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    if ((flags & SQLITE_OPEN_MAIN_DB) == 0) {
        return systemVfs()->xOpen(systemVfs(), name, file, flags, outFlags);
    }
    auto* opened = reinterpret_cast<ViewFile*>(file);
    opened->base.pMethods = &kViewMethods;
    opened->view = static_cast<RolledBackView*>(vfs->pAppData);
    if (outFlags != nullptr) {
        *outFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB;
    }
    return SQLITE_OK;
}

// The view has no journal and no write-ahead log beside it: the journal is already in it.
int viewAccess(sqlite3_vfs*, const char* name, int flags, int* result) {
    const std::string_view path = name != nullptr ? name : "";
    if (path.ends_with("-journal") || path.ends_with("-wal")) {
        *result = 0;
        return SQLITE_OK;
    }
    return systemVfs()->xAccess(systemVfs(), name, flags, result);
}

std::atomic<int> g_views{0};

} // namespace

RolledBackView::RolledBackView(sqlite3_file& file, std::int64_t size, const std::string& journal,
                               JournalPlayback playback)
    : m_file(file), m_size(size), m_journal(std::filesystem::u8path(journal), std::ios::binary),
      m_playback(size > 0 ? std::move(playback) : JournalPlayback{}), m_sizeAfter(m_playback.sizeAfter(size)),
      m_vfsName("velk-rolled-back-" + std::to_string(++g_views)) {}

RolledBackView::~RolledBackView() {
    if (m_vfs != nullptr) {
        sqlite3_vfs_unregister(m_vfs);
        delete m_vfs;
    }
}

int RolledBackView::open(SqliteHandle& db, const std::string& database) {
    if (m_vfs == nullptr) {
        // A VFS of its own, so that its files find this view.
        m_vfs = new sqlite3_vfs(*systemVfs());
        m_vfs->pNext = nullptr;
        m_vfs->zName = m_vfsName.c_str();
        m_vfs->pAppData = this;
        m_vfs->szOsFile = std::max(systemVfs()->szOsFile, static_cast<int>(sizeof(ViewFile)));
        m_vfs->xOpen = viewOpen;
        m_vfs->xAccess = viewAccess;
        if (const int rc = sqlite3_vfs_register(m_vfs, 0); rc != SQLITE_OK) {
            delete m_vfs;
            m_vfs = nullptr;
            return rc;
        }
    }
    return db.open(database, SQLITE_OPEN_READONLY, m_vfsName.c_str());
}

int RolledBackView::read(void* bytes, int count, std::int64_t at) {
    auto* out = static_cast<unsigned char*>(bytes);
    std::memset(out, 0, static_cast<std::size_t>(count));
    const std::int64_t end = std::min<std::int64_t>(at + count, m_sizeAfter);
    const std::int64_t pageSize = m_playback.plays ? m_playback.pageSize : 0;
    for (std::int64_t from = at; from < end;) {
        std::int64_t to = end;
        if (pageSize > 0) {
            const auto page = static_cast<std::uint32_t>(from / pageSize + 1);
            to = std::min<std::int64_t>(end, std::int64_t{page} * pageSize);
            if (const auto it = m_playback.pages.find(page); it != m_playback.pages.end()) {
                const auto within = static_cast<std::uint64_t>(from - (std::int64_t{page} - 1) * pageSize);
                m_journal.clear();
                m_journal.seekg(static_cast<std::streamoff>(it->second + within));
                m_journal.read(reinterpret_cast<char*>(out + (from - at)),
                               static_cast<std::streamsize>(to - from));
                if (m_journal.gcount() != to - from) {
                    return SQLITE_IOERR_READ;
                }
                from = to;
                continue;
            }
        }
        // Beyond the file's end the rollback leaves zeros.
        if (const std::int64_t inFile = std::min(to, m_size); from < inFile) {
            const int rc =
                m_file.pMethods->xRead(&m_file, out + (from - at), static_cast<int>(inFile - from), from);
            if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) {
                return rc;
            }
        }
        from = to;
    }
    return at + count > m_sizeAfter ? SQLITE_IOERR_SHORT_READ : SQLITE_OK;
}

} // namespace data
