/*
 * Finds a spot for a zone's number by trying the centroid first and then a square grid over the
 * polygon's bounding box. Each grid point is rated by its distance to the nearest edge, and the
 * sorted list of usable points serves all three searches, which differ only in how much of it they
 * take. Nothing is kept between calls, so every search that needs the grid builds it anew, at a
 * cost of grid points times corners.
 */
#include "content/forcepolygon/ZoneNumberPlace.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content::forcepolygon {

namespace {

using layout::DevicePoint;

// Grid points across the polygon's larger extent.
constexpr int kGrid = 120;

double distanceToSegment(DevicePoint p, DevicePoint a, DevicePoint b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // t is the foot of the perpendicular as a fraction of the edge, clamped so that beyond an end
    // the distance runs to that corner. For a (0,0), b (10,0), p (12,3), t is 1.2, cut to 1,
    // giving hypot(2, 3) = 3.61. Two equal corners take t = 0 instead of dividing by zero.
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// How far the point keeps from the edges.
double clearance(const std::vector<DevicePoint>& corners, DevicePoint p) {
    // The result has no sign: a point outside gets a positive value too, so callers must also ask
    // contains.
    double c = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < corners.size(); ++k) {
        c = std::min(c, distanceToSegment(p, corners[k], corners[(k + 1) % corners.size()]));
    }
    return c;
}

struct Candidate {
    DevicePoint p;
    double clearance = 0;
    double distance = 0; // from the centroid
};

// The grid points inside the polygon at least `least` from its edges (and off them), the clearest first (of
// two as clear, the one nearer the centroid).
std::vector<Candidate> candidates(const std::vector<DevicePoint>& corners, DevicePoint centroid,
                                  double least) {
    std::vector<Candidate> out;
    if (corners.size() < 3) {
        return out;
    }
    double left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (const DevicePoint& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    // The grid is square: extents of 60 by 30 mm give a step of 0.5 and 120 by 60 points.
    const double step = std::max(right - left, bottom - top) / kGrid;
    // A step of 0 would keep the loops below from advancing; the negated test also stops on NaN.
    if (!(step > 0)) {
        return out;
    }
    for (double y = top + step / 2; y < bottom; y += step) {
        for (double x = left + step / 2; x < right; x += step) {
            const DevicePoint p{x, y};
            const double c = clearance(corners, p);
            // With `least` 0, c > 0 still drops points lying exactly on an edge.
            if (c >= least && c > 0 && ZoneNumberPlace::contains(corners, p)) {
                out.push_back({p, c, std::hypot(x - centroid.x, y - centroid.y)});
            }
        }
    }
    std::sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) {
        // Clearances within 1e-9 count as equal, so rounding noise does not outrank the distance
        // to the centroid.
        return std::abs(a.clearance - b.clearance) > 1e-9 ? a.clearance > b.clearance
                                                          : a.distance < b.distance;
    });
    return out;
}

} // namespace

bool ZoneNumberPlace::contains(const std::vector<DevicePoint>& corners, DevicePoint p) {
    bool in = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const DevicePoint& a = corners[i];
        const DevicePoint& b = corners[j];
        // Counts the edges crossed by a ray running right from p; an odd count means inside. A
        // horizontal edge fails the first test, so the division never meets b.y == a.y, and a
        // corner at p's height is not counted twice where the outline passes through it.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            in = !in;
        }
    }
    return in;
}

std::optional<DevicePoint> ZoneNumberPlace::inside(const std::vector<DevicePoint>& corners,
                                                   DevicePoint centroid, double least,
                                                   const std::function<bool(DevicePoint)>& fits) {
    if (corners.size() < 3) {
        return std::nullopt;
    }
    // The centroid of a concave polygon can lie outside it, hence the test. `fits` is asked last,
    // only for a point that already passed the geometry.
    if (contains(corners, centroid) && clearance(corners, centroid) >= least && fits(centroid)) {
        return centroid;
    }
    for (const Candidate& c : candidates(corners, centroid, least)) {
        if (fits(c.p)) {
            return c.p;
        }
    }
    return std::nullopt;
}

std::vector<DevicePoint> ZoneNumberPlace::clearestFirst(const std::vector<DevicePoint>& corners,
                                                        DevicePoint centroid, double least) {
    std::vector<DevicePoint> out;
    for (const Candidate& c : candidates(corners, centroid, least)) {
        out.push_back(c.p);
    }
    return out;
}

std::optional<DevicePoint> ZoneNumberPlace::clearest(const std::vector<DevicePoint>& corners,
                                                     DevicePoint centroid) {
    const std::vector<Candidate> all = candidates(corners, centroid, 0);
    if (all.empty()) {
        return std::nullopt;
    }
    return all.front().p;
}

} // namespace content::forcepolygon
