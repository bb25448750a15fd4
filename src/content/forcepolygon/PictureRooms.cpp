#include "content/forcepolygon/PictureRooms.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

namespace content::forcepolygon {

namespace {

using Room = PictureRooms::Room;
using Segment = PictureRooms::Segment;
using layout::DevicePoint;

// One degree in radians.
constexpr double kDegree = 0.017453292;

// The interval a room covers along the unit axis (ax, ay).
std::pair<double, double> projected(const Room& r, double ax, double ay) {
    const double c = r.centre.x * ax + r.centre.y * ay;
    const double e =
        r.halfU * std::abs(r.ux * ax + r.uy * ay) + r.halfV * std::abs(r.vx() * ax + r.vy() * ay);
    return {c - e, c + e};
}

bool apart(std::pair<double, double> a, std::pair<double, double> b, double margin) {
    return a.second + margin <= b.first || b.second + margin <= a.first;
}

// Whether two rooms overlap or come nearer than `margin` (separating axes).
bool meet(const Room& a, const Room& b, double margin) {
    const double axes[4][2] = {{a.ux, a.uy}, {a.vx(), a.vy()}, {b.ux, b.uy}, {b.vx(), b.vy()}};
    return std::none_of(std::begin(axes), std::end(axes), [&](const double* axis) {
        return apart(projected(a, axis[0], axis[1]), projected(b, axis[0], axis[1]), margin);
    });
}

} // namespace

Room PictureRooms::line(DevicePoint p, DevicePoint q) {
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    const double length = std::hypot(dx, dy);
    return {{(p.x + q.x) / 2, (p.y + q.y) / 2},
            length > 0 ? dx / length : 1.0,
            length > 0 ? dy / length : 0.0,
            length / 2,
            0};
}

namespace {

// The room of the arrow head at the end b of the edge from a to b, as the drawing engine draws it: 2.5 mm
// long (at most half the edge), 15° to either side.
Room arrowHead(DevicePoint a, DevicePoint b) {
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const double l = std::min(2.5, length / 2);
    const double ux = length > 0 ? (b.x - a.x) / length : 1.0;
    const double uy = length > 0 ? (b.y - a.y) / length : 0.0;
    return {{b.x - ux * l / 2, b.y - uy * l / 2}, ux, uy, l / 2, l * std::sin(15 * kDegree)};
}

// Two points closer than a pen's width are one: the edges that two zones share are drawn once for each,
// from forces summed apart.
bool near(DevicePoint p, DevicePoint q) {
    return std::hypot(p.x - q.x, p.y - q.y) < 0.1;
}

bool sameSegment(const Segment& s, const Segment& t) {
    return (near(s[0], t[0]) && near(s[1], t[1])) || (near(s[0], t[1]) && near(s[1], t[0]));
}

double cross(DevicePoint o, DevicePoint a, DevicePoint b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Where the segments p-q and s cross, if they do.
std::optional<DevicePoint> crossing(DevicePoint p, DevicePoint q, const Segment& s) {
    const double d1 = cross(p, q, s[0]);
    const double d2 = cross(p, q, s[1]);
    const double d3 = cross(s[0], s[1], p);
    const double d4 = cross(s[0], s[1], q);
    if ((d1 > 0) == (d2 > 0) || (d3 > 0) == (d4 > 0)) {
        return std::nullopt;
    }
    const double t = d1 / (d1 - d2);
    return DevicePoint{s[0].x + t * (s[1].x - s[0].x), s[0].y + t * (s[1].y - s[0].y)};
}

} // namespace

void PictureRooms::clear() {
    m_edges.clear();
    m_texts.clear();
}

void PictureRooms::addEdge(DevicePoint a, DevicePoint b) {
    m_edges.push_back({a, b});
}

bool PictureRooms::isFree(const Room& room, const Segment* own, double gap) const {
    if (std::any_of(m_texts.begin(), m_texts.end(), [&](const Room& r) { return meet(room, r, gap); })) {
        return false;
    }
    return std::none_of(m_edges.begin(), m_edges.end(), [&](const Segment& s) {
        const bool mine = own != nullptr && sameSegment(s, *own);
        return (!mine && meet(room, line(s[0], s[1]), gap)) || meet(room, arrowHead(s[0], s[1]), gap);
    });
}

bool PictureRooms::lineIsClear(DevicePoint p, DevicePoint q, const std::vector<Segment>& allowed,
                               double gap) const {
    const Room leader = line(p, q);
    if (std::any_of(m_texts.begin(), m_texts.end(), [&](const Room& r) { return meet(leader, r, gap); })) {
        return false;
    }
    std::optional<DevicePoint> crossed;
    for (const Segment& s : m_edges) {
        if (meet(leader, arrowHead(s[0], s[1]), gap)) {
            return false;
        }
        const auto at = crossing(p, q, s);
        if (!at) {
            continue;
        }
        const bool mayCross =
            std::any_of(allowed.begin(), allowed.end(), [&](const Segment& a) { return sameSegment(a, s); });
        // An edge drawn twice (shared by two zones) is crossed at one point.
        if (!mayCross || (crossed && !near(*crossed, *at))) {
            return false;
        }
        crossed = at;
    }
    return true;
}

} // namespace content::forcepolygon
