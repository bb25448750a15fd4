/*
 * Draws the x and y axes with their ticks, grid lines, labels and titles. Each method places its
 * axis in world units of the other one, converts that place to device millimetres, and walks the
 * fitted ticks once, adding grid lines and labels on the way. The loaded frame and the axis fits
 * must be ready beforehand, since both are only read here. Linear axes choose grid lines and
 * labels from among the ticks, while logarithmic axes take them from a separate list of grid
 * positions.
 */
#include "drawing/clsGRAFIK.h"

#include "vb/VbFormat.h"
#include "vb/VbMath.h"

#include <cmath>

namespace drawing {

namespace {

// Where an axis crosses the other one, in world units of the other axis (its range MIN..MAX, MM units to
// the mm, orientation O): placement 1 at the frame's start side, -1 at its end side, n >= 2 n mm outside the
// start side, n <= -2 |n| mm outside the end side.
double axisPlace(int n, int O, double MIN, double MAX, double MM) {
    if (n == 1) {
        return O == 1 ? MIN : MAX;
    }
    if (n == -1) {
        return O == 1 ? MAX : MIN;
    }
    // MM turns millimetres into world units: with range 0 to 100 and MM 2, n = 5 gives -10, or 110
    // when O is not 1.
    if (n >= 2) {
        return O == 1 ? MIN - n * MM : MAX + n * MM;
    }
    // A placement of 0 also ends here and gives the same place as -1.
    return O == 1 ? MAX + std::abs(n) * MM : MIN - std::abs(n) * MM;
}

// The next tick that carries a grid line or label when `count` of them share the axis's intervals.
int nextMarked(int current, int intervals, int count) {
    // Rounds at each step, so 10 intervals with a count of 3 mark ticks 0, 3, 6 and 9; the next
    // value, 12, is past the end. The count must not be 0, which callers test first.
    return static_cast<int>(vb::roundHalfEven(current + static_cast<double>(intervals) / count));
}

// The label of a logarithmic axis at exponent `pos`: 10^pos in the axis format, without a trailing decimal
// sign.
std::string powerOfTenLabel(double pos, const std::string& format, char decimalSign) {
    // `pos` is an exponent, so 2 is formatted as 100; a result of "100," loses its comma.
    std::string label = vb::Format(std::pow(10.0, pos), format, decimalSign);
    if (!label.empty() && label.back() == decimalSign) {
        label.pop_back();
    }
    return label;
}

} // namespace

void clsGRAFIK::drawXAxis(double XP1, double YP1, double XP2, double YP2) {
    const Frame& f = m_frame;
    const int n = m_EAXEX;
    const double yA = axisPlace(n, f.OY, f.YMIN, f.YMAX, f.MY);
    // Device y grows downwards, so positive placements put ticks and texts below the axis and the
    // others above it; ary switches the text anchor to match.
    const double s = n > 0 ? 1 : -1;
    const int ary = s > 0 ? 0 : 2;
    double xa = 0, yAxis = 0;
    KOORDTRANS(f.XMIN, yA, xa, yAxis);
    // The final 1 clips at the whole drawing instead of the plot area, so an axis placed outside
    // the frame still shows.
    LINIE(XP1, yAxis, XP2, yAxis, std::nullopt, 1);
    const AxisFit& fit = m_xFit;
    const bool log = m_ESKTX == 1;
    int nextGrid = 0, nextLabel = 0;
    std::size_t gridUsed = 0, labelUsed = 0;
    // n intervals have n + 1 ticks, hence <=; the second test stops at the end of a shorter tick
    // list.
    for (int k = 0; k <= fit.intervals && k < static_cast<int>(fit.ticks.size()); ++k) {
        const double t = fit.ticks[static_cast<std::size_t>(k)];
        double xt = 0, yt = 0;
        KOORDTRANS(t, yA, xt, yt);
        LINIE(xt, yAxis, xt, yAxis + 1.5 * s, std::nullopt, 1);
        if (!log) {
            // The mark moves on only when its tick is reached, so grid lines and labels can keep
            // different spacings.
            if (k == nextGrid && fit.gridCount != 0) {
                LINIE(xt, YP1, xt, YP2, std::nullopt, 1);
                nextGrid = nextMarked(nextGrid, fit.intervals, fit.gridCount);
            }
            if (k == nextLabel && fit.labelCount != 0) {
                TEXT(xt, yAxis + 2 * s, vb::withoutNegativeZero(vb::Format(t, m_ESKZX, m_decimalSign)), 0, 0,
                     1, ary);
                nextLabel = nextMarked(nextLabel, fit.intervals, fit.labelCount);
            }
        } else {
            // The tick only paces this branch: each pass draws the next entry of fit.grid at its
            // own position, not at t.
            if (gridUsed < fit.grid.size() && fit.gridCount != 0) {
                double xg = 0, yg = 0;
                KOORDTRANS(fit.grid[gridUsed++], yA, xg, yg);
                LINIE(xg, YP1, xg, YP2, std::nullopt, 1);
            }
            // Labels share the grid positions, so they appear only when both counts agree.
            if (labelUsed < fit.grid.size() && fit.labelCount != 0 && fit.labelCount == fit.gridCount) {
                const double pos = fit.grid[labelUsed++];
                const std::string label = powerOfTenLabel(pos, m_ESKZX, m_decimalSign);
                double xl = 0, yl = 0;
                KOORDTRANS(pos, yA, xl, yl);
                TEXT(xl, yAxis + 2 * s, label, 0, 0, 1, ary);
            }
        }
    }
    // Half the width is added to the left end, which is XP2 on a mirrored axis: ends 20 and 120
    // give 70 in either direction.
    const double xm = f.OX == 1 ? XP1 + std::abs(XP2 - XP1) / 2 : XP2 + std::abs(XP2 - XP1) / 2;
    // Leaves room for the row of labels, which starts 2 mm from the axis.
    const double dist = (fit.labelCount > 1 || log) ? 6 : 2;
    TEXT(xm, yAxis + dist * s, m_ETEXTX, 0, 0, 1, ary);
}

void clsGRAFIK::drawYAxis(double XP1, double YP1, double XP2, double YP2) {
    const Frame& f = m_frame;
    const int n = m_EAXEY;
    const double xA = axisPlace(n, f.OX, f.XMIN, f.XMAX, f.MX);
    // Labels left of the axis (towards smaller x) for positive placements.
    const double s = n > 0 ? -1 : 1;
    const int ary = s < 0 ? 2 : 0;
    double xAxis = 0, ya = 0;
    // Only xAxis is used from here on; YMIN merely completes the point.
    KOORDTRANS(xA, f.YMIN, xAxis, ya);
    LINIE(xAxis, YP1, xAxis, YP2, std::nullopt, 1);
    const AxisFit& fit = m_yFit;
    const bool log = m_ESKTY == 1;
    int nextGrid = 0, nextLabel = 0;
    std::size_t gridUsed = 0, labelUsed = 0;
    for (int k = 0; k <= fit.intervals && k < static_cast<int>(fit.ticks.size()); ++k) {
        const double t = fit.ticks[static_cast<std::size_t>(k)];
        double xt = 0, yt = 0;
        KOORDTRANS(xA, t, xt, yt);
        LINIE(xAxis, yt, xAxis + 1.5 * s, yt, std::nullopt, 1);
        if (!log) {
            if (k == nextGrid && fit.gridCount != 0) {
                LINIE(XP1, yt, XP2, yt, std::nullopt, 1);
                nextGrid = nextMarked(nextGrid, fit.intervals, fit.gridCount);
            }
            if (k == nextLabel && fit.labelCount != 0) {
                // Turned by 90 degrees, so the text runs along the axis.
                TEXT(xAxis + 2 * s, yt, vb::withoutNegativeZero(vb::Format(t, m_ESKZY, m_decimalSign)), 0, 90,
                     1, ary);
                nextLabel = nextMarked(nextLabel, fit.intervals, fit.labelCount);
            }
        } else {
            // As on the x axis, one stored grid position is used per tick, with its own counter
            // for the labels.
            if (gridUsed < fit.grid.size() && fit.gridCount != 0) {
                double xg = 0, yg = 0;
                KOORDTRANS(xA, fit.grid[gridUsed++], xg, yg);
                LINIE(XP1, yg, XP2, yg, std::nullopt, 1);
            }
            if (labelUsed < fit.grid.size() && fit.labelCount != 0 && fit.labelCount == fit.gridCount) {
                const double pos = fit.grid[labelUsed++];
                const std::string label = powerOfTenLabel(pos, m_ESKZY, m_decimalSign);
                double xl = 0, yl = 0;
                KOORDTRANS(xA, pos, xl, yl);
                TEXT(xAxis + 2 * s, yl, label, 0, 90, 1, ary);
            }
        }
    }
    // Starts from the upper end, the smaller device y: YP2 when OY is 1, otherwise YP1.
    const double ym = f.OY == 1 ? YP2 + std::abs(YP2 - YP1) / 2 : YP1 + std::abs(YP2 - YP1) / 2;
    const double dist = (fit.labelCount > 1 || log) ? 6 : 2;
    TEXT(xAxis + dist * s, ym, m_ETEXTY, 0, 90, 1, ary);
}

} // namespace drawing
