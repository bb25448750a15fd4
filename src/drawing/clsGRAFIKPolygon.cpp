/*
 * Draws a series of points as joined lines, single points, bars or a staircase, then adds symbols,
 * point numbers, a label and arrow heads. POLYGON copies the series, takes logarithms where an
 * axis is logarithmic and converts the points to device coordinates once; the helpers for shape,
 * label and arrows then work on those device points. m_EPTYP picks the shape, and the base point
 * supplies the lines that bars and staircases start from. The bar, staircase and arrow helpers
 * don't test the number of points themselves, so POLYGON has to do so before calling them.
 */
#include "drawing/clsGRAFIK.h"

#include "drawing/PointSymbols.h"
#include "platform/ErrorBox.h"
#include "vb/VbMath.h"

#include <cmath>

namespace drawing {

// Turns a selector into ascending zero-based indexes: -1 takes the first point, 1 the last, 2 both
// ends, larger values a regular stride and values below -1 every point. Selector 0 or an empty
// series gives an empty list, which callers can loop over without a test.
std::vector<int> clsGRAFIK::selectPoints(int v, int n) {
    std::vector<int> out;
    if (n <= 0 || v == 0) {
        return out;
    }
    if (v == -1) {
        out.push_back(0);
    } else if (v == 1) {
        out.push_back(n - 1);
    } else if (v == 2) {
        out.push_back(0);
        // A single point is both ends at once; without this test index 0 would be listed twice.
        if (n > 1) {
            out.push_back(n - 1);
        }
    } else if (v > 2) {
        // The rounded stride makes v an approximate count: n = 10 and v = 4 give 9 / 3 = 3 and the
        // points 0, 3, 6, 9, while n = 11 and v = 5 give 2.5, rounded to the even 2, and so six
        // points.
        auto s = static_cast<int>(vb::roundHalfEven(static_cast<double>(n - 1) / (v - 1)));
        // Asking for far more points than there are rounds to 0, as with n = 2 and v = 5 (1 / 4).
        // The loop below would then never advance.
        if (s == 0) {
            s = 1;
        }
        for (int i = 0; i <= n - 1; i += s) {
            out.push_back(i);
        }
    } else {
        for (int i = 0; i < n; ++i) {
            out.push_back(i);
        }
    }
    return out;
}

void clsGRAFIK::POLYGON(const std::vector<double>& X, const std::vector<double>& Y, int PSIT, int PSTYP,
                        int PNR, const std::string& TEXT, int LAGETEXT, int LAGEPFEIL, bool FARBEN,
                        const std::vector<double>* BOL, std::optional<std::pair<double, double>> BASIS) {
    if (m_surface == nullptr) {
        platform::errorBox(m_dialogs, vb::runtimeError(vb::kObjectNotSet), "Polygon");
        return;
    }
    const Color saved = m_surface->foreColor();
    // Puts the colour back on every way out from here on, including the early returns, because
    // FARBEN may change it.
    struct Restore {
        Canvas* c;
        Color colour;
        ~Restore() { c->setForeColor(colour); }
    } restore{m_surface, saved};
    // Logarithms of a copy: the caller's series stays as given.
    std::vector<double> wx = X;
    std::vector<double> wy = Y;
    // Y has to be at least as long as X. Surplus ordinates are ignored, since the loops that
    // follow count by X.
    if (wy.size() < wx.size()) {
        platform::errorBox(m_dialogs, vb::runtimeError(vb::kSubscriptOutOfRange), "Polygon");
        return;
    }
    if (m_ESKTX == 1) {
        for (double& v : wx) {
            v = LOG10(v);
        }
    }
    if (m_ESKTY == 1) {
        for (double& v : wy) {
            v = LOG10(v);
        }
    }
    if (FARBEN) {
        static constexpr int kColours[] = {1, 2, 3, 4, 5, 10, 9, 0};
        // The range test keeps the table access in bounds; with any other PSTYP the current colour
        // stays. PSTYP 5, for example, takes colour index 10.
        if (PSTYP >= 0 && PSTYP <= 7) {
            m_surface->setForeColor(*Color::fromIndex(kColours[PSTYP]));
        }
    }
    double xB = 0, yB = 0;
    // Without BASIS the base lines run through the frame's minimum. Forms 0 and 3 use no base
    // line, so BASIS is passed over for them.
    KOORDTRANS(m_frame.XMIN, m_frame.YMIN, xB, yB);
    DevicePoints p;
    p.x.resize(wx.size());
    p.y.resize(wx.size());
    for (std::size_t i = 0; i < wx.size(); ++i) {
        KOORDTRANS(wx[i], wy[i], p.x[i], p.y[i]);
    }
    const int n = p.size();
    const int form = m_EPTYP;
    if (BASIS && form != 0 && form != 3) {
        // Placed as given: on a logarithmic axis the caller passes the logarithm, like the frame's minimum.
        KOORDTRANS(BASIS->first, BASIS->second, xB, yB);
    }
    // These forms read the point at index 1 while drawing the first one. The staircases 4, 5 and 6
    // manage with a single point.
    const bool needsTwo = form == 1 || form == 2 || form == 7 || form == 8;
    if (needsTwo && n < 2) {
        // Cancel ends the whole call. Otherwise only the shape is left out, and a single point can
        // still get its symbol, number and label.
        if (!platform::errorBox(m_dialogs, vb::runtimeError(vb::kSubscriptOutOfRange), "Polygon")) {
            return;
        }
    } else if (n > 0) {
        switch (form) {
        case 0:
            if (!polyline(p, BOL)) {
                return;
            }
            break;
        case 1:
            barsAlongX(p, yB);
            break;
        case 2:
        case 7:
            barsAlongY(p, xB);
            break;
        case 3:
            pointsOnly(p);
            break;
        case 4:
        case 6:
            stepsUpFirst(p, xB, yB, form == 4);
            break;
        case 5:
            stepsAcrossFirst(p, xB, yB);
            break;
        case 8:
            stepsBetweenY(p, xB);
            break;
        default:
            break;
        }
    }
    if (PSIT != 0) {
        const Window w = plotArea();
        for (int i : selectPoints(PSIT, n)) {
            // Points exactly on the edge of the plot area still get a symbol, whereas form 3
            // leaves them out.
            if (p.X(i) >= w.L && p.X(i) <= w.R && p.Y(i) >= w.T && p.Y(i) <= w.B) {
                PointSymbols::draw(*m_surface, PSTYP, p.X(i), p.Y(i));
            }
        }
    }
    if (PNR != 0) {
        for (int i : selectPoints(PNR, n)) {
            // The class name is needed because the string parameter TEXT hides the method. The
            // number shown is the zero-based index, placed to the right of and above the point, as
            // device y grows downward.
            clsGRAFIK::TEXT(p.X(i) + 1, p.Y(i) - 1, std::to_string(i), 0, 0, 0, 0);
        }
    }
    if (!TEXT.empty() && n > 0) {
        polygonLabel(p, TEXT, LAGETEXT);
    }
    if (n >= 2) {
        polygonArrows(p, LAGEPFEIL);
    }
}

// Form 0: the points joined in order; BOL switches each segment (1 = drawn). False when the switches ran
// out and the user chose Cancel.
bool clsGRAFIK::polyline(const DevicePoints& p, const std::vector<double>* BOL) {
    for (int i = 1; i < p.size(); ++i) {
        if (BOL != nullptr) {
            // n points need n - 1 switches. If the user continues after the box, the remaining
            // segments stay undrawn but POLYGON goes on to symbols and label.
            if (static_cast<std::size_t>(i - 1) >= BOL->size()) {
                return platform::errorBox(m_dialogs, vb::runtimeError(vb::kSubscriptOutOfRange), "Polygon");
            }
            if ((*BOL)[static_cast<std::size_t>(i - 1)] != 1) {
                continue;
            }
        }
        LINIE(p.X(i - 1), p.Y(i - 1), p.X(i), p.Y(i));
    }
    return true;
}

// Form 1: bars standing on the base line yB, each centred on its point.
void clsGRAFIK::barsAlongX(const DevicePoints& p, double yB) {
    const int n = p.size();
    for (int i = 0; i < n; ++i) {
        if (i == 0) {
            // Each bar reaches halfway to its neighbours, and the outer two repeat that half
            // distance on their free side. Points at 10, 20 and 40 give bars from 5 to 15, 15 to
            // 30 and 30 to 50.
            const double d = p.X(1) - p.X(0);
            LINIE(p.X(0) - d / 2, yB, p.X(0) - d / 2, p.Y(0));
            LINIE(p.X(0) - d / 2, p.Y(0), p.X(0) + d / 2, p.Y(0));
        } else if (i == n - 1) {
            const double d = p.X(i) - p.X(i - 1);
            const double m = p.X(i - 1) + d / 2;
            LINIE(m, p.Y(i - 1), m, p.Y(i));
            LINIE(p.X(i) - d / 2, p.Y(i), p.X(i) + d / 2, p.Y(i));
            LINIE(p.X(i) + d / 2, p.Y(i), p.X(i) + d / 2, yB);
        } else {
            LINIE(p.X(i), p.Y(i), p.X(i) - (p.X(i) - p.X(i - 1)) / 2, p.Y(i));
            LINIE(p.X(i), p.Y(i), p.X(i) + (p.X(i + 1) - p.X(i)) / 2, p.Y(i));
            // The riser on the boundary joins the tops of two neighbouring bars, so no line runs
            // down to the base between them.
            const double m = p.X(i - 1) + (p.X(i) - p.X(i - 1)) / 2;
            LINIE(m, p.Y(i - 1), m, p.Y(i));
        }
    }
}

// Forms 2 and 7: bars reaching from the base line xB, each centred on its point.
void clsGRAFIK::barsAlongY(const DevicePoints& p, double xB) {
    const int n = p.size();
    for (int i = 0; i < n; ++i) {
        if (i == 0) {
            // Same scheme as barsAlongX with the axes exchanged: the distance between ordinates
            // sets the bar's thickness, and only the outer two edges reach back to xB.
            const double d = p.Y(1) - p.Y(0);
            LINIE(xB, p.Y(0) - d / 2, p.X(0), p.Y(0) - d / 2);
            LINIE(p.X(0), p.Y(0) - d / 2, p.X(0), p.Y(0) + d / 2);
        } else if (i == n - 1) {
            const double d = p.Y(i) - p.Y(i - 1);
            const double m = p.Y(i - 1) + d / 2;
            LINIE(p.X(i - 1), m, p.X(i), m);
            LINIE(p.X(i), p.Y(i) - d / 2, p.X(i), p.Y(i) + d / 2);
            LINIE(p.X(i), p.Y(i) + d / 2, xB, p.Y(i) + d / 2);
        } else {
            LINIE(p.X(i), p.Y(i), p.X(i), p.Y(i) - (p.Y(i) - p.Y(i - 1)) / 2);
            LINIE(p.X(i), p.Y(i), p.X(i), p.Y(i) + (p.Y(i + 1) - p.Y(i)) / 2);
            const double m = p.Y(i - 1) + (p.Y(i) - p.Y(i - 1)) / 2;
            LINIE(p.X(i - 1), m, p.X(i), m);
        }
    }
}

// Form 3: single points strictly inside the plot area.
void clsGRAFIK::pointsOnly(const DevicePoints& p) {
    const Window w = plotArea();
    for (int i = 0; i < p.size(); ++i) {
        if (p.X(i) > w.L && p.X(i) < w.R && p.Y(i) > w.T && p.Y(i) < w.B) {
            m_surface->point(p.X(i), p.Y(i));
        }
    }
}

// Forms 4 and 6: a staircase, each step first up (or down) to the next ordinate, then across. Form 4 starts
// and ends on the base lines; form 6 starts with a slant from the base point.
void clsGRAFIK::stepsUpFirst(const DevicePoints& p, double xB, double yB, bool closed) {
    const int n = p.size();
    if (closed) {
        LINIE(xB, yB, xB, p.Y(0));
        LINIE(xB, p.Y(0), p.X(0), p.Y(0));
    } else {
        LINIE(xB, yB, p.X(0), p.Y(0));
    }
    // Each step reads point i + 1, so the loop stops one short of the last point; with a single
    // point it doesn't run at all.
    for (int i = 0; i <= n - 2; ++i) {
        LINIE(p.X(i), p.Y(i), p.X(i), p.Y(i + 1));
        LINIE(p.X(i), p.Y(i + 1), p.X(i + 1), p.Y(i + 1));
    }
    if (closed) {
        LINIE(p.X(n - 1), p.Y(n - 1), p.X(n - 1), yB);
    }
}

// Form 5: a staircase, each step first across to the next abscissa, then up (or down); it starts on the
// base line yB and ends on the base line xB.
void clsGRAFIK::stepsAcrossFirst(const DevicePoints& p, double xB, double yB) {
    const int n = p.size();
    LINIE(xB, yB, p.X(0), yB);
    LINIE(p.X(0), yB, p.X(0), p.Y(0));
    for (int i = 0; i <= n - 2; ++i) {
        LINIE(p.X(i), p.Y(i), p.X(i + 1), p.Y(i));
        LINIE(p.X(i + 1), p.Y(i), p.X(i + 1), p.Y(i + 1));
    }
    LINIE(p.X(n - 1), p.Y(n - 1), xB, p.Y(n - 1));
}

// Form 8: steps that change between two points halfway in the ordinate, from and back to the base line xB.
void clsGRAFIK::stepsBetweenY(const DevicePoints& p, double xB) {
    const int n = p.size();
    // Reads the next point too, so i may be at most n - 2.
    const auto mid = [&](int i) { return p.Y(i) + (p.Y(i + 1) - p.Y(i)) / 2; };
    for (int i = 0; i < n; ++i) {
        if (i == 0) {
            LINIE(xB, p.Y(0), p.X(0), p.Y(0));
            LINIE(p.X(0), p.Y(0), p.X(0), mid(0));
            LINIE(p.X(0), mid(0), p.X(1), mid(0));
        } else if (i == n - 1) {
            // Half a distance beyond the last change lands on the last point's own ordinate:
            // ordinates 10 and 20 change at 15 and end at 15 + 5 = 20.
            const double yl = mid(i - 1) + (p.Y(i) - p.Y(i - 1)) / 2;
            LINIE(p.X(i), mid(i - 1), p.X(i), yl);
            LINIE(p.X(i), yl, xB, yl);
        } else {
            LINIE(p.X(i), mid(i - 1), p.X(i), p.Y(i));
            LINIE(p.X(i), p.Y(i), p.X(i), mid(i));
            LINIE(p.X(i), mid(i), p.X(i + 1), mid(i));
        }
    }
}

void clsGRAFIK::polygonLabel(const DevicePoints& p, const std::string& TEXT, int LAGETEXT) {
    const int n = p.size();
    // Centres the label on the segment from a to b, turned to its slope. With fewer than two
    // points there is no segment, and nothing is written.
    const auto along = [&](int a, int b) {
        if (n < 2) {
            return;
        }
        const double ax = (p.X(a) + p.X(b)) / 2;
        const double ay = (p.Y(a) + p.Y(b)) / 2;
        int al = 90;
        // A vertical segment would divide by zero and keeps the 90 degrees set above.
        if (p.X(b) != p.X(a)) {
            // The ordinates are subtracted in reverse because device y grows downward: from (0,
            // 10) to (10, 0) the result is atan(10 / 10) = 45 degrees, counter-clockwise. As atan
            // stays between -90 and 90, the label doesn't turn upside down on segments that run to
            // the left.
            al = static_cast<int>(
                vb::roundHalfEven(std::atan((p.Y(a) - p.Y(b)) / (p.X(b) - p.X(a))) / kDegree));
        }
        clsGRAFIK::TEXT(ax, ay, TEXT, 0, al, 1, 2);
    };
    const int l = n - 1;
    // Cases 0, 5 and 10 write along the last, first and middle segment, 6 to 9 at the first point
    // and the others at the last point. The shift of 2 keeps labels beside a point clear of it.
    switch (LAGETEXT) {
    case 0:
        along(n - 2, n - 1);
        break;
    case 1:
        clsGRAFIK::TEXT(p.X(l), p.Y(l), TEXT, 0, 0, 1, 2);
        break;
    case 2:
        clsGRAFIK::TEXT(p.X(l), p.Y(l), TEXT, 0, 0, 1, 0);
        break;
    case 3:
        clsGRAFIK::TEXT(p.X(l) + 2, p.Y(l), TEXT, 0, 0, 0, 1);
        break;
    case 4:
        clsGRAFIK::TEXT(p.X(l) - 2, p.Y(l), TEXT, 0, 0, 2, 1);
        break;
    case 5:
        along(0, 1);
        break;
    case 6:
        clsGRAFIK::TEXT(p.X(0), p.Y(0), TEXT, 0, 0, 1, 2);
        break;
    case 7:
        clsGRAFIK::TEXT(p.X(0), p.Y(0), TEXT, 0, 0, 1, 0);
        break;
    case 8:
        clsGRAFIK::TEXT(p.X(0) + 2, p.Y(0), TEXT, 0, 0, 0, 1);
        break;
    case 9:
        clsGRAFIK::TEXT(p.X(0) - 2, p.Y(0), TEXT, 0, 0, 2, 1);
        break;
    case 10: {
        // The middle segment: n = 5 gives k = 2 and the points 2 and 3, n = 4 gives points 1 and
        // 2. A single point gives k = 0 and fails the test below.
        const int k = (n - 1) / 2;
        if (k + 1 < n) {
            along(k, k + 1);
        }
        break;
    }
    case 11:
        clsGRAFIK::TEXT(p.X(l) - 2, p.Y(l), TEXT, 0, 0, 2, 0);
        break;
    case 12:
        clsGRAFIK::TEXT(p.X(l) - 2, p.Y(l), TEXT, 0, 0, 2, 2);
        break;
    case 13:
        clsGRAFIK::TEXT(p.X(l) + 2, p.Y(l), TEXT, 0, 0, 0, 0);
        break;
    case 14:
        clsGRAFIK::TEXT(p.X(l) + 2, p.Y(l), TEXT, 0, 0, 0, 2);
        break;
    default:
        break;
    }
}

// Sets heads on the end, the start or every segment, pointing from the first index given to head
// towards the second. It needs at least two points, which POLYGON checks, because indexes 1 and n
// - 2 are read directly. Values outside 1 to 6 draw none.
void clsGRAFIK::polygonArrows(const DevicePoints& p, int LAGEPFEIL) {
    const int n = p.size();
    const auto head = [&](int a, int b) { PFEIL(p.X(a), p.Y(a), p.X(b), p.Y(b)); };
    switch (LAGEPFEIL) {
    case 1:
        head(n - 2, n - 1);
        break;
    case 2:
        head(1, 0);
        break;
    case 3:
        head(n - 2, n - 1);
        head(1, 0);
        break;
    case 4:
        for (int i = 1; i < n; ++i) {
            head(i - 1, i);
        }
        break;
    case 5:
        for (int i = 1; i < n; ++i) {
            head(i, i - 1);
        }
        break;
    case 6:
        for (int i = 1; i < n; ++i) {
            head(i - 1, i);
            head(i, i - 1);
        }
        break;
    default:
        break;
    }
}

} // namespace drawing
