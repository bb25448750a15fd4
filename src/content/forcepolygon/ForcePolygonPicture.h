#pragma once

#include "content/forcepolygon/ForcePolygons.h"
#include "content/forcepolygon/PictureRooms.h"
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
// polygons with their labelled, coloured edges and arrow heads, the zone numbers (none for a zone without
// area) and the title. A parameter study has no forces to show: the picture stays empty. A number stands at
// its zone's centroid or, where edges or labels are in the way, at the clearest place inside the zone that
// holds it, in Arial 11 or, for a small zone, the largest size down to 6 that fits; a zone too small for any
// has its number beside it with a thin line into it that crosses nothing but the zone's own edge. The
// members live in two files: ForcePolygonPicture.cpp and ForcePolygonZoneNumbers.cpp.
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
    // clear of the texts drawn before it, of the edges and of their arrow heads.
    void edges();
    void zoneNumbers();
    // A zone's number inside its polygon of `corners` (device mm), at the centroid `centroid` or the clearest
    // place where it fits, in the largest of the number sizes that fits there; false where none does.
    bool numberInside(const std::string& number, const std::vector<layout::DevicePoint>& corners,
                      layout::DevicePoint centroid);
    // A zone's number beside it at the nearest place from which a thin line to the zone's clearest point
    // crosses nothing but one of the zone's own edges; false where there is none.
    bool numberBeside(const std::string& number, const std::vector<layout::DevicePoint>& corners,
                      layout::DevicePoint centroid);
    // The number in its room and the thin line from `start` to `end`, both kept among the texts placed.
    void drawBeside(const std::string& number, const PictureRooms::Room& room, layout::DevicePoint start,
                    layout::DevicePoint end);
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
    // The edges in device mm and the rooms of the texts drawn so far in this draw.
    PictureRooms m_rooms;
};

} // namespace content::forcepolygon
