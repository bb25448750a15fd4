#pragma once

#include "layout/PageContent.h"

namespace layout {

// What result page 2 draws: the force polygon picture (BILD21) under the box title "Seite 2 - Krafteck" and
// its legend (BILD22) under "Seite 2 - Legende zum Krafteck".
class ResultPage2Content : public PageContent {
public:
    std::string title(const PageForm& page, std::size_t index) const override;
    void draw(PageForm& page, std::size_t index, PictureObject& object, StepRunner& steps) override;
};

} // namespace layout
