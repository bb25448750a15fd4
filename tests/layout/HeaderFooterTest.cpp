// Page header and footer: layout on paper and on the screen, data-set list, sheet number, languages,
// margins and the printer's shift of coded characters.
#include "drawing/FixedTextMetrics.h"
#include "drawing/RecordingCanvas.h"
#include "layout/clsKOPFFUSS.h"
#include "platform/Language.h"
#include "platform/ProductInfo.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <optional>

using drawing::Font;
using drawing::RecordingCanvas;
using layout::clsKOPFFUSS;

namespace {

// Sizes as the surface reports them: 16 → 15.75, 10 → 9.75, 7 → 6.75.
double w(double size, std::string_view text, bool bold = false) {
    // Expected positions are worked out from these metrics and not written down as numbers. The
    // size passed has to be the one the surface reports, so 9.75 and not 10.
    Font f{"Arial", size};
    f.bold = bold;
    return drawing::FixedTextMetrics::width(f, text);
}
double h(double size) {
    return drawing::FixedTextMetrics::height(Font{"Arial", size});
}

// A header and footer with every text filled in, on a 297 by 210 mm sheet. A test changes the one
// text it is about and then calls KOPFFUSSZEILE. dialogs is declared before k because k is
// constructed with a reference to it.
struct Sheet {
    platform::ScriptedDialogs dialogs;
    RecordingCanvas canvas{297, 210};
    clsKOPFFUSS k{dialogs};

    explicit Sheet(bool paper = true) {
        canvas.setPaper(paper);
        // Binding comes first, because it sets all four margins back to 15 mm and would undo an
        // earlier RANDABSTAND.
        k.AUSGABEOBJEKT(canvas, &canvas);
        k.BEARBEITER("Müller");
        k.COPYRIGHT(platform::ProductInfo::copyright);
        k.KENNZEICHNUNG(std::string("Demo 1"));
        k.DATUM(vb::DateTime{2024, 3, 5, 0, 0, 0});
        k.KOMMENTAR("Stützwand");
        k.RANDABSTAND(15, "");
        k.SEITE(4);
        k.SEITENANZAHL(8);
        k.PROGRAMMIERER(platform::ProductInfo::developers);
        k.PROJEKT("TE2024.01");
        k.UEBERSCHRIFT(platform::ProductInfo::productName);
        // 30 December 1899 is day zero of the Visual Basic date, so this value carries only a time
        // of day.
        k.UHRZEIT(vb::DateTime{1899, 12, 30, 9, 5, 0});
    }
    // Finds the first text drawn with exactly this content. A comment with markup is drawn in
    // several pieces, so it has to be looked up piece by piece. An empty result means that the
    // text was not drawn.
    std::optional<RecordingCanvas::Op> text(const std::string& s) const {
        for (const auto& op : canvas.ops("text")) {
            if (op.text == s) {
                return op;
            }
        }
        return std::nullopt;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& op : canvas.ops("text")) {
            out.push_back(op.text);
        }
        return out;
    }
};

void expectAt(const std::optional<RecordingCanvas::Op>& op, double x, double y, const char* what) {
    // In a helper ASSERT leaves only the helper: a missing text is reported by its name, and the
    // test goes on with the next one.
    ASSERT_TRUE(op) << what;
    EXPECT_NEAR(op->values[0], x, 0.011) << what;
    EXPECT_NEAR(op->values[1], y, 0.011) << what;
}

} // namespace

TEST(HeaderFooter, LayoutOnAnA4Sheet) {
    Sheet s;
    s.k.KOPFFUSSZEILE();
    EXPECT_TRUE(s.canvas.ops("line").empty()); // text only
    // The heights of the three sizes in use: the title, the lines below it and the footer.
    const double H1 = h(15.75), H2 = h(9.75), D = h(6.75);
    expectAt(s.text("VELK"), 15, 15, "title");
    EXPECT_NE(s.text("VELK")->style.find("Arial 15.75 b"), std::string::npos);
    expectAt(s.text("Datensatz Demo 1"), 15, 24, "data set");
    expectAt(s.text("Stützwand"), 15, 24 + 1.5 * H2, "comment");
    // Project ends at the right margin; its top and the page number's lie level with the title's bottom.
    const double Y1 = 15 + H1 - H2;
    // The right margin lies at 297 - 15 = 282, and the text starts its own width to the left of
    // that.
    const double XP = 297 - 15 - w(9.75, "Projekt TE2024.01");
    expectAt(s.text("Projekt TE2024.01"), XP, Y1, "project");
    // The page number keeps its distance from the project by leading blanks, which count in the
    // width but are not part of the drawn text.
    expectAt(s.text("Seite 4/8"), XP - w(9.75, "               Seite 4/8"), Y1, "page");
    // Footer: bottoms on the bottom margin and one line below it.
    const std::string developers = std::string("Programmentwicklung: ") + platform::ProductInfo::developers;
    // Both lines share one left edge, set by the wider of them. The bottom margin lies at 210 - 15
    // = 195, which is the bottom of the upper line and the top of the lower one.
    const double XR = 297 - 15 - std::max(w(6.75, developers), w(6.75, platform::ProductInfo::copyright));
    expectAt(s.text(developers), XR, 195 - D, "developers");
    expectAt(s.text(platform::ProductInfo::copyright), XR, 195, "copyright");
    // Date and time are each centred on the middle of the sheet, 297 / 2 = 148.5.
    expectAt(s.text("05.03.2024"), 148.5 - w(6.75, "05.03.2024") / 2, 195 - D, "date");
    expectAt(s.text("09:05"), 148.5 - w(6.75, "09:05") / 2, 195, "time");
    expectAt(s.text("Bearbeiter: Müller"), 15, 195 - D, "engineer");
    EXPECT_NE(s.text("Bearbeiter: Müller")->style.find("Arial 6.75"), std::string::npos);
}

TEST(HeaderFooter, OnTheScreenTheFrameIsTheMainWindow) {
    platform::ScriptedDialogs dialogs;
    // Smaller than the 320 by 200 frame bound below, so positions taken from the canvas instead of
    // the frame would show up as wrong.
    RecordingCanvas page(250, 180);
    clsKOPFFUSS k(dialogs);
    k.AUSGABEOBJEKT(320, 200, &page); // the main window's inner area
    k.RANDABSTAND(15, "");
    // The empty position sets all four margins, so it has to come before the calls for top and
    // bottom.
    k.RANDABSTAND(7.5, "oben");
    k.RANDABSTAND(7.5, "unten");
    k.PROJEKT("P1");
    k.BEARBEITER("B");
    k.KOPFFUSSZEILE();
    std::optional<RecordingCanvas::Op> title, project, engineer;
    for (const auto& op : page.ops("text")) {
        if (op.text == "Projekt P1") {
            project = op;
        } else if (op.text == "Bearbeiter: B") {
            engineer = op;
        }
    }
    ASSERT_TRUE(project);
    EXPECT_NEAR(project->values[0] + w(9.75, "Projekt P1"), 320 - 15, 0.011);
    ASSERT_TRUE(engineer);
    EXPECT_NEAR(engineer->values[0], 15, 0.011);
    // The bottom of the engineer's line rests on the lower margin, at 200 - 7.5 = 192.5.
    EXPECT_NEAR(engineer->values[1] + h(6.75), 200 - 7.5, 0.011);
    EXPECT_DOUBLE_EQ(k.marginTop(), 7.5);
    EXPECT_DOUBLE_EQ(k.marginLeft(), 15);
}

TEST(HeaderFooter, SeveralDataSetsAreListedAndCutWhereTheNextWouldNotFit) {
    {
        Sheet s;
        s.k.KENNZEICHNUNG(std::vector<std::string>{"a", "b", "c"});
        s.k.KOPFFUSSZEILE();
        EXPECT_TRUE(s.text("Datensätze a, b, c"));
    }
    // The room after the label takes "aaaa, bbbb" and a following "cccc," only just not.
    const std::vector<std::string> names{"aaaa", "bbbb", "cccc", "dddd"};
    // A name needs room for itself and the comma after it. The space is 0.01 short of what "cccc,"
    // would take, so the list ends after "bbbb" with the dots.
    const double room = w(9.75, "aaaa, bbbbcccc,") - 0.01;
    Sheet s;
    // 30 is the sum of the left and right margins, which this second binding resets to 15 each.
    s.k.AUSGABEOBJEKT(30 + w(9.75, "Datensätze") + room, 210, &s.canvas);
    s.k.KENNZEICHNUNG(names);
    s.k.KOPFFUSSZEILE();
    EXPECT_TRUE(s.text("Datensätze aaaa, bbbb, ...")) << ::testing::PrintToString(s.texts());
}

TEST(HeaderFooter, AnEmptyNameDrawsNoDataSetLineAndTheCommentKeepsItsPlace) {
    Sheet s;
    s.k.KENNZEICHNUNG(std::string());
    s.k.KOPFFUSSZEILE();
    for (const auto& t : s.texts()) {
        EXPECT_EQ(t.find("Datensatz"), std::string::npos) << t;
    }
    expectAt(s.text("Stützwand"), 15, 24 + 1.5 * h(9.75), "comment");

    Sheet noComment;
    noComment.k.KOMMENTAR("");
    noComment.k.KOPFFUSSZEILE();
    // One sheet lacks the name and the other the comment, so equal counts show that each of them
    // drops exactly one text.
    EXPECT_EQ(noComment.texts().size(), s.texts().size()); // the name's line in place of the comment's
}

TEST(HeaderFooter, WithoutThePageNumberEveryOtherTextKeepsItsPlace) {
    Sheet with;
    with.k.KOPFFUSSZEILE();
    Sheet without;
    without.k.EBOKFS(false);
    without.k.KOPFFUSSZEILE();
    std::vector<std::string> expected;
    for (const auto& op : with.canvas.ops("text")) {
        if (op.text != "Seite 4/8") {
            // str() describes the whole drawing operation and not only its text, so a shifted
            // position makes the lists differ as well.
            expected.push_back(op.str());
        }
    }
    std::vector<std::string> got;
    for (const auto& op : without.canvas.ops("text")) {
        got.push_back(op.str());
    }
    EXPECT_EQ(got, expected);
    // Shows that the page number was there in the first place; without this, two sheets that both
    // lack it would compare equal.
    EXPECT_EQ(got.size() + 1, with.canvas.ops("text").size());
}

// A printed sheet names its place in the printed document at the right end of the data-set line, in the
// page's language, and the list of data sets keeps clear of it; without the page number it is not drawn.
TEST(HeaderFooter, APrintedSheetNamesItsPlaceInTheDocument) {
    Sheet s;
    // This is the place within the page and extends the page text to "Seite 4/8, Blatt 2/3"; the
    // place within the document is a text of its own.
    s.k.sheetOfPage(2, 3);
    s.k.sheetOfDocument(5, 12);
    s.k.KOPFFUSSZEILE();
    expectAt(s.text("Druckblatt 5 von 12"), 297 - 15 - w(9.75, "Druckblatt 5 von 12"), 24, "document sheet");
    EXPECT_TRUE(s.text("Seite 4/8, Blatt 2/3"));
    Sheet english;
    english.k.SPRACHE(platform::kEnglish);
    english.k.sheetOfDocument(5, 12);
    english.k.KOPFFUSSZEILE();
    EXPECT_TRUE(english.text("Printed sheet 5 of 12"));
    Sheet unnumbered;
    unnumbered.k.EBOKFS(false);
    unnumbered.k.sheetOfDocument(5, 12);
    unnumbered.k.KOPFFUSSZEILE();
    EXPECT_FALSE(unnumbered.text("Druckblatt 5 von 12"));
    // Names that would run into it are cut.
    Sheet many;
    // Forty names are far more than one line holds, so the list is certain to be cut.
    many.k.KENNZEICHNUNG(std::vector<std::string>(40, "Datensatz"));
    many.k.sheetOfDocument(5, 12);
    many.k.KOPFFUSSZEILE();
    for (const auto& op : many.canvas.ops("text")) {
        if (op.text.starts_with("Datensätze")) {
            // The right end of the list has to stay left of the point where the sheet text begins.
            EXPECT_LT(op.values[0] + w(9.75, op.text), 297 - 15 - w(9.75, "Druckblatt 5 von 12")) << op.text;
        }
    }
}

TEST(HeaderFooter, OnPaperACodedCharacterMovesRightByAThirdOfItsHeight) {
    Sheet screen(false);
    // Code 176 is the degree sign. It is drawn on its own, so the comment falls into three texts:
    // "Temperatur 20", the sign and "C".
    screen.k.KOMMENTAR("Temperatur 20{c,176}C");
    screen.k.KOPFFUSSZEILE();
    Sheet paper(true);
    paper.k.KOMMENTAR("Temperatur 20{c,176}C");
    paper.k.KOPFFUSSZEILE();
    const auto degreeOnScreen = screen.text("\u00b0");
    const auto degreeOnPaper = paper.text("\u00b0");
    ASSERT_TRUE(degreeOnScreen && degreeOnPaper);
    // On the screen the sign follows "Temperatur 20" directly; on paper 0.35 of its height further right.
    const double after = 15 + w(9.75, "Temperatur 20");
    EXPECT_NEAR(degreeOnScreen->values[0], after, 0.0051);
    EXPECT_NEAR(degreeOnPaper->values[0], after + 0.35 * h(9.75), 0.0051);
    // The rest of the text moves with it.
    EXPECT_NEAR(screen.text("C")->values[0], after + w(9.75, "\u00b0"), 0.0051);
    EXPECT_NEAR(paper.text("C")->values[0], after + 0.35 * h(9.75) + w(9.75, "\u00b0"), 0.0051);
    // Text in front of the coded character is not shifted, so it starts at the same place on both
    // surfaces.
    EXPECT_DOUBLE_EQ(paper.text("Temperatur 20")->values[0], screen.text("Temperatur 20")->values[0]);
}

TEST(HeaderFooter, GreekIsNotRaisedInTheHeader) {
    Sheet s;
    // The group turns the one character after it into Greek, so f is drawn as φ; its top has to
    // stay level with the comment line.
    s.k.KOMMENTAR("{g,1}f = 30");
    s.k.KOPFFUSSZEILE();
    const auto phi = s.text("\u03c6");
    ASSERT_TRUE(phi);
    EXPECT_NEAR(phi->values[1], 24 + 1.5 * h(9.75), 0.011);
}

TEST(HeaderFooter, EnglishTextsArePlacedByTheGermanPageText) {
    Sheet s;
    s.k.SPRACHE(1);
    s.k.KENNZEICHNUNG(std::vector<std::string>{"a", "b"});
    s.k.KOPFFUSSZEILE();
    const double XP = 297 - 15 - w(9.75, "Project TE2024.01");
    expectAt(s.text("Project TE2024.01"), XP, 15 + h(15.75) - h(9.75), "project");
    // The drawn text is "Page 4/8", but its place comes from the width of "Seite 4/8" with the
    // leading blanks.
    expectAt(s.text("Page 4/8"), XP - w(9.75, "               Seite 4/8"), 15 + h(15.75) - h(9.75), "page");
    EXPECT_TRUE(s.text("Files a, b"));
    EXPECT_TRUE(s.text(std::string("Program developed by ") + platform::ProductInfo::developers));
    EXPECT_TRUE(s.text("Project Manager: Müller"));

    // Any other language keeps the last label and leaves the project, page, developers and engineer out.
    s.canvas.reset();
    // The label "Files" is left over in the object from the English drawing above, so this check
    // depends on that earlier call.
    s.k.SPRACHE(2);
    s.k.KOPFFUSSZEILE();
    EXPECT_TRUE(s.text("Files a, b"));
    for (const auto& t : s.texts()) {
        // rfind with position 0 matches only at the start of the text. "Proje" covers the project
        // in both languages and also "Project Manager".
        EXPECT_NE(t.rfind("Proje", 0), 0u) << t;
        EXPECT_NE(t.rfind("Page", 0), 0u) << t;
    }
}

TEST(HeaderFooter, TheWiderFooterLineEndsAtTheRightMargin) {
    Sheet s;
    s.k.PROGRAMMIERER("ein sehr langer Name der Entwickler dieses Programms");
    s.k.COPYRIGHT("(C) kurz");
    s.k.KOPFFUSSZEILE();
    const std::string developers =
        "Programmentwicklung: ein sehr langer Name der Entwickler dieses Programms";
    const auto dev = s.text(developers);
    ASSERT_TRUE(dev);
    EXPECT_NEAR(dev->values[0] + w(6.75, developers), 297 - 15, 0.011);
    EXPECT_DOUBLE_EQ(s.text("(C) kurz")->values[0], dev->values[0]);
}

TEST(HeaderFooter, MarginPositionsAreComparedExactly) {
    struct Case {
        const char* lage;
        double top, bottom, left, right;
    };
    // The four lower-case words each change one margin. "Oben" with a capital is not recognised as
    // a position and acts like the empty text, which changes all four.
    const Case cases[] = {
        {"oben", 5, 15, 15, 15},   {"unten", 15, 5, 15, 15}, {"links", 15, 15, 5, 15},
        {"rechts", 15, 15, 15, 5}, {"Oben", 5, 5, 5, 5},     {"", 5, 5, 5, 5},
    };
    for (const Case& c : cases) {
        Sheet s;
        s.k.RANDABSTAND(5, c.lage);
        EXPECT_EQ(s.k.marginTop(), c.top) << c.lage;
        EXPECT_EQ(s.k.marginBottom(), c.bottom) << c.lage;
        EXPECT_EQ(s.k.marginLeft(), c.left) << c.lage;
        EXPECT_EQ(s.k.marginRight(), c.right) << c.lage;
        // Binding again resets all four to 15 mm.
        s.k.AUSGABEOBJEKT(s.canvas, &s.canvas);
        // Four margins of 15 add up to 60.
        EXPECT_EQ(s.k.marginTop() + s.k.marginBottom() + s.k.marginLeft() + s.k.marginRight(), 60) << c.lage;
    }
}

TEST(HeaderFooter, MalformedMarkupInTheComment) {
    {
        // A group without "," ends the text quietly.
        Sheet s;
        s.k.KOMMENTAR("Wand{h links");
        s.k.KOPFFUSSZEILE();
        // Only the text before the brace is drawn; the rest of the comment, " links", is dropped.
        EXPECT_TRUE(s.text("Wand"));
        EXPECT_TRUE(s.dialogs.shown().empty());
    }
    // A count that is not a number shows the text box; the rest of the header is still drawn.
    Sheet s;
    s.dialogs.expectMessage("13", platform::MsgResult::Cancel);
    s.k.KOMMENTAR("Wand{h,x}");
    s.k.KOPFFUSSZEILE();
    // Stops the test here if no message came, because the next line reads the first one.
    ASSERT_EQ(s.dialogs.shown().size(), 1u);
    EXPECT_EQ(s.dialogs.shown()[0].title, "Sub TEXT, Klassenmodul clsGRAFIK");
    EXPECT_TRUE(s.text("Wand"));
    // The engineer stands in the footer, so finding it shows that drawing went on after the
    // message was cancelled.
    EXPECT_TRUE(s.text("Bearbeiter: Müller"));
}
