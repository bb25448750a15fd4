/*
 * Keeps a small text note that ties a working copy to its project database, and finds free names
 * for copies to be set aside. Writing goes through a ".part" file and a rename; reading accepts
 * just the form that writing produces and reports anything else as unreadable, which stays
 * distinct from a note that is absent. Paths are taken as UTF-8 when they become filesystem paths.
 * No state is kept between calls.
 */
#include "run/WorkingCopyMarker.h"

#include "platform/FileSystem.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace run {

namespace {

constexpr const char* kSuffix = ".projekt";
constexpr int kMaxSetAsideNumber = 999;

std::filesystem::path u8(const std::string& path) {
    return std::filesystem::u8path(path);
}

// A project name as part of a file name: characters no file name may hold become "_".
std::string fileNamePart(const std::string& project) {
    std::string part;
    for (const char c : project) {
        // The cast matters where char is signed: the bytes of a UTF-8 umlaut would be negative,
        // count as below 0x20 and turn into "_".
        const bool forbidden = static_cast<unsigned char>(c) < 0x20 || c == '/' || c == '\\' || c == ':' ||
                               c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|';
        part += forbidden ? '_' : c;
    }
    return part;
}

// The second line: two unsigned 32-bit numbers separated by one blank.
std::optional<data::ContentStamp> parseStamp(const std::string& line) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) {
        return std::nullopt;
    }
    std::uint32_t numbers[2] = {};
    const std::string parts[2] = {line.substr(0, blank), line.substr(blank + 1)};
    for (int i = 0; i < 2; ++i) {
        const std::string& part = parts[i];
        const char* end = part.data() + part.size();
        const auto parsed = std::from_chars(part.data(), end, numbers[i]);
        // from_chars skips no blanks and takes no plus sign, and the end check rejects trailing
        // characters. "12 7" parses, while "12  7", "12 7x" and a number above 4294967295 do not.
        if (part.empty() || parsed.ec != std::errc() || parsed.ptr != end) {
            return std::nullopt;
        }
    }
    return data::ContentStamp{numbers[0], numbers[1]};
}

} // namespace

std::string WorkingCopyMarker::pathFor(const std::string& workingCopy) {
    return workingCopy + kSuffix;
}

WorkingCopyMarker::Read WorkingCopyMarker::read(const std::string& markerPath,
                                                const platform::FileSystem& fs) {
    Read result;
    if (!fs.fileExists(markerPath)) {
        // Anything else under the note's name (a folder, a broken link) is a note that cannot be read.
        if (fs.entryExists(markerPath)) {
            result.state = State::Unreadable;
        }
        return result;
    }
    // Set ahead of the checks, so every early return below reports Unreadable; the state becomes
    // Names once the whole note has parsed.
    result.state = State::Unreadable;
    std::ifstream in(u8(markerPath), std::ios::binary);
    if (!in) {
        return result;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The closing line break shows that the last line is whole; a note cut off inside its path or
    // stamp is refused instead of yielding a shortened value.
    if (in.bad() || text.size() < 2 || text.back() != '\n') {
        return result;
    }
    const std::string lines = text.substr(0, text.size() - 1);
    const std::size_t firstEnd = lines.find('\n');
    const std::string path = lines.substr(0, firstEnd);
    if (path.empty() || path.find('\0') != std::string::npos) {
        return result;
    }
    if (firstEnd != std::string::npos) {
        // Everything after the first break goes to the parser as one piece, so a third line or an
        // empty second line makes the note unreadable.
        const auto stamp = parseStamp(lines.substr(firstEnd + 1));
        if (!stamp) {
            return result;
        }
        result.stamp = stamp;
    }
    result.state = State::Names;
    result.projectDatabase = path;
    return result;
}

bool WorkingCopyMarker::write(const std::string& markerPath, const std::string& projectDatabase,
                              platform::FileSystem& fs, const std::optional<data::ContentStamp>& stamp) {
    const std::string temporary = markerPath + ".part";
    {
        std::ofstream out(u8(temporary), std::ios::binary | std::ios::trunc);
        out << projectDatabase << '\n';
        if (stamp) {
            out << stamp->changeCounter << ' ' << stamp->pages << '\n';
        }
        // Flushing brings buffered write errors, such as a full disk, to light before the stream
        // is tested. The enclosing block then closes the file ahead of the rename.
        out.flush();
        if (!out) {
            out.close();
            fs.deleteFile(temporary);
            return false;
        }
    }
    if (!fs.moveFile(temporary, markerPath)) {
        fs.deleteFile(temporary);
        return false;
    }
    return true;
}

bool WorkingCopyMarker::sameDatabase(const std::string& a, const std::string& b,
                                     const platform::FileSystem& fs) {
    // Goes from cheap to costly: equal text, then equal paths after resolving "." and ".." as
    // text, and last a question to the file system, which can also match differently spelled
    // paths.
    return a == b || u8(a).lexically_normal() == u8(b).lexically_normal() || fs.sameFile(a, b);
}

std::string WorkingCopyMarker::projectOf(const std::string& projectDatabase) {
    return u8(projectDatabase).parent_path().filename().string();
}

std::string WorkingCopyMarker::setAsideName(const std::string& workingCopy, const std::string& project,
                                            const platform::FileSystem& fs) {
    const auto copy = u8(workingCopy);
    const std::string stem = copy.stem().string() + "_" + fileNamePart(project);
    const std::string extension = copy.extension().string();
    // The first try carries no number: "u.mdb" with project "A:B" gives "u_A_B.mdb", then
    // "u_A_B_2.mdb" up to "u_A_B_999.mdb".
    for (int number = 1; number <= kMaxSetAsideNumber; ++number) {
        const std::string name =
            number == 1 ? stem + extension : stem + "_" + std::to_string(number) + extension;
        const std::string candidate = (copy.parent_path() / u8(name)).string();
        // Any entry under the name counts as taken.
        if (!fs.fileExists(candidate) && !fs.entryExists(candidate)) {
            return candidate;
        }
    }
    return {};
}

} // namespace run
