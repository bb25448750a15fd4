#pragma once

#include "drawing/Canvas.h"
#include "drawing/MarkupFontSet.h"
#include "vb/VbError.h"

#include <cstdint>
#include <functional>
#include <string>

namespace drawing {

// The pen and font settings every drawing class makes on its surface in the same way.
class SurfaceSettings {
public:
    // Line style (0 to 6), width in mm (the pen never below one pixel) and colour (0 is black). A style
    // outside 0..6 is refused by the surface: `refused` is shown the failure and tells whether the width and
    // colour are still set.
    static void lines(Canvas& surface, int style, double widthMm, std::int32_t colour,
                      const std::function<bool(const vb::Error&)>& refused);
    // Font (no name is "Arial", a size below 1 is 8) and text colour (below 1 is black); the markup fonts are
    // rebuilt from the font as the surface reports it.
    static void font(Canvas& surface, MarkupFontSet& fonts, const std::string& name, int size, bool bold,
                     bool underline, bool italic, std::int32_t colour);
};

} // namespace drawing
