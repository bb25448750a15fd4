// The real file system's probes: writability, what stands under a name, and whether two paths lead to one
// file.
#include "platform/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

constexpr auto kAnyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

} // namespace

// Their permissions decide, not the user's rights: root could still write there.
TEST(FileSystemTest, AFileOrFolderWithoutWritePermissionIsReadOnlyForEveryUser) {
    TempDir dir;
    const std::string folder = dir.file("folder");
    const std::string file = dir.file("file.mdb");
    fs::create_directories(folder);
    std::ofstream(file) << "x";
    platform::StdFileSystem fileSystem;
    EXPECT_TRUE(fileSystem.folderWritable(folder));
    EXPECT_TRUE(fileSystem.fileWritable(file));
    fs::permissions(folder, kAnyWrite, fs::perm_options::remove);
    fs::permissions(file, kAnyWrite, fs::perm_options::remove);
    EXPECT_FALSE(fileSystem.folderWritable(folder));
    EXPECT_FALSE(fileSystem.fileWritable(file));
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    // Each probe answers for its own kind only, and nothing for what is not there.
    EXPECT_FALSE(fileSystem.folderWritable(file));
    EXPECT_FALSE(fileSystem.fileWritable(folder));
    EXPECT_FALSE(fileSystem.folderWritable(dir.file("missing")));
    EXPECT_FALSE(fileSystem.fileWritable(dir.file("missing.mdb")));
}

TEST(FileSystemTest, AnEntryIsAnythingUnderTheNameAndTheSameFileIsFoundThroughLinksAndSpellings) {
    TempDir dir;
    fs::create_directories(dir.file("folder"));
    std::ofstream(dir.file("folder/a.mdb")) << "a";
    std::ofstream(dir.file("b.mdb")) << "b";
    fs::create_symlink(dir.file("folder/a.mdb"), dir.file("link.mdb"));
    fs::create_symlink(dir.file("nowhere.mdb"), dir.file("broken.mdb"));
    platform::StdFileSystem fileSystem;
    const struct {
        const char* name;
        bool entry;
    } entries[] = {{"folder/a.mdb", true}, {"folder", true},       {"link.mdb", true},
                   {"broken.mdb", true},   {"nowhere.mdb", false}, {"folder/nowhere/a.mdb", false}};
    for (const auto& e : entries) {
        EXPECT_EQ(fileSystem.entryExists(dir.file(e.name)), e.entry) << e.name;
    }
    const struct {
        const char* a;
        const char* b;
        bool same;
    } pairs[] = {{"folder/a.mdb", "folder/../folder/./a.mdb", true},
                 {"folder/a.mdb", "link.mdb", true},
                 {"folder/a.mdb", "b.mdb", false},
                 {"broken.mdb", "broken.mdb", false},
                 {"nowhere.mdb", "nowhere.mdb", false}};
    for (const auto& p : pairs) {
        EXPECT_EQ(fileSystem.sameFile(dir.file(p.a), dir.file(p.b)), p.same) << p.a << " ~ " << p.b;
    }
}
