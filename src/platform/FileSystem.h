#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The file operations the program uses. Paths are UTF-8. Every operation reports failure by its result.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual bool fileExists(const std::string& path) const = 0;
    virtual bool folderExists(const std::string& path) const = 0;
    // True when anything stands under the name `path`: a file, a folder, a link (even one that leads
    // nowhere). A name that cannot be looked at counts as taken.
    virtual bool entryExists(const std::string& path) const = 0;
    // True when both paths lead to one existing file or folder, however they are written.
    virtual bool sameFile(const std::string& a, const std::string& b) const = 0;
    // Creates the folder and any missing parents.
    virtual bool createFolder(const std::string& path) = 0;
    virtual bool copyFile(const std::string& from, const std::string& to, bool overwrite) = 0;
    virtual bool moveFile(const std::string& from, const std::string& to) = 0;
    virtual bool deleteFile(const std::string& path) = 0;
    virtual std::optional<std::uintmax_t> fileSize(const std::string& path) const = 0;
    virtual std::string parentFolder(const std::string& path) const = 0;
    // True when the program may create files in the existing folder `path`.
    virtual bool folderWritable(const std::string& path) const = 0;
    // True when the existing file `path` may be written to (it is not write-protected).
    virtual bool fileWritable(const std::string& path) const = 0;
    // The bytes the program may still write into the existing folder `path`; nothing when that is not known.
    virtual std::optional<std::uintmax_t> freeSpace(const std::string& path) const = 0;
    // The platform's path separator.
    virtual char separator() const { return '/'; }
    // The path of the file `name` in `folder`, its name compared without regard to case (as the original's
    // file system did); empty when there is none.
    virtual std::string findFileNoCase(const std::string& folder, const std::string& name) const {
        const std::string path = folder + separator() + name;
        return fileExists(path) ? path : std::string();
    }
};

// The real file system, through std::filesystem.
class StdFileSystem : public FileSystem {
public:
    bool fileExists(const std::string& path) const override;
    bool folderExists(const std::string& path) const override;
    bool entryExists(const std::string& path) const override;
    bool sameFile(const std::string& a, const std::string& b) const override;
    bool createFolder(const std::string& path) override;
    bool copyFile(const std::string& from, const std::string& to, bool overwrite) override;
    bool moveFile(const std::string& from, const std::string& to) override;
    bool deleteFile(const std::string& path) override;
    std::optional<std::uintmax_t> fileSize(const std::string& path) const override;
    std::string parentFolder(const std::string& path) const override;
    // A folder counts as writable only when its permissions allow writing to someone and the process may
    // write there: a folder made read-only (an installed program's folder) is read-only even for a user whose
    // rights would let him write anyway, such as root.
    bool folderWritable(const std::string& path) const override;
    // A file counts as writable on the same terms as a folder: a file made read-only stays read-only for
    // root.
    bool fileWritable(const std::string& path) const override;
    std::optional<std::uintmax_t> freeSpace(const std::string& path) const override;
    std::string findFileNoCase(const std::string& folder, const std::string& name) const override;
};

// The real file system with failures on demand, for tests of what happens when a copy or a delete fails.
class FaultyFileSystem : public StdFileSystem {
public:
    bool failCopy = false;
    bool failMove = false;
    bool failDelete = false;
    bool failCreateFolder = false;
    // Folders at or below this path report themselves read-only; empty: none.
    std::string readOnlyFolder;
    // This file reports itself write-protected; empty: none.
    std::string readOnlyFile;
    // The size every file reports when set (a large file without writing one).
    std::optional<std::uintmax_t> reportedSize;
    // Folders at or below this path report only `freeBytes` free (a full disk without filling one); empty:
    // none.
    std::string fullFolder;
    std::uintmax_t freeBytes = 0;

    std::optional<std::uintmax_t> fileSize(const std::string& path) const override {
        return reportedSize ? reportedSize : StdFileSystem::fileSize(path);
    }

    bool copyFile(const std::string& from, const std::string& to, bool overwrite) override {
        return !failCopy && StdFileSystem::copyFile(from, to, overwrite);
    }
    bool moveFile(const std::string& from, const std::string& to) override {
        return !failMove && StdFileSystem::moveFile(from, to);
    }
    bool deleteFile(const std::string& path) override {
        return !failDelete && StdFileSystem::deleteFile(path);
    }
    bool createFolder(const std::string& path) override {
        return !failCreateFolder && StdFileSystem::createFolder(path);
    }
    bool folderWritable(const std::string& path) const override {
        return !atOrBelow(path, readOnlyFolder) && StdFileSystem::folderWritable(path);
    }
    std::optional<std::uintmax_t> freeSpace(const std::string& path) const override {
        return atOrBelow(path, fullFolder) ? std::optional(freeBytes) : StdFileSystem::freeSpace(path);
    }
    bool fileWritable(const std::string& path) const override {
        return (readOnlyFile.empty() || path != readOnlyFile) && StdFileSystem::fileWritable(path);
    }

private:
    static bool atOrBelow(const std::string& path, const std::string& folder) {
        return !folder.empty() && path.compare(0, folder.size(), folder) == 0 &&
               (path.size() == folder.size() || path[folder.size()] == '/');
    }
};

} // namespace platform
