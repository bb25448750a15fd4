#include "content/slipfield/ResultPage1Content.h"

#include "content/slipfield/SlipLineFieldLegend.h"
#include "content/slipfield/SlipLineFieldPicture.h"

namespace content::slipfield {

namespace {
constexpr std::size_t kSlipLineField = 0;
constexpr std::size_t kLegend = 1;
} // namespace

std::string ResultPage1Content::title(const layout::PageForm& page, std::size_t index) const {
    if (index == kSlipLineField) {
        return "Gleitflächenbild";
    }
    return index == kLegend ? "Seite 1 - Legende" : layout::PageContent::title(page, index);
}

void ResultPage1Content::draw(layout::PageForm& page, std::size_t index, layout::PictureObject& object,
                              layout::StepRunner& steps) {
    if (!object.GRAFIK) {
        return;
    }
    if (index == kSlipLineField) {
        m_drawn = SlipLineFieldPicture(page, *object.GRAFIK, steps).draw();
    } else if (index == kLegend) {
        SlipLineFieldLegend(page, *object.GRAFIK, steps).draw(m_drawn);
    }
}

} // namespace content::slipfield
