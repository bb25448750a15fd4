// The real file system's writability probe.
#include "platform/FileSystem.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(FileSystemTest, FolderWithoutWritePermissionIsReadOnlyForEveryUser) {
    namespace fs = std::filesystem;
    TempDir dir;
    const std::string folder = dir.file("folder");
    fs::create_directories(folder);
    platform::StdFileSystem fileSystem;
    EXPECT_TRUE(fileSystem.folderWritable(folder));
    // Its permissions decide, not the user's rights: root could still write there.
    fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_FALSE(fileSystem.folderWritable(folder));
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(fileSystem.folderWritable(dir.file("missing")));
}
