/*
 * Binds the drawing object to its surface and converts points between world units and device
 * millimetres. Binding takes over the surface's size, which resets the axis tables, and then its
 * default font. Both transformations work from the loaded frame, the drawing's origin and the
 * scroll offsets, so a change to any of these moves everything drawn afterwards. Failures go to
 * error boxes, whose answer can decide whether the rest of an operation still runs.
 */
#include "drawing/clsGRAFIK.h"

#include "drawing/SurfaceSettings.h"
#include "platform/ErrorBox.h"
#include "vb/VbMath.h"

#include <cmath>

namespace drawing {

clsGRAFIK::clsGRAFIK(DrawingStore& store, platform::Dialogs& dialogs) : m_store(store), m_dialogs(dialogs) {
    m_EID = m_store.currentDataSet();
}

clsGRAFIK::~clsGRAFIK() = default;

// --- Binding, sizes, pen, font
// ------------------------------------------------------------------------------

void clsGRAFIK::EOBJEKT(Canvas* surface) {
    // Stored before the null test, so null unbinds the surface while sizes and tables keep their
    // last values.
    m_surface = surface;
    if (surface == nullptr) {
        return;
    }
    m_pxX = surface->pixelsPerMmX();
    m_pxY = surface->pixelsPerMmY();
    ELX(surface->width());
    ELY(surface->height());
    // Needs m_surface already set; otherwise it would show an error box and build no fonts.
    SCHRIFTEINSTELLUNGEN("", 0, false, false, false, 0);
}

void clsGRAFIK::ELX(double v) {
    m_ELX = v;
    // The defaults describe one undivided axis: for v = 180 the ends are 0 and 180, the length
    // 180, with one interval and grid and label counts of 0.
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
    // Ties go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4.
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
        // XP keeps the caller's value here. The answer to the box decides whether YP is still
        // computed, but the result is false either way.
        if (!platform::errorBox(m_dialogs, vb::runtimeError(vb::kDivisionByZero),
                                "Koordinatentransformation")) {
            return false;
        }
    } else if (m_frame.OX == 1) {
        // With RL 10, range 0 to 100, MX 2 and no offsets, X = 20 lands at 20 mm, or at 50 mm in
        // the mirrored branch.
        XP = m_EXDL + m_scrollX + m_frame.RL + (X - m_frame.XMIN) / m_frame.MX;
    } else {
        XP = m_EXDL + m_scrollX + m_frame.RL + (m_frame.XMAX - X) / m_frame.MX;
    }
    if (m_frame.MY == 0) {
        platform::errorBox(m_dialogs, vb::runtimeError(vb::kDivisionByZero), "Koordinatentransformation");
        return false;
    }
    if (m_frame.OY == 1) {
        // Device y grows downwards, so YMAX lies at the plot's upper edge, RO below the origin.
        YP = m_EYDO + m_scrollY + m_frame.RO + (m_frame.YMAX - Y) / m_frame.MY;
    } else {
        YP = m_EYDO + m_scrollY + m_frame.RO + (Y - m_frame.YMIN) / m_frame.MY;
    }
    return ok;
}

bool clsGRAFIK::KOORDTRANSINV(double XP, double YP, double& X, double& Y, int SKTX, int SKTY) {
    // Multiplies where KOORDTRANS divides, so a scale of 0 needs no check.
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
    // On a logarithmic axis the frame holds exponents: a position of 2 returns 100.
    if (SKTX == 1) {
        X = std::pow(10.0, X);
    }
    if (SKTY == 1) {
        Y = std::pow(10.0, Y);
    }
    // Catches powers too large for a double; X and Y have already been overwritten when this
    // returns false.
    if (!std::isfinite(X) || !std::isfinite(Y)) {
        platform::errorBox(m_dialogs, vb::runtimeError(vb::kOverflow), "Inverse Koordinatentransformation");
        return false;
    }
    return true;
}

} // namespace drawing
