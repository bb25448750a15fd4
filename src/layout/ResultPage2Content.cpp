/*
 * Maps the two boxes of result page 2 to their titles and to the routines that draw them. Both
 * functions test the same two index constants, so a box added here needs a branch in each.
 */
#include "layout/ResultPage2Content.h"

#include "layout/ForcePolygonLegend.h"
#include "layout/ForcePolygonPicture.h"

namespace layout {

namespace {
constexpr std::size_t kForcePolygon = 0;
constexpr std::size_t kLegend = 1;
} // namespace

std::string ResultPage2Content::title(const PageForm& page, std::size_t index) const {
    if (index == kForcePolygon) {
        return "Seite 2 - Krafteck";
    }
    if (index == kLegend) {
        return "Seite 2 - Legende zum Krafteck";
    }
    return PageContent::title(page, index);
}

// An index other than 0 or 1 draws nothing, while title hands it to the base class.
void ResultPage2Content::draw(PageForm& page, std::size_t index, PictureObject& object, StepRunner& steps) {
    if (index == kForcePolygon) {
        ForcePolygonPicture(page, object, steps).draw();
    } else if (index == kLegend) {
        ForcePolygonLegend(page, object, steps).draw();
    }
}

} // namespace layout
