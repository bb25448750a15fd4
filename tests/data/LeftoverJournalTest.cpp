// The journal a killed writer left beside a database file: rolled back when it holds the undo, removed when
// it holds none, and left alone while another connection may be using it.
#include "data/LeftoverJournal.h"

#include "data/Database.h"
#include "platform/FileSystem.h"
#include "support/KilledWriter.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using data::LeftoverJournal;

std::int64_t halfWrittenRows(const std::string& path) {
    auto db = data::Database::open(path);
    EXPECT_TRUE(db.ok());
    auto rows = db.value()->query("SELECT count(*) FROM E1 WHERE KEN LIKE 'HALB%'");
    return rows ? (*rows)[0][0].asInteger() : -1;
}

TEST(LeftoverJournal, AKilledWritersJournalIsSettledAndGone) {
    platform::StdFileSystem fileSystem;
    for (const bool spill : {true, false}) {
        SCOPED_TRACE(spill ? "hot journal" : "journal without undo");
        TempDir dir;
        const std::string path = createTestDatabase(dir)->path();
        ASSERT_TRUE(killWriterMidTransaction(path, spill));
        EXPECT_EQ(journalHeaderCompleted(path), spill);
        if (!spill) {
            // SQLite itself never removes a journal whose header was never completed.
            ASSERT_TRUE(data::Database::open(path).ok());
            EXPECT_TRUE(std::filesystem::exists(LeftoverJournal::pathOf(path)));
        }
        EXPECT_TRUE(LeftoverJournal::settle(path, fileSystem, 100));
        EXPECT_FALSE(std::filesystem::exists(LeftoverJournal::pathOf(path)));
        EXPECT_EQ(halfWrittenRows(path), 0) << "the file holds what was committed";
        auto db = data::Database::open(path);
        ASSERT_TRUE(db.ok());
        EXPECT_EQ(db.value()->query("PRAGMA integrity_check").value()[0][0].asText(), "ok");
    }
}

TEST(LeftoverJournal, AJournalInUseIsLeftAlone) {
    platform::StdFileSystem fileSystem;
    TempDir dir;
    const std::string path = createTestDatabase(dir)->path();
    EXPECT_TRUE(LeftoverJournal::settle(path, fileSystem, 100)) << "no journal: nothing to do";
    auto writer = data::Database::open(path);
    ASSERT_TRUE(writer.ok());
    ASSERT_TRUE(
        writer.value()->exec("BEGIN IMMEDIATE; INSERT INTO E1 (ID, KEN, AKT) VALUES (5, 'LEBT', 0)").ok());
    ASSERT_TRUE(std::filesystem::exists(LeftoverJournal::pathOf(path)));
    EXPECT_FALSE(LeftoverJournal::settle(path, fileSystem, 100));
    EXPECT_TRUE(std::filesystem::exists(LeftoverJournal::pathOf(path)));
    ASSERT_TRUE(writer.value()->exec("COMMIT").ok());
    EXPECT_EQ(writer.value()->query("SELECT count(*) FROM E1 WHERE KEN = 'LEBT'").value()[0][0].asInteger(),
              1);
}

} // namespace
