// The input window's checks when the focus leaves a field, its keys, its resize, its grid events and the
// check before a store, driven through the widgets.
#include "input/ShownInputWindow.h"

#include "input/mdiEINGABE.h"
#include "inputcore/BlockPlacement.h"
#include "support/qt/Screenshot.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using input::mdiEINGABE;
using platform::MsgResult;

// A German input window in a comma run, shown and active so that the focus can move; File, Quit and the
// panel clicks are recorded.
class InputChecksWindowTest : public ::testing::Test, protected ShownInputWindow {
protected:
    InputChecksWindowTest() {
        create(3, &clipboard);
        window->setMainWindowCalls([this] { ++quits; }, [this](int panel) { panels.push_back(panel); });
        showActive();
    }

    int quits = 0;
    std::vector<int> panels;
};

TEST_F(InputChecksWindowTest, ARefusedFieldKeepsTheFocusAndItsText) {
    window->SSTab->setCurrentIndex(1);
    QLineEdit& alpha = box("txtAL");
    focusAndType(alpha, "181");
    run.dialogs.expectMessage("Zahlenwert außerhalb der vorgegeben Schranken:\nMinimum: -180, Maximum: 180",
                              MsgResult::Ok, true);
    QTest::keyClick(&alpha, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &alpha);
    EXPECT_EQ(alpha.text(), "181");
    ASSERT_EQ(run.dialogs.shown().size(), 1u) << "the focus put back starts no second check";
    EXPECT_EQ(run.dialogs.shown()[0].title, "Alpha");
    saveScreenshot(*window, "check-alpha");

    // Corrected, the focus leaves; nothing was reset meanwhile.
    focusAndType(alpha, "20");
    QTest::keyClick(&alpha, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), &alpha);
    EXPECT_EQ(alpha.text(), "20");
    EXPECT_EQ(run.dialogs.shown().size(), 1u);
}

TEST_F(InputChecksWindowTest, BetaWritesTheAngleOfBoundaryOneWhenTheFocusLeaves) {
    window->SSTab->setCurrentIndex(1);
    focusAndType(box("txtBE"), "75,5");
    box("txtAL").setFocus();
    // A vertical surcharge on ground falling at 14.5 degrees.
    EXPECT_EQ(box("txtDE1R").text(), "-14,5");
    EXPECT_TRUE(run.dialogs.shown().empty());
}

TEST_F(InputChecksWindowTest, TheCellEditorIsCheckedWhenTheFocusLeavesIt) {
    editCell(1, 1, "12");
    grid().TextMatrix(1, 3, "5");
    run.dialogs.expectMessage("(ANI-1)/i9 muß ein ganze Zahl ergeben!", MsgResult::Ok, true);
    box("txtKEN").setFocus();
    EXPECT_EQ(QApplication::focusWidget(), &editor());
    EXPECT_EQ(editor().text(), "12");
    EXPECT_EQ(run.dialogs.shown().back().title, "Anzahl der Berechnungspunkte am 1.Rand");
    // A click on a row button while the focus is kept runs nothing.
    const int rows = grid().Rows();
    window->control<QPushButton>("cmdH(0)")->click();
    EXPECT_EQ(grid().Rows(), rows);
}

TEST_F(InputChecksWindowTest, InsertingARowCommitsTheOpenEditFirst) {
    editCell(1, 1, "11");
    window->control<QPushButton>("cmdH(0)")->click();
    EXPECT_FALSE(editor().isVisible());
    ASSERT_EQ(grid().Rows(), 3);
    EXPECT_EQ(grid().TextMatrix(2, 1), "11") << "the edited row moved down under the inserted one";
    EXPECT_EQ(grid().TextMatrix(1, 1), "");
}

TEST_F(InputChecksWindowTest, AClickOrAKeyInTheGridFillsTheDefaultsAgain) {
    window->SSTab->setCurrentIndex(1);
    const std::string i9 = grid().TextMatrix(1, 3);
    ASSERT_FALSE(i9.empty()) << "the tab's defaults fill the coupling points";
    const auto emptied = [this] {
        grid().TextMatrix(1, 3, "");
        return grid().TextMatrix(1, 3).empty();
    };
    grid().setFocus();
    grid().Row(1);
    grid().Col(1);
    ASSERT_TRUE(emptied());
    QTest::keyClick(&grid(), Qt::Key_1);
    EXPECT_EQ(grid().TextMatrix(1, 3), i9) << "a key in the grid";
    ASSERT_TRUE(editor().isVisible());
    ASSERT_TRUE(emptied());
    QTest::keyClick(&editor(), Qt::Key_1);
    EXPECT_EQ(grid().TextMatrix(1, 3), i9) << "a key in the cell editor";
    EXPECT_EQ(editor().text(), "11");
    QTest::keyClick(&editor(), Qt::Key_Return);
    EXPECT_FALSE(editor().isVisible());
    ASSERT_TRUE(emptied());
    const QRect cell = grid().visualRect(grid().model()->index(0, 1));
    ASSERT_TRUE(cell.isValid());
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(grid().TextMatrix(1, 3), i9) << "a click in the grid";
}

TEST_F(InputChecksWindowTest, PageKeysWrapAroundTheTabsAsClicksDo) {
    window->SSTab->setCurrentIndex(3);
    QTest::keyClick(&box("txtKEN"), Qt::Key_PageUp);
    EXPECT_EQ(window->SSTab->currentIndex(), 0);
    QTest::keyClick(&box("txtKEN"), Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_EQ(window->SSTab->currentIndex(), 3);
    QTest::keyClick(&box("txtKEN"), Qt::Key_PageDown);
    EXPECT_EQ(window->SSTab->currentIndex(), 2);
}

TEST_F(InputChecksWindowTest, TheKeypadDecimalKeyTypesTheRunsDecimalSign) {
    box("txtKEN").setFocus();
    QTest::keyClick(&box("txtKEN"), Qt::Key_PageUp);
    QTest::keyClick(&box("txtKEN"), Qt::Key_PageUp);
    ASSERT_EQ(window->SSTab->currentIndex(), 2);
    QLineEdit& ad = box("txtAD");
    ad.setFocus();
    ad.clear();
    QTest::keyClick(&ad, Qt::Key_2);
    QTest::keyClick(&ad, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(&ad, Qt::Key_5);
    EXPECT_EQ(ad.text(), "2,5");
    saveScreenshot(*window, "input-keypad");

    editCell(1, 2, "");
    QTest::keyClick(&editor(), Qt::Key_0);
    QTest::keyClick(&editor(), Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(&editor(), Qt::Key_1);
    EXPECT_EQ(editor().text(), "0,1");
    // The ordinary full stop is left alone.
    QTest::keyClick(&editor(), Qt::Key_Period);
    EXPECT_EQ(editor().text(), "0,1.");
}

TEST_F(InputChecksWindowTest, CopyActsOnTheGridOnlyAndStoreAndQuitReachTheMainWindow) {
    window->SSTab->setCurrentIndex(1);
    grid().TextMatrix(1, 1, "12");
    box("txtKEN").setFocus();
    QTest::keyClick(&box("txtKEN"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(clipboard.text().has_value());
    grid().setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &grid());
    grid().Row(1);
    grid().Col(1);
    QTest::keyClick(&grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.text().value_or(""), "12");

    QTest::keyClick(&grid(), Qt::Key_S, Qt::ControlModifier);
    box("txtKEN").setFocus();
    QTest::keyClick(&box("txtKEN"), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(panels, (std::vector<int>{8, 8}));
    QTest::keyClick(&box("txtKEN"), Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(quits, 1);
    QTest::keyClick(&box("txtKEN"), Qt::Key_Q);
    EXPECT_EQ(quits, 1);
}

TEST(BlockPlacementTest, CentresTheTabControlUnderTheNameFrame) {
    struct Case {
        double innerWidth;
        double left;
    };
    for (const Case c : {Case{11880, 172.5}, Case{10000, -767.5}, Case{11535, 0}}) {
        const inputcore::BlockPlacement place = inputcore::placeBlocks(c.innerWidth, 11535, 615);
        EXPECT_DOUBLE_EQ(place.ssTabLeft, c.left) << c.innerWidth;
        EXPECT_DOUBLE_EQ(place.fraKENLeft, c.left) << c.innerWidth;
        EXPECT_DOUBLE_EQ(place.ssTabTop, 922.5);
        EXPECT_DOUBLE_EQ(place.fraKENTop, 215.25);
    }
}

TEST_F(InputChecksWindowTest, ResizeCentresTheBlocksUnlessMinimised) {
    // At the design's inner width the blocks sit where the centring puts them.
    auto* frame = window->control<QFrame>("fraKEN");
    const auto pixels = [this](double twips) {
        return static_cast<int>(std::lround(twips * window->logicalDpiX() / 1440.0));
    };
    window->resize(window->minimumSize()); // the design size: the window grows beyond it only when maximised
    QCoreApplication::processEvents();
    EXPECT_EQ(window->SSTab->pos(), QPoint(pixels(172.5), pixels(922.5)));
    EXPECT_EQ(frame->pos(), QPoint(pixels(172.5), pixels(215.25)));

    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->resize(300, 640);
    QCoreApplication::processEvents();
    EXPECT_LT(window->SSTab->x(), 0) << "a window narrower than the tab control gives a negative left edge";
    EXPECT_EQ(frame->x(), window->SSTab->x());
    EXPECT_LT(frame->y(), window->SSTab->y());
    const QPoint before = window->SSTab->pos();
    window->setWindowState(Qt::WindowMinimized);
    window->resize(900, 640);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->SSTab->pos(), before);
}

TEST_F(InputChecksWindowTest, PreStoreRefusesAMissingNameAndAFocusedRefusedValue) {
    box("txtKEN").setText("  ");
    run.dialogs.expectMessage("Datensatzkennzeichnung fehlt!", MsgResult::Ok, true);
    EXPECT_FALSE(window->PreStore());
    EXPECT_EQ(run.dialogs.shown().back().title, "Datenfehler");
    EXPECT_EQ(run.dialogs.shown().back().icon, platform::MsgIcon::Exclamation);

    box("txtKEN").setText("Wand");
    editCell(1, 1, "12");
    grid().TextMatrix(1, 3, "11");
    EXPECT_TRUE(window->PreStore());
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(grid().TextMatrix(1, 1), "12") << "the value just typed is committed";

    window->SSTab->setCurrentIndex(1);
    focusAndType(box("txtAL"), "500");
    run.dialogs.expectMessage("Zahlenwert außerhalb", MsgResult::Ok);
    EXPECT_FALSE(window->PreStore());
    EXPECT_EQ(run.dialogs.shown().back().title, "Alpha");
    EXPECT_EQ(run.dialogs.pending(), 0u);
}

} // namespace
