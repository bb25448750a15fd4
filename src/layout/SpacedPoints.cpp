/*
 * Picks which points or lines of a crowded picture are drawn. The basic step is spaced, a single
 * pass that measures from the last kept point; fanRaysShown finds the fans among the lines and
 * hands their far ends to it. Both return selections and leave their input unchanged.
 */
#include "layout/SpacedPoints.h"

#include <cmath>

namespace layout {

namespace {

double distance(const DevicePoint& a, const DevicePoint& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Two starts closer than this (mm) are one point: the rays of a fan start at its centre, stored once per ray.
constexpr double kSamePoint = 1e-3;

bool sameStart(const std::vector<DevicePoint>& a, const std::vector<DevicePoint>& b) {
    return a.size() >= 2 && b.size() >= 2 && distance(a.front(), b.front()) <= kSamePoint;
}

} // namespace

std::vector<std::size_t> SpacedPoints::spaced(const std::vector<DevicePoint>& points, double least) {
    std::vector<std::size_t> kept;
    if (points.empty()) {
        return kept;
    }
    kept.push_back(0);
    // Stops before the last point, which is dealt with after the loop.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        if (distance(points[i], points[kept.back()]) >= least) {
            kept.push_back(i);
        }
    }
    if (points.size() > 1) {
        const std::size_t last = points.size() - 1;
        // With least 2 and points at x = 0, 3 and 4, the point at 3 gives way to the one at 4,
        // leaving indices 0 and 2. The size test protects index 0.
        if (kept.size() > 1 && distance(points[last], points[kept.back()]) < least) {
            kept.pop_back();
        }
        kept.push_back(last);
    }
    return kept;
}

std::vector<bool> SpacedPoints::fanRaysShown(const std::vector<std::vector<DevicePoint>>& lines,
                                             double least) {
    std::vector<bool> shown(lines.size(), true);
    std::size_t first = 0;
    while (first < lines.size()) {
        std::size_t end = first + 1;
        // Compared with the run's first line, so small offsets cannot add up along the run.
        while (end < lines.size() && sameStart(lines[first], lines[end])) {
            ++end;
        }
        if (end - first >= 3) {
            std::vector<DevicePoint> farEnds;
            for (std::size_t k = first; k < end; ++k) {
                farEnds.push_back(lines[k].back());
                shown[k] = false;
            }
            // The indices returned count from the start of the run, hence first + k.
            for (const std::size_t k : spaced(farEnds, least)) {
                shown[first + k] = true;
            }
        }
        first = end;
    }
    return shown;
}

} // namespace layout
