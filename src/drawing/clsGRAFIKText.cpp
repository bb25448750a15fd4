/*
 * Places a text on the surface, with alignment, rotation and brace markup. TEXT finds the device
 * position, drops texts that don't fit the allowed window, shifts the start point for the
 * alignment and has the parsed pieces drawn through DREHTEXT and drawSymbol. Both callbacks use
 * m_surface unchecked, relying on the test in TEXT.
 */
#include "drawing/clsGRAFIK.h"

#include "drawing/PointSymbols.h"
#include "drawing/clsROTATOR.h"
#include "platform/ErrorBox.h"
#include "vb/VbMath.h"

#include <cmath>

namespace drawing {

void clsGRAFIK::drawSymbol(int number, double x, double y) {
    PointSymbols::draw(*m_surface, number, x, y);
}

// Label takes position and font from the surface, so both have to be set before it is called. Only
// name and size are replaced; the other font attributes carry over.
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
    // KO 1 converts drawing coordinates, KO 2 adds scroll position and frame offset, and other
    // values mean device coordinates already.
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
    // Narrowing the window lets one test of the anchor point stand for the whole extent: a centred
    // text 20 wide turns 0 to 100 into 10 to 90.
    narrowForAlignment(win.L, win.R, ARX, w * c);
    narrowForAlignment(win.T, win.B, ARY, h * c);
    if (!(x > win.L && x < win.R && y > win.T && y < win.B)) {
        return;
    }
    double sx = x;
    double sy = y;
    // Moves from the anchor back to the text's start along the turned baseline. At 90 degrees with
    // ARX 2, y grows by w, so the text runs upward and ends at the anchor.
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
    // DREHTEXT changes the surface font for each piece; slot 0 holds the one found on entry.
    m_surface->setFont(m_fonts.slot(0));
    if (parsed.error) {
        platform::errorBox(m_dialogs, *parsed.error, "Text");
    }
}

} // namespace drawing
