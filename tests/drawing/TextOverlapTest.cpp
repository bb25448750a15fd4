// The overprint check the printing tests run on recorded sheets: which text runs count as overlapping.
#include "support/TextOverlap.h"

#include "drawing/FixedTextMetrics.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Case {
    const char* name;
    std::function<void(drawing::RecordingCanvas&)> draw;
    std::size_t overlaps;
};

void textAt(drawing::RecordingCanvas& c, double x, double y, const char* text) {
    c.setCurrentPosition(x, y);
    c.print(text);
}

} // namespace

TEST(TextOverlap, FindsTheRunsThatOverprintEachOther) {
    const std::vector<Case> cases = {
        {"a value running into its sign",
         [](auto& c) {
             textAt(c, 20, 30, "1036,503");
             textAt(c, 30, 30, "= 7");
         },
         1},
        {"runs of one line printed one after the other",
         [](auto& c) {
             textAt(c, 20, 30, "Ep");
             c.print(" = ");
             c.print("1036,503");
         },
         0},
        {"rows of a table one line height apart",
         [](auto& c) {
             const double h = c.textHeight("X");
             textAt(c, 20, 30, "12,345");
             textAt(c, 20, 30 + h, "12,345");
         },
         0},
        {"rows less than a line apart",
         [](auto& c) {
             textAt(c, 20, 30, "12,345");
             textAt(c, 20, 31, "12,345");
         },
         1},
        {"a lowered index whose line reaches into the blank above the next row's capitals",
         [](auto& c) {
             const double h = c.textHeight("X");
             textAt(c, 20, 30, "K");
             textAt(c, c.currentX(), 30 + 0.1 * h, "p");
             textAt(c, 20, 30 + h, "[kN/m²]");
         },
         0},
        {"blanks before a text are no ink",
         [](auto& c) {
             textAt(c, 20, 30, "ab");
             textAt(c, 20, 30, "          cd");
         },
         0},
        {"a run of blanks has no ink",
         [](auto& c) {
             textAt(c, 20, 30, "abcdef");
             textAt(c, 20, 30, "   ");
         },
         0},
        {"a text turned upward through a line",
         [](auto& c) {
             textAt(c, 10, 30, "a long line of text");
             c.printRotated(20, 40, "turned", 90, 3);
         },
         1},
        {"a text turned upward beside a line",
         [](auto& c) {
             textAt(c, 10, 30, "a long line of text");
             c.printRotated(20, 29, "turned", 90, 3);
         },
         0},
        {"three runs on one spot",
         [](auto& c) {
             textAt(c, 20, 30, "abc");
             textAt(c, 21, 30, "abc");
             textAt(c, 22, 30, "abc");
         },
         3},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        drawing::RecordingCanvas c(297, 210);
        k.draw(c);
        const auto found = overlappingTextRuns(c);
        EXPECT_EQ(found.size(), k.overlaps) << describe(found);
    }
}

TEST(TextOverlap, MeasuresTheInkOfARunInItsRecordedFont) {
    drawing::RecordingCanvas c(297, 210);
    drawing::Font f;
    f.name = "Times New Roman";
    f.size = 12;
    f.bold = true;
    c.setFont(f);
    textAt(c, 10, 20, "  Kopf ");
    const auto runs = textRuns(c);
    ASSERT_EQ(runs.size(), 1u);
    const drawing::Font drawn = c.font();
    EXPECT_NEAR(runs[0].left, 10 + drawing::FixedTextMetrics::width(drawn, "  "), 0.02);
    EXPECT_NEAR(runs[0].right, 10 + drawing::FixedTextMetrics::width(drawn, "  Kopf"), 0.02);
    // From the capitals' top (1467 of 2048 units to the em below the ascent of 1854) down to the descent.
    const double em = drawn.size * 25.4 / 72;
    EXPECT_NEAR(runs[0].top, 20 + (1854.0 - 1467.0) / 2048 * em, 0.02);
    EXPECT_NEAR(runs[0].bottom, 20 + drawing::FixedTextMetrics::height(drawn), 0.02);
}
