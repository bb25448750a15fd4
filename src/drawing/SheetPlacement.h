#pragma once

#include "drawing/SheetFrame.h"

namespace drawing {

// A rectangle on a sheet in millimetres from the sheet's upper left corner.
struct SheetRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// How a page laid out for the whole sheet lands on a printer's sheet: a point (x, y) of the layout prints at
// (dx + scale · x, dy + scale · y) from the sheet's corner.
//
// The pages lay out header, footer and pictures in sheet coordinates, as on the screen, with all their ink
// inside the layout area: the sheet less kLayoutMargin (the sheet frame's ink margin) on every side. Where
// the printer's printable area holds that area, the layout prints where it is laid out (scale 1, no shift),
// so the positions on paper are the screen's whatever the margins. Where it does not, the layout is scaled
// down just enough to fit the printable area and moved as little as it takes into it.
struct SheetPlacement {
    static constexpr double kLayoutMargin = SheetFrame::kInkMargin;

    double scale = 1;
    double dx = 0;
    double dy = 0;

    // The placement for a sheet of the given size with its printable area.
    static SheetPlacement onPrintableArea(double sheetWidth, double sheetHeight, const SheetRect& printable);
    // The layout area of a sheet of the given size.
    static SheetRect layoutArea(double sheetWidth, double sheetHeight);
};

} // namespace drawing
