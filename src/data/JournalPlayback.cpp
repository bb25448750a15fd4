#include "data/JournalPlayback.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

namespace data {

namespace {

constexpr std::array<unsigned char, 8> kJournalMagic = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr std::uint32_t kAllRecords = 0xffffffffU;
// The sector size SQLite assumes for the first header, before it has read the journal's own.
constexpr std::uint64_t kFirstSector = 512;
constexpr std::uint32_t kMaxSector = 0x10000;
constexpr std::uint32_t kMinPageSize = 512;
constexpr std::uint32_t kMaxPageSize = 65536;
// The byte range SQLite locks: the page holding it is never written.
constexpr std::uint32_t kPendingByte = 0x40000000;
// The longest super-journal name SQLite reads (its path limit).
constexpr std::uint32_t kMaxSuperName = 512;

std::uint32_t bigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24U) | (std::uint32_t{bytes[1]} << 16U) |
           (std::uint32_t{bytes[2]} << 8U) | std::uint32_t{bytes[3]};
}

bool powerOfTwoIn(std::uint32_t value, std::uint32_t low, std::uint32_t high) {
    return value >= low && value <= high && (value & (value - 1)) == 0;
}

class JournalFile {
public:
    explicit JournalFile(const std::string& path) : m_in(std::filesystem::u8path(path), std::ios::binary) {
        if (m_in) {
            m_in.seekg(0, std::ios::end);
            m_size = static_cast<std::uint64_t>(std::max<std::streamoff>(m_in.tellg(), 0));
        }
    }
    bool isOpen() const { return static_cast<bool>(m_in.is_open()); }
    std::uint64_t size() const { return m_size; }
    // The bytes at `at`; false when the journal ends before them.
    bool read(std::uint64_t at, unsigned char* bytes, std::size_t count) {
        if (at + count > m_size) {
            return false;
        }
        m_in.clear();
        m_in.seekg(static_cast<std::streamoff>(at));
        m_in.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(count));
        return m_in.gcount() == static_cast<std::streamsize>(count);
    }
    std::optional<std::uint32_t> word(std::uint64_t at) {
        std::array<unsigned char, 4> bytes{};
        return read(at, bytes.data(), bytes.size()) ? std::optional(bigEndian(bytes.data())) : std::nullopt;
    }
    bool magicAt(std::uint64_t at) {
        std::array<unsigned char, 8> bytes{};
        return read(at, bytes.data(), bytes.size()) &&
               std::equal(kJournalMagic.begin(), kJournalMagic.end(), bytes.begin());
    }

private:
    std::ifstream m_in;
    std::uint64_t m_size = 0;
};

// The super-journal the journal's end names, where it names one: the name, its length and checksum, and
// the magic.
std::string superJournal(JournalFile& journal) {
    const std::uint64_t size = journal.size();
    if (size < 16) {
        return {};
    }
    const auto length = journal.word(size - 16);
    const auto checksum = journal.word(size - 12);
    if (!length || !checksum || *length == 0 || *length > kMaxSuperName || *length > size - 16 ||
        !journal.magicAt(size - 8)) {
        return {};
    }
    std::vector<unsigned char> name(*length);
    if (!journal.read(size - 16 - *length, name.data(), name.size())) {
        return {};
    }
    // The checksum adds the name's bytes as signed characters. The name ends at its first zero byte, as
    // SQLite reads it.
    std::uint32_t rest = *checksum;
    for (const unsigned char byte : name) {
        rest -= static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(byte)));
    }
    return rest == 0 ? std::string(name.begin(), std::find(name.begin(), name.end(), '\0')) : std::string();
}

// Whether SQLite finds the super-journal: the system's VFS decides, as it decides for SQLite's rollback (an
// empty file counts as none). A failure to ask stops SQLite's rollback too.
bool superJournalFound(const std::string& super) {
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    int found = 0;
    return system != nullptr &&
           system->xAccess(system, super.c_str(), SQLITE_ACCESS_EXISTS, &found) == SQLITE_OK && found != 0;
}

std::uint32_t pageChecksum(std::uint32_t initial, const std::vector<unsigned char>& page) {
    std::uint32_t sum = initial;
    for (auto i = static_cast<std::int64_t>(page.size()) - 200; i > 0; i -= 200) {
        sum += page[static_cast<std::size_t>(i)];
    }
    return sum;
}

} // namespace

std::int64_t JournalPlayback::sizeAfter(std::int64_t current) const {
    if (!plays) {
        return current;
    }
    const auto target = static_cast<std::int64_t>(pageSize) * originalPages;
    // SQLite extends a file only by a whole page or more (it writes the last page).
    return current > target || current + pageSize <= target ? target : current;
}

std::optional<JournalPlayback> readJournalPlayback(const std::string& journal, std::uint32_t filePageSize) {
    JournalFile file(journal);
    if (!file.isOpen()) {
        return std::nullopt;
    }
    JournalPlayback playback;
    if (const std::string super = superJournal(file); !super.empty() && !superJournalFound(super)) {
        return playback;
    }
    std::uint64_t sector = kFirstSector;
    std::uint64_t at = 0;
    std::vector<unsigned char> page;
    for (bool first = true;; first = false) {
        // Each header starts on a sector boundary.
        const std::uint64_t header = at == 0 ? 0 : (at - 1) / sector * sector + sector;
        if (header + sector > file.size() || !file.magicAt(header)) {
            break;
        }
        const auto records = file.word(header + 8);
        const auto checksumStart = file.word(header + 12);
        const auto originalPages = file.word(header + 16);
        if (!records || !checksumStart || !originalPages) {
            break;
        }
        if (first) {
            const auto sectorSize = file.word(header + 20);
            auto pageSize = file.word(header + 24);
            if (pageSize && *pageSize == 0) {
                pageSize = filePageSize;
            }
            if (!sectorSize || !pageSize || !powerOfTwoIn(*pageSize, kMinPageSize, kMaxPageSize) ||
                !powerOfTwoIn(*sectorSize, 32, kMaxSector)) {
                break;
            }
            sector = *sectorSize;
            playback.pageSize = *pageSize;
            playback.originalPages = *originalPages;
            playback.plays = true;
            page.resize(*pageSize);
        }
        at = header + sector;
        const std::uint64_t record = std::uint64_t{playback.pageSize} + 8;
        std::uint64_t count = *records;
        if (count == kAllRecords) {
            count = (file.size() - sector) / record;
        }
        const std::uint32_t lockPage = kPendingByte / playback.pageSize + 1;
        for (std::uint64_t n = 0; n < count; ++n) {
            const auto number = file.word(at);
            if (!number || !file.read(at + 4, page.data(), page.size())) {
                return playback;
            }
            const std::uint64_t bytes = at + 4;
            at += record;
            if (*number == 0 || *number == lockPage) {
                return playback;
            }
            if (*number > playback.originalPages) {
                continue;
            }
            const auto checksum = file.word(at - 4);
            if (!checksum || *checksum != pageChecksum(*checksumStart, page)) {
                return playback;
            }
            playback.pages[*number] = bytes;
        }
    }
    return playback;
}

} // namespace data
