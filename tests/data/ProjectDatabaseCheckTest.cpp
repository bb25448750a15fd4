// Which files count as project databases, and how failures about a file name it.
#include "data/ProjectDatabaseCheck.h"
#include "data/Database.h"
#include "platform/FileSystem.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <functional>

namespace {

using data::Database;

const platform::StdFileSystem kFileSystem;

struct FileCase {
    const char* name;
    std::function<void(const TempDir&, const std::string&)> make;
    bool isProject;
};

TEST(ProjectDatabaseCheck, OnlyADatabaseWithTheDataSetTablesIsAProjectDatabase) {
    const FileCase cases[] = {
        {"project", [](const TempDir& dir, const std::string&) { createTestDatabase(dir, "VELK.mdb"); },
         true},
        {"empty", [](const TempDir&, const std::string& path) { std::ofstream{path}; }, false},
        {"text",
         [](const TempDir&, const std::string& path) { std::ofstream(path) << "keine Datenbank, nur Text"; },
         false},
        {"presets database",
         [](const TempDir& dir, const std::string&) {
             createTestDatabase(dir, "VELK.mdb", data::SchemaKind::Vorgabe);
         },
         false},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir.file("VELK.mdb");
        c.make(dir, path);
        const auto size = std::filesystem::file_size(path);
        const auto result = data::isProjectDatabase(path, kFileSystem);
        ASSERT_TRUE(result.ok()) << c.name << ": " << result.error().description;
        EXPECT_EQ(result.value(), c.isProject) << c.name;
        EXPECT_EQ(std::filesystem::file_size(path), size) << c.name << ": the check writes nothing";
    }
}

TEST(ProjectDatabaseCheck, AMissingOrLockedFileIsAFailureNamingItNotAForeignFile) {
    TempDir dir;
    EXPECT_FALSE(data::isProjectDatabase(dir.file("missing.mdb"), kFileSystem).ok());
    auto other = createTestDatabase(dir, "VELK.mdb");
    ASSERT_TRUE(other->exec("BEGIN EXCLUSIVE; DELETE FROM E1;").ok());
    const auto locked = data::isProjectDatabase(dir.file("VELK.mdb"), kFileSystem, 50);
    ASSERT_FALSE(locked.ok());
    EXPECT_EQ(locked.error().description, "database is locked: " + dir.file("VELK.mdb"));
    ASSERT_TRUE(other->exec("ROLLBACK").ok());
    EXPECT_TRUE(data::isProjectDatabase(dir.file("VELK.mdb"), kFileSystem).valueOr(false));
}

TEST(DatabaseErrors, FailuresOfTheFileNameItOthersDoNot) {
    TempDir dir;
    std::ofstream(dir.file("text.mdb")) << "this is no database, just some text that is long enough to read";
    const auto foreign = Database::open(dir.file("text.mdb"));
    ASSERT_FALSE(foreign.ok());
    EXPECT_EQ(foreign.error().description, "file is not a database: " + dir.file("text.mdb"));

    auto db = createTestDatabase(dir, "VELK.mdb");
    auto other = Database::open(dir.file("VELK.mdb"));
    ASSERT_TRUE(other.ok());
    ASSERT_TRUE(other.value()->exec("BEGIN EXCLUSIVE; DELETE FROM E1;").ok());
    sqlite3_busy_timeout(db->handle(), 10);
    const auto rows = db->query("SELECT count(*) FROM E1");
    ASSERT_FALSE(rows.ok());
    EXPECT_EQ(rows.error().description, "database is locked: " + dir.file("VELK.mdb"));
    // A fault of the statement is no fault of the file.
    const auto wrong = db->query("SELECT x FROM nowhere");
    ASSERT_FALSE(wrong.ok());
    EXPECT_EQ(wrong.error().description, "no such table: nowhere");
}

} // namespace
