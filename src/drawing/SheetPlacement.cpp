#include "drawing/SheetPlacement.h"

#include <algorithm>

namespace drawing {

namespace {

// The shift along one axis that brings [from, to] into [low, high] (which is at least as long), moving it as
// little as possible.
double shiftInto(double from, double to, double low, double high) {
    if (from < low) {
        return low - from;
    }
    if (to > high) {
        return std::max(high - to, low - from);
    }
    return 0;
}

} // namespace

SheetRect SheetPlacement::layoutArea(double sheetWidth, double sheetHeight) {
    return {kLayoutMargin, kLayoutMargin, sheetWidth - 2 * kLayoutMargin, sheetHeight - 2 * kLayoutMargin};
}

SheetPlacement SheetPlacement::onPrintableArea(double sheetWidth, double sheetHeight,
                                               const SheetRect& printable) {
    const SheetRect area = layoutArea(sheetWidth, sheetHeight);
    SheetPlacement p;
    if (printable.width <= 0 || printable.height <= 0 || area.width <= 0 || area.height <= 0) {
        return p;
    }
    p.scale = std::min({1.0, printable.width / area.width, printable.height / area.height});
    p.dx = shiftInto(p.scale * area.left, p.scale * area.right(), printable.left, printable.right());
    p.dy = shiftInto(p.scale * area.top, p.scale * area.bottom(), printable.top, printable.bottom());
    return p;
}

} // namespace drawing
