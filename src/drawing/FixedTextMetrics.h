#pragma once

#include "drawing/Font.h"

#include <string_view>

namespace drawing {

// Text measurement without a font engine: the advance widths of Liberation Sans (metric-compatible with
// Arial), regular and bold, in font units of 2048 to the em. Every font name measures with this table; the
// recording canvas uses it so that tests give the same widths on every machine.
class FixedTextMetrics {
public:
    // Width in mm of a UTF-8 text at the font's size (points).
    static double width(const Font& font, std::string_view text);
    // Line height in mm (ascent + descent: 2288 units to the em).
    static double height(const Font& font);
    // Advance of one code point in font units.
    static int advance(char32_t c, bool bold);
};

} // namespace drawing
