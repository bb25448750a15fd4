#pragma once

#include "drawing/Font.h"

#include <QFont>

#include <string>
#include <string_view>

namespace qtplatform {

// The Qt font of each canvas font and the widths of texts in it, each worked out once: building a font and
// shaping a text were most of the time a table took to lay out. The fonts are sized in pixels, so a width
// depends on the font and the text alone and one cache serves every canvas. Past kMaxWidths texts of one
// font the widths start afresh; everything is forgotten as the application ends. Drawing is done on the
// GUI thread only.
class QtFontCache {
public:
    static constexpr std::size_t kMaxWidths = 20000;

    // The Qt font `font` is drawn in (QtCanvas::qtFont).
    static const QFont& font(const drawing::Font& font);
    // The advance of `text` in that font, and its cell height (ascent + descent), in the font's pixels.
    static double width(const drawing::Font& font, std::string_view text);
    static double height(const drawing::Font& font);
};

} // namespace qtplatform
