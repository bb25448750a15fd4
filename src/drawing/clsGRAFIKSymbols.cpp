#include "drawing/clsGRAFIK.h"

#include "platform/ErrorBox.h"

#include <algorithm>
#include <cmath>

namespace drawing {

namespace {

struct Point {
    double x = 0;
    double y = 0;
};

// The point `length` mm from `from` in device direction `angle` (x to the right, y downward).
Point along(Point from, double length, double angle) {
    return {from.x + length * std::cos(angle), from.y + length * std::sin(angle)};
}

// The runtime's floating division: 0 / 0 overflows, any other number / 0 divides by zero, and a quotient
// beyond the number range overflows.
vb::Expected<double> quotient(double numerator, double denominator) {
    if (denominator == 0) {
        return vb::runtimeError(numerator == 0 ? vb::kOverflow : vb::kDivisionByZero);
    }
    const double q = numerator / denominator;
    if (!std::isfinite(q)) {
        return vb::runtimeError(vb::kOverflow);
    }
    return q;
}

std::int32_t paletteColour(int index) {
    return Color::fromIndex(index).valueOr(kBlack).toLong();
}

} // namespace

// An arithmetic failure ends each symbol operation after its box, whichever button: going on would hand
// coordinates that are not finite to the surface.

void clsGRAFIK::KOTENDREIECK(double X, double Y, double DH, double RIWI, int GW, int VOLL) {
    const double w = RIWI * kDegree;
    Point P0;
    KOORDTRANS(X, Y, P0.x, P0.y);
    const auto d = quotient(DH, m_frame.MY);
    if (!d) {
        platform::errorBox(m_dialogs, d.error(), "Kotendreieck");
        return;
    }
    const auto line = [this](Point a, Point b) { LINIE(a.x, a.y, b.x, b.y); };
    line(P0, along(P0, *d, w));
    line(P0, along(P0, *d, w - kPi));

    const double q = 45 * kDegree;
    const Point corner1 = along(P0, *d / std::cos(q), w + kPi + q);
    const Point corner2 = along(corner1, 2 * *d * std::tan(q), w);
    line(P0, corner1);
    line(corner1, corner2);
    line(corner2, along(corner2, *d / std::cos(q), w + kHalfPi + q));

    if (GW == 1) {
        for (int k = 2; k <= 3; ++k) {
            const Point centre = along(P0, (k - 1) / 2.0 * *d / 2, w + kHalfPi);
            const double half = (3.5 - k) * *d / 2;
            line(along(centre, half, w + kPi), along(centre, half, w));
        }
    }
    if (VOLL > 0) {
        for (int k = 1; k <= 34; ++k) {
            const double a = (1 - k / 70.0) * kHalfPi;
            const double length = *d / std::sin(a);
            if (VOLL == 2 || VOLL == 3) {
                line(P0, along(P0, length, w + kPi + a));
            }
            if (VOLL == 1 || VOLL == 3) {
                line(P0, along(P0, length, w - a));
            }
        }
    }
}

void clsGRAFIK::LASTFLAECHEN(const std::vector<double>& X, const std::vector<double>& Y,
                             const std::array<std::array<double, 2>, 4>& P, int IT) {
    const auto fail = [this](const vb::Error& e) { platform::errorBox(m_dialogs, e, "Lastflächen"); };
    if (X.size() < 2 || Y.size() < 2) {
        fail(vb::runtimeError(vb::kSubscriptOutOfRange));
        return;
    }
    // The scale of the object's own row (EID, EIDOBJEKT), like its frame. A failed read has shown the
    // access class's message and counts as 0.
    double MSP = 0;
    if (!loadRow("MSP", MSP)) {
        MSP = 0;
    }
    if (MSP == 0) {
        for (int e = 0; e < 2; ++e) {
            const double total =
                std::hypot(P[0][static_cast<std::size_t>(e)] + P[2][static_cast<std::size_t>(e)],
                           P[1][static_cast<std::size_t>(e)] + P[3][static_cast<std::size_t>(e)]) /
                15;
            MSP = std::max(MSP, total);
        }
        writeRow("MSP", MSP);
    }
    LINIENEINSTELLUNGEN(0, 0, paletteColour(12));
    Point B[2];
    for (std::size_t e = 0; e < 2; ++e) {
        KOORDTRANS(X[e], Y[e], B[e].x, B[e].y);
    }
    std::array<std::array<double, 2>, 4> mm{};
    for (std::size_t c = 0; c < 4; ++c) {
        for (std::size_t e = 0; e < 2; ++e) {
            const auto v = quotient(P[c][e], MSP);
            if (!v) {
                fail(v.error());
                return;
            }
            mm[c][e] = *v;
        }
    }
    const auto step = quotient(1, IT);
    if (!step) {
        fail(step.error());
        return;
    }
    // One load area on the base B: tails offset by (x right, y up) per end; arrows from the tails to the
    // base points. The tails become the next area's base.
    const auto area = [&](const Point(&base)[2], std::size_t yc, std::size_t xc, Point(&tails)[2]) {
        for (std::size_t e = 0; e < 2; ++e) {
            tails[e] = {base[e].x + mm[xc][e], base[e].y - mm[yc][e]};
        }
        for (int i = 0; i <= IT; ++i) {
            const double t = i * *step;
            const Point s{base[0].x + t * (base[1].x - base[0].x), base[0].y + t * (base[1].y - base[0].y)};
            const Point tail{tails[0].x + t * (tails[1].x - tails[0].x),
                             tails[0].y + t * (tails[1].y - tails[0].y)};
            LINIE(s.x, s.y, tail.x, tail.y);
            PFEIL(tail.x, tail.y, s.x, s.y);
        }
        LINIE(tails[0].x, tails[0].y, tails[1].x, tails[1].y);
    };
    Point first[2];
    area(B, 0, 1, first);
    LINIENEINSTELLUNGEN(0, 0, paletteColour(4));
    Point second[2];
    area(first, 2, 3, second);
}

void clsGRAFIK::SCHNITTKRAFT(double X1, double Y1, double X2, double Y2, double SHHH, int TYP, int SY) {
    LINIENEINSTELLUNGEN(0, 0.2, paletteColour(2));
    Point A, B;
    KOORDTRANS(X1, Y1, A.x, A.y);
    KOORDTRANS(X2, Y2, B.x, B.y);
    LINIE(A.x, A.y, B.x, B.y);
    const double phi = RICHTUNGSWINKEL(A.x, A.y, B.x, B.y);
    const double h = std::hypot(B.x - A.x, B.y - A.y) / 2;
    const Point M = along(A, h, phi);
    if (SY != 1) {
        return;
    }
    const auto doubleArrow = [this](Point centre, double direction, double length) {
        const Point a = along(centre, -length / 2, direction);
        const Point b = along(centre, length / 2, direction);
        LINIE(a.x, a.y, b.x, b.y);
        PFEIL(a.x, a.y, b.x, b.y);
        PFEIL(b.x, b.y, a.x, a.y);
    };
    if (TYP == 1) {
        doubleArrow(M, phi + kHalfPi, SHHH);
    } else if (TYP == 2 || TYP == 3) {
        // Beside the member by half the arrow head's length.
        doubleArrow(along(M, 1.25, phi - kHalfPi), phi, SHHH);
    }
}

} // namespace drawing
