/*
 * Checks how clsFLX draws heading markup, sizes and fills the header picture, and adds, removes
 * and numbers rows, also in a linked grid. The fixture attaches one clsFLX to an in-memory grid
 * and a recording picture; a test calls a method and then reads what the fakes and the scripted
 * dialogs have kept. ClsFlxRowsTest runs the input window's set-up on top of that. Drawings and
 * shown dialogs pile up during a test, so the canvas is reset before a drawing is checked, and an
 * expected message is scripted before the call that shows it.
 */
#include "inputcore/FakeFlexGrid.h"
#include "inputcore/InputGridSetUp.h"

#include "inputcore/clsFLX.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using input::clsFLX;
using platform::MsgResult;

// TEXT and the grid count in twips, the canvas in mm: x = 1000 twips is expected at 17.64 mm.
constexpr double kTwipsPerMm = 56.7;

// Width and height in mm of a text in a font, as the recording canvas measures it.
double widthOf(const drawing::Font& font, const std::string& text) {
    // Measuring on a canvas of its own keeps the picture's record free of extra entries.
    drawing::RecordingCanvas canvas(100, 100);
    canvas.setFont(font);
    return canvas.textWidth(text);
}

double heightOf(const drawing::Font& font, const std::string& text) {
    drawing::RecordingCanvas canvas(100, 100);
    canvas.setFont(font);
    return canvas.textHeight(text);
}

class ClsFlxHeaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Whatever the scripted dialogs report as wrong fails the running test.
        dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
        flx.EFLX(&grid);
        flx.EPIC(&picture);
        // Drops anything drawn while grid and picture were attached, so a test starts with an
        // empty record.
        picture.canvas.reset();
    }

    // The recorded texts as "x y text font-size".
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& op : picture.canvas.ops("text")) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.2f %.2f ", op.values[0], op.values[1]);
            // The font name and size of the style.
            const auto size = op.style.find(' ', op.style.find(' ') + 1);
            // The style begins with the font name and the size, and cutting at its second blank
            // leaves "Arial 11.25". This relies on a font name of one word.
            out.push_back(buffer + op.text + " " + op.style.substr(0, size));
        }
        return out;
    }

    // Builds an expected entry in the same form as texts(). The added 1e-9 lifts a value that
    // floating point holds a hair below a half hundredth, so that it rounds up; it is too small to
    // matter otherwise.
    static std::string at(double x, double y, const std::string& text, const std::string& font) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.2f %.2f ", x + 1e-9, y + 1e-9);
        return buffer + text + " " + font;
    }

    // Declared before flx, which gets its address: members are destroyed in reverse order, so the
    // dialogs outlive the object that uses them.
    platform::ScriptedDialogs dialogs;
    FakeFlexGrid grid;
    FakeHeaderPicture picture;
    clsFLX flx{input::GridServices{&dialogs}};
};

TEST_F(ClsFlxHeaderTest, HeaderTextDrawsTheGridsMarkupFromTheTopEdge) {
    const drawing::Font plain{"Arial", 11.25};
    const drawing::Font small{"Arial", 9};
    const double x = 1000 / kTwipsPerMm;
    const double y = 300 / kTwipsPerMm;
    struct Case {
        const char* text;
        std::vector<std::string> drawn;
    };
    // The text is centred on x by the width of its bare letters, before any are replaced: "Dl" and
    // not "Δl". The piece after the delta, however, starts behind the width of the "Δ" really
    // drawn.
    const double delta = x - widthOf(plain, "Dl") / 2;
    const double xs = x - widthOf(plain, "x23y") / 2;
    const double degree = x - widthOf(plain, "C") / 2;
    // The number in a group counts the letters it covers: {g,1} turns "D" into "Δ", and {h,2} sets
    // "23" in the small font, raised by a quarter of its height. In {c,176} the number is the
    // character itself, which adds nothing to the width used for centring. With "{g2}" the drawing
    // ends after "ab", yet the start is still measured with "abcd".
    const Case cases[] = {
        {"{g,1}Dl",
         {at(delta, y, "Δ", "Arial 11.25"), at(delta + widthOf(plain, "Δ"), y, "l", "Arial 11.25")}},
        {"x{h,2}23y",
         {at(xs, y, "x", "Arial 11.25"),
          at(xs + widthOf(plain, "x"), y - 0.25 * heightOf(small, "23"), "23", "Arial 9.00"),
          at(xs + widthOf(plain, "x") + widthOf(small, "23"), y, "y", "Arial 11.25")}},
        {"{c,176}C",
         {at(degree, y, "°", "Arial 11.25"), at(degree + widthOf(plain, "°"), y, "C", "Arial 11.25")}},
        {"ab{g2}cd", {at(x - widthOf(plain, "abcd") / 2, y, "ab", "Arial 11.25")}},
        {"", {}},
    };
    for (const auto& c : cases) {
        picture.canvas.reset();
        flx.TEXT(1000, 300, c.text, 1, 0);
        EXPECT_EQ(texts(), c.drawn) << c.text;
    }
    EXPECT_TRUE(dialogs.shown().empty()) << "a group without a comma ends the text quietly";
}

TEST_F(ClsFlxHeaderTest, MalformedHeaderMarkupShowsTheTextErrorBox) {
    // One text lacks the closing brace, the other has a letter where the count belongs.
    for (const char* text : {"a{g,1", "a{g,x}D"}) {
        dialogs.expectMessage("", MsgResult::Ok);
        picture.canvas.reset();
        flx.TEXT(0, 0, text, 0, 0);
        ASSERT_FALSE(dialogs.shown().empty());
        // The list of shown dialogs grows over both texts, so the last entry belongs to this one.
        EXPECT_EQ(dialogs.shown().back().title, "MSFlexGrid / Text");
        ASSERT_EQ(picture.canvas.ops("text").size(), 1u) << text;
        EXPECT_EQ(picture.canvas.ops("text")[0].text, "a") << "the pieces before the fault stay drawn";
    }
}

TEST_F(ClsFlxHeaderTest, TheHeaderPictureCoversTheColumnsInView) {
    struct Case {
        std::int32_t gridWidth;
        std::int32_t shownRows;
        double width;
    };
    // The picture is as wide as the columns while they fit: 5 * 850 = 4250 twips in a grid of
    // 6000. Otherwise it takes the grid's width less 56.7 twips (1 mm), or less 311.85 (5.5 mm)
    // when a row is out of view. With shownRows 0 the single data row is.
    const Case cases[] = {
        {6000, 100, 5 * 850},     // all columns fit
        {3000, 100, 3000 - 56.7}, // all rows in view: no vertical scroll bar
        {3000, 0, 3000 - 311.85}, // room for the vertical scroll bar
    };
    for (const auto& c : cases) {
        grid.width = c.gridWidth;
        grid.shownRows = c.shownRows;
        ASSERT_TRUE(flx.BESCHRIFTEN().ok());
        EXPECT_DOUBLE_EQ(picture.width, c.width) << c.gridWidth << " " << c.shownRows;
        EXPECT_EQ(picture.height, grid.headerHeight);
    }
    // Drawing stops after the column whose right edge passes the grid's width.
    picture.canvas.reset();
    // With columns of 850 the right edges lie at 850, 1700 and 2550; the third is the first beyond
    // 2000, so its heading is still drawn.
    grid.width = 2000;
    ASSERT_TRUE(flx.BESCHRIFTEN().ok());
    EXPECT_EQ(picture.canvas.ops("text").size(), 3u) << "I1, I2 and I3";
}

TEST_F(ClsFlxHeaderTest, TheInputWindowsSetUpGivesTwoLineHeadingsAndNumbersItsFirstColumn) {
    FakeCellEditor editor;
    picture.canvas.reset();
    setUpInputGrid(flx, &grid, &editor, &picture);
    EXPECT_EQ(grid.headerHeight, 2 * grid.dataRowHeight) << "ELST2 was set before the fonts";
    EXPECT_EQ(grid.fixedCols, 1);
    EXPECT_EQ(grid.column(0), "0");
    std::vector<std::string> drawn;
    // Each change of markup starts a new piece, which is why "Δ" and "l" of one heading are
    // recorded separately.
    for (const auto& op : picture.canvas.ops("text")) {
        drawn.push_back(op.text);
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"Lfd.", "Nr.", "n", "[-]", "Δ", "l", "[m]", "Δ", "n",
                                               "1.u.3.B.", "Δ", "n", "z.F:"}));
    const auto ops = picture.canvas.ops("text");
    const drawing::Font plain{"Arial", 11.25};
    // The heading is centred in the first column, at half of 850 twips plus an offset of 1 mm. The
    // tolerance of 0.006 mm is about a third of a twip.
    EXPECT_NEAR(ops[0].values[0], (56.7 + 425) / kTwipsPerMm - widthOf(plain, "Lfd.") / 2, 0.006);
    EXPECT_NEAR(ops[0].values[1], 0, 0.006);
    EXPECT_NEAR(ops[1].values[1], 240 / kTwipsPerMm, 0.006) << "line 2 at half the header row's height";
    EXPECT_EQ(grid.ColAlignment(0), input::FlexGrid::kAlignCenterCenter) << "the alignments applied again";
}

class ClsFlxRowsTest : public ClsFlxHeaderTest {
protected:
    // The base set-up comes first: it installs the failure handler and clears the record before
    // the input window's set-up runs.
    void SetUp() override {
        ClsFlxHeaderTest::SetUp();
        setUpInputGrid(flx, &grid, &editor, &picture);
    }

    // Three data rows with "a", "b", "c" in column 1, the second current.
    static void threeRows(clsFLX& f, FakeFlexGrid& g) {
        // Grid and object are parameters so that a second or a linked pair can be filled the same
        // way.
        g.rows = g.fixedRows + 3;
        g.TextMatrix(1, 1, "a");
        g.TextMatrix(2, 1, "b");
        g.TextMatrix(3, 1, "c");
        g.row = 2;
        // A failing ASSERT leaves just this helper; the calling test goes on.
        ASSERT_TRUE(f.NUMMERIEREN().ok());
    }

    FakeCellEditor editor;
};

TEST_F(ClsFlxRowsTest, RemovingTheLastRowLeavesTheEmptyGridAndInsertingEndsIt) {
    grid.TextMatrix(1, 1, "7");
    // The set-up leaves one data row, so this removes the last one. The empty grid still has a
    // blank row behind the header; being disabled and coloured like the fixed cells is what marks
    // it as empty.
    flx.ZEILEENTFERNEN();
    EXPECT_FALSE(grid.enabled);
    EXPECT_EQ(grid.backColor, grid.backColorFixed);
    EXPECT_EQ(grid.rows, 2);
    EXPECT_EQ(grid.column(0), "");
    EXPECT_EQ(grid.column(1), "");

    flx.ZEILEEINFUEGEN();
    EXPECT_TRUE(grid.enabled);
    EXPECT_EQ(grid.backColor, data::GridControl::kWindowBackground);
    EXPECT_EQ(grid.rows, 2) << "the blank row becomes the first row";
    EXPECT_EQ(grid.column(0), "0");
}

TEST_F(ClsFlxRowsTest, RowsAreInsertedAndRemovedAtTheCurrentRowAndRenumbered) {
    threeRows(flx, grid);
    flx.ZEILEENTFERNEN();
    EXPECT_EQ(grid.column(0), "0 1");
    EXPECT_EQ(grid.column(1), "a c");

    FakeFlexGrid other;
    clsFLX second{input::GridServices{&dialogs}};
    setUpInputGrid(second, &other, nullptr, nullptr);
    threeRows(second, other);
    // The new row goes in before the current row 2, which moves "b" to row 3. In the joined texts
    // the two blanks in a row stand for the new empty cell.
    second.ZEILEEINFUEGEN();
    EXPECT_EQ(other.column(0), "0 1 2 3");
    EXPECT_EQ(other.column(1), "a  b c");
}

// The grid holds rows 1 to 32767 (its row numbers and the edited row are 16-bit): a full grid refuses
// another row with the overflow before it adds anything; one row below the limit the row is added.
TEST_F(ClsFlxRowsTest, NeitherInsertNorEnterAddsARowBeyondTheLastRowTheGridHolds) {
    struct Case {
        const char* way;
        const char* title;
        std::function<void()> add;
    };
    const Case cases[] = {
        {"insert", "MSFlexGrid / Zeile einfügen", [&] { flx.ZEILEEINFUEGEN(); }},
        {"Enter on the last cell", "MSFlexGrid / Bearbeiten",
         [&] {
             // Enter adds a row just from the last cell, so this way moves there itself, whatever
             // row the loop has set.
             grid.row = grid.rows - 1;
             grid.col = grid.cols - 1;
             flx.BEARBEITEN(13, 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // The dialogs of the first way are still listed during the second, so the checks compare
        // with the count at the start.
        const std::size_t before = dialogs.shown().size();
        grid.rows = 32767; // data rows 1 to 32766
        grid.row = 5;
        c.add();
        // The last row is now 32767; as numbering starts at 0 in row 1, it carries 32766.
        EXPECT_EQ(grid.rows, 32768);
        EXPECT_EQ(dialogs.shown().size(), before);
        EXPECT_EQ(grid.TextMatrix(32767, 0), "32766") << "numbered";

        grid.row = 5;
        dialogs.expectMessage("6\n", MsgResult::Ok);
        c.add();
        EXPECT_EQ(grid.rows, 32768) << "nothing added";
        ASSERT_EQ(dialogs.shown().size(), before + 1);
        EXPECT_EQ(dialogs.shown().back().title, c.title);
        EXPECT_EQ(grid.TextMatrix(32767, 0), "32766");
    }
}

TEST_F(ClsFlxRowsTest, ALinkedGridFollowsInsertsAndRemovals) {
    FakeFlexGrid linkedGrid;
    auto linked = std::make_shared<clsFLX>(input::GridServices{&dialogs});
    setUpInputGrid(*linked, &linkedGrid, nullptr, nullptr);
    threeRows(*linked, linkedGrid);
    // Linked after its own rows are filled and before the main grid is, so both hold the same
    // three rows with row 2 current.
    flx.EFLXK(linked);
    threeRows(flx, grid);

    flx.ZEILEEINFUEGEN();
    EXPECT_EQ(linkedGrid.column(1), "a  b c");
    // The two removals take away the blank row and "b", in both grids.
    flx.ZEILEENTFERNEN();
    flx.ZEILEENTFERNEN();
    EXPECT_EQ(linkedGrid.column(0), "0 1");
    EXPECT_EQ(linkedGrid.column(1), "a c");
}

TEST_F(ClsFlxRowsTest, AnUnlinkedObjectReadsANewObjectWithoutAGrid) {
    // Reading the link without having set one creates the object, and later reads return the same
    // one.
    const auto linked = flx.EFLXK();
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->EFLX(), nullptr);
    EXPECT_EQ(flx.EFLXK(), linked) << "the object is kept";
    // Inserting and removing are passed over quietly for a linked object without a grid, while the
    // main grid goes from 2 rows to 3 and back.
    flx.ZEILEEINFUEGEN();
    flx.ZEILEENTFERNEN();
    EXPECT_EQ(linked->EFLX(), nullptr);
    EXPECT_EQ(grid.rows, 2);
    EXPECT_TRUE(dialogs.shown().empty());
}

} // namespace
