/*
 * Gives result page 1 its slip line picture at index 0; another index takes the base class's title
 * and draws nothing.
 */
#include "layout/ResultPage1Content.h"

#include "layout/SlipLineFieldPicture.h"

namespace layout {

namespace {
constexpr std::size_t kSlipLineField = 0;
}

std::string ResultPage1Content::title(const PageForm& page, std::size_t index) const {
    return index == kSlipLineField ? "Gleitflächenbild" : PageContent::title(page, index);
}

void ResultPage1Content::draw(PageForm& page, std::size_t index, PictureObject& object, StepRunner& steps) {
    // Without a GRAFIK there is nothing to dereference, so the box stays undrawn.
    if (index == kSlipLineField && object.GRAFIK) {
        SlipLineFieldPicture(page, *object.GRAFIK, steps).draw();
    }
}

} // namespace layout
