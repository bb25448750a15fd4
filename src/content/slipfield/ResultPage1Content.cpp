/*
 * Chooses title and drawing by picture index, and carries the forces from the slip-line picture to
 * the legend in m_drawn.
 */
#include "content/slipfield/ResultPage1Content.h"

#include "content/slipfield/SlipLineFieldLegend.h"
#include "content/slipfield/SlipLineFieldPicture.h"

namespace layout {

namespace {
constexpr std::size_t kSlipLineField = 0;
constexpr std::size_t kLegend = 1;
} // namespace

std::string ResultPage1Content::title(const PageForm& page, std::size_t index) const {
    if (index == kSlipLineField) {
        return "Gleitflächenbild";
    }
    return index == kLegend ? "Seite 1 - Legende" : PageContent::title(page, index);
}

void ResultPage1Content::draw(PageForm& page, std::size_t index, PictureObject& object, StepRunner& steps) {
    if (!object.GRAFIK) {
        return;
    }
    if (index == kSlipLineField) {
        m_drawn = SlipLineFieldPicture(page, *object.GRAFIK, steps).draw();
    } else if (index == kLegend) {
        // Reads m_drawn as it stands: if the picture had no GRAFIK, the legend still gets the
        // forces of an earlier draw.
        SlipLineFieldLegend(page, *object.GRAFIK, steps).draw(m_drawn);
    }
}

} // namespace layout
