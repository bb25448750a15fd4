#pragma once

#include <optional>

namespace drawing {

// Character codes of stored texts. Labels name characters by their Windows-1252 code ("{c,176}" is the degree
// sign), and Greek groups were once drawn in a Symbol font, whose letters stand for Greek letters; the
// drawing code shows both as Unicode characters in the ordinary font.

// The Unicode character of a Windows-1252 code 0..255; nothing for a code outside 0..255. The five codes that
// Windows-1252 leaves undefined map to the C1 control characters of the same number.
std::optional<char32_t> cp1252ToUnicode(int code);

// The Greek letter a Symbol-font letter stands for (a→α, b→β, c→χ, d→δ, f→φ, g→γ, D→Δ, ...); every other
// character stays itself.
char32_t symbolToUnicode(char32_t c);

} // namespace drawing
