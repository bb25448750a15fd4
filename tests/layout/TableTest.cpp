// Drawn tables: blocks, frames, merged header cells, the body-row window on screen and paper, cell formats
// and alignment, legend symbols, statistics, caption and footnote.
#include "drawing/FakeScrollBar.h"

#include "drawing/FixedTextMetrics.h"
#include "drawing/RecordingCanvas.h"
#include "layout/clsTABELLE.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <cmath>

using drawing::Font;
using drawing::RecordingCanvas;
using layout::CellValue;
using layout::clsTABELLE;
using layout::TableBlock;

namespace {

constexpr double kFontSize = 8.25; // Arial 8 as the surface reports it

double textWidth(const char* text) {
    return drawing::FixedTextMetrics::width(Font{"Arial", kFontSize}, text);
}
double textHeight() {
    return drawing::FixedTextMetrics::height(Font{"Arial", kFontSize});
}

struct Fixture {
    platform::ScriptedDialogs dialogs;
    RecordingCanvas canvas{200, 100};
    FakeScrollBar bar;
    clsTABELLE t;

    explicit Fixture(char decimalSign = '.') : t(dialogs, decimalSign) {
        t.EOBJEKT(&canvas, "picBILD31");
        t.ERO(7);
        t.ERU(2);
        t.ERZ(1.5);
        t.EZA(1);
        t.EZH(3.5);
    }
    // A 100 × 60 mm picture with the scroll bar (hidden until a table needs it).
    void smallPictureWithBar() {
        canvas = RecordingCanvas(100, 60);
        t.EOBJEKT(&canvas);
        t.EYBALKEN(&bar);
    }
    // Columns of the given widths, each with a single line after it, centred, without a picture.
    void columns(std::vector<double> widths) {
        const std::size_t n = widths.size();
        t.ELSB(std::move(widths));
        t.ELGIT(std::vector<int>(n, 1));
        t.ELA(std::vector<int>(n, 1));
        t.ELFORMAT(std::vector<std::string>(n, ""));
        t.LINIENEINSTELLUNGEN(0, 0, 0);
        t.SCHRIFTEINSTELLUNGEN("", 8);
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& op : canvas.ops("text")) {
            out.push_back(op.text);
        }
        return out;
    }
    const RecordingCanvas::Op* text(const std::string& s) const {
        static RecordingCanvas::Op found;
        for (const auto& op : canvas.ops("text")) {
            if (op.text == s) {
                found = op;
                return &found;
            }
        }
        return nullptr;
    }
};

// A body of one column holding 0, 1, ..., n - 1 as texts "r0", "r1", ...
TableBlock numberedRows(int n) {
    TableBlock x(1, static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r) {
        x(0, static_cast<std::size_t>(r)) = "r" + std::to_string(r);
    }
    return x;
}

} // namespace

TEST(Table, DecimalPointsOfAColumnEndAtThePicturesPointPosition) {
    // Picture "0.000" (length 5, "." at 2) in a 24 mm column: d = (12 - 1.5) * 0.5 / 5 = 1.05, so the point
    // ends 10.95 mm from the cell's left edge, in runs with either decimal sign.
    for (const char sign : {'.', ','}) {
        Fixture f(sign);
        f.columns({24});
        f.t.ELA({3});
        f.t.ELFORMAT({"0.000"});
        TableBlock body(1, 3);
        body(0, 0) = 1.5f;
        body(0, 1) = 123.25;
        ASSERT_TRUE(f.t.TABELLE(body, 1));
        const std::string s1 = sign == '.' ? "1.500" : "1,500";
        const std::string s2 = sign == '.' ? "123.250" : "123,250";
        ASSERT_EQ(f.texts(), (std::vector<std::string>{s1, s2})) << sign; // the empty third row stays blank
        // The recorded start is rounded to 0.01 mm, so 0.005 is the whole tolerance.
        const double cellLeft = 2.5;
        EXPECT_NEAR(f.text(s1)->values[0] + textWidth(sign == '.' ? "1." : "1,"), cellLeft + 10.95, 0.0051);
        EXPECT_NEAR(f.text(s2)->values[0] + textWidth(sign == '.' ? "123." : "123,"), cellLeft + 10.95,
                    0.0051);
    }
}

// Numbers too wide for the picture's place keep clear of the rules: the column's decimal signs move together
// as far as the widest text on either side needs, a millimetre inside the rule (the inner line of a double
// rule before the column stands 0.5 mm inside it); a column too narrow for them centres them. A number that
// rounds to zero shows no minus.
TEST(Table, DecimalSignsMoveTogetherToKeepTheNumbersClearOfTheRules) {
    struct Case {
        const char* what;
        double width;
        int ruleBefore; // the line after the first column
        const char* picture;
        std::vector<double> values;     // of the second column
        std::vector<const char*> texts; // as drawn
    };
    const std::vector<Case> cases = {
        // The net point tables' stresses: 19 mm, "0.0000".
        {"a four-digit value after a double rule",
         19,
         2,
         "0.0000",
         {12.3456, 1039.1377},
         {"12,3456", "1039,1377"}},
        {"a long fraction", 19, 1, "0.0000000", {1.2345678, 12.5}, {"1,2345678", "12,5000000"}},
        {"a negative zero", 19, 2, "#0.0000", {-0.00004, -2.5}, {"0,0000", "-2,5000"}},
        {"too narrow for both sides", 9, 1, "0.0000", {1039.1377, 0.5}, {"1039,1377", "0,5000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f(',');
        f.columns({10, c.width});
        f.t.ELGIT({c.ruleBefore, 1});
        f.t.ELA({1, 3});
        f.t.ELFORMAT({"", c.picture});
        TableBlock body(2, c.values.size());
        for (std::size_t r = 0; r < c.values.size(); ++r) {
            body(1, r) = c.values[r];
        }
        ASSERT_TRUE(f.t.TABELLE(body, 1));
        ASSERT_EQ(f.texts().size(), c.texts.size());
        const double cellLeft = 2.5 + 10;
        const double leftRule = cellLeft + (c.ruleBefore == 2 ? 0.5 : 0);
        const double rightRule = cellLeft + c.width;
        double signEnd = -1;
        for (const char* t : c.texts) {
            const auto* op = f.text(t);
            ASSERT_NE(op, nullptr) << t;
            const std::string text = t;
            const double end = op->values[0] + textWidth(text.substr(0, text.find(',') + 1).c_str());
            if (signEnd < 0) {
                signEnd = end;
            }
            EXPECT_NEAR(end, signEnd, 0.011) << t << ": the column's signs stand one above the other";
            if (c.width >= 10) {
                EXPECT_GE(op->values[0], leftRule + 1 - 0.006) << t;
                EXPECT_LE(op->values[0] + textWidth(t), rightRule - 1 + 0.006) << t;
            }
        }
        if (c.width < 10) {
            // Centred: as much room left of the widest integer part as right of the widest fraction.
            const double left = f.text("1039,1377")->values[0] - leftRule;
            const double right = rightRule - (f.text("0,5000")->values[0] + textWidth("0,5000"));
            EXPECT_NEAR(left, right, 0.011);
        }
    }
}

TEST(Table, CellAlignments) {
    struct Case {
        int code;
        std::string picture;
        double expectedLeft; // of the text "2.50" (or "2.5" without a picture) in a 20 mm cell at x 2.5
        const char* shown;
    };
    const double w = textWidth("2.50");
    const Case cases[] = {
        {0, "0.00", 2.5 + 1.5, "2.50"},
        {1, "0.00", 2.5 + 10 - w / 2, "2.50"},
        {2, "0.00", 2.5 + 20 - 1.5 - w, "2.50"},
        // Decimal alignment without a picture has no point position: right-aligned.
        {3, "", 2.5 + 20 - 1.5 - textWidth("2.5"), "2.5"},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.columns({20});
        f.t.ELA({c.code});
        f.t.ELFORMAT({c.picture});
        TableBlock body(1, 1);
        body(0, 0) = 2.5;
        ASSERT_TRUE(f.t.TABELLE(body, 1));
        ASSERT_EQ(f.texts(), std::vector<std::string>{c.shown}) << c.code;
        EXPECT_NEAR(f.text(c.shown)->values[0], c.expectedLeft, 0.011) << c.code;
        // Vertically centred 1 mm above the row bottom (origin 7 + 0.5 frame gap is not part of it).
        const double rowBottom = 7 + 1.5 + 3.5;
        EXPECT_NEAR(f.text(c.shown)->values[1], rowBottom - 1 - textHeight() / 2, 0.011) << c.code;
    }
    Fixture f;
    f.columns({20});
    f.t.ELA({4});
    TableBlock body(1, 1);
    body(0, 0) = 2.5;
    ASSERT_TRUE(f.t.TABELLE(body, 1));
    EXPECT_TRUE(f.texts().empty()); // an unknown alignment leaves the cell blank
}

TEST(Table, StatisticsOfTheBodyGoIntoTheStatisticsBlock) {
    Fixture f;
    f.columns({20, 20, 20, 20});
    f.t.ELMW({1, 1, 1, 0});
    f.t.ELFORMAT({"0.000", "0.000", "0.000", ""});
    TableBlock body(4, 3);
    const double a[] = {2, 4, 6};
    const double b[] = {1, 0, 3};  // a zero stops the column
    const double c[] = {-2, 1, 1}; // mean 0: no variation
    for (std::size_t r = 0; r < 3; ++r) {
        body(0, r) = a[r];
        body(1, r) = b[r];
        body(2, r) = c[r];
        body(3, r) = "label";
    }
    ASSERT_TRUE(f.t.TABELLE(body, 1));

    TableBlock stats(4, 3);
    stats(3, 0) = "Mittelwert";
    ASSERT_TRUE(f.t.TABELLE(stats, 2));
    EXPECT_EQ(stats(0, 0), CellValue(4.0f));
    EXPECT_EQ(stats(0, 1), CellValue(2.0f));
    EXPECT_EQ(stats(0, 2), CellValue(0.5f));
    for (std::size_t r = 0; r < 3; ++r) {
        EXPECT_EQ(stats(1, r), CellValue("-"));
    }
    EXPECT_EQ(stats(2, 0), CellValue(0.0f));
    EXPECT_NEAR(*stats(2, 1).toSingle('.'), std::sqrt(3.0), 1e-6);
    EXPECT_EQ(stats(2, 2), CellValue("-"));
    EXPECT_EQ(stats(3, 0), CellValue("Mittelwert")); // the caller's cells stay
    const auto shown = f.texts();
    for (const char* s : {"4.000", "2.000", "0.500", "-", "Mittelwert"}) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), s), shown.end()) << s;
    }

    // A block of two rows receives the mean and the deviation only.
    TableBlock two(1, 2);
    ASSERT_TRUE(f.t.TABELLE(two, 2));
    EXPECT_EQ(two(0, 0), CellValue(4.0f));
    EXPECT_EQ(two(0, 1), CellValue(2.0f));
}

TEST(Table, StatisticsOfOneValueAndOfEmptyCells) {
    Fixture f;
    f.columns({20, 20});
    f.t.ELMW({1, 1});
    TableBlock body(2, 1);
    body(0, 0) = 5.0; // column 1 stays Empty, which counts as 0
    ASSERT_TRUE(f.t.TABELLE(body, 1));
    TableBlock stats(2, 3);
    ASSERT_TRUE(f.t.TABELLE(stats, 2));
    EXPECT_EQ(stats(0, 0), CellValue(5.0f));
    EXPECT_EQ(stats(0, 1), CellValue(0.0f));
    EXPECT_EQ(stats(0, 2), CellValue(0.0f));
    EXPECT_EQ(stats(1, 0), CellValue("-"));
}

TEST(Table, StatisticsOfATextCellFailToTheCaller) {
    Fixture f;
    f.columns({20});
    f.t.ELMW({1});
    TableBlock body(1, 2);
    body(0, 0) = 1.0;
    body(0, 1) = "abc";
    const auto drawn = f.t.TABELLE(body, 1);
    ASSERT_FALSE(drawn);
    EXPECT_EQ(drawn.error().number, 13);
}

TEST(Table, StatisticsBlockWithoutABodyCallKeepsTheCallersCells) {
    Fixture f;
    f.columns({20});
    f.t.ELMW({1});
    TableBlock stats(1, 1);
    stats(0, 0) = "x";
    ASSERT_TRUE(f.t.TABELLE(stats, 2));
    EXPECT_EQ(stats(0, 0), CellValue("x"));
}

TEST(Table, CaptionAndFootnote) {
    Fixture f;
    f.columns({30});
    TableBlock header(1, 1);
    header(0, 0) = "Kopf";
    TableBlock body(1, 2);
    ASSERT_TRUE(f.t.TABELLE(header, 0));
    ASSERT_TRUE(f.t.TABELLE(body, 1));
    f.t.SCHRIFTEINSTELLUNGEN("Arial", 9);
    f.t.TITEL("Tabelle");
    f.t.FUSSNOTE("Fußnote");
    const double h9 = drawing::FixedTextMetrics::height(Font{"Arial", 9.0});
    // ERO 7 and ERZ 1.5: the caption's bottom 4 mm below the origin, its left end at the table's edge.
    const auto* caption = f.text("Tabelle");
    ASSERT_TRUE(caption);
    EXPECT_NEAR(caption->values[0], 2.5, 0.006);
    EXPECT_NEAR(caption->values[1] + h9, 4.0, 0.0051);
    // The footnote's top ERZ + 1.5 below header and body: 7 + 6.5 + 10 + 3.
    const auto* note = f.text("Fußnote");
    ASSERT_TRUE(note);
    EXPECT_NEAR(note->values[0], 4.0, 0.006);
    EXPECT_NEAR(note->values[1], 7 + 6.5 + 10 + 3, 0.006);
    EXPECT_DOUBLE_EQ(f.t.HOEHE(), 6.5 + 10);
}

// A cell raises a Greek letter by a tenth of its height, as the drawn tables always did; a note's line keeps
// it on the line with the letters beside it, in either form of the footnote.
TEST(Table, GreekLettersOfANoteStandOnItsLine) {
    Fixture f;
    f.columns({30});
    TableBlock body(1, 1);
    body(0, 0) = "x {g,1}D";
    ASSERT_TRUE(f.t.TABELLE(body, 1));
    // The top of the run `text`.
    const auto top = [&](const std::string& text) { return f.text(text)->values[1]; };
    EXPECT_LT(top("Δ"), top("x ") - 0.1) << "raised in the cell";
    f.canvas.reset();
    f.t.FUSSNOTE("y {g,1}D");
    EXPECT_DOUBLE_EQ(top("Δ"), top("y "));
    f.canvas.reset();
    f.t.FUSSNOTE(std::vector<std::string>{"z {g,1}D"});
    EXPECT_DOUBLE_EQ(top("Δ"), top("z "));
}

TEST(Table, StatisticsBlockSitsOneMillimetreBelowTheBodyAndTheFootnoteBelowIt) {
    Fixture f;
    f.columns({30});
    f.t.ELMW({1});
    f.t.ELFORMAT({"0.0"});
    TableBlock header(1, 1); // HH = 3 + 3.5
    TableBlock body(1, 2);   // HB = 3 + 3.5 + 3.5
    body(0, 0) = 1.0;
    body(0, 1) = 3.0;
    TableBlock stats(1, 3); // HS = 3 + 2 * 3.5 + 3.5
    ASSERT_TRUE(f.t.TABELLE(header, 0));
    ASSERT_TRUE(f.t.TABELLE(body, 1));
    f.canvas.reset();
    ASSERT_TRUE(f.t.TABELLE(stats, 2));
    // Inner frame from T + HH + HB + 1 = 24.5, 13.5 high; the outer frame 0.5 mm around it.
    EXPECT_EQ(f.canvas.geometry("box"),
              (std::vector<std::string>{"box 2.50 24.50 32.50 38.00", "box 2.00 24.00 33.00 38.50"}));
    // Rows end at T + HH + HB + ERZ + EZH + r * p: the mean's row at 28.5, centred 1 mm above it.
    ASSERT_EQ(f.texts(), (std::vector<std::string>{"2.0", "1.4", "0.7"}));
    EXPECT_NEAR(f.text("2.0")->values[1], 28.5 - 1 - textHeight() / 2, 0.0051);
    EXPECT_NEAR(f.text("0.7")->values[1], 28.5 + 7 - 1 - textHeight() / 2, 0.0051);
    // The footnote's top ERZ + 1.5 below all three blocks: 7 + 6.5 + 10 + 13.5 + 3.
    f.t.FUSSNOTE("Fußnote");
    EXPECT_NEAR(f.text("Fußnote")->values[1], 40, 0.0051);
    EXPECT_DOUBLE_EQ(f.t.HOEHE(), 6.5 + 10); // without the statistics block
}

TEST(Table, HeaderCellsMergeWhereTheLineIsLeftOut) {
    Fixture f;
    f.columns({10, 20, 30});
    f.t.ELGIT({1, 2, 1});
    f.t.ELGITLEER({2, 1});
    TableBlock header(3, 2);
    header(0, 0) = "A";
    header(1, 0) = "hidden";
    header(0, 1) = "B";
    header(2, 1) = "C";
    ASSERT_TRUE(f.t.TABELLE(header, 0));
    const double L = 2.5, T = 7, HH = 3 + 3.5 + 3.5;
    EXPECT_EQ(f.canvas.geometry("box"),
              (std::vector<std::string>{"box 2.50 7.00 62.50 17.00", "box 2.00 6.50 63.00 17.50"}));
    // The boundary after column 0 is open through both rows; after column 1 only through the first (a double
    // line from below that row).
    const double from = T + 3.5 * 1 + 1.5 + 1;
    EXPECT_EQ(f.canvas.geometry("line"),
              (std::vector<std::string>{"line 32.50 13.00 32.50 17.00", "line 33.00 13.00 33.00 17.00"}));
    EXPECT_DOUBLE_EQ(from, 13.0);
    // Row 0 is one cell over all three columns; row 1 merges columns 0 and 1.
    ASSERT_EQ(f.texts(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_NEAR(f.text("A")->values[0], L + 30 - textWidth("A") / 2, 0.011);
    EXPECT_NEAR(f.text("B")->values[0], L + 15 - textWidth("B") / 2, 0.011);
    EXPECT_NEAR(f.text("C")->values[0], L + 45 - textWidth("C") / 2, 0.011);
    // Text rows centred 1.5 mm above their bottoms.
    EXPECT_NEAR(f.text("B")->values[1], T + 1.5 + 3.5 + 3.5 - 1.5 - textHeight() / 2, 0.011);
    EXPECT_DOUBLE_EQ(HH, 10.0);
}

TEST(Table, HeaderMarkupIsCentredOnItsVisibleLetters) {
    Fixture f;
    f.columns({20});
    TableBlock header(1, 1);
    header(0, 0) = "{g,1}s{t,1}1";
    ASSERT_TRUE(f.t.TABELLE(header, 0));
    const auto ops = f.canvas.ops("text");
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].text, "\u03c3");                                     // Greek sigma
    EXPECT_NEAR(ops[0].values[0], 2.5 + 10 - textWidth("s1") / 2, 0.011); // measured without the groups
    EXPECT_EQ(ops[1].text, "1");
    EXPECT_NE(ops[1].style.find("Arial 6.75"), std::string::npos); // reduced: 8.25 / 1.175 made whole → 7 pt
    EXPECT_GT(ops[1].values[1], ops[0].values[1]);                 // lowered
}

TEST(Table, BodyFramesGridAndColumnsDrawn) {
    Fixture f;
    f.columns({10, 20, 30, 40});
    f.t.ELGIT({0, 2, 1, 1});
    TableBlock body(2, 2); // X has fewer columns than ELSB: only two are drawn, the table is 30 mm wide
    ASSERT_TRUE(f.t.TABELLE(body, 1));
    // Without a header the body's inner frame starts at T + 0.5.
    EXPECT_EQ(f.canvas.geometry("box"),
              (std::vector<std::string>{"box 2.50 7.50 32.50 17.50", "box 2.00 7.00 33.00 18.00"}));
    EXPECT_TRUE(f.canvas.geometry("line").empty()); // ELGIT(0) is 0

    Fixture g;
    g.columns({10, 20});
    TableBlock wide(3, 1); // more columns than ELSB: the third is not drawn
    wide(0, 0) = "a";
    wide(1, 0) = "b";
    wide(2, 0) = "c";
    ASSERT_TRUE(g.t.TABELLE(wide, 1));
    EXPECT_EQ(g.texts(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(g.canvas.geometry("line"), std::vector<std::string>{"line 12.50 7.50 12.50 14.00"});
}

TEST(Table, OneColumnHasNoGridLines) {
    Fixture f;
    f.columns({25});
    TableBlock header(1, 2);
    ASSERT_TRUE(f.t.TABELLE(header, 0));
    EXPECT_TRUE(f.canvas.geometry("line").empty());
}

TEST(Table, MissingWidthsShowTheMessageAndDrawNothing) {
    Fixture f;
    f.dialogs.expectMessage("Angabe der Spaltenbreiten in Objekt picBILD31 fehlt !", platform::MsgResult::Ok,
                            true);
    TableBlock body(1, 1);
    EXPECT_TRUE(f.t.TABELLE(body, 1));
    EXPECT_EQ(f.dialogs.pending(), 0u);
    ASSERT_EQ(f.dialogs.shown().size(), 1u);
    EXPECT_EQ(f.dialogs.shown()[0].title, "Tabelle");
    EXPECT_TRUE(f.canvas.ops().empty());
}

TEST(Table, SettingListShorterThanTheColumnsFailsToTheCaller) {
    Fixture f;
    f.columns({10, 10, 10});
    f.t.ELA({1, 1});
    TableBlock body(3, 1);
    const auto drawn = f.t.TABELLE(body, 1);
    ASSERT_FALSE(drawn);
    EXPECT_EQ(drawn.error().number, 9);
    EXPECT_TRUE(f.canvas.ops().empty());
}

TEST(Table, RowHeightIsMeasuredOnceWhenNotSet) {
    Fixture f;
    f.t.EZH(0);
    f.columns({20});
    TableBlock header(1, 1);
    ASSERT_TRUE(f.t.TABELLE(header, 0));
    EXPECT_DOUBLE_EQ(f.t.EZH(), textHeight());
    f.t.SCHRIFTEINSTELLUNGEN("", 14);
    TableBlock body(1, 1);
    ASSERT_TRUE(f.t.TABELLE(body, 1));
    EXPECT_DOUBLE_EQ(f.t.EZH(), textHeight());
}

TEST(Table, LegendSymbolsInTheirColours) {
    Fixture f;
    f.columns({10, 20});
    f.t.ELFORMAT({"SYMBOL", ""});
    TableBlock body(2, 3);
    body(0, 0) = 3;
    body(1, 0) = "after";
    body(0, 1) = 8; // no symbol
    body(1, 1) = "x";
    ASSERT_TRUE(f.t.TABELLE(body, 1)); // row 2 of the symbol column is Empty: blank
    // A red filled disc of 1.4 mm diameter in the middle of the cell, half a row above the row bottom.
    const auto circles = f.canvas.ops("circle");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].str(), "circle 7.50 10.25 0.70 | #ff0000 s0 1px fill0 #ff0000");
    EXPECT_EQ(f.canvas.ops("line").size(), 1u); // only the grid line after column 0: the symbols drew none
    // The surface gets its colour back, and the fill is transparent and black again.
    EXPECT_NE(f.text("after")->style.find("#000000"), std::string::npos);
    EXPECT_EQ(f.canvas.fillStyle(), drawing::FillStyle::Transparent);
    EXPECT_EQ(f.canvas.fillColor(), drawing::kBlack);
}

TEST(Table, EveryLegendSymbolHasItsShapeAndColour) {
    // Centre of the one 10 mm symbol column: x 2.5 + 5, y half a row above the row bottom 7 + 1.5 + 3.5.
    struct Case {
        CellValue value;
        std::vector<std::string> drawn; // the symbol's primitives, without the frame
    };
    const Case cases[] = {
        {0,
         {"line 7.50 10.25 6.75 9.50 | #0000ff s0 1px", "line 7.50 10.25 6.75 11.00 | #0000ff s0 1px",
          "line 7.50 10.25 8.25 9.50 | #0000ff s0 1px", "line 7.50 10.25 8.25 11.00 | #0000ff s0 1px"}},
        {1, {"fbox 7.00 9.75 8.00 10.75 | #00ff00"}},
        {2, {"box 7.00 9.75 8.00 10.75 | #00ffff s0 1px fill1 #000000"}},
        {3, {"circle 7.50 10.25 0.70 | #ff0000 s0 1px fill0 #ff0000"}},
        {4, {"circle 7.50 10.25 0.70 | #ff00ff s0 1px fill1 #000000"}},
        {5,
         {"line 6.80 10.58 8.20 10.58 | #00b400 s0 1px", "line 8.20 10.58 7.50 9.58 | #00b400 s0 1px",
          "line 7.50 9.58 6.80 10.58 | #00b400 s0 1px"}},
        {6,
         {"line 7.50 10.25 6.75 9.50 | #0000b4 s0 1px", "line 7.50 10.25 6.75 11.00 | #0000b4 s0 1px",
          "line 7.50 10.25 8.25 9.50 | #0000b4 s0 1px", "line 7.50 10.25 8.25 11.00 | #0000b4 s0 1px",
          "line 6.75 10.25 8.25 10.25 | #0000b4 s0 1px", "line 7.50 9.50 7.50 11.00 | #0000b4 s0 1px"}},
        {7, {"point 7.50 10.25 | #000000"}},
        {"7", {"point 7.50 10.25 | #000000"}},
        // Only the whole numbers 0 to 7 name a symbol.
        {3.4, {}},
        {8, {}},
        {-1, {}},
        {"abc", {}},
        {CellValue(), {}},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.columns({10});
        f.t.ELFORMAT({"SYMBOL"});
        TableBlock body(1, 1);
        body(0, 0) = c.value;
        ASSERT_TRUE(f.t.TABELLE(body, 1));
        std::vector<std::string> drawn;
        for (const auto& op : f.canvas.ops()) {
            const bool frame = op.kind == "box" && op.values[0] < 3; // the two frames start at 2.5 and 2
            if (!frame) {
                drawn.push_back(op.str());
            }
        }
        EXPECT_EQ(drawn, c.drawn) << c.value.text('.');
        EXPECT_TRUE(f.texts().empty());
    }
}

TEST(Table, ScrollBarWindowOnTheScreen) {
    // Picture 60 mm high, header of two rows (10 mm), 20 body rows of 3.5 mm: rows 0..10 fit
    // (7 + 10 + 1.5 + 3.5 + 10 * 3.5 <= 58).
    struct Case {
        int value;
        int first;
        int last;
    };
    const Case cases[] = {{0, 0, 10}, {5000, 4, 14}, {10000, 9, 19}}; // 0.5 * 9 = 4.5 goes to 4
    for (const Case& c : cases) {
        Fixture f;
        f.smallPictureWithBar();
        f.columns({30});
        f.bar.setValue(c.value);
        if (c.value != 0) {
            f.bar.setRange(0, 10000);
        }
        TableBlock header(1, 2);
        TableBlock body = numberedRows(20);
        ASSERT_TRUE(f.t.TABELLE(header, 0));
        ASSERT_TRUE(f.t.TABELLE(body, 1));
        EXPECT_EQ(f.t.EEZ(), c.first) << c.value;
        EXPECT_EQ(f.t.ELZ(), c.last) << c.value;
        const auto shown = f.texts();
        ASSERT_EQ(shown.size(), 11u) << c.value;
        EXPECT_EQ(shown.front(), "r" + std::to_string(c.first));
        EXPECT_EQ(shown.back(), "r" + std::to_string(c.last));
        // The first shown row sits at the top of the body.
        EXPECT_NEAR(f.text(shown.front())->values[1], 7 + 10 + 1.5 + 3.5 - 1 - textHeight() / 2, 0.011);
        EXPECT_DOUBLE_EQ(f.t.HOEHE(), 10 + 3 + 10 * 3.5 + 3.5);
    }
    // At value 0 the table lays the bar out beside itself.
    Fixture f;
    f.smallPictureWithBar();
    f.columns({30});
    TableBlock header(1, 2);
    TableBlock body = numberedRows(20);
    ASSERT_TRUE(f.t.TABELLE(header, 0));
    ASSERT_TRUE(f.t.TABELLE(body, 1));
    EXPECT_TRUE(f.bar.visible());
    EXPECT_DOUBLE_EQ(f.bar.left(), 2.5 + 30 + 1.5);
    EXPECT_DOUBLE_EQ(f.bar.top(), 7 + 10 + 0.5);
    EXPECT_DOUBLE_EQ(f.bar.width(), 5);
    EXPECT_DOUBLE_EQ(f.bar.height(), 60 - 17.5 - 2);
    EXPECT_EQ(f.bar.minimum(), 0);
    EXPECT_EQ(f.bar.maximum(), 10000);
    EXPECT_EQ(f.bar.largeChange(), 2000);
    EXPECT_EQ(f.bar.smallChange(), 300);
}

TEST(Table, ScrollBarHiddenWhenTheWholeTableFits) {
    Fixture f;
    f.smallPictureWithBar();
    f.bar.setVisible(true);
    f.columns({30});
    TableBlock header(1, 2);
    TableBlock body = numberedRows(5);
    ASSERT_TRUE(f.t.TABELLE(header, 0));
    ASSERT_TRUE(f.t.TABELLE(body, 1));
    EXPECT_FALSE(f.bar.visible());
    EXPECT_EQ(f.texts().size(), 5u);

    // The last row fits by the row count, but the full body height (its lower margin) does not: the bar is
    // shown and every row is drawn.
    Fixture g;
    g.smallPictureWithBar();
    g.columns({30});
    TableBlock body11 = numberedRows(11); // full height 3 + 10 * 3.5 + 3.5 = 41.5; 60 > 41.5 + 19 fails
    ASSERT_TRUE(g.t.TABELLE(header, 0));
    ASSERT_TRUE(g.t.TABELLE(body11, 1));
    EXPECT_TRUE(g.bar.visible());
    EXPECT_EQ(g.texts().size(), 11u);
}

namespace {

// The layout of the screen fixture's one 30 mm column, on a table of its own.
void oneCentredColumn(clsTABELLE& t) {
    t.ERO(7);
    t.ERU(2);
    t.EZH(3.5);
    t.ELSB({30});
    t.ELA({1});
    t.ELFORMAT({""});
}

} // namespace

TEST(Table, PaperPrintsTheRowsTheScreenShows) {
    for (const int value : {0, 2500, 5000, 10000}) {
        Fixture screen;
        screen.smallPictureWithBar();
        screen.columns({30});
        TableBlock header(1, 2);
        TableBlock body = numberedRows(20);
        ASSERT_TRUE(screen.t.TABELLE(header, 0));
        ASSERT_TRUE(screen.t.TABELLE(body, 1)); // lays the bar out
        screen.bar.setValue(value);
        screen.canvas.reset();
        clsTABELLE again(screen.dialogs, '.');
        again.EOBJEKT(&screen.canvas);
        again.EYBALKEN(&screen.bar);
        oneCentredColumn(again);
        ASSERT_TRUE(again.TABELLE(header, 0));
        ASSERT_TRUE(again.TABELLE(body, 1));

        RecordingCanvas paper(297, 210);
        paper.setPaper(true);
        clsTABELLE printed(screen.dialogs, '.');
        printed.EOBJEKT(&paper);
        printed.EXDL(20);
        printed.EYDO(40);
        printed.EYBALKEN(&screen.bar);
        oneCentredColumn(printed);
        ASSERT_TRUE(printed.TABELLE(header, 0));
        ASSERT_TRUE(printed.TABELLE(body, 1));

        EXPECT_EQ(printed.EEZ(), again.EEZ()) << value;
        EXPECT_EQ(printed.ELZ(), again.ELZ()) << value;
        EXPECT_DOUBLE_EQ(printed.HOEHE(), again.HOEHE()) << value;
        std::vector<std::string> a, b;
        for (const auto& op : screen.canvas.ops("text")) {
            a.push_back(op.text);
        }
        for (const auto& op : paper.ops("text")) {
            b.push_back(op.text);
        }
        EXPECT_EQ(a, b) << value;
    }
}

TEST(Table, PaperWithoutAVisibleBarPrintsEveryRow) {
    Fixture f;
    f.canvas.setPaper(true);
    f.t.EYBALKEN(&f.bar); // hidden
    f.columns({30});
    TableBlock body = numberedRows(40);
    ASSERT_TRUE(f.t.TABELLE(body, 1));
    EXPECT_EQ(f.t.EEZ(), 0);
    EXPECT_EQ(f.t.ELZ(), 39);
    EXPECT_EQ(f.texts().size(), 40u);
}
