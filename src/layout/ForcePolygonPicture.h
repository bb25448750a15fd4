#pragma once

#include "layout/ForcePolygons.h"
#include "layout/PageContent.h"
#include "vb/Status.h"

#include <array>
#include <utility>
#include <vector>

namespace layout {

class PageForm;

// The force polygon picture of result page 2 (BILD21), drawn through the picture's drawing object after
// the page framework has bound it to the screen or the printer: row 21 of G0 (defaults and a fit on the
// first draw after a calculation, or when the row is missing), the forces read anew, the three zones'
// polygons with their labelled, coloured edges and arrow heads, the zone numbers at the centroids (none for
// a zone without area) and the title. On the printer the drawing area is 100 × 230 mm; the first draw's
// scale fits the polygon there as on the screen. A parameter study
// has no forces to show: the picture stays empty.
class ForcePolygonPicture {
public:
    ForcePolygonPicture(PageForm& page, PictureObject& object, StepRunner& steps);

    void draw();

    static constexpr int kObject = 21;

private:
    vb::Status readForces();
    void prepareObject();
    // On the first draw the scale (row 21's MX and MY) is the one at which the polygon's extent fits both the
    // screen's picture and the sheet's drawing area, each less its margins: the polygon, its labels and the
    // legend's scale are then the same on screen and paper. A scale the user sets later is kept.
    vb::Status fitScale();
    // The force per mm at which the extent fits an area of width × height mm less the margins (left,
    // right, top, bottom); 0 when the margins leave no room.
    double fittingScale(double width, double height, const std::array<float, 4>& margins) const;
    void frame();
    // The edges with their labels, and the zone numbers: each text at the first of its places that keeps
    // clear of the texts drawn before it.
    void edges();
    void zoneNumbers();
    std::pair<double, double> freePlace(const std::vector<std::pair<double, double>>& candidates,
                                        double clearance);
    double labelClearance() const;
    void title();

    PageForm& m_page;
    PictureObject& m_object;
    StepRunner& m_steps;
    bool m_first = false;
    ZoneForces m_forces;
    std::array<ForcePolygon, 3> m_zones{};
    std::array<float, 2> m_x{}; // lowest and highest x
    std::array<float, 2> m_z{}; // lowest and highest z
    // The device places of the texts drawn so far in this draw.
    std::vector<std::pair<double, double>> m_placed;
};

} // namespace layout
