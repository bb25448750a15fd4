#pragma once

#include "layout/ForcePolygons.h"
#include "layout/PageContent.h"
#include "vb/Status.h"

#include <array>

namespace layout {

class PageForm;

// The force polygon picture of result page 2 (BILD21), drawn through the picture's drawing object after
// the page framework has bound it to the screen or the printer: row 21 of G0 (defaults and a fit on the
// first draw after a calculation, or when the row is missing), the forces read anew, the three zones'
// polygons with their labelled, coloured edges and arrow heads, the zone numbers at the centroids (none for
// a zone without area) and the title. On the printer the drawing area is 100 × 230 mm. A parameter study
// has no forces to show: the picture stays empty.
class ForcePolygonPicture {
public:
    ForcePolygonPicture(PageForm& page, PictureObject& object, StepRunner& steps);

    void draw();

    static constexpr int kObject = 21;

private:
    vb::Status readForces();
    void prepareObject();
    void frame();
    void edges();
    void zoneNumbers();
    void title();

    PageForm& m_page;
    PictureObject& m_object;
    StepRunner& m_steps;
    bool m_first = false;
    ZoneForces m_forces;
    std::array<ForcePolygon, 3> m_zones{};
    std::array<float, 2> m_x{}; // lowest and highest x
    std::array<float, 2> m_z{}; // lowest and highest z
};

} // namespace layout
