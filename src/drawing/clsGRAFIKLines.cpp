/*
 * Clips and draws straight lines, and supplies the interpolation, logarithm and direction angle
 * used for that and by the other drawing methods. LINIE cuts a segment to the window from
 * clipWindow before it reaches the surface, and PFEIL builds arrow heads from LINIE calls.
 */
#include "drawing/clsGRAFIK.h"

#include "platform/ErrorBox.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <cmath>

namespace drawing {

clsGRAFIK::Window clsGRAFIK::plotArea() const {
    return {m_EXDL + m_frame.RL, m_EXDL + m_ELX - m_frame.RR, m_EYDO + m_frame.RO,
            m_EYDO + m_ELY - m_frame.RU};
}

clsGRAFIK::Window clsGRAFIK::clipWindow(int BOSK) const {
    // BOSK 1 clips to the whole drawing rectangle, margins included.
    if (BOSK == 1) {
        return {m_EXDL, m_EXDL + m_ELX, m_EYDO, m_EYDO + m_ELY};
    }
    return plotArea();
}

double clsGRAFIK::LININT(double X1, double X2, double X, double Y1, double Y2) {
    if (X2 == X1) {
        m_dialogs.messageBox("Division durch Null!", platform::MsgButtons::Ok, platform::MsgIcon::None,
                             "LININT");
        return 0;
    }
    // Interpolates back from the second point, so X equal to X2 gives exactly Y2. Between (0, 0)
    // and (10, 100), X = 4 gives 100 - 100 * 6 / 10 = 40.
    return Y2 - (Y2 - Y1) * (X2 - X) / (X2 - X1);
}

double clsGRAFIK::LOG10(double X) {
    // Non-positive input yields 0 without an error, so callers that must reject it have to test
    // beforehand, as ACHSENTEILUNG does.
    return X > 0 ? std::log(X) / std::log(10.0) : 0.0;
}

double clsGRAFIK::RICHTUNGSWINKEL(double X1, double Y1, double X2, double Y2) {
    // Rounding to single precision makes nearly equal coordinates count as equal, which selects
    // the axis-parallel cases below.
    const double dx = vb::toSingle(X2 - X1);
    const double dy = vb::toSingle(Y2 - Y1);
    if (dx == 0 && dy == 0) {
        return 0;
    }
    if (dx == 0) {
        return dy > 0 ? kPi / 2 : 3 * kPi / 2;
    }
    if (dy == 0) {
        return dx > 0 ? 0 : kPi;
    }
    // atan covers only the right half plane. A difference of (-1, 1) gives -45 degrees and is
    // turned to 135; (1, -1) is turned to 315.
    const double a = std::atan(dy / dx);
    if (dx < 0) {
        return a + kPi;
    }
    if (dy < 0) {
        return a + 2 * kPi;
    }
    return a;
}

void clsGRAFIK::LINIE(double XP1, double YP1, double XP2, double YP2, std::optional<Color> FB, int BOSK) {
    if (m_surface == nullptr) {
        platform::errorBox(m_dialogs, vb::runtimeError(vb::kObjectNotSet), "LINIE", kNumberedLead);
        return;
    }
    const Window w = clipWindow(BOSK);
    double x1 = XP1, y1 = YP1, x2 = XP2, y2 = YP2;
    // Ordered left to right, which the border tests below rely on.
    if (!(x2 > x1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    if ((x1 < w.L && x2 < w.L) || (x1 > w.R && x2 > w.R) || (y1 < w.T && y2 < w.T) ||
        (y1 > w.B && y2 > w.B)) {
        return;
    }
    if (FB) {
        // The rejection above ensures that the box overlaps the window, so clipping cannot invert
        // it.
        x1 = std::max(x1, w.L);
        x2 = std::min(x2, w.R);
        double lo = std::min(y1, y2);
        double hi = std::max(y1, y2);
        lo = std::max(lo, w.T);
        hi = std::min(hi, w.B);
        m_surface->filledBox(x1, lo, x2, hi, *FB);
        return;
    }
    auto inside = [&](double x, double y) { return x >= w.L && x <= w.R && y >= w.T && y <= w.B; };
    if (inside(x1, y1) && inside(x2, y2)) {
        m_surface->line(x1, y1, x2, y2);
        return;
    }
    // Axis-parallel lines are handled here because LININT would divide by zero for them.
    if (x1 == x2) {
        m_surface->line(x1, std::clamp(y1, w.T, w.B), x2, std::clamp(y2, w.T, w.B));
        return;
    }
    if (y1 == y2) {
        m_surface->line(std::max(x1, w.L), y1, std::min(x2, w.R), y2);
        return;
    }
    // The intersection of the segment with the closed window: the ends inside and the border crossings.
    std::vector<std::pair<double, double>> pts;
    auto add = [&](double x, double y) {
        // Drops border crossings beyond the window. In a window from 0 to 100, the line from (-50,
        // 0) to (150, 100) keeps (0, 25) and (100, 75).
        if (inside(x, y)) {
            pts.emplace_back(x, y);
        }
    };
    add(x1, y1);
    if (x1 < w.L && x2 >= w.L) {
        add(w.L, LININT(x1, x2, w.L, y1, y2));
    }
    const double ylo = std::min(y1, y2);
    const double yhi = std::max(y1, y2);
    if (ylo <= w.B && yhi >= w.B) {
        add(LININT(y1, y2, w.B, x1, x2), w.B);
    }
    if (x1 <= w.R && x2 > w.R) {
        add(w.R, LININT(x1, x2, w.R, y1, y2));
    }
    if (ylo <= w.T && yhi >= w.T) {
        add(LININT(y1, y2, w.T, x1, x2), w.T);
    }
    add(x2, y2);
    if (pts.empty()) {
        return; // passes outside a corner
    }
    // The drawn part runs from the leftmost to the rightmost of these points (all lie on the segment).
    const auto [lo, hi] = std::minmax_element(pts.begin(), pts.end(),
                                              [](const auto& a, const auto& b) { return a.first < b.first; });
    m_surface->line(lo->first, lo->second, hi->first, hi->second);
}

void clsGRAFIK::PFEIL(double XP1, double YP1, double XP2, double YP2) {
    double l = 2.5;
    const double w = 15 * kDegree;
    // Points from the tip at XP2, YP2 back to the start, so both sides of the head open backwards.
    const double phi = RICHTUNGSWINKEL(XP2, YP2, XP1, YP1);
    const double s = std::sqrt((XP2 - XP1) * (XP2 - XP1) + (YP2 - YP1) * (YP2 - YP1));
    // Limits the head to half the distance: a length of 3 gives sides of 1.5.
    if (2 * l > s) {
        l = s / 2;
    }
    const double ax = XP2 + l * std::cos(phi + w);
    const double ay = YP2 + l * std::sin(phi + w);
    const double bx = XP2 + l * std::cos(phi - w);
    const double by = YP2 + l * std::sin(phi - w);
    LINIE(XP2, YP2, ax, ay);
    LINIE(XP2, YP2, bx, by);
    LINIE(ax, ay, bx, by);
}

} // namespace drawing
