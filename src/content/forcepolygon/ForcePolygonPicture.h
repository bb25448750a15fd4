#pragma once

#include "content/forcepolygon/ForcePolygons.h"
#include "layout/PageContent.h"
#include "layout/SpacedPoints.h"
#include "vb/Status.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace layout {
class PageForm;
}

namespace content::forcepolygon {

// The force polygon picture of result page 2 (BILD21), drawn through the picture's drawing object after
// the page framework has bound it to the screen or the printer: row 21 of G0 (defaults and a fit on the
// first draw after a calculation, or when the row is missing), the forces read anew, the three zones'
// polygons with their labelled, coloured edges and arrow heads, the zone numbers at the centroids (none for
// a zone without area) and the title. A parameter study has no forces to show: the picture stays empty.
//
// The first draw's scale fits the polygon into the screen's picture. On the printer the drawing area is the
// portrait sheet's 100 × 230 mm beside the legend or, for a polygon that fills it at a larger scale (a wide
// one), the sheet's width below the legend: as long as row 21 holds the screen's fitted scale, the sheet gets
// the scale that fits the polygon there (centred across the area), so it fills its sheet; a scale the user
// set applies on both. drawnScale() tells the legend the scale of the last draw.
class ForcePolygonPicture {
public:
    ForcePolygonPicture(layout::PageForm& page, layout::PictureObject& object, layout::StepRunner& steps);

    void draw();
    // The force per mm of the draw: the stored one, or on the sheet the one fitted to it; 0 before a draw
    // with forces.
    float drawnScale() const { return m_drawnScale; }

    static constexpr int kObject = 21;

    // A text's room on the drawing (device mm): a rectangle about its centre along the unit direction
    // (ux, uy), half its extents along it and across it.
    struct Room {
        layout::DevicePoint centre;
        double ux = 1, uy = 0;
        double halfU = 0, halfV = 0;
        double vx() const { return -uy; }
        double vy() const { return ux; }
    };

private:
    // A drawing area on the sheet: how far below the picture's printed corner it starts, its width and
    // height, mm.
    struct SheetArea {
        double down = 0;
        double width = 0;
        double height = 0;
    };
    // Row 21's margins (left, right, top, bottom) and the area the polygon fills at the larger scale.
    vb::Status rowMargins(std::array<float, 4>& margins) const;
    SheetArea sheetArea() const;
    vb::Status readForces();
    void prepareObject();
    // On the first draw the scale (row 21's MX and MY) is the one at which the polygon's extent fits the
    // screen's picture less its margins. A scale the user sets later is kept.
    vb::Status fitScale();
    // On the sheet, where row 21 holds the screen's fitted scale: the frame at the scale that fits the
    // sheet's drawing area, the polygon centred across it.
    void fitSheet();
    bool onSheet() const;
    // The force per mm at which the extent fits an area of width × height mm less the margins (left,
    // right, top, bottom); 0 when the margins leave no room.
    double fittingScale(double width, double height, const std::array<float, 4>& margins) const;
    void frame();
    // The edges with their labels, and the zone numbers: each text at the first of its places that keeps
    // clear of the texts drawn before it.
    void edges();
    void zoneNumbers();
    // Where the label of the edge from a to b stands (device mm): the first place along the edge, from its
    // middle towards its ends, on the side away from the zone's middle `inner` first, then on the other,
    // then further off the edge, whose text meets no text placed before it, no other edge and no arrow head;
    // its room is kept among the texts placed.
    struct LabelPlace {
        double x = 0;
        double y = 0;
        bool above = true;
    };
    LabelPlace labelPlace(const std::string& label, int angle, layout::DevicePoint a, layout::DevicePoint b,
                          layout::DevicePoint inner);
    // Whether the room keeps clear of the texts placed, the edges and their arrow heads (its own edge `own`
    // only of its arrow head).
    bool roomIsFree(const Room& room, const std::array<layout::DevicePoint, 2>* own) const;
    double labelClearance() const;
    void title();

    layout::PageForm& m_page;
    layout::PictureObject& m_object;
    layout::StepRunner& m_steps;
    bool m_first = false;
    ZoneForces m_forces;
    std::array<ForcePolygon, 3> m_zones{};
    std::array<float, 2> m_x{}; // lowest and highest x
    std::array<float, 2> m_z{}; // lowest and highest z
    float m_drawnScale = 0;
    SheetArea m_area;
    // The device places of the texts drawn so far in this draw, and their rooms.
    std::vector<std::pair<double, double>> m_placed;
    std::vector<Room> m_rooms;
    // The edges in device mm.
    std::vector<std::array<layout::DevicePoint, 2>> m_segments;
};

} // namespace content::forcepolygon
