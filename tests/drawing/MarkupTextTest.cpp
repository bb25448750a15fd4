// Brace-markup text: parsing, pieces, offsets, anchoring, visibility, number rewrite and turned text.
#include "FakeDrawingStore.h"

#include "drawing/BraceMarkup.h"
#include "drawing/FixedTextMetrics.h"
#include "drawing/RecordingCanvas.h"
#include "drawing/clsGRAFIK.h"
#include "platform/ScriptedDialogs.h"
#include "vb/Utf8.h"

#include <gtest/gtest.h>

#include <utility>

using namespace drawing;

namespace {

struct Fixture {
    FakeDrawingStore store;
    platform::ScriptedDialogs dialogs;
    RecordingCanvas canvas{200, 120};
    clsGRAFIK g{store, dialogs};
    Fixture() { g.EOBJEKT(&canvas); }
    double height(double size) { return FixedTextMetrics::height(Font{"Arial", size}); }
    double width(double size, const char* text) { return FixedTextMetrics::width(Font{"Arial", size}, text); }
};

} // namespace

TEST(BraceMarkup, ParsesPiecesGroupsAndStops) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces; // code:chars, plain pieces as ":chars"
        bool stopped;
    };
    const Case cases[] = {
        {"a{h,2}bc", {":a", "h:bc", ":"}, false},
        {"{c,176}C", {":", "c:\u00b0", ":C"}, false},
        {"{h,5}ab", {":", "h:ab", ":"}, false},
        {"abc{h", {":abc"}, true},
        {"{g,1}a{t,1}1", {":", "g:a", ":", "t:1", ":"}, false},
        {"x{s,1}3y", {":x", "s:3", ":y"}, false},
        {"{c,128}", {":", "c:\u20ac", ":"}, false},
    };
    for (const Case& c : cases) {
        const ParsedMarkup p = BraceMarkup::parse(c.text);
        std::vector<std::string> got;
        for (const auto& piece : p.pieces) {
            got.push_back((piece.plain ? std::string() : piece.code) + ":" + vb::toUtf8(piece.chars));
        }
        EXPECT_EQ(got, c.pieces) << c.text;
        EXPECT_EQ(p.stopped, c.stopped) << c.text;
        EXPECT_FALSE(p.error) << c.text;
    }
}

TEST(BraceMarkup, MalformedGroupsAreErrors) {
    EXPECT_EQ(BraceMarkup::parse("a{h,2bc").error->number, 5);   // no "}"
    EXPECT_EQ(BraceMarkup::parse("a{h,x}bc").error->number, 13); // count not a number
    EXPECT_EQ(BraceMarkup::parse("{c,300}").error->number, 5);   // code above 255
}

TEST(BraceMarkup, PlainTextShowsGroupsAsTheirCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"Spalte {g,1}Dl", "Spalte Δl"},
        {"{g,1}d'{t,1}s [°]", "δ's [°]"}, // a lowered piece leaves the Greek font
        {"K{t,1}a{gt,1}g", "Kaγ"},        // lowered Greek
        {"{c,176}C", "°C"},               // a coded character
        {"{g,2}ab{x,1}c", "αβc"},         // an unknown code keeps the plain font before it
        {"plain", "plain"},
        {"ab{h,2", "ab{h,2"}, // malformed: as measured
    };
    for (const auto& [markup, plain] : cases) {
        EXPECT_EQ(BraceMarkup::plainText(markup), plain) << markup;
    }
}

TEST(BraceMarkup, MeasuringTextAndNumberRewrite) {
    EXPECT_EQ(BraceMarkup::measuringText("a{h,2}bc"), "abc");
    EXPECT_EQ(BraceMarkup::measuringText("{c,176}C"), "C");
    EXPECT_EQ(BraceMarkup::measuringText("ab{h,2"), "ab{h,2");
    EXPECT_EQ(BraceMarkup::rewriteNumber("1.5E-03"), "1.5*10{h,3}-03");
    EXPECT_EQ(BraceMarkup::rewriteNumber("2e5"), "2*10{h,1}5");
    EXPECT_EQ(BraceMarkup::rewriteNumber("-1,25E+12"), "-1,25*10{h,3}+12");
    EXPECT_FALSE(BraceMarkup::rewriteNumber("E5"));
    EXPECT_FALSE(BraceMarkup::rewriteNumber("12.5"));
    EXPECT_FALSE(BraceMarkup::rewriteNumber("1.5E-03 m"));
}

TEST(clsGRAFIK_TEXT, RaisedReducedPieces) {
    Fixture f;
    f.g.TEXT(10, 20, "a{h,2}bc");
    const auto t = f.canvas.ops("text");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].str(), "text 10.00 20.00 \"a\" | Arial 8.25 #000000");
    // "bc" in the reduced font (7 pt, shown 6.75), a quarter of its height higher, after "a".
    EXPECT_EQ(t[1].text, "bc");
    EXPECT_NEAR(t[1].values[0], 10 + f.width(8.25, "a"), 0.006);
    EXPECT_NEAR(t[1].values[1], 20 - 0.25 * f.height(6.75), 0.006);
    EXPECT_NE(t[1].style.find("Arial 6.75"), std::string::npos);
    // The surface ends with its base font.
    EXPECT_DOUBLE_EQ(f.canvas.font().size, 8.25);
}

TEST(clsGRAFIK_TEXT, GreekLoweredAndCodedCharacters) {
    Fixture f;
    f.g.TEXT(10, 20, "{g,1}a{t,1}1");
    auto t = f.canvas.ops("text");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "\u03b1");
    EXPECT_NE(t[0].style.find("Arial 8.25"), std::string::npos); // drawn in the ordinary font
    EXPECT_NEAR(t[0].values[1], 20 - 0.1 * f.height(8.25), 0.006);
    EXPECT_EQ(t[1].text, "1");
    EXPECT_NEAR(t[1].values[1], 20 + 0.35 * f.height(6.75), 0.006);

    Fixture c;
    c.g.TEXT(10, 20, "{c,176}C");
    t = c.canvas.ops("text");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "\u00b0");
    EXPECT_EQ(t[1].text, "C");
    EXPECT_NEAR(t[1].values[0], 10 + c.width(8.25, "\u00b0"), 0.006);
}

TEST(clsGRAFIK_TEXT, StopsAtAGroupWithoutComma) {
    Fixture f;
    f.g.TEXT(10, 20, "abc{h");
    ASSERT_EQ(f.canvas.ops("text").size(), 1u);
    EXPECT_EQ(f.canvas.ops("text")[0].text, "abc");
    EXPECT_TRUE(f.dialogs.shown().empty());
}

TEST(clsGRAFIK_TEXT, MalformedMarkupShowsTheTextBox) {
    Fixture f;
    f.dialogs.expectMessage("13", platform::MsgResult::Ok);
    f.g.TEXT(10, 20, "ab{h,x}c");
    EXPECT_EQ(f.dialogs.shown().at(0).title, "Text");
    EXPECT_EQ(f.canvas.ops("text").size(), 1u); // "ab" before the bad group stays
}

TEST(clsGRAFIK_TEXT, OtherCodesKeepThePreviousFont) {
    Fixture f;
    f.g.TEXT(10, 20, "{G,1}a");
    const auto t = f.canvas.ops("text");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].str(), "text 10.00 20.00 \"a\" | Arial 8.25 #000000");
}

TEST(clsGRAFIK_TEXT, PointSymbolGroup) {
    Fixture f;
    f.g.TEXT(10, 20, "x{s,1}3y");
    const auto circles = f.canvas.ops("circle");
    ASSERT_EQ(circles.size(), 1u);
    const double h = f.height(8.25);
    EXPECT_NEAR(circles[0].values[0], 10 + f.width(8.25, "x") + 0.5, 0.006);
    EXPECT_NEAR(circles[0].values[1], 20 + 0.5 * h, 0.006);
    EXPECT_NE(circles[0].style.find("fill0"), std::string::npos);
    const auto t = f.canvas.ops("text");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_NEAR(t[1].values[0], 10 + f.width(8.25, "x3"), 0.006);
    EXPECT_EQ(f.canvas.fillStyle(), FillStyle::Transparent);
    EXPECT_EQ(f.canvas.fillColor(), kWhite);
}

TEST(clsGRAFIK_TEXT, NumberRewrite) {
    Fixture f;
    f.g.TEXT(10, 20, "1.5E-03");
    const auto t = f.canvas.ops("text");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "1.5*10");
    EXPECT_EQ(t[1].text, "-03");
    // Raised by a quarter of its height in the reduced font, right after the mantissa.
    EXPECT_NEAR(t[1].values[0], 10 + f.width(8.25, "1.5*10"), 0.006);
    EXPECT_NEAR(t[1].values[1], 20 - 0.25 * f.height(6.75), 0.006);
    EXPECT_NE(t[1].style.find("Arial 6.75"), std::string::npos);
    Fixture g;
    g.g.TEXT(10, 20, "E5");
    EXPECT_EQ(g.canvas.ops("text").at(0).text, "E5");
}

TEST(clsGRAFIK_TEXT, AnchoringAndVisibility) {
    // Device mm (KO 0): the window is the drawing widened by 1 mm, narrowed by the text's extent.
    Fixture f;
    const double w = f.width(8.25, "Mitte");
    const double h = f.height(8.25);
    f.g.TEXT(100, 50, "Mitte", 0, 0, 1, 1);
    auto t = f.canvas.ops("text");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0].values[0], 100 - w / 2, 0.006);
    EXPECT_NEAR(t[0].values[1], 50 - h / 2, 0.006);

    struct Case {
        double x;
        int arx;
        bool drawn;
    };
    // Left bound -1, right bound 201.
    for (const Case& c :
         {Case{-0.5, 0, true}, Case{-1, 0, false}, Case{201 - w - 0.01, 0, true},
          Case{201 - w + 0.01, 0, false}, Case{-1 + w / 2 + 0.01, 1, true}, Case{-1 + w / 2 - 0.01, 1, false},
          Case{w - 0.99, 2, true}, Case{w - 1.01, 2, false}}) {
        Fixture v;
        v.g.TEXT(c.x, 50, "Mitte", 0, 0, c.arx, 0);
        EXPECT_EQ(v.canvas.ops("text").size(), c.drawn ? 1u : 0u) << c.x << " arx " << c.arx;
    }
}

TEST(clsGRAFIK_TEXT, WorldCoordinatesUseThePlotAreaWidenedByOneMillimetre) {
    Fixture f;
    f.g.ELX(170);
    f.g.ELY(100);
    clsGRAFIK::Frame fr;
    fr.OX = fr.OY = 1;
    fr.RL = fr.RR = fr.RO = fr.RU = 10;
    fr.MX = fr.MY = 1;
    fr.XMAX = 150;
    fr.YMAX = 80;
    f.g.setFrame(fr);
    f.g.TEXT(-0.5, 40, "a", 1); // anchor 0.5 mm left of the plot area
    EXPECT_EQ(f.canvas.ops("text").size(), 1u);
    f.g.TEXT(-1.5, 40, "a", 1);
    EXPECT_EQ(f.canvas.ops("text").size(), 1u);
}

TEST(clsGRAFIK_TEXT, TurnedPiecesRunAlongTheAngle) {
    Fixture f;
    f.g.TEXT(50, 80, "ab{h,1}c", 0, 90);
    const auto t = f.canvas.ops("rtext");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].str(), "rtext 50.00 80.00 90 3.44 \"ab\" | Arial 8.25 #000000");
    // Upward: y decreases by the width of "ab"; the raised piece moves left (up in its own frame).
    EXPECT_NEAR(t[1].values[1], 80 - f.width(8.25, "ab"), 0.006);
    EXPECT_NEAR(t[1].values[0], 50 - 0.25 * f.height(6.75), 0.006);
    EXPECT_EQ(t[1].values[2], 90);
    EXPECT_DOUBLE_EQ(f.canvas.font().size, 8.25);
    EXPECT_TRUE(f.canvas.fontTransparent());
}

TEST(BraceMarkup, PoliciesOfTheOtherCallers) {
    RecordingCanvas canvas(100, 100);
    MarkupFontSet fonts;
    canvas.setFont(Font{"Arial", 10});
    fonts.build(canvas.font());
    // Header/footer: Greek not raised, no symbols, no number rewrite.
    EXPECT_TRUE(BraceMarkup::drawAligned(canvas, fonts, MarkupPolicy::headerFooter(false), "{g,1}a{s,1}3 1E5",
                                         10, 10, 0, 0));
    const auto t = canvas.ops("text");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].text, "\u03b1");
    EXPECT_DOUBLE_EQ(t[0].values[1], 10);
    EXPECT_EQ(t[1].text, "3");
    EXPECT_EQ(t[2].text, " 1E5");
    EXPECT_TRUE(canvas.ops("circle").empty());
}
