#include "qtplatform/QtUnseenCanvas.h"

#include "qtplatform/QtCanvas.h"
#include "qtplatform/QtFontCache.h"

#include <algorithm>
#include <cmath>

namespace qtplatform {

namespace {

// The size in mm of an image of `mm` at the screen's resolution.
double imageMm(double mm) {
    const long pixels = std::max(1L, std::lround(mm * QtCanvas::kScreenPixelsPerMm));
    return static_cast<double>(pixels) / QtCanvas::kScreenPixelsPerMm;
}

} // namespace

QtUnseenCanvas::QtUnseenCanvas(double widthMm, double heightMm)
    : SurfaceCanvas(imageMm(widthMm), imageMm(heightMm), QtCanvas::kScreenPixelsPerMm,
                    QtCanvas::kScreenPixelsPerMm, false) {}

double QtUnseenCanvas::textWidth(std::string_view text) const {
    return QtFontCache::width(font(), text) / QtCanvas::kTextUnits;
}

double QtUnseenCanvas::textHeight(std::string_view) const {
    return QtFontCache::height(font()) / QtCanvas::kTextUnits;
}

} // namespace qtplatform
