#pragma once

#include <cstdint>
#include <vector>

namespace content::forcepolygon {

// SCHWERPUNKT: area (absolute) and centroid of the closed polygon of points 0 .. N (point N repeats point
// 0; the routine never wraps), by the shoelace sums in 32-bit floats. A polygon without area has no
// centroid: the routine then returns false with area 0 and leaves the centroid as it was.
bool SCHWERPUNKT(const std::vector<float>& x, const std::vector<float>& z, float& area, std::int16_t N,
                 float& xs, float& zs);

} // namespace content::forcepolygon
