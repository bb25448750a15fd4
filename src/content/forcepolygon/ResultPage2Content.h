#pragma once

#include "layout/PageContent.h"

#include <optional>

namespace layout {

// What result page 2 draws: the force polygon picture (BILD21) under the box title "Seite 2 - Krafteck" and
// its legend (BILD22) under "Seite 2 - Legende zum Krafteck". A printed legend shows the scale the polygon
// was printed at just before it (the sheet may have a scale of its own).
class ResultPage2Content : public PageContent {
public:
    std::string title(const PageForm& page, std::size_t index) const override;
    void draw(PageForm& page, std::size_t index, PictureObject& object, StepRunner& steps) override;

private:
    // The scale of the polygon's last draw on paper; none after a draw on the screen.
    std::optional<float> m_printedScale;
};

} // namespace layout
