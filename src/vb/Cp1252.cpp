/*
 * Converts single-byte code page text to Unicode. A table covers the one block where the page
 * departs from Latin-1, and UTF-8 encoding is left to the functions of Utf8.h.
 */
#include "vb/Cp1252.h"

#include "vb/Utf8.h"

#include <array>

namespace vb {

namespace {

// Codes 0x80 to 0x9F; the rest of the page equals Latin-1.
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char32_t cp1252ToUnicode(unsigned char code) {
    // Code 0x80 reads kHigh[0], U+20AC; 0xE4 lies outside the block and stays U+00E4.
    return code >= 0x80 && code <= 0x9F ? kHigh[code - 0x80U] : char32_t{code};
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(b)));
    }
    return out;
}

Expected<std::string> Chr(int code) {
    // Tested before the cast, which would wrap 256 to 0.
    if (code < 0 || code > 255) {
        return runtimeError(kInvalidCall);
    }
    return toUtf8(cp1252ToUnicode(static_cast<unsigned char>(code)));
}

} // namespace vb
