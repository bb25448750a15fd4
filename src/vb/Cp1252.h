#pragma once

#include "vb/Expected.h"

#include <string>
#include <string_view>

namespace vb {

// The Windows ANSI code page 1252 (Western European), in which the original kept its texts and numbered
// its characters. The five codes it leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control
// of the same number, as Windows maps them.

char32_t cp1252ToUnicode(unsigned char code);
// A whole text of single-byte codes in UTF-8.
std::string cp1252ToUtf8(std::string_view bytes);
// Chr: the character with code 0 to 255 as UTF-8 (176 "°", 178 "²", 179 "³", 181 "µ"); any other code is
// the runtime's invalid procedure call (error 5).
Expected<std::string> Chr(int code);

} // namespace vb
