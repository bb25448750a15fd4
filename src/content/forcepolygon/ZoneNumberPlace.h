#pragma once

#include "layout/SpacedPoints.h"

#include <functional>
#include <optional>
#include <vector>

namespace content::forcepolygon {

// Where the number of a zone stands inside the zone's polygon (device mm).
class ZoneNumberPlace {
public:
    // The centroid where it lies inside the polygon and the number `fits` there; else, of the points of a
    // fine grid over the polygon that lie inside it at least `least` mm from every edge and where the number
    // fits, the one furthest from the edges (of two as far, the one nearer the centroid); else none (a zone
    // too thin or too crowded to hold the number).
    static std::optional<layout::DevicePoint> inside(const std::vector<layout::DevicePoint>& corners,
                                                     layout::DevicePoint centroid, double least,
                                                     const std::function<bool(layout::DevicePoint)>& fits);

    // The points of that grid inside the polygon at least `least` mm from every edge, the furthest from the
    // edges first (of two as far, the one nearer the centroid).
    static std::vector<layout::DevicePoint> clearestFirst(const std::vector<layout::DevicePoint>& corners,
                                                          layout::DevicePoint centroid, double least);

    // The first of them; none without area.
    static std::optional<layout::DevicePoint> clearest(const std::vector<layout::DevicePoint>& corners,
                                                       layout::DevicePoint centroid);

    // Whether the point lies inside the polygon of the corners (closed from the last to the first).
    static bool contains(const std::vector<layout::DevicePoint>& corners, layout::DevicePoint p);
};

} // namespace content::forcepolygon
