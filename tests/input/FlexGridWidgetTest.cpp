/*
 * Checks how the Qt grid widget looks and behaves once setUpInputGrid() has bound it to clsFLX
 * together with its header picture and text editor. The tests change the grid through clsFLX or
 * directly and then compare two views of it: the grid's own numbering, where row 0 and column 0
 * are the fixed cells, and Qt's table items, which start at 0 behind the headers. Sizes are given
 * in twips on the grid side and in pixels on the Qt side. The last test also moves columns between
 * a database table and the grid. Where a check depends on the layout or the scroll bars, pending
 * events are processed first.
 */
#include "inputcore/InputGridSetUp.h"

#include "data/clsDATEN.h"
#include "input/FlexGridWidget.h"
#include "input/GridLook.h"
#include "input/HeaderPictureBox.h"
#include "input/LineEditCellEditor.h"
#include "qtplatform/PictureBox.h"
#include "support/TestRun.h"
#include "support/qt/Screenshot.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

using inputcore::FlexGrid;
using platform::MsgResult;

// The input window's grid as it lays it out: the grid, its header picture and its text editor in one
// container, bound with the window's set-up.
class FlexGridWidgetTest : public ::testing::Test {
protected:
    FlexGridWidgetTest() {
        run.dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
        container.resize(520, 250);
        grid.setGeometry(12, 12, 480, 200);
        setUpInputGrid(flx, &grid, &editor, &header);
        container.show();
    }

    // Converts at 96 dpi, where 1440 / 96 = 15 twips make a pixel: five columns of 850 twips are
    // 4250 / 15 = 283.3, so 283 pixels.
    int pictureWidthFor(double twips) const { return static_cast<int>(std::lround(twips / 15)); }

    TestRun run;
    // Declared before its child widgets so that it is destroyed after them; in the other order it
    // would try to delete children that are members, not heap objects.
    QWidget container;
    input::FlexGridWidget grid{&container};
    qtplatform::PictureBox picture{&container};
    QLineEdit edit{&container};
    input::HeaderPictureBox header{picture};
    input::LineEditCellEditor editor{edit};
    // Comes last because the constructor binds it to the members above, which must outlive it.
    inputcore::clsFLX flx{inputcore::GridServices{&run.dialogs}};
};

TEST_F(FlexGridWidgetTest, TheBoundGridShowsItsColumnsHeadingsAndNumbers) {
    EXPECT_EQ(grid.Cols(), 5);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.ColWidth(1), 850);
    EXPECT_EQ(grid.horizontalHeader()->sectionSize(0), 57) << "850 twips at 96 dpi";
    EXPECT_EQ(grid.verticalHeader()->width(), 57) << "the fixed first column";
    EXPECT_EQ(grid.TextMatrix(0, 2), "{g,1}Dl");
    EXPECT_EQ(grid.TextMatrix(1, 0), "0");
    EXPECT_EQ(grid.verticalHeaderItem(0)->text(), "0");
    EXPECT_EQ(grid.RowHeight(0), 2 * grid.CellHeight());
    EXPECT_FALSE(edit.isVisible());

    grid.TextMatrix(1, 1, "12");
    // Table item (0, 0) is grid cell (1, 1), since the fixed row and column live in Qt's headers.
    EXPECT_EQ(grid.item(0, 0)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(grid.verticalHeaderItem(0)->textAlignment(), int(Qt::AlignCenter));
    EXPECT_EQ(grid.horizontalHeaderItem(0)->textAlignment(), int(Qt::AlignCenter));

    // The header picture lies over row 0, half a millimetre inside the grid's corner.
    EXPECT_EQ(picture.pos(), QPoint(12 + 2, 12 + 2));
    EXPECT_EQ(picture.width(), pictureWidthFor(5 * 850));
    EXPECT_EQ(picture.height(), grid.toPixels(grid.RowHeight(0)));
    const QColor face = input::gridColor(FlexGrid::kButtonFace);
    // Counts the pixels that differ from the button face; a picture that was merely filled with
    // the background would give 0.
    int drawn = 0;
    for (int x = 0; x < picture.image().width(); ++x) {
        for (int y = 0; y < picture.image().height(); ++y) {
            drawn += picture.image().pixelColor(x, y) != face ? 1 : 0;
        }
    }
    EXPECT_GT(drawn, 100) << "the headings are drawn";
}

TEST_F(FlexGridWidgetTest, FixedCellsStayInViewAndTheHeaderEndsBeforeTheScrollBar) {
    // Twelve columns are too many for the 480-pixel grid, so it can scroll sideways.
    flx.ELSB(std::vector<double>(12, 15));
    flx.ELST2(std::vector<std::string>(12, "[m]"));
    flx.ELSTYP({1});
    flx.SCHRIFTEINSTELLUNGEN();
    grid.Rows(4);
    ASSERT_TRUE(flx.BESCHRIFTEN().ok());
    // 56.7 twips are one millimetre: a 480-pixel grid has 7200 twips, and 7143.3 / 15 rounds to
    // 476 pixels.
    EXPECT_EQ(picture.width(), pictureWidthFor(grid.Width() - 56.7)) << "all rows in view";
    QApplication::processEvents();
    grid.horizontalScrollBar()->setValue(4);
    EXPECT_TRUE(grid.ColIsVisible(0));
    EXPECT_FALSE(grid.ColIsVisible(1));
    EXPECT_TRUE(grid.ColIsVisible(6));
    EXPECT_TRUE(grid.verticalHeader()->isVisible());

    // Forty rows no longer fit, so the vertical scroll bar appears. The headings are then drawn
    // again, and the picture must now end 5.5 millimetres (5.5 * 56.7 = 311.85 twips) before the
    // edge.
    grid.Rows(40);
    QApplication::processEvents();
    EXPECT_FALSE(grid.RowIsVisible(39));
    ASSERT_TRUE(flx.BESCHRIFTEN().ok());
    EXPECT_EQ(picture.width(), pictureWidthFor(grid.Width() - 311.85)) << "room for the vertical scroll bar";
}

TEST_F(FlexGridWidgetTest, TheSelectionMayEndAboveAndLeftOfTheCurrentCell) {
    grid.Rows(5);
    grid.Row(3);
    grid.Col(3);
    // Moves only the far corner of the selection; the current cell stays at (3, 3).
    grid.RowSel(1);
    grid.ColSel(1);
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.Col(), 3);
    EXPECT_EQ(grid.RowSel(), 1);
    EXPECT_EQ(grid.ColSel(), 1);
    ASSERT_EQ(grid.selectedRanges().size(), 1);
    const auto range = grid.selectedRanges()[0];
    // Grid rows 1..3 and columns 1..3 are table rows 0..2 and columns 0..2 (column 0 is the header).
    EXPECT_EQ(range.topRow(), 0);
    EXPECT_EQ(range.bottomRow(), 2);
    EXPECT_EQ(range.leftColumn(), 0);
    EXPECT_EQ(range.rightColumn(), 2);
}

TEST_F(FlexGridWidgetTest, TheEmptyGridIsDisabledInTheFixedCellColour) {
    // A point inside the blank first data cell.
    const auto cellColour = [&] { return grid.viewport()->grab().toImage().pixelColor(20, 8); };
    // The set-up leaves a single data row, so removing it empties the grid.
    flx.ZEILEENTFERNEN();
    EXPECT_FALSE(grid.isEnabled());
    EXPECT_EQ(cellColour(), input::gridColor(FlexGrid::kButtonFace));
    flx.ZEILEEINFUEGEN();
    EXPECT_TRUE(grid.isEnabled());
    EXPECT_EQ(cellColour(), input::gridColor(data::GridControl::kWindowBackground));
}

TEST_F(FlexGridWidgetTest, TheTableAccessClassMovesTheGridsColumns) {
    run.exec(
        "INSERT INTO E5 (ID, KZ, ANI, DEL, I9, I7) VALUES (7, 0, 10, 1.5, 1, 2), (7, 1, 20, 2.25, 3, 4), "
        "(7, 2, 30, 3.125, 5, 6)");
    data::clsDATEN e5(run.context);
    e5.ETABELLE("E5");
    e5.ESPIDW(7);
    const std::pair<const char*, const char*> columns[] = {
        {"KZ", "0"}, {"ANI", "1"}, {"DEL", "2"}, {"I9", "3"}, {"I7", "4"}};
    // Each call copies one field into one grid column, with the records ordered by KZ, so that the
    // values of a record meet in the same row.
    for (const auto& [field, column] : columns) {
        ASSERT_TRUE(e5.DTFF(field, grid, column, {"KZ"}));
    }
    ASSERT_TRUE(flx.NUMMERIEREN().ok());
    EXPECT_EQ(grid.Rows(), 4) << "three data rows below the header row";
    // Row 2 holds the record with KZ = 1, because row 0 is the heading and KZ starts at 0 in row
    // 1.
    EXPECT_EQ(grid.TextMatrix(2, 2), "2,25");
    EXPECT_EQ(grid.TextMatrix(3, 0), "2");
    ASSERT_TRUE(flx.BESCHRIFTEN().ok());
    const std::string shot = saveScreenshot(container, "input-grid");
    if (!shot.empty()) {
        std::printf("screenshot: %s\n", shot.c_str());
    }

    // The grid has columns 0 to 4, so 5 is refused with this message, and the table must keep its
    // old value 20.
    run.dialogs.expectMessage("Werte der Spalte 5 der FlexGrid-Tabelle 0 können nicht in die Spalte ANI\n",
                              MsgResult::Ok);
    EXPECT_FALSE(e5.DFTF("ANI", grid, "5"));
    EXPECT_EQ(run.rows("SELECT ANI FROM E5 WHERE KZ = 1")[0][0], data::Value(20)) << "nothing stored";
    grid.TextMatrix(2, 1, "21");
    ASSERT_TRUE(e5.DFTF("ANI", grid, "1"));
    EXPECT_EQ(run.rows("SELECT ANI FROM E5 WHERE KZ = 1")[0][0], data::Value(21));

    // No record has the ID 8; the call still succeeds, but leaves the grid without data rows.
    e5.ESPIDW(8);
    ASSERT_TRUE(e5.DTFF("ANI", grid, "1", {"KZ"}));
    EXPECT_FALSE(grid.isEnabled()) << "an empty selection disables the grid";
    EXPECT_EQ(grid.BackColor(), grid.BackColorFixed());
    EXPECT_EQ(run.dialogs.pending(), 0u);
}

} // namespace
