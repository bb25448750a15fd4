#include "content/forcepolygon/ZoneNumberPlace.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace content::forcepolygon {

namespace {

// Grid points across the polygon's larger extent.
constexpr int kGrid = 120;

double distanceToSegment(layout::DevicePoint p, layout::DevicePoint a, layout::DevicePoint b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// How far the point keeps from the edges and from the texts' discs.
double clearance(const std::vector<layout::DevicePoint>& corners,
                 const std::vector<layout::DevicePoint>& texts, double textRadius, layout::DevicePoint p) {
    double c = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < corners.size(); ++k) {
        c = std::min(c, distanceToSegment(p, corners[k], corners[(k + 1) % corners.size()]));
    }
    for (const layout::DevicePoint& t : texts) {
        c = std::min(c, std::hypot(p.x - t.x, p.y - t.y) - textRadius);
    }
    return c;
}

} // namespace

bool ZoneNumberPlace::contains(const std::vector<layout::DevicePoint>& corners, layout::DevicePoint p) {
    bool in = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const layout::DevicePoint& a = corners[i];
        const layout::DevicePoint& b = corners[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            in = !in;
        }
    }
    return in;
}

std::optional<layout::DevicePoint> ZoneNumberPlace::inside(const std::vector<layout::DevicePoint>& corners,
                                                           const std::vector<layout::DevicePoint>& texts,
                                                           double textRadius, double least,
                                                           layout::DevicePoint centroid) {
    if (corners.size() < 3) {
        return std::nullopt;
    }
    if (contains(corners, centroid) && clearance(corners, texts, textRadius, centroid) >= least) {
        return centroid;
    }
    double left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (const layout::DevicePoint& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    const double step = std::max(right - left, bottom - top) / kGrid;
    if (!(step > 0)) {
        return std::nullopt;
    }
    std::optional<layout::DevicePoint> best;
    double bestClearance = 0;
    double bestDistance = 0;
    for (double y = top + step / 2; y < bottom; y += step) {
        for (double x = left + step / 2; x < right; x += step) {
            const layout::DevicePoint p{x, y};
            if (!contains(corners, p)) {
                continue;
            }
            const double c = clearance(corners, texts, textRadius, p);
            const double d = std::hypot(x - centroid.x, y - centroid.y);
            // The clearest point; of two as clear, the one nearer the centroid.
            const bool clearer = !best || c > bestClearance + 1e-9 ||
                                 (std::abs(c - bestClearance) <= 1e-9 && d < bestDistance);
            if (c >= least && clearer) {
                best = p;
                bestClearance = c;
                bestDistance = d;
            }
        }
    }
    return best;
}

} // namespace content::forcepolygon
