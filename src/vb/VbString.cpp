/*
 * Implements the string functions by translating character positions to byte offsets with the
 * UTF-8 helpers and then cutting the bytes. Finding a position means walking the text from its
 * start, so the cost grows with the length. The trimming functions need no such walk, because
 * blanks are single bytes that never occur inside a longer UTF-8 character.
 */
#include "vb/VbString.h"

#include "vb/Utf8.h"

#include <cassert>

namespace vb {

std::size_t Len(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < text.size(); pos = nextCharOffset(text, pos)) {
        ++n;
    }
    return n;
}

std::string Mid(std::string_view text, std::size_t start, std::size_t length) {
    // With start 0 the unsigned start - 1 would wrap to a huge position.
    assert(start >= 1);
    const std::size_t from = charToByteOffset(text, start - 1);
    const std::string_view rest = text.substr(from);
    if (length == std::string_view::npos) {
        return std::string(rest);
    }
    // The length is counted within `rest`, not `text`. Mid("Größe", 3, 2) skips two bytes, then
    // takes two characters in four bytes, "öß".
    return std::string(rest.substr(0, charToByteOffset(rest, length)));
}

std::string Left(std::string_view text, std::size_t length) {
    return std::string(text.substr(0, charToByteOffset(text, length)));
}

std::string Right(std::string_view text, std::size_t length) {
    const std::size_t n = Len(text);
    // The comparison comes first because n - length would wrap for a length above n.
    return length >= n ? std::string(text) : std::string(text.substr(charToByteOffset(text, n - length)));
}

std::size_t InStr(std::size_t start, std::string_view text, std::string_view find) {
    assert(start >= 1);
    if (text.empty()) {
        return 0;
    }
    if (find.empty()) {
        return start;
    }
    const std::size_t from = charToByteOffset(text, start - 1);
    // A byte match of valid UTF-8 starts on a character boundary unless the text itself is malformed; walk
    // the characters to be sure.
    std::size_t position = start;
    // `pos` counts bytes and `position` characters; both must advance together for the result to
    // be a character position.
    for (std::size_t pos = from; pos < text.size(); pos = nextCharOffset(text, pos), ++position) {
        if (text.compare(pos, find.size(), find) == 0) {
            return position;
        }
    }
    return 0;
}

namespace {

char32_t upper(char32_t c) {
    if (c >= U'a' && c <= U'z') {
        return c - 0x20;
    }
    // In this range a capital lies 0x20 below its small letter: ä is 0xE4, Ä is 0xC4. 0xF7 is the
    // division sign, and ß at 0xDF lies just outside.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
        return c - 0x20;
    }
    switch (c) {
    case 0xFF:
        return 0x178; // ÿ
    case 0x161:
        return 0x160; // š
    case 0x153:
        return 0x152; // œ
    case 0x17E:
        return 0x17D; // ž
    default:
        return c;
    }
}

} // namespace

std::string UCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size(); pos = nextCharOffset(text, pos)) {
        const auto b = static_cast<unsigned char>(text[pos]);
        if (b < 0x80) {
            out.push_back(static_cast<char>(b >= 'a' && b <= 'z' ? b - 0x20 : b));
        } else {
            const char32_t c = decodeCharAt(text, pos);
            const char32_t u = upper(c);
            if (u == c) {
                out.append(
                    text.substr(pos, nextCharOffset(text, pos) - pos)); // keep malformed bytes as they are
            } else {
                appendUtf8(out, u);
            }
        }
    }
    return out;
}

std::string LTrim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trim(std::string_view text) {
    return LTrim(RTrim(text));
}

// Returns a view into the caller's text, which must outlive it, unlike the copies Trim makes.
std::string_view trimBlanks(std::string_view text) {
    const auto b = text.find_first_not_of(" \t");
    if (b == std::string_view::npos) {
        return {};
    }
    // The second search can't fail, as a character other than a blank was found above.
    return text.substr(b, text.find_last_not_of(" \t") - b + 1);
}

} // namespace vb
