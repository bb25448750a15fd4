#pragma once

#include "layout/PageContent.h"

#include <optional>

namespace content::forcepolygon {

// What result page 2 draws: the force polygon picture (BILD21) under the box title "Seite 2 - Krafteck" and
// its legend (BILD22) under "Seite 2 - Legende zum Krafteck". A printed legend shows the scale the polygon
// was printed at just before it (the sheet may have a scale of its own).
class ResultPage2Content : public layout::PageContent {
public:
    std::string title(const layout::PageForm& page, std::size_t index) const override;
    void draw(layout::PageForm& page, std::size_t index, layout::PictureObject& object,
              layout::StepRunner& steps) override;

private:
    // The scale of the polygon's last draw on paper; none after a draw on the screen.
    std::optional<float> m_printedScale;
};

} // namespace content::forcepolygon
