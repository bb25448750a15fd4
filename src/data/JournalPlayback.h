#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace data {

// What SQLite's rollback of a hot journal writes into its database file, read from the journal alone without
// writing anything. SQLite reads the journal's segments (a header padded to the sector size, then records of
// page number, page and checksum) in order: it first cuts or extends the file to the size the first header
// gives, then writes every record's page into the file, skipping pages beyond that size, and stops at the
// first record that is torn, has a bad checksum or an impossible page number, and at the first header that is
// not one. A journal that names a super-journal that is gone is not played back at all.
struct JournalPlayback {
    // SQLite changes the file at all: the first header is sound (and no missing super-journal stops it).
    bool plays = false;
    // The page size the journal was written with (the file's where its header leaves it open).
    std::uint32_t pageSize = 0;
    // The file's size in pages when the writer began: the size the rollback gives it.
    std::uint32_t originalPages = 0;
    // Each page the rollback writes, with the offset in the journal of the bytes it writes (the last record
    // of a page, as SQLite writes them in order).
    std::unordered_map<std::uint32_t, std::uint64_t> pages;

    // The file's size in bytes after the rollback, given its size `current` now.
    std::int64_t sizeAfter(std::int64_t current) const;
};

// Reads the journal `journal` of a database file with page size `filePageSize`; nothing when the journal
// cannot be read.
std::optional<JournalPlayback> readJournalPlayback(const std::string& journal, std::uint32_t filePageSize);

} // namespace data
