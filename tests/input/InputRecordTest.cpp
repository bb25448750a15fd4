/*
 * Checks what the input window writes to the tables E1 to E5 with OK and what it shows after
 * OEFFNEN. Some tests fill the controls, store and compare columns; others insert rows by SQL,
 * open them and compare the controls, and a few do both in a round trip. Messages are answered
 * from the script in run.dialogs, so an expected one has to be announced before the step that
 * raises it.
 */
#include "input/InputRecordFixture.h"

#include "frame/DemoProject.h"
#include "support/qt/Screenshot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using data::Value;
using platform::MsgResult;

TEST_F(InputRecordTest, ADataSetStoredWithoutMethodOrVariedAngleOpensWithButtonZero) {
    load();
    window->optPTYP[1]->setChecked(true);
    set("txtKEN", "OHNE");
    set("txtKOM", "");
    ASSERT_TRUE(window->OK(4));
    EXPECT_TRUE(stored("E2", "BVERF", 4).isNull());
    EXPECT_TRUE(stored("E2", "VAR", 4).isNull());
    // The stored code is the button index plus one: optPTYP[1] is stored as 2, and opening 2
    // selects button 1 again.
    EXPECT_EQ(stored("E2", "PTYP", 4).asInteger(), 2);
    // True is kept as -1 in this column, so a comparison with 1 would fail. The store also makes
    // the data set the current one.
    EXPECT_EQ(stored("E1", "AKT", 4).asInteger(), -1);
    EXPECT_TRUE(stored("E1", "KOM", 4).isNull()) << "an empty box stores Null";

    // Opening builds a new window, so nothing left in the storing window can satisfy the checks
    // below.
    open(4);
    EXPECT_EQ(text("txtKEN"), "OHNE");
    EXPECT_EQ(text("txtKOM"), "");
    EXPECT_EQ(selected(window->optPTYP), 1);
    EXPECT_EQ(selected(window->optBVERF), 0);
    EXPECT_EQ(selected(window->optVAR), 0);
}

TEST_F(InputRecordTest, AnEmptyDelta1IsStoredAsBetaGivesIt) {
    struct Case {
        const char* beta;
        const char* delta1;
        const char* shown; // delta 1 after the store
        double stored;
    };
    std::int32_t id = 20;
    // An empty box is filled with beta minus 90: 90 gives 0 and 75,5 gives -14,5. A typed value
    // wins, so 3 stays 3 although beta is again 75,5.
    for (const Case& c :
         {Case{"90", "", "0", 0}, Case{"75,5", "", "-14,5", -14.5}, Case{"75,5", "3", "3", 3}}) {
        load();
        set("txtKEN", "NEU");
        set("txtBE", c.beta);
        set("txtDE1R", c.delta1);
        // The ID is raised before use, so the cases store as 21, 22 and 23 and none overwrites
        // another.
        ASSERT_TRUE(window->OK(++id));
        EXPECT_DOUBLE_EQ(stored("E2", "DE1R", id).asReal(), c.stored) << c.beta << " / " << c.delta1;
        EXPECT_EQ(text("txtDE1R"), c.shown);
    }
}

// Which step and count columns a store writes for each method and varied angle.
struct StepCase {
    int BVERF;
    int VAR;
    // The columns that must hold a value after the store; those of the eight that are not named
    // here must be Null.
    std::set<std::string> written;
};

class InputRecordStepTest : public InputRecordTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(InputRecordStepTest, StoresTheStepColumnsOfItsMethodAndVariedAngleOnly) {
    const StepCase& c = GetParam();
    // Methods 1 and 2 need a reference to be found, or the search would switch the method under
    // test to 1.
    addReference(1, "GRUND");
    coefficientWindow(c.BVERF, c.VAR);
    const char* columns[] = {"DEAL", "NAL", "DEBE", "NBE", "DEDE", "NDE", "DEPH", "NPH"};
    // Every box gets a value, so a Null column afterwards means that the store left it out, not
    // that there was nothing to store.
    for (const char* column : columns) {
        set(std::string("txt") + column, "3");
    }
    set("txtKEN", "STUFEN");
    ASSERT_TRUE(window->OK(9));
    for (const char* column : columns) {
        // DEPH and NPH contain "PH" and are looked up in E3, the other six in E2.
        const std::string table = std::string(column).find("PH") != std::string::npos ? "E3" : "E2";
        EXPECT_EQ(!stored(table, column, 9).isNull(), c.written.count(column) > 0) << column;
    }
}

// The varied angle picks one pair in E2: 0 DEAL and NAL, 1 DEBE and NBE, 2 DEDE and NDE. Methods 1
// and 2 add the pair DEPH and NPH, while method 0 writes no step column even with an angle chosen.
INSTANTIATE_TEST_SUITE_P(Methods, InputRecordStepTest,
                         ::testing::Values(StepCase{0, 1, {}}, StepCase{1, 1, {"DEBE", "NBE", "DEPH", "NPH"}},
                                           StepCase{1, 0, {"DEAL", "NAL", "DEPH", "NPH"}},
                                           StepCase{2, 2, {"DEDE", "NDE", "DEPH", "NPH"}}));

TEST_F(InputRecordTest, AMethodOneDataSetStoredAgainAsMethodZeroKeepsItsStepsAndOpensWithoutThem) {
    addReference(1, "GRUND");
    coefficientWindow(1, 1);
    set("txtKEN", "WECHSEL");
    set("txtDEBE", "2,5");
    set("txtNBE", "4");
    ASSERT_TRUE(window->OK(5));
    // The second store goes to the same ID with method 0. It must leave the step columns as the
    // first store wrote them, neither clearing nor rewriting them.
    window->optBVERF[0]->setChecked(true);
    ASSERT_TRUE(window->OK(5));
    EXPECT_DOUBLE_EQ(stored("E2", "DEBE", 5).asReal(), 2.5);
    EXPECT_EQ(stored("E2", "NBE", 5).asInteger(), 4);

    // New values are put in behind the window's back, so that a box showing 7,5 or 77 could have
    // them only from the load.
    run.exec("UPDATE E2 SET DEBE = 7.5, NBE = 77 WHERE ID = 5");
    open(5);
    EXPECT_EQ(selected(window->optBVERF), 0);
    EXPECT_NE(text("txtDEBE"), "7,5");
    EXPECT_NE(text("txtNBE"), "77");
}

TEST_F(InputRecordTest, NoChosenReferenceStoresTheOwnIdAndAStrangeStoredReferenceIsNotChosen) {
    addReference(1, "GRUND");
    coefficientWindow(2, 0);
    ASSERT_EQ(entries(), std::vector<std::string>{"GRUND"});
    set("txtKEN", "EIGEN");
    ASSERT_TRUE(window->OK(6));
    // The data set's own ID stands for "no reference chosen". As a method 2 data set it is not in
    // the list itself, so opening it selects no entry.
    EXPECT_EQ(stored("E4", "BID", 6).asInteger(), 6);
    open(6);
    EXPECT_EQ(window->cboBID->currentIndex(), -1);

    // A reference that is no longer found: no entry, and the next store writes the own ID.
    run.exec("UPDATE E4 SET BID = 99 WHERE ID = 6");
    open(6);
    EXPECT_EQ(window->cboBID->currentIndex(), -1);
    ASSERT_TRUE(window->OK(6));
    EXPECT_EQ(stored("E4", "BID", 6).asInteger(), 6);
}

TEST_F(InputRecordTest, TheGridStoresItsRowsInOrderAndFewerRowsDeleteTheSurplus) {
    load();
    window->optPTYP[0]->setChecked(true);
    set("txtKEN", "RASTER");
    fillGrid(3);
    ASSERT_TRUE(window->OK(3));
    // Column 1 holds 10 plus the row number, so the order of these values shows the order of the
    // rows.
    EXPECT_EQ(storedColumn("ANI", 3), (std::vector<std::string>{"11", "12", "13"}));
    // The two remaining rows get the same texts as before; the only difference the second store
    // can make is the deletion of the third.
    fillGrid(2);
    ASSERT_TRUE(window->OK(3));
    EXPECT_EQ(storedColumn("KZ", 3), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(storedColumn("ANI", 3), (std::vector<std::string>{"11", "12"}));
}

TEST_F(InputRecordTest, ADataSetWithoutSubstructuresOpensADisabledGridThatStoresNoRows) {
    run.exec("INSERT INTO E1 (ID, KEN, AKT) VALUES (2, 'LEER', 0)");
    run.exec("INSERT INTO E2 (ID, PTYP) VALUES (2, 1)");
    open(2);
    EXPECT_FALSE(grid().Enabled());
    // The disabled state is also visible: the cells take the background of the fixed cells.
    EXPECT_EQ(grid().BackColor(), grid().BackColorFixed());
    // Opening and storing again must not invent substructures, although the grid is part of the
    // store.
    ASSERT_TRUE(window->OK(2));
    EXPECT_TRUE(storedColumn("KZ", 2).empty());
}

TEST_F(InputRecordTest, OpeningResetsTheGridAndGrowsItToTheStoredSubstructures) {
    run.exec("INSERT INTO E1 (ID, KEN, AKT) VALUES (2, 'ZWEI', 0)");
    run.exec("INSERT INTO E2 (ID, PTYP) VALUES (2, 1)");
    run.exec("INSERT INTO E1 (ID, KEN, AKT) VALUES (12, 'ZWOELF', 0)");
    run.exec("INSERT INTO E2 (ID, PTYP) VALUES (12, 1)");
    // Data set 12 gets ANI 20 to 31 and data set 2 gets 30 and 31. The other E5 columns stay Null,
    // which the last check of this test relies on.
    for (int k = 0; k < 12; ++k) {
        run.exec("INSERT INTO E5 (ID, KZ, ANI) VALUES (12, ?, ?)", {Value(k), Value(20 + k)});
        if (k < 2) {
            run.exec("INSERT INTO E5 (ID, KZ, ANI) VALUES (2, ?, ?)", {Value(k), Value(30 + k)});
        }
    }
    open(12);
    // Twelve substructures and the heading make 13 rows; the last one holds 20 + 11 = 31.
    EXPECT_EQ(grid().Rows(), 13);
    EXPECT_EQ(grid().TextMatrix(12, 1), "31");

    // The same window, used before with five rows, opens a data set of two substructures.
    fillGrid(5);
    // Disabled by hand, so that only the load can be what enables the grid again.
    grid().Enabled(false);
    // The table objects follow the data set File, Open made current.
    for (std::size_t t = 0; t < 5; ++t) {
        // The fixture's open would replace the window whose leftovers are being tested. OEFFNEN is
        // therefore called directly, and the tables have to be pointed at data set 2 here.
        window->table(t).ESPIDW(2);
    }
    window->OEFFNEN(2);
    EXPECT_EQ(grid().Rows(), 3);
    EXPECT_TRUE(grid().Enabled());
    EXPECT_EQ(grid().BackColor(), data::GridControl::kWindowBackground);
    EXPECT_EQ(grid().TextMatrix(2, 1), "31");
    // fillGrid had put 0,5 into this cell and the stored DEL is Null, so the load has to clear it.
    EXPECT_EQ(grid().TextMatrix(2, 2), "") << "no value of the earlier data set";
}

TEST_F(InputRecordTest, AWriteThatCannotConvertEndsTheStoreAfterItsMessage) {
    load();
    window->optPTYP[0]->setChecked(true);
    set("txtKEN", "FEHLER");
    set("txtGAZ", "abc");
    set("txtGAX", "1");
    set("txtNN1", "5");
    run.dialogs.expectMessage("Wert abc kann nicht in die Spalte GAZ", MsgResult::Ok);
    EXPECT_FALSE(window->OK(8));
    ASSERT_FALSE(run.dialogs.shown().empty());
    EXPECT_EQ(run.dialogs.shown().back().title, "Datenfehler");
    // OK by itself takes nothing back: what was written before the failing GAZ stays in E1 and E2,
    // while GAX and E4, which come later, are not reached.
    EXPECT_EQ(stored("E1", "KEN", 8).asText(), "FEHLER");
    EXPECT_EQ(stored("E2", "PTYP", 8).asInteger(), 1);
    EXPECT_TRUE(stored("E3", "GAX", 8).isNull());
    // Asked with its own query because stored would return Null for a missing row as well as for
    // an empty column.
    EXPECT_TRUE(run.rows("SELECT * FROM E4 WHERE ID = 8").empty());
}

TEST_F(InputRecordTest, AStoredCodeNamingNoButtonShowsTheBoxAndOkGoesOnWithTheLoad) {
    run.exec("INSERT INTO E1 (ID, KEN, AKT) VALUES (2, 'KAPUTT', 0)");
    // Codes 1 to 3 belong to the three buttons, so 4 names none. AL is loaded after PTYP and shows
    // whether the load went on.
    run.exec("INSERT INTO E2 (ID, PTYP, AL) VALUES (2, 4, 12.5)");
    // OK goes on with the next field, Cancel leaves the load (the box keeps its initial text).
    for (const auto& [answer, AL] : {std::pair{MsgResult::Ok, "12,5"}, std::pair{MsgResult::Cancel, "0"}}) {
        // The list of shown messages grows over both passes, so the check counts from its length
        // before this one.
        const std::size_t before = run.dialogs.shown().size();
        run.dialogs.expectMessage("9", answer);
        open(2);
        ASSERT_EQ(run.dialogs.shown().size(), before + 1);
        EXPECT_EQ(run.dialogs.shown().back().title, "Datei/Öffnen");
        EXPECT_EQ(text("txtAL"), AL);
    }
}

TEST_F(InputRecordTest, AFullCoefficientDataSetStoresAndOpensBackFieldByField) {
    addReference(1, "GRUND");
    addReference(2, "GRUND2");
    coefficientWindow(2, 1);
    window->SSTab->setCurrentIndex(3);
    // Back to tab 0 before the choice, because a reference chosen while tab 3 is shown fits the
    // friction-angle boxes to it.
    window->SSTab->setCurrentIndex(0);
    window->cboBID->setCurrentIndex(1);
    // The texts are compared literally after opening, so they must be written as the window shows
    // them, with a decimal comma and no trailing zeros. The series from 22,5 in 6 steps of 2,5
    // ends at 37,5, inside the reference's 20 to 40.
    const std::map<std::string, std::string> fields = {
        {"txtKEN", "VOLL"},   {"txtKOM", "alles, mit Komma"},
        {"txtAL", "-2,5"},    {"txtBE", "87,25"},
        {"txtA1R", "10,5"},   {"txtB1R", "1,75"},
        {"txtDE1R", "2,5"},   {"txtAD", "0,25"},
        {"txtDE2R", "-20,5"}, {"txtHB", "5,5"},
        {"txtDEBE", "2,5"},   {"txtNBE", "4"},
        {"txtGAZ", "18,5"},   {"txtGAX", "0,5"},
        {"txtC", "2,25"},     {"txtPH", "22,5"},
        {"txtDEPH", "2,5"},   {"txtNPH", "6"},
        {"txtNN1", "5"},      {"txtNN2", "6"},
        {"txtNFZ", "3"},      {"txtWUE", "0,5"},
        {"txtZUCH", "20,5"},
    };
    for (const auto& [name, value] : fields) {
        set(name, value);
    }
    window->chkDP->setChecked(true);
    fillGrid(3);
    ASSERT_TRUE(window->OK(7));
    // List position 1 is GRUND2, which has ID 2.
    EXPECT_EQ(stored("E4", "BID", 7).asInteger(), 2);

    open(7);
    for (const auto& [name, value] : fields) {
        EXPECT_EQ(text(name), value) << name;
    }
    EXPECT_EQ(selected(window->optPTYP), 0);
    EXPECT_EQ(selected(window->optBVERF), 2);
    EXPECT_EQ(selected(window->optVAR), 1);
    EXPECT_EQ(window->chkDP->Value(), 1);
    EXPECT_EQ(window->cboBID->currentIndex(), 1);
    ASSERT_EQ(grid().Rows(), 4);
    for (int r = 1; r <= 3; ++r) {
        for (int c = 0; c < 5; ++c) {
            // Repeats the texts of fillGrid column by column; a change there has to be made here
            // too.
            EXPECT_EQ(grid().TextMatrix(r, c),
                      (std::vector<std::string>{std::to_string(r - 1), std::to_string(10 + r), "0,5", "1",
                                                "2"}[static_cast<std::size_t>(c)]))
                << r << "," << c;
        }
    }
}

TEST_F(InputRecordTest, OpeningACoefficientDataSetWithoutPossibleReferenceEndsAsMethodOne) {
    for (int method : {1, 2}) {
        // Emptying both tables lets ID 3 be inserted again and leaves the opened data set as the
        // only one. Even with method 1 it does not serve as its own reference.
        run.exec("DELETE FROM E1");
        run.exec("DELETE FROM E2");
        run.exec("INSERT INTO E1 (ID, KEN, AKT) VALUES (3, 'OHNEBEZUG', 0)");
        run.exec("INSERT INTO E2 (ID, PTYP, BVERF, VAR) VALUES (3, 2, ?, 1)", {Value(method)});
        run.dialogs.expectMessage(kNoReference, MsgResult::Ok, true);
        open(3);
        EXPECT_EQ(run.dialogs.pending(), 0u) << method;
        EXPECT_EQ(run.dialogs.shown().back().title, "Berechnungsverfahren");
        // A stored method 2 is shown as 1 after the warning, and a stored 1 stays.
        EXPECT_EQ(selected(window->optBVERF), 1) << method;
    }
}

TEST_F(InputRecordTest, SavesTheOpenedStates) {
    ASSERT_TRUE(DemoProject::fill(*run.db).ok());
    open(1);
    window->show();
    window->SSTab->setCurrentIndex(1);
    EXPECT_EQ(text("txtKEN"), "AKTIV");
    EXPECT_EQ(grid().Rows(), 2);
    saveScreenshot(*window, "input-opened");

    addReference(10, "GRUNDFALL");
    // Changed in the tables before the second open, since a new window reads its state from there.
    run.exec("UPDATE E2 SET BVERF = 2, VAR = 1 WHERE ID = 1");
    run.exec("UPDATE E4 SET BID = 10 WHERE ID = 1");
    open(1);
    window->show();
    window->SSTab->setCurrentIndex(3);
    EXPECT_EQ(window->cboBID->currentText().toStdString(), "GRUNDFALL");
    // A Qt widget counts as visible only when its parents are shown too, so the window must be
    // shown and tab 3 selected before this check.
    EXPECT_TRUE(window->control("fraREITER3(2)")->isVisible());
    saveScreenshot(*window, "input-reference");
}

} // namespace
