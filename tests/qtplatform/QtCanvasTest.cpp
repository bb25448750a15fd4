// The QPainter canvas on screen pictures, images, PDF and SVG: device-independent text, pinned fonts, and a
// PDF smoke test of a drawing.
#include "drawing/FakeDrawingStore.h"
#include "support/qt/PdfFacts.h"

#include "drawing/FixedTextMetrics.h"
#include "drawing/clsGRAFIK.h"
#include "platform/ScriptedDialogs.h"
#include "qtplatform/PictureBox.h"
#include "qtplatform/QtCanvas.h"
#include "qtplatform/QtUnseenCanvas.h"
#include "support/TempDir.h"

#include <QBuffer>
#include <QFontInfo>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <gtest/gtest.h>

#include <cmath>

using namespace drawing;
using qtplatform::QtCanvas;

namespace {

// Counts the pixels darker than grey 200 of 255. qGray weights red, green and blue 11:16:5 in 32,
// so pure blue comes out at 255 * 5 / 32 = 39 and counts as ink, while white paper and faint
// antialiased edges do not.
int inkedPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 200) {
                ++n;
            }
        }
    }
    return n;
}

// Draws on an A4 portrait PDF file.
void drawOnPortraitPdf(const QString& path, void (*draw)(Canvas&)) {
    QPdfWriter writer(path);
    // False asks for portrait; true gives the landscape sheet, 297 mm wide, of the measuring test
    // below. The page is set up before the canvas starts to paint on it.
    QtCanvas::setUpPdf(writer, false);
    // Declared after the writer and so destroyed before it: the painting has ended and the PDF is
    // complete when the caller reads the file.
    auto canvas = QtCanvas::onPdf(writer);
    draw(*canvas);
}

// Draws on an A4 portrait page painted as a screen image.
QImage portraitPageImage(void (*draw)(Canvas&)) {
    QImage page(static_cast<int>(210 * QtCanvas::kScreenPixelsPerMm),
                static_cast<int>(297 * QtCanvas::kScreenPixelsPerMm), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so without the white fill the ink counts would mean
    // nothing.
    page.fill(Qt::white);
    {
        // The inner block destroys the canvas before the page is returned, so nothing is still
        // painting on the image when a caller counts its pixels or saves it.
        auto canvas = QtCanvas::onImage(page);
        draw(*canvas);
    }
    return page;
}

// A framed line, an arrow, a markup label and a turned label.
void drawSample(Canvas& canvas) {
    FakeDrawingStore store;
    platform::ScriptedDialogs dialogs;
    clsGRAFIK g(store, dialogs);
    g.EOBJEKT(&canvas);
    g.EXDL(20);
    g.EYDO(20);
    g.ELX(160);
    g.ELY(100);
    clsGRAFIK::Frame f;
    f.OX = f.OY = 1;
    // With margins of 10 the inside of the frame starts at 20 + 10 = 30 mm from the left and from
    // the top and measures 160 - 20 = 140 by 100 - 20 = 80 mm, the values of XMAX and YMAX. The
    // four lines below trace that rectangle from (30, 30) to (170, 110).
    f.RL = f.RR = f.RO = f.RU = 10;
    f.XMAX = 140;
    f.YMAX = 80;
    f.MX = f.MY = 1;
    g.setFrame(f);
    g.LINIENEINSTELLUNGEN(0, 0.35, 0);
    g.LINIE(30, 30, 170, 30, std::nullopt, 1);
    g.LINIE(170, 30, 170, 110, std::nullopt, 1);
    g.LINIE(170, 110, 30, 110, std::nullopt, 1);
    g.LINIE(30, 110, 30, 30, std::nullopt, 1);
    double x1, y1, x2, y2;
    g.KOORDTRANS(10, 10, x1, y1);
    g.KOORDTRANS(120, 60, x2, y2);
    g.LINIE(x1, y1, x2, y2);
    g.PFEIL(x1, y1, x2, y2);
    g.SCHRIFTEINSTELLUNGEN("", 12);
    g.TEXT(70, 20, "{g,1}s{t,1}v = 12{c,176}", 1, 0, 1, 2);
    g.TEXT(5, 40, "Tiefe z [m]", 1, 90, 1, 2);
}

} // namespace

TEST(QtCanvas, ArialIsDrawnInLiberationSansWithTheTableMetrics) {
    const QFont f = QtCanvas::qtFont(Font{"Arial", 12});
    // QFontInfo tells which font was really found, not which was asked for, so a fallback to some
    // other installed font fails here.
    EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Liberation Sans"));
    QImage image(200, 100, QImage::Format_RGB32);
    auto canvas = QtCanvas::onImage(image);
    for (const char* text : {"Hallo Welt", "0.123", "WMW"}) {
        for (const Font& font : {Font{"Arial", 8}, Font{"Arial", 12, true}}) {
            canvas->setFont(font);
            EXPECT_NEAR(canvas->textWidth(text), FixedTextMetrics::width(canvas->font(), text), 0.02) << text;
            EXPECT_NEAR(canvas->textHeight(text), FixedTextMetrics::height(canvas->font()), 0.02);
        }
    }
}

TEST(QtCanvas, TextIsMeasuredAlikeOnScreenAndPaper) {
    QImage image(100, 100, QImage::Format_RGB32);
    auto screen = QtCanvas::onImage(image);
    TempDir dir;
    QPdfWriter writer(QString::fromStdString((dir.path() / "m.pdf").string()));
    QtCanvas::setUpPdf(writer, true);
    auto paper = QtCanvas::onPdf(writer);
    screen->setFont(Font{"Arial", 10});
    paper->setFont(Font{"Arial", 10});
    // The paper has 1200 dots per inch and the image far fewer. The two widths agree to the last
    // digits only if the text is measured independently of the device's resolution, markup
    // included.
    EXPECT_DOUBLE_EQ(screen->textWidth("Erddruckbeiwert K{h,1}a"),
                     paper->textWidth("Erddruckbeiwert K{h,1}a"));
    EXPECT_DOUBLE_EQ(screen->textHeight("x"), paper->textHeight("x"));
    EXPECT_NEAR(paper->width(), 297, 0.01);
    EXPECT_NEAR(paper->height(), 210, 0.01);
    EXPECT_TRUE(paper->isPaper());
    EXPECT_NEAR(paper->pixelsPerMmX(), 1200 / 25.4, 1e-9);
}

TEST(QtCanvas, PdfSmokeTest) {
    TempDir dir;
    const QString path = QString::fromStdString((dir.path() / "drawing.pdf").string());
    drawOnPortraitPdf(path, drawSample);
    expectOneA4Sheet(readPdfFacts(path), false, 2000);

    // The same page painted as an image is not blank and has ink where the frame runs.
    const QImage page = portraitPageImage(drawSample);
    // Setting the variable to a file name keeps the page for a look by eye; the checks are the
    // same with or without it.
    if (qEnvironmentVariableIsSet("VELK_SAVE_SAMPLE")) {
        page.save(qEnvironmentVariable("VELK_SAVE_SAMPLE"));
    }
    EXPECT_GT(inkedPixels(page), 1000);
    // At 3.78 pixels per mm, 30 mm is row 113 and 100 mm is column 378: a point on the top line of
    // the frame, which runs from x = 30 to x = 170 mm.
    const int frameY = static_cast<int>(30 * QtCanvas::kScreenPixelsPerMm);
    EXPECT_LT(qGray(page.pixel(static_cast<int>(100 * QtCanvas::kScreenPixelsPerMm), frameY)), 128);
}

TEST(QtCanvas, SvgDrawing) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // QSvgGenerator completes its document when painting ends, so the canvas and the generator
        // have to be gone before the buffer is read.
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        QtCanvas::setUpSvg(generator, 180, 130);
        auto canvas = QtCanvas::onSvg(generator, 180, 130);
        drawSample(*canvas);
    }
    const QByteArray svg = buffer.data();
    EXPECT_TRUE(svg.contains("<svg"));
    // Qt decides which element a stroke becomes, so one of the three is enough.
    EXPECT_TRUE(svg.contains("<polyline") || svg.contains("<path") || svg.contains("<line"));
}

TEST(PictureBox, KeepsItsDrawingAndMeasuresInTwips) {
    qtplatform::PictureBox box;
    box.resize(605, 300);
    // 605 pixels of 15 twips make 9075 twips, and at 56.7 twips per mm that is 160.05 mm. The
    // unrounded 1440 / 25.4 twips per mm would give 160.07 mm and miss the tolerance below.
    EXPECT_EQ(box.widthTwips(), 9075);
    {
        auto canvas = box.canvas();
        EXPECT_NEAR(canvas->width(), 160.05, 0.005);
        // 90 mm are about 340 pixels, well over the 100 asked for before and after the resize.
        canvas->line(10, 10, 100, 10);
    }
    EXPECT_GT(inkedPixels(box.image()), 100);
    box.resize(700, 300); // a larger picture keeps what was drawn
    EXPECT_GT(inkedPixels(box.image()), 100);
}

namespace {

// Draws a frame whose axes are fitted to the data, then a curve, hatching and an arc in it. The
// margins come from the stored row G0 instead of a setFrame call as in drawSample.
void drawFittedFrame(Canvas& canvas) {
    FakeDrawingStore store;
    store.current = 1;
    store.addRow("G0", {{"ID", 1.0},
                        {"IDOBJEKT", 11.0},
                        {"OX", 1.0},
                        {"OY", 1.0},
                        {"RL", 15.0},
                        {"RR", 5.0},
                        {"RO", 5.0},
                        {"RU", 15.0}});
    platform::ScriptedDialogs dialogs;
    clsGRAFIK g(store, dialogs);
    g.EOBJEKT(&canvas);
    g.EXDL(20);
    g.EYDO(20);
    g.ELX(170);
    g.ELY(120);
    g.EBOXMIN(true);
    g.EBOXMAX(true);
    g.EBOYMIN(true);
    g.EBOYMAX(true);
    // The data handed to SKALEN run from 1 to 17 and from 0 to 9. Starting at 0, the 17 needs the
    // 20 of ELXDIFF, while the 9 fits into the 10 of ELYDIFF. ELXIT and ELXGIT have one entry for
    // each entry of ELXDIFF.
    g.ELXMIN({0, 5, 10, 15, 20});
    g.ELXDIFF({10, 20});
    g.ELXIT({5, 4});
    g.ELXGIT({5, 4});
    g.ELYMIN({0, 5, 10});
    g.ELYDIFF({10});
    g.ELYIT({5});
    g.ELYGIT({5});
    g.ETEXTX("x [m]");
    g.ETEXTY("{g,1}s [kN/m{c,178}]");
    g.SKALEN(-1, {1, 17}, {0, 9});
    g.LINIENEINSTELLUNGEN(0, 0.3, Color::rgb(0, 0, 255).toLong());
    // The two lists pair up by position, (1, 1), (5, 4) and so on to (17, 7.5), so they must stay
    // equally long.
    g.POLYGON({1, 5, 9, 13, 17}, {1, 4, 6, 7, 7.5}, 2, 3, 0, "Kurve", 0, 1);
    g.GELAENDESCHRAFFUR(2, 8, 0.5, 3, 0);
    g.KREIS(10, 5, 4, 0, 3.1415927 / 2, 1);
}

} // namespace

TEST(QtCanvas, PdfOfAFittedFrameWithPolylineHatchingAndArc) {
    TempDir dir;
    const QString path = QString::fromStdString((dir.path() / "frame.pdf").string());
    drawOnPortraitPdf(path, drawFittedFrame);
    const PdfFacts pdf = readPdfFacts(path);
    ASSERT_TRUE(pdf.readable);
    EXPECT_TRUE(pdf.isPdf);
    // An A4 sheet is 210 mm wide: 210 / 25.4 * 72 = 595.28 points.
    EXPECT_NEAR(pdf.widthPt, 595.28, 0.5);
    const QImage page = portraitPageImage(drawFittedFrame);
    if (qEnvironmentVariableIsSet("VELK_SAVE_FRAME")) {
        page.save(qEnvironmentVariable("VELK_SAVE_FRAME"));
    }
    EXPECT_GT(inkedPixels(page), 2000);
}

// The surfaces of pages drawn without a screen paint nothing but lay out exactly as an image of their size:
// the same size in mm, pixels per mm and text measures (legend boxes and table columns are stored from them).
TEST(QtUnseenCanvas, MeasuresAndSizesAsTheCanvasOnAnImageOfItsSize) {
    constexpr double kWidthMm = 123.4;
    constexpr double kHeightMm = 56.7;
    // Whole pixels change the size: 123.4 mm * 3.78 = 466.45 becomes 466 pixels, which are 123.28
    // mm again. The unseen canvas is therefore compared with the image's canvas and not with
    // kWidthMm; it has to round in the same way.
    QImage image(static_cast<int>(std::lround(kWidthMm * QtCanvas::kScreenPixelsPerMm)),
                 static_cast<int>(std::lround(kHeightMm * QtCanvas::kScreenPixelsPerMm)),
                 QImage::Format_RGB32);
    auto onImage = QtCanvas::onImage(image);
    qtplatform::QtUnseenCanvas unseen(kWidthMm, kHeightMm);
    EXPECT_DOUBLE_EQ(unseen.width(), onImage->width());
    EXPECT_DOUBLE_EQ(unseen.height(), onImage->height());
    EXPECT_DOUBLE_EQ(unseen.pixelsPerMmX(), onImage->pixelsPerMmX());
    EXPECT_FALSE(unseen.isPaper());
    for (const Font& font :
         {Font{"Arial", 8}, Font{"Arial", 12, true}, Font{"Times New Roman", 10, false, true}}) {
        onImage->setFont(font);
        unseen.setFont(font);
        // The empty text and the umlaut are edge cases of measuring: no glyph at all, and one
        // character of two bytes in UTF-8.
        for (const char* text : {"", "Gleitflächenbild", "0,123", "W"}) {
            EXPECT_DOUBLE_EQ(unseen.textWidth(text), onImage->textWidth(text)) << font.name << " " << text;
        }
        EXPECT_DOUBLE_EQ(unseen.textHeight("X"), onImage->textHeight("X")) << font.name;
    }
}
