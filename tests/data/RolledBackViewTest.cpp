// The rolled-back view of a hot journal (JournalPlayback, RolledBackView) held against SQLite's own rollback
// on the journals a power loss or a kill leaves: the journal a killed writer left beside a project, damaged
// in each way SQLite's playback decides on, lies beside two copies of the project; the view of the one, read
// without writing, holds byte for byte what SQLite's rollback writes into the other, and the verdict on the
// journal (judgeJournal) calls it the file's own exactly where that rollback leaves a sound database.
#include "data/RolledBackView.h"
#include "data/Database.h"
#include "data/JournalBlindVfs.h"
#include "data/JournalOwnership.h"
#include "data/JournalPlayback.h"
#include "data/SqliteHandle.h"
#include "support/FileBytes.h"
#include "support/KilledWriter.h"
#include "support/TestDatabase.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

std::uint32_t wordAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        value = (value << 8U) | static_cast<unsigned char>(bytes.at(at + k));
    }
    return value;
}

void setWord(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t k = 0; k < 4; ++k) {
        bytes.at(at + k) = static_cast<char>((value >> (24U - 8U * k)) & 0xFFU);
    }
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A journal as SQLite writes it: segments, each a header on a sector boundary (magic, record count, checksum
// start, the file's size in pages when the writer began, and in the first the sector and page sizes)
// followed by its records (page number, page, checksum).
struct Journal {
    struct Segment {
        std::size_t header = 0;
        std::vector<std::size_t> records;
    };
    std::string bytes;
    std::uint32_t sector = 0;
    std::uint32_t pageSize = 0;
    std::vector<Segment> segments;

    explicit Journal(std::string written) : bytes(std::move(written)) {
        static const std::string kMagic("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
        sector = wordAt(bytes, 20);
        pageSize = wordAt(bytes, 24);
        for (std::size_t header = 0;
             header + sector <= bytes.size() && bytes.compare(header, 8, kMagic) == 0;) {
            Segment segment{header, {}};
            std::size_t at = header + sector;
            for (std::uint32_t n = wordAt(bytes, header + 8); n > 0 && at + recordSize() <= bytes.size();
                 --n) {
                segment.records.push_back(at);
                at += recordSize();
            }
            segments.push_back(segment);
            header = (at - 1) / sector * sector + sector;
        }
    }
    std::size_t recordSize() const { return std::size_t{pageSize} + 8; }
    std::uint32_t originalPages() const { return wordAt(bytes, 16); }
    // The record in the middle of segment `s`.
    std::size_t middle(std::size_t s) const {
        return segments.at(s).records.at(segments.at(s).records.size() / 2);
    }
    // Appends the name of a super-journal as SQLite does, on the next sector boundary: the lock page's
    // number, the name, its length and checksum and the magic. `checksumError` is added to the checksum.
    void nameSuperJournal(const std::string& name, std::uint32_t checksumError = 0) {
        bytes.resize((bytes.size() + sector - 1) / sector * sector, '\0');
        std::string block(4, '\0');
        setWord(block, 0, 0x40000000U / pageSize + 1);
        block += name;
        std::uint32_t checksum = checksumError;
        for (const char c : name) {
            checksum += static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
        }
        std::string tail(8, '\0');
        setWord(tail, 0, static_cast<std::uint32_t>(name.size()));
        setWord(tail, 4, checksum);
        bytes += block + tail + bytes.substr(0, 8);
    }
};

// The file as the rolled-back view shows it, and the verdict on the journal, read through a connection that
// sees no journal (as the start-up reads it), writing nothing.
struct ViewOf {
    std::string bytes;
    data::JournalOwner owner = data::JournalOwner::Unknown;
};

ViewOf viewOf(const std::string& path) {
    const std::string journal = path + "-journal";
    data::SqliteHandle blind;
    EXPECT_EQ(blind.open(path, SQLITE_OPEN_READWRITE, data::journalBlindVfs()), SQLITE_OK);
    sqlite3_file* file = blind.mainFile();
    EXPECT_NE(file, nullptr);
    if (file == nullptr) {
        return {};
    }
    const std::string head = fileBytes(path).substr(0, 100) + std::string(100, '\0');
    const std::uint32_t stored =
        (static_cast<unsigned char>(head.at(16)) << 8U) | static_cast<unsigned char>(head.at(17));
    const auto playback = data::readJournalPlayback(journal, stored == 1 ? 65536U : stored);
    EXPECT_TRUE(playback);
    if (!playback) {
        return {};
    }
    sqlite3_int64 size = 0;
    EXPECT_EQ(file->pMethods->xFileSize(file, &size), SQLITE_OK);
    data::RolledBackView view(*file, size, journal, *playback);
    ViewOf seen;
    seen.bytes.resize(static_cast<std::size_t>(view.size()));
    for (std::int64_t at = 0; at < view.size(); at += 4096) {
        const auto count = static_cast<int>(std::min<std::int64_t>(4096, view.size() - at));
        EXPECT_EQ(view.read(seen.bytes.data() + at, count, at), SQLITE_OK) << at;
    }
    seen.owner = data::judgeJournal(*file, path, journal).owner;
    return seen;
}

// The file after SQLite's own rollback: what a connection's first read leaves (the journal gone), and
// whether it is a sound database that is not empty.
struct RolledBack {
    std::string bytes;
    bool sound = false;
    bool journalLeft = true;
};

RolledBack rolledBackBySqlite(const std::string& path) {
    RolledBack result;
    {
        data::SqliteHandle db;
        EXPECT_EQ(db.open(path, SQLITE_OPEN_READWRITE), SQLITE_OK);
        (void)sqlite3_exec(db.get(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db.get(), "PRAGMA integrity_check(1)", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            result.sound = text != nullptr && std::string(text) == "ok";
        }
        sqlite3_finalize(check);
    }
    result.journalLeft = std::filesystem::exists(path + "-journal");
    result.bytes = fileBytes(path);
    result.sound = result.sound && !result.bytes.empty();
    return result;
}

struct DamagedJournal {
    const char* name;
    // Damages the journal (or the file beside it); `dir` is the project's folder.
    std::function<void(Journal&, std::string& file, const TempDir& dir)> damage;
};

TEST(RolledBackView, ShowsWhatSqlitesRollbackWritesForEveryDamageAPowerLossLeaves) {
    TempDir dir;
    const std::string project = createTestDatabase(dir)->path();
    {
        auto db = data::Database::open(project);
        ASSERT_TRUE(db.ok());
        ASSERT_TRUE(
            db.value()
                ->exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                       "INSERT INTO E1 (ID, KEN, KOM, AKT) SELECT i, 'EIGEN' || i, "
                       "hex(randomblob(300)), 0 FROM n")
                .ok());
    }
    // A writer that changes every data set and adds as many, its cache so small that it writes pages into
    // the file and syncs its journal many times (a segment each).
    ASSERT_TRUE(killWriterRunning(
        project, "UPDATE E1 SET KOM = hex(randomblob(350)); "
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                 "INSERT INTO E1 (ID, KEN, KOM, AKT) SELECT i + 1000, 'HALB' || i, "
                 "hex(randomblob(300)), 0 FROM n"));
    const Journal written(fileBytes(project + "-journal"));
    ASSERT_GE(written.segments.size(), 3U);
    ASSERT_GE(written.segments[1].records.size(), 3U);
    const std::string writtenFile = fileBytes(project);

    const std::vector<DamagedJournal> cases = {
        {"as the killed writer left it", [](Journal&, std::string&, const TempDir&) {}},
        {"a torn last record",
         [](Journal& j, std::string&, const TempDir&) {
             j.bytes.resize(j.segments.back().records.back() + 4 + j.pageSize / 2);
         }},
        {"a torn second header",
         [](Journal& j, std::string&, const TempDir&) { j.bytes.resize(j.segments[1].header + 12); }},
        {"a bad checksum in the first segment",
         [](Journal& j, std::string&, const TempDir&) {
             const std::size_t at = j.middle(0) + 4 + j.pageSize;
             setWord(j.bytes, at, wordAt(j.bytes, at) + 1);
         }},
        {"a bad checksum in the second segment",
         [](Journal& j, std::string&, const TempDir&) {
             const std::size_t at = j.middle(1) + 4 + j.pageSize;
             setWord(j.bytes, at, wordAt(j.bytes, at) + 1);
         }},
        {"a page number 0",
         [](Journal& j, std::string&, const TempDir&) { setWord(j.bytes, j.middle(0), 0); }},
        {"the lock page's number",
         [](Journal& j, std::string&, const TempDir&) {
             setWord(j.bytes, j.middle(1), 0x40000000U / j.pageSize + 1);
         }},
        {"a page beyond the file's first size",
         [](Journal& j, std::string&, const TempDir&) {
             setWord(j.bytes, j.middle(0), j.originalPages() + 3);
         }},
        {"a second segment without its header",
         [](Journal& j, std::string&, const TempDir&) { j.bytes[j.segments[1].header] ^= 0x01; }},
        {"a record count left open",
         [](Journal& j, std::string&, const TempDir&) { setWord(j.bytes, 8, 0xFFFFFFFFU); }},
        {"a super-journal that is gone",
         [](Journal& j, std::string&, const TempDir& d) { j.nameSuperJournal(d.file("gone-mj")); }},
        {"a super-journal that is there",
         [](Journal& j, std::string&, const TempDir& d) {
             writeFile(d.file("there-mj"), std::string("other.mdb-journal\0", 18));
             j.nameSuperJournal(d.file("there-mj"));
         }},
        // SQLite takes an empty file for none.
        {"an empty super-journal",
         [](Journal& j, std::string&, const TempDir& d) {
             writeFile(d.file("empty-mj"), "");
             j.nameSuperJournal(d.file("empty-mj"));
         }},
        // SQLite reads the name up to its first zero byte.
        {"a super-journal's name with a zero byte",
         [](Journal& j, std::string&, const TempDir& d) {
             writeFile(d.file("there-mj"), std::string("other.mdb-journal\0", 18));
             j.nameSuperJournal(d.file("there-mj") + std::string("\0-gone", 6));
         }},
        {"a super-journal's name that begins with a zero byte",
         [](Journal& j, std::string&, const TempDir& d) {
             j.nameSuperJournal(std::string("\0", 1) + d.file("gone-mj"));
         }},
        {"a super-journal whose name fails its checksum",
         [](Journal& j, std::string&, const TempDir& d) { j.nameSuperJournal(d.file("gone-mj"), 1); }},
        // SQLite takes a journal beside an empty file for none and removes it: the file stays empty, and the
        // pages the journal holds are nowhere else.
        {"an empty file beside the journal", [](Journal&, std::string& f, const TempDir&) { f.clear(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal = written;
        std::string file = writtenFile;
        c.damage(journal, file, dir);
        const std::string ours = dir.file("ours.mdb");
        const std::string theirs = dir.file("theirs.mdb");
        for (const std::string& copy : {ours, theirs}) {
            writeFile(copy, file);
            writeFile(copy + "-journal", journal.bytes);
        }

        const ViewOf view = viewOf(ours);
        const RolledBack rolledBack = rolledBackBySqlite(theirs);

        EXPECT_FALSE(rolledBack.journalLeft) << "SQLite settled the journal";
        EXPECT_EQ(view.bytes.size(), rolledBack.bytes.size());
        EXPECT_TRUE(view.bytes == rolledBack.bytes) << "the view holds what SQLite's rollback writes";
        EXPECT_EQ(view.owner, rolledBack.sound ? data::JournalOwner::Own : data::JournalOwner::Foreign);
        EXPECT_TRUE(fileBytes(ours) == file) << "the view writes nothing";
        for (const std::string& copy : {ours, theirs}) {
            std::filesystem::remove(copy);
            std::filesystem::remove(copy + "-journal");
        }
    }
}

} // namespace
