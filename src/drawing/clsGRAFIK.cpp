#include "drawing/clsGRAFIK.h"

#include "drawing/PointSymbols.h"
#include "drawing/SurfaceSettings.h"
#include "drawing/clsROTATOR.h"
#include "platform/ErrorBox.h"
#include "vb/VbFormat.h"
#include "vb/VbMath.h"

#include <algorithm>
#include <cmath>

namespace drawing {

namespace {

constexpr double kPi = 3.1415927;
constexpr double kDegree = 0.017453292;
// LINIE and KREIS put this before the error number of their error box.
const char* const kNumberedLead = "FehlerNr. ";

} // namespace

clsGRAFIK::clsGRAFIK(DrawingStore& store, platform::Dialogs& dialogs) : m_store(store), m_dialogs(dialogs) {
    m_EID = m_store.currentDataSet();
}

clsGRAFIK::~clsGRAFIK() = default;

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
        platform::errorBox(m_dialogs, vb::runtimeError(vb::kObjectNotSet), "Linieneinstellungen");
        return;
    }
    // A style the surface refuses: the width, mode and colour are still set after OK.
    SurfaceSettings::lines(*m_surface, LINIENART, LINIENBREITE, FARBE, [&](const vb::Error& e) {
        return platform::errorBox(m_dialogs, e, "Linieneinstellungen");
    });
}

void clsGRAFIK::SCHRIFTEINSTELLUNGEN(const std::string& SCHRIFTART, int SCHRIFTGROESSE, bool FETT,
                                     bool UNTERSTRICHEN, bool KURSIV, std::int32_t FARBE) {
    if (m_surface == nullptr) {
        platform::errorBox(m_dialogs, vb::runtimeError(vb::kObjectNotSet), "Schrifteinstellungen");
        return;
    }
    SurfaceSettings::font(*m_surface, m_fonts, SCHRIFTART, SCHRIFTGROESSE, FETT, UNTERSTRICHEN, KURSIV,
                          FARBE);
}

// --- Transformation
// --------------------------------------------------------------------------------------------

bool clsGRAFIK::KOORDTRANS(double X, double Y, double& XP, double& YP) {
    bool ok = true;
    if (m_frame.MX == 0) {
        ok = false;
        if (!platform::errorBox(m_dialogs, vb::runtimeError(vb::kDivisionByZero),
                                "Koordinatentransformation")) {
            return false;
        }
    } else if (m_frame.OX == 1) {
        XP = m_EXDL + m_scrollX + m_frame.RL + (X - m_frame.XMIN) / m_frame.MX;
    } else {
        XP = m_EXDL + m_scrollX + m_frame.RL + (m_frame.XMAX - X) / m_frame.MX;
    }
    if (m_frame.MY == 0) {
        platform::errorBox(m_dialogs, vb::runtimeError(vb::kDivisionByZero), "Koordinatentransformation");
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
        platform::errorBox(m_dialogs, vb::runtimeError(vb::kOverflow), "Inverse Koordinatentransformation");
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
        platform::errorBox(m_dialogs, vb::runtimeError(vb::kObjectNotSet), "LINIE", kNumberedLead);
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

namespace {

// Narrows the window on one axis by a text's extent along it, so that the aligned text fits inside: aligned
// at its start (0), centred (1) or at its end (2).
void narrowForAlignment(double& low, double& high, int align, double extent) {
    switch (align) {
    case 0:
        high -= extent;
        break;
    case 1:
        low += extent / 2;
        high -= extent / 2;
        break;
    case 2:
        low += extent;
        break;
    default:
        break;
    }
}

} // namespace

void clsGRAFIK::TEXT(double X, double Y, const std::string& TEXT, int KO, int AL, int ARX, int ARY) {
    if (TEXT.empty()) {
        return;
    }
    if (m_surface == nullptr) {
        platform::errorBox(m_dialogs, vb::runtimeError(vb::kObjectNotSet), "Text");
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
    narrowForAlignment(win.L, win.R, ARX, w * c);
    narrowForAlignment(win.T, win.B, ARY, h * c);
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
        platform::errorBox(m_dialogs, *parsed.error, "Text");
    }
}

} // namespace drawing

// --- Frame: fitting, scales, scroll bars, axes -----------------------------------------------------------

namespace drawing {

namespace {

vb::Error subscriptError() {
    return vb::runtimeError(vb::kSubscriptOutOfRange);
}

// The ends, the data and the candidates are compared as the single-precision values the frame row stores:
// a stored end of 0.7 reads back as 0.69999999, which against the candidate 0.7 taken exactly would snap
// one candidate further out at every gathering or redrawing call.

// Snaps the minimum down to a candidate end (a minimum at or above the last candidate stays).
double snapMin(double min, const std::vector<double>& C) {
    const auto c = [&](std::size_t i) { return vb::toSingle(C[i]); };
    min = vb::toSingle(min);
    if (min < c(0)) {
        return c(0);
    }
    for (std::size_t i = 1; i < C.size(); ++i) {
        if (c(i - 1) <= min && min < c(i)) {
            return c(i - 1);
        }
    }
    return min;
}

// Snaps the maximum up to a candidate end (a maximum at or below the first candidate stays).
double snapMax(double max, const std::vector<double>& C) {
    const auto c = [&](std::size_t i) { return vb::toSingle(C[i]); };
    max = vb::toSingle(max);
    if (max > c(C.size() - 1)) {
        return c(C.size() - 1);
    }
    for (std::size_t i = 1; i < C.size(); ++i) {
        if (c(i - 1) < max && max <= c(i)) {
            return c(i);
        }
    }
    return max;
}

} // namespace

vb::Status clsGRAFIK::ACHSENTEILUNG(int NR, bool boMin, bool boMax, int SKT, const std::vector<double>& data,
                                    double& min, double& max, const Table& C, const Table& D, const Table& IT,
                                    const Table& GIT, const Table& ZL, AxisFit& fit) {
    fit = AxisFit{};
    if (data.empty()) {
        return subscriptError();
    }
    if (boMin) {
        min = std::abs(NR) == 1 ? vb::toSingle(data[0]) : min;
        for (double d : data) {
            min = std::min(min, vb::toSingle(d));
        }
    }
    if (boMax) {
        max = std::abs(NR) == 1 ? vb::toSingle(data[0]) : max;
        for (double d : data) {
            max = std::max(max, vb::toSingle(d));
        }
    }
    if (SKT == 0) {
        if (C.empty() || D.empty()) {
            return subscriptError();
        }
        if (boMin) {
            min = vb::toSingle(snapMin(min, C));
        }
        if (boMax) {
            max = vb::toSingle(snapMax(max, C));
        }
        const auto d = [&](std::size_t k) { return vb::toSingle(D[k]); };
        double L = vb::toSingle(max - min);
        std::size_t i = 0;
        if (L <= d(0)) {
            L = d(0);
        } else if (L >= d(D.size() - 1)) {
            L = d(D.size() - 1);
            i = D.size() - 1;
        }
        while (i < D.size() && !(L <= d(i))) {
            ++i;
        }
        if (i >= D.size()) {
            i = D.size() - 1;
        }
        L = d(i);
        if (NR != 1 && NR != 2) {
            max = vb::toSingle(min + L);
        }
        if (i >= GIT.size() || i >= ZL.size() || i >= IT.size()) {
            return subscriptError();
        }
        auto gi = vb::CInt(GIT[i]);
        auto zl = vb::CInt(ZL[i]);
        auto it = vb::CInt(IT[i]);
        if (!gi || !zl || !it) {
            return vb::runtimeError(vb::kOverflow);
        }
        fit.gridCount = *gi;
        fit.labelCount = *zl;
        fit.intervals = *it;
        if (fit.intervals == 0) {
            return vb::runtimeError(vb::kDivisionByZero);
        }
        double t = min;
        fit.ticks.push_back(t);
        for (int k = 1; k <= fit.intervals; ++k) {
            t = vb::toSingle(t + vb::toSingle(L / fit.intervals));
            fit.ticks.push_back(t);
        }
        return {};
    }
    if (SKT != 1) {
        return {};
    }
    // Logarithmic axis: ends snapped (flagged ends also clamped), ticks at powers of ten.
    if (C.empty() || IT.empty() || GIT.empty() || ZL.empty()) {
        return subscriptError();
    }
    bool maxClamped = false;
    if (boMin) {
        min = snapMin(min, C);
    }
    if (boMax) {
        maxClamped = vb::toSingle(max) > vb::toSingle(C.back());
        max = snapMax(max, C);
    }
    if (!maxClamped) {
        if (!boMin && vb::toSingle(min) >= vb::toSingle(C.front())) {
            min = snapMin(min, C);
        }
        if (!boMax && vb::toSingle(max) <= vb::toSingle(C.back())) {
            max = snapMax(max, C);
        }
    }
    if (min <= 0 || max <= 0) {
        return vb::runtimeError(vb::kInvalidCall);
    }
    int e0 = -10;
    while (e0 < 10 && !(std::pow(10.0, e0) > min)) {
        ++e0;
    }
    const int pattern = static_cast<int>(vb::roundHalfEven(IT.front()));
    std::vector<double> values{min};
    std::vector<double> powers{min};
    for (int e = e0, count = 0; e <= 10 && count < 10 && std::pow(10.0, e) <= max; ++e, ++count) {
        powers.push_back(std::pow(10.0, e));
    }
    if (powers.back() != max) {
        powers.push_back(max);
    }
    if (pattern == 1) {
        values = powers;
    } else if (pattern == 10) {
        int e1 = e0;
        while (e1 < 10 && !(std::pow(10.0, e1) > max)) {
            ++e1;
        }
        e1 = e1 == e0 ? e0 : e1 - 1;
        // Between min and the first power of ten, every decade, and up to max (no tick outside the range).
        for (int e = e0 - 1; e <= e1; ++e) {
            for (int m = 1; m <= 9; ++m) {
                const double v = m * std::pow(10.0, e);
                if (v > min && v < max) {
                    values.push_back(v);
                }
            }
        }
        values.push_back(max);
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
    }
    for (double v : values) {
        fit.ticks.push_back(LOG10(v));
    }
    fit.intervals = static_cast<int>(fit.ticks.size()) - 1;
    fit.gridCount = static_cast<int>(vb::roundHalfEven(GIT.front()));
    fit.labelCount = static_cast<int>(vb::roundHalfEven(ZL.front()));
    if (fit.gridCount == pattern) {
        fit.grid = fit.ticks;
    } else if (fit.gridCount == 1 && pattern == 10) {
        for (double v : powers) {
            fit.grid.push_back(LOG10(v));
        }
    }
    return {};
}

vb::Status clsGRAFIK::MASSSTAEBE(double XMIN, double XMAX, double YMIN, double YMAX, double ELX, double ELY,
                                 double RL, double RR, double RU, double RO, double MYMX, double& MX,
                                 double& MY) {
    const double w = ELX - RL - RR;
    const double h = ELY - RO - RU;
    if (MX == 0) {
        if (w == 0) {
            return vb::runtimeError(vb::kDivisionByZero);
        }
        MX = vb::toSingle((XMAX - XMIN) / w);
    }
    if (MY == 0) {
        if (h == 0) {
            return vb::runtimeError(vb::kDivisionByZero);
        }
        MY = vb::toSingle((YMAX - YMIN) / h);
    }
    if (MYMX > 0) {
        if (MX > MY) {
            MY = vb::toSingle(MYMX * MX);
        } else {
            MX = vb::toSingle(MY / MYMX);
        }
    }
    return {};
}

bool clsGRAFIK::loadRow(const char* column, double& value) {
    return m_store.readNumber("G0", m_EID, {{"IDOBJEKT", std::int64_t{m_EIDOBJEKT}}}, column, value);
}

void clsGRAFIK::writeRow(const char* column, double value) {
    // A failed write has shown the access class's message; the frame goes on.
    m_store.writeNumber("G0", m_EID, {{"IDOBJEKT", std::int64_t{m_EIDOBJEKT}}}, column, value);
}

void clsGRAFIK::SKALEN(int NR, const std::vector<double>& X, const std::vector<double>& Y) {
    const std::vector<double> xs = X.empty() ? std::vector<double>{0.0} : X;
    const std::vector<double> ys = Y.empty() ? std::vector<double>{0.0} : Y;
    const auto failRead = [this] { platform::errorBox(m_dialogs, vb::Error{0, ""}, "Skalen"); };

    Frame& f = m_frame;
    double v = 0;
    for (auto [column, target] : {std::pair{"OX", &f.OX}, std::pair{"OY", &f.OY}}) {
        if (!loadRow(column, v)) {
            failRead();
            return;
        }
        *target = static_cast<int>(vb::CInt(v).valueOr(0));
    }
    for (auto [column, target] :
         {std::pair{"RL", &f.RL}, std::pair{"RR", &f.RR}, std::pair{"RO", &f.RO}, std::pair{"RU", &f.RU},
          std::pair{"XMIN", &f.XMIN}, std::pair{"XMAX", &f.XMAX}, std::pair{"YMIN", &f.YMIN},
          std::pair{"YMAX", &f.YMAX}}) {
        if (!loadRow(column, v)) {
            failRead();
            return;
        }
        *target = vb::toSingle(v);
    }
    const auto fitX = [&](int nr, bool bMin, bool bMax) {
        if (m_ELXMIN.empty()) {
            return true;
        }
        const auto fitted = ACHSENTEILUNG(nr, bMin, bMax, m_ESKTX, xs, f.XMIN, f.XMAX, m_ELXMIN, m_ELXDIFF,
                                          m_ELXIT, m_ELXGIT, m_ELXZL, m_xFit);
        return fitted.ok() || platform::errorBox(m_dialogs, fitted.error(), "Skalen");
    };
    const auto fitY = [&](int nr, bool bMin, bool bMax) {
        if (m_ELYMIN.empty()) {
            return true;
        }
        const auto fitted = ACHSENTEILUNG(nr, bMin, bMax, m_ESKTY, ys, f.YMIN, f.YMAX, m_ELYMIN, m_ELYDIFF,
                                          m_ELYIT, m_ELYGIT, m_ELYZL, m_yFit);
        return fitted.ok() || platform::errorBox(m_dialogs, fitted.error(), "Skalen");
    };
    if (!fitX(NR, m_EBOXMIN, m_EBOXMAX) || !fitY(NR, m_EBOYMIN, m_EBOYMAX)) {
        return;
    }
    const double plotW = m_ELX - f.RL - f.RR;
    const double plotH = m_ELY - f.RO - f.RU;
    if (m_EXYIT == 1 || m_EXYIT == 2) {
        if ((m_EXYIT == 1 && plotW == 0) || (m_EXYIT == 2 && plotH == 0)) {
            if (!platform::errorBox(m_dialogs, vb::runtimeError(vb::kDivisionByZero), "Skalen")) {
                return;
            }
        } else if (m_EXYIT == 1) {
            f.YMAX = vb::toSingle(f.YMIN + (f.XMAX - f.XMIN) * plotH / plotW);
            if (!fitY(0, false, false)) {
                return;
            }
        } else {
            f.XMAX = vb::toSingle(f.XMIN + (f.YMAX - f.YMIN) * plotW / plotH);
            if (!fitX(0, false, false)) {
                return;
            }
        }
    }
    if (m_EBOXMIN) {
        writeRow("XMIN", f.XMIN);
    }
    if (m_EBOXMAX) {
        writeRow("XMAX", f.XMAX);
    }
    if (m_EBOYMIN) {
        writeRow("YMIN", f.YMIN);
    }
    if (m_EBOYMAX) {
        writeRow("YMAX", f.YMAX);
    }
    if (NR == 1 || NR == 2) {
        return;
    }
    if (m_ESKTX == 1) {
        f.XMIN = LOG10(f.XMIN);
        f.XMAX = LOG10(f.XMAX);
    }
    if (m_ESKTY == 1) {
        f.YMIN = LOG10(f.YMIN);
        f.YMAX = LOG10(f.YMAX);
    }
    for (auto [column, target] :
         {std::pair{"MYMX", &f.MYMX}, std::pair{"MX", &f.MX}, std::pair{"MY", &f.MY}}) {
        if (!loadRow(column, v)) {
            failRead();
            return;
        }
        *target = vb::toSingle(v);
    }
    if (f.MX == 0 || f.MY == 0) {
        if (auto scaled = MASSSTAEBE(f.XMIN, f.XMAX, f.YMIN, f.YMAX, m_ELX, m_ELY, f.RL, f.RR, f.RU, f.RO,
                                     f.MYMX, f.MX, f.MY);
            !scaled) {
            if (!platform::errorBox(m_dialogs, scaled.error(), "Skalen")) {
                return;
            }
        }
        writeRow("MX", f.MX);
        writeRow("MY", f.MY);
    }
    scrollBars();
    const bool panned = (m_xBar != nullptr && m_xBar->visible()) || (m_yBar != nullptr && m_yBar->visible());
    if (!panned && m_surface != nullptr && f.MX != 0 && f.MY != 0) {
        double XP1 = 0, YP1 = 0, XP2 = 0, YP2 = 0;
        KOORDTRANS(f.XMIN, f.YMIN, XP1, YP1);
        KOORDTRANS(f.XMAX, f.YMAX, XP2, YP2);
        if (m_EAXEX != 0) {
            drawXAxis(XP1, YP1, XP2, YP2);
        }
        if (m_EAXEY != 0) {
            drawYAxis(XP1, YP1, XP2, YP2);
        }
    }
    storedObjects();
}

void clsGRAFIK::scrollBars() {
    const Frame& f = m_frame;
    struct Axis {
        ScrollBar* bar;
        double size, m1, m2, m, range;
        double& offset;
        bool horizontal;
    };
    for (Axis a : {Axis{m_xBar, m_ELX, f.RL, f.RR, f.MX, std::abs(f.XMAX - f.XMIN), m_scrollX, true},
                   Axis{m_yBar, m_ELY, f.RO, f.RU, f.MY, std::abs(f.YMAX - f.YMIN), m_scrollY, false}}) {
        if (a.bar == nullptr) {
            continue;
        }
        if (a.m == 0) {
            if (!platform::errorBox(m_dialogs, vb::runtimeError(vb::kDivisionByZero), "Skalen")) {
                return;
            }
            continue;
        }
        const double N = a.range / a.m;
        if (m_surface != nullptr && m_surface->isPaper()) {
            const double A = a.size;
            a.offset = vb::Round(a.bar->value() / 10000.0, 3) * (A - N - a.m1 - a.m2);
            continue;
        }
        const double A = a.size * 1.01 - a.m1 - a.m2;
        if (A > N) {
            a.bar->setValue(0);
            a.bar->setVisible(false);
        } else {
            const double sw = m_surface != nullptr ? m_surface->width() : a.size;
            const double sh = m_surface != nullptr ? m_surface->height() : a.size;
            if (a.horizontal) {
                a.bar->setGeometry(0, sh - 5, sw - 5, 5);
            } else {
                a.bar->setGeometry(sw - 5, 0, 5, sh - 5);
            }
            a.bar->setRange(0, 10000);
            const auto large = vb::roundHalfEven(10000 * (1 - (N - A) / N));
            a.bar->setLargeChange(static_cast<int>(large));
            a.bar->setSmallChange(static_cast<int>(vb::roundHalfEven(static_cast<double>(large) / 50)));
            a.bar->setVisible(true);
        }
        a.offset = a.bar->value() == 0 ? 0 : vb::Round(a.bar->value() / 10000.0, 3) * (A - N - a.m1 - a.m2);
    }
}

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
    if (n >= 2) {
        return O == 1 ? MIN - n * MM : MAX + n * MM;
    }
    return O == 1 ? MAX + std::abs(n) * MM : MIN - std::abs(n) * MM;
}

// The next tick that carries a grid line or label when `count` of them share the axis's intervals.
int nextMarked(int current, int intervals, int count) {
    return static_cast<int>(vb::roundHalfEven(current + static_cast<double>(intervals) / count));
}

// The label of a logarithmic axis at exponent `pos`: 10^pos in the axis format, without a trailing decimal
// sign.
std::string powerOfTenLabel(double pos, const std::string& format, char decimalSign) {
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
    const double s = n > 0 ? 1 : -1;
    const int ary = s > 0 ? 0 : 2;
    double xa = 0, yAxis = 0;
    KOORDTRANS(f.XMIN, yA, xa, yAxis);
    LINIE(XP1, yAxis, XP2, yAxis, std::nullopt, 1);
    const AxisFit& fit = m_xFit;
    const bool log = m_ESKTX == 1;
    int nextGrid = 0, nextLabel = 0;
    std::size_t gridUsed = 0, labelUsed = 0;
    for (int k = 0; k <= fit.intervals && k < static_cast<int>(fit.ticks.size()); ++k) {
        const double t = fit.ticks[static_cast<std::size_t>(k)];
        double xt = 0, yt = 0;
        KOORDTRANS(t, yA, xt, yt);
        LINIE(xt, yAxis, xt, yAxis + 1.5 * s, std::nullopt, 1);
        if (!log) {
            if (k == nextGrid && fit.gridCount != 0) {
                LINIE(xt, YP1, xt, YP2, std::nullopt, 1);
                nextGrid = nextMarked(nextGrid, fit.intervals, fit.gridCount);
            }
            if (k == nextLabel && fit.labelCount != 0) {
                TEXT(xt, yAxis + 2 * s, vb::Format(t, m_ESKZX, m_decimalSign), 0, 0, 1, ary);
                nextLabel = nextMarked(nextLabel, fit.intervals, fit.labelCount);
            }
        } else {
            if (gridUsed < fit.grid.size() && fit.gridCount != 0) {
                double xg = 0, yg = 0;
                KOORDTRANS(fit.grid[gridUsed++], yA, xg, yg);
                LINIE(xg, YP1, xg, YP2, std::nullopt, 1);
            }
            if (labelUsed < fit.grid.size() && fit.labelCount != 0 && fit.labelCount == fit.gridCount) {
                const double pos = fit.grid[labelUsed++];
                const std::string label = powerOfTenLabel(pos, m_ESKZX, m_decimalSign);
                double xl = 0, yl = 0;
                KOORDTRANS(pos, yA, xl, yl);
                TEXT(xl, yAxis + 2 * s, label, 0, 0, 1, ary);
            }
        }
    }
    const double xm = f.OX == 1 ? XP1 + std::abs(XP2 - XP1) / 2 : XP2 + std::abs(XP2 - XP1) / 2;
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
                TEXT(xAxis + 2 * s, yt, vb::Format(t, m_ESKZY, m_decimalSign), 0, 90, 1, ary);
                nextLabel = nextMarked(nextLabel, fit.intervals, fit.labelCount);
            }
        } else {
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
    const double ym = f.OY == 1 ? YP2 + std::abs(YP2 - YP1) / 2 : YP1 + std::abs(YP2 - YP1) / 2;
    const double dist = (fit.labelCount > 1 || log) ? 6 : 2;
    TEXT(xAxis + dist * s, ym, m_ETEXTY, 0, 90, 1, ary);
}

} // namespace drawing

// --- Stored drawing objects
// ---------------------------------------------------------------------------------

namespace drawing {

Color clsGRAFIK::colourOf(double index, bool& ok) {
    const auto i = vb::CInt(index);
    auto c = i ? Color::fromIndex(*i) : vb::Expected<Color>(i.error());
    if (!c) {
        ok = platform::errorBox(m_dialogs, c.error(), "Skalen");
        return kBlack;
    }
    ok = true;
    return *c;
}

void clsGRAFIK::storedObjects() {
    if (m_surface == nullptr) {
        return;
    }
    // Rows are those of the drawing object's own data set (EID), like its frame row.
    const auto keys = [this](int lfdnr) {
        return DrawingStore::Keys{{"IDOBJEKT", std::int64_t{m_EIDOBJEKT}},
                                  {"KEN", std::int64_t{0}},
                                  {"LFDNR", std::int64_t{lfdnr}}};
    };
    const DrawingStore::Keys tableKeys{{"IDOBJEKT", std::int64_t{m_EIDOBJEKT}}, {"KEN", std::int64_t{0}}};
    const auto num = [this](const char* table, const DrawingStore::Keys& k, const char* column) {
        double v = 0;
        m_store.readNumber(table, m_EID, k, column, v);
        return v;
    };
    const auto text = [this](const char* table, const DrawingStore::Keys& k, const char* column) {
        std::string v;
        m_store.readText(table, m_EID, k, column, v);
        return v;
    };
    const auto whole = [](double v) { return static_cast<int>(vb::CInt(v).valueOr(0)); };
    int mini = 0, maxi = 0, n = 0;
    bool ok = true;

    // Texts.
    m_store.index("G1", m_EID, tableKeys, "LFDNR", mini, maxi, n);
    for (int i = 1; i <= n; ++i) {
        const auto k = keys(i);
        const std::string SA = text("G1", k, "SA");
        const int SG = whole(num("G1", k, "SG"));
        const bool SF = num("G1", k, "SF") != 0;
        const bool SU = num("G1", k, "SU") != 0;
        const bool SK = num("G1", k, "SK") != 0;
        const Color c = colourOf(num("G1", k, "FB"), ok);
        if (!ok) {
            return;
        }
        SCHRIFTEINSTELLUNGEN(SA, SG, SF, SU, SK, c.toLong());
        const double XP = num("G1", k, "XP");
        const double YP = num("G1", k, "YP");
        TEXT(XP, YP, text("G1", k, "TXT"), 1, whole(num("G1", k, "WI")), whole(num("G1", k, "ARX")),
             whole(num("G1", k, "ARY")));
    }
    SCHRIFTEINSTELLUNGEN("", 0, false, false, false, 0);

    // Polylines with their points.
    m_store.index("G2_1", m_EID, tableKeys, "LFDNR", mini, maxi, n);
    for (int i = 1; i <= n; ++i) {
        const auto k = keys(i);
        const std::string TXT = text("G2_1", k, "TXT");
        const int LA = whole(num("G2_1", k, "LA"));
        const double FB = num("G2_1", k, "FB");
        const double LB = num("G2_1", k, "LB");
        const int PSTYP = whole(num("G2_1", k, "PSTYP"));
        const int PSIT = whole(num("G2_1", k, "PSIT"));
        const int PNR = whole(num("G2_1", k, "PNR"));
        const int LAGETEXT = whole(num("G2_1", k, "LAGETEXT"));
        const int LAGEPFEIL = whole(num("G2_1", k, "LAGEPFEIL"));
        const DrawingStore::Keys pointKeys{
            {"IDOBJEKT", std::int64_t{m_EIDOBJEKT}}, {"LFDNR", std::int64_t{i}}, {"KEN", std::string("W")}};
        int pmin = 0, pmax = 0, count = 0;
        m_store.index("G2_2", m_EID, pointKeys, "PKTNR", pmin, pmax, count);
        if (count < 1) {
            continue;
        }
        std::vector<double> px(static_cast<std::size_t>(count)), py(static_cast<std::size_t>(count));
        bool gap = false;
        for (int p = pmin; p <= pmax; ++p) {
            if (p < 0 || p >= count) {
                gap = true;
                break;
            }
            auto pk = pointKeys;
            pk.push_back({"PKTNR", std::int64_t{p}});
            px[static_cast<std::size_t>(p)] = num("G2_2", pk, "PX");
            py[static_cast<std::size_t>(p)] = num("G2_2", pk, "PY");
        }
        if (gap && !platform::errorBox(m_dialogs, vb::runtimeError(vb::kSubscriptOutOfRange), "Skalen")) {
            return;
        }
        const Color c = colourOf(FB, ok);
        if (!ok) {
            return;
        }
        LINIENEINSTELLUNGEN(LA, LB, c.toLong());
        POLYGON(px, py, PSIT, PSTYP, PNR, TXT, LAGETEXT, LAGEPFEIL, false);
    }
    LINIENEINSTELLUNGEN(0, 0, 0);

    // Arcs.
    m_store.index("G3", m_EID, tableKeys, "LFDNR", mini, maxi, n);
    for (int i = 1; i <= n; ++i) {
        const auto k = keys(i);
        const int LA = whole(num("G3", k, "LA"));
        const Color c = colourOf(num("G3", k, "FB"), ok);
        if (!ok) {
            return;
        }
        LINIENEINSTELLUNGEN(LA, num("G3", k, "LB"), c.toLong());
        const double MPX = num("G3", k, "MPX");
        const double MPY = num("G3", k, "MPY");
        const double AL1 = num("G3", k, "AL1") * kDegree;
        const double AL2 = num("G3", k, "AL2") * kDegree;
        const double R = num("G3", k, "R");
        KREIS(MPX, MPY, R, AL1, AL2, whole(num("G3", k, "LAGEPFEIL")), false);
    }
    LINIENEINSTELLUNGEN(0, 0, 0);
}

// --- Polylines ---------------------------------------------------------------------------------------------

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
        if (n > 1) {
            out.push_back(n - 1);
        }
    } else if (v > 2) {
        auto s = static_cast<int>(vb::roundHalfEven(static_cast<double>(n - 1) / (v - 1)));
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
    struct Restore {
        Canvas* c;
        Color colour;
        ~Restore() { c->setForeColor(colour); }
    } restore{m_surface, saved};
    // Logarithms of a copy: the caller's series stays as given.
    std::vector<double> wx = X;
    std::vector<double> wy = Y;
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
        if (PSTYP >= 0 && PSTYP <= 7) {
            m_surface->setForeColor(*Color::fromIndex(kColours[PSTYP]));
        }
    }
    double xB = 0, yB = 0;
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
    const bool needsTwo = form == 1 || form == 2 || form == 7 || form == 8;
    if (needsTwo && n < 2) {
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
            if (p.X(i) >= w.L && p.X(i) <= w.R && p.Y(i) >= w.T && p.Y(i) <= w.B) {
                PointSymbols::draw(*m_surface, PSTYP, p.X(i), p.Y(i));
            }
        }
    }
    if (PNR != 0) {
        for (int i : selectPoints(PNR, n)) {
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
    const auto mid = [&](int i) { return p.Y(i) + (p.Y(i + 1) - p.Y(i)) / 2; };
    for (int i = 0; i < n; ++i) {
        if (i == 0) {
            LINIE(xB, p.Y(0), p.X(0), p.Y(0));
            LINIE(p.X(0), p.Y(0), p.X(0), mid(0));
            LINIE(p.X(0), mid(0), p.X(1), mid(0));
        } else if (i == n - 1) {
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
    const auto along = [&](int a, int b) {
        if (n < 2) {
            return;
        }
        const double ax = (p.X(a) + p.X(b)) / 2;
        const double ay = (p.Y(a) + p.Y(b)) / 2;
        int al = 90;
        if (p.X(b) != p.X(a)) {
            al = static_cast<int>(
                vb::roundHalfEven(std::atan((p.Y(a) - p.Y(b)) / (p.X(b) - p.X(a))) / kDegree));
        }
        clsGRAFIK::TEXT(ax, ay, TEXT, 0, al, 1, 2);
    };
    const int l = n - 1;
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

// --- Ground hatching
// ----------------------------------------------------------------------------------------

void clsGRAFIK::GELAENDESCHRAFFUR(double X1, double Y1, double H1, int ANS, double BE, int KO) {
    const double SX = KO == 2 ? m_frame.MX : 1;
    const double SY = KO == 2 ? m_frame.MY : 1;
    const double SGN = m_frame.OY == 1 ? 1 : -1;
    if (m_frame.MY == 0) {
        platform::errorBox(m_dialogs, vb::runtimeError(vb::kDivisionByZero), "Geländeschraffur");
        return;
    }
    const double W = BE * kPi / 180 * m_frame.MX / m_frame.MY;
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

// --- Circles and arcs
// ----------------------------------------------------------------------------------------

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
