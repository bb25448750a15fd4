#pragma once

#include "content/slipfield/SlipLineFieldPicture.h"

#include <cstdint>
#include <string>

namespace drawing {
class clsGRAFIK;
}

namespace layout {

class PageForm;
class StepRunner;

// BILD12 of result page 1: the legend in the lower right corner of the slip-line field picture. It shows
// the picture's scales for 10 mm of drawing (MX, MSP and MK of G0 row 11, read at every draw) and the
// colour key of the force arrows the picture drew (none: no key), in millimetres from the legend's top left
// corner (G0 row 12, written with its defaults on the first draw after a calculation or when it is missing).
// A parameter study draws nothing. Each drawing step runs through the picture's error convention.
class SlipLineFieldLegend {
public:
    SlipLineFieldLegend(PageForm& page, drawing::clsGRAFIK& grafik, StepRunner& steps);
    void draw(const DrawnForces& drawn);

private:
    bool rowMissing();
    void writeDefaults();
    void readScales();
    void text(double x, double y, const std::string& text, int ARY = 1);
    void font(bool bold);

    PageForm& m_page;
    drawing::clsGRAFIK& m_grafik;
    StepRunner& m_steps;
    char m_decimalSign;
    float m_MSP = 0;
    float m_MK = 0;
    float m_MX = 0;
};

} // namespace layout
