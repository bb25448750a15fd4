/*
 * Moves single column values between database tables and form controls in both directions and
 * checks both ends. A test gets a table object from the fixture, lets a fake control play the real
 * one, calls a transfer method and then reads the control or queries the row. Steps build on each
 * other: what one call stores, a later call loads, so the order of statements inside a test
 * matters. A failed transfer shows in the returned result.
 */
#include "ClsDatenTestSupport.h"
#include "FakeControls.h"

#include <string>
#include <vector>

namespace {

using data::Value;
using platform::MsgResult;

TEST_F(ClsDatenTest, AnEmptyTextBoxStoresNullAndLoadsBackEmpty) {
    auto e1 = table("E1");
    FakeText box;
    ASSERT_TRUE(e1->DFTT("KOM", box));
    EXPECT_TRUE(run.rows("SELECT KOM FROM E1")[0][0].isNull());
    // The old text goes in first, so an empty box afterwards proves that loading Null clears it.
    box.text = "old";
    ASSERT_TRUE(e1->DTFT("KOM", box));
    EXPECT_EQ(box.text, "");
    // Two blanks are not an empty text: they must reach the column untrimmed and not as Null.
    box.text = "  ";
    ASSERT_TRUE(e1->DFTTT("KOM", box));
    EXPECT_EQ(run.rows("SELECT KOM FROM E1")[0][0], Value("  ")) << "blanks are kept";
}

TEST_F(ClsDatenTest, NumbersCrossTextBoxesWithTheDecimalSign) {
    auto e2 = table("E2");
    FakeText box;
    // The comma is the run's decimal sign: "12,5" is stored as the number 12.5 and loads back as
    // "12,5".
    box.text = "12,5";
    ASSERT_TRUE(e2->DFTT("AL", box));
    EXPECT_EQ(run.rows("SELECT AL FROM E2")[0][0], Value(12.5));
    box.text = "";
    ASSERT_TRUE(e2->DTFT("AL", box));
    EXPECT_EQ(box.text, "12,5");
    box.text = "zwölf";
    // The message is announced before the call that shows it. The refused text must leave the 12.5
    // stored above in place.
    run.dialogs.expectMessage("Wert zwölf kann nicht in die Spalte AL der Tabelle E2 gespeichert werden!",
                              MsgResult::Ok, true);
    EXPECT_FALSE(e2->DFTT("AL", box));
    EXPECT_EQ(run.rows("SELECT AL FROM E2")[0][0], Value(12.5));
}

TEST_F(ClsDatenTest, CheckBoxesKeepTheGreyState) {
    auto e4 = table("E4");
    FakeCheck check;
    check.value = 2;
    ASSERT_TRUE(e4->DFTC("DP", check));
    // Changed away from 2, so that only a real load can bring the grey state back.
    check.value = 0;
    ASSERT_TRUE(e4->DTFCV("DP", check));
    EXPECT_EQ(check.value, 2);
    run.exec("UPDATE E4 SET DP = 5");
    const auto r = e4->DTFC("DP", check);
    ASSERT_TRUE(r.failure().has_value()) << "a value the check box refuses goes to the caller";
    EXPECT_EQ(check.value, 2);
    run.exec("DELETE FROM E4");
    ASSERT_TRUE(e4->DTFC("DP", check));
    EXPECT_EQ(check.value, 0) << "no row clears the box";
}

TEST_F(ClsDatenTest, ListPositionsLoadOnlyIntoNonEmptyLists) {
    auto a1 = table("A1");
    FakeList list;
    ASSERT_TRUE(a1->DTFIL("KZA", list)); // no row, empty list: nothing changes
    EXPECT_EQ(list.listIndex, -1);
    list.items = {"1", "2", "3"};
    ASSERT_TRUE(a1->DTFIL("KZA", list)); // no row: entry 0
    EXPECT_EQ(list.listIndex, 0);
    run.exec("INSERT INTO A1 (ID, KZA) VALUES (7, NULL)");
    list.listIndex = 2;
    ASSERT_TRUE(a1->DTFIL("KZA", list)); // Null: entry 0
    EXPECT_EQ(list.listIndex, 0);
    // The round trip stores 2, moves the list to -1 and expects 2 again.
    list.listIndex = 2;
    ASSERT_TRUE(a1->DFTIL("KZA", list));
    list.listIndex = -1;
    ASSERT_TRUE(a1->DTFIL("KZA", list));
    EXPECT_EQ(list.listIndex, 2);
    // A stored -1 differs from Null: Null selects entry 0, -1 selects nothing.
    list.listIndex = -1;
    ASSERT_TRUE(a1->DFTIL("KZA", list));
    list.listIndex = 1;
    ASSERT_TRUE(a1->DTFIL("KZA", list));
    EXPECT_EQ(list.listIndex, -1) << "a stored -1 loads as no selected entry";
    // Three entries allow the positions 0 to 2, so 7 must fail.
    run.exec("UPDATE A1 SET KZA = 7");
    EXPECT_TRUE(a1->DTFIL("KZA", list).failure().has_value()) << "outside the list";
}

TEST_F(ClsDatenTest, ComboMembersAddSelectOrSetTheText) {
    run.exec("INSERT INTO E1 (ID, KEN) VALUES (7, 'Wand')");
    auto e1 = table("E1");
    FakeCombo combo;
    combo.items = {"Damm", "Wand"};
    // In this style a stored text can only select an equal entry, here "Wand" at position 1. With
    // style 0 below, the text itself is set.
    combo.style = data::ComboControl::kDropDownList;
    ASSERT_TRUE(e1->DTFMT("KEN", combo));
    EXPECT_EQ(combo.listIndex, 1);
    run.exec("UPDATE E1 SET KEN = 'Mauer'");
    ASSERT_TRUE(e1->DTFMT("KEN", combo));
    EXPECT_EQ(combo.listIndex, 1) << "no equal entry leaves the selection";
    combo.style = 0;
    ASSERT_TRUE(e1->DTFMT("KEN", combo));
    EXPECT_EQ(combo.text, "Mauer");
    // Called twice on purpose: equal entries are not merged, so "Mauer" appears twice.
    ASSERT_TRUE(e1->DTFMS("KEN", combo));
    ASSERT_TRUE(e1->DTFMS("KEN", combo));
    EXPECT_EQ(combo.items, (std::vector<std::string>{"Damm", "Wand", "Mauer", "Mauer"}))
        << "entries are added";
    combo.listIndex = -1;
    ASSERT_TRUE(e1->DFTMS("KEN", combo));
    EXPECT_TRUE(run.rows("SELECT KEN FROM E1")[0][0].isNull()) << "nothing selected stores Null";
}

TEST_F(ClsDatenTest, OptionButtonsAndLabelsTransferTheirProperties) {
    auto g1 = table("G1");
    FakeOption option;
    option.value = true;
    // The pair picks the row by its IDOBJEKT, so objects 11 and 12 keep separate values. A chosen
    // option is stored as -1.
    ASSERT_TRUE(g1->DFTO("SF", option, {"IDOBJEKT", 11}));
    EXPECT_EQ(run.rows("SELECT SF FROM G1")[0][0], Value(-1));
    option.value = false;
    ASSERT_TRUE(g1->DTFOV("SF", option, {"IDOBJEKT", 11}));
    EXPECT_TRUE(option.value);
    option.caption = "Wand";
    ASSERT_TRUE(g1->DFTOC("TXT", option, {"IDOBJEKT", 12}));
    option.caption = "x";
    ASSERT_TRUE(g1->DTFOC("TXT", option, {"IDOBJEKT", 12}));
    EXPECT_EQ(option.caption, "Wand");
    ASSERT_TRUE(g1->DTFOC("TXT", option, {"IDOBJEKT", 13}));
    EXPECT_EQ(option.caption, "") << "no row gives the empty caption";
    FakeLabel label;
    label.index = 3;
    ASSERT_TRUE(g1->DFTLI("SG", label, {"IDOBJEKT", 11}));
    ASSERT_TRUE(g1->DTFLC("SG", label, {"IDOBJEKT", 11}));
    EXPECT_EQ(label.caption, "3");
    // Row 11 received only SF and SG, so its TXT is still Null.
    ASSERT_TRUE(g1->DTFL("TXT", label, {"IDOBJEKT", 11}));
    EXPECT_EQ(label.caption, "") << "Null gives the empty caption";
}

} // namespace
