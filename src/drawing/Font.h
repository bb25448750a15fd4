#pragma once

#include <string>

namespace drawing {

// A surface font as the drawing code sets and reads it. `size` is in points; a surface reports back the size
// it renders (see Canvas::reportedFontSize), which the markup font set derives its reduced sizes from.
struct Font {
    std::string name = "Arial";
    double size = 8.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    // 700 for bold, 400 otherwise, as the platform's font weight.
    int weight() const { return bold ? 700 : 400; }

    bool operator==(const Font&) const = default;
};

} // namespace drawing
