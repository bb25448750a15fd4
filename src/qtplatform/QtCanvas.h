#pragma once

#include "drawing/SurfaceCanvas.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <functional>
#include <memory>

class QPdfWriter;
class QPrinter;
class QSvgGenerator;

namespace qtplatform {

// The Canvas on a QPainter: screen pictures (an image kept by the picture widget), the printer, PDF, SVG
// and plain images all draw through it. The painter works in millimetres; text uses a font sized in
// hundredths of a millimetre inside a scaled painter, so its width and height do not depend on the device's
// resolution and screen and paper lay text out alike. "Arial" is drawn in Liberation Sans where Arial is
// not installed (the same metrics).
class QtCanvas : public drawing::SurfaceCanvas {
public:
    // Paints on `device`, whose pixels per mm are given; the surface is widthMm × heightMm, its origin at the
    // device's origin. `paper` marks printed surfaces.
    QtCanvas(QPaintDevice* device, double widthMm, double heightMm, double pixelsPerMmX, double pixelsPerMmY,
             bool paper);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    // Text units per mm: fonts are sized in hundredths of a millimetre.
    static constexpr double kTextUnits = 100.0;
    // Screen pictures and images: 56.7 twips to the mm, 15 twips to the pixel at 96 dpi (3.78 px/mm).
    static constexpr double kScreenPixelsPerMm = 56.7 / 15.0;
    static std::unique_ptr<QtCanvas> onImage(QImage& image);
    // An A4 sheet (portrait or landscape) of a PDF writer: 1200 dpi, no margins, origin at the sheet corner.
    static std::unique_ptr<QtCanvas> onPdf(QPdfWriter& writer);
    // The printer: the size of the sheet, laid out in the sheet's coordinates and placed on the printable
    // area by drawing::SheetPlacement (where the area holds the layout, at the sheet's own positions).
    static std::unique_ptr<QtCanvas> onPrinter(QPrinter& printer);
    // An SVG drawing of the given size in mm.
    static std::unique_ptr<QtCanvas> onSvg(QSvgGenerator& generator, double widthMm, double heightMm);
    // Prepares an SVG generator for a drawing of the given size (call before onSvg).
    static void setUpSvg(QSvgGenerator& generator, double widthMm, double heightMm);
    // Prepares a PDF writer for A4 (landscape or portrait).
    static void setUpPdf(QPdfWriter& writer, bool landscape);

    double textWidth(std::string_view text) const override;
    double textHeight(std::string_view text) const override;

    // Called when the canvas is destroyed (a picture widget repaints then).
    void setOnFinished(std::function<void()> f) { m_onFinished = std::move(f); }
    // Starts a new page (printer and PDF) in the device's page layout as it is set now: a sheet may turn
    // between landscape and portrait within one document.
    bool newPage();
    QPainter& painter() { return m_painter; }

    // The Qt font a canvas font is drawn in, sized in text units (hundredths of a mm) of em height.
    static QFont qtFont(const drawing::Font& font);
    // The same, built anew (QtFontCache keeps what it gives).
    static QFont buildFont(const drawing::Font& font);

protected:
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawBox(double x1, double y1, double x2, double y2) override;
    void drawFilledBox(double x1, double y1, double x2, double y2, drawing::Color color) override;
    void drawCircle(double cx, double cy, double r) override;
    void drawArc(double cx, double cy, double r, double start, double end) override;
    void drawPoint(double x, double y) override;
    void drawText(double x, double y, std::string_view text) override;
    void drawRotatedText(double x, double y, std::string_view text, double angleDegrees,
                         double cellHeightMm) override;
    void drawClear() override;
    void applyClip(bool on, double x1, double y1, double x2, double y2) override;

private:
    // The painter's millimetres on the printer's current sheet, placed on its printable area.
    void placeOnPrinter(QPrinter& printer);
    QPen pen() const;
    QBrush brush() const;
    void textAt(double x, double y, double angle, const QFont& font, const QString& text);

    QPainter m_painter;
    QPaintDevice* m_device;
    std::function<void()> m_onFinished;
};

} // namespace qtplatform
