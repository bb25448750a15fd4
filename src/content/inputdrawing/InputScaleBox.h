#pragma once

#include "content/inputdrawing/InputGeometry.h"

#include <cstdint>
#include <optional>
#include <string>

namespace drawing {
class clsGRAFIK;
}

namespace layout {
class PageForm;
class StepRunner;
} // namespace layout

namespace content::inputdrawing {

// BILD120 of the input drawing page: the scales of the input drawing for 10 mm of drawing length and the
// list of the data set's input values, with the ranges of a parameter study (none for a count of 0), and
// below them the Δl of a
// lengthened net. Drawn in millimetres from the
// box's top left corner (G0 row 120, rewritten at every draw), after the input geometry picture, whose
// length scale (MX of row 110) and boundary-1 geometry it uses.
class InputScaleBox {
public:
    InputScaleBox(layout::PageForm& page, drawing::clsGRAFIK& grafik, layout::StepRunner& steps);
    void draw(const InputGeometry& geometry, std::int16_t PTYP, std::int16_t VAR);

    // The stress that 10 mm of load ordinate stands for, kN/m²: an ordinate of s × k m is drawn
    // s × k / MX mm long, so 10 mm stand for 10 × MX / k. None for a load-free boundary (k 0).
    static std::optional<double> stressFor10mm(float MX, float k);

private:
    void text(double x, double y, const std::string& text, bool bold = false, int ARY = 1);
    void scalePart(const InputGeometry& geometry);
    void valueList(std::int16_t PTYP, std::int16_t VAR);

    layout::PageForm& m_page;
    drawing::clsGRAFIK& m_grafik;
    layout::StepRunner& m_steps;
    char m_decimalSign;
    // How far the value list stands above its usual place (to make room for a line below it).
    double m_up = 0;
    // The stress line's value; none without a load on boundary 1 (the line then shows "–" and no bar).
    std::optional<double> m_stress;
};

} // namespace content::inputdrawing
