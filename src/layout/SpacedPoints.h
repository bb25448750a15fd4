#pragma once

#include <cstddef>
#include <vector>

namespace layout {

// A point of a picture in device millimetres.
struct DevicePoint {
    double x = 0;
    double y = 0;
};

// Thinning of drawn items that lie closer together than the eye can part, so that a picture keeps what lies
// behind them readable (the stored results keep every item; only the picture leaves some out).
class SpacedPoints {
public:
    // The indices of the points, in their order, that keep at least `least` mm from the point kept before:
    // the first and the last point always (the one kept before the last gives way where the two would be
    // too close). Fewer than three points are kept whole.
    static std::vector<std::size_t> spaced(const std::vector<DevicePoint>& points, double least);

    // Which polylines to draw: of every run of three or more consecutive lines that start at one point (the
    // rays of a fan), those whose far ends keep at least `least` mm apart as `spaced` picks them; every other
    // line, and every line of an empty or one-point polyline, is drawn.
    static std::vector<bool> fanRaysShown(const std::vector<std::vector<DevicePoint>>& lines, double least);
};

} // namespace layout
