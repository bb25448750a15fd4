#pragma once

// Printed pictures seen as an image of the sheet, for the pages' print tests.
#include "PageFixture.h"

#include "drawing/Canvas.h"
#include "layout/PageForm.h"
#include "qtplatform/QtCanvas.h"

#include <QColor>
#include <QImage>

#include <cstddef>
#include <functional>

// Whether any pixel of the rectangle (mm) is not white.
inline bool inked(const QImage& image, double left, double top, double right, double bottom) {
    const double px = qtplatform::QtCanvas::kScreenPixelsPerMm;
    for (int y = static_cast<int>(top * px); y < static_cast<int>(bottom * px); ++y) {
        for (int x = static_cast<int>(left * px); x < static_cast<int>(right * px); ++x) {
            if (image.pixelColor(x, y) != Qt::white) {
                return true;
            }
        }
    }
    return false;
}

// An image of an A4 sheet, landscape or portrait, with what `print` prints on the sheet.
inline QImage printedSheet(bool landscape, const std::function<void(drawing::Canvas& sheet)>& print) {
    const double px = qtplatform::QtCanvas::kScreenPixelsPerMm;
    const double width = landscape ? 297 : 210;
    const double height = landscape ? 210 : 297;
    QImage image(static_cast<int>(width * px), static_cast<int>(height * px), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        qtplatform::QtCanvas sheet(&image, width, height, px, px, true);
        print(sheet);
    }
    return image;
}

// Picture `index` of `page` printed with the print offsets on an image of an A4 landscape sheet.
inline QImage printedOnImage(PageFixture& f, layout::PageForm& page, std::size_t index) {
    return printedSheet(true, [&](drawing::Canvas& sheet) {
        f.host.printerOverride = &sheet;
        page.BILD(index, 1, -3, 5);
        f.host.printerOverride = nullptr;
    });
}
