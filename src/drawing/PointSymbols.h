#pragma once

#include "drawing/Canvas.h"

namespace drawing {

// The numbered point marks 0..6 (diagonal cross, filled and open square, filled disc, circle, triangle, star)
// drawn about a device point in the surface's foreground colour and pen, not clipped. Other numbers draw
// nothing. The filled disc leaves the fill transparent and white.
class PointSymbols {
public:
    static void draw(Canvas& canvas, int number, double x, double y);
};

} // namespace drawing
