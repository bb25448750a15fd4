#pragma once

#include "content/slipfield/SlipLineFieldPicture.h"
#include "layout/PageContent.h"

namespace layout {

// What result page 1 draws: the slip-line field picture (BILD11) under the box title "Gleitflächenbild" and
// its legend (BILD12) under "Seite 1 - Legende", whose colour key names the force arrows the picture drew
// last (the page draws the picture first).
class ResultPage1Content : public PageContent {
public:
    std::string title(const PageForm& page, std::size_t index) const override;
    void draw(PageForm& page, std::size_t index, PictureObject& object, StepRunner& steps) override;

private:
    DrawnForces m_drawn;
};

} // namespace layout
