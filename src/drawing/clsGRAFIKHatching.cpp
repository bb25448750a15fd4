/*
 * Draws a band of ANS hatch figures as short strokes through POLYGON, each figure starting where
 * the previous one ended.
 */
#include "drawing/clsGRAFIK.h"

#include "platform/ErrorBox.h"

#include <cmath>

namespace drawing {

void clsGRAFIK::GELAENDESCHRAFFUR(double X1, double Y1, double H1, int ANS, double BE, int KO) {
    // With KO 2 the offsets are multiplied by the scales, turning surface lengths into world
    // lengths.
    const double SX = KO == 2 ? m_frame.MX : 1;
    const double SY = KO == 2 ? m_frame.MY : 1;
    const double SGN = m_frame.OY == 1 ? 1 : -1;
    if (m_frame.MY == 0) {
        platform::errorBox(m_dialogs, vb::runtimeError(vb::kDivisionByZero), "Geländeschraffur");
        return;
    }
    const double W = BE * kPi / 180 * m_frame.MX / m_frame.MY;
    // The two step vectors lie 45 degrees either side of W, so two of each advance a figure along
    // W. Before scaling, H1 = 10 moves the start by about 28.3.
    const double d1x = H1 * std::cos(W - kPi / 4) * SX;
    const double d1y = H1 * std::sin(W - kPi / 4) * SGN * SY;
    const double d2x = -H1 * std::cos(W - 3 * kPi / 4) * SX;
    const double d2y = -H1 * std::sin(W - 3 * kPi / 4) * SGN * SY;
    double ax = X1, ay = Y1;
    const auto stroke = [this](double xa, double ya, double xb, double yb) {
        POLYGON({xa, xb}, {ya, yb}, 0, 0, 0, "", 0, 0, false);
    };
    for (int r = 0; r < ANS; ++r) {
        const double bx = ax + d1x, by = ay + d1y;
        const double cx = bx + d1x, cy = by + d1y;
        const double ex = cx + d2x, ey = cy + d2y;
        stroke(ax, ay, bx, by);
        stroke(bx, by, cx, cy);
        stroke(bx, by, bx + d2x, by + d2y);
        stroke(cx, cy, ex, ey);
        stroke(ex, ey, ex + d1x, ey + d1y);
        stroke(ex, ey, ex + d2x, ey + d2y);
        ax = ex + d2x;
        ay = ey + d2y;
    }
}

} // namespace drawing
