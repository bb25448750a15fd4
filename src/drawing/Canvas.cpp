#include "drawing/Canvas.h"

#include "vb/VbMath.h"

#include <algorithm>

namespace drawing {

int Canvas::penPixels(double widthMm, double pixelsPerMm) {
    // A width that rounds below one pixel is drawn one pixel wide rather than refused.
    const auto pixels = vb::roundHalfEven(widthMm * pixelsPerMm);
    return static_cast<int>(std::clamp<std::int64_t>(pixels, 1, 10000));
}

double Canvas::reportedFontSize(double points) {
    if (points <= 0) {
        return 0;
    }
    const auto pixels = std::max<std::int64_t>(1, vb::roundHalfEven(points * 96.0 / 72.0));
    return static_cast<double>(pixels) * 72.0 / 96.0;
}

void Canvas::setFont(const Font& font) {
    m_font = font;
    m_font.size = reportedFontSize(font.size);
}

void Canvas::line(double x1, double y1, double x2, double y2) {
    drawLine(x1, y1, x2, y2);
    setCurrentPosition(x2, y2);
}

void Canvas::box(double x1, double y1, double x2, double y2) {
    drawBox(x1, y1, x2, y2);
    setCurrentPosition(x2, y2);
}

void Canvas::filledBox(double x1, double y1, double x2, double y2, Color color) {
    drawFilledBox(x1, y1, x2, y2, color);
    setCurrentPosition(x2, y2);
}

void Canvas::circle(double cx, double cy, double r) {
    drawCircle(cx, cy, r);
    setCurrentPosition(cx, cy);
}

void Canvas::arc(double cx, double cy, double r, double start, double end) {
    drawArc(cx, cy, r, start, end);
    setCurrentPosition(cx, cy);
}

void Canvas::point(double x, double y) {
    drawPoint(x, y);
    setCurrentPosition(x, y);
}

void Canvas::print(std::string_view text) {
    drawText(m_currentX, m_currentY, text);
    m_currentX += textWidth(text);
}

void Canvas::printRotated(double x, double y, std::string_view text, double angleDegrees,
                          double cellHeightMm) {
    drawRotatedText(x, y, text, angleDegrees, cellHeightMm);
}

void Canvas::printInBox(double x1, double y1, double x2, double y2, std::string_view text, HAlign h,
                        VAlign v) {
    const double w = textWidth(text);
    const double ht = textHeight(text);
    double x = x1;
    if (h == HAlign::Center) {
        x = (x1 + x2 - w) / 2;
    } else if (h == HAlign::Right) {
        x = x2 - w;
    }
    double y = y1;
    if (v == VAlign::Middle) {
        y = (y1 + y2 - ht) / 2;
    } else if (v == VAlign::Bottom) {
        y = y2 - ht;
    }
    setCurrentPosition(x, y);
    print(text);
}

void Canvas::clear() {
    drawClear();
    setCurrentPosition(0, 0);
}

void Canvas::setClip(double x1, double y1, double x2, double y2) {
    applyClip(true, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void Canvas::resetClip() {
    applyClip(false, 0, 0, 0, 0);
}

} // namespace drawing
