#include "content/slipfield/SlipLineFieldLegend.h"

#include "data/clsDATEN.h"
#include "drawing/Color.h"
#include "drawing/clsGRAFIK.h"
#include "layout/DrawingObjectRow.h"
#include "layout/PageForm.h"
#include "layout/StepRunner.h"
#include "layout/StoredValue.h"
#include "vb/VbFormat.h"

#include <utility>
#include <vector>

namespace layout {

namespace {

constexpr std::int16_t kLegend = 12;
constexpr std::int16_t kPicture = 11;

drawing::Color palette(int index) {
    return *drawing::Color::fromIndex(index);
}

// A sample line: its row and the colour of the lines or arrows it stands for. The scale rows': lengths (the
// region boundary lines' brown), stresses and forces (black).
struct SampleLine {
    double y;
    drawing::Color colour;
};

std::vector<SampleLine> scaleLines() {
    return {{8, drawing::Color::rgb(119, 62, 36)}, {12, palette(0)}, {16, palette(0)}};
}

// The colour key: a row per kind of force arrow, in its colour: weights (5), boundary forces (12), forces in
// tangential (2) and in radial slip surfaces (0).
struct KeyRow {
    const char* text;
    int colourIndex;
    bool DrawnForces::*drawn;
};

const KeyRow kKeyRows[] = {
    {"Gewichte  G", 5, &DrawnForces::G},
    {"Randkräfte  A", 12, &DrawnForces::A},
    {"Kräfte in tangentialen Gleitfl.  T", 2, &DrawnForces::T},
    {"Kräfte in radialen Gleitfl.  R", 0, &DrawnForces::R},
};

data::Keys rowKeys(std::int16_t row) {
    return {"IDOBJEKT", row};
}

vb::Status unloaded() {
    return vb::runtimeError(vb::kObjectNotSet);
}

} // namespace

SlipLineFieldLegend::SlipLineFieldLegend(PageForm& page, drawing::clsGRAFIK& grafik, StepRunner& steps)
    : m_page(page), m_grafik(grafik), m_steps(steps), m_decimalSign(page.factory().decimalSign()) {}

void SlipLineFieldLegend::draw(const DrawnForces& drawn) {
    // A parameter study shows no picture on this page: the legend stays cleared, as the picture does.
    if (m_page.BVERF() != 0) {
        return;
    }
    // A missing row 12 is set up as on the first draw: a row of zeros has no scale to draw with.
    if (m_page.BONEU() || rowMissing()) {
        writeDefaults();
    }
    readScales();
    m_steps([&]() -> vb::Status {
        m_grafik.EIDOBJEKT(kLegend);
        m_grafik.EAXEX(0);
        m_grafik.EAXEY(0);
        m_grafik.SKALEN(0);
        return {};
    });
    font(true);
    text(3, 1, "Maßstabsverhältnisse (für 10 mm Länge)", 0);
    font(false);
    m_steps([&]() -> vb::Status {
        m_grafik.LINIENEINSTELLUNGEN(0, 0.3, 0);
        return {};
    });
    const float length = m_MX * 10;
    const float stress = m_MSP * m_MX * 10;
    const float force = m_MK * m_MX * 10;
    text(3, 8, "Längen");
    text(58, 8, vb::Format(length, "##0.00", m_decimalSign) + " m");
    text(3, 12, "Spannungen");
    text(58, 12, vb::Format(stress, "###0", m_decimalSign) + " kN/m²");
    text(3, 16, "Kräfte");
    text(58, 16, vb::Format(force, "###0", m_decimalSign) + " kN/m");
    std::vector<SampleLine> lines = scaleLines();
    // The key lists the kinds drawn, one row after the other.
    double y = 25;
    for (const auto& row : kKeyRows) {
        if (drawn.*row.drawn) {
            if (y == 25) {
                font(true);
                text(3, 21, "Farbzuordnungen");
                font(false);
            }
            text(3, y, row.text);
            lines.push_back({y, palette(row.colourIndex)});
            y += 4;
        }
    }
    for (const auto& line : lines) {
        m_steps([&]() -> vb::Status {
            m_grafik.LINIENEINSTELLUNGEN(0, 0.3, line.colour.toLong());
            m_grafik.POLYGON({45, 55}, {line.y, line.y}, 0, 0, 0, "", 0, 0, false);
            return {};
        });
    }
}

bool SlipLineFieldLegend::rowMissing() {
    std::int16_t count = 0;
    m_steps([&]() -> vb::Status {
        data::clsDATEN* G0 = m_page.table("G0");
        if (G0 == nullptr) {
            return unloaded();
        }
        std::int16_t smallest = 0;
        std::int16_t largest = 0;
        G0->INDEX(smallest, largest, count, {"IDOBJEKT", kLegend, "IDOBJEKT"});
        return {};
    });
    return count == 0;
}

void SlipLineFieldLegend::writeDefaults() {
    m_steps([&]() -> vb::Status {
        data::clsDATEN* G0 = m_page.table("G0");
        if (G0 == nullptr) {
            return unloaded();
        }
        const PictureGeometry& box = m_page.definition().pictures.at(1);
        writeMillimetreBoxRow(*G0, kLegend, box.width, box.height);
        return {};
    });
}

void SlipLineFieldLegend::readScales() {
    m_steps([&]() -> vb::Status {
        data::clsDATEN* G0 = m_page.table("G0");
        if (G0 == nullptr) {
            return unloaded();
        }
        for (auto [column, target] :
             {std::pair{"MSP", &m_MSP}, std::pair{"MK", &m_MK}, std::pair{"MX", &m_MX}}) {
            if (auto s = statusOf(G0->DTVS(column, *target, rowKeys(kPicture))); !s) {
                return s;
            }
        }
        return {};
    });
}

void SlipLineFieldLegend::font(bool bold) {
    m_steps([&]() -> vb::Status {
        m_grafik.SCHRIFTEINSTELLUNGEN("Arial", 8, bold, false, false, 0);
        return {};
    });
}

void SlipLineFieldLegend::text(double x, double y, const std::string& text, int ARY) {
    m_steps([&]() -> vb::Status {
        m_grafik.TEXT(x, y, text, 2, 0, 0, ARY);
        return {};
    });
}

} // namespace layout
