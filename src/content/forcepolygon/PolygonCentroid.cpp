/*
 * Sums the signed areas of the triangles between the origin and each edge, weights them by their
 * centroids and divides by the total.
 */
#include "content/forcepolygon/PolygonCentroid.h"

#include <cmath>
#include <cstddef>

namespace content::forcepolygon {

bool SCHWERPUNKT(const std::vector<float>& x, const std::vector<float>& z, float& area, std::int16_t N,
                 float& xs, float& zs) {
    float F = 0;
    float SX = 0;
    float SZ = 0;
    const std::size_t last = N > 0 ? static_cast<std::size_t>(N) : 0;
    // Ends early where a vector holds fewer than N + 1 points.
    for (std::size_t i = 0; i < last && i + 1 < x.size() && i + 1 < z.size(); ++i) {
        const std::size_t j = i + 1;
        const float dA = (x[i] * z[j] - x[j] * z[i]) / 2.0F;
        F = F + dA;
        SX = SX + (x[i] + x[j]) * dA / 3.0F;
        SZ = SZ + (z[i] + z[j]) * dA / 3.0F;
    }
    // Without area both divisions would fail: no centroid, and the caller places nothing there.
    if (F == 0 || !std::isfinite(F)) {
        area = 0;
        return false;
    }
    // F is still signed here so that the sign cancels: a unit square at the origin run backwards
    // has F -1 and SX -0.5, so xs is 0.5.
    xs = SX / F;
    zs = SZ / F;
    area = std::abs(F);
    return true;
}

} // namespace content::forcepolygon
