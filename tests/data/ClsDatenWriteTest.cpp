/*
 * Checks how the table object writes. A write makes the selected rows hold exactly the given
 * values: existing rows are overwritten in key order, missing ones are appended and surplus ones
 * deleted. The selection comes from the data set, the key values and the criteria set on the
 * object, and the same data fills the appended rows. Most tests write through the object and then
 * look at the table with plain SQL, so a mistake in the object's reads cannot hide one in its
 * writes.
 */
#include "ClsDatenTestSupport.h"

#include <string>
#include <vector>

namespace {

using data::Keys;
using data::Value;
using data::Variant;
using platform::MsgResult;

// The selection's rows in stored order as "PKTNR:PX ...", "-" for Null.
std::string g22Rows(TestRun& run) {
    std::string out;
    for (const auto& r : run.rows("SELECT PKTNR, PX FROM G2_2 WHERE ID = 7 AND IDOBJEKT = 11 AND LFDNR = 1 "
                                  "AND KEN = 'W' ORDER BY rowid")) {
        auto text = [](const Value& v) {
            return v.isNull() ? std::string("-") : std::to_string(static_cast<long long>(v.asReal()));
        };
        out += (out.empty() ? "" : " ") + text(r[0]) + ":" + text(r[1]);
    }
    return out;
}

TEST_F(ClsDatenTest, TheWriteEngineMakesTheSelectionHoldOneRowPerValueInKeyOrder) {
    struct Case {
        int rowsBefore; // stored with PKTNR n, n-1, ..., 1 (key order differs from stored order)
        std::vector<Variant> values;
        const char* after; // PKTNR:PX in stored order; appended rows have no PKTNR (a sort-only key)
    };
    // Five rows are stored as PKTNR 5 to 1. The values 1, 2, 3 go to PKTNR 1, 2, 3 in key order,
    // and rows 4 and 5 are deleted, which leaves 3:3 2:2 1:1. With two rows and five values, the
    // last three are appended. An empty text is stored as Null and still counts as a value, so it
    // keeps or creates its row.
    const Case cases[] = {
        {5, {1.0, 2.0, 3.0}, "3:3 2:2 1:1"},
        {2, {1.0, 2.0, 3.0, 4.0, 5.0}, "2:2 1:1 -:3 -:4 -:5"},
        {0, {Variant("")}, "-:-"},
        {3, {0.0}, "1:0"},
        {3, {Variant(""), 7.0, Variant("")}, "3:- 2:7 1:-"},
    };
    for (const auto& c : cases) {
        run.exec("DELETE FROM G2_2");
        for (int p = c.rowsBefore; p >= 1; --p) {
            // PX starts above 100, so an old value left in place cannot be mistaken for a written
            // one.
            run.exec("INSERT INTO G2_2 (ID, IDOBJEKT, LFDNR, PKTNR, KEN, PX) VALUES (7, 11, 1, ?, 'W', ?)",
                     {Value(p), Value(100.0 + p)});
        }
        // Rows outside the selection: another data set, another key value, another criterion.
        run.exec("INSERT INTO G2_2 (ID, IDOBJEKT, LFDNR, PKTNR, KEN, PX) VALUES (8, 11, 1, 1, 'W', 1), "
                 "(7, 12, 1, 1, 'W', 1), (7, 11, 1, 1, 'X', 1)");
        auto g = table("G2_2");
        g->ESPK1("KEN");
        g->ESPK1W("W");
        ASSERT_TRUE(g->SPALTESCHREIBEN("PX", c.values, {"IDOBJEKT", 11, "LFDNR", 1, "PKTNR"}));
        EXPECT_EQ(g22Rows(run), c.after) << c.rowsBefore << " rows, " << c.values.size() << " values";
        // The three rows outside differ from the selection in the data set, the object or KEN, and
        // each of them must survive both the overwriting and the deleting.
        EXPECT_EQ(count("SELECT count(*) FROM G2_2 WHERE NOT (ID = 7 AND IDOBJEKT = 11 AND KEN = 'W')"), 3);
    }
}

TEST_F(ClsDatenTest, AppendedRowsCarryTheDataSetTheKeyValuesAndTheCriteria) {
    auto g = table("G2_2", 9);
    g->ESPK1("KEN");
    g->ESPK1W("W");
    ASSERT_TRUE(g->DVTS("PY", 1.5F, {"IDOBJEKT", 93, "LFDNR", 2, "PKTNR"}));
    // The key values 93 and 2, the criterion W and the data set 9 all end up in the new row. PKTNR
    // was named without a value, so it stays Null.
    const auto rows = run.rows("SELECT ID, IDOBJEKT, LFDNR, PKTNR, KEN, PY FROM G2_2");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0],
              (std::vector<Value>{Value(9), Value(93), Value(2), Value::null(), Value("W"), Value(1.5)}));
}

TEST_F(ClsDatenTest, ScalarWritesConvertToTheColumnsType) {
    auto a2 = table("A2");
    ASSERT_TRUE(a2->DVTD("X", 0.1, {"J", 1, "I", 1}));
    // The text is read with a decimal comma and stored as the number 2.5.
    ASSERT_TRUE(a2->DVTV("Z", Variant("2,5"), {"J", 1, "I", 1}));
    ASSERT_TRUE(a2->DVTB("BLOCKENDE", true, {"J", 1, "I", 1}));
    // NST holds whole numbers, and the half goes to the even neighbour: 2.5 is stored as 2.
    ASSERT_TRUE(a2->DVTV("NST", Variant(2.5), {"J", 1, "I", 1}));
    auto a6 = table("A6");
    ASSERT_TRUE(a6->DVTD("PX", 0.1, {"I1", 1, "I2", 1})); // a Single column keeps single precision
    EXPECT_EQ(run.rows("SELECT X, Z, BLOCKENDE, NST FROM A2")[0],
              (std::vector<Value>{Value(0.1), Value(2.5), Value(-1), Value(2)}));
    // 0.1 rounded to single precision is about 0.1000000015 when widened again, so a comparison
    // with the plain double 0.1 would fail.
    EXPECT_EQ(run.rows("SELECT PX FROM A6")[0][0], Value(static_cast<double>(0.1F)));
    EXPECT_EQ(count("SELECT count(*) FROM A2"), 1) << "every write went to the one row of J 1, I 1";
}

TEST_F(ClsDatenTest, AValueTheColumnCannotTakeFailsWithTheDataErrorMessage) {
    auto a2 = table("A2");
    ASSERT_TRUE(a2->DVTD("X", 4.0, {"J", 1, "I", 1}));
    run.dialogs.expectMessage("Wert abc kann nicht in die Spalte X der Tabelle A2 gespeichert werden!",
                              MsgResult::Ok, true);
    EXPECT_FALSE(a2->DVTV("X", Variant("abc"), {"J", 1, "I", 1}));
    run.dialogs.expectMessage("Wert 40000 kann nicht in die Spalte NST der Tabelle A2 gespeichert werden!",
                              MsgResult::Ok, true);
    // 40000 exceeds 32767, the largest 16-bit value, and is refused rather than cut down.
    EXPECT_FALSE(a2->DVTL("NST", 40000, {"J", 1, "I", 1}));
    run.dialogs.expectMessage("Werte können nicht in Spalte X der Tabelle A2 gespeichert werden!",
                              MsgResult::Ok, true);
    // An empty list is an error and not a request to delete the selection: the row with J = 1 is
    // still there at the end.
    EXPECT_FALSE(a2->DVTSF("X", {}, {"J", 1}));
    EXPECT_EQ(run.dialogs.pending(), 0u);
    ASSERT_FALSE(run.dialogs.shown().empty());
    EXPECT_EQ(run.dialogs.shown()[0].title, "Datenfehler");
    EXPECT_EQ(run.dialogs.shown()[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(run.rows("SELECT X FROM A2")[0][0], Value(4.0)) << "the row keeps its value";
}

TEST_F(ClsDatenTest, ListWritesStoreOneRowPerElement) {
    auto a10 = table("A10");
    ASSERT_TRUE(a10->DVTSF("V", {1.0F, 2.0F, 3.0F, 4.0F, 5.0F}, {"I1", 0, "I2"}));
    // The second, shorter list overwrites two of the five rows and deletes the other three.
    ASSERT_TRUE(a10->DVTSF("V", {9.0F, 8.0F}, {"I1", 0, "I2"}));
    EXPECT_EQ(count("SELECT count(*) FROM A10"), 2);
    // I2 only sorted in the writes before and is still Null in both rows. It is filled here with
    // I1 as the only key, so that the rows can be told apart by I2 afterwards.
    ASSERT_TRUE(a10->DVTIF("I2", {0, 1}, {"I1", 0}));
    // True is stored as -1 and false as 0, as the row checks below show.
    ASSERT_TRUE(a10->DVTBF("KGA", {true, false}, {"I1", 0, "I2"}));
    const auto rows = run.rows("SELECT I2, V, KGA FROM A10 ORDER BY I2");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<Value>{Value(0), Value(9.0), Value(-1.0)}));
    EXPECT_EQ(rows[1], (std::vector<Value>{Value(1), Value(8.0), Value(0.0)}));
}

TEST_F(ClsDatenTest, NamesWithAnApostropheAreStoredAndFoundLiterally) {
    auto e1 = table("E1", 3);
    ASSERT_TRUE(e1->DVTT("KEN", "O'Neil"));
    // Both writes select by data set 3 alone, so this one finds the row made by the first and adds
    // no second one, as the count at the end confirms.
    ASSERT_TRUE(e1->DVTT("KOM", "it's a wall"));
    auto byName = table("E1", 3);
    byName->ESPK1("KEN");
    byName->ESPK1W("O'Neil");
    std::string kom;
    ASSERT_TRUE(byName->DTVT("KOM", kom));
    EXPECT_EQ(kom, "it's a wall");
    byName->ESPK1W("O' OR '1'='1");
    kom = "unchanged";
    // No match is not a failure: the read returns true and empties the variable, so the old text
    // must be gone.
    ASSERT_TRUE(byName->DTVT("KOM", kom));
    EXPECT_EQ(kom, "") << "a crafted name matches nothing";
    EXPECT_EQ(count("SELECT count(*) FROM E1"), 1);
}

TEST_F(ClsDatenTest, EveryStoredRowLetsPendingEventsRun) {
    int events = 0;
    run.context.doEvents = [&] { ++events; };
    auto a9 = table("A9");
    ASSERT_TRUE(a9->DVTSF("X", {1.0F, 2.0F, 3.0F}, {"I1", 0, "I2"}));
    // The table was empty, so three values mean three appended rows and one call for each.
    EXPECT_EQ(events, 3);
}

TEST_F(ClsDatenTest, WithoutACurrentDataSetRowsBelongToDataSetZero) {
    // Made without table(), which would set data set 7. E1 has no rows here, so the object finds
    // no current data set and stays at 0.
    auto e2 = std::make_unique<data::clsDATEN>(run.context);
    e2->ETABELLE("E2");
    EXPECT_EQ(e2->ESPIDW(), 0);
    ASSERT_TRUE(e2->DVTI("PTYP", 2));
    EXPECT_EQ(run.rows("SELECT ID, PTYP FROM E2")[0], (std::vector<Value>{Value(0), Value(2)}));
}

} // namespace
