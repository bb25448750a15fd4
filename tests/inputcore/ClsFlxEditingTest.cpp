/*
 * Plays a user's editing of grid cells through two entry points and checks what reaches the grid.
 * BEARBEITEN takes a key code or mouse event and opens an editor, appends a row, copies, or starts
 * a fill; EINFUEGEN commits the editor, fills or pastes. The code argument chooses the action: 0
 * is a double click or a click elsewhere, 13 is Enter, -1 copies or pastes, -2 is the press or
 * release of the mouse. Between the two calls the object remembers the editor's row and column,
 * readable as EZNR and ESNR, and the fill mode, seen in the grid's pointer.
 */
#include "inputcore/FakeFlexGrid.h"
#include "inputcore/InputGridSetUp.h"

#include "inputcore/clsFLX.h"
#include "platform/Clipboard.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using inputcore::CellEditor;
using inputcore::clsFLX;
using inputcore::FlexGrid;
using platform::MsgResult;

// The input window's grid on a fake: column 0 the index column ("Lfd.", 0..100, "#0"), 1 "n" (2..60,
// "#0"), 2 "{g,1}Dl" (0..100, "#0.000"), 3 and 4 (1..1000, "#0"); every column 850 twips wide, data rows
// 240 twips high below a 480-twip header row. Three data rows.
class ClsFlxEditingTest : public ::testing::Test {
protected:
    ClsFlxEditingTest() { makeGrid(','); }

    // (Re)builds the object for a run whose decimal sign is `sign`.
    void makeGrid(char sign) {
        dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
        // The fakes get fresh values in place, so their addresses stay the same, but dialogs is
        // not renewed: its list of shown boxes runs on through every makeGrid of a test.
        grid = FakeFlexGrid{};
        txt = FakeCellEditor{};
        cbo = FakeListCellEditor{};
        flx = std::make_unique<clsFLX>(
            inputcore::GridServices{&dialogs, sign, "dd.MM.yy", "HH:mm", &clipboard});
        setUpInputGrid(*flx, &grid, &txt, nullptr);
        flx->ECBO(&cbo);
        // Set after setUpInputGrid, because binding a grid cuts it to one data row.
        grid.rows = 4;
        current(1, 1);
    }

    // Sets the selection along with the current cell, since copy, paste and fill work on the range
    // from (row, col) to (rowSel, colSel). An old selection left behind would make the next action
    // cover more than one cell.
    void current(std::int32_t row, std::int32_t col) {
        grid.row = grid.rowSel = row;
        grid.col = grid.colSel = col;
    }

    // The texts of rows 1 to 3, columns 1 to 3, a row per line.
    std::string block() const {
        std::string out;
        for (std::int32_t r = 1; r <= 3; ++r) {
            for (std::int32_t c = 1; c <= 3; ++c) {
                out += grid.TextMatrix(r, c) + (c < 3 ? "|" : "\n");
            }
        }
        return out;
    }

    // Writes straight into the grid, past the checks, so letters can stand in number columns. The
    // texts go in row by row: i = 5 gives row 1 + 5 / 3 = 2, column 1 + 5 % 3 = 3 and the text f.
    void fillBlock() {
        const char* texts[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};
        for (std::int32_t i = 0; i < 9; ++i) {
            grid.TextMatrix(1 + i / 3, 1 + i % 3, texts[i]);
        }
    }

    platform::ScriptedDialogs dialogs;
    platform::MemoryClipboard clipboard;
    FakeFlexGrid grid;
    FakeCellEditor txt;
    FakeListCellEditor cbo;
    // Declared last and so destroyed first, before the fakes and the clipboard it points to. It is
    // a pointer so that makeGrid can replace the object.
    std::unique_ptr<clsFLX> flx;
};

// Numbers in the run's notation are right-aligned, other text is left-aligned: 12 and 0,100 go
// right, abc goes left.
TEST_F(ClsFlxEditingTest, TheTextEditorOpensOverTheCellWithTheCellTextOrTheTypedSign) {
    struct Case {
        std::int16_t code;
        const char* cell;
        const char* text;
        std::int32_t selStart;
        std::int32_t selLength;
        int alignment;
    };
    const Case cases[] = {
        {'5', "12", "5", 1, 0, CellEditor::kAlignRight},      // typing replaces the cell's text
        {0, "12", "12", 0, 2, CellEditor::kAlignRight},       // a double click selects it all
        {0, "0,100", "0,100", 0, 5, CellEditor::kAlignRight}, // numeric in the run's notation
        {0, "abc", "abc", 0, 3, CellEditor::kAlignLeft},      {'x', "", "x", 1, 0, CellEditor::kAlignLeft},
        {0xB5, "1.5", "µ", 1, 0, CellEditor::kAlignLeft}, // the ANSI code of "µ"; "1.5" is no number here
    };
    for (const auto& c : cases) {
        // Closed by hand, because BEARBEITEN opens nothing while an editor is open and the case
        // would otherwise see the text of the one before.
        txt.Visible(false);
        grid.TextMatrix(2, 2, c.cell);
        current(2, 2);
        flx->BEARBEITEN(c.code, 0);
        ASSERT_TRUE(txt.visible) << c.code << " " << c.cell;
        EXPECT_EQ(txt.text, c.text);
        EXPECT_EQ(txt.selStart, c.selStart);
        EXPECT_EQ(txt.selLength, c.selLength);
        EXPECT_EQ(txt.alignment, c.alignment);
        EXPECT_EQ(flx->EZNR(), 2);
        EXPECT_EQ(flx->ESNR(), 2);
        // Grid at (300, 600); cell 2 starts after two 850-twip columns, row 2 after the header and row 1.
        EXPECT_EQ(txt.left, 300 + 1700);
        EXPECT_EQ(txt.top, 600 + 480 + 240);
        EXPECT_EQ(txt.width, 850);
        EXPECT_EQ(txt.height, 240);
        EXPECT_FALSE(cbo.visible);
        EXPECT_EQ(grid.TextMatrix(2, 2), c.cell) << "the cell keeps its text until the commit";
    }
    EXPECT_GT(txt.focused, 0);
}

// Blank, backspace, Escape, Tab, Enter, line feed and the codes 1 and -3 leave the text editor
// closed. Enter would append a row on the last cell, but the current cell here is (1, 1).
TEST_F(ClsFlxEditingTest, ControlCodesReadOnlyColumnsAndAnOpenEditorOpenNothing) {
    txt.Visible(false);
    cbo.Visible(false);
    grid.TextMatrix(1, 1, "12");
    for (const std::int16_t code : {32, 8, 27, 9, 13, 10, 1, -3}) {
        flx->BEARBEITEN(code, 0);
        EXPECT_FALSE(txt.visible) << code;
        EXPECT_EQ(txt.text, "") << code;
    }
    // The current cell is still (1, 1), so it is type 8 in column 1 that keeps both editors shut,
    // for the double click as for a typed sign.
    flx->ELSTYP({1, 8, 9, 0, 0});
    flx->BEARBEITEN(0, 0);
    flx->BEARBEITEN('5', 0);
    EXPECT_FALSE(txt.visible) << "a read-only column";
    EXPECT_FALSE(cbo.visible);

    current(1, 3);
    flx->BEARBEITEN('4', 0);
    // The move to (2, 4) and the second sign find the editor of (1, 3) still open: its text, place
    // and remembered cell stay, and the 7 is dropped.
    current(2, 4);
    flx->BEARBEITEN('7', 0);
    EXPECT_EQ(txt.text, "4") << "the open editor stays as it is";
    EXPECT_EQ(txt.left, 300 + 3 * 850);
    EXPECT_EQ(flx->EZNR(), 1);
    EXPECT_EQ(flx->ESNR(), 3);
    EXPECT_EQ(dialogs.shown().size(), 0u);
}

// Enter adds a row only if three things hold together: the last row, the last column and EBOH. (3,
// 4) with EBOH set grows the grid from 4 to 5 rows; the other cases each miss at least one
// condition and change neither the size nor the current cell.
TEST_F(ClsFlxEditingTest, EnterOnTheLastCellAppendsARowWhenAllowed) {
    struct Case {
        std::int32_t row;
        std::int32_t col;
        bool append;
        std::int32_t rows;
    };
    const Case cases[] = {
        {3, 4, true, 5}, {3, 3, true, 4}, {2, 4, true, 4}, {1, 1, true, 4}, {3, 4, false, 4},
    };
    for (const auto& c : cases) {
        // The first case adds a row and scrolls left, so both are put back. Starting two columns
        // scrolled also lets the return to the left edge show.
        grid.rows = 4;
        grid.scrolledCols = 2;
        flx->EBOH(c.append);
        current(c.row, c.col);
        flx->BEARBEITEN(13, 0);
        EXPECT_EQ(grid.rows, c.rows) << c.row << "," << c.col << " " << c.append;
        if (c.rows == 5) {
            EXPECT_EQ(grid.row, 4);
            EXPECT_EQ(grid.col, 1) << "the first column after the index column";
            EXPECT_EQ(grid.LeftCol(), 1) << "scrolled fully left";
            EXPECT_EQ(grid.column(0), "0 1 2 3") << "renumbered";
        } else {
            EXPECT_EQ(grid.row, c.row) << "Enter moves nowhere";
            EXPECT_EQ(grid.col, c.col);
            EXPECT_EQ(grid.scrolledCols, 2);
        }
    }
}

// The linked object has a grid of its own size: from 3 rows it grows to 4, its current cell goes
// to (3, 1), the first column after its index column, and its numbers run on to 2. The key press
// reaches only flx, which passes the new row on through the EFLXK link.
TEST_F(ClsFlxEditingTest, EnterOnTheLastCellAppendsARowToTheLinkedGridToo) {
    FakeFlexGrid otherGrid;
    auto linked = std::make_shared<clsFLX>(inputcore::GridServices{&dialogs});
    linked->EFLX(&otherGrid);
    linked->ELSTYP({1, 0, 0, 0, 0});
    otherGrid.rows = 3;
    otherGrid.scrolledCols = 1;
    flx->EFLXK(linked);
    current(3, 4);
    flx->BEARBEITEN(13, 0);
    EXPECT_EQ(grid.rows, 5);
    EXPECT_EQ(otherGrid.rows, 4);
    EXPECT_EQ(otherGrid.row, 3);
    EXPECT_EQ(otherGrid.col, 1);
    EXPECT_EQ(otherGrid.scrolledCols, 1) << "the linked grid is not scrolled";
    EXPECT_EQ(otherGrid.column(0), "0 1 2");
}

// The column type picks the check. Types 0 and 6 take a number within the limits, type 1 wants a
// whole one as well, and types 4 and 5 want a date or time. For number columns the check is
// skipped altogether when the limits are equal or one is missing, so abc goes through with 0 and
// 0, with 5 and 5, or without a minimum. Equal limits therefore do not mean that just this one
// value is allowed.
TEST_F(ClsFlxEditingTest, TheCommitChecksFormatsAndWritesByColumnType) {
    struct Case {
        char sign;
        std::int16_t type;
        std::optional<float> min;
        std::optional<float> max;
        std::optional<std::string> format;
        const char* typed;
        const char* written; // nullptr: refused, the cell keeps "old"
        const char* message; // "" for none
        const char* title;   // the check's box title
    };
    const char* range = "Zahlenwert außerhalb der vorgegeben Schranken:\nMinimum: 2, Maximum: 60";
    // An accepted number is rewritten with the column's picture in the run's notation: 2,5 under
    // #0.000 becomes 2,500, and 2.5 becomes 2.500 when the sign is a point. Without a picture the
    // typed text stays, so 2,50 keeps its last zero.
    const Case cases[] = {
        {',', 0, 2.0f, 60.0f, "#0", "", "", "", ""},
        {',', 0, 2.0f, 60.0f, "#0", "1", nullptr, range, "MSFlexGrid / Spalte n"},
        {',', 0, 2.0f, 60.0f, "#0", "61", nullptr, range, "MSFlexGrid / Spalte n"},
        {',', 0, 2.0f, 60.0f, "#0", "2", "2", "", ""},
        {',', 0, 2.0f, 60.0f, "#0", "60", "60", "", ""},
        {',', 0, 2.0f, 60.0f, "#0", "abc", nullptr, "Eingegeber Wert ist kein gültiges Zahlenformat!",
         "MSFlexGrid / Spalte n"},
        {',', 6, 2.0f, 60.0f, "#0", "61", nullptr, range, "MSFlexGrid / Spalte n"},
        {',', 0, 0.0f, 0.0f, "#0", "abc", "abc", "", ""},
        {',', 0, 5.0f, 5.0f, "#0", "abc", "abc", "", ""},
        {',', 0, std::nullopt, 60.0f, "#0", "abc", "abc", "", ""}, // a missing limit: no range check
        {',', 1, 2.0f, 60.0f, "#0", "2,5", nullptr, "Eingegeber Wert ist keine ganze Zahl!",
         "MSFlexGrid / Indexspalte n"},
        {',', 2, 2.0f, 60.0f, "#0", "7", "7", "", ""},
        {',', 1, 0.0f, 0.0f, "#0", "x", "x", "", ""},
        {',', 0, 0.0f, 100.0f, "#0.000", "2,5", "2,500", "", ""},
        {'.', 0, 0.0f, 100.0f, "#0.000", "2.5", "2.500", "", ""},
        {',', 0, 0.0f, 100.0f, std::nullopt, "2,5", "2,5", "", ""},
        {',', 0, 0.0f, 100.0f, "", "2,50", "2,50", "", ""},
        {',', 4, 2.0f, 60.0f, "", "", "", "", ""},
        {',', 4, 2.0f, 60.0f, "", "17.05.04", "17.05.04", "", ""}, // the limits play no part
        {',', 4, 2.0f, 60.0f, "", "abc", nullptr,
         "Eingegeber Wert ist kein gültiges Datums- oder Zeitformat!", "MSFlexGrid / Datumsspalte n"},
        {',', 5, 0.0f, 0.0f, "", "25", nullptr, "Eingegeber Wert ist kein gültiges Datums- oder Zeitformat!",
         "MSFlexGrid / Uhrzeitspalte n"},
        {',', 5, 0.0f, 0.0f, "", " 14:30", " 14:30", "", ""}, // written as typed, trimmed only for the check
    };
    for (const auto& c : cases) {
        const std::string label = std::string(c.typed) + " type " + std::to_string(c.type) + " " + c.sign;
        makeGrid(c.sign);
        flx->ELSTYP({1, c.type, 0, 0, 0});
        flx->ELMIN({0.0f, c.min, 0.0f, 1.0f, 1.0f});
        flx->ELMAX({100.0f, c.max, 100.0f, 1000.0f, 1000.0f});
        flx->ELFORMAT({"#0", c.format, "#0.000", "#0", "#0"});
        // A marker that no case types, so an untouched cell can be told from a written one.
        grid.TextMatrix(2, 1, "old");
        txt.Visible(false);
        current(2, 1);
        flx->BEARBEITEN(0, 0);
        txt.text = c.typed;
        if (*c.message != '\0') {
            dialogs.expectMessage(c.message, MsgResult::Ok, true);
        }
        // An accepted commit gives the focus back to the grid exactly once, whatever the count was
        // before.
        const int focusBefore = grid.focused;
        flx->EINFUEGEN(13);
        EXPECT_EQ(dialogs.pending(), 0u) << label;
        if (c.written != nullptr) {
            EXPECT_EQ(grid.TextMatrix(2, 1), c.written) << label;
            EXPECT_FALSE(txt.visible) << label;
            EXPECT_EQ(txt.text, "") << label;
            EXPECT_EQ(grid.focused, focusBefore + 1) << label;
        } else {
            EXPECT_EQ(grid.TextMatrix(2, 1), "old") << label;
            EXPECT_TRUE(txt.visible) << label;
            EXPECT_EQ(txt.text, c.typed) << label << ": the refused text stays";
            ASSERT_FALSE(dialogs.shown().empty());
            EXPECT_EQ(dialogs.shown().back().title, c.title) << label;
        }
    }
}

// A header can carry markup that a plain box title cannot draw. For the title the braces drop out
// and the D after them turns into Δ, while the l stays, so {g,1}Dl reads Δl.
TEST_F(ClsFlxEditingTest, TheCheckBoxTitleShowsAMarkedUpHeaderAsPlainText) {
    // Column 2 of the substructure grid is headed "{g,1}Dl".
    makeGrid(',');
    flx->ELMIN({0.0f, 0.0f, 2.0f, 1.0f, 1.0f});
    flx->ELMAX({100.0f, 100.0f, 60.0f, 1000.0f, 1000.0f});
    current(2, 2);
    flx->BEARBEITEN(0, 0);
    txt.text = "61";
    dialogs.expectMessage("Zahlenwert außerhalb der vorgegeben Schranken:\nMinimum: 2, Maximum: 60",
                          MsgResult::Ok, true);
    flx->EINFUEGEN(13);
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().title, "MSFlexGrid / Spalte Δl");
}

// The commit goes to the cell the editor was opened on, not to the current one. Here the editor
// belongs to (1, 1) while the current cell has moved to (2, 3), and the later 15 must land in the
// former and leave the 9 alone.
TEST_F(ClsFlxEditingTest, ARefusedValueKeepsTheEditorOnItsCellAndALaterCommitWritesThere) {
    grid.TextMatrix(1, 1, "12");
    grid.TextMatrix(2, 3, "9");
    flx->BEARBEITEN('1', 0);
    // A click on another cell: the current cell moves, then the click commits.
    current(2, 3);
    dialogs.expectMessage("Zahlenwert außerhalb der vorgegeben Schranken:", MsgResult::Ok);
    flx->EINFUEGEN(0);
    EXPECT_TRUE(txt.visible);
    EXPECT_EQ(txt.left, 300 + 850);
    EXPECT_EQ(txt.text, "1");
    EXPECT_EQ(flx->EZNR(), 1);
    EXPECT_EQ(flx->ESNR(), 1);
    flx->BEARBEITEN(0, 0);
    EXPECT_EQ(txt.text, "1") << "the open editor is not reopened on the new cell";

    txt.text = "15";
    flx->EINFUEGEN(13);
    EXPECT_EQ(grid.TextMatrix(1, 1), "15");
    EXPECT_EQ(grid.TextMatrix(2, 3), "9");
    EXPECT_FALSE(txt.visible);
    // By now the current cell is (2, 3), so each round opens there. The codes tried leave the
    // editor open, and the EINFUEGEN(0) at the end of the round closes it; without that the next
    // BEARBEITEN would open nothing.
    for (const std::int16_t other : {1, 27, 8, 100}) {
        flx->BEARBEITEN(0, 0);
        txt.text = "5";
        flx->EINFUEGEN(other);
        EXPECT_TRUE(txt.visible) << other << ": only 0 and Enter commit";
        flx->EINFUEGEN(0);
    }
    EXPECT_EQ(grid.TextMatrix(2, 3), "5");
}

// A fill takes three steps: the press in the zone turns fill mode on, the drag shows only as a
// changed rowSel and colSel, and the release copies the pressed cell's text over the range,
// formatted for each column. Thus 7 appears as 7,000 in column 2.
TEST_F(ClsFlxEditingTest, APressInTheRightFifteenPercentStartsAFillDownwardsAndRightwards) {
    // Cell (1, 1) spans 850..1700 twips; the fill zone lies strictly between 1572.5 and 1700.
    struct Case {
        float x;
        std::int32_t rowSel;
        std::int32_t colSel;
        const char* block;
    };
    const Case cases[] = {
        {1600, 4, 1, "7|b|c\n7|e|f\n7|h|i\n"},         // three rows down: four cells hold 7 (row 4 below)
        {1699, 2, 2, "7|7,000|c\n7|7,000|f\ng|h|i\n"}, // column 2 formats as typed ("#0.000")
        {1600, 1, 1, "7|b|c\nd|e|f\ng|h|i\n"},
        {1572.5f, 4, 1, "7|b|c\nd|e|f\ng|h|i\n"}, // exactly on the 85 % line
        {1700, 4, 1, "7|b|c\nd|e|f\ng|h|i\n"},    // on the right edge
        {1000, 4, 1, "7|b|c\nd|e|f\ng|h|i\n"},
    };
    for (const auto& c : cases) {
        grid.rows = 5;
        fillBlock();
        grid.TextMatrix(1, 1, "7");
        // Row 4 lies outside what block() reads, so its marker x tells whether the fill reached
        // the last row.
        grid.TextMatrix(4, 1, "x");
        current(1, 1);
        flx->BEARBEITEN(-2, c.x);
        const bool zone = c.x > 1572.5f && c.x < 1700;
        EXPECT_EQ(grid.pointer, zone ? FlexGrid::kPointerCross : FlexGrid::kPointerDefault) << c.x;
        grid.rowSel = c.rowSel;
        grid.colSel = c.colSel;
        flx->EINFUEGEN(-2);
        EXPECT_EQ(block(), c.block) << c.x << " to " << c.rowSel << "," << c.colSel;
        EXPECT_EQ(grid.TextMatrix(4, 1), c.rowSel == 4 && zone ? "7" : "x");
        EXPECT_EQ(grid.pointer, FlexGrid::kPointerDefault) << "the release ends fill mode";
    }
}

// The selected end must lie neither above nor left of the start. One backward direction is enough
// to stop the fill: (1, 3) goes up and right, (3, 1) down and left, and both leave the block as it
// was.
TEST_F(ClsFlxEditingTest, ADragUpwardsOrLeftwardsFillsNothingAndEndsFillMode) {
    for (const auto& [rowSel, colSel] : {std::pair{1, 3}, std::pair{3, 1}, std::pair{1, 1}}) {
        fillBlock();
        grid.TextMatrix(2, 2, "7");
        current(2, 2);
        // Column 2 begins at 1700 and its zone at 1700 + 722.5 = 2422.5, so 2 * 850 + 800 = 2500
        // lies inside it; the 1710 used at the end does not.
        flx->BEARBEITEN(-2, 2 * 850 + 800);
        ASSERT_EQ(grid.pointer, FlexGrid::kPointerCross);
        grid.rowSel = rowSel;
        grid.colSel = colSel;
        flx->EINFUEGEN(-2);
        EXPECT_EQ(block(), "a|b|c\nd|7|f\ng|h|i\n") << rowSel << "," << colSel;
        EXPECT_EQ(grid.pointer, FlexGrid::kPointerDefault);
    }
    // A press outside the zone also switches fill mode off.
    flx->BEARBEITEN(-2, 2 * 850 + 800);
    flx->BEARBEITEN(-2, 2 * 850 + 10);
    EXPECT_EQ(grid.pointer, FlexGrid::kPointerDefault);
}

// A fill writes as a paste does: each cell meets the owner's check (the other filled texts in place) and the
// commit's; the first one refused leaves every cell as it was and becomes the current cell, and fill mode
// ends all the same.
TEST_F(ClsFlxEditingTest, AFillWithARefusedCellChangesNoCellAndMakesThatCellCurrent) {
    // The log keeps each question together with the text column 2 holds at that moment, which
    // shows whether the trial texts already stand in the grid while the owner is asked.
    std::vector<std::string> asked;
    flx->cellCheck([&](std::int32_t row, std::int32_t column, const std::string& text) {
        asked.push_back(std::to_string(row) + "," + std::to_string(column) + "=" + text + " beside " +
                        grid.TextMatrix(row, 2));
        return row == 3 && column == 1;
    });
    fillBlock();
    grid.TextMatrix(1, 1, "7");
    current(1, 1);
    flx->BEARBEITEN(-2, 1600);
    grid.rowSel = 3;
    grid.colSel = 2;
    flx->EINFUEGEN(-2);
    EXPECT_EQ(block(), "7|b|c\nd|e|f\ng|h|i\n");
    EXPECT_EQ(grid.row, 3);
    EXPECT_EQ(grid.col, 1);
    EXPECT_EQ(grid.pointer, FlexGrid::kPointerDefault);
    // Cells are asked row by row from left to right, the starting cell included, and the first
    // refusal ends the round: (3, 2) is not asked. The neighbours read 7 and not 7,000, so the
    // trial texts are not formatted yet.
    EXPECT_EQ(asked, (std::vector<std::string>{"1,1=7 beside 7", "1,2=7 beside 7", "2,1=7 beside 7",
                                               "2,2=7 beside 7", "3,1=7 beside 7"}));

    // Refused by the grid's own range (column 2: 0 to 100) with the message a typed value gets: here the
    // cell the fill starts at, which holds a value no check has seen.
    flx->cellCheck({});
    grid.TextMatrix(1, 2, "150");
    current(1, 2);
    flx->BEARBEITEN(-2, 2 * 850 + 800);
    grid.rowSel = 2;
    grid.colSel = 2;
    dialogs.expectMessage("Zahlenwert außerhalb der vorgegeben Schranken:\nMinimum: 0, Maximum: 100",
                          MsgResult::Ok, true);
    flx->EINFUEGEN(-2);
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_EQ(dialogs.shown().back().title, "MSFlexGrid / Spalte Δl");
    EXPECT_EQ(block(), "7|150|c\nd|e|f\ng|h|i\n");
    EXPECT_EQ(grid.row, 1);
    EXPECT_EQ(grid.col, 2);
    EXPECT_EQ(grid.pointer, FlexGrid::kPointerDefault);
}

// A selection can be dragged in any direction, so (row, col) may be any corner of it. The three
// cases start from different corners of the same range and must give the same text, with tabs
// between cells, a carriage return between rows and nothing after the last.
TEST_F(ClsFlxEditingTest, CopyGivesTheRangeFromItsUpperLeftCornerWhicheverWayItWasSelected) {
    fillBlock();
    for (const auto& [row, col, rowSel, colSel] :
         {std::tuple{1, 1, 2, 3}, std::tuple{2, 3, 1, 1}, std::tuple{2, 1, 1, 3}}) {
        // Old content makes a copy that did nothing show up, since the three cases expect the same
        // text.
        clipboard.setText("stale");
        grid.row = row;
        grid.col = col;
        grid.rowSel = rowSel;
        grid.colSel = colSel;
        flx->BEARBEITEN(-1, 0);
        EXPECT_EQ(clipboard.text(), "a\tb\tc\rd\te\tf");
    }
    current(3, 2);
    flx->BEARBEITEN(-1, 0);
    EXPECT_EQ(clipboard.text(), "h") << "a single cell gives its text alone";
}

// The selection alone sets how much is written, and a paste does not spill over its edge. A blank
// line in the text still counts as a row: in 2, blank, 3 it clears column 1 of row 2, and the 3
// goes to row 3 instead of moving up.
TEST_F(ClsFlxEditingTest, PasteFillsTheSelectedRangeOnlyWhateverTheLineEnds) {
    struct Case {
        const char* text;
        std::int32_t rowSel;
        std::int32_t colSel;
        const char* block;
    };
    // Columns 1 to 3 format as "#0", "#0.000" and "#0".
    const Case cases[] = {
        {"11\t12\t13\r14\t15\t16", 1, 1, "11|b|c\nd|e|f\ng|h|i\n"},  // one selected cell changes only
        {"2\t3\r\n4\t5\r\n", 2, 2, "2|3,000|c\n4|5,000|f\ng|h|i\n"}, // text from other programs
        {"2\t3\n4\t5\n", 2, 2, "2|3,000|c\n4|5,000|f\ng|h|i\n"},
        {"2\t3\r4\t5\r", 2, 2, "2|3,000|c\n4|5,000|f\ng|h|i\n"},
        {"2\t3\r4\t5", 3, 3, "2|3,000|c\n4|5,000|f\ng|h|i\n"}, // cells the text does not reach keep theirs
        {"2\t3\t4\r5\t6\t7\r8\t9\t10", 2, 2, "2|3,000|c\n5|6,000|f\ng|h|i\n"}, // beyond the range: dropped
        {"2\r\n\r\n3", 3, 1, "2|b|c\n|e|f\n3|h|i\n"},                          // an empty line: an empty row
        {"", 1, 1, "|b|c\nd|e|f\ng|h|i\n"},
    };
    for (const auto& c : cases) {
        fillBlock();
        grid.row = 1;
        grid.col = 1;
        grid.rowSel = c.rowSel;
        grid.colSel = c.colSel;
        clipboard.setText(c.text);
        flx->EINFUEGEN(-1);
        EXPECT_EQ(block(), c.block) << c.text;
    }
    EXPECT_EQ(dialogs.shown().size(), 0u);
    // Pasted index cells are not renumbered.
    current(1, 0);
    clipboard.setText("7");
    flx->EINFUEGEN(-1);
    EXPECT_EQ(grid.TextMatrix(1, 0), "7");
}

// A text pasted into a cell meets the check a text typed into it meets, with the same message, and is
// written as the typed one is (formatted with the column's picture). Columns: 0 the index (0..100, whole),
// 1 "n" (2..60, "#0"), 2 "Δl" (0..100, "#0.000").
TEST_F(ClsFlxEditingTest, APastedCellMeetsTheCheckOfATypedOneWithTheSameMessage) {
    struct Case {
        std::int32_t column;
        const char* text;
        const char* written; // nullptr: refused, the cell keeps "old"
        const char* title;   // the refusal's box title
    };
    const Case cases[] = {
        {2, "1e-35", "0,000", ""}, // held to three decimals
        {2, "0,12345", "0,123", ""},
        {2, "150", nullptr, "MSFlexGrid / Spalte Δl"},
        {2, "-0,5", nullptr, "MSFlexGrid / Spalte Δl"},
        {2, "1,5 m", nullptr, "MSFlexGrid / Spalte Δl"},
        {1, "61", nullptr, "MSFlexGrid / Spalte n"},
        {1, "30", "30", ""},
        {0, "x", nullptr, "MSFlexGrid / Indexspalte Lfd."},
        {2, "", "", ""},
    };
    struct Outcome {
        std::string cell;
        std::vector<platform::ScriptedDialogs::Shown> shown;
    };
    // Runs one case either by typing or by pasting, from the same fresh grid, so the two outcomes
    // differ only by the way in. The boxes are cut out of the running list starting at before,
    // because dialogs keeps those of earlier runs.
    const auto outcome = [this](bool typed, const Case& c) {
        makeGrid(',');
        dialogs.answerEverything(MsgResult::Ok);
        grid.TextMatrix(2, c.column, "old");
        current(2, c.column);
        const std::size_t before = dialogs.shown().size();
        if (typed) {
            flx->BEARBEITEN(0, 0);
            txt.text = c.text;
            flx->EINFUEGEN(13);
        } else {
            clipboard.setText(c.text);
            flx->EINFUEGEN(-1);
        }
        const auto& all = dialogs.shown();
        return Outcome{grid.TextMatrix(2, c.column),
                       {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()}};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in column " + std::to_string(c.column));
        const Outcome typed = outcome(true, c);
        const Outcome pasted = outcome(false, c);
        EXPECT_EQ(typed.cell, c.written != nullptr ? c.written : "old");
        EXPECT_EQ(pasted.cell, typed.cell);
        // ASSERT, not EXPECT: the comparisons below index pasted.shown[0], which exists only if
        // the paste showed a box as the typed text did.
        ASSERT_EQ(pasted.shown.size(), typed.shown.size());
        ASSERT_EQ(typed.shown.size(), c.written != nullptr ? 0u : 1u);
        if (!typed.shown.empty()) {
            EXPECT_EQ(pasted.shown[0].title, c.title);
            EXPECT_EQ(pasted.shown[0].title, typed.shown[0].title);
            EXPECT_EQ(pasted.shown[0].text, typed.shown[0].text);
            EXPECT_EQ(pasted.shown[0].icon, typed.shown[0].icon);
            EXPECT_EQ(pasted.shown[0].buttons, typed.shown[0].buttons);
        }
    }
}

// A paste is whole or nothing: the first cell refused, by the owner's check (run first, the other pasted
// texts in place, as when the focus leaves the editor) or by the commit's, leaves every cell as it was and
// becomes the current cell.
TEST_F(ClsFlxEditingTest, APasteWithARefusedCellChangesNoCellAndMakesThatCellCurrent) {
    std::vector<std::string> asked;
    flx->cellCheck([&](std::int32_t row, std::int32_t column, const std::string& text) {
        asked.push_back(std::to_string(row) + "," + std::to_string(column) + "=" + text + " beside " +
                        grid.TextMatrix(row, 1));
        return text == "13";
    });
    fillBlock();
    grid.row = 1;
    grid.col = 1;
    grid.rowSel = 2;
    grid.colSel = 3;
    clipboard.setText("2\t3\t4\r5\t150\t6");
    dialogs.expectMessage("Zahlenwert außerhalb der vorgegeben Schranken:\nMinimum: 0, Maximum: 100",
                          MsgResult::Ok, true);
    flx->EINFUEGEN(-1);
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_EQ(block(), "a|b|c\nd|e|f\ng|h|i\n");
    EXPECT_EQ(grid.row, 2);
    EXPECT_EQ(grid.col, 2);
    // For each cell the owner's check comes first and the commit's second, and only then the next
    // cell follows. That is why the log ends at (2, 2): the owner let 150 pass, the range 0 to 100
    // refused it, and (2, 3) was not asked.
    EXPECT_EQ(asked, (std::vector<std::string>{"1,1=2 beside 2", "1,2=3 beside 2", "1,3=4 beside 2",
                                               "2,1=5 beside 5", "2,2=150 beside 5"}));

    // Refused by the owner: its own message (none here), no commit check.
    asked.clear();
    // The refused paste left the current cell on (2, 2), so the range is set up again from (1, 1).
    grid.row = 1;
    grid.col = 1;
    grid.rowSel = 2;
    grid.colSel = 3;
    // 13 comes last and lies within the limits 1 to 1000 of its column, so only the owner can
    // refuse it, after five cells have passed both checks.
    clipboard.setText("2\t3\t4\r5\t6\t13");
    flx->EINFUEGEN(-1);
    EXPECT_EQ(block(), "a|b|c\nd|e|f\ng|h|i\n");
    EXPECT_EQ(grid.row, 2);
    EXPECT_EQ(grid.col, 3);
    EXPECT_EQ(asked.back(), "2,3=13 beside 5");
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST_F(ClsFlxEditingTest, AClipboardWithoutTextChangesNothingAndShowsNothing) {
    fillBlock();
    // The range covers the whole 3 by 3 block, so a paste that took the missing text for blanks
    // would show in block().
    grid.rowSel = grid.colSel = 3;
    clipboard.clear();
    flx->EINFUEGEN(-1);
    EXPECT_EQ(block(), "a|b|c\nd|e|f\ng|h|i\n");
    EXPECT_EQ(dialogs.shown().size(), 0u);
}

// Type 7 brings up the list editor in place of the text editor, but the commit checks its text
// like a typed number: 30 is one of the choices and is still refused, because it lies above the
// maximum of 25.
TEST_F(ClsFlxEditingTest, AListColumnEditsInTheListEditorWithItsChoices) {
    txt.Visible(false);
    cbo.Visible(false);
    flx->ELSTYP({1, 7, 0, 0, 0});
    flx->ELMIN({0.0f, 5.0f, 0.0f, 1.0f, 1.0f});
    flx->ELMAX({100.0f, 25.0f, 100.0f, 1000.0f, 1000.0f});
    flx->ELCBO(1, {"10", "20", "30"});
    grid.TextMatrix(1, 1, "1");

    // The text editor replaces the cell's text with the typed sign; the list editor appends it
    // instead: 1 and 5 make 15, with the cursor behind both.
    flx->BEARBEITEN('5', 0);
    EXPECT_FALSE(txt.visible);
    ASSERT_TRUE(cbo.visible);
    EXPECT_EQ(cbo.items, (std::vector<std::string>{"10", "20", "30"}));
    EXPECT_EQ(cbo.text, "15") << "the typed sign follows the cell's text";
    EXPECT_EQ(cbo.selStart, 2);
    EXPECT_EQ(cbo.left, 300 + 850);
    EXPECT_EQ(cbo.top, 600 + 480);
    EXPECT_EQ(cbo.width, 850);
    EXPECT_EQ(cbo.height, 315) << "the list keeps its own height";
    EXPECT_EQ(flx->ESNR(), 1);
    flx->EINFUEGEN(13);
    EXPECT_EQ(grid.TextMatrix(1, 1), "15") << "formatted with #0";
    EXPECT_FALSE(cbo.visible);

    flx->BEARBEITEN(0, 0);
    EXPECT_EQ(cbo.text, "15");
    EXPECT_EQ(cbo.selLength, 2);
    cbo.text = "30";
    dialogs.expectMessage("Zahlenwert außerhalb der vorgegeben Schranken:\nMinimum: 5, Maximum: 25",
                          MsgResult::Ok, true);
    flx->EINFUEGEN(0);
    EXPECT_EQ(dialogs.shown().back().title, "MSFlexGrid / Spalte n");
    EXPECT_TRUE(cbo.visible);
    EXPECT_EQ(grid.TextMatrix(1, 1), "15");
    EXPECT_EQ(dialogs.pending(), 0u);
}

// An error inside either member ends in a box under that member's title, Bearbeiten or Einfügen. A
// refused value is told apart by its title, which names the column.
TEST_F(ClsFlxEditingTest, FailuresShowTheMembersErrorBoxes) {
    txt.Visible(false);
    // A key code beyond the ANSI range has no sign.
    dialogs.expectMessage("5\n", MsgResult::Ok);
    flx->BEARBEITEN(300, 0);
    EXPECT_EQ(dialogs.shown().back().title, "MSFlexGrid / Bearbeiten");
    EXPECT_FALSE(txt.visible);

    FakeFlexGrid otherGrid;
    // Built without a clipboard, so copying and pasting both run into code 91.
    clsFLX noClipboard{inputcore::GridServices{&dialogs}};
    noClipboard.EFLX(&otherGrid);
    dialogs.expectMessage("91\n", MsgResult::Ok);
    noClipboard.BEARBEITEN(-1, 0);
    EXPECT_EQ(dialogs.shown().back().title, "MSFlexGrid / Bearbeiten");
    dialogs.expectMessage("91\n", MsgResult::Cancel);
    noClipboard.EINFUEGEN(-1);
    EXPECT_EQ(dialogs.shown().back().title, "MSFlexGrid / Einfügen");

    // A value beyond the single-precision range fails inside the check: never written.
    flx->BEARBEITEN(0, 0);
    flx->ELMIN({0.0f, 2.0f});
    // 1E+300 is a readable number, but the largest single-precision value is about 3.4E+38. The
    // check fails with code 6, so the box is the member's error box, not the range message, and
    // the editor stays open.
    txt.text = "1E+300";
    dialogs.expectMessage("6\n", MsgResult::Ok);
    flx->EINFUEGEN(13);
    EXPECT_EQ(dialogs.shown().back().title, "MSFlexGrid / Einfügen");
    EXPECT_TRUE(txt.visible);
    EXPECT_EQ(grid.TextMatrix(1, 1), "");
    EXPECT_EQ(dialogs.pending(), 0u);
}

} // namespace
