/*
 * Draws the key to the force polygon: a 10 mm bar with the force it stands for, and a coloured
 * line for each kind of force. The order in draw() matters: the mapping goes into G0, the scale is
 * settled in m_scale, and only then is the drawing object set up and drawn on. Without a given
 * scale, the value comes from the row ForcePolygonPicture fills, so that picture has to be drawn
 * first.
 */
#include "content/forcepolygon/ForcePolygonLegend.h"

#include "content/forcepolygon/ForcePolygonPicture.h"
#include "content/forcepolygon/ForcePolygons.h"
#include "data/clsDATEN.h"
#include "layout/DrawingObjectRow.h"
#include "layout/PageForm.h"
#include "vb/VbConvert.h"
#include "vb/VbMath.h"

#include <array>
#include <utility>

namespace content::forcepolygon {

namespace {

struct KeyText {
    double x;
    double y;
    const char* text;
    bool bold;
};

// Texts and lines are paired by y, so a text moved here needs its entry in kLines moved too; the
// bold heading at 13 has no line.
constexpr std::array<KeyText, 6> kTexts = {{{3, 8, "Kräfte", false},
                                            {3, 13, "Farbzuordnungen", true},
                                            {3, 18, "Gewichte  G", false},
                                            {3, 22, "Randkräfte  A", false},
                                            {3, 26, "Kräfte in tangentialen Gleitfl.  T", false},
                                            {3, 30, "Kräfte in radialen Gleitfl.  R", false}}};

// The force bar, then the key lines: y in mm and colour index.
constexpr std::array<std::pair<double, int>, 5> kLines = {{{8, 0}, {18, 5}, {22, 12}, {26, 2}, {30, 0}}};

} // namespace

ForcePolygonLegend::ForcePolygonLegend(layout::PageForm& page, layout::PictureObject& object,
                                       layout::StepRunner& steps)
    : m_page(page), m_object(object), m_steps(steps) {}

std::string ForcePolygonLegend::scaleText(float scale, char decimalSign) {
    // The scale is force per millimetre, so ten times it is the force of the bar: 0.25 gives 2.5,
    // shown as "2,5 kN/m" with a decimal comma.
    const double rounded = vb::Round(10.0 * static_cast<double>(scale), 2);
    return vb::CStr(static_cast<float>(rounded), decimalSign) + " kN/m";
}

void ForcePolygonLegend::draw(std::optional<float> scale) {
    if (m_page.BVERF() != 0 || !m_object.GRAFIK) {
        return;
    }
    m_steps([&] { return writeMapping(); });
    if (scale) {
        m_scale = *scale;
    } else {
        m_steps([&] { return readScale(); });
    }
    m_steps.always([&] { prepareObject(); });
    m_steps.always([&] { texts(); });
    m_steps.always([&] { keyLines(); });
}

vb::Status ForcePolygonLegend::writeMapping() {
    data::clsDATEN* g0 = m_page.table("G0");
    if (g0 == nullptr) {
        return vb::runtimeError(vb::kObjectNotSet);
    }
    const layout::PictureGeometry& legend = m_page.definition().pictures.at(1);
    // Factors of 1 and zero margins make one drawing unit one millimetre, which the fixed
    // coordinates of the texts and lines rely on.
    layout::writeDrawingObjectRow(*g0, kObject,
                                  {{"OX", 1},
                                   {"OY", -1},
                                   {"RL", 0},
                                   {"RR", 0},
                                   {"RO", 0},
                                   {"RU", 0},
                                   {"XMAX", legend.width},
                                   {"YMAX", legend.height},
                                   {"MYMX", 1},
                                   {"MX", 1},
                                   {"MY", 1}});
    return {};
}

vb::Status ForcePolygonLegend::readScale() {
    data::clsDATEN* g0 = m_page.table("G0");
    if (g0 == nullptr) {
        return vb::runtimeError(vb::kObjectNotSet);
    }
    // Read into a local, so a failed read leaves m_scale as it was, 0 on a new object.
    float scale = 0;
    auto outcome = g0->DTVS("MX", scale, {"IDOBJEKT", std::int16_t{ForcePolygonPicture::kObject}});
    if (outcome.failure()) {
        return *outcome.failure();
    }
    m_scale = scale;
    return {};
}

void ForcePolygonLegend::prepareObject() {
    drawing::clsGRAFIK& g = *m_object.GRAFIK;
    g.EIDOBJEKT(kObject);
    g.EAXEX(0);
    g.EAXEY(0);
    g.SKALEN(0);
}

void ForcePolygonLegend::texts() {
    drawing::clsGRAFIK& g = *m_object.GRAFIK;
    g.SCHRIFTEINSTELLUNGEN("Arial", 8, true, false, false, 0);
    g.TEXT(3, 1, "Maßstabsverhältnis (für 10 mm Länge)", 2, 0, 0, 0);
    const auto text = [&](const KeyText& t) {
        g.SCHRIFTEINSTELLUNGEN("Arial", 8, t.bold, false, false, 0);
        g.TEXT(t.x, t.y, t.text, 2, 0, 0, 1);
    };
    text(kTexts[0]);
    // Relies on the regular font the first entry has just set; after the loop's bold heading it
    // would depend on the last entry instead.
    g.TEXT(58, 8, scaleText(m_scale, m_page.factory().decimalSign()), 2, 0, 0, 1);
    for (std::size_t i = 1; i < kTexts.size(); ++i) {
        text(kTexts[i]);
    }
}

void ForcePolygonLegend::keyLines() {
    drawing::clsGRAFIK& g = *m_object.GRAFIK;
    for (const auto& [y, colour] : kLines) {
        g.LINIENEINSTELLUNGEN(0, 0.3, forceColour(colour));
        // 45 to 55 is the 10 mm that scaleText multiplies by; another length would make the force
        // shown beside the bar wrong.
        g.POLYGON({45, 55}, {y, y}, 0, 0, 0, "", 0, 0, false);
    }
}

} // namespace content::forcepolygon
