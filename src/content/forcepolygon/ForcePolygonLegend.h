#pragma once

#include "layout/PageContent.h"
#include "vb/Status.h"

#include <optional>
#include <string>

namespace layout {
class PageForm;
}

namespace content::forcepolygon {

// The legend of the force polygon picture (BILD22): row 22 of G0 as a millimetre mapping of the legend
// (rewritten at every call), the force scale for 10 mm read from row 21 (or given), and the colour key of the
// four kinds of force. A parameter study has no force polygon: the legend stays empty.
class ForcePolygonLegend {
public:
    ForcePolygonLegend(layout::PageForm& page, layout::PictureObject& object, layout::StepRunner& steps);

    // `scale`, where given, is shown in place of row 21's (the scale the polygon was printed at).
    void draw(std::optional<float> scale = std::nullopt);

    // The value text of the force scale: 10 × scale rounded to 2 decimals (half to even), in the general
    // number form, then " kN/m".
    static std::string scaleText(float scale, char decimalSign);

    static constexpr int kObject = 22;

private:
    vb::Status writeMapping();
    vb::Status readScale();
    void prepareObject();
    void texts();
    void keyLines();

    layout::PageForm& m_page;
    layout::PictureObject& m_object;
    layout::StepRunner& m_steps;
    float m_scale = 0;
};

} // namespace content::forcepolygon
