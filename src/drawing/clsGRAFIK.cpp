#include "drawing/clsGRAFIK.h"

#include "drawing/PointSymbols.h"
#include "drawing/clsROTATOR.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <cmath>

namespace drawing {

namespace {

constexpr double kPi = 3.1415927;
constexpr double kDegree = 0.017453292;

} // namespace

clsGRAFIK::clsGRAFIK(DrawingStore& store, platform::Dialogs& dialogs) : m_store(store), m_dialogs(dialogs) {
    m_EID = m_store.currentDataSet();
}

clsGRAFIK::~clsGRAFIK() = default;

bool clsGRAFIK::errorBox(const std::string& title, const vb::Error& error) {
    return m_dialogs.messageBox(vb::errorBoxText(error), platform::MsgButtons::OkCancel,
                                platform::MsgIcon::Exclamation, title) == platform::MsgResult::Ok;
}

bool clsGRAFIK::errorBoxNumbered(const std::string& title, const vb::Error& error) {
    const std::string text = "FehlerNr. " + std::to_string(error.number) + "\n" + error.description;
    return m_dialogs.messageBox(text, platform::MsgButtons::OkCancel, platform::MsgIcon::Exclamation,
                                title) == platform::MsgResult::Ok;
}

// --- Binding, sizes, pen, font
// ------------------------------------------------------------------------------

void clsGRAFIK::EOBJEKT(Canvas* surface) {
    m_surface = surface;
    if (surface == nullptr) {
        return;
    }
    m_pxX = surface->pixelsPerMmX();
    m_pxY = surface->pixelsPerMmY();
    ELX(surface->width());
    ELY(surface->height());
    SCHRIFTEINSTELLUNGEN("", 0, false, false, false, 0);
}

void clsGRAFIK::ELX(double v) {
    m_ELX = v;
    m_ELXMIN = {0, v};
    m_ELXDIFF = {v};
    m_ELXIT = {1};
    m_ELXGIT = {0};
    m_ELXZL = {0};
}

void clsGRAFIK::ELY(double v) {
    m_ELY = v;
    m_ELYMIN = {0, v};
    m_ELYDIFF = {v};
    m_ELYIT = {1};
    m_ELYGIT = {0};
    m_ELYZL = {0};
}

void clsGRAFIK::EXYIT(double v) {
    m_EXYIT = static_cast<double>(vb::roundHalfEven(v));
}

void clsGRAFIK::LINIENEINSTELLUNGEN(int LINIENART, double LINIENBREITE, std::int32_t FARBE) {
    if (m_surface == nullptr) {
        errorBox("Linieneinstellungen", vb::runtimeError(91));
        return;
    }
    if (LINIENART < 0 || LINIENART > 6) {
        // The surface refuses the style; the width, mode and colour are still set after OK.
        if (!errorBox("Linieneinstellungen", vb::runtimeError(vb::kInvalidCall))) {
            return;
        }
    } else {
        m_surface->setDrawStyle(static_cast<LineStyle>(LINIENART));
    }
    // The width in pixels is LINIENBREITE × pixels per mm, never below one pixel.
    m_surface->setDrawWidth(LINIENBREITE);
    m_surface->setForeColor(FARBE == 0 ? kBlack : Color::fromLong(FARBE));
}

void clsGRAFIK::SCHRIFTEINSTELLUNGEN(const std::string& SCHRIFTART, int SCHRIFTGROESSE, bool FETT,
                                     bool UNTERSTRICHEN, bool KURSIV, std::int32_t FARBE) {
    if (m_surface == nullptr) {
        errorBox("Schrifteinstellungen", vb::runtimeError(91));
        return;
    }
    Font f = m_surface->font();
    f.name = SCHRIFTART.empty() ? "Arial" : SCHRIFTART;
    f.size = SCHRIFTGROESSE < 1 ? 8 : SCHRIFTGROESSE;
    f.bold = FETT;
    f.italic = KURSIV;
    f.underline = UNTERSTRICHEN;
    m_surface->setFont(f);
    m_surface->setForeColor(FARBE < 1 ? kBlack : Color::fromLong(FARBE));
    m_fonts.build(m_surface->font());
}

// --- Transformation
// --------------------------------------------------------------------------------------------

bool clsGRAFIK::KOORDTRANS(double X, double Y, double& XP, double& YP) {
    bool ok = true;
    if (m_frame.MX == 0) {
        ok = false;
        if (!errorBox("Koordinatentransformation", vb::runtimeError(vb::kDivisionByZero))) {
            return false;
        }
    } else if (m_frame.OX == 1) {
        XP = m_EXDL + m_scrollX + m_frame.RL + (X - m_frame.XMIN) / m_frame.MX;
    } else {
        XP = m_EXDL + m_scrollX + m_frame.RL + (m_frame.XMAX - X) / m_frame.MX;
    }
    if (m_frame.MY == 0) {
        errorBox("Koordinatentransformation", vb::runtimeError(vb::kDivisionByZero));
        return false;
    }
    if (m_frame.OY == 1) {
        YP = m_EYDO + m_scrollY + m_frame.RO + (m_frame.YMAX - Y) / m_frame.MY;
    } else {
        YP = m_EYDO + m_scrollY + m_frame.RO + (Y - m_frame.YMIN) / m_frame.MY;
    }
    return ok;
}

bool clsGRAFIK::KOORDTRANSINV(double XP, double YP, double& X, double& Y, int SKTX, int SKTY) {
    if (m_frame.OX == 1) {
        X = (XP - m_EXDL - m_scrollX - m_frame.RL) * m_frame.MX + m_frame.XMIN;
    } else {
        X = (m_EXDL + m_scrollX + m_frame.RL - XP) * m_frame.MX + m_frame.XMAX;
    }
    if (m_frame.OY == 1) {
        Y = (m_EYDO + m_scrollY + m_frame.RO - YP) * m_frame.MY + m_frame.YMAX;
    } else {
        Y = (YP - m_EYDO - m_scrollY - m_frame.RO) * m_frame.MY + m_frame.YMIN;
    }
    if (SKTX == 1) {
        X = std::pow(10.0, X);
    }
    if (SKTY == 1) {
        Y = std::pow(10.0, Y);
    }
    if (!std::isfinite(X) || !std::isfinite(Y)) {
        errorBox("Inverse Koordinatentransformation", vb::runtimeError(vb::kOverflow));
        return false;
    }
    return true;
}

// --- Lines and arrows
// ------------------------------------------------------------------------------------------

clsGRAFIK::Window clsGRAFIK::plotArea() const {
    return {m_EXDL + m_frame.RL, m_EXDL + m_ELX - m_frame.RR, m_EYDO + m_frame.RO,
            m_EYDO + m_ELY - m_frame.RU};
}

clsGRAFIK::Window clsGRAFIK::clipWindow(int BOSK) const {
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
    return Y2 - (Y2 - Y1) * (X2 - X) / (X2 - X1);
}

double clsGRAFIK::LOG10(double X) {
    return X > 0 ? std::log(X) / std::log(10.0) : 0.0;
}

double clsGRAFIK::RICHTUNGSWINKEL(double X1, double Y1, double X2, double Y2) {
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
        errorBoxNumbered("LINIE", vb::runtimeError(91));
        return;
    }
    const Window w = clipWindow(BOSK);
    double x1 = XP1, y1 = YP1, x2 = XP2, y2 = YP2;
    if (!(x2 > x1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    if ((x1 < w.L && x2 < w.L) || (x1 > w.R && x2 > w.R) || (y1 < w.T && y2 < w.T) ||
        (y1 > w.B && y2 > w.B)) {
        return;
    }
    if (FB) {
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
    const double phi = RICHTUNGSWINKEL(XP2, YP2, XP1, YP1);
    const double s = std::sqrt((XP2 - XP1) * (XP2 - XP1) + (YP2 - YP1) * (YP2 - YP1));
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

// --- Text --------------------------------------------------------------------------------------------------

void clsGRAFIK::drawSymbol(int number, double x, double y) {
    PointSymbols::draw(*m_surface, number, x, y);
}

void clsGRAFIK::DREHTEXT(const std::string& piece, int angle, double x, double y, int size,
                         const std::string& name) {
    clsROTATOR rotator;
    m_surface->setCurrentPosition(x, y);
    Font f = m_surface->font();
    f.name = name;
    f.size = size;
    m_surface->setFont(f);
    m_surface->setFontTransparent(true);
    rotator.Device(m_surface);
    rotator.Angle(angle);
    rotator.Label(piece);
}

void clsGRAFIK::TEXT(double X, double Y, const std::string& TEXT, int KO, int AL, int ARX, int ARY) {
    if (TEXT.empty()) {
        return;
    }
    if (m_surface == nullptr) {
        errorBox("Text", vb::runtimeError(91));
        return;
    }
    double x = X;
    double y = Y;
    if (KO == 1) {
        const double wx = m_ESKTX == 1 ? LOG10(X) : X;
        const double wy = m_ESKTY == 1 ? LOG10(Y) : Y;
        if (!KOORDTRANS(wx, wy, x, y)) {
            return;
        }
    } else if (KO == 2) {
        x = X + m_scrollX + m_EXDL;
        y = Y + m_scrollY + m_EYDO;
    }
    Window win{};
    if (KO == 1) {
        const Window p = plotArea();
        win = {p.L - 1, p.R + 1, p.T - 1, p.B + 1};
    } else {
        win = {m_EXDL - 1, m_EXDL + m_ELX + 1, m_EYDO - 1, m_EYDO + m_ELY + 1};
    }
    const std::string measured = BraceMarkup::measuringText(TEXT);
    const double w = m_surface->textWidth(measured);
    const double h = m_surface->textHeight(measured);
    const double a = AL * kDegree;
    m_fonts.setSlot0(m_surface->font());
    std::string drawn = TEXT;
    if (auto rewritten = BraceMarkup::rewriteNumber(TEXT)) {
        drawn = *rewritten;
    }
    const double c = std::cos(a);
    const double s = std::sin(a);
    switch (ARX) {
    case 0:
        win.R -= w * c;
        break;
    case 1:
        win.L += w * c / 2;
        win.R -= w * c / 2;
        break;
    case 2:
        win.L += w * c;
        break;
    default:
        break;
    }
    switch (ARY) {
    case 0:
        win.B -= h * c;
        break;
    case 1:
        win.T += h * c / 2;
        win.B -= h * c / 2;
        break;
    case 2:
        win.T += h * c;
        break;
    default:
        break;
    }
    if (!(x > win.L && x < win.R && y > win.T && y < win.B)) {
        return;
    }
    double sx = x;
    double sy = y;
    if (ARX == 2) {
        sx -= w * c;
        sy += w * s;
    } else if (ARX == 1) {
        sx -= w * c / 2;
        sy += w * s / 2;
    }
    if (ARY == 2) {
        sx -= h * s;
        sy -= h * c;
    } else if (ARY == 1) {
        sx -= h * s / 2;
        sy -= h * c / 2;
    }
    const ParsedMarkup parsed = BraceMarkup::parse(drawn);
    BraceMarkup::drawPieces(
        *m_surface, m_fonts, MarkupPolicy::drawing(), parsed.pieces, sx, sy, AL,
        [this](const std::string& piece, int angle, double px, double py, const Font& font) {
            DREHTEXT(piece, angle, px, py, static_cast<int>(vb::roundHalfEven(font.size)), font.name);
        },
        [this](int number, double px, double py) { drawSymbol(number, px, py); });
    m_surface->setFont(m_fonts.slot(0));
    if (parsed.error) {
        errorBox("Text", *parsed.error);
    }
}

} // namespace drawing
