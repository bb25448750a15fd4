#include "data/JournalOwnership.h"

#include "data/JournalPlayback.h"
#include "data/RolledBackView.h"
#include "data/SqliteHandle.h"

#include <sqlite3.h>

#include <array>
#include <optional>
#include <string_view>

namespace data {

namespace {

constexpr std::string_view kSqliteMagic("SQLite format 3\0", 16);

std::uint32_t bigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24U) | (std::uint32_t{bytes[1]} << 16U) |
           (std::uint32_t{bytes[2]} << 8U) | std::uint32_t{bytes[3]};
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

// Codes that say the content is no sound database, rather than that it could not be read.
bool isDamage(int code) {
    return (code & 0xFF) == SQLITE_CORRUPT || (code & 0xFF) == SQLITE_NOTADB;
}

// The first row of a pragma on `db`: its text, or nothing when the database is damaged; `failure` gets
// SQLite's message when it could not be read at all.
std::optional<std::string> pragmaRow(sqlite3* db, const char* sql, std::string& failure) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    std::optional<std::string> row;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            row = text != nullptr ? text : "";
        }
    }
    if (rc != SQLITE_ROW && !isDamage(rc)) {
        failure = sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
    return row;
}

// Whether the file as the rollback leaves it is a sound database that is empty only when the file was;
// nothing (and `failure` says why) when it could not be read.
std::optional<bool> rollsBackSoundly(RolledBackView& view, const FileHead& head, const std::string& database,
                                     std::string& failure) {
    SqliteHandle db;
    if (const int rc = view.open(db, database); rc != SQLITE_OK) {
        failure = db.message(rc);
        return std::nullopt;
    }
    const auto finding = pragmaRow(db.get(), "PRAGMA integrity_check(1)", failure);
    const auto pages = finding ? pragmaRow(db.get(), "PRAGMA page_count", failure) : std::nullopt;
    if (!failure.empty()) {
        return std::nullopt;
    }
    const bool empty = !pages || *pages == "0";
    return finding == "ok" && (!empty || head.size == 0);
}

} // namespace

JournalJudgement judgeJournal(sqlite3_file& file, const std::string& database, const std::string& journal) {
    const auto head = headOf(&file);
    if (!head) {
        return {JournalOwner::Unknown, 0, "die Datei kann nicht gelesen werden"};
    }
    auto playback = readJournalPlayback(journal, head->pageSize());
    if (!playback) {
        return {JournalOwner::Unknown, 0, "das Journal kann nicht gelesen werden"};
    }
    if (head->size == 0 && playback->plays) {
        // SQLite takes a journal beside an empty file for none and removes it, giving nothing back. A writer
        // never leaves its file empty: one that began with pages had them taken from it, and the journal
        // holds the only copy of those it changed.
        if (playback->originalPages > 0) {
            return {JournalOwner::Foreign, 0, {}};
        }
        *playback = JournalPlayback{};
    }
    const bool plays = playback->plays;
    const std::uint32_t pageSize = playback->pageSize;
    const std::uint32_t originalPages = playback->originalPages;
    const bool holdsFirstPage = playback->pages.count(1) != 0;
    RolledBackView view(file, head->size, journal, std::move(*playback));
    const std::uint64_t growth =
        view.size() > head->size ? static_cast<std::uint64_t>(view.size() - head->size) : 0;
    std::array<char, 16> magic{};
    if (view.size() > 0 && (view.read(magic.data(), static_cast<int>(magic.size()), 0) != SQLITE_OK ||
                            std::string_view(magic.data(), magic.size()) != kSqliteMagic)) {
        JournalJudgement damaged{JournalOwner::Unknown, growth, {}};
        damaged.noDatabase = true;
        return damaged;
    }
    if (plays) {
        if (head->size >= static_cast<std::int64_t>(head->header.size()) && pageSize != head->pageSize()) {
            return {JournalOwner::Foreign, growth, {}};
        }
        if (holdsFirstPage) {
            // Page 1 as the rollback gives it back.
            std::array<unsigned char, 4> counter{};
            if (view.read(counter.data(), static_cast<int>(counter.size()), 24) != SQLITE_OK) {
                return {JournalOwner::Unknown, growth, "das Journal kann nicht gelesen werden"};
            }
            const std::uint32_t before = bigEndian(counter.data());
            if (head->changeCounter() != before && head->changeCounter() != before + 1U) {
                return {JournalOwner::Foreign, growth, {}};
            }
        } else if (head->pages() && *head->pages() != originalPages) {
            // A writer changes the file's size only through page 1: without it, the size is the one it
            // began with.
            return {JournalOwner::Foreign, growth, {}};
        }
    }
    std::string failure;
    const auto sound = rollsBackSoundly(view, *head, database, failure);
    if (!sound) {
        return {JournalOwner::Unknown, growth, failure};
    }
    return {*sound ? JournalOwner::Own : JournalOwner::Foreign, growth, {}};
}

} // namespace data
