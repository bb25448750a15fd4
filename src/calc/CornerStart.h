#pragma once

#include "calc/PointRoutines.h"

#include <cstdint>
#include <optional>
#include <vector>

// The start of the fan next to a singular point whose stress is small against the soil's weight.
//
// Without surcharge and cohesion the stresses near the singular point grow in proportion to the distance from
// it, and the direction chi depends only on the direction in which a point is seen from it: the field is the
// same at every scale. A net of finite spacing cannot resolve the first cell around such a corner. The rays'
// first points then lose the corner's turn of chi, whatever the net's spacing, and the rows near the corner
// inherit that loss (the boundary-2 stress of a smooth footing lies a third low at its first points).
//
// The rays' first points therefore take chi from the ring of a finer net of the corner that lies where they
// lie: a net of the same problem whose spacing is that of the net over kCornerRing - 1, so that its ring
// kCornerRing runs through the first points. That finer net starts in turn from a finer one, down to a depth
// where the singular point's stress outweighs the weight across the first cell. Without any stress at the
// singular point every level is the same net scaled, and the levels converge on the field that is the same at
// every scale.
namespace calc {

// The ring of a corner net that hands its directions to the first points of a coarser net's rays.
inline constexpr int kCornerRing = 6;
// How many finer nets at most stand behind a net's first ring.
inline constexpr int kCornerLevels = 6;

// chi along one ring of a net (the points of one index, from the fan's first ray to boundary 2), as a
// function of the direction in which a point is seen from the singular point. The directions must run one way
// along the ring; a ring that folds back on itself is no function of the direction and is not used.
class RingProfile {
public:
    // Adds the next point of the ring, seen from the singular point (x, z relative to it).
    void add(double x, double z, double chi);
    // Whether the ring holds at least two points and its directions run one way.
    bool usable() const;
    // chi at direction theta (radians from the z axis towards x), linear between the ring's points and
    // constant beyond its ends.
    double chiAt(double theta) const;

private:
    std::vector<double> m_theta, m_chi;
    bool m_folded = false;
};

// The first point of a ray next to the singular point: where the slip line through the previous ray's first
// point p1 meets the ray from the singular point p2 (PTYP 1 exchanges the families, as INNENPUNKT does),
// with the stress value from the relation along the line through p1 (trapezoidal rule) and the direction chi
// given. Throws RuntimeFault as slipLinesMeet does.
NetPoint ringPointWithChi(double phi, double GAX, double GAZ, const NetPoint& p1, const NetPoint& p2,
                          std::int16_t PTYP, double chi);

// chi of the first point of a ray that lies on `profile`: the chi for which ringPointWithChi places the point
// at a direction where the profile holds that chi. Solved by the secant method from `estimate`; nothing when
// it does not converge or a step fails.
std::optional<double> chiOnProfile(double phi, double GAX, double GAZ, const NetPoint& p1, const NetPoint& p2,
                                   std::int16_t PTYP, const RingProfile& profile, double estimate);

} // namespace calc
