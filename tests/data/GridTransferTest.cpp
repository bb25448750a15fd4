/*
 * Moves one column between the table E5 and a fake grid or combo list and checks both sides
 * afterwards. DFTF stores from the grid into the table, while DTFF, DTFFM and DTFMM load from it.
 * The table object works on the rows with ID 7, so rows with another ID serve to show that nothing
 * outside the selection is touched. A test that provokes a message has to queue it before the
 * call, and an empty queue afterwards proves that it was shown.
 */
#include "ClsDatenTestSupport.h"
#include "FakeControls.h"

#include <string>
#include <vector>

namespace {

using data::Value;
using platform::MsgResult;

// Puts the values into column 1 below the heading in row 0: {"1", "x", "3"} gives 4 rows with "x"
// in row 2.
FakeGrid gridWithAni(const std::vector<std::string>& ani) {
    FakeGrid g;
    g.rows = 1 + static_cast<std::int32_t>(ani.size());
    for (std::size_t i = 0; i < ani.size(); ++i) {
        g.cells[{static_cast<std::int32_t>(i) + 1, 1}] = ani[i];
    }
    return g;
}

TEST_F(ClsDatenTest, AGridColumnMakesTheSelectionHoldOneRowPerGridRow) {
    struct Case {
        int tableRows;     // stored with KZ 0, 1, ...
        const char* after; // KZ:ANI in stored order, "-" for Null: updated rows keep their KZ, appended rows
                           // have none
    };
    // Each case stores four grid rows. Six table rows lose the last two, KZ 4 and 5; two are
    // updated and two more appended; with none, all four are appended.
    const Case cases[] = {{6, "0:10 1:20 2:30 3:-"}, {2, "0:10 1:20 -:30 -:-"}, {0, "-:10 -:20 -:30 -:-"}};
    for (const auto& c : cases) {
        run.exec("DELETE FROM E5");
        for (int i = 0; i < c.tableRows; ++i) {
            // The 99 appears in no grid cell, so a row that was not updated would stand out.
            run.exec("INSERT INTO E5 (ID, KZ, ANI) VALUES (7, ?, 99)", {Value(i)});
        }
        // Lies outside the selection and must survive each case.
        run.exec("INSERT INTO E5 (ID, KZ, ANI) VALUES (8, 0, 99)");
        auto e5 = table("E5");
        // Blanks around a number are ignored, and a cell of blanks alone is stored as Null.
        const FakeGrid grid = gridWithAni({" 10", "20 ", "30", "   "});
        ASSERT_TRUE(e5->DFTF("ANI", grid, "1"));
        auto text = [](const Value& v) {
            return v.isNull() ? std::string("-") : std::to_string(v.asInteger());
        };
        std::string after;
        // Ordering by rowid shows the order of insertion, with appended rows at the end.
        for (const auto& r : run.rows("SELECT KZ, ANI FROM E5 WHERE ID = 7 ORDER BY rowid")) {
            after += (after.empty() ? "" : " ") + text(r[0]) + ":" + text(r[1]);
        }
        EXPECT_EQ(after, c.after) << c.tableRows << " rows before";
        EXPECT_EQ(count("SELECT count(*) FROM E5 WHERE ID = 8"), 1);
    }
}

TEST_F(ClsDatenTest, ADisabledGridDeletesEveryRowOfTheSelection) {
    run.exec("INSERT INTO E5 (ID, KZ) VALUES (7, 0), (7, 1), (8, 0)");
    auto e5 = table("E5");
    FakeGrid grid = gridWithAni({"1"});
    // A disabled grid stands for no rows at all, even though a value is still in its cell. Only
    // the row with ID 8 remains.
    grid.enabled = false;
    ASSERT_TRUE(e5->DFTF("ANI", grid, "1"));
    EXPECT_EQ(count("SELECT count(*) FROM E5"), 1);
}

TEST_F(ClsDatenTest, AGridCellThatCannotBeConvertedStoresNothingWhicheverButtonClosesItsMessage) {
    // The store's message reads from the grid into the table and names the cell.
    const std::string box = "Der Wert „x“ in Zeile 2 der Spalte 1 der FlexGrid-Tabelle 0\n"
                            "kann nicht in die Spalte ANI der Tabelle E5 gespeichert werden!\n13\nTypen "
                            "unverträglich";
    for (const MsgResult answer : {MsgResult::Ok, MsgResult::Cancel}) {
        // The second answer has to start from the same two rows as the first.
        run.exec("DELETE FROM E5");
        run.exec("INSERT INTO E5 (ID, KZ, ANI) VALUES (7, 0, 4), (7, 1, 5)");
        auto e5 = table("E5");
        // The bad cell comes after a good one, and the grid has a row more than the table.
        const FakeGrid grid = gridWithAni({"1", "x", "3"});
        run.dialogs.expectMessage(box, answer, true);
        EXPECT_FALSE(e5->DFTF("ANI", grid, "1"));
        EXPECT_EQ(run.dialogs.pending(), 0u);
        std::string after;
        for (const auto& r : run.rows("SELECT KZ, ANI FROM E5 ORDER BY rowid")) {
            after += (after.empty() ? "" : " ") + std::to_string(r[0].asInteger()) + ":" +
                     std::to_string(r[1].asInteger());
        }
        // Row 1 of the grid is valid, yet its 1 must not replace the 4, nor may a third row be
        // appended: the store is all or nothing.
        EXPECT_EQ(after, "0:4 1:5") << "the stored rows as they were";
    }
}

TEST_F(ClsDatenTest, AColumnOutsideTheGridStoresAndLoadsNothing) {
    run.exec("INSERT INTO E5 (ID, KZ, ANI) VALUES (7, 0, 4)");
    auto e5 = table("E5");
    // The fake grid has 5 columns, 0 to 4, so column 5 is the first one outside.
    FakeGrid grid = gridWithAni({"9"});
    // A store reads the grid's column into the table's, a load the other way.
    run.dialogs.expectMessage("Werte der Spalte 5 der FlexGrid-Tabelle 0 können nicht in die Spalte ANI\n"
                              "der Tabelle E5 gespeichert werden!\n9\n",
                              platform::MsgResult::Ok);
    EXPECT_FALSE(e5->DFTF("ANI", grid, "5"));
    EXPECT_EQ(run.rows("SELECT ANI FROM E5")[0][0], Value(4)) << "the stored column is not wiped";
    run.dialogs.expectMessage("Werte der Spalte ANI der Tabelle E5 können nicht in die Spalte 5\n"
                              "der FlexGrid-Tabelle 0 eingelesen werden!\n9\n",
                              platform::MsgResult::Ok);
    EXPECT_FALSE(e5->DTFF("ANI", grid, "5"));
    EXPECT_EQ(grid.TextMatrix(1, 1), "9");
    EXPECT_EQ(run.dialogs.pending(), 0u);
}

TEST_F(ClsDatenTest, LoadingAGridColumnGrowsTheGridAndStartsAtZnr) {
    // Inserted out of order, so that the sorting by KZ passed to the load decides which value
    // comes first.
    run.exec("INSERT INTO E5 (ID, KZ, DEL) VALUES (7, 1, 2.5), (7, 0, 1.5), (7, 2, NULL)");
    auto e5 = table("E5");
    FakeGrid grid;
    // Room for one data row only; three loaded rows and the heading need 4.
    grid.rows = 2;
    // Set beyond the present last row, where the Null of the third loaded row will fall.
    grid.cells[{3, 2}] = "keep";
    ASSERT_TRUE(e5->DTFF("DEL", grid, "2", {"KZ"}));
    EXPECT_TRUE(grid.enabled);
    EXPECT_EQ(grid.backColor, data::GridControl::kWindowBackground);
    EXPECT_EQ(grid.rows, 4);
    // Numbers reach the grid with a decimal comma.
    EXPECT_EQ(grid.TextMatrix(1, 2), "1,5");
    EXPECT_EQ(grid.TextMatrix(2, 2), "2,5");
    EXPECT_EQ(grid.TextMatrix(3, 2), "keep") << "a Null keeps its cell";

    FakeGrid later;
    later.rows = 10;
    // The 5 is the first grid row to fill. Three values take rows 5 to 7, which fit into the 10
    // there are.
    ASSERT_TRUE(e5->DTFF("DEL", later, "2", {"KZ"}, 5));
    EXPECT_EQ(later.TextMatrix(5, 2), "1,5");
    EXPECT_EQ(later.rows, 10) << "the grid never shrinks";
}

TEST_F(ClsDatenTest, LoadingNoRowsDisablesTheGridAndKeepsItsCells) {
    auto e5 = table("E5");
    FakeGrid grid = gridWithAni({"4", "5"});
    // E5 is empty here. That is no failure: the load succeeds and shows the lack of rows by
    // disabling the grid and giving it the color of its fixed cells.
    ASSERT_TRUE(e5->DTFFM("ANI", grid, "1"));
    EXPECT_FALSE(grid.enabled);
    EXPECT_EQ(grid.backColor, grid.backColorFixed);
    EXPECT_EQ(grid.TextMatrix(2, 1), "5");
    EXPECT_EQ(grid.rows, 3);
}

TEST_F(ClsDatenTest, ComboListsGetTheNonNullValuesAdded) {
    run.exec("INSERT INTO E5 (ID, KZ, ANI) VALUES (7, 1, 20), (7, 0, 10), (7, 2, NULL)");
    auto e5 = table("E5");
    FakeCombo combo;
    // An entry already there must stay in front, since loading adds to the list and doesn't clear
    // it.
    combo.items = {"x"};
    ASSERT_TRUE(e5->DTFMM("ANI", combo, {"KZ"}));
    EXPECT_EQ(combo.items, (std::vector<std::string>{"x", "10", "20"}));
}

} // namespace
