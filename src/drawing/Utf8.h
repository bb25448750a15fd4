#pragma once

#include <string>
#include <string_view>

namespace drawing {

// UTF-8 helpers for the drawing code. Malformed bytes decode as U+FFFD.
std::u32string utf8ToCodePoints(std::string_view text);
std::string codePointsToUtf8(std::u32string_view text);
void appendUtf8(std::string& out, char32_t c);

} // namespace drawing
