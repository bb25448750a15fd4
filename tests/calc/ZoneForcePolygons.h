#pragma once

#include <algorithm>
#include <array>
#include <cmath>

// A force in the x-z plane, as A7 (line resultants) and A8 (zone weights) hold it.
struct PlaneForce {
    double x = 0;
    double z = 0;
};

// How far the force polygon of each of the three zones stays open: the sum of the zone's weight and the
// resultants of its three bounding lines, relative to the sum of their magnitudes. The sign of a line's
// resultant depends on the direction in which the line runs past the zone, so the best of the sign choices
// counts. `resultant(line)` reads line 1 to 7, `weight(zone)` zone 1 to 3.
template <class Resultant, class Weight>
std::array<double, 3> zoneForcePolygonGaps(Resultant resultant, Weight weight) {
    constexpr int kLines[3][3] = {{1, 2, 3}, {1, 4, 5}, {5, 6, 7}};
    std::array<double, 3> gaps{};
    for (int zone = 1; zone <= 3; ++zone) {
        const PlaneForce w = weight(zone);
        PlaneForce r[3];
        double scale = std::hypot(w.x, w.z);
        for (int i = 0; i < 3; ++i) {
            r[i] = resultant(kLines[zone - 1][i]);
            scale += std::hypot(r[i].x, r[i].z);
        }
        double best = 1e300;
        for (int signs = 0; signs < 8; ++signs) {
            double x = w.x, z = w.z;
            for (int i = 0; i < 3; ++i) {
                const double s = (signs >> i & 1) ? -1 : 1;
                x += s * r[i].x;
                z += s * r[i].z;
            }
            best = std::min(best, std::hypot(x, z));
        }
        gaps[static_cast<std::size_t>(zone - 1)] = best / scale;
    }
    return gaps;
}
