// The journal a killed writer left beside a database file: rolled back when it holds the undo, removed when
// it holds none, set aside when it belongs to another file, and left alone while another connection may be
// using it.
#include "data/LeftoverJournal.h"

#include "data/Database.h"
#include "platform/FileSystem.h"
#include "support/FileBytes.h"
#include "support/KilledWriter.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>

namespace {

using data::LeftoverJournal;

std::int64_t halfWrittenRows(const std::string& path) {
    auto db = data::Database::open(path);
    EXPECT_TRUE(db.ok());
    auto rows = db.value()->query("SELECT count(*) FROM E1 WHERE KEN LIKE 'HALB%'");
    return rows ? (*rows)[0][0].asInteger() : -1;
}

// 300 data sets of the file's own, filling pages that another file's journal would overwrite.
constexpr const char* kOwnDataSets =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
    "INSERT INTO E1 (ID, KEN, KOM, AKT) SELECT i, 'EIGEN' || i, hex(randomblob(300)), 0 FROM n";

void exec(const std::string& path, const std::string& sql) {
    auto db = data::Database::open(path);
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(db.value()->exec(sql).ok()) << sql;
}

// Copies the file `from` to `to` and runs `sql` on the copy.
bool copyChangedBy(const std::string& from, const std::string& to, const std::string& sql) {
    std::filesystem::copy_file(from, to);
    auto db = data::Database::open(to);
    return db && db.value()->exec(sql).ok();
}

std::string integrity(const std::string& path) {
    auto db = data::Database::open(path);
    EXPECT_TRUE(db.ok());
    auto rows = db.value()->query("PRAGMA integrity_check");
    return rows ? (*rows)[0][0].asText() : std::string("<unreadable>");
}

TEST(LeftoverJournal, AKilledWritersJournalIsSettledAndGone) {
    const struct {
        const char* name;
        bool hot;
        std::function<bool(const std::string&)> kill;
    } cases[] = {
        {"hot journal of new rows", true,
         [](const std::string& path) { return killWriterMidTransaction(path, true); }},
        {"journal without undo", false,
         [](const std::string& path) { return killWriterMidTransaction(path, false); }},
        // A Save that had copied a working copy with new data sets into half of the file.
        {"hot journal of a killed Save", true,
         [](const std::string& path) {
             const std::string copy = path + ".kopie";
             return copyChangedBy(
                        path, copy,
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
                        "INSERT INTO E1 (ID, KEN, KOM, AKT) SELECT i + 100, 'HALB' || i, "
                        "hex(randomblob(300)), 0 FROM n") &&
                    killSaveMidway(path, copy, 40);
         }},
        // Its journal holds no first page: the file's size is the one it began with.
        {"hot journal of changed rows", true,
         [](const std::string& path) {
             auto db = data::Database::open(path);
             return db &&
                    db.value()
                        ->exec(
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
                            "INSERT INTO E1 (ID, KEN, KOM, AKT) SELECT i, 'ALT' || i, hex(randomblob(300)), "
                            "0 "
                            "FROM n")
                        .ok() &&
                    killWriterRunning(path, "UPDATE E1 SET KEN = 'HALB' || ID");
         }},
    };
    platform::FaultyFileSystem fileSystem;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // Judged and rolled back in place: no room beside the file is needed.
        fileSystem.fullFolder = dir.path().string();
        const std::string path = createTestDatabase(dir)->path();
        ASSERT_TRUE(c.kill(path));
        EXPECT_EQ(journalHeaderCompleted(path), c.hot);
        if (!c.hot) {
            // SQLite itself never removes a journal whose header was never completed.
            ASSERT_TRUE(data::Database::open(path).ok());
            EXPECT_TRUE(std::filesystem::exists(LeftoverJournal::pathOf(path)));
        }
        EXPECT_EQ(LeftoverJournal::settle(path, fileSystem, 100).outcome, LeftoverJournal::Outcome::Settled);
        EXPECT_FALSE(std::filesystem::exists(LeftoverJournal::pathOf(path)));
        EXPECT_EQ(halfWrittenRows(path), 0) << "the file holds what was committed";
        EXPECT_EQ(integrity(path), "ok");
    }
}

// A file cut short after its writer was killed (the tail of a Save that wrote a smaller copy over it): the
// rollback gives it its size back, which needs room beside it. Without that room nothing is touched.
TEST(LeftoverJournal, AJournalThatGivesTheFileItsSizeBackWaitsForTheRoomItNeeds) {
    TempDir dir;
    const std::string path = createTestDatabase(dir)->path();
    ASSERT_NO_FATAL_FAILURE(exec(path, kOwnDataSets));
    const std::string original = fileBytes(path);
    const std::string copy = dir.file("kopie.mdb");
    std::filesystem::copy_file(path, copy);
    ASSERT_NO_FATAL_FAILURE(exec(copy, "UPDATE E1 SET KOM = hex(randomblob(400))"));
    const auto pages = static_cast<int>(original.size() / 4096);
    ASSERT_TRUE(killSaveMidway(path, copy, pages + 10));
    const auto cut = original.size() / 2 / 4096 * 4096;
    std::filesystem::resize_file(path, cut);
    const std::string before = fileBytes(path);
    const std::string journal = fileBytes(LeftoverJournal::pathOf(path));

    platform::FaultyFileSystem fileSystem;
    fileSystem.fullFolder = dir.path().string();
    fileSystem.freeBytes = original.size() - cut - 1;
    const auto refused = LeftoverJournal::settle(path, fileSystem, 100);
    EXPECT_EQ(refused.outcome, LeftoverJournal::Outcome::Failed);
    EXPECT_EQ(refused.roomNeeded, original.size() - cut);
    EXPECT_TRUE(fileBytes(path) == before) << "the file is untouched";
    EXPECT_TRUE(fileBytes(LeftoverJournal::pathOf(path)) == journal) << "and so is its journal";

    fileSystem.freeBytes = original.size() - cut;
    EXPECT_EQ(LeftoverJournal::settle(path, fileSystem, 100).outcome, LeftoverJournal::Outcome::Settled);
    EXPECT_FALSE(std::filesystem::exists(LeftoverJournal::pathOf(path)));
    EXPECT_TRUE(fileBytes(path) == original) << "the file as it was before the Save";
}

TEST(LeftoverJournal, AJournalInUseIsLeftAlone) {
    platform::StdFileSystem fileSystem;
    TempDir dir;
    const std::string path = createTestDatabase(dir)->path();
    EXPECT_EQ(LeftoverJournal::settle(path, fileSystem, 100).outcome, LeftoverJournal::Outcome::None);
    auto writer = data::Database::open(path);
    ASSERT_TRUE(writer.ok());
    ASSERT_TRUE(
        writer.value()->exec("BEGIN IMMEDIATE; INSERT INTO E1 (ID, KEN, AKT) VALUES (5, 'LEBT', 0)").ok());
    ASSERT_TRUE(std::filesystem::exists(LeftoverJournal::pathOf(path)));
    EXPECT_EQ(LeftoverJournal::settle(path, fileSystem, 100).outcome, LeftoverJournal::Outcome::InUse);
    EXPECT_TRUE(std::filesystem::exists(LeftoverJournal::pathOf(path)));
    ASSERT_TRUE(writer.value()->exec("COMMIT").ok());
    EXPECT_EQ(writer.value()->query("SELECT count(*) FROM E1 WHERE KEN = 'LEBT'").value()[0][0].asInteger(),
              1);
}

// A hot journal of another file, moved beside a database: played back, it would write the other file's
// pages into this one.
struct ForeignJournalCase {
    const char* name;
    // Leaves a hot journal beside the file `other` in `dir`.
    std::function<bool(const TempDir& dir, const std::string& target, const std::string& other)> make;
};

// Another project database with many net points where this one has its data sets, and a killed calculation
// on it.
bool killedOnAnotherProject(const TempDir& dir, const std::string& other, const char* killedSql) {
    auto db = createTestDatabase(dir, "other.mdb");
    return db->exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                    "INSERT INTO A2 (ID, J, I, X, Z) SELECT 1, i, 1, i * 0.5, i * 0.25 FROM n")
               .ok() &&
           killWriterRunning(other, killedSql);
}

TEST(LeftoverJournal, AJournalOfAnotherFileIsSetAsideAndTheFileKeepsItsContent) {
    const ForeignJournalCase cases[] = {
        {"another project's calculation that grew its file",
         [](const TempDir& dir, const std::string&, const std::string& other) {
             return killedOnAnotherProject(
                 dir, other,
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
                 "INSERT INTO E1 (ID, KEN, KOM, AKT) SELECT i + 100, 'HALB' || i, hex(randomblob(300)), 0 "
                 "FROM n");
         }},
        // Its journal holds no first page to compare: only the trial shows it (as it does the one above).
        {"another project's change of rows only",
         [](const TempDir& dir, const std::string&, const std::string& other) {
             return killedOnAnotherProject(dir, other, "UPDATE A2 SET X = X + 1");
         }},
        // A copy of the same file with one more data set: told apart by its change counter, and by the trial.
        {"a near copy's",
         [](const TempDir&, const std::string& target, const std::string& other) {
             std::filesystem::copy_file(target, other);
             auto db = data::Database::open(other);
             return db && db.value()->exec("INSERT INTO E1 (ID, KEN, AKT) VALUES (50, 'FREMD', 0)").ok() &&
                    killWriterMidTransaction(other, true);
         }},
        // A copy of the file that grew by net points, and a killed change of those: played back, the journal
        // writes beyond the file's end only, which leaves it sound; its size tells it apart.
        {"a grown copy's change of rows beyond the file's end",
         [](const TempDir&, const std::string& target, const std::string& other) {
             return copyChangedBy(
                        target, other,
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                        "INSERT INTO A2 (ID, J, I, X, Z) SELECT 1, i, 1, i * 0.5, i * 0.25 FROM n") &&
                    killWriterRunning(other, "UPDATE A2 SET X = X + 1");
         }},
        // A database being made: played back, the journal would empty the file.
        {"a new file's",
         [](const TempDir&, const std::string&, const std::string& other) {
             return killWriterRunning(
                 other, "CREATE TABLE T (X); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                        "WHERE i < 600) INSERT INTO T SELECT hex(randomblob(300)) FROM n");
         }},
    };
    platform::StdFileSystem fileSystem;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string target = createTestDatabase(dir)->path();
        ASSERT_NO_FATAL_FAILURE(exec(target, kOwnDataSets));
        const std::string other = dir.file("other.mdb");
        ASSERT_TRUE(c.make(dir, target, other));
        ASSERT_TRUE(journalHeaderCompleted(other));
        const std::string journal = LeftoverJournal::pathOf(target);
        std::filesystem::rename(LeftoverJournal::pathOf(other), journal);
        const std::string before = fileBytes(target);
        const std::string foreign = fileBytes(journal);

        const auto settled = LeftoverJournal::settle(target, fileSystem, 100);
        EXPECT_EQ(settled.outcome, LeftoverJournal::Outcome::SetAside);
        EXPECT_EQ(settled.setAside, journal + ".fremd");
        EXPECT_FALSE(std::filesystem::exists(journal));
        EXPECT_TRUE(fileBytes(settled.setAside) == foreign) << "kept as it was";
        EXPECT_TRUE(fileBytes(target) == before) << "the file is untouched";
        EXPECT_EQ(integrity(target), "ok");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                                std::filesystem::directory_iterator()),
                  3)
            << "the file, the other and the journal set aside: nothing of the trial";
    }
}

} // namespace
