#pragma once

#include "layout/SpacedPoints.h"

#include <array>
#include <vector>

namespace content::forcepolygon {

// What a picture's texts must keep clear of (device mm): the edges drawn, each with the arrow head at its
// end, and the rooms of the texts placed so far.
class PictureRooms {
public:
    using Segment = std::array<layout::DevicePoint, 2>;

    // A text's room: a rectangle about its centre along the unit direction (ux, uy), half its extents along
    // it and across it.
    struct Room {
        layout::DevicePoint centre;
        double ux = 1, uy = 0;
        double halfU = 0, halfV = 0;
        double vx() const { return -uy; }
        double vy() const { return ux; }
    };

    // The gap kept between a text and the lines and texts it does not belong to, mm.
    static constexpr double kGap = 0.3;

    // A line from p to q as a room without width.
    static Room line(layout::DevicePoint p, layout::DevicePoint q);

    void clear();
    // An edge from a to b with its arrow head at b.
    void addEdge(layout::DevicePoint a, layout::DevicePoint b);
    void addText(const Room& room) { m_texts.push_back(room); }
    const std::vector<Segment>& edges() const { return m_edges; }

    // Whether the room keeps `gap` clear of the texts placed, of the edges and of their arrow heads; of its
    // own edge `own` (a label's) only of the arrow head.
    bool isFree(const Room& room, const Segment* own = nullptr, double gap = kGap) const;
    // Whether a line from p to q keeps `gap` clear of the texts placed and of every arrow head, and crosses
    // no edge but those in `allowed`, and those at one point at most.
    bool lineIsClear(layout::DevicePoint p, layout::DevicePoint q, const std::vector<Segment>& allowed,
                     double gap = kGap) const;

private:
    std::vector<Segment> m_edges;
    std::vector<Room> m_texts;
};

} // namespace content::forcepolygon
