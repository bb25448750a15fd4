/*
 * Checks the colour conversions, the rounding of font sizes and pen widths, and the output of the
 * recording canvas. RecordingCanvas keeps drawing calls as operations that dump() turns into text
 * and ops() returns by kind, so results are compared as strings or numbers instead of pixels.
 * Colour, font, pen width and current position are state that later calls use, so the order of
 * calls within a test matters.
 */
#include "drawing/Canvas.h"
#include "drawing/Color.h"
#include "drawing/FixedTextMetrics.h"
#include "drawing/RecordingCanvas.h"

#include <gtest/gtest.h>

using namespace drawing;

TEST(Color, PaletteAndLongColours) {
    EXPECT_EQ(Color::fromIndex(0).value(), kBlack);
    EXPECT_EQ(Color::fromIndex(4).value(), Color::rgb(128, 0, 0));
    EXPECT_EQ(Color::fromIndex(12).value(), Color::rgb(255, 0, 0));
    EXPECT_EQ(Color::fromIndex(15).value(), kWhite);
    EXPECT_FALSE(Color::fromIndex(16).ok());
    EXPECT_EQ(Color::fromIndex(-1).error().number, 5);
    EXPECT_EQ(Color::fromLong(255).hex(), "#ff0000");
    // Red sits in the lowest byte and blue in the third, so full blue is 255 * 65536 = 16711680,
    // while 255 alone is full red.
    EXPECT_EQ(Color::rgb(0, 0, 255).toLong(), 16711680);
}

TEST(Canvas, ReportedFontSizeIsTheNearestScreenPixelHeight) {
    // The sizes are whole pixels of 0.75 pt: 8 pt is 10.67 pixels, rounded to 11, which reads back
    // as 8.25.
    EXPECT_DOUBLE_EQ(Canvas::reportedFontSize(8), 8.25);
    EXPECT_DOUBLE_EQ(Canvas::reportedFontSize(10), 9.75);
    EXPECT_DOUBLE_EQ(Canvas::reportedFontSize(12), 12);
    EXPECT_DOUBLE_EQ(Canvas::reportedFontSize(7), 6.75);
}

TEST(Canvas, PenPixelsNeverBelowOne) {
    // 0.25 mm * 23.6 pixels per mm = 5.9, rounded to 6; the next case gives 0.378 and is raised to
    // 1.
    EXPECT_EQ(Canvas::penPixels(0.25, 23.6), 6);
    EXPECT_EQ(Canvas::penPixels(0.1, 3.78), 1);
    EXPECT_EQ(Canvas::penPixels(0, 3.78), 1);
}

TEST(RecordingCanvas, RecordsPrimitivesWithStyleAndMovesTheCurrentPosition) {
    RecordingCanvas c(100, 50);
    c.setForeColor(Color::rgb(255, 0, 0));
    c.setDrawWidth(0.5);
    c.line(1.004, 2, 3, 4.006);
    EXPECT_DOUBLE_EQ(c.currentX(), 3);
    c.setFont(Font{"Arial", 10, true});
    c.setCurrentPosition(10, 20);
    c.print("ab");
    EXPECT_NEAR(c.currentX(), 10 + FixedTextMetrics::width(c.font(), "ab"), 1e-12);
    c.arc(5, 5, 2, 0, 1.5707963);
    EXPECT_EQ(c.dump(), "line 1.00 2.00 3.00 4.01 | #ff0000 s0 2px\n"
                        "text 10.00 20.00 \"ab\" | Arial 9.75 b #ff0000\n"
                        "arc 5.00 5.00 2.00 0.0000 1.5708 | #ff0000 s0 2px fill1 #000000\n");
}

TEST(RecordingCanvas, MeasuresWithTheFixedArialTable) {
    RecordingCanvas c(100, 50);
    c.setFont(Font{"Arial", 12});
    // "Hi": 1479 + 455 units at 12 pt.
    EXPECT_NEAR(c.textWidth("Hi"), (1479.0 + 455.0) / 2048 * 12 * 25.4 / 72, 1e-9);
    EXPECT_NEAR(c.textHeight("x"), 2288.0 / 2048 * 12 * 25.4 / 72, 1e-9);
    // Non-ASCII characters are measured too (alpha, degree).
    EXPECT_GT(c.textWidth("\u03b1\u00b0"), 0);
}

TEST(RecordingCanvas, PrintsInABox) {
    RecordingCanvas c(100, 50);
    c.setFont(Font{"Arial", 12});
    const double w = c.textWidth("abc");
    const double h = c.textHeight("abc");
    c.printInBox(0, 0, 40, 10, "abc", HAlign::Right, VAlign::Middle);
    const auto t = c.ops("text").at(0);
    // Recorded values have two decimals, hence the tolerance of half a hundredth.
    EXPECT_NEAR(t.values[0], 40 - w, 0.005);
    EXPECT_NEAR(t.values[1], (10 - h) / 2, 0.005);
}
