#pragma once

#include <optional>
#include <vector>

namespace content::inputdrawing {

// The scale and origin at which the input sketch fills its plot area: as large as the area lets the lines
// and labels stand, at a round scale (10 mm a round number of metres), and clear of a box that stands in
// the area (the scale and data box).
class InputSketchFit {
public:
    // A point of a line, in metres (x right, z down).
    struct Point {
        double x = 0;
        double z = 0;
    };
    // A text at a point: its box in mm relative to that point (left, top, right, bottom; y down).
    struct Label {
        Point at;
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };
    // A rectangle of the plot area in mm from its top left corner.
    struct Rect {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };
    // The fit: metres per mm, and the world point at the plot area's top left corner.
    struct Result {
        double scale = 0;
        double xmin = 0;
        double zmin = 0;
    };

    // The smallest round scale at which lines and labels fit a plot area `width` × `height` mm without
    // entering `keepOut` (grown by `clearance` mm); the sketch stands at the area's top left. None without
    // anything to fit or without room.
    static std::optional<Result> fit(const std::vector<std::vector<Point>>& lines,
                                     const std::vector<Label>& labels, double width, double height,
                                     const Rect& keepOut, double clearance);
    // The round scales, metres per mm, from the first one at or above `scale`: 1, 1.25, 1.5, 2, 2.5, 3, 4, 5,
    // 6 and 8 times a power of ten (10 mm then read with two decimals).
    static double roundScaleAtLeast(double scale);
};

} // namespace content::inputdrawing
