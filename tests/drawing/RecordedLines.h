#pragma once

#include "drawing/RecordingCanvas.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// A line in a form that does not depend on the direction it was stroked in: "line x1 y1 x2 y2" from its
// left (then upper) end, in mm to two decimals.
inline std::string line(double x1, double y1, double x2, double y2) {
    if (std::pair{x2, y2} < std::pair{x1, y1}) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "line %.2f %.2f %.2f %.2f", x1, y1, x2, y2);
    return buffer;
}

// The lines a canvas recorded, in that form.
inline std::vector<std::string> lines(const drawing::RecordingCanvas& canvas) {
    std::vector<std::string> out;
    for (const auto& op : canvas.ops("line")) {
        out.push_back(line(op.values[0], op.values[1], op.values[2], op.values[3]));
    }
    return out;
}
