/*
 * Drives the editable grid with simulated mouse and key events and checks the cells, the editors,
 * the selection and the clipboard. An event sent to the grid or the text editor first passes the
 * event filter of GridEditingForm, which turns it into a call of BEARBEITEN or EINFUEGEN on
 * clsFLX; clsFLX then opens an editor, takes over its value or fills cells. Copying and pasting
 * are called directly with the code -1. The fixture makes the form the active window and processes
 * events before a test starts, because the checks rely on keyboard focus and on a finished layout.
 */
#include "input/GridEditingForm.h"

#include "support/TestRun.h"
#include "support/qt/Screenshot.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using inputcore::FlexGrid;

// The input window's grid on the screen, in a German run, with three data rows.
class GridEditingWidgetTest : public ::testing::Test {
protected:
    GridEditingWidgetTest() {
        run.dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
        form.grid.Rows(4);
        // EXPECT and not ASSERT, because a fatal assertion returns from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(form.flx.NUMMERIEREN().ok());
        QApplication::setActiveWindow(&form.container);
        QApplication::processEvents();
    }

    // The middle of cell (row, col) in the grid's viewport; col 0 is the vertical header.
    QPoint cellPoint(std::int32_t row, std::int32_t col, double across = 0.5) const {
        const QRect rect = form.grid.visualRect(form.grid.model()->index(row - 1, col - 1));
        return {rect.left() + static_cast<int>(across * form.grid.columnWidth(col - 1)), rect.center().y()};
    }
    // Where cell (row, col) lies in the form's container.
    QRect cellInContainer(std::int32_t row, std::int32_t col) const {
        const QPoint topLeft =
            form.grid.viewport()->mapTo(&form.container, QPoint(form.grid.columnViewportPosition(col - 1),
                                                                form.grid.rowViewportPosition(row - 1)));
        return {topLeft, QSize(form.grid.columnWidth(col - 1), form.grid.rowHeight(row - 1))};
    }
    // Reaches clsFLX three times: the press calls BEARBEITEN(-2, x), the release EINFUEGEN(-2),
    // and the clicked signal EINFUEGEN(0).
    void click(std::int32_t row, std::int32_t col, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(form.grid.viewport(), Qt::LeftButton, modifiers, cellPoint(row, col));
    }

    // Declared before the form, which takes a reference to its dialogs.
    TestRun run;
    GridEditingForm form{run.dialogs, ','};
};

TEST_F(GridEditingWidgetTest, ADoubleClickOpensTheTextEditorExactlyOverTheCell) {
    form.grid.TextMatrix(2, 2, "0,100");
    click(2, 2);
    QTest::mouseDClick(form.grid.viewport(), Qt::LeftButton, {}, cellPoint(2, 2));
    ASSERT_TRUE(form.edit.isVisible());
    EXPECT_EQ(form.edit.geometry(), cellInContainer(2, 2));
    EXPECT_EQ(form.edit.text(), "0,100");
    // Opened by a double click, the editor holds the old text fully selected, so typing would
    // replace it.
    EXPECT_EQ(form.edit.selectedText(), "0,100");
    EXPECT_TRUE(form.edit.alignment().testFlag(Qt::AlignRight));
    EXPECT_EQ(QApplication::focusWidget(), &form.edit);
    EXPECT_EQ(form.flx.EZNR(), 2);
    EXPECT_EQ(form.flx.ESNR(), 2);
    const std::string shot = saveScreenshot(form.container, "grid-editing");
    if (!shot.empty()) {
        std::printf("screenshot: %s\n", shot.c_str());
    }

    // Setting the text sends no key events; the Enter key below is what hands the value to clsFLX,
    // as code 13.
    form.edit.setText("2,5");
    QTest::keyClick(&form.edit, Qt::Key_Return);
    EXPECT_EQ(form.grid.TextMatrix(2, 2), "2,500");
    EXPECT_FALSE(form.edit.isVisible());
    EXPECT_EQ(form.edit.text(), "");
    EXPECT_EQ(QApplication::focusWidget(), &form.grid);
}

TEST_F(GridEditingWidgetTest, TypingInTheGridOpensTheEditorWithTheSignAndControlKeysOpenNothing) {
    form.grid.TextMatrix(1, 1, "12");
    click(1, 1);
    // These keys carry a one-character text, for example code 27 for Escape, so the form passes
    // them on and clsFLX itself has to ignore them.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Tab}) {
        QTest::keyClick(&form.grid, key);
        EXPECT_FALSE(form.edit.isVisible()) << key;
    }
    QTest::keyClick(&form.grid, '1');
    ASSERT_TRUE(form.edit.isVisible());
    // The typed sign replaces the old text "12" instead of being added to it.
    EXPECT_EQ(form.edit.text(), "1");
    EXPECT_EQ(form.edit.cursorPosition(), 1);
    EXPECT_FALSE(form.edit.hasSelectedText());
    EXPECT_EQ(form.edit.geometry(), cellInContainer(1, 1));

    // A refused value keeps the editor over its cell while another cell is clicked.
    run.dialogs.expectMessage("Zahlenwert außerhalb der vorgegeben Schranken:", platform::MsgResult::Ok);
    click(3, 3);
    EXPECT_TRUE(form.edit.isVisible());
    EXPECT_EQ(form.edit.geometry(), cellInContainer(1, 1));
    // The editor still holds "1", so typing 0 makes it "10", which lies within the limits and is
    // accepted.
    QTest::keyClick(&form.edit, '0');
    QTest::keyClick(&form.edit, Qt::Key_Return);
    EXPECT_EQ(form.grid.TextMatrix(1, 1), "10");
    EXPECT_EQ(form.grid.TextMatrix(3, 3), "");
    EXPECT_EQ(run.dialogs.pending(), 0u);
}

TEST_F(GridEditingWidgetTest, EnterOnTheLastCellAppendsARowAndScrollsFullyLeft) {
    form.flx.ELSB(std::vector<double>(12, 15));
    form.flx.ELSTYP({1});
    form.grid.Rows(3);
    form.grid.Row(2);
    // With 12 columns, 11 is the last one, and with Rows() at 3 the last row is 2.
    form.grid.Col(11);
    QApplication::processEvents();
    // Without this precondition the later check for a scroll position of 0 would prove nothing.
    ASSERT_GT(form.grid.horizontalScrollBar()->value(), 0);
    QTest::keyClick(&form.grid, Qt::Key_Return);
    EXPECT_EQ(form.grid.Rows(), 4);
    EXPECT_EQ(form.grid.Row(), 3);
    EXPECT_EQ(form.grid.Col(), 1);
    EXPECT_EQ(form.grid.LeftCol(), 1);
    EXPECT_EQ(form.grid.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(form.grid.TextMatrix(3, 0), "2");
    // The current cell is now (3, 1), in the last row but not in the last column, so no row is
    // added.
    QTest::keyClick(&form.grid, Qt::Key_Return);
    EXPECT_EQ(form.grid.Rows(), 4) << "only on the last cell";
}

TEST_F(GridEditingWidgetTest, DraggingFromTheRightEdgeOfACellFillsItDownwards) {
    form.grid.Rows(6);
    form.grid.TextMatrix(1, 1, "7");
    click(1, 1);
    // The place of the press decides between filling and selecting: near the right edge the
    // pointer becomes a cross, in the middle it does not.
    const QPoint press = cellPoint(1, 1, 0.93);
    QTest::mousePress(form.grid.viewport(), Qt::LeftButton, {}, press);
    EXPECT_EQ(form.grid.MousePointer(), FlexGrid::kPointerCross);
    EXPECT_EQ(form.grid.viewport()->cursor().shape(), Qt::CrossCursor);
    const QPoint end(press.x(), cellPoint(4, 1).y());
    // Built by hand so that the move carries the left button as held down; the button that changed
    // is none, as in any mouse move.
    QMouseEvent move(QEvent::MouseMove, end, form.grid.viewport()->mapToGlobal(end), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.grid.viewport(), &move);
    EXPECT_EQ(form.grid.Row(), 1) << "the current cell stays where the drag began";
    EXPECT_EQ(form.grid.RowSel(), 4);
    // The release fills the selected rows 1 to 4 with the 7 of the starting cell; row 5 lies
    // outside and stays empty.
    QTest::mouseRelease(form.grid.viewport(), Qt::LeftButton, {}, end);
    EXPECT_EQ(form.grid.MousePointer(), FlexGrid::kPointerDefault);
    for (std::int32_t r = 1; r <= 4; ++r) {
        EXPECT_EQ(form.grid.TextMatrix(r, 1), "7") << r;
    }
    EXPECT_EQ(form.grid.TextMatrix(5, 1), "");

    // A press in the middle of the cell selects without filling.
    form.grid.TextMatrix(5, 2, "9");
    click(5, 2);
    QTest::mousePress(form.grid.viewport(), Qt::LeftButton, {}, cellPoint(5, 2));
    EXPECT_EQ(form.grid.MousePointer(), FlexGrid::kPointerDefault);
    QTest::mouseRelease(form.grid.viewport(), Qt::LeftButton, {}, cellPoint(5, 2));
    EXPECT_EQ(form.grid.TextMatrix(4, 2), "");
}

TEST_F(GridEditingWidgetTest, CopyAndPasteGoThroughTheSystemClipboard) {
    const char* texts[] = {"2", "3", "4", "5", "6", "7"};
    for (int i = 0; i < 6; ++i) {
        // Fills two rows of three cells: i = 4 goes to row 1 + 4 / 3 = 2 and column 1 + 4 % 3 = 2.
        form.grid.TextMatrix(1 + i / 3, 1 + i % 3, texts[i]);
    }
    // Selects from the lower right to the upper left; the copied text must still begin with the
    // upper left cell.
    click(2, 3);
    click(1, 1, Qt::ShiftModifier);
    EXPECT_EQ(form.grid.Row(), 2);
    EXPECT_EQ(form.grid.RowSel(), 1);
    form.flx.BEARBEITEN(-1, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "2\t3\t4\r5\t6\t7");
    // Emptied so that the next comparison cannot succeed with the text of the first copy.
    QGuiApplication::clipboard()->clear();
    click(1, 1);
    // Arrow keys type no text, so the form's filter lets them through and the grid extends the
    // selection itself, from (1, 1) to (2, 3).
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}) {
        QTest::keyClick(&form.grid, key, Qt::ShiftModifier);
    }
    EXPECT_EQ(form.grid.Col(), 1);
    EXPECT_EQ(form.grid.ColSel(), 3);
    form.flx.BEARBEITEN(-1, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "2\t3\t4\r5\t6\t7") << "selected by keys";

    // Pasted as typed: checked, and formatted with the column's picture (column 2: "#0.000").
    click(3, 2);
    form.flx.EINFUEGEN(-1);
    EXPECT_EQ(form.grid.TextMatrix(3, 2), "2,000") << "one selected cell: only it changes";
    EXPECT_EQ(form.grid.TextMatrix(3, 3), "");

    // Rows may also end with a carriage return and a line feed, and the line end after the last
    // row adds no further row.
    QGuiApplication::clipboard()->setText("1\t2\r\n3\t4\r\n");
    click(2, 2);
    click(3, 3, Qt::ShiftModifier);
    form.flx.EINFUEGEN(-1);
    EXPECT_EQ(form.grid.TextMatrix(2, 2), "1,000");
    EXPECT_EQ(form.grid.TextMatrix(2, 3), "2");
    EXPECT_EQ(form.grid.TextMatrix(3, 2), "3,000");
    EXPECT_EQ(form.grid.TextMatrix(3, 3), "4");

    QGuiApplication::clipboard()->clear();
    form.flx.EINFUEGEN(-1);
    EXPECT_EQ(form.grid.TextMatrix(2, 2), "1,000") << "no text, no change";
}

TEST_F(GridEditingWidgetTest, AListColumnOpensTheListEditorWithItsChoices) {
    form.flx.ELSTYP({1, 7, 0, 0, 0});
    form.flx.ELMIN({0.0f, 5.0f, 0.0f, 1.0f, 1.0f});
    form.flx.ELMAX({100.0f, 25.0f, 100.0f, 1000.0f, 1000.0f});
    // Gives column 1 its choices; its type 7 above makes the list editor open there instead of the
    // text editor.
    form.flx.ELCBO(1, {"10", "20", "30"});
    form.grid.TextMatrix(1, 1, "1");
    click(1, 1);
    // Taken before the editor opens, because the list takes the cell's corner and width but keeps
    // its own height.
    const int ownHeight = form.combo.height();
    QTest::keyClick(&form.grid, '5');
    ASSERT_TRUE(form.combo.isVisible());
    EXPECT_FALSE(form.edit.isVisible());
    EXPECT_EQ(form.combo.count(), 3);
    EXPECT_EQ(form.combo.itemText(2), "30");
    // Here the typed sign is added to the cell's text, "1" and "5" giving "15". That is not one of
    // the choices but lies within the limits 5 and 25, so the click on another cell stores it.
    EXPECT_EQ(form.combo.currentText(), "15");
    EXPECT_EQ(form.combo.geometry().topLeft(), cellInContainer(1, 1).topLeft());
    EXPECT_EQ(form.combo.width(), cellInContainer(1, 1).width());
    EXPECT_EQ(form.combo.height(), ownHeight);
    click(2, 2);
    EXPECT_EQ(form.grid.TextMatrix(1, 1), "15");
    EXPECT_FALSE(form.combo.isVisible());
}

} // namespace
