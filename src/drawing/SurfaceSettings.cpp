/*
 * Applies pen and font choices to a canvas, replacing empty or too small font arguments with
 * defaults and leaving an out-of-range line style to the caller's decision.
 */
#include "drawing/SurfaceSettings.h"

namespace drawing {

void SurfaceSettings::lines(Canvas& surface, int style, double widthMm, std::int32_t colour,
                            const std::function<bool(const vb::Error&)>& refused) {
    // Tested before the cast, so the surface gets no style outside 0 to 6; when `refused` returns
    // true it keeps its earlier one.
    if (style < 0 || style > 6) {
        if (!refused(vb::runtimeError(vb::kInvalidCall))) {
            return;
        }
    } else {
        surface.setDrawStyle(static_cast<LineStyle>(style));
    }
    surface.setDrawWidth(widthMm);
    surface.setForeColor(colour == 0 ? kBlack : Color::fromLong(colour));
}

void SurfaceSettings::font(Canvas& surface, MarkupFontSet& fonts, const std::string& name, int size,
                           bool bold, bool underline, bool italic, std::int32_t colour) {
    // Starting from the surface's own font keeps the attributes not set here.
    Font f = surface.font();
    f.name = name.empty() ? "Arial" : name;
    f.size = size < 1 ? 8 : size;
    f.bold = bold;
    f.underline = underline;
    f.italic = italic;
    surface.setFont(f);
    surface.setForeColor(colour < 1 ? kBlack : Color::fromLong(colour));
    fonts.build(surface.font());
}

} // namespace drawing
