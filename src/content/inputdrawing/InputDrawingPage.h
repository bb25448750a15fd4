#pragma once

#include "content/inputdrawing/InputGeometry.h"
#include "layout/PageContent.h"

#include <cstdint>

namespace content::inputdrawing {

// The content of the input drawing page (mdiESEITE1): picture 0 the input geometry (BILD110), picture 1 the
// scale and data box (BILD120), and the page values the two share. The box reads what the geometry picture
// has just computed, so the page always draws them in this order.
class InputDrawingPage : public layout::PageContent {
public:
    std::string title(const layout::PageForm& page, std::size_t index) const override;
    void draw(layout::PageForm& page, std::size_t index, layout::PictureObject& object,
              layout::StepRunner& steps) override;
    // PTYP and VAR of E2, read at load.
    vb::Status readRows(layout::PageForm& page) override;

    std::int16_t PTYP() const { return m_PTYP; }
    std::int16_t VAR() const { return m_VAR; }
    const InputGeometry& geometry() const { return m_geometry; }

private:
    std::int16_t m_PTYP = 0;
    std::int16_t m_VAR = 0;
    InputGeometry m_geometry;
};

} // namespace content::inputdrawing
