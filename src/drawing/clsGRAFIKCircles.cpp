#include "drawing/clsGRAFIK.h"

#include "platform/ErrorBox.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <cmath>

namespace drawing {

namespace {

constexpr double kTwoPi = 2 * 3.1415927;

double normalise(double a) {
    double r = std::fmod(a, kTwoPi);
    if (r < 0) {
        r += kTwoPi;
    }
    return r;
}

} // namespace

void clsGRAFIK::arcPiece(double XP, double YP, double RP, double from, double to) {
    // A piece runs from device angle `from` down to `to` (counter-clockwise as seen); the surface takes
    // screen angles (2π - device angle).
    // Taken into [0, 2π) whole turns at a time, so that start angles more than one turn out of range still
    // give the arc they name.
    const auto screen = [](double device) { return normalise(kTwoPi - device); };
    m_surface->arc(XP, YP, RP, screen(from), screen(to));
}

void clsGRAFIK::endMarks(double XP, double YP, double RP, double H1, double H2, double along, int LAGEPFEIL) {
    if (LAGEPFEIL <= 0) {
        return;
    }
    if (RP == 0) {
        platform::errorBox(m_dialogs, vb::runtimeError(vb::kDivisionByZero), "KREIS", kNumberedLead);
        return;
    }
    double L = 2.5;
    const double S = std::abs(H1 - H2) * RP;
    if (2 * L > S) {
        L = S / 2;
    }
    // The marks sit on the drawn circle at the ends of the arc as seen, their bases L along the arc. H1 and
    // H2 already name the ends as seen (exchanged for one reversed axis), so with unequal scales, where the
    // world end points lie off the drawn circle, a head still meets its arc.
    const double b1 = H1 - along * L / RP;
    const double b2 = H2 + along * L / RP;
    const double ax = XP + RP * std::cos(H1), ay = YP + RP * std::sin(H1);
    const double ex = XP + RP * std::cos(H2), ey = YP + RP * std::sin(H2);
    m_surface->setFillColor(m_surface->foreColor());
    m_surface->setFillStyle(FillStyle::Solid);
    const double t15 = std::tan(15 * kDegree);
    const auto head = [&](double px, double py, double beta) {
        const double qx = XP + RP * std::cos(beta);
        const double qy = YP + RP * std::sin(beta);
        const double ix = qx - L * t15 * std::cos(beta), iy = qy - L * t15 * std::sin(beta);
        const double ox = qx + L * t15 * std::cos(beta), oy = qy + L * t15 * std::sin(beta);
        LINIE(px, py, ix, iy);
        LINIE(ix, iy, ox, oy);
        LINIE(ox, oy, px, py);
    };
    const auto dot = [&](double px, double py) { m_surface->circle(px, py, 0.5); };
    switch (LAGEPFEIL) {
    case 1:
        head(ex, ey, b2);
        break;
    case 2:
        head(ax, ay, b1);
        break;
    case 3:
        head(ex, ey, b2);
        head(ax, ay, b1);
        break;
    case 4:
        dot(ax, ay);
        head(ex, ey, b2);
        break;
    case 5:
        head(ax, ay, b1);
        dot(ex, ey);
        break;
    default:
        break;
    }
    m_surface->setFillStyle(FillStyle::Transparent);
    m_surface->setFillColor(kWhite);
}

void clsGRAFIK::KREIS(double XM, double YM, double R, double AL1, double AL2, int LAGEPFEIL, bool BOKREISP,
                      int KO) {
    if (m_surface == nullptr) {
        platform::errorBox(m_dialogs, vb::runtimeError(vb::kObjectNotSet), "KREIS", kNumberedLead);
        return;
    }
    if (AL2 == 0) {
        AL2 = kTwoPi;
    }
    double XP = 0, YP = 0, RP = 0;
    if (KO == 1) {
        // The radius on the surface is the distance to the world start point; the end marks take the ends
        // of the arc as drawn.
        double ax = 0, ay = 0;
        if (!KOORDTRANS(XM, YM, XP, YP) ||
            !KOORDTRANS(XM + R * std::cos(AL1), YM + R * std::sin(AL1), ax, ay)) {
            return;
        }
        RP = std::hypot(ax - XP, ay - YP);
    } else if (KO == 0 || KO == 2) {
        XP = KO == 2 ? XM + m_scrollX + m_EXDL : XM;
        YP = KO == 2 ? YM + m_scrollY + m_EYDO : YM;
        RP = R;
    } else {
        return; // an unknown coordinate kind draws nothing
    }
    const Window p = plotArea();
    const double X1 = p.L, X2 = p.R, Y1 = p.T, Y2 = p.B;
    // The plot area lies inside the circle: nothing to draw.
    const bool centreInside = XP >= X1 && XP <= X2 && YP >= Y1 && YP <= Y2;
    if (centreInside) {
        bool all = true;
        for (double cx : {X1, X2}) {
            for (double cy : {Y1, Y2}) {
                all = all && std::hypot(cx - XP, cy - YP) <= RP;
            }
        }
        if (all) {
            return;
        }
    }
    const int OX = m_frame.OX, OY = m_frame.OY;
    const auto reduce = [](double a) { return vb::toSingle(a) > vb::toSingle(kTwoPi) ? a - kTwoPi : a; };
    if (BOKREISP) {
        double H1 = 0, H2 = 0;
        if (OX == 1 && OY == 1) {
            H1 = kTwoPi - AL1, H2 = kTwoPi - AL2;
        } else if (OX != 1 && OY == 1) {
            H1 = kPi + AL1, H2 = kPi + AL2;
        } else if (OX == 1) {
            H1 = AL1, H2 = AL2;
        } else {
            H1 = kPi - AL1, H2 = kPi - AL2;
        }
        H1 = reduce(H1);
        H2 = reduce(H2);
        if (H1 != H2) {
            const double step = (H2 > H1 ? 1 : -1) * 10 * kDegree;
            // A rest below a ten-thousandth of a step is rounding of the constants, not a chord of its own
            // (half a circle is 18 chords).
            const int chords = static_cast<int>(std::ceil(std::abs(H2 - H1) / std::abs(step) - 1e-4));
            for (int k = 0; k < chords; ++k) {
                const double w0 = H1 + k * step;
                const double w1 = k == chords - 1 ? H2 : w0 + step;
                LINIE(XP + RP * std::cos(w0), YP + RP * std::sin(w0), XP + RP * std::cos(w1),
                      YP + RP * std::sin(w1));
            }
        }
        // The chords run from H1 towards H2 in either direction; the bases of the marks lie on the chords.
        endMarks(XP, YP, RP, H1, H2, H2 > H1 ? -1 : 1, LAGEPFEIL);
        return;
    }
    double H1 = 0, H2 = 0;
    if (OX == 1 && OY == 1) {
        H1 = kTwoPi - AL1, H2 = kTwoPi - AL2;
    } else if (OX != 1 && OY == 1) {
        H1 = kPi + AL2, H2 = kPi + AL1;
    } else if (OX == 1) {
        H1 = AL2, H2 = AL1;
    } else {
        H1 = kPi - AL1, H2 = kPi - AL2;
    }
    H1 = reduce(H1);
    H2 = reduce(H2);
    if (XP + RP <= X1 || XP - RP >= X2 || YP + RP < Y1 || YP - RP > Y2) {
        return;
    }
    const bool full = vb::toSingle(AL1) == 0 && vb::toSingle(AL2) == vb::toSingle(kTwoPi);
    // The requested arc covers the device angles from H2 up to H2 + span (it runs from H1 down to H2).
    double span = std::fmod(H1 - H2, kTwoPi);
    if (span <= 0) {
        span += kTwoPi;
    }
    if (full) {
        span = kTwoPi;
    }
    if (XP - RP >= X1 && XP + RP <= X2 && YP - RP >= Y1 && YP + RP <= Y2) {
        if (full) {
            m_surface->circle(XP, YP, RP);
        } else {
            arcPiece(XP, YP, RP, H1, H2);
        }
        endMarks(XP, YP, RP, H1, H2, 1, LAGEPFEIL);
        return;
    }
    // The circle crosses the border of the plot area: every crossing with a border segment (a touching
    // border is no crossing), sorted by device angle; the sub-arcs between neighbours whose middle lies
    // inside are the visible parts, each cut to the requested range.
    std::vector<double> angles;
    const double eps = 1e-9 * std::max(1.0, RP);
    const auto crossV = [&](double x0) {
        const double d = RP * RP - (x0 - XP) * (x0 - XP);
        if (d <= eps * eps) {
            return;
        }
        for (double y : {YP - std::sqrt(d), YP + std::sqrt(d)}) {
            if (y >= Y1 && y <= Y2) {
                angles.push_back(normalise(std::atan2(y - YP, x0 - XP)));
            }
        }
    };
    const auto crossH = [&](double y0) {
        const double d = RP * RP - (y0 - YP) * (y0 - YP);
        if (d <= eps * eps) {
            return;
        }
        for (double x : {XP - std::sqrt(d), XP + std::sqrt(d)}) {
            if (x >= X1 && x <= X2) {
                angles.push_back(normalise(std::atan2(y0 - YP, x - XP)));
            }
        }
    };
    crossV(X1);
    crossH(Y2);
    crossV(X2);
    crossH(Y1);
    std::sort(angles.begin(), angles.end());
    angles.erase(
        std::unique(angles.begin(), angles.end(), [](double a, double b) { return std::abs(a - b) < 1e-9; }),
        angles.end());
    if (angles.size() >= 2 && std::abs(angles.front() + kTwoPi - angles.back()) < 1e-9) {
        angles.pop_back();
    }
    const double tol = 1e-9;
    const auto inside = [&](double a) {
        const double x = XP + RP * std::cos(a), y = YP + RP * std::sin(a);
        return x >= X1 - tol && x <= X2 + tol && y >= Y1 - tol && y <= Y2 + tol;
    };
    std::vector<std::pair<double, double>> pieces; // device angles, lo..hi
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const double a = angles[i];
        double b = i + 1 < angles.size() ? angles[i + 1] : angles[0] + kTwoPi;
        if (angles.size() == 1) {
            b = a + kTwoPi;
        }
        if (!inside((a + b) / 2)) {
            continue;
        }
        if (span >= kTwoPi - 1e-9) {
            pieces.emplace_back(a, b);
            continue;
        }
        // Intersect [a, b] (a in [0, 2π), b below a + 2π) with the requested [from, from + span], from taken
        // into [0, 2π) first (H2 is negative for some axis directions), trying the shifts of one turn.
        const double from = normalise(H2);
        for (int shift = -1; shift <= 1; ++shift) {
            const double lo = std::max(a, from + shift * kTwoPi);
            const double hi = std::min(b, from + span + shift * kTwoPi);
            if (hi - lo > 1e-9) {
                pieces.emplace_back(lo, hi);
            }
        }
    }
    // Parts that meet (one ends where the next starts, also across the angle 0) are one arc.
    std::sort(pieces.begin(), pieces.end());
    std::vector<std::pair<double, double>> merged;
    for (const auto& piece : pieces) {
        if (!merged.empty() && std::abs(merged.back().second - piece.first) < 1e-9) {
            merged.back().second = piece.second;
        } else {
            merged.push_back(piece);
        }
    }
    if (merged.size() > 1 && std::abs(merged.back().second - (merged.front().first + kTwoPi)) < 1e-9) {
        merged.back().second = merged.front().second + kTwoPi;
        merged.erase(merged.begin());
    }
    for (const auto& [lo, hi] : merged) {
        arcPiece(XP, YP, RP, hi, lo);
    }
    endMarks(XP, YP, RP, H1, H2, 1, LAGEPFEIL);
}

} // namespace drawing
