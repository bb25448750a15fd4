/*
 * Decodes and encodes UTF-8 one code point at a time. sequenceLength judges the bytes at a
 * position, and both stepping and decoding rest on its answer, so they agree on where each
 * character ends. Walking over a text means repeating nextCharOffset from byte 0. In the other
 * direction appendUtf8 is the single encoder, and both toUtf8 forms go through it.
 */
#include "vb/Utf8.h"

namespace vb {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char b) {
    return (b & 0xC0U) == 0x80U;
}

// The length of a well-formed sequence starting at pos, or 0 when the bytes there are malformed.
std::size_t sequenceLength(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t n = 0;
    if (lead < 0x80U) {
        return 1;
    } else if (lead >= 0xC2U && lead <= 0xDFU) {
        // 0xC0 and 0xC1 fall through to the last branch, since they could only spell ASCII in two
        // bytes; leads from 0xF5 up would exceed U+10FFFF.
        n = 2;
    } else if (lead >= 0xE0U && lead <= 0xEFU) {
        n = 3;
    } else if (lead >= 0xF0U && lead <= 0xF4U) {
        n = 4;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed; testing this first keeps the loop
    // below inside the text.
    if (pos + n > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < n; ++i) {
        if (!isContinuation(static_cast<unsigned char>(text[pos + i]))) {
            return 0;
        }
    }
    return n;
}

} // namespace

std::size_t nextCharOffset(std::string_view text, std::size_t pos) {
    const std::size_t n = sequenceLength(text, pos);
    // Stepping one byte over a malformed one guarantees progress, so loops over a text end, and
    // reading resumes at the next byte.
    return pos + (n == 0 ? 1 : n);
}

char32_t decodeCharAt(std::string_view text, std::size_t pos) {
    const std::size_t n = sequenceLength(text, pos);
    const auto lead = static_cast<unsigned char>(text[pos]);
    switch (n) {
    case 1:
        return lead;
    case 2:
        // The bytes C2 B0 give (0x02 << 6) | 0x30 = 0xB0, the degree sign.
        return ((lead & 0x1FU) << 6) | (static_cast<unsigned char>(text[pos + 1]) & 0x3FU);
    case 3: {
        const char32_t c = ((lead & 0x0FU) << 12) |
                           ((static_cast<unsigned char>(text[pos + 1]) & 0x3FU) << 6) |
                           (static_cast<unsigned char>(text[pos + 2]) & 0x3FU);
        // A value below 0x800 had a shorter form. sequenceLength still reports 3 here, so the
        // three bytes together become one replacement character.
        return c < 0x800 ? kReplacement : c;
    }
    case 4: {
        const char32_t c = ((lead & 0x07U) << 18) |
                           ((static_cast<unsigned char>(text[pos + 1]) & 0x3FU) << 12) |
                           ((static_cast<unsigned char>(text[pos + 2]) & 0x3FU) << 6) |
                           (static_cast<unsigned char>(text[pos + 3]) & 0x3FU);
        // The lead byte alone does not settle the range: F0 80 80 80 is too small and F4 90 80 80
        // is 0x110000, one past the last code point.
        return (c < 0x10000 || c > 0x10FFFF) ? kReplacement : c;
    }
    default:
        return kReplacement;
    }
}

std::size_t charToByteOffset(std::string_view text, std::size_t index) {
    std::size_t pos = 0;
    // Characters have no fixed width, so the walk starts at byte 0 and its cost grows with the
    // index. The position cannot pass the end, because only sequences that fit are accepted.
    for (std::size_t i = 0; i < index && pos < text.size(); ++i) {
        pos = nextCharOffset(text, pos);
    }
    return pos;
}

std::u32string toUtf32(std::string_view text) {
    std::u32string out;
    for (std::size_t pos = 0; pos < text.size(); pos = nextCharOffset(text, pos)) {
        out.push_back(decodeCharAt(text, pos));
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    // Surrogates and values past the last code point have no UTF-8 form; they are replaced before
    // the length is chosen.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        c = kReplacement;
    }
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // U+00B0 gives 0xC0 | 2 = C2, then 0x80 | 0x30 = B0.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string toUtf8(std::u32string_view text) {
    std::string out;
    // One byte per character is the minimum; text beyond ASCII makes the string grow further.
    out.reserve(text.size());
    for (const char32_t c : text) {
        appendUtf8(out, c);
    }
    return out;
}

std::string toUtf8(char32_t c) {
    std::string out;
    appendUtf8(out, c);
    return out;
}

} // namespace vb
