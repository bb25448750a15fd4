#include "data/JournalOwnership.h"

#include "data/SqliteHandle.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

namespace data {

namespace {

constexpr std::array<unsigned char, 8> kJournalMagic = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr std::uint32_t kAllRecords = 0xffffffffU;

std::uint32_t bigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24U) | (std::uint32_t{bytes[1]} << 16U) |
           (std::uint32_t{bytes[2]} << 8U) | std::uint32_t{bytes[3]};
}

// The main database file of a connection, read through the connection's own handle.
sqlite3_file* fileOf(sqlite3* db) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || file == nullptr ||
        file->pMethods == nullptr) {
        return nullptr;
    }
    return file;
}

// The file's size in bytes and its first 100 bytes (the header; zeros beyond a shorter file).
struct FileHead {
    std::int64_t size = 0;
    std::array<unsigned char, 100> header{};
    std::uint32_t pageSize() const {
        const std::uint32_t stored = (std::uint32_t{header[16]} << 8U) | header[17];
        return stored == 1 ? 65536U : stored;
    }
    std::uint32_t changeCounter() const { return bigEndian(header.data() + 24); }
    // The size in pages the header gives, where SQLite trusts it (it was written with the counter).
    std::optional<std::uint32_t> pages() const {
        const std::uint32_t stored = bigEndian(header.data() + 28);
        return stored != 0 && bigEndian(header.data() + 92) == changeCounter() ? std::optional(stored)
                                                                               : std::nullopt;
    }
};

std::optional<FileHead> headOf(sqlite3_file* file) {
    FileHead head;
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK) {
        return std::nullopt;
    }
    head.size = size;
    const int rc = file->pMethods->xRead(file, head.header.data(), static_cast<int>(head.header.size()), 0);
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) {
        return std::nullopt;
    }
    return head;
}

// What the journal's headers say: the page size, the file's size in pages when the writer began, and where
// it holds page 1, that page's change counter.
struct JournalFacts {
    std::uint32_t pageSize = 0;
    std::uint32_t originalPages = 0;
    std::optional<std::uint32_t> firstPageCounter;
};

// Reads the journal's segments (a header padded to the sector size, then records of page number, page and
// checksum) as far as they go.
std::optional<JournalFacts> journalFacts(const std::string& journal) {
    std::ifstream in(std::filesystem::u8path(journal), std::ios::binary);
    // The bytes at `at`, as far as the journal has them.
    auto read = [&in](std::uint64_t at, unsigned char* bytes, std::size_t count) {
        in.clear();
        in.seekg(static_cast<std::streamoff>(at));
        in.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(count));
        return in.gcount() == static_cast<std::streamsize>(count);
    };
    std::array<unsigned char, 28> header{};
    auto isHeader = [&](std::uint64_t at) {
        return read(at, header.data(), header.size()) &&
               std::equal(kJournalMagic.begin(), kJournalMagic.end(), header.begin());
    };
    if (!isHeader(0)) {
        return std::nullopt;
    }
    JournalFacts facts;
    const std::uint32_t sector = bigEndian(header.data() + 20);
    facts.originalPages = bigEndian(header.data() + 16);
    facts.pageSize = bigEndian(header.data() + 24);
    if (sector < header.size() || facts.pageSize == 0) {
        return facts;
    }
    const std::uint64_t record = std::uint64_t{facts.pageSize} + 8;
    std::uint64_t segment = 0;
    do {
        const std::uint32_t count = bigEndian(header.data() + 8);
        std::uint64_t at = segment + sector;
        // A record: the page number, the page (whose bytes 24 to 27 hold page 1's change counter), a
        // checksum.
        std::array<unsigned char, 32> start{};
        for (std::uint32_t n = 0; (count == kAllRecords || n < count) && read(at, start.data(), start.size());
             ++n, at += record) {
            if (bigEndian(start.data()) == 1) {
                facts.firstPageCounter = bigEndian(start.data() + 4 + 24);
                return facts;
            }
        }
        if (count == kAllRecords || count == 0) {
            break;
        }
        segment = (at + sector - 1) / sector * sector;
    } while (isHeader(segment));
    return facts;
}

// Copies the file whole through its handle into `target`.
bool copyThrough(sqlite3_file* file, std::int64_t size, const std::filesystem::path& target) {
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    std::vector<char> buffer(std::size_t{1} << 16U);
    for (std::int64_t at = 0; at < size && out;) {
        const auto chunk = static_cast<int>(std::min<std::int64_t>(size - at, std::ssize(buffer)));
        if (file->pMethods->xRead(file, buffer.data(), chunk, at) != SQLITE_OK) {
            return false;
        }
        out.write(buffer.data(), chunk);
        at += chunk;
    }
    out.flush();
    return static_cast<bool>(out);
}

// Rolls the journal back into a copy of the file beside it: whether that leaves a sound database that is
// empty only when the file was; nothing when the trial could not be made.
std::optional<bool> rollsBackSoundly(sqlite3_file* file, const FileHead& head, const std::string& database,
                                     const std::string& journal) {
    namespace fs = std::filesystem;
    const fs::path original = fs::u8path(database);
    const fs::path probe = original.parent_path() / ("." + original.filename().string() + ".probe");
    const fs::path probeJournal = probe.string() + "-journal";
    std::error_code ec;
    auto removeProbe = [&] {
        fs::remove(probe, ec);
        fs::remove(probeJournal, ec);
    };
    removeProbe();
    if (!copyThrough(file, head.size, probe) ||
        !fs::copy_file(fs::u8path(journal), probeJournal, fs::copy_options::overwrite_existing, ec)) {
        removeProbe();
        return std::nullopt;
    }
    std::optional<bool> sound;
    {
        SqliteHandle db;
        if (db.open(probe.string(), SQLITE_OPEN_READWRITE) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            // The first read rolls the journal back; a file it leaves damaged fails the check or the read.
            int rc = sqlite3_prepare_v2(db.get(), "PRAGMA integrity_check(1)", -1, &stmt, nullptr);
            const auto* finding = rc == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW
                                      ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))
                                      : nullptr;
            const bool ok = finding != nullptr && std::string_view(finding) == "ok";
            sqlite3_finalize(stmt);
            rc = sqlite3_prepare_v2(db.get(), "PRAGMA page_count", -1, &stmt, nullptr);
            const bool empty =
                rc != SQLITE_OK || sqlite3_step(stmt) != SQLITE_ROW || sqlite3_column_int64(stmt, 0) == 0;
            sqlite3_finalize(stmt);
            sound = ok && (!empty || head.size == 0);
        }
    }
    removeProbe();
    return sound;
}

} // namespace

JournalOwner journalOwner(sqlite3* locked, const std::string& database, const std::string& journal) {
    sqlite3_file* file = fileOf(locked);
    const auto head = file != nullptr ? headOf(file) : std::nullopt;
    if (!head) {
        return JournalOwner::Unknown;
    }
    if (const auto facts = journalFacts(journal)) {
        const std::uint32_t counter = head->changeCounter();
        if (head->size >= static_cast<std::int64_t>(head->header.size()) &&
            facts->pageSize != head->pageSize()) {
            return JournalOwner::Foreign;
        }
        if (facts->firstPageCounter && counter != *facts->firstPageCounter &&
            counter != *facts->firstPageCounter + 1U) {
            return JournalOwner::Foreign;
        }
        // A writer changes the file's size only through page 1: without it, the size is the one it began
        // with.
        if (!facts->firstPageCounter && head->pages() && *head->pages() != facts->originalPages) {
            return JournalOwner::Foreign;
        }
    }
    const auto sound = rollsBackSoundly(file, *head, database, journal);
    if (!sound) {
        return JournalOwner::Unknown;
    }
    return *sound ? JournalOwner::Own : JournalOwner::Foreign;
}

} // namespace data
