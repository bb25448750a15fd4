#include "calc/NetLimits.h"

#include "calc/SubstructureChain.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace calc {

namespace {

// VB's CInt of a quotient of two whole numbers (half to even); 0 when it overflows.
int roundedQuotient(int a, int b) {
    return b == 0 ? 0 : vb::CInt(static_cast<double>(a) / b).valueOr(0);
}

// Walks the chain with the rays each fan has when the first substructure's has `rays`, counted as the net
// counts them: the rays of a later substructure are the E-line points of the fan before, every I7-th ray
// (every ray where I7 does not divide them for a soil with friction), and a soil without friction carries
// one ray over. fn(span, fanRays, i7) gets the substructure, its fan's rays with the one carried over, and
// its I7 as the count takes it.
template <class Fn> void walkFans(const NetInputs& in, int rays, Fn fn) {
    int r = rays;
    // A chain that ends early counts the substructures before its end: the net ends there as well.
    static_cast<void>(SubstructureChain::walk(in, [&](const SubstructureSpan& span) {
        const auto i = static_cast<std::size_t>(span.k);
        int i7 = std::max<int>(1, in.I7[i]);
        if (span.k == 1) {
            i7 = std::max(1, std::min(i7, r));
        } else if (in.PH > 0 && r % i7 != 0) {
            i7 = 1;
        }
        const int carried = span.k > 1 && in.PH <= 0 ? 1 : 0;
        fn(span, r + carried, i7);
        r = roundedQuotient(r, i7);
        return true;
    }));
}

// Walks the chain with the rays each fan has when the first substructure's has `rays`: fn(points) gets the
// points each substructure's net holds. Region 1 holds a row for each of the substructure's points, the row
// of point j reaching back over the first - 1 points before the substructure and its own j; region 3 holds
// one point less a row; the fan a point of each row on every ray.
template <class Fn> void walkNetPoints(const NetInputs& in, int rays, Fn fn) {
    walkFans(in, rays, [&](const SubstructureSpan& span, int fanRays, int) {
        const int points = std::max(0, span.last - span.first + 1);
        const int across = points + 2 * (span.first - 1) + std::max(0, fanRays);
        fn(static_cast<std::size_t>(points) * static_cast<std::size_t>(std::max(0, across)));
    });
}

// Whether fewer rays of the first fan may give the net more points. The points grow with the rays, but where
// a later fan's I7 does not divide its rays, that fan hands every ray on (walkFans) rather than every I7-th.
bool fewerRaysMayHoldMore(const NetInputs& in) {
    if (in.PH <= 0) {
        return false;
    }
    for (std::size_t k = 2; k < in.I7.size(); ++k) {
        if (in.I7[k] > 1) {
            return true;
        }
    }
    return false;
}

} // namespace

int mostEdgePoints(const NetInputs& in, int rays) {
    int most = 0;
    walkFans(in, rays, [&](const SubstructureSpan& span, int fanRays, int i7) {
        const int i9 = std::max<int>(1, in.I9[static_cast<std::size_t>(span.k)]);
        const int rows = std::max(0, span.last - 1) / i9;
        most = std::max(most, 1 + 2 * rows + fanRays / i7);
    });
    return most;
}

std::size_t mostNetPoints(const NetInputs& in, int rays) {
    std::size_t most = 0;
    walkNetPoints(in, rays, [&](std::size_t points) { most += points; });
    return most;
}

std::optional<OversizedNet> oversizedNet(const NetInputs& in) {
    // The points the chain holds up to each substructure, the most of every ray count the fan may get.
    std::vector<std::size_t> upTo;
    const int mostRays =
        in.NFZ > 0 ? in.NFZ : std::max(1, kAutoEdgePoints - 2 * (in.ANI.size() > 1 ? in.ANI[1] : 0));
    const int fewestRays = in.NFZ <= 0 && fewerRaysMayHoldMore(in) ? 1 : mostRays;
    for (int rays = fewestRays; rays <= mostRays; ++rays) {
        std::size_t total = 0;
        std::size_t k = 0;
        walkNetPoints(in, rays, [&](std::size_t points) {
            total += points;
            if (k == upTo.size()) {
                upTo.push_back(0);
            }
            upTo[k] = std::max(upTo[k], total);
            ++k;
        });
    }
    if (upTo.empty() || upTo.back() <= kMostNetPoints) {
        return std::nullopt;
    }
    const auto within = std::upper_bound(upTo.begin(), upTo.end(), kMostNetPoints) - upTo.begin();
    return OversizedNet{upTo.back(), static_cast<int>(within)};
}

int raysWithinEdge(const NetInputs& in, int rays) {
    const int i7 = in.I7.size() > 1 ? std::max<int>(1, in.I7[1]) : 1;
    int r = rays;
    while (r > i7 && mostEdgePoints(in, r) >= kEdgePoints) {
        r -= r % i7 == 0 ? i7 : r % i7;
    }
    return std::max(1, r);
}

} // namespace calc
