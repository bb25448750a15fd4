#pragma once

#include "layout/SpacedPoints.h"

#include <optional>
#include <vector>

namespace content::forcepolygon {

// Where the number of a zone stands inside the zone's polygon (device mm), clear of its edges and of the
// texts placed before it.
class ZoneNumberPlace {
public:
    // The centroid where it lies inside the polygon at least `least` mm from every edge and `least` mm
    // beyond every text (each taken as a disc of `textRadius` mm about its place); else the point of a fine
    // grid over the polygon that lies furthest from edges and texts, as long as that is `least` mm; else
    // none (a zone too thin to hold its number).
    static std::optional<layout::DevicePoint> inside(const std::vector<layout::DevicePoint>& corners,
                                                     const std::vector<layout::DevicePoint>& texts,
                                                     double textRadius, double least,
                                                     layout::DevicePoint centroid);

    // Whether the point lies inside the polygon of the corners (closed from the last to the first).
    static bool contains(const std::vector<layout::DevicePoint>& corners, layout::DevicePoint p);
};

} // namespace content::forcepolygon
