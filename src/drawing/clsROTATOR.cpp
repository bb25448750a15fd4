#include "drawing/clsROTATOR.h"

#include "vb/VbMath.h"

namespace drawing {

void clsROTATOR::Device(Canvas* device) {
    m_device = device;
    if (device != nullptr) {
        m_pxX = device->pixelsPerMmX();
        m_pxY = device->pixelsPerMmY();
    }
}

int clsROTATOR::fontHeightPixels(double dpi, double size) {
    const auto product = vb::roundHalfEven(dpi * size);
    const auto whole = product / 72;
    return static_cast<int>(vb::roundHalfEven(static_cast<double>(whole) * 1.175));
}

int clsROTATOR::PIXELX(double x) const {
    return static_cast<int>(vb::roundHalfEven(x * m_pxX));
}

int clsROTATOR::PIXELY(double y) const {
    return static_cast<int>(vb::roundHalfEven(y * m_pxY));
}

void clsROTATOR::Label(const std::string& sText) {
    if (m_device == nullptr) {
        return;
    }
    // The text is laid out at the surface's text resolution, so a turned label has the same size on the
    // screen and on paper.
    const double dpi = m_device->textDpi();
    const int heightPx = fontHeightPixels(dpi, m_device->font().size);
    const double cellMm = heightPx * 25.4 / dpi;
    m_device->printRotated(m_device->currentX(), m_device->currentY(), sText, m_angle, cellMm);
}

} // namespace drawing
