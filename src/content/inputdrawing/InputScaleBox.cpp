/*
 * Fills a box with the length and stress that 10 mm of the drawing stand for and with two columns
 * of input values read from E2 and E3. draw() writes the box's row, selects the drawing object and
 * runs scalePart() and valueList(); the bars come last. The order matters through two members:
 * m_up must be set before both parts subtract it, and scalePart() sets m_stress before draw()
 * decides on the second bar.
 */
#include "content/inputdrawing/InputScaleBox.h"

#include "data/clsDATEN.h"
#include "drawing/clsGRAFIK.h"
#include "layout/DrawingObjectRow.h"
#include "layout/LengthenedSpacing.h"
#include "layout/PageForm.h"
#include "layout/StepRunner.h"
#include "layout/StoredValue.h"
#include "vb/VbConvert.h"
#include "vb/VbFormat.h"

#include <cmath>

namespace content::inputdrawing {

namespace {

constexpr std::int16_t kRow = 120;
// Where the line on a lengthened net stands, and how far the values above it move up.
constexpr double kNoteY = 48;
constexpr double kNoteShift = 1;

// One row of the value list: its label and where its value comes from.
struct ValueRow {
    double y;
    const char* label;
    const char* table;
    // Besides naming the value to read, valueList() compares it to find the rows that can carry a
    // range.
    const char* column;
    const char* pattern;
    const char* unit;
};

constexpr ValueRow kLeft[] = {
    {21, "{g,1}a", "E2", "AL", "#0.0", "°"},
    {25, "{g,1}b", "E2", "BE", "#0.0", "°"},
    {29, "{g,1}g{t,1}z", "E3", "GAZ", "#0.00", " kN/m³"},
    {33, "{g,1}g{t,1}x", "E3", "GAX", "#0.00", " kN/m³"},
    {37, "c", "E3", "C", "#0.00", " kN/m²"},
    {41, "{g,1}f", "E3", "PH", "#0.0", "°"},
};

// The HB row has no label because that depends on PTYP; valueList() writes it at the same height,
// 45, beside "Beiwerte für" on the left, so they read as one line.
constexpr ValueRow kRight[] = {
    {21, "a{t,4}2.R.", "E2", "AD", "#0.00", " kN/m²"},  {25, "{h,1}1{g,1}d", "E2", "DE1R", "#0.0", "°"},
    {29, "{h,1}2{g,1}d", "E2", "DE2R", "#0.0", "°"},    {33, "a{t,4}1.R.", "E2", "A1R", "#0.00", " kN/m²"},
    {37, "b{t,4}1.R.", "E2", "B1R", "#0.00", " kN/m²"}, {45, "", "E2", "HB", "#0.00#", " m"},
};

// The range of a parameter study drawn on a row: count and step columns, where its two texts stand.
struct Range {
    const char* table;
    const char* count;
    const char* step;
    const char* label;
};

} // namespace

std::optional<double> InputScaleBox::stressFor10mm(float MX, float k) {
    if (k == 0) {
        return std::nullopt;
    }
    // With MX 0.125 and k 0.025, 10 mm stand for 50 kN/m².
    return static_cast<double>(static_cast<float>(10 * MX / k));
}

InputScaleBox::InputScaleBox(layout::PageForm& page, drawing::clsGRAFIK& grafik, layout::StepRunner& steps)
    : m_page(page), m_grafik(grafik), m_steps(steps), m_decimalSign(page.factory().decimalSign()) {}

void InputScaleBox::text(double x, double y, const std::string& text, bool bold, int ARY) {
    m_steps([&]() -> vb::Status {
        // Set before each text, so that a bold heading does not carry over to the next line.
        m_grafik.SCHRIFTEINSTELLUNGEN("Arial", 8, bold, false, false, 0);
        m_grafik.TEXT(x, y, text, 2, 0, 0, ARY);
        return {};
    });
}

void InputScaleBox::draw(const InputGeometry& geometry, std::int16_t PTYP, std::int16_t VAR) {
    data::clsDATEN* G0 = m_page.table("G0");
    if (G0 == nullptr) {
        return;
    }
    const layout::PictureGeometry& box = m_page.definition().pictures.at(1);
    // Millimetres from the box's top left corner, y downward.
    m_steps([&]() -> vb::Status {
        layout::writeMillimetreBoxRow(*G0, kRow, box.width, box.height);
        return {};
    });
    m_steps([&]() -> vb::Status {
        m_grafik.EID(m_page.ID());
        m_grafik.EIDOBJEKT(kRow);
        m_grafik.EAXEX(0);
        m_grafik.EAXEY(0);
        m_grafik.SKALEN(0);
        return {};
    });
    // A lengthened net's Δl takes a line below the values, which move up to make room for it.
    const auto spacing = layout::LengthenedSpacing::of(m_page, 1);
    // y counts downward, so subtracting this raises the list: its last row goes from 45 to 44, 4
    // mm above the note at 48, the usual row pitch. Assigned at every draw, so a shift from an
    // earlier one does not stay.
    m_up = spacing ? kNoteShift : 0.0;
    scalePart(geometry);
    valueList(PTYP, VAR);
    if (spacing) {
        text(3, kNoteY, spacing->note(m_decimalSign, true));
    }
    m_steps([&]() -> vb::Status {
        m_grafik.LINIENEINSTELLUNGEN(0, 0, 0);
        m_grafik.POLYGON({45, 55}, {8, 8}, 0, 0, 0, "", 0, 0, false);
        return {};
    });
    if (m_stress) {
        m_steps([&]() -> vb::Status {
            m_grafik.LINIENEINSTELLUNGEN(0, 0.3, 0);
            m_grafik.POLYGON({45, 55}, {12, 12}, 0, 0, 0, "", 0, 0, false);
            return {};
        });
    }
}

void InputScaleBox::scalePart(const InputGeometry& geometry) {
    float MX = 0;
    m_steps([&] {
        return layout::statusOf(
            m_page.table("G0")->DTVS("MX", MX, data::Keys("IDOBJEKT", data::Variant(std::int16_t{110}))));
    });
    // The load scale as the geometry picture forms it, from the end of boundary 1.
    const double xn = geometry.x.back();
    const double zn = geometry.z.back();
    const auto L = static_cast<float>(std::sqrt(xn * xn + zn * zn));
    const float k = InputGeometry::loadScale(L, InputGeometry::largestStress(L, geometry.A1R, geometry.B1R),
                                             geometry.DE1R);

    text(3, 1, "Maßstabsverhältnisse (für 10 mm Länge)", true, 0);
    text(3, 8, "Längen");
    // MX is metres per millimetre: 0.125 makes 10 mm stand for 1.25 m.
    text(58, 8, vb::Format(static_cast<float>(10 * MX), "##0.00", m_decimalSign) + " m");
    text(3, 12, "Spannungen");
    // Without a load on boundary 1 the drawing shows no stress: the line says so and draws no bar.
    m_stress = stressFor10mm(MX, k);
    if (m_stress) {
        text(58, 12, vb::Format(static_cast<float>(*m_stress), "###0.00", m_decimalSign) + " kN/m²");
    } else {
        text(58, 12, "–");
    }
    // The heading shifts with the list, while the lines at 8 and 12 stay because draw() puts the
    // bars at those fixed heights.
    text(3, 17 - m_up, "Angaben", true);
}

void InputScaleBox::valueList(std::int16_t PTYP, std::int16_t VAR) {
    const std::int16_t BVERF = m_page.BVERF();
    // An AL or BE range puts texts at x 17 and 30 on the left, so the right column moves from 30
    // to 44 and its values to 51.
    const bool wideLeft = BVERF >= 1 && VAR <= 1;
    const double R = wideLeft ? 44 : 30;
    const double V = wideLeft ? 51 : 37.5;

    for (const auto& row : kLeft) {
        text(3, row.y - m_up, row.label);
    }
    text(3, 45 - m_up, "Beiwerte für");
    for (const auto& row : kRight) {
        text(R, row.y - m_up, row.label);
    }
    text(R, 45 - m_up, PTYP == 1 || PTYP == 2 ? "h" : PTYP == 3 ? "B" : "");

    const auto readSingle = [this](const char* table, const char* column, float& value) {
        m_steps([&] { return layout::statusOf(m_page.table(table)->DTVS(column, value)); });
    };
    const auto value = [&](const ValueRow& row, double x) {
        float v = 0;
        readSingle(row.table, row.column, v);
        // The zero check takes the formatted text, since -0.04 becomes a zero only by rounding to
        // one decimal.
        text(x, row.y - m_up,
             "= " + vb::withoutNegativeZero(vb::Format(v, row.pattern, m_decimalSign)) + row.unit);
        return v;
    };
    // start is the row's own value and the end lies N steps on: 20 with N 4 and a step of 2.5 ends
    // at 30.
    const auto range = [&](float start, double y, const Range& r, double endX, double stepX) {
        std::int16_t N = 0;
        float step = 0;
        m_steps([&] { return layout::statusOf(m_page.table(r.table)->DTVI(r.count, N)); });
        // A count of 0 runs the row's value alone: there is no range to name.
        if (N == 0) {
            return;
        }
        readSingle(r.table, r.step, step);
        text(endX, y,
             "bis " +
                 vb::withoutNegativeZero(
                     vb::Format(static_cast<float>(start + N * step), "#0.0", m_decimalSign)) +
                 "°");
        // The step is not forced into the one-decimal pattern, so 0.25 keeps both its decimals.
        text(stepX, y, std::string(r.label) + vb::CStr(step, m_decimalSign) + "°");
    };
    for (const auto& row : kLeft) {
        const float v = value(row, 6.5);
        const std::string column = row.column;
        if (BVERF < 1) {
            continue;
        }
        if (column == "AL" && VAR == 0) {
            range(v, row.y - m_up, {"E2", "NAL", "DEAL", "{g,2}Da = "}, 17, 30);
        } else if (column == "BE" && VAR == 1) {
            range(v, row.y - m_up, {"E2", "NBE", "DEBE", "{g,2}Db = "}, 17, 30);
        } else if (column == "PH") {
            // Not tied to VAR, so this range can appear together with one for AL or BE.
            range(v, row.y - m_up, {"E3", "NPH", "DEPH", "{g,2}Df = "}, 17, 30);
        }
    }
    for (const auto& row : kRight) {
        const float v = value(row, V);
        if (BVERF >= 1 && VAR == 2 && std::string(row.column) == "DE2R") {
            // With VAR 2 the right column keeps its narrow place, V 37.5, so these texts stand at
            // 48.5 and 61.5.
            range(v, row.y - m_up, {"E2", "NDE", "DEDE", "{g,2}Dd = "}, V + 11, V + 24);
        }
    }
}

} // namespace content::inputdrawing
