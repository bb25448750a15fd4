#pragma once

#include "calc/NetInputs.h"

#include <cstddef>
#include <optional>

namespace calc {

// The sizes of the net solver's fixed lines, and what an input may ask of them.
//
// Boundary 1 and the lines across the net (region 1's rows, the K line, boundary 2's stresses) hold the
// points 1 to kRowPoints: the last boundary-1 point of every substructure, counted along the whole chain,
// must lie within.
inline constexpr int kRowPoints = 65;
// The most fan rays the input window accepts (NFZ).
inline constexpr int kMostFanRays = 200;
// The E line of a substructure, handed on as the next one's V line, holds the last boundary-1 point and the
// last point of every I9-th row of regions 1 and 3 and of every I7-th fan ray. It is sized so that every net
// within the two limits above fits with one ray to spare; the counter's box "ii gleich is_…" marks its last
// point.
inline constexpr int kEdgePoints = 2 * kRowPoints + kMostFanRays + 3;
// The automatic ray count keeps the first substructure's E line within the 280 points the net always had,
// which keeps the nets it always computed.
inline constexpr int kAutoEdgePoints = 280;

// The most points the E line of any substructure the net computes receives when the first substructure
// has `rays` fan rays. The substructures (SubstructureChain, up to where the chain ends), their points and
// rays are counted as the net counts them (rays of a later substructure are the E-line points of the fan
// before; a friction-free soil carries one ray over); a stress discontinuity in place of the fan gives fewer
// points.
int mostEdgePoints(const NetInputs& in, int rays);

// The points (A2 rows) the nets of the whole chain hold when the first substructure has `rays` fan rays, for
// the results to make room for the whole net at once: a substructure of n points whose first is point f of
// boundary 1 holds n (n + 2 (f - 1) + its fan's rays) in regions 1 to 3, its rays counted as mostEdgePoints
// counts them. A net that reaches HB before the chain's end, or a stress discontinuity in place of a fan,
// holds fewer.
std::size_t mostNetPoints(const NetInputs& in, int rays);

// The most points (A2 rows) the net of a data set may hold. Every point is computed, stored with its stresses
// and evaluated: a net of this size takes well over 100 MB of memory and of project file, where an everyday
// net holds a few thousand points and the input window's largest single substructure (60 points on boundary
// 1, 200 fan subdivisions) 15,600. Only a chain of very many substructures goes beyond it, as a tiny spacing
// Δl allows (the chain doubles it with every substructure of I9 2 before it grows too large).
inline constexpr std::size_t kMostNetPoints = 500'000;

// A net beyond kMostNetPoints: the points it may hold, and how many of its first substructures hold at most
// kMostNetPoints.
struct OversizedNet {
    std::size_t points = 0;
    int substructuresWithin = 0;
};

// Whether the net may hold more than kMostNetPoints points, counted as mostNetPoints counts them: with the
// rays NFZ gives the first fan, or, where the count is automatic (NFZ 0), with the ray count within its cap
// (kAutoEdgePoints less twice the first substructure's boundary-1 points) that gives the most points. For an
// input check, before the net: the chain must walk to its end.
std::optional<OversizedNet> oversizedNet(const NetInputs& in);

// The number of fan rays the automatic count may give the first substructure: at most `rays`, a multiple of
// I7 of the first substructure (at least 1), and no more than lets every E line keep below kEdgePoints.
int raysWithinEdge(const NetInputs& in, int rays);

} // namespace calc
