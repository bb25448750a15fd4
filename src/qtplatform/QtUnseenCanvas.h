#pragma once

#include "drawing/SurfaceCanvas.h"

namespace qtplatform {

// A screen surface nobody sees (the windows of pages drawn without a screen): it measures text exactly as
// the Qt canvas does, so whatever the drawing code lays out or stores from the measures is the same, and
// paints nothing. Sized in whole screen pixels as an image of widthMm × heightMm would be.
class QtUnseenCanvas : public drawing::SurfaceCanvas {
public:
    QtUnseenCanvas(double widthMm, double heightMm);

    double textWidth(std::string_view text) const override;
    double textHeight(std::string_view text) const override;

protected:
    void drawLine(double, double, double, double) override {}
    void drawBox(double, double, double, double) override {}
    void drawFilledBox(double, double, double, double, drawing::Color) override {}
    void drawCircle(double, double, double) override {}
    void drawArc(double, double, double, double, double) override {}
    void drawPoint(double, double) override {}
    void drawText(double, double, std::string_view) override {}
    void drawRotatedText(double, double, std::string_view, double, double) override {}
    void drawClear() override {}
    void applyClip(bool, double, double, double, double) override {}
};

} // namespace qtplatform
