// The input window's store in a run: every checked field is checked however the focus leaves it and once
// more at the store, and the store is all or nothing.
#include "runctx/RunFixture.h"

#include "input/FlexGridWidget.h"
#include "input/mdiEINGABE.h"
#include "inputcore/InputChecks.h"
#include "inputcore/clsFLX.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <string>
#include <vector>

namespace {

using data::Value;
using platform::MsgResult;

class InputStoreTest : public RunFixture {
protected:
    void TearDown() override {
        while (QApplication::overrideCursor() != nullptr) {
            QApplication::restoreOverrideCursor();
        }
        RunFixture::TearDown();
    }
    void exec(const std::string& sql, const std::vector<Value>& params = {}) {
        ASSERT_TRUE(window->cnnX()->execute(sql, params).ok()) << sql;
    }
    // Every row of the input tables, as text: what a store may change.
    std::string inputTables() {
        std::string all;
        for (const char* table : {"E1", "E2", "E3", "E4", "E5"}) {
            auto rows = window->cnnX()->query(std::string("SELECT * FROM ") + table + " ORDER BY rowid");
            EXPECT_TRUE(rows.ok());
            all += std::string(table) + ":";
            for (const auto& row : rows.ok() ? *rows : std::vector<std::vector<Value>>{}) {
                for (const Value& value : row) {
                    switch (value.type()) {
                    case Value::Type::Null:
                        all += "-|";
                        break;
                    case Value::Type::Integer:
                        all += std::to_string(value.asInteger()) + "|";
                        break;
                    case Value::Type::Real:
                        all += std::to_string(value.asReal()) + "|";
                        break;
                    case Value::Type::Text:
                        all += value.asText() + "|";
                        break;
                    }
                }
                all += "\n";
            }
        }
        return all;
    }
    // The run's stored data set 2 "Wand", current, with two substructures, and a reference data set 1 for
    // coefficient runs; File, Open shows it in the input window, which is active.
    input::mdiEINGABE* openStored() {
        start();
        window->show();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        exec("INSERT INTO E1 (ID, KEN, KOM, AKT) VALUES (1, 'GRUND', NULL, 0), (2, 'Wand', 'alt', -1)");
        exec("INSERT INTO E2 (ID, PTYP, BVERF, VAR, AL, BE, DE2R) VALUES (1, 1, 1, 0, 0, 90, 20), "
             "(2, 1, 0, 0, 0, 90, 20)");
        exec("INSERT INTO E3 (ID, GAZ, PH, DEPH, NPH) VALUES (1, 20, 20, 2.5, 8), (2, 20, 30, 5, 1)");
        exec("INSERT INTO E4 (ID, NN1, NN2, NFZ, WUE, ZUCH, BID) VALUES (2, 5, 5, 12, 0.5, 20, 2)");
        exec("INSERT INTO E5 (ID, KZ, ANI, DEL, I9, I7) VALUES (2, 0, 11, 0.5, 5, 2), (2, 1, 21, 0.5, 4, 3)");
        EXPECT_TRUE(window->commands().trigger(runctx::CommandTable::kOpenInput));
        auto* input = qobject_cast<input::mdiEINGABE*>(window->mdiArea()->activeSubWindow()->widget());
        EXPECT_NE(input, nullptr);
        return input;
    }
    bool inputOpen() const {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return input::loadedInputWindow(*window) != nullptr;
    }
    // Pastes `text` with the grid's "Einfügen" into its cells from (top, left) to (bottom, right).
    void paste(input::mdiEINGABE& input, int top, int left, int bottom, int right, const std::string& text) {
        clipboard.setText(text);
        input::FlexGridWidget& grid = *input.msgFLX[0];
        grid.Row(top);
        grid.Col(left);
        grid.RowSel(bottom);
        grid.ColSel(right);
        input.flx(0).EINFUEGEN(-1);
    }
    // Puts `text` (cells split at tabs, rows at CR LF) into the grid's cells from (top, left) with no check,
    // as a stored data set puts values there.
    void putCells(input::mdiEINGABE& input, int top, int left, const std::string& text) {
        int row = top;
        int column = left;
        std::string cell;
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (i == text.size() || text[i] == '\t' || text[i] == '\r') {
                input.msgFLX[0]->TextMatrix(row, column, cell);
                cell.clear();
                if (i < text.size() && text[i] == '\r') {
                    ++row;
                    column = left;
                    ++i; // the LF after the CR
                } else {
                    ++column;
                }
            } else {
                cell += text[i];
            }
        }
    }
    // The texts of grid row `row`, columns 1 to 4.
    std::string gridRow(input::mdiEINGABE& input, int row) {
        std::string texts;
        for (int column = 1; column <= 4; ++column) {
            texts += input.msgFLX[0]->TextMatrix(row, column) + (column < 4 ? "|" : "");
        }
        return texts;
    }
};

// Whatever button closes the data-error box of a cell that cannot be stored, nothing of the store stays
// and the window keeps what the user entered.
class AllOrNothingStoreTest : public InputStoreTest, public ::testing::WithParamInterface<MsgResult> {};

TEST_P(AllOrNothingStoreTest, ACellThatCannotBeStoredUndoesTheWholeStore) {
    input::mdiEINGABE* input = openStored();
    ASSERT_NE(input, nullptr);
    const std::string before = inputTables();
    // Fields written before the grid, and a third substructure with a length that is no number.
    input->control<QLineEdit>("txtKOM")->setText("neu");
    input->control<QLineEdit>("txtAL")->setText("5");
    input->msgFLX[0]->Rows(4);
    putCells(*input, 1, 1, "11\t0,5\t5\t2\r\n21\t0,5\t4\t3\r\n31\t1,5 m\t5\t4");
    dialogs.expectMessage("Soll der vorhandene Datensatz Wand überschrieben werden?", MsgResult::Yes);
    dialogs.expectMessage(
        "Der Wert „1,5 m“ in Zeile 3 der Spalte 2 der FlexGrid-Tabelle 0\nkann nicht in die "
        "Spalte DEL der Tabelle E5 gespeichert werden!",
        GetParam());
    window->stbMAIN_PanelClick(8);
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_EQ(dialogs.shown().back().title, "Datenfehler");
    EXPECT_EQ(inputTables(), before) << "no column of the store stays";
    ASSERT_TRUE(inputOpen());
    EXPECT_EQ(input->control<QLineEdit>("txtKOM")->text(), "neu");
    EXPECT_EQ(input->msgFLX[0]->TextMatrix(3, 2), "1,5 m") << "the window keeps the input to mend";
    EXPECT_EQ(input->msgFLX[0]->Rows(), 4);

    // Mended, the same store goes through whole.
    input->msgFLX[0]->TextMatrix(3, 2, "1,5");
    dialogs.expectMessage("Soll der vorhandene Datensatz Wand überschrieben werden?", MsgResult::Yes);
    window->stbMAIN_PanelClick(8);
    EXPECT_FALSE(inputOpen());
    auto e5 = window->cnnX()->query("SELECT ANI, I7 FROM E5 WHERE ID = 2 ORDER BY rowid");
    ASSERT_TRUE(e5.ok());
    ASSERT_EQ((*e5).size(), 3u);
    EXPECT_EQ((*e5)[2][0].asInteger(), 31);
    EXPECT_EQ((*e5)[0][1].asInteger(), 2);
    auto e1 = window->cnnX()->query("SELECT KOM FROM E1 WHERE ID = 2");
    ASSERT_TRUE(e1.ok());
    EXPECT_EQ((*e1)[0][0].asText(), "neu");
}

INSTANTIATE_TEST_SUITE_P(BothButtons, AllOrNothingStoreTest,
                         ::testing::Values(MsgResult::Ok, MsgResult::Cancel),
                         [](const auto& param) { return param.param == MsgResult::Ok ? "Ok" : "Cancel"; });

// Values no check has seen (typed without leaving the field, put into the grid without a check) are refused
// by the check before the store, which writes nothing and puts the focus where the value is.
struct PreStoreCase {
    const char* what;
    const char* field; // a text box to set, or nothing for a row put into grid row 2
    const char* text;
    const char* message;
    const char* title;
    int tab;
    const char* focus; // the control that has the focus afterwards
};

class PreStoreTest : public InputStoreTest, public ::testing::WithParamInterface<PreStoreCase> {};

TEST_P(PreStoreTest, TheStoreChecksEveryFieldAndCellOnceMoreBeforeItWrites) {
    const PreStoreCase& c = GetParam();
    input::mdiEINGABE* input = openStored();
    ASSERT_NE(input, nullptr);
    const std::string before = inputTables();
    input->SSTab->setCurrentIndex(3);
    input->control<QLineEdit>("txtWUE")->setFocus();
    if (c.field != nullptr) {
        input->control<QLineEdit>(c.field)->setText(c.text);
    } else {
        putCells(*input, 2, 1, c.text);
    }
    dialogs.expectMessage(c.message, MsgResult::Ok);
    window->stbMAIN_PanelClick(8);
    EXPECT_EQ(dialogs.pending(), 0u);
    ASSERT_EQ(dialogs.shown().size(), 1u) << "one message, and no question to overwrite";
    EXPECT_EQ(dialogs.shown().back().title, c.title);
    EXPECT_EQ(inputTables(), before);
    ASSERT_TRUE(inputOpen());
    EXPECT_EQ(input->SSTab->currentIndex(), c.tab);
    EXPECT_EQ(QApplication::focusWidget(), input->control(c.focus));
    if (c.field == nullptr) {
        input::FlexGridWidget& grid = *input->msgFLX[0];
        EXPECT_EQ(grid.Row(), 2) << "the refused cell is the current one";
        // It can be mended at once: a double click opens its editor.
        const int column = grid.Col() - grid.FixedCols();
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {},
                           grid.visualRect(grid.model()->index(1, column)).center());
        EXPECT_TRUE(input->control<QLineEdit>("txtFLX(0)")->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, PreStoreTest,
    ::testing::Values(PreStoreCase{"FrictionAngleTypedWithoutTab", "txtPH", "95", "Zahlenwert außerhalb",
                                   "Phi", 0, "txtPH"},
                      PreStoreCase{"FanSubdivisionsTheStepsDoNotDivide", "txtNFZ", "9", "NFZ/I7 muß",
                                   "Anzahl der Fächerunterteilungen", 1, "txtNFZ"},
                      PreStoreCase{"NegativeCouplingStepInTheGrid", nullptr, "21\t0,5\t4\t-6",
                                   "Zahlenwert außerhalb", "Koppelpunkte am zentralen Fächer", 1,
                                   "msgFLX(0)"},
                      PreStoreCase{"PointsTheStepDoesNotDivideInTheGrid", nullptr, "20\t0,5\t4\t3",
                                   "(ANI-1)/i9", "Anzahl der Berechnungspunkte am 1.Rand", 1, "msgFLX(0)"},
                      PreStoreCase{"EmptyName", "txtKEN", " ", "Datensatzkennzeichnung fehlt!", "Datenfehler",
                                   3, "txtKEN"}),
    [](const auto& param) { return std::string(param.param.what); });

// A row pasted with the grid's "Einfügen" meets the checks its cells meet when typed, with the same message:
// the window's rules of the column as the focus leaves the cell editor, then the grid's own range. The first
// cell refused leaves the row as it was and becomes the current cell; nothing unchecked reaches a store.
struct PasteCase {
    const char* what;
    const char* text; // pasted into grid row 2, columns 1 to 4
    const char* message;
    const char* title;
    int column; // the refused cell's
};

class PasteTest : public InputStoreTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteTest, APastedRowIsCheckedAsATypedOne) {
    const PasteCase& c = GetParam();
    input::mdiEINGABE* input = openStored();
    ASSERT_NE(input, nullptr);
    const std::string row = gridRow(*input, 2);
    dialogs.expectMessage(c.message, MsgResult::Ok);
    paste(*input, 2, 1, 2, 4, c.text);
    EXPECT_EQ(dialogs.pending(), 0u);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown().back().title, c.title);
    EXPECT_EQ(gridRow(*input, 2), row) << "no cell of the paste stays";
    EXPECT_EQ(input->msgFLX[0]->Row(), 2);
    EXPECT_EQ(input->msgFLX[0]->Col(), c.column);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, PasteTest,
    ::testing::Values(PasteCase{"SpacingBeyondItsRange", "21\t150\t4\t3", "Zahlenwert außerhalb",
                                "MSFlexGrid / Spalte Δl", 2},
                      PasteCase{"SpacingThatIsNoNumber", "21\t1,5 m\t4\t3",
                                "Eingegeber Wert ist kein gültiges Zahlenformat!", "MSFlexGrid / Spalte Δl",
                                2},
                      PasteCase{"NegativeCouplingStep", "21\t0,5\t4\t-6", "Zahlenwert außerhalb",
                                "Koppelpunkte am zentralen Fächer", 4},
                      PasteCase{"PointsTheStepDoesNotDivide", "20\t0,5\t4\t3", "(ANI-1)/i9",
                                "Anzahl der Berechnungspunkte am 1.Rand", 1}),
    [](const auto& param) { return std::string(param.param.what); });

// A row that passes is written as typed values are: each in its column's format, a spacing of 1e-35 held to
// three decimals as the typed one is; the store writes what the grid shows.
TEST_F(InputStoreTest, APastedRowThatPassesIsWrittenAsTypedAndStored) {
    input::mdiEINGABE* input = openStored();
    ASSERT_NE(input, nullptr);
    paste(*input, 2, 1, 2, 4, "31\t1e-35\t5\t2");
    EXPECT_EQ(gridRow(*input, 2), "31|0,000|5|2");
    paste(*input, 2, 1, 2, 4, "31\t0,25\t5\t2");
    EXPECT_EQ(gridRow(*input, 2), "31|0,250|5|2");
    EXPECT_TRUE(dialogs.shown().empty());
    dialogs.expectMessage("Soll der vorhandene Datensatz Wand überschrieben werden?", MsgResult::Yes);
    window->stbMAIN_PanelClick(8);
    EXPECT_FALSE(inputOpen());
    auto e5 = window->cnnX()->query("SELECT ANI, DEL, I9, I7 FROM E5 WHERE ID = 2 ORDER BY KZ");
    ASSERT_TRUE(e5.ok());
    ASSERT_EQ((*e5).size(), 2u);
    EXPECT_EQ((*e5)[1][0].asInteger(), 31);
    EXPECT_DOUBLE_EQ((*e5)[1][1].asReal(), 0.25);
    EXPECT_EQ((*e5)[1][2].asInteger(), 5);
    EXPECT_EQ((*e5)[1][3].asInteger(), 2);
}

// A cell typed into the grid's cell editor and committed with Enter meets the rules of its column that it
// meets when the focus leaves the editor, with the same message: refused, the editor stays open over its cell
// with the text selected and the focus, and the cell keeps its value. The stored rows: n 11, Δn 5, Δn 2 and
// n 21, Δn 4, Δn 3, with NFZ 12.
struct EnterCase {
    const char* what;
    int row;
    int column;
    const char* typed;
    const char* message; // nullptr: it passes and is written
    const char* title;
};

class EnterTest : public InputStoreTest, public ::testing::WithParamInterface<EnterCase> {
protected:
    // Opens the cell editor on (row, column) and types `text` into it.
    QLineEdit& typeIntoCell(input::mdiEINGABE& input, int row, int column, const char* text) {
        input.SSTab->setCurrentIndex(1);
        input::FlexGridWidget& grid = *input.msgFLX[0];
        grid.setFocus();
        grid.Row(row);
        grid.Col(column);
        input.flx(0).BEARBEITEN(0, 0);
        auto& editor = *input.control<QLineEdit>("txtFLX(0)");
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), &editor);
        editor.selectAll();
        QTest::keyClicks(&editor, QString::fromUtf8(text));
        return editor;
    }
};

TEST_P(EnterTest, EnterHoldsACellToTheRulesOfItsColumnAsLeavingItDoes) {
    const EnterCase& c = GetParam();
    input::mdiEINGABE* input = openStored();
    ASSERT_NE(input, nullptr);
    const std::string before = input->msgFLX[0]->TextMatrix(c.row, c.column);

    // Left by a click on another cell, which commits it: the rule that the value meets.
    input::FlexGridWidget& grid = *input->msgFLX[0];
    const auto clickAnotherCell = [&] {
        const QRect other = grid.visualRect(grid.model()->index(c.row == 1 ? 1 : 0, 1));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, other.center());
    };
    QLineEdit& left = typeIntoCell(*input, c.row, c.column, c.typed);
    if (c.message != nullptr) {
        dialogs.expectMessage(c.message, MsgResult::Ok);
    }
    clickAnotherCell();
    EXPECT_EQ(dialogs.pending(), 0u);
    const std::vector<platform::ScriptedDialogs::Shown> leaving = dialogs.shown();
    if (c.message != nullptr) {
        ASSERT_EQ(leaving.size(), 1u);
        EXPECT_EQ(leaving[0].title, c.title);
        EXPECT_EQ(QApplication::focusWidget(), &left);
        left.selectAll();
        QTest::keyClicks(&left, QString::fromUtf8(before.c_str()));
        clickAnotherCell();
        ASSERT_EQ(dialogs.shown().size(), 1u) << "the old value goes back without a message";
    }
    ASSERT_FALSE(left.isVisible());
    ASSERT_EQ(grid.TextMatrix(c.row, c.column), c.message != nullptr ? before : c.typed);
    grid.TextMatrix(c.row, c.column, before);

    // Committed with Enter: the same message, and the same refusal.
    QLineEdit& editor = typeIntoCell(*input, c.row, c.column, c.typed);
    if (c.message != nullptr) {
        dialogs.expectMessage(c.message, MsgResult::Ok);
    }
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_EQ(dialogs.pending(), 0u);
    const std::vector<platform::ScriptedDialogs::Shown> all = dialogs.shown();
    ASSERT_EQ(all.size(), 2 * leaving.size()) << "one message, as leaving the cell gives";
    for (std::size_t i = 0; i < leaving.size(); ++i) {
        EXPECT_EQ(all[leaving.size() + i].title, leaving[i].title);
        EXPECT_EQ(all[leaving.size() + i].text, leaving[i].text);
        EXPECT_EQ(all[leaving.size() + i].icon, leaving[i].icon);
        EXPECT_EQ(all[leaving.size() + i].buttons, leaving[i].buttons);
    }
    if (c.message == nullptr) {
        EXPECT_EQ(input->msgFLX[0]->TextMatrix(c.row, c.column), c.typed);
        EXPECT_FALSE(editor.isVisible());
        return;
    }
    EXPECT_EQ(input->msgFLX[0]->TextMatrix(c.row, c.column), before) << "the cell keeps its value";
    EXPECT_TRUE(editor.isVisible()) << "the editor stays open over its cell";
    EXPECT_EQ(input->flx(0).EZNR(), c.row);
    EXPECT_EQ(input->flx(0).ESNR(), c.column);
    EXPECT_EQ(QApplication::focusWidget(), &editor);
    EXPECT_EQ(editor.text(), QString::fromUtf8(c.typed));
    EXPECT_EQ(editor.selectedText(), editor.text()) << "what is typed next replaces it";

    // Mended, Enter commits it; nothing unchecked reached the store.
    QTest::keyClicks(&editor, QString::fromUtf8(before.c_str()));
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(input->msgFLX[0]->TextMatrix(c.row, c.column), before);
    EXPECT_EQ(dialogs.shown().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, EnterTest,
    ::testing::Values(
        EnterCase{"PointsBeyondTheRange", 1, 1, "61", "Zahlenwert außerhalb",
                  "Anzahl der Berechnungspunkte am 1.Rand"},
        EnterCase{"PointsTheStepDoesNotDivide", 1, 1, "12", "(ANI-1)/i9 muß ein ganze Zahl ergeben!",
                  "Anzahl der Berechnungspunkte am 1.Rand"},
        EnterCase{"StepThatDoesNotDivideThePoints", 2, 3, "3", "(ANI-1)/i9 muß ein ganze Zahl ergeben!",
                  "Koppelpunkte 1. und 3. Bereich"},
        EnterCase{"StepBeyondItsRule", 1, 3, "70", "Zahlenwert außerhalb", "Koppelpunkte 1. und 3. Bereich"},
        EnterCase{"StepThatIsNoWholeNumber", 1, 3, "2,5", "Eingegeber Wert ist keine ganze Zahl!",
                  "Koppelpunkte 1. und 3. Bereich"},
        EnterCase{"FanStepThatDoesNotDivideNFZ", 2, 4, "5", "NFZ/I7 muß ein ganze Zahl ergeben!",
                  "Koppelpunkte am zentralen Fächer"},
        EnterCase{"FanStepZero", 2, 4, "0", "Zahlenwert außerhalb", "Koppelpunkte am zentralen Fächer"},
        EnterCase{"PointsThatPass", 2, 1, "41", nullptr, ""},
        EnterCase{"FanStepThatPasses", 1, 4, "6", nullptr, ""}),
    [](const auto& param) { return std::string(param.param.what); });

// Scrolling the grid commits an open cell editor, as Enter does: with the rules of its column first, a
// refused value keeping the editor open with its message.
TEST_F(InputStoreTest, ScrollingTheGridHoldsTheOpenCellToTheRulesOfItsColumn) {
    input::mdiEINGABE* input = openStored();
    ASSERT_NE(input, nullptr);
    input->SSTab->setCurrentIndex(1);
    input::FlexGridWidget& grid = *input->msgFLX[0];
    grid.Rows(40);
    QApplication::processEvents();
    ASSERT_GT(grid.verticalScrollBar()->maximum(), 0);
    grid.setFocus();
    grid.Row(1);
    grid.Col(1);
    input->flx(0).BEARBEITEN(0, 0);
    auto& editor = *input->control<QLineEdit>("txtFLX(0)");
    ASSERT_TRUE(editor.isVisible());
    editor.selectAll();
    QTest::keyClicks(&editor, QStringLiteral("12"));
    dialogs.expectMessage("(ANI-1)/i9 muß ein ganze Zahl ergeben!", MsgResult::Ok);
    const QPoint at = grid.viewport()->rect().center();
    QWheelEvent wheel(at, grid.viewport()->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.viewport(), &wheel);
    EXPECT_GT(grid.verticalScrollBar()->value(), 0) << "the wheel scrolled the grid";
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_EQ(grid.TextMatrix(1, 1), "11");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].title, "Anzahl der Berechnungspunkte am 1.Rand");
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &editor);
    EXPECT_EQ(editor.selectedText(), QStringLiteral("12"));

    // Retyped, the next scroll commits it.
    QTest::keyClicks(&editor, QStringLiteral("21"));
    QApplication::sendEvent(grid.viewport(), &wheel);
    EXPECT_EQ(grid.TextMatrix(1, 1), "21");
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

// A fill by mouse (a press in the right 15 % of a cell, dragged down or right) writes each cell it reaches as
// a paste does: each meets the rules of its column, the window's and the grid's own, with the message a typed
// value gets. The first cell refused leaves every cell as it was and becomes the current cell. The stored
// rows: n 11, Δl 0,5, Δn 5, Δn 2 and n 21, Δl 0,5, Δn 4, Δn 3, with NFZ 12.
struct FillCase {
    const char* what;
    int row; // the cell the fill starts at
    int column;
    int toRow; // the cell the drag ends on
    int toColumn;
    const char* message; // nullptr: it passes and is written
    const char* title;
    int refusedRow;
    int refusedColumn;
};

class FillTest : public InputStoreTest, public ::testing::WithParamInterface<FillCase> {
protected:
    // The point `across` the width of cell (row, column) in the grid's viewport.
    static QPoint cellPoint(input::FlexGridWidget& grid, int row, int column, double across = 0.5) {
        const QRect rect =
            grid.visualRect(grid.model()->index(row - grid.FixedRows(), column - grid.FixedCols()));
        return {rect.left() + static_cast<int>(across * rect.width()), rect.center().y()};
    }
    // Clicks the cell (row, column), presses in its fill zone and drags to (toRow, toColumn).
    static void dragFill(input::FlexGridWidget& grid, int row, int column, int toRow, int toColumn) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellPoint(grid, row, column));
        QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, cellPoint(grid, row, column, 0.93));
        ASSERT_EQ(grid.MousePointer(), inputcore::FlexGrid::kPointerCross);
        const QPoint end = cellPoint(grid, toRow, toColumn);
        QMouseEvent move(QEvent::MouseMove, end, grid.viewport()->mapToGlobal(end), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &move);
        ASSERT_EQ(grid.RowSel(), toRow);
        ASSERT_EQ(grid.ColSel(), toColumn);
        QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, end);
    }
};

TEST_P(FillTest, AFilledCellMeetsTheRulesOfItsColumn) {
    const FillCase& c = GetParam();
    input::mdiEINGABE* input = openStored();
    ASSERT_NE(input, nullptr);
    input->SSTab->setCurrentIndex(1);
    input::FlexGridWidget& grid = *input->msgFLX[0];
    const std::string rows = gridRow(*input, 1) + "\n" + gridRow(*input, 2);
    const std::string text = grid.TextMatrix(c.row, c.column);
    if (c.message != nullptr) {
        dialogs.expectMessage(c.message, MsgResult::Ok);
    }
    dragFill(grid, c.row, c.column, c.toRow, c.toColumn);
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_EQ(grid.MousePointer(), inputcore::FlexGrid::kPointerDefault) << "the fill ends fill mode";
    if (c.message == nullptr) {
        EXPECT_TRUE(dialogs.shown().empty());
        for (int r = c.row; r <= c.toRow; ++r) {
            for (int column = c.column; column <= c.toColumn; ++column) {
                EXPECT_EQ(grid.TextMatrix(r, column), text) << r << "," << column;
            }
        }
        return;
    }
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown().back().title, c.title);
    EXPECT_EQ(gridRow(*input, 1) + "\n" + gridRow(*input, 2), rows) << "no cell of the fill stays";
    EXPECT_EQ(grid.Row(), c.refusedRow);
    EXPECT_EQ(grid.Col(), c.refusedColumn);

    // Typed into that cell, the same value gets the same message.
    grid.setFocus();
    input->flx(0).BEARBEITEN(0, 0);
    auto& editor = *input->control<QLineEdit>("txtFLX(0)");
    ASSERT_TRUE(editor.isVisible());
    editor.selectAll();
    QTest::keyClicks(&editor, QString::fromStdString(text));
    dialogs.expectMessage(c.message, MsgResult::Ok);
    QTest::keyClick(&editor, Qt::Key_Return);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].title, dialogs.shown()[0].title);
    EXPECT_EQ(dialogs.shown()[1].text, dialogs.shown()[0].text);
}

INSTANTIATE_TEST_SUITE_P(
    Drags, FillTest,
    ::testing::Values(FillCase{"PointsDownOntoAStepThatDoesNotDivideThem", 1, 1, 2, 1,
                               "(ANI-1)/i9 muß ein ganze Zahl ergeben!",
                               "Anzahl der Berechnungspunkte am 1.Rand", 2, 1},
                      FillCase{"StepRightIntoTheFanStep", 1, 3, 1, 4, "NFZ/I7 muß ein ganze Zahl ergeben!",
                               "Koppelpunkte am zentralen Fächer", 1, 4},
                      FillCase{"SpacingRightIntoTheSteps", 1, 2, 2, 3, "Zahlenwert außerhalb",
                               "Koppelpunkte 1. und 3. Bereich", 1, 3},
                      FillCase{"FanStepDown", 1, 4, 2, 4, nullptr, "", 0, 0},
                      FillCase{"CouplingStepDown", 1, 3, 2, 3, nullptr, "", 0, 0}),
    [](const auto& param) { return std::string(param.param.what); });

// How the focus leaves a field.
enum class Leave { Tab, ShiftTab, Click };

class FocusLeaveTest : public InputStoreTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(FocusLeaveTest, EveryCheckedFieldIsCheckedHoweverTheFocusLeavesIt) {
    input::mdiEINGABE* input = openStored();
    ASSERT_NE(input, nullptr);
    // A coefficient run shows every series; each series is that of its varied angle.
    input->optBVERF[1]->setChecked(true);
    const auto variedBy = [](const std::string& field) {
        for (const auto& [angle, names] : {std::pair{0, "txtDEAL txtNAL"}, std::pair{1, "txtDEBE txtNBE"},
                                           std::pair{2, "txtDEDE txtNDE"}}) {
            if (std::string(names).find(field) != std::string::npos) {
                return angle;
            }
        }
        return -1;
    };
    for (const inputcore::FieldCheck& check : inputcore::checkedFields()) {
        const std::string field = check.control;
        SCOPED_TRACE(field);
        if (const int angle = variedBy(field); angle >= 0) {
            input->optVAR[static_cast<std::size_t>(angle)]->setChecked(true);
        }
        auto* box = input->control<QLineEdit>(field);
        ASSERT_NE(box, nullptr);
        for (int tab = 0; tab < input->SSTab->count(); ++tab) {
            if (input->SSTab->widget(tab)->isAncestorOf(box)) {
                input->SSTab->setCurrentIndex(tab);
            }
        }
        box->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box);
        const QString kept = box->text();
        const bool name = field == "txtKEN";
        box->setText(name ? "" : "999");
        dialogs.expectMessage(name ? "Datensatzkennzeichnung fehlt!" : "Zahlenwert außerhalb", MsgResult::Ok);
        switch (GetParam()) {
        case Leave::Tab:
            QTest::keyClick(box, Qt::Key_Tab);
            break;
        case Leave::ShiftTab:
            QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Leave::Click:
            QTest::mouseClick(input->control<QLineEdit>(name ? "txtKOM" : "txtKEN"), Qt::LeftButton);
            break;
        }
        EXPECT_EQ(dialogs.pending(), 0u) << "the check ran";
        ASSERT_FALSE(dialogs.shown().empty());
        EXPECT_EQ(dialogs.shown().back().title, name ? "Datenfehler" : check.title);
        EXPECT_EQ(QApplication::focusWidget(), box) << "the focus stays in the refused field";
        EXPECT_EQ(box->text(), name ? "" : "999");
        box->setText(kept);
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, FocusLeaveTest, ::testing::Values(Leave::Tab, Leave::ShiftTab, Leave::Click),
                         [](const auto& param) {
                             return param.param == Leave::Tab        ? "Tab"
                                    : param.param == Leave::ShiftTab ? "ShiftTab"
                                                                     : "Click";
                         });

} // namespace
