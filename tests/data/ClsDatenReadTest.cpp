/*
 * Checks how the table object reads single values, lists and several columns at once, and which
 * database it reads them from. A read picks its rows by data set, key values and criteria, takes
 * them in key order, and converts them to the type of the caller's variable. Failures travel in
 * two ways: some reads raise a box themselves, while a value that does not convert comes back as a
 * failure that the caller has to show. The last tests change the connection under a living object,
 * through the run's context or through the object's own switches, and then check where the next
 * call goes.
 */
#include "ClsDatenTestSupport.h"

#include "data/Database.h"
#include "data/Schema.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using data::Value;
using data::Variant;
using platform::MsgResult;

TEST_F(ClsDatenTest, ScalarReadsGiveTheEmptyValueForNoRowOrNull) {
    run.exec("INSERT INTO A2 (ID, J, I, X) VALUES (7, 2, 1, NULL)");
    auto a2 = table("A2");
    // The first key set finds no row, the second finds the row whose X is Null. Both must give the
    // same result.
    for (const data::Keys& keys : {data::Keys{"J", 1, "I", 1}, data::Keys{"J", 2, "I", 1}}) {
        // All variables start with something other than their empty value, so a read that returned
        // true without writing would be noticed.
        float s = 9;
        double d = 9;
        std::int16_t i = 9;
        std::int32_t l = 9;
        bool b = true;
        std::string t = "x";
        Variant v = 1.0;
        EXPECT_TRUE(a2->DTVS("X", s, keys));
        EXPECT_TRUE(a2->DTVD("X", d, keys));
        EXPECT_TRUE(a2->DTVI("X", i, keys));
        EXPECT_TRUE(a2->DTVL("X", l, keys));
        EXPECT_TRUE(a2->DTVB("X", b, keys));
        EXPECT_TRUE(a2->DTVT("X", t, keys));
        EXPECT_TRUE(a2->DTVV("X", v, keys));
        EXPECT_EQ(s, 0.0F);
        EXPECT_EQ(d, 0.0);
        EXPECT_EQ(i, 0);
        EXPECT_EQ(l, 0);
        EXPECT_FALSE(b);
        EXPECT_EQ(t, "");
        // The Variant becomes Empty and not Null, even when the row exists and holds a Null.
        EXPECT_TRUE(v.isEmpty());
    }
}

TEST_F(ClsDatenTest, IntegerReadsRoundHalfToEvenAndPassOverflowToTheCaller) {
    struct Case {
        double stored;
        std::int16_t out;
        int error; // 0: no failure
    };
    // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. 32767 is the last value
    // that fits 16 bits; 40000 fails with error 6, and its 0 in the out column is not compared.
    const Case cases[] = {{2.5, 2, 0}, {3.5, 4, 0}, {-2.5, -2, 0}, {32767.0, 32767, 0}, {40000.0, 0, 6}};
    auto a2 = table("A2");
    for (const auto& c : cases) {
        // The keys are the same in every pass, so the first pass creates the row and the later
        // ones overwrite it. The read therefore always meets the value of the current case.
        ASSERT_TRUE(a2->DVTD("X", c.stored, {"J", 1}));
        std::int16_t i = 123;
        const auto r = a2->DTVI("X", i, {"J", 1});
        if (c.error) {
            EXPECT_FALSE(r.value()) << c.stored;
            ASSERT_TRUE(r.failure().has_value()) << c.stored;
            EXPECT_EQ(r.failure()->number, c.error);
            EXPECT_EQ(i, 123) << "the variable is unchanged";
        } else {
            EXPECT_TRUE(r.value()) << c.stored;
            EXPECT_EQ(i, c.out) << c.stored;
        }
    }
}

// The failure a caller's error box shows names the data set (by its name, or its number without an E1 row),
// the column and the value, under the runtime's number.
TEST_F(ClsDatenTest, AValueThatDoesNotConvertIsNamedByTheDataSetTheColumnAndTheValue) {
    run.exec("INSERT INTO E1 (ID, KEN, AKT) VALUES (7, 'Wand A', -1)");
    const struct {
        // Inserted into the SQL text as it stands, so the inner quotes decide whether a text or a
        // number is stored.
        const char* stored;
        const char* read; // I, S, D or L
        // Data set 7 has an E1 row and is named by it. 8 has none, so its message shows the number
        // instead.
        std::int32_t dataSet;
        int number;
        const char* description;
    } cases[] = {
        {"100000", "I", 7, 6,
         "Der Datensatz „Wand A“ enthält in Spalte X der Tabelle A2 den Wert 100000, der nicht in den "
         "Zahlenbereich der Spalte passt."},
        {"1e39", "S", 7, 6,
         "Der Datensatz „Wand A“ enthält in Spalte X der Tabelle A2 den Wert 1E+39, der nicht in den "
         "Zahlenbereich der Spalte passt."},
        {"'abc'", "D", 7, 13,
         "Der Datensatz „Wand A“ enthält in Spalte X der Tabelle A2 den Text „abc“, wo eine Zahl stehen "
         "muss."},
        {"'2,5 m'", "L", 8, 13,
         "Der Datensatz „8“ enthält in Spalte X der Tabelle A2 den Text „2,5 m“, wo eine Zahl stehen muss."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        run.exec("DELETE FROM A2");
        run.exec("INSERT INTO A2 (ID, J, I, X) VALUES (" + std::to_string(c.dataSet) + ", 1, 1, " + c.stored +
                 ")");
        auto a2 = table("A2", c.dataSet);
        std::int16_t i = 0;
        float f = 0;
        double d = 0;
        std::int32_t l = 0;
        const std::string read = c.read;
        // The four reads differ in the type they convert to, and that decides the error: 1e39 is
        // too large for a Single and gives 6, while a text that is no number gives 13. '2,5 m'
        // fails because of what follows the number.
        const data::Outcome r = read == "I"   ? a2->DTVI("X", i)
                                : read == "S" ? a2->DTVS("X", f)
                                : read == "D" ? a2->DTVD("X", d)
                                              : a2->DTVL("X", l);
        EXPECT_FALSE(r.value());
        ASSERT_TRUE(r.failure().has_value());
        EXPECT_EQ(r.failure()->number, c.number);
        EXPECT_EQ(r.failure()->description, c.description);
    }
}

TEST_F(ClsDatenTest, ReadsTakeTheFirstRowInKeyOrderOrInStoredOrder) {
    run.exec("INSERT INTO A3 (ID, J, I, P2R) VALUES (7, 1, 3, 30), (7, 1, 1, 10), (7, 1, 2, 20)");
    auto a3 = table("A3");
    double d = 0;
    ASSERT_TRUE(a3->DTVD("P2R", d, {"J", 1, "I"}));
    EXPECT_EQ(d, 10.0);
    ASSERT_TRUE(a3->DTVD("P2R", d));
    EXPECT_EQ(d, 30.0) << "without keys the rows come in the order they were stored";
}

TEST_F(ClsDatenTest, ListReadsFillTheCallersArrayAndAskAboutSurplusRows) {
    for (int j = 1; j <= 12; ++j) {
        run.exec("INSERT INTO A9 (ID, I1, I2, X) VALUES (7, 1, ?, ?)", {Value(j), Value(j * 1.5)});
    }
    run.exec("INSERT INTO A9 (ID, I1, I2, X) VALUES (7, 2, 1, 1), (7, 2, 2, NULL), (7, 2, 3, 3)");
    auto a9 = table("A9");
    std::vector<float> four(10, -1.0F);
    ASSERT_TRUE(a9->DTVSF("X", four, {"I1", 2, "I2"}));
    // Three rows meet ten places. The Null row uses up the second place but leaves its -1, so the
    // 3 still lands in the third, and the places after the last row are not touched.
    EXPECT_EQ(four, (std::vector<float>{1.0F, -1.0F, 3.0F, -1.0F, -1.0F, -1.0F, -1.0F, -1.0F, -1.0F, -1.0F}));

    const std::string box =
        "Werte der Spalte X der Tabelle A9 können nicht aus der Spalte X eingelesen werden!\n"
        "9\n";
    // Twelve rows meet ten places, and the eleventh and twelfth each raise the same box. Two
    // answers are therefore needed, and with Ok both times the read still succeeds.
    run.dialogs.expectMessage(box, MsgResult::Ok).expectMessage(box, MsgResult::Ok);
    std::vector<float> ten(10, 0.0F);
    EXPECT_TRUE(a9->DTVSF("X", ten, {"I1", 1, "I2"}));
    // The tenth row holds 10 * 1.5 = 15, so the array was filled to its end before the surplus
    // rows were reported.
    EXPECT_EQ(ten[9], 15.0F);
    EXPECT_EQ(run.dialogs.pending(), 0u);

    // Cancel at the first surplus row ends the read with false. The second box no longer comes, so
    // one answer is enough.
    run.dialogs.expectMessage(box, MsgResult::Cancel);
    EXPECT_FALSE(a9->DTVSF("X", ten, {"I1", 1, "I2"}));
    EXPECT_EQ(run.dialogs.shown().back().title, "Datenfehler");
}

TEST_F(ClsDatenTest, TheCollectionReadSkipsNullsAndKeepsTheOldCollectionWithoutRows) {
    run.exec("INSERT INTO A2 (ID, J, I, BEREICH, NST, BLIN, Z) VALUES "
             "(7, 5, 1, 3, 1, 2, 5.5), (7, 3, 1, 3, 1, 2, 3.5), (7, 4, 1, 3, 1, 2, NULL), "
             "(7, 1, 1, 3, 1, 2, 1.5), (7, 2, 1, 3, 1, 2, 2.5), (7, 6, 1, 3, 1, 9, 9.5)");
    auto a2 = table("A2");
    std::vector<Variant> x{Variant("old")};
    ASSERT_TRUE(a2->DTVCOL("Z", x, {"BEREICH", 3, "NST", 1, "BLIN", 2, "J"}));
    // The values follow J = 1, 2, 3, 5 and not the order of storing. The Null at J = 4 is left out
    // and takes no place, unlike in the list reads, and J = 6 belongs to another BLIN.
    EXPECT_EQ(x, (std::vector<Variant>{1.5, 2.5, 3.5, 5.5}));
    std::vector<Variant> kept{Variant("old")};
    // No row has BLIN 7. The read counts as a success, so the return value does not tell the
    // caller that the old contents were kept.
    ASSERT_TRUE(a2->DTVCOL("Z", kept, {"BEREICH", 3, "NST", 1, "BLIN", 7, "J"}));
    EXPECT_EQ(kept, (std::vector<Variant>{Variant("old")}));
    EXPECT_FALSE(a2->DTVCOL("NOSUCHCOLUMN", kept)) << "a failure is silent";
}

// Several columns in one query give each column's values as a read of that column alone would, row by row.
TEST_F(ClsDatenTest, ReadingSeveralColumnsAtOnceGivesTheRowsOfEachColumnsOwnRead) {
    run.exec(
        "INSERT INTO A9 (ID, I1, I2, X, Z) VALUES (7, 2, 2, 4, NULL), (7, 1, 1, 1, 10), (7, 2, 1, 3, 30), "
        "(8, 1, 1, 99, 99), (7, 1, 1, 2, 20)");
    auto a9 = table("A9");
    // data::missing keeps I1 from filtering, so the rows are only sorted by I1 and then I2. Two
    // rows share I1 = 1 and I2 = 1, so the comparison also covers the order of ties.
    const data::Keys keys("I1", data::missing, "I2");
    auto both = a9->readColumns({"X", "Z"}, keys);
    ASSERT_TRUE(both);
    // The data set column and the key columns follow the requested ones.
    EXPECT_EQ((*both).columns, (std::vector<std::string>{"X", "Z", "ID", "I1", "I2"}));
    for (const auto& [column, at] : {std::pair{"X", 0}, std::pair{"Z", 1}}) {
        auto alone = a9->DT(column, keys);
        ASSERT_TRUE(alone);
        ASSERT_EQ((*alone).size(), (*both).size());
        EXPECT_EQ((*alone).rowids, (*both).rowids);
        for (std::size_t r = 0; r < (*alone).size(); ++r) {
            EXPECT_EQ((*alone).rows[r][0], (*both).rows[r][static_cast<std::size_t>(at)]) << column << r;
            // I1 sits behind the requested columns and the ID, so it is at index 2 when one column
            // was read and at index 3 when two were.
            EXPECT_EQ((*alone).rows[r][2], (*both).rows[r][3]) << "I1 " << r;
        }
    }
    EXPECT_FALSE(a9->readColumns({}, keys));
    EXPECT_FALSE(a9->readColumns({"X", "Z; DROP TABLE A9"}, keys)) << "only plain names";
    EXPECT_FALSE(a9->readColumns({"X", "NOSUCHCOLUMN"}, keys));
}

TEST_F(ClsDatenTest, AFailedReadShowsTheReadMessageAndKeepsTheVariable) {
    auto a2 = table("A2");
    // The text has two spaces because no value stands between the words when a read fails.
    run.dialogs.expectMessage("Wert  kann nicht aus der Spalte NOSUCH der Tabelle A2 eingelesen werden!",
                              MsgResult::Ok, true);
    double d = 5;
    const auto r = a2->DTVD("NOSUCH", d);
    EXPECT_FALSE(r.value());
    // The read has already shown its own box, so no failure is handed on. A caller that shows a
    // box for each failure would otherwise report it twice.
    EXPECT_FALSE(r.failure().has_value());
    EXPECT_EQ(d, 5.0);
}

TEST_F(ClsDatenTest, ANewObjectTakesTheFirstCurrentDataSet) {
    run.exec("INSERT INTO E1 (ID, KEN, AKT) VALUES (4, 'a', 0), (9, 'b', -1), (2, 'c', -1)");
    data::clsDATEN e2(run.context);
    EXPECT_EQ(e2.ETABELLE(), "E1");
    EXPECT_EQ(e2.ESPID(), "ID");
    // 4 is not current, and 9 is taken although 2 is current too and has the smaller number.
    EXPECT_EQ(e2.ESPIDW(), 9);
}

TEST_F(ClsDatenTest, ObjectsFollowTheRunsConnection) {
    auto a5 = table("A5");
    ASSERT_TRUE(a5->DVTD("E", 1.0));
    // Compaction works on the open connection while objects exist.
    ASSERT_TRUE(run.db->exec("VACUUM"));
    ASSERT_TRUE(a5->DVTD("E", 2.0));
    // The run replaces its connection: the object uses the new one at its next call.
    ASSERT_TRUE(run.db->backupTo(run.dir.file("other.mdb")));
    auto other = data::Database::open(run.dir.file("other.mdb"));
    ASSERT_TRUE(other.ok());
    // Only the copy gets the 3. The first database still holds 2, so the value read below tells
    // which of the two was asked.
    ASSERT_TRUE((*other)->execute("UPDATE A5 SET E = 3"));
    run.context.cnnX = *other;
    double e = 0;
    ASSERT_TRUE(a5->DTVD("E", e));
    EXPECT_EQ(e, 3.0);
}

TEST_F(ClsDatenTest, EbovSwitchesToThePresetsDatabaseAndBack) {
    ASSERT_TRUE(data::createDatabaseFromSchema(run.dir.file("VORGABE.mdb"), data::SchemaKind::Vorgabe));
    auto presets = data::Database::open(run.dir.file("VORGABE.mdb"));
    ASSERT_TRUE(presets.ok());
    ASSERT_TRUE((*presets)->execute("INSERT INTO VELK_VE1 (IDK, AKVK, ZL) VALUES (3, 'Logger', 4)"));
    run.context.cnnX_V = *presets;
    auto ve1 = table("VELK_VE1", 3);
    // The presets table names its data set column IDK, so the column has to be set before the
    // first read. The 3 given to table() is then looked up there.
    ve1->ESPID("IDK");
    // From here the object reads through cnnX_V, and EBOV(false) takes it back to the run's own
    // connection.
    ve1->EBOV(true);
    std::int16_t zl = 0;
    ASSERT_TRUE(ve1->DTVI("ZL", zl));
    EXPECT_EQ(zl, 4);
    ve1->EBOV(false);
    run.dialogs.expectMessage("Wert  kann nicht aus der Spalte ZL", MsgResult::Ok);
    EXPECT_FALSE(ve1->DTVI("ZL", zl)) << "the working copy has no such table";
}

TEST_F(ClsDatenTest, EmdbOpensADatabaseByNameAndReportsEveryFailure) {
    ASSERT_TRUE(data::createDatabaseFromSchema(run.dir.file("ARCHIV.mdb"), data::SchemaKind::Archiv));
    {
        // The inner block ends this connection before the object opens the same file for itself.
        auto archiv = data::Database::open(run.dir.file("ARCHIV.mdb"));
        ASSERT_TRUE(archiv.ok());
        ASSERT_TRUE((*archiv)->execute("INSERT INTO ADMIN (BENUTZER, PROJEKT) VALUES ('O''NEIL', 'Damm')"));
    }
    auto admin = table("ADMIN");
    bool opened = false;
    admin->EMDB("ARCHIV", &opened, true);
    ASSERT_TRUE(opened);
    EXPECT_EQ(admin->EMDB(), "ARCHIV");
    admin->ESPID("");
    admin->ESPK1("BENUTZER");
    admin->ESPK1W("o'neil"); // names compare without regard to case
    std::string projekt;
    ASSERT_TRUE(admin->DTVT("PROJEKT", projekt));
    EXPECT_EQ(projekt, "Damm");

    auto missing = table("E1");
    // Set to true before each call that has to fail, so that the false is seen to come from EMDB.
    opened = true;
    missing->EMDB("NOSUCH", &opened, true);
    EXPECT_FALSE(opened);

    std::filesystem::create_directories(run.dir.path() / "P1");
    // The file lies in the subfolder P1 and is still found by its bare name, whereas ARCHIV was
    // found in the run's folder itself.
    std::ofstream(run.dir.file("P1/BROKEN.mdb")) << "this file is no database at all, only text to be read";
    run.dialogs.expectMessage("file is not a database: ", MsgResult::Ok);
    opened = true;
    missing->EMDB("BROKEN", &opened);
    EXPECT_FALSE(opened) << "a failed open is reported as a failure";
    EXPECT_EQ(run.dialogs.shown().back().title, "Datenzugriff - Datenbank BROKEN");
    EXPECT_EQ(run.dialogs.shown().back().buttons, platform::MsgButtons::OkCancel);
    std::int32_t id = 5;
    // The connection still answers after two failed opens. E1 has no rows here, so success only
    // means that the query ran.
    EXPECT_TRUE(missing->DTVL("ID", id)) << "the object keeps its connection";
}

} // namespace
