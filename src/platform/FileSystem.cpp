/*
 * Carries out the file operations through std::filesystem in its error_code forms, so that a
 * file-system error is folded into the return value instead of being thrown. Path strings go
 * through u8path, which reads them as UTF-8. The two writable checks share one helper that also
 * asks the system itself. Nothing is remembered between calls, so an answer holds only for the
 * moment it was given.
 */
#include "platform/FileSystem.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

bool StdFileSystem::fileExists(const std::string& path) const {
    std::error_code ec;
    return fs::is_regular_file(fs::u8path(path), ec);
}

bool StdFileSystem::folderExists(const std::string& path) const {
    std::error_code ec;
    return fs::is_directory(fs::u8path(path), ec);
}

bool StdFileSystem::entryExists(const std::string& path) const {
    std::error_code ec;
    // symlink_status looks at the link itself, not its target. An error other than a missing name
    // gives file_type::none, which differs from not_found and so yields true.
    return fs::symlink_status(fs::u8path(path), ec).type() != fs::file_type::not_found;
}

bool StdFileSystem::sameFile(const std::string& a, const std::string& b) const {
    std::error_code ec;
    // When either path does not exist the result is false.
    return fs::equivalent(fs::u8path(a), fs::u8path(b), ec) && !ec;
}

bool StdFileSystem::createFolder(const std::string& path) {
    std::error_code ec;
    fs::create_directories(fs::u8path(path), ec);
    // The return value of create_directories is not used because it is false for a folder that
    // already stood there, which counts as success here.
    return !ec && folderExists(path);
}

bool StdFileSystem::copyFile(const std::string& from, const std::string& to, bool overwrite) {
    std::error_code ec;
    const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    // Without `overwrite`, an existing target is an error and stays untouched.
    return fs::copy_file(fs::u8path(from), fs::u8path(to), options, ec) && !ec;
}

bool StdFileSystem::moveFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    // A rename replaces an existing file at `to` and fails between different file systems.
    fs::rename(fs::u8path(from), fs::u8path(to), ec);
    return !ec;
}

bool StdFileSystem::deleteFile(const std::string& path) {
    std::error_code ec;
    // Removing a name that does not exist sets no error but returns false, so a missing file
    // counts as not deleted.
    return fs::remove(fs::u8path(path), ec) && !ec;
}

std::optional<std::uintmax_t> StdFileSystem::fileSize(const std::string& path) const {
    std::error_code ec;
    const auto size = fs::file_size(fs::u8path(path), ec);
    if (ec) {
        return std::nullopt;
    }
    return size;
}

std::optional<std::uintmax_t> StdFileSystem::freeSpace(const std::string& path) const {
    std::error_code ec;
    const auto space = fs::space(fs::u8path(path), ec);
    if (ec) {
        return std::nullopt;
    }
    // `available` leaves out blocks reserved for privileged users, which `free` would count.
    return space.available;
}

std::string StdFileSystem::parentFolder(const std::string& path) const {
    // Works on the text alone: "a/b.txt" gives "a", and a bare "b.txt" gives an empty string.
    return fs::u8path(path).parent_path().string();
}

namespace {

bool writable(const std::string& path, fs::file_type type) {
    std::error_code ec;
    const auto status = fs::status(fs::u8path(path), ec);
    if (ec || status.type() != type) {
        return false;
    }
    constexpr auto anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // access alone would let root write to a read-only entry, hence the test of the permission
    // bits first.
    return (status.permissions() & anyWrite) != fs::perms::none && access(path.c_str(), W_OK) == 0;
}

} // namespace

bool StdFileSystem::folderWritable(const std::string& path) const {
    return writable(path, fs::file_type::directory);
}

bool StdFileSystem::fileWritable(const std::string& path) const {
    return writable(path, fs::file_type::regular);
}

std::string StdFileSystem::findFileNoCase(const std::string& folder, const std::string& name) const {
    auto lower = [](std::string text) {
        // tolower needs a value in the unsigned char range; a plain char may be negative for the
        // bytes of a UTF-8 sequence.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    };
    const std::string wanted = lower(name);
    std::error_code ec;
    // An unreadable folder ends the loop at once. Of several names differing only in case, the
    // first one listed wins, and that order is unspecified.
    for (fs::directory_iterator it(fs::u8path(folder), ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && lower(it->path().filename().string()) == wanted) {
            return it->path().string();
        }
    }
    return {};
}

} // namespace platform
