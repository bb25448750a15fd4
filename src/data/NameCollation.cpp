#include "data/NameCollation.h"

#include "vb/Utf8.h"

#include <sqlite3.h>

namespace data {

namespace {

// The base letter of a Latin-1 letter with a diacritic (lower case), or 0.
char32_t baseLetter(char32_t c) {
    struct Fold {
        char32_t first;
        char32_t last;
        char32_t base;
    };
    // Upper-case Latin-1 letters are folded to lower case before this table is read.
    static constexpr Fold kFolds[] = {
        {0xE0, 0xE5, U'a'}, {0xE7, 0xE7, U'c'}, {0xE8, 0xEB, U'e'}, {0xEC, 0xEF, U'i'}, {0xF1, 0xF1, U'n'},
        {0xF2, 0xF6, U'o'}, {0xF8, 0xF8, U'o'}, {0xF9, 0xFC, U'u'}, {0xFD, 0xFD, U'y'}, {0xFF, 0xFF, U'y'},
    };
    for (const Fold& fold : kFolds) {
        if (c >= fold.first && c <= fold.last) {
            return fold.base;
        }
    }
    return 0;
}

int sqliteCompare(void* /*unused*/, int lengthA, const void* a, int lengthB, const void* b) {
    return NameCollation::compare(
        std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(lengthA)),
        std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(lengthB)));
}

} // namespace

std::u32string NameCollation::foldedKey(std::string_view text) {
    std::u32string key;
    key.reserve(text.size());
    for (char32_t c : vb::toUtf32(text)) {
        if (c >= U'A' && c <= U'Z') {
            c += U'a' - U'A';
        } else if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
            c += 0x20; // Latin-1 upper case to lower case
        }
        if (c == 0xDF) {
            key += U"ss";
            continue;
        }
        if (const char32_t base = baseLetter(c); base != 0) {
            c = base;
        }
        key += c;
    }
    return key;
}

int NameCollation::compare(std::string_view a, std::string_view b) {
    const std::u32string keyA = foldedKey(a);
    const std::u32string keyB = foldedKey(b);
    if (const int first = keyA.compare(keyB); first != 0) {
        return first;
    }
    return a.compare(b);
}

bool NameCollation::registerWith(sqlite3* connection) {
    return sqlite3_create_collation_v2(connection, kName, SQLITE_UTF8, nullptr, sqliteCompare, nullptr) ==
           SQLITE_OK;
}

std::string NameCollation::orderedByName(const std::string& column) {
    return "[" + column + "] COLLATE " + kName;
}

} // namespace data
