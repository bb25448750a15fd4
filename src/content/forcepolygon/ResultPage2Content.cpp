/*
 * Titles and draws two pictures, the force polygon and its legend, and leaves the title of any
 * other index to the base class. On paper the polygon has to be drawn before the legend, which
 * takes the scale that draw left in m_printedScale.
 */
#include "content/forcepolygon/ResultPage2Content.h"

#include "content/forcepolygon/ForcePolygonLegend.h"
#include "content/forcepolygon/ForcePolygonPicture.h"

#include "drawing/Canvas.h"

namespace content::forcepolygon {

namespace {
constexpr std::size_t kForcePolygon = 0;
constexpr std::size_t kLegend = 1;
} // namespace

std::string ResultPage2Content::title(const layout::PageForm& page, std::size_t index) const {
    if (index == kForcePolygon) {
        return "Seite 2 - Krafteck";
    }
    if (index == kLegend) {
        return "Seite 2 - Legende zum Krafteck";
    }
    return layout::PageContent::title(page, index);
}

void ResultPage2Content::draw(layout::PageForm& page, std::size_t index, layout::PictureObject& object,
                              layout::StepRunner& steps) {
    const bool paper = object.onPaper();
    if (index == kForcePolygon) {
        ForcePolygonPicture picture(page, object, steps);
        picture.draw();
        // Cleared on each polygon draw, so a sheet without forces, whose scale is 0, keeps no
        // earlier one.
        m_printedScale.reset();
        if (paper && picture.drawnScale() > 0) {
            m_printedScale = picture.drawnScale();
        }
    } else if (index == kLegend) {
        // On the screen the legend gets no scale, even while a printed one is held.
        ForcePolygonLegend(page, object, steps).draw(paper ? m_printedScale : std::nullopt);
    }
}

} // namespace content::forcepolygon
