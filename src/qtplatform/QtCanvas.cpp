/*
 * Draws the canvas primitives through one QPainter that stays open from constructor to destructor
 * and is scaled so that one unit is a millimetre. The factories differ in the size and pixels per
 * mm they hand to the constructor; the printer's one also shifts the origin. Outline and fill are
 * taken from the canvas state at each stroking call, so a changed colour or width shows in the
 * next primitive. Text passes through textAt, which shrinks the painter to text units for that one
 * string. setUpPdf and setUpSvg come before their factories, because the painter starts as soon as
 * the canvas is built.
 */
#include "qtplatform/QtCanvas.h"

#include "drawing/SheetPlacement.h"
#include "qtplatform/QtFontCache.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

#include <cmath>

namespace qtplatform {

namespace {

// Only turns arc angles into sixteenths of a degree, a step far coarser than the digits left off
// here.
constexpr double kPi = 3.14159265358979;

QColor toQt(drawing::Color c) {
    return QColor(c.r, c.g, c.b);
}

// The length is passed along because a string_view need not end in a null character.
QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Called by the constructor and by buildFont, since a font can be built for measuring before there
// is any canvas. The static local makes the first call do the work and later ones return at once.
void registerSubstitutions() {
    static const bool done = [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        return true;
    }();
    (void)done;
}

} // namespace

// The device is kept by pointer and must outlive the canvas. begin() resets the painter's state,
// so the hints and the scale have to follow it. At 3.78 pixels per mm, x = 10 mm then lands at
// pixel 37.8.
QtCanvas::QtCanvas(QPaintDevice* device, double widthMm, double heightMm, double pixelsPerMmX,
                   double pixelsPerMmY, bool paper)
    : SurfaceCanvas(widthMm, heightMm, pixelsPerMmX, pixelsPerMmY, paper), m_device(device) {
    registerSubstitutions();
    m_painter.begin(device);
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_painter.scale(pixelsPerMmX, pixelsPerMmY);
}

// The painter is ended before the callback runs, so the callback finds the drawing complete and
// the device free for another painter. Whatever the callback refers to must still exist at this
// point.
QtCanvas::~QtCanvas() {
    if (m_painter.isActive()) {
        m_painter.end();
    }
    if (m_onFinished) {
        m_onFinished();
    }
}

// The size in mm follows from the pixels: an image 378 pixels wide becomes a surface of 100 mm.
// The image is painted in place, so it must stay alive while the canvas exists.
std::unique_ptr<QtCanvas> QtCanvas::onImage(QImage& image) {
    return std::make_unique<QtCanvas>(&image, image.width() / kScreenPixelsPerMm,
                                      image.height() / kScreenPixelsPerMm, kScreenPixelsPerMm,
                                      kScreenPixelsPerMm, false);
}

void QtCanvas::setUpPdf(QPdfWriter& writer, bool landscape) {
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

// Size and resolution are read once here, so the writer has to be set up before. At 1200 dpi this
// gives 1200 / 25.4 = 47.24 pixels per mm.
std::unique_ptr<QtCanvas> QtCanvas::onPdf(QPdfWriter& writer) {
    const QRectF sheet = writer.pageLayout().fullRect(QPageLayout::Millimeter);
    const double px = writer.resolution() / 25.4;
    return std::make_unique<QtCanvas>(&writer, sheet.width(), sheet.height(), px, px, true);
}

std::unique_ptr<QtCanvas> QtCanvas::onPrinter(QPrinter& printer) {
    const QRectF sheet = printer.pageLayout().fullRect(QPageLayout::Millimeter);
    auto canvas = std::make_unique<QtCanvas>(&printer, sheet.width(), sheet.height(),
                                             printer.resolution() / 25.4, printer.resolution() / 25.4, true);
    canvas->placeOnPrinter(printer);
    return canvas;
}

// Runs for the first sheet and again for each new one, so it starts from a reset transform;
// otherwise the scales would multiply from page to page. The last step set is the first applied to
// a point: placement scale, placement shift, shift to the sheet's corner, then millimetres to
// pixels. With a printable area starting 5 mm in and a placement that changes nothing, x = 20 is
// drawn 15 mm from the area's edge, which is 20 mm from the sheet's edge.
void QtCanvas::placeOnPrinter(QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    const QRectF sheet = layout.fullRect(QPageLayout::Millimeter);
    setSheetSize(sheet.width(), sheet.height());
    m_painter.resetTransform();
    m_painter.scale(pixelsPerMmX(), pixelsPerMmY());
    // The painter starts at the printable area's corner (unless the printer prints the full page): the
    // layout's sheet coordinates are moved back to the sheet's corner, then placed on the printable area.
    const QRectF printable = printer.fullPage() ? sheet : layout.paintRect(QPageLayout::Millimeter);
    const auto placement = drawing::SheetPlacement::onPrintableArea(
        sheet.width(), sheet.height(),
        {printable.left(), printable.top(), printable.width(), printable.height()});
    if (!printer.fullPage()) {
        m_painter.translate(-printable.left(), -printable.top());
    }
    m_painter.translate(placement.dx, placement.dy);
    m_painter.scale(placement.scale, placement.scale);
}

void QtCanvas::setUpSvg(QSvgGenerator& generator, double widthMm, double heightMm) {
    generator.setResolution(254); // 10 px to the mm
    // The pixel size must be whole and is rounded up so that nothing is cut off, while the view
    // box keeps the exact size: a width of 100.25 mm gives 1003 pixels and a view box of 1002.5.
    generator.setSize(
        QSize(static_cast<int>(std::ceil(widthMm * 10)), static_cast<int>(std::ceil(heightMm * 10))));
    generator.setViewBox(QRectF(0, 0, widthMm * 10, heightMm * 10));
}

// The factor 10 has to match the resolution chosen in setUpSvg, and the size should be the one
// given there.
std::unique_ptr<QtCanvas> QtCanvas::onSvg(QSvgGenerator& generator, double widthMm, double heightMm) {
    return std::make_unique<QtCanvas>(&generator, widthMm, heightMm, 10, 10, true);
}

// Returns false on an image or SVG, which have no further pages. A PDF gets its transform back
// after the page change, as the millimetre scale is the same on every sheet; a printer's is worked
// out anew because the printable area may have changed with the layout.
bool QtCanvas::newPage() {
    // The next sheet takes the page layout set now (its orientation may have turned), laid out as the first.
    bool started = false;
    if (auto* pdf = dynamic_cast<QPdfWriter*>(m_device)) {
        const QTransform millimetres = m_painter.worldTransform();
        started = pdf->newPage();
        m_painter.setWorldTransform(millimetres);
        const QRectF sheet = pdf->pageLayout().fullRect(QPageLayout::Millimeter);
        setSheetSize(sheet.width(), sheet.height());
    } else if (auto* printer = dynamic_cast<QPrinter*>(m_device)) {
        started = printer->newPage();
        placeOnPrinter(*printer);
    }
    return started;
}

QFont QtCanvas::qtFont(const drawing::Font& font) {
    return QtFontCache::font(font);
}

QFont QtCanvas::buildFont(const drawing::Font& font) {
    registerSubstitutions();
    QFont f(QString::fromStdString(font.name));
    // Points to millimetres, then to text units: 12 pt is 4.233 mm, so the pixel size is 423. The
    // lower bound of 1 is there because Qt rejects a pixel size of zero or less.
    const double emMm = font.size * 25.4 / 72.0;
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(emMm * kTextUnits))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikethrough);
    // Without kerning and hinting the glyph advances do not adapt to a device's pixels, so a width
    // measured in text units also holds when the text is drawn scaled.
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferOutline);
    return f;
}

double QtCanvas::textWidth(std::string_view text) const {
    return QtFontCache::width(font(), text) / kTextUnits;
}

// The text plays no part: the height is that of the font, so an empty string is as high as a full
// line.
double QtCanvas::textHeight(std::string_view) const {
    return QtFontCache::height(font()) / kTextUnits;
}

QPen QtCanvas::pen() const {
    QPen p(toQt(foreColor()));
    // The painter is scaled, so the width must be in mm: 2 pixels at 3.78 per mm are 0.53 mm,
    // which the transform turns back into 2 pixels.
    p.setWidthF(drawWidthPixels() / pixelsPerMmX());
    // A one-pixel line on a PDF or a printer is the finest line the device draws (PDF's width 0): one
    // printer pixel, or one pixel of a viewer's screen, always whole and black. A line as wide as one
    // pixel of the PDF's 1200 dpi is thinner than a viewer's pixel and shows grey and broken.
    if (drawWidthPixels() <= 1 &&
        (dynamic_cast<QPdfWriter*>(m_device) != nullptr || dynamic_cast<QPrinter*>(m_device) != nullptr)) {
        p.setWidthF(0);
        p.setCosmetic(true);
    }
    // Round caps also give the zero-length case of drawLine a round dot.
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    switch (drawStyle()) {
    case drawing::LineStyle::Dash:
        p.setStyle(Qt::DashLine);
        break;
    case drawing::LineStyle::Dot:
        p.setStyle(Qt::DotLine);
        break;
    case drawing::LineStyle::DashDot:
        p.setStyle(Qt::DashDotLine);
        break;
    case drawing::LineStyle::DashDotDot:
        p.setStyle(Qt::DashDotDotLine);
        break;
    case drawing::LineStyle::None:
        p.setStyle(Qt::NoPen);
        break;
    default:
        p.setStyle(Qt::SolidLine);
        break;
    }
    return p;
}

QBrush QtCanvas::brush() const {
    const QColor c = toQt(fillColor());
    switch (fillStyle()) {
    case drawing::FillStyle::Solid:
        return QBrush(c, Qt::SolidPattern);
    case drawing::FillStyle::Horizontal:
        return QBrush(c, Qt::HorPattern);
    case drawing::FillStyle::Vertical:
        return QBrush(c, Qt::VerPattern);
    // Qt's backward diagonal is the one that rises to the right, so the two diagonals are not
    // swapped here.
    case drawing::FillStyle::UpwardDiagonal:
        return QBrush(c, Qt::BDiagPattern);
    case drawing::FillStyle::DownwardDiagonal:
        return QBrush(c, Qt::FDiagPattern);
    case drawing::FillStyle::Cross:
        return QBrush(c, Qt::CrossPattern);
    case drawing::FillStyle::DiagonalCross:
        return QBrush(c, Qt::DiagCrossPattern);
    default:
        return Qt::NoBrush;
    }
}

void QtCanvas::drawLine(double x1, double y1, double x2, double y2) {
    m_painter.setPen(pen());
    // A line without length has no direction to stroke, so it is drawn as a dot in the same pen.
    if (x1 == x2 && y1 == y2) {
        m_painter.drawPoint(QPointF(x1, y1));
        return;
    }
    m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QtCanvas::drawBox(double x1, double y1, double x2, double y2) {
    m_painter.setPen(pen());
    m_painter.setBrush(brush());
    // The corners may come in any order: (50, 40) and (10, 20) give a box at (10, 20), 40 wide and
    // 20 high.
    m_painter.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void QtCanvas::drawFilledBox(double x1, double y1, double x2, double y2, drawing::Color color) {
    m_painter.fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), toQt(color));
}

void QtCanvas::drawCircle(double cx, double cy, double r) {
    m_painter.setPen(pen());
    m_painter.setBrush(brush());
    m_painter.drawEllipse(QPointF(cx, cy), r, r);
}

// Angles are in radians. An end before the start means that the arc passes through zero, so one
// turn is added: from 270 to 90 degrees the span is -180 + 360 = 180 degrees, passed to Qt as
// start 4320 and span 2880. Equal angles give an empty span, not a full circle.
void QtCanvas::drawArc(double cx, double cy, double r, double start, double end) {
    double span = end - start;
    if (span < 0) {
        span += 2 * kPi;
    }
    m_painter.setPen(pen());
    m_painter.setBrush(Qt::NoBrush);
    const QRectF rect(cx - r, cy - r, 2 * r, 2 * r);
    // Qt counts sixteenths of a degree, counter-clockwise as seen, like the surfaces' arcs.
    m_painter.drawArc(rect, static_cast<int>(std::lround(start * 180 / kPi * 16)),
                      static_cast<int>(std::lround(span * 180 / kPi * 16)));
}

// Fills one device pixel whatever the draw width is, unlike the dot of drawLine, which follows the
// pen.
void QtCanvas::drawPoint(double x, double y) {
    m_painter.fillRect(QRectF(x, y, 1 / pixelsPerMmX(), 1 / pixelsPerMmY()), toQt(foreColor()));
}

// The point (x, y) is the upper left corner of the text cell and the centre of rotation. The angle
// is negated because QPainter turns clockwise for positive values. Moving and turning come before
// the shrinking to text units, so x and y are still millimetres. save and restore keep all this
// away from the next primitive.
void QtCanvas::textAt(double x, double y, double angle, const QFont& f, const QString& text) {
    m_painter.save();
    m_painter.translate(x, y);
    if (angle != 0) {
        m_painter.rotate(-angle);
    }
    m_painter.scale(1 / kTextUnits, 1 / kTextUnits);
    m_painter.setFont(f);
    const QFontMetricsF fm(f);
    if (!fontTransparent()) {
        m_painter.fillRect(QRectF(0, 0, fm.horizontalAdvance(text), fm.ascent() + fm.descent()),
                           toQt(backColor()));
    }
    m_painter.setPen(toQt(foreColor()));
    // Qt places text by its baseline, so it is lowered by the ascent to make the cell's top meet
    // y.
    m_painter.drawText(QPointF(0, fm.ascent()), text);
    m_painter.restore();
}

void QtCanvas::drawText(double x, double y, std::string_view text) {
    textAt(x, y, 0, qtFont(font()), toQString(text));
}

void QtCanvas::drawRotatedText(double x, double y, std::string_view text, double angleDegrees,
                               double cellHeightMm) {
    QFont f = qtFont(font());
    const QFontMetricsF fm(f);
    const double cell = fm.ascent() + fm.descent();
    if (cellHeightMm > 0 && cell > 0) {
        // The platform's positive font height is the cell height: size the em to give that cell.
        const double em = f.pixelSize() * (cellHeightMm * kTextUnits) / cell;
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(em))));
    }
    textAt(x, y, angleDegrees, f, toQString(text));
}

void QtCanvas::drawClear() {
    m_painter.fillRect(QRectF(0, 0, width(), height()), toQt(backColor()));
}

void QtCanvas::applyClip(bool on, double x1, double y1, double x2, double y2) {
    if (on) {
        // Replaces an earlier clip instead of narrowing it, and is taken in millimetres under the
        // current transform.
        m_painter.setClipRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)));
    } else {
        m_painter.setClipping(false);
    }
}

} // namespace qtplatform
