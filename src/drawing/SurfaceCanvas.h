#pragma once

#include "drawing/Canvas.h"

namespace drawing {

// A canvas whose surface is fixed when it is made: its size in mm, the device's pixels per mm, and whether it
// is paper or a picture on the screen. A printed job's next sheet may turn (setSheetSize).
class SurfaceCanvas : public Canvas {
public:
    double width() const override { return m_width; }
    double height() const override { return m_height; }
    double pixelsPerMmX() const override { return m_pxX; }
    double pixelsPerMmY() const override { return m_pxY; }
    bool isPaper() const override { return m_paper; }

protected:
    SurfaceCanvas(double widthMm, double heightMm, double pixelsPerMmX, double pixelsPerMmY, bool paper)
        : m_width(widthMm), m_height(heightMm), m_pxX(pixelsPerMmX), m_pxY(pixelsPerMmY), m_paper(paper) {}
    void setPaper(bool paper) { m_paper = paper; }
    void setSheetSize(double widthMm, double heightMm) {
        m_width = widthMm;
        m_height = heightMm;
    }

private:
    double m_width;
    double m_height;
    double m_pxX;
    double m_pxY;
    bool m_paper;
};

} // namespace drawing
