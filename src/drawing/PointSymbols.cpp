#include "drawing/PointSymbols.h"

namespace drawing {

namespace {

void cross(Canvas& c, double x, double y) {
    c.line(x, y, x - 0.75, y - 0.75);
    c.line(x, y, x - 0.75, y + 0.75);
    c.line(x, y, x + 0.75, y - 0.75);
    c.line(x, y, x + 0.75, y + 0.75);
}

} // namespace

void PointSymbols::draw(Canvas& canvas, int number, double x, double y) {
    switch (number) {
    case 0:
        cross(canvas, x, y);
        break;
    case 1:
        canvas.filledBox(x - 0.5, y - 0.5, x + 0.5, y + 0.5, canvas.foreColor());
        break;
    case 2: {
        // Outline only, whatever fill the surface has.
        const FillStyle saved = canvas.fillStyle();
        canvas.setFillStyle(FillStyle::Transparent);
        canvas.box(x - 0.5, y - 0.5, x + 0.5, y + 0.5);
        canvas.setFillStyle(saved);
        break;
    }
    case 3:
        canvas.setFillColor(canvas.foreColor());
        canvas.setFillStyle(FillStyle::Solid);
        canvas.circle(x, y, 0.7);
        canvas.setFillStyle(FillStyle::Transparent);
        canvas.setFillColor(kWhite);
        break;
    case 4:
        canvas.circle(x, y, 0.7);
        break;
    case 5:
        canvas.line(x - 0.7, y + 0.33, x + 0.7, y + 0.33);
        canvas.line(x + 0.7, y + 0.33, x, y - 0.67);
        canvas.line(x, y - 0.67, x - 0.7, y + 0.33);
        break;
    case 6:
        cross(canvas, x, y);
        canvas.line(x - 0.75, y, x + 0.75, y);
        canvas.line(x, y - 0.75, x, y + 0.75);
        break;
    default:
        break;
    }
}

} // namespace drawing
