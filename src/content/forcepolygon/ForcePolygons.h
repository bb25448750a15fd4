#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace content::forcepolygon {

// One force as stored, kN/m: x and z components.
struct Force {
    float x = 0;
    float z = 0;
};

// The forces of the three zones: the resultants of evaluation lines 1 to 7 and the weights of zones 1 to 3
// (index 0 unused in both).
struct ZoneForces {
    std::array<Force, 8> line{};
    std::array<Force, 4> weight{};
};

// The force polygon of one zone: corners 0 to 4 and, for edge k from corner k to corner k + 1, its label
// and its colour index.
struct ForcePolygon {
    std::array<float, 5> x{};
    std::array<float, 5> z{};
    std::array<std::string, 4> label{};
    std::array<int, 4> colour{};
};

// The three zones' polygons (index 0 is zone 1), chained head to tail, built zone 3, 2, 1: zone 3 from the
// origin with + line 5 "R", + line 6 "T", - line 7 "A", + weight 3 "G"; zone 2 from the origin with + weight
// 2 "G", + line 1, + line 4 "T", - line 5 (its edges shared with the neighbours unlabelled); zone 1 from x 0
// and the z of zone 2's weight with + weight 1 "G", + line 3 "A", + line 2 "T", - line 1 "R".
std::array<ForcePolygon, 3> composeForcePolygons(const ZoneForces& forces);

// The pen colour (RGB value) of a colour index of the force key.
std::int32_t forceColour(int index);

} // namespace content::forcepolygon
