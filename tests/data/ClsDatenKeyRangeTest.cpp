/*
 * Checks the table object's calls that look at a whole column or at many data sets: the smallest,
 * largest and count of a key, the search for data sets by criteria, the ordered lists of data
 * sets, and deletion. Rows are put in by plain SQL, and an object from table(), set to data set 7
 * unless told otherwise, then works on them. Key lists hold names and values in turn, and a last
 * name without a value gives the column to evaluate. Outputs are often preset to odd values, so a
 * call that leaves them alone can be told from one that writes them. A box must be announced to
 * run.dialogs before the call that raises it.
 */
#include "ClsDatenTestSupport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using data::Value;
using data::Variant;
using platform::MsgResult;

TEST_F(ClsDatenTest, IndexGivesSmallestLargestAndCount) {
    struct Case {
        std::vector<int> values;
        std::int16_t mini, maxi, an;
    };
    // The first two cases hold the same values in another order, so the result cannot depend on
    // how the rows were stored. Without rows all three outputs become 0.
    const Case cases[] = {{{1, 2, 5}, 1, 5, 3}, {{5, 1, 2}, 1, 5, 3}, {{}, 0, 0, 0}, {{4}, 4, 4, 1}};
    for (const auto& c : cases) {
        run.exec("DELETE FROM E5");
        for (int kz : c.values) {
            run.exec("INSERT INTO E5 (ID, KZ) VALUES (7, ?)", {Value(kz)});
        }
        // If the data set were not filtered, -4 and 99 would become the smallest and largest and
        // the count would be two too high.
        run.exec("INSERT INTO E5 (ID, KZ) VALUES (8, 99), (8, -4)"); // another data set
        auto e5 = table("E5");
        // Preset to -9 so that the zeros of the case without rows are seen to be written by the
        // call.
        std::int16_t mini = -9, maxi = -9, an = -9;
        e5->INDEX(mini, maxi, an, {"KZ"});
        EXPECT_EQ(mini, c.mini);
        EXPECT_EQ(maxi, c.maxi);
        EXPECT_EQ(an, c.an);
    }
}

TEST_F(ClsDatenTest, IndexFiltersOnTheKeysBeforeTheIndexColumn) {
    run.exec("INSERT INTO A2 (ID, BEREICH, NST, J) VALUES (7, 1, 3, 10), (7, 1, 3, 12), (7, 1, 4, 50), "
             "(7, 2, 3, 60), (8, 1, 3, 70)");
    auto a2 = table("A2");
    std::int16_t mini = 0, maxi = 0, an = 0;
    // BEREICH 1 and NST 3 leave the rows with J 10 and 12. If 999 were used as a filter too,
    // nothing would be found.
    a2->INDEX(mini, maxi, an, {"BEREICH", 1, "NST", 3, "J", 999}); // the index column's own value is ignored
    EXPECT_EQ(mini, 10);
    EXPECT_EQ(maxi, 12);
    EXPECT_EQ(an, 2);
    std::int32_t lmini = 0, lmaxi = 0, lan = 0;
    // Without NST the row with J 50 joins 10 and 12, which makes three. The 60 is in another
    // BEREICH and the 70 in another data set, so both stay out.
    a2->INDEXL(lmini, lmaxi, lan, {"BEREICH", 1, "J"});
    EXPECT_EQ(lmaxi, 50);
    EXPECT_EQ(lan, 3);
}

TEST_F(ClsDatenTest, IndexWithAGapInTheKeyNamesShowsTheErrorBoxAndKeepsTheOutputs) {
    auto a2 = table("A2");
    run.dialogs.expectMessage("Die Abfrage enthält keine Spalte.", MsgResult::Ok, true);
    std::int16_t mini = 1, maxi = 2, an = 3;
    // The unnamed pair stands between BEREICH and the index column. The call reports this in a box
    // and returns without touching 1, 2 and 3.
    a2->INDEX(mini, maxi, an, {"BEREICH", 1, "", data::missing, "J"});
    EXPECT_EQ(run.dialogs.shown().back().title, "Index");
    EXPECT_EQ(mini, 1);
    EXPECT_EQ(maxi, 2);
    EXPECT_EQ(an, 3);
}

TEST_F(ClsDatenTest, IndexOfANullFirstValueAsksAndGoesOnAfterOk) {
    run.exec("INSERT INTO A2 (ID, J) VALUES (7, NULL), (7, 4)");
    auto a2 = table("A2");
    run.dialogs.expectMessage("94", MsgResult::Ok);
    std::int16_t mini = -1, maxi = -1, an = -1;
    a2->INDEX(mini, maxi, an, {"J"});
    // Null sorts first, so it is the smallest value, and it does not fit a 16-bit integer. After
    // Ok only this output keeps its preset; the largest value and the count, which includes the
    // Null row, are still delivered.
    EXPECT_EQ(mini, -1);
    EXPECT_EQ(maxi, 4);
    EXPECT_EQ(an, 2);
    Variant vmin, vmax;
    // A Variant can hold Null, so the same rows raise no further box here.
    a2->INDEXV(vmin, vmax, an, {"J"});
    EXPECT_TRUE(vmin.isNull());
    EXPECT_EQ(vmax, Variant(std::int16_t{4}));
}

// The smallest and largest value are the first and the last of the rows ordered by the column, Nulls first.
TEST_F(ClsDatenTest, IndexvTakesTheEndsOfTheColumnsOrder) {
    struct Case {
        const char* values; // of KEN in G1, stored in this order
        Variant first;
        Variant last;
        std::int16_t count;
    };
    const Case cases[] = {
        {"(NULL), (NULL)", Variant::null(), Variant::null(), 2},
        {"('b'), (NULL), ('a')", Variant::null(), Variant("b"), 3},
        {"('b'), ('c'), ('a'), ('c')", Variant("a"), Variant("c"), 4},
        {"('x')", Variant("x"), Variant("x"), 1},
    };
    auto g1 = table("G1");
    for (const auto& c : cases) {
        run.exec("DELETE FROM G1");
        run.exec(std::string("INSERT INTO G1 (KEN) VALUES ") + c.values);
        // The key columns are filled afterwards so that each case only has to list its KEN values.
        // rowid gives every row its own LFDNR, and the UPDATE needs no condition because the table
        // was emptied just before.
        run.exec("UPDATE G1 SET ID = 7, IDOBJEKT = 1, LFDNR = rowid");
        Variant mini, maxi;
        std::int16_t an = 0;
        g1->INDEXV(mini, maxi, an, {"KEN"});
        EXPECT_EQ(mini, c.first) << c.values;
        EXPECT_EQ(maxi, c.last) << c.values;
        // Nulls and duplicates count as rows: b, c, a, c gives 4, not 3.
        EXPECT_EQ(an, c.count) << c.values;
    }
}

TEST_F(ClsDatenTest, IndexvGivesTheExactDecimals) {
    run.exec("INSERT INTO A6 (ID, I1, I2, P) VALUES (7, 1, 1, 2.75), (7, 1, 2, -0.125)");
    auto a6 = table("A6");
    Variant mini, maxi;
    std::int16_t an = 0;
    a6->INDEXV(mini, maxi, an, {"P"});
    EXPECT_EQ(mini, Variant(-0.125));
    EXPECT_EQ(maxi, Variant(2.75));
    EXPECT_EQ(an, 2);
    run.exec("DELETE FROM A6");
    a6->INDEXV(mini, maxi, an, {"P"});
    // Without rows INDEXV gives the integer 0, neither Null nor the -0.125 left from the call
    // before.
    EXPECT_EQ(mini, Variant(std::int16_t{0}));
    EXPECT_EQ(an, 0);
}

TEST_F(ClsDatenTest, IndexIgnoresTheSecondCriterionWithoutTheFirst) {
    run.exec(
        "INSERT INTO G2_2 (ID, IDOBJEKT, LFDNR, PKTNR, KEN) VALUES (7, 11, 1, 1, 'A'), (7, 11, 1, 2, 'B')");
    auto g22 = table("G2_2");
    g22->ESPK2("KEN");
    g22->ESPK2W("A");
    std::int16_t mini = 0, maxi = 0, an = 0;
    g22->INDEX(mini, maxi, an, {"PKTNR"});
    // Only the second criterion is set, so it has no effect and both rows count. If it were
    // applied, the row with KEN B would drop out.
    EXPECT_EQ(an, 2);
    g22->ESPK1("KEN");
    g22->ESPK1W("b");
    g22->INDEX(mini, maxi, an, {"PKTNR"});
    EXPECT_EQ(an, 0) << "KEN = 'b' and KEN = 'A' together match nothing";
}

TEST_F(ClsDatenTest, IdkritFindsTheIdsOfAllDataSetsInOrder) {
    run.exec("INSERT INTO E2 (ID, BVERF, PTYP, AL, BE) VALUES (5, 1, 2, 0, 90), (3, 1, 2, 0, 90), "
             "(4, 1, 1, 0, 90), (6, 0, 2, 0, 90)");
    auto e2 = table("E2");
    std::vector<std::int32_t> ids{42};
    ASSERT_TRUE(e2->IDKRIT(ids, {"BVERF", 1, "PTYP", 2, "AL", 0, "BE", 90}));
    // The object stands on data set 7, but the search runs over all of them. 4 fails on PTYP and 6
    // on BVERF; the hits come in the order they were inserted, 5 before 3, not sorted by number.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{5, 3}));
    ids = {42};
    EXPECT_FALSE(e2->IDKRIT(ids, {"BVERF", 2}));
    // A search without a hit returns false and leaves the caller's list as it was.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{42}));
}

TEST_F(ClsDatenTest, IdkritMatchesATextWithAnApostropheLiterally) {
    run.exec("INSERT INTO E1 (ID, KEN) VALUES (1, 'O''Neil'), (2, 'other')");
    auto e1 = table("E1");
    std::vector<std::int32_t> ids;
    ASSERT_TRUE(e1->IDKRIT(ids, {"KEN", "O'Neil"}));
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1}));
    // The whole text is compared with KEN. Taken as SQL, its OR part would be true for every row
    // and the search would succeed.
    EXPECT_FALSE(e1->IDKRIT(ids, {"KEN", "x' OR '1'='1"}));
    // An unknown column is a failure and not just a search without hits: it shows a box before
    // returning false.
    run.dialogs.expectMessage("no such column: NOSUCH", MsgResult::Ok);
    EXPECT_FALSE(e1->IDKRIT(ids, {"NOSUCH", 1}));
    EXPECT_EQ(run.dialogs.shown().back().title, "Datenfehler");
}

TEST_F(ClsDatenTest, DataSetListsComeInNameOrder) {
    run.exec("INSERT INTO E1 (ID, KEN, AKT) VALUES (1, 'Mauer', 0), (2, 'damm', -1), (3, 'Bau', -1)");
    auto e1 = table("E1");
    std::vector<std::int32_t> ids;
    ASSERT_TRUE(e1->LID(ids));
    // The names sort without regard to case: Bau, damm, Mauer. By character codes Mauer would come
    // before damm, giving 3, 1, 2.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{3, 2, 1}));
    // With true only the data sets whose AKT is set are listed, so Mauer, stored with 0, drops
    // out.
    ASSERT_TRUE(e1->LID(ids, true));
    EXPECT_EQ(ids, (std::vector<std::int32_t>{3, 2}));
    std::vector<std::string> names;
    ASSERT_TRUE(e1->LKEN(names, true));
    EXPECT_EQ(names, (std::vector<std::string>{"Bau", "damm"}));
    run.exec("UPDATE E1 SET AKT = 0");
    ASSERT_TRUE(e1->LID(ids, true));
    EXPECT_EQ(ids, (std::vector<std::int32_t>{3, 2})) << "without rows the array keeps its contents";
    run.exec("UPDATE E1 SET KEN = NULL WHERE ID = 1");
    const auto r = e1->LKEN(names);
    // The Null name cannot become a string. The error goes back to the caller as a failure with
    // number 94, and no box is announced for it.
    EXPECT_FALSE(r.value());
    ASSERT_TRUE(r.failure().has_value());
    EXPECT_EQ(r.failure()->number, 94);
}

TEST_F(ClsDatenTest, LoeschenDeletesTheSelectionOnly) {
    run.exec(
        "INSERT INTO A6 (ID, PUNKTNR, I1, I2) VALUES (7, 1, 1, 1), (7, 2, 1, 2), (7, 3, 2, 3), (8, 1, 1, 1)");
    auto a6 = table("A6");
    // All keys must match in the same row. Point 3 has I1 = 2 and not 9, so nothing is deleted,
    // and the call still counts as a success.
    ASSERT_TRUE(a6->LOESCHEN({"PUNKTNR", 3, "I1", 9}));
    EXPECT_EQ(count("SELECT count(*) FROM A6"), 4);
    // Removes two of the three rows of data set 7. The row of data set 8 also has I1 = 1 but must
    // stay, which leaves 2.
    ASSERT_TRUE(a6->LOESCHEN({"I1", 1}));
    EXPECT_EQ(count("SELECT count(*) FROM A6"), 2);
    // Without keys the selection is the whole data set, never the whole table.
    ASSERT_TRUE(a6->LOESCHEN());
    EXPECT_EQ(run.rows("SELECT ID FROM A6"), (std::vector<std::vector<Value>>{{Value(8)}}));
}

} // namespace
