#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vb {

// UTF-8 text as a sequence of characters (code points). A malformed byte counts as one character of its
// own and decodes as U+FFFD, so counting, cutting and decoding always agree.

// The byte offset of the character after the one starting at byte `pos` (pos < text.size()).
std::size_t nextCharOffset(std::string_view text, std::size_t pos);
// The character starting at byte `pos`.
char32_t decodeCharAt(std::string_view text, std::size_t pos);
// The byte offset of character `index` (0-based); text.size() when the text has no more characters.
std::size_t charToByteOffset(std::string_view text, std::size_t index);

std::u32string toUtf32(std::string_view text);
std::string toUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t c);
std::string toUtf8(char32_t c);

} // namespace vb
