#pragma once

#include "drawing/Canvas.h"

#include <string>

namespace drawing {

// Turned text: draws one piece at the surface's current position, turned by Angle (whole degrees,
// counter-clockwise), in the surface font's name and styles with the cell height of the platform font
// formula. One object per piece; nothing is kept after Label.
class clsROTATOR {
public:
    void Device(Canvas* device);
    int Angle() const { return m_angle; }
    void Angle(int nAngle) { m_angle = nAngle; }
    void Label(const std::string& sText);

    // Cell height in pixels of a font of `size` points at `dpi` pixels per inch:
    // round(((dpi × size) \ 72) × 1.175), \ dividing whole numbers, rounding halves to even.
    static int fontHeightPixels(double dpi, double size);
    // Device mm to whole pixels of the device (scale origin 0).
    int PIXELX(double x) const;
    int PIXELY(double y) const;

private:
    Canvas* m_device = nullptr;
    int m_angle = 0;
    double m_pxX = 0;
    double m_pxY = 0;
};

} // namespace drawing
