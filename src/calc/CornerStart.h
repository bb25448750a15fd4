#pragma once

#include "calc/PointRoutines.h"

#include <cstdint>
#include <vector>

// The start of the fan next to a singular point whose stress is small against the soil's weight.
//
// Without surcharge and cohesion the stresses near the singular point grow in proportion to the distance from
// it, and the direction chi depends only on the direction in which a point is seen from it: the field is the
// same at every scale. Such a field has no fan of straight rays. A fan that a small surcharge opens at the
// singular point bends, within a few times the distance at which the weight outweighs the surcharge, onto the
// edge of region 1, and the whole turn of chi from region 1 to boundary 2 lies in the field beside boundary
// 2: a crossing slip line that leaves region 1's edge turns chi all the way to boundary 2's. A net of finite
// spacing cannot resolve this in its first cell: rays that run straight from the singular point to their
// first points leave the last ray far from boundary 2, region 3 then reaches boundary 2 on the ground's side
// of the singular point where the load leans strongly, and the net folds.
//
// The rays' first points therefore lie on the ring of a finer net of the corner that runs through them: the
// crossing slip line through the first point of region 1's edge, from the edge to boundary 2. Each ray takes
// the point of that ring that has its own chi, the last ray the ring's end on boundary 2. The finer net
// covers the first cell with sections that grow geometrically from far inside it, so every cell has the same
// shape against its distance from the singular point and the net resolves the corner as finely as its far
// field. Where the singular point carries no stress, a first corner net starts from a small load on the
// corner, and a second one, the first scaled up, starts from the first one's ring with the load as entered:
// the small load's trace fades across the second net's range.
namespace calc {

// The rings of a net next to a singular point without any stress, and the rows of a discontinuity net next to
// one whose stress the weight outweighs, that the direction check leaves out: chi turns fastest there, by
// what the net's cells cannot resolve.
inline constexpr int kCornerRing = 6;

// The ratio of the outermost boundary-1 point's distance from the singular point to the first point's, in
// a corner net (whose boundary-1 sections grow geometrically over the whole range), and the small load of a
// corner net of a stress-free singular point, as a share of the weight across its outermost distance.
inline constexpr double kCornerRange = 1e4;
inline constexpr double kCornerLoad = 1e-4;
// The load of the first of two corner nets of a stress-free singular point, the same share: a hundred times
// the weight across its first section, so that its fan is one of straight rays there and turns the stress at
// the singular point fully before the weight bends it. (With the weight alone across the first section, a
// load leaning at 0.97 phi and more on a footing left the last ray's first point turned short of the base's
// direction by 15 degrees: the slip line from it, nearly along the base, met the base beside the footing and
// the net folded into a second field, N gamma up to 6 % high.) The load's trace at the net's end, a hundredth
// of the weight's, fades across the second net's range.
inline constexpr double kFirstCornerLoad = 1e-2;
// How many widths of the first cell of a footing or a graded active wall across which the weight must
// outweigh the singular point's stress for its corner nets to start.
inline constexpr double kGradedCornerReach = 100;

// One ring of a corner net: its points in order from region 1's edge across the fan and region 3 to boundary
// 2, each with its place, chi and stress value.
class CornerRing {
public:
    void add(const NetPoint& p);
    // Whether the ring holds at least two points and chi runs one way along it.
    bool usable() const;
    // The point of the ring with the given chi, linear between the ring's points, and the ring's end beyond
    // its ends.
    NetPoint at(double chi) const;

private:
    std::vector<NetPoint> m_points;
};

// The first point of a ray next to the singular point: where the slip line through the previous ray's first
// point p1 meets the ray from the singular point p2 (PTYP 1 exchanges the families, as INNENPUNKT does),
// with the stress value from the relation along the line through p1 (trapezoidal rule) and the direction chi
// given. Throws RuntimeFault as slipLinesMeet does.
NetPoint ringPointWithChi(double phi, double GAX, double GAZ, const NetPoint& p1, const NetPoint& p2,
                          std::int16_t PTYP, double chi);

} // namespace calc
