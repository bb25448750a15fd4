#pragma once

#include <algorithm>
#include <utility>
#include <vector>

// The force of the stress along boundary 2 per metre of wall or footing: trapezoids over the points (distance
// from the corner, stress) in their order from the corner, up to `limit` (the stress interpolated there), as
// the net sums it. The first point is the corner.
inline double boundaryForce(const std::vector<std::pair<double, double>>& points, double limit) {
    double force = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto [d0, p0] = points[i - 1];
        const auto [d1, p1] = points[i];
        if (d1 >= limit) {
            const double atLimit = p0 + (p1 - p0) * (limit - d0) / (d1 - d0);
            return force + (p0 + atLimit) / 2 * (limit - d0);
        }
        force += (p0 + p1) / 2 * (d1 - d0);
    }
    return force;
}
