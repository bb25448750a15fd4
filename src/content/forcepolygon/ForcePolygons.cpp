/*
 * Lays each zone's four forces head to tail as a polygon and maps colour indices to pen colours.
 * composeForcePolygons hands chain a table of signed forces per zone, and chain sums them into
 * corners. The last corner meets the first only as far as the forces balance; nothing here closes
 * a gap.
 */
#include "content/forcepolygon/ForcePolygons.h"

#include "drawing/Color.h"

#include <cstddef>

namespace content::forcepolygon {

namespace {

// Colour indices of the four kinds of force.
constexpr int kWeight = 5;
constexpr int kBoundary = 12;
constexpr int kTangential = 2;
constexpr int kRadial = 0;

// The pointer leads into the caller's ZoneForces, so a rule must not outlive the composing call.
struct EdgeRule {
    int sign;
    const Force* force;
    const char* label;
    int colour;
};

ForcePolygon chain(float x0, float z0, const std::array<EdgeRule, 4>& edges) {
    ForcePolygon p;
    p.x[0] = x0;
    p.z[0] = z0;
    for (std::size_t k = 0; k < edges.size(); ++k) {
        const EdgeRule& e = edges[k];
        // With sign -1 a force of z 50 takes the corner from z 120 to 70.
        p.x[k + 1] = p.x[k] + static_cast<float>(e.sign) * e.force->x;
        p.z[k + 1] = p.z[k] + static_cast<float>(e.sign) * e.force->z;
        p.label[k] = e.label;
        p.colour[k] = e.colour;
    }
    return p;
}

} // namespace

std::array<ForcePolygon, 3> composeForcePolygons(const ZoneForces& f) {
    const auto& L = f.line;
    const auto& G = f.weight;
    std::array<ForcePolygon, 3> zones;
    zones[2] = chain(0, 0,
                     {{{1, &L[5], "R", kRadial},
                       {1, &L[6], "T", kTangential},
                       {-1, &L[7], "A", kBoundary},
                       {1, &G[3], "G", kWeight}}});
    // Must be built before zone 1, which reads this polygon's corner 1.
    zones[1] = chain(0, 0,
                     {{{1, &G[2], "G", kWeight},
                       {1, &L[1], "", kRadial},
                       {1, &L[4], "T", kTangential},
                       {-1, &L[5], "", kRadial}}});
    // Zone 1 starts below the origin by zone 2's weight, at x 0 whatever that weight's x.
    zones[0] = chain(0, zones[1].z[1],
                     {{{1, &G[1], "G", kWeight},
                       {1, &L[3], "A", kBoundary},
                       {1, &L[2], "T", kTangential},
                       {-1, &L[1], "R", kRadial}}});
    return zones;
}

// An index without a colour gives 0, black as an RGB value.
std::int32_t forceColour(int index) {
    auto c = drawing::Color::fromIndex(index);
    return c ? (*c).toLong() : 0;
}

} // namespace content::forcepolygon
