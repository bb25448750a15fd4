// Drawing object: binding, pen and font, transformation, clipped lines, arrows and turned text.
#include "FakeDrawingStore.h"

#include "drawing/RecordingCanvas.h"
#include "drawing/clsGRAFIK.h"
#include "drawing/clsROTATOR.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace drawing;

namespace {

// Binds a 200 x 120 mm canvas to a new drawing object over an empty store. The object is declared
// last because it is built from store and dialogs, and is therefore destroyed first.
struct Fixture {
    FakeDrawingStore store;
    platform::ScriptedDialogs dialogs;
    RecordingCanvas canvas{200, 120};
    clsGRAFIK g{store, dialogs};
    Fixture() { g.EOBJEKT(&canvas); }
    // A frame whose plot area is [20, 150] x [0, 100] on a 170 x 100 drawing.
    void clipFrame() {
        // Replaces the size taken over from the canvas. With margins of 20 on both sides, 170 - 20
        // - 20 = 130 mm remain, which matches XMAX 130 at a scale of 1.
        g.ELX(170);
        g.ELY(100);
        clsGRAFIK::Frame f;
        f.OX = f.OY = 1;
        f.RL = 20;
        f.RR = 20;
        f.MX = f.MY = 1;
        f.XMAX = 130;
        f.YMAX = 100;
        g.setFrame(f);
    }
};

} // namespace

TEST(clsGRAFIK, CreationTakesTheCurrentDataSetAndHoldsLargeIds) {
    FakeDrawingStore store;
    platform::ScriptedDialogs dialogs;
    clsGRAFIK none(store, dialogs);
    EXPECT_EQ(none.EID(), 0);
    EXPECT_EQ(none.EIDOBJEKT(), 11);
    EXPECT_EQ(none.ESKZX(), "####0");
    // The data set is taken at creation, so current has to change before the second object is
    // built.
    store.current = 40000; // above the 16-bit range
    clsGRAFIK big(store, dialogs);
    EXPECT_EQ(big.EID(), 40000);
}

TEST(clsGRAFIK, BindingAPictureSetsSizeTablesAndDefaultFont) {
    FakeDrawingStore store;
    platform::ScriptedDialogs dialogs;
    // The expected sizes follow from 56.7 twips per millimetre: 9075 / 56.7 = 160.05 and 4536 /
    // 56.7 = 80.
    auto canvas = RecordingCanvas::fromTwips(9075, 4536);
    clsGRAFIK g(store, dialogs);
    g.SCHRIFTEINSTELLUNGEN("Times New Roman", 14);
    g.EOBJEKT(&canvas);
    EXPECT_NEAR(g.ELX(), 160.05, 0.005);
    EXPECT_NEAR(g.ELY(), 80.0, 0.005);
    ASSERT_EQ(g.ELXMIN().size(), 2u);
    EXPECT_EQ(g.ELXMIN()[0], 0);
    EXPECT_NEAR(g.ELXMIN()[1], 160.05, 0.005);
    EXPECT_EQ(g.ELXDIFF().size(), 1u);
    EXPECT_EQ(g.ELXIT(), clsGRAFIK::Table{1});
    EXPECT_EQ(g.ELXGIT(), clsGRAFIK::Table{0});
    EXPECT_EQ(g.ELXZL(), clsGRAFIK::Table{0});
    // Binding discards the earlier font: Arial 8, reported 8.25; the reduced slots have 7.
    EXPECT_EQ(canvas.font().name, "Arial");
    EXPECT_DOUBLE_EQ(canvas.font().size, 8.25);
    EXPECT_EQ(g.fontSet().slot(3).name, "Symbol");
    EXPECT_EQ(g.fontSet().slot(4).size, 7);
    EXPECT_EQ(g.fontSet().slot(5).size, 7);
    EXPECT_EQ(g.fontSet().slot(5).name, "Symbol");

    // Setting ELXGIT carries its table over to ELXZL, so a different ELXZL is set afterwards.
    g.ELXGIT({0, 1, 2});
    EXPECT_EQ(g.ELXZL(), (clsGRAFIK::Table{0, 1, 2}));
    g.ELXZL({3});
    EXPECT_EQ(g.ELXZL(), clsGRAFIK::Table{3});
}

TEST(clsGRAFIK, FontSettings) {
    Fixture f;
    // The empty name gives Arial. The flags are bold, underline, italic, whereas Font lists italic
    // before underline, so the first and third flag end up side by side in the expected value.
    f.g.SCHRIFTEINSTELLUNGEN("", 12, true, false, true, -2147483643);
    EXPECT_EQ(f.canvas.font(), (Font{"Arial", 12, true, true, false, false}));
    EXPECT_EQ(f.canvas.foreColor(), kBlack);
    f.g.SCHRIFTEINSTELLUNGEN("Arial", 10, false, true, false, 255);
    EXPECT_TRUE(f.canvas.font().underline);
    EXPECT_EQ(f.canvas.foreColor(), Color::rgb(255, 0, 0));
}

TEST(clsGRAFIK, PenWidthInWholePixelsNeverBelowOne) {
    struct Case {
        double pxPerMm;
        int style;
        double width;
        int pixels;
    };
    // The third case has width 0 and still gets one pixel; the last gives 1.0 * 3.78 = 3.78,
    // rounded to 4.
    for (const Case& c :
         {Case{23.6, 0, 0.25, 6}, Case{3.78, 0, 0.1, 1}, Case{3.78, 2, 0, 1}, Case{3.78, 1, 1.0, 4}}) {
        FakeDrawingStore store;
        platform::ScriptedDialogs dialogs;
        RecordingCanvas canvas(100, 100, c.pxPerMm, c.pxPerMm);
        clsGRAFIK g(store, dialogs);
        g.EOBJEKT(&canvas);
        g.LINIENEINSTELLUNGEN(c.style, c.width, Color::rgb(0, 0, 128).toLong());
        EXPECT_EQ(canvas.drawWidthPixels(), c.pixels) << c.width << " mm at " << c.pxPerMm;
        EXPECT_EQ(static_cast<int>(canvas.drawStyle()), c.style);
        EXPECT_EQ(canvas.foreColor(), Color::rgb(0, 0, 128));
        EXPECT_TRUE(dialogs.shown().empty()); // no error box, also below one pixel
    }
}

TEST(clsGRAFIK, TransformationAndItsInverse) {
    struct Case {
        int OX, OY;
        double X, Y, XP, YP;
    };
    // Case one: X is 20 + 10 / 0.5 = 40 and Y is 10 + (10 - 0) / 0.5 = 30, as paper Y grows
    // downwards. With OX -1 the X axis runs from the other end: 20 + (100 - 10) / 0.5 = 200. With
    // OY -1, Y grows with the paper: 10 + 10 / 0.5 = 30.
    for (const Case& c :
         {Case{1, 1, 10, 0, 40, 30}, Case{-1, 1, 10, 0, 200, 30}, Case{1, -1, 10, 10, 40, 30}}) {
        Fixture f;
        clsGRAFIK::Frame fr;
        fr.OX = c.OX;
        fr.OY = c.OY;
        fr.RL = 20;
        fr.RO = 10;
        fr.XMIN = 0;
        fr.XMAX = 100;
        fr.YMIN = 0;
        fr.YMAX = 10;
        fr.MX = 0.5;
        fr.MY = 0.5;
        f.g.setFrame(fr);
        double xp = 0, yp = 0;
        ASSERT_TRUE(f.g.KOORDTRANS(c.X, c.Y, xp, yp));
        EXPECT_DOUBLE_EQ(xp, c.XP);
        EXPECT_DOUBLE_EQ(yp, c.YP);
        double x = 0, y = 0;
        ASSERT_TRUE(f.g.KOORDTRANSINV(xp, yp, x, y));
        EXPECT_DOUBLE_EQ(x, c.X);
        EXPECT_DOUBLE_EQ(y, c.Y);
    }
}

TEST(clsGRAFIK, TransformationWithoutScalesShowsItsBox) {
    Fixture f;
    // The single call below shows the box twice, so two answers are queued; pending() at the end
    // proves that both were used.
    f.dialogs.expectMessage("11", platform::MsgResult::Ok).expectMessage("11", platform::MsgResult::Ok);
    double xp = 7, yp = 8;
    EXPECT_FALSE(f.g.KOORDTRANS(1, 1, xp, yp));
    EXPECT_EQ(f.dialogs.shown().at(0).title, "Koordinatentransformation");
    EXPECT_EQ(f.dialogs.pending(), 0u);
}

TEST(clsGRAFIK, LinesAreClippedAtThePlotArea) {
    struct Case {
        double x1, y1, x2, y2;
        const char* drawn; // "" = nothing
    };
    // The first line rises 70 over 190 mm, so it meets x = 20 at 10 + 10 * 70 / 190 = 13.68 and x
    // = 150 at 61.58. Its reversed twin gives the same stroke, because strokes are drawn from
    // their left end. The third line reaches x = 20 only at y = -5, already outside the plot area.
    // Vertical strokes start at the larger y.
    const Case cases[] = {{10, 10, 200, 80, "line 20.00 13.68 150.00 61.58"},
                          {200, 80, 10, 10, "line 20.00 13.68 150.00 61.58"},
                          {10, 5, 30, -15, ""},                               // passes outside a corner
                          {5, 10, 15, 90, ""},                                // both left
                          {50, -10, 50, 120, "line 50.00 100.00 50.00 0.00"}, // vertical
                          {0, 40, 300, 40, "line 20.00 40.00 150.00 40.00"},  // horizontal
                          {30, 30, 30, 30, "line 30.00 30.00 30.00 30.00"},   // a dot
                          {20, 10, 20, 90, "line 20.00 90.00 20.00 10.00"},   // on the border
                          {60, 50, 100, -50, "line 60.00 50.00 80.00 0.00"},  // leaves through the top
                          {100, 150, 140, 50, "line 120.00 100.00 140.00 50.00"}};
    for (const Case& c : cases) {
        // A new fixture for each case keeps earlier strokes out of the recording.
        Fixture f;
        f.clipFrame();
        f.g.LINIE(c.x1, c.y1, c.x2, c.y2);
        const auto lines = f.canvas.geometry("line");
        if (*c.drawn == 0) {
            EXPECT_TRUE(lines.empty()) << c.x1 << "," << c.y1;
        } else {
            ASSERT_EQ(lines.size(), 1u) << c.x1 << "," << c.y1;
            EXPECT_EQ(lines[0], c.drawn);
        }
    }
}

TEST(clsGRAFIK, FilledBoxIsCutToTheWindowAndWholeDrawing) {
    Fixture f;
    f.clipFrame();
    // The plot area limits this box: the left edge moves from 10 to 20 and the lower one from 120
    // to 100. With the last argument 1, the next box may lie outside the plot area and is cut only
    // at the edge of the drawing, from -5 to 0.
    f.g.LINIE(10, 90, 60, 120, Color::rgb(255, 0, 0));
    f.g.LINIE(-5, -5, 5, 5, Color::rgb(0, 255, 0), 1);
    EXPECT_EQ(f.canvas.dump(), "fbox 20.00 90.00 60.00 100.00 | #ff0000\n"
                               "fbox 0.00 0.00 5.00 5.00 | #00ff00\n");
}

TEST(clsGRAFIK, ArrowHeads) {
    Fixture f;
    f.clipFrame();
    // The barbs lie 2.5 * cos 15° = 2.415 mm behind the tip, at x = 37.585, and 2.5 * sin 15° =
    // 0.647 mm to either side of the shaft.
    f.g.PFEIL(30, 50, 40, 50);
    auto lines = f.canvas.ops("line");
    ASSERT_EQ(lines.size(), 3u);
    // Tip to the barbs at 2.5 mm, 15 degrees off the shaft.
    EXPECT_NEAR(lines[0].values[0], 37.585, 0.006);
    EXPECT_NEAR(std::abs(lines[0].values[1] - 50), 0.647, 0.006);
    EXPECT_NEAR(lines[1].values[0], 37.585, 0.006);
    // The barbs mirror each other about y = 50, so their heights add up to 100 whichever is drawn
    // first.
    EXPECT_NEAR(lines[0].values[1] + lines[1].values[1], 100, 0.011);

    Fixture g;
    g.clipFrame();
    g.g.PFEIL(30, 50, 34, 50); // 4 mm: a 2 mm head
    auto head = g.canvas.ops("line");
    // 0.017453292 turns degrees into radians; the barb is 2 * cos 15° = 1.932 mm behind the tip.
    EXPECT_NEAR(34 - head[0].values[0], 2 * std::cos(15 * 0.017453292), 0.006);
}

namespace {

// Keeps the strokes unrounded, for checks finer than the recording's 0.01 mm.
class ExactLines : public RecordingCanvas {
public:
    using RecordingCanvas::RecordingCanvas;
    std::vector<std::array<double, 4>> strokes;

protected:
    // Stores the exact ends first, then passes the stroke on so that the normal recording still
    // works.
    void drawLine(double x1, double y1, double x2, double y2) override {
        strokes.push_back({x1, y1, x2, y2});
        RecordingCanvas::drawLine(x1, y1, x2, y2);
    }
};

} // namespace

TEST(clsGRAFIK, ArrowBarbsExact) {
    FakeDrawingStore store;
    platform::ScriptedDialogs dialogs;
    ExactLines canvas(100, 100);
    clsGRAFIK g(store, dialogs);
    g.EOBJEKT(&canvas);
    clsGRAFIK::Frame fr;
    fr.RO = -50; // plot area reaching above 0 so nothing is cut
    fr.RU = -50;
    fr.RL = -50;
    g.setFrame(fr);
    g.PFEIL(0, 0, 10, 0);
    // The head is a triangle of two barbs and a closing stroke; PFEIL draws no shaft of its own.
    ASSERT_EQ(canvas.strokes.size(), 3u);
    // Each stroke runs from its left end: the barb, then the tip; then barb to barb.
    EXPECT_NEAR(canvas.strokes[0][0], 7.585, 0.001);
    EXPECT_NEAR(canvas.strokes[0][1], -0.647, 0.001);
    EXPECT_NEAR(canvas.strokes[1][0], 7.585, 0.001);
    EXPECT_NEAR(canvas.strokes[1][1], 0.647, 0.001);
    for (int k = 0; k < 2; ++k) {
        // The tip is compared for equality because it is the given end point, not a calculated
        // one.
        EXPECT_EQ(canvas.strokes[static_cast<std::size_t>(k)][2], 10);
        EXPECT_EQ(canvas.strokes[static_cast<std::size_t>(k)][3], 0);
    }

    // On a 4 mm segment the head is 2 mm long.
    canvas.strokes.clear();
    g.PFEIL(0, 0, 4, 0);
    ASSERT_EQ(canvas.strokes.size(), 3u);
    for (int k = 0; k < 2; ++k) {
        const auto& s = canvas.strokes[static_cast<std::size_t>(k)];
        // The distance from barb to tip is the length of the head, whatever its direction.
        EXPECT_NEAR(std::hypot(s[2] - s[0], s[3] - s[1]), 2, 1e-6);
    }
}

TEST(clsGRAFIK, DirectionAngleAndLogarithm) {
    constexpr double pi = 3.1415927;
    EXPECT_NEAR(clsGRAFIK::RICHTUNGSWINKEL(0, 0, 0, 5), pi / 2, 1e-7);
    EXPECT_NEAR(clsGRAFIK::RICHTUNGSWINKEL(0, 0, -1, 0), pi, 1e-7);
    // Angles run from 0 up to a full turn, so this direction gives 7 * pi / 4 and not the -pi / 4
    // that atan2 would return. Two equal points have no direction and give 0.
    EXPECT_NEAR(clsGRAFIK::RICHTUNGSWINKEL(0, 0, 1, -1), 7 * pi / 4, 1e-6);
    EXPECT_NEAR(clsGRAFIK::RICHTUNGSWINKEL(0, 0, -1, -1), 5 * pi / 4, 1e-6);
    EXPECT_EQ(clsGRAFIK::RICHTUNGSWINKEL(3, 3, 3, 3), 0);
    EXPECT_NEAR(clsGRAFIK::LOG10(1000), 3, 1e-12);
    // Zero and negative input give 0 instead of the infinity or NaN of std::log10.
    EXPECT_EQ(clsGRAFIK::LOG10(0), 0);
    EXPECT_EQ(clsGRAFIK::LOG10(-5), 0);
}

TEST(clsGRAFIK, LinearInterpolationGuardsAVerticalLine) {
    Fixture f;
    // The arguments are the two X values, the X sought and then the two Y values: 5 lies halfway
    // from 0 to 10, so the result is halfway from 0 to 20.
    EXPECT_DOUBLE_EQ(f.g.LININT(0, 10, 5, 0, 20), 10);
    f.dialogs.expectMessage("Division durch Null!", platform::MsgResult::Ok, true);
    // Equal X values would divide by zero; the message is shown and 0 returned instead.
    EXPECT_EQ(f.g.LININT(3, 3, 5, 0, 20), 0);
    EXPECT_EQ(f.dialogs.shown().at(0).title, "LININT");
}

TEST(clsROTATOR, FontHeightAndPixelPositions) {
    // These heights exceed the plain conversion, 10 * 96 / 72 = 13.3 and 10 * 600 / 72 = 83.3
    // pixels. They do not grow in step with the resolution either: 15 * 600 / 96 would be 93.75,
    // not 98.
    EXPECT_EQ(clsROTATOR::fontHeightPixels(96, 10), 15);
    EXPECT_EQ(clsROTATOR::fontHeightPixels(600, 10), 98);
    RecordingCanvas canvas(100, 100, 3.78, 3.78);
    clsROTATOR r;
    // The device must be set first, as the positions depend on its resolution: 50 * 3.78 = 189,
    // and 20 * 3.78 = 75.6 is rounded to 76.
    r.Device(&canvas);
    EXPECT_EQ(r.PIXELX(50), 189);
    EXPECT_EQ(r.PIXELY(20), 76);
}
