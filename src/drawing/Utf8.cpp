/*
 * Converts between UTF-8 bytes and code points. Decoding takes each sequence's length from its
 * lead byte and puts U+FFFD for what it cannot read; encoding appends one code point at a time to
 * the caller's string.
 */
#include "drawing/Utf8.h"

namespace drawing {

std::u32string utf8ToCodePoints(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        if (b0 < 0x80) {
            c = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            extra = 1;
            c = b0 & 0x1F;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2;
            c = b0 & 0x0F;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3;
            c = b0 & 0x07;
        } else {
            // A continuation byte, or one from 0xF8 up, cannot start a sequence and is replaced
            // alone.
            out += U'\uFFFD';
            ++i;
            continue;
        }
        // Keeps the reads below inside the text: a sequence cut short by the end gives one U+FFFD
        // and ends decoding.
        if (i + static_cast<std::size_t>(extra) >= text.size()) {
            out += U'\uFFFD';
            break;
        }
        bool bad = false;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((b & 0xC0) != 0x80) {
                bad = true;
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC gives 0x02, 0x82, then 0x20AC.
            c = (c << 6) | (b & 0x3F);
        }
        if (bad) {
            out += U'\uFFFD';
            // Skips the lead byte alone, so C3 41 still yields the 'A' after U+FFFD.
            ++i;
            continue;
        }
        out += c;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E9 becomes C3 A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string codePointsToUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        appendUtf8(out, c);
    }
    return out;
}

} // namespace drawing
