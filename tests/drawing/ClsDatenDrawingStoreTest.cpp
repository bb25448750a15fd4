// The drawing-object tables of a fresh project database through the table access class.
#include "drawing/ClsDatenDrawingStore.h"
#include "drawing/RecordingCanvas.h"
#include "drawing/clsGRAFIK.h"
#include "support/TestRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using drawing::ClsDatenDrawingStore;
using drawing::DrawingStore;
using platform::MsgResult;

namespace {

// Gives each test its own run and a store over that run's context. Members are built in the order
// of declaration, so run must stay above store, whose initializer uses run.context. Both helpers
// read the first cell of the first row; at() throws when the query returns no row.
class DrawingStoreTest : public ::testing::Test {
protected:
    double number(const std::string& sql) { return run.rows(sql).at(0).at(0).asReal(); }
    std::int64_t count(const std::string& sql) { return run.rows(sql).at(0).at(0).asInteger(); }

    TestRun run;
    ClsDatenDrawingStore store{run.context};
};

// Addresses one text row of G1. The data set ID is not among the keys, because the store takes it
// as a separate argument. KEN is the number 0 here although the rows are inserted with the text
// '0', so the lookup has to match across the two types.
const DrawingStore::Keys kText1{
    {"IDOBJEKT", std::int64_t{11}}, {"KEN", std::int64_t{0}}, {"LFDNR", std::int64_t{1}}};

} // namespace

TEST_F(DrawingStoreTest, CurrentDataSetIsTheFirstE1RowMarkedCurrentAskedAtEveryCall) {
    EXPECT_EQ(store.currentDataSet(), 0);
    // Two rows are marked with AKT -1. The expected 70000 comes before 9 in insertion order, but
    // not by ID or by KEN, and it also needs more than 16 bits.
    run.exec("INSERT INTO E1 (ID, KEN, AKT) VALUES (5, 'a', 0), (70000, 'z', -1), (9, 'b', -1)");
    EXPECT_EQ(store.currentDataSet(), 70000);
    // Removing the mark must show in the very next call, which a value remembered from the first
    // call would fail.
    run.exec("UPDATE E1 SET AKT = 0 WHERE ID = 70000");
    EXPECT_EQ(store.currentDataSet(), 9);
}

TEST_F(DrawingStoreTest, ReadsByDataSetAndKeysWithZeroOrEmptyForMissingRowsAndNulls) {
    // The two rows share all keys and differ in ID, so a lookup that ignored the data set could
    // return 9.5 instead of 2.5 for XP. SA and SU are NULL and YP is not given in the row of data
    // set 7.
    run.exec("INSERT INTO G1 (ID, IDOBJEKT, KEN, LFDNR, SA, TXT, SG, WI, SF, SU, FB, XP) VALUES "
             "(7, 11, '0', 1, NULL, 'Wand', 10, 90, -1, NULL, 12, 2.5), "
             "(8, 11, '0', 1, 'Arial', 'fremd', 12, 45, 0, -1, 3, 9.5)");
    struct Case {
        std::int32_t id;
        std::int64_t lfdnr;
        const char* column;
        double number;
    };
    // Besides plain values this covers a NULL (SU), a column left out of the insert (YP), a
    // missing LFDNR (2) and a missing data set (9). The last four kinds all read as 0 and still
    // report success.
    const Case numbers[] = {
        {7, 1, "SG", 10},  {7, 1, "WI", 90}, {7, 1, "SF", -1},  {7, 1, "SU", 0}, {7, 1, "FB", 12},
        {7, 1, "XP", 2.5}, {7, 1, "YP", 0},  {8, 1, "XP", 9.5}, {7, 2, "SG", 0}, {9, 1, "XP", 0},
    };
    for (const auto& c : numbers) {
        const DrawingStore::Keys keys{
            {"IDOBJEKT", std::int64_t{11}}, {"KEN", std::int64_t{0}}, {"LFDNR", std::int64_t{c.lfdnr}}};
        // Starts at a value no case expects, so a 0 afterwards proves that the store wrote it.
        double v = 99;
        EXPECT_TRUE(store.readNumber("G1", c.id, keys, c.column, v)) << c.column;
        EXPECT_EQ(v, c.number) << c.id << " " << c.lfdnr << " " << c.column;
    }
    // The old content must be replaced even when the cell is NULL or the row is missing, so the
    // variable is filled before such reads.
    std::string text = "x";
    EXPECT_TRUE(store.readText("G1", 7, kText1, "TXT", text));
    EXPECT_EQ(text, "Wand");
    EXPECT_TRUE(store.readText("G1", 7, kText1, "SA", text));
    EXPECT_EQ(text, "");
    text = "x";
    EXPECT_TRUE(store.readText("G1", 9, kText1, "TXT", text));
    EXPECT_EQ(text, "");
}

TEST_F(DrawingStoreTest, WriteToAMissingRowAddsItWithItsKeysThenUpdatesIt) {
    // The first write finds no row and adds one holding ID 7 and IDOBJEKT 11. The second finds
    // that row by the same keys, so the count stays at 1.
    const DrawingStore::Keys g0{{"IDOBJEKT", std::int64_t{11}}};
    EXPECT_TRUE(store.writeNumber("G0", 7, g0, "XMIN", 0.2));
    EXPECT_TRUE(store.writeNumber("G0", 7, g0, "XMAX", 20));
    EXPECT_EQ(count("SELECT COUNT(*) FROM G0"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM G0 WHERE ID = 7 AND IDOBJEKT = 11 AND XMAX = 20"), 1);
    EXPECT_EQ(number("SELECT XMIN FROM G0"), static_cast<double>(0.2F)); // stored as a Single
    // Text keys are the criteria and are stored with the row.
    const DrawingStore::Keys point{{"IDOBJEKT", std::int64_t{11}},
                                   {"LFDNR", std::int64_t{1}},
                                   {"KEN", std::string("W")},
                                   {"PKTNR", std::int64_t{0}}};
    // PKTNR 0 is an ordinary key value and must be stored as 0, not treated as absent.
    EXPECT_TRUE(store.writeNumber("G2_2", 7, point, "PX", 3));
    EXPECT_EQ(count("SELECT COUNT(*) FROM G2_2 WHERE ID = 7 AND IDOBJEKT = 11 AND LFDNR = 1 AND KEN = 'W' "
                    "AND PKTNR = 0 AND PX = 3"),
              1);
}

TEST_F(DrawingStoreTest, IndexCountsTheRowsOfTheDataSetKeysAndCriteria) {
    // Points 2, 0 and 1 are inserted out of order, so the minimum and maximum cannot come from the
    // first and last row. Each of the other three rows differs from them in one criterion: KEN,
    // LFDNR or ID.
    run.exec(
        "INSERT INTO G2_2 (ID, IDOBJEKT, LFDNR, PKTNR, KEN) VALUES (7, 11, 1, 2, 'W'), (7, 11, 1, 0, 'W'), "
        "(7, 11, 1, 1, 'W'), (7, 11, 1, 5, 'X'), (7, 11, 2, 7, 'W'), (8, 11, 1, 9, 'W')");
    struct Case {
        std::int32_t id;
        std::int64_t lfdnr;
        const char* ken;
        int mini, maxi, count;
    };
    // The last case matches nothing and gives 0 for all three results. Only the count tells this
    // apart from a single row numbered 0.
    const Case cases[] = {
        {7, 1, "W", 0, 2, 3}, {7, 1, "X", 5, 5, 1}, {7, 2, "W", 7, 7, 1}, {9, 1, "W", 0, 0, 0}};
    for (const auto& c : cases) {
        const DrawingStore::Keys keys{
            {"IDOBJEKT", std::int64_t{11}}, {"LFDNR", std::int64_t{c.lfdnr}}, {"KEN", std::string(c.ken)}};
        int mini = -1, maxi = -1, n = -1;
        store.index("G2_2", c.id, keys, "PKTNR", mini, maxi, n);
        EXPECT_EQ(mini, c.mini) << c.id << c.ken << c.lfdnr;
        EXPECT_EQ(maxi, c.maxi) << c.id << c.ken << c.lfdnr;
        EXPECT_EQ(n, c.count) << c.id << c.ken << c.lfdnr;
    }
}

TEST_F(DrawingStoreTest, FailuresShowTheAccessClassMessageAndReportFalse) {
    const DrawingStore::Keys g0{{"IDOBJEKT", std::int64_t{11}}};
    // 40000 lies above 32767, the largest 16-bit Integer, so the insert succeeds but reading OX as
    // a number must fail.
    run.exec("INSERT INTO G0 (ID, IDOBJEKT, OX) VALUES (7, 11, 40000)");
    // The messages are queued in the order of the calls below: failed read, failed write,
    // overflow, failed index. A read has no value to name, which leaves two spaces after "Wert";
    // the write names its 1.
    run.dialogs.expectMessage("Wert  kann nicht aus der Spalte NIX der Tabelle G0 eingelesen werden!",
                              MsgResult::Ok, true);
    run.dialogs.expectMessage("Wert 1 kann nicht in die Spalte NIX der Tabelle G0 gespeichert werden!",
                              MsgResult::Ok, true);
    // A stored Integer beyond its range does not convert: the access class passes the overflow on.
    run.dialogs.expectMessage("6\n", MsgResult::Ok);
    run.dialogs.expectMessage("no such column: NIX", MsgResult::Ok);

    double v = 99;
    EXPECT_FALSE(store.readNumber("G0", 7, g0, "NIX", v));
    // A failed read leaves the caller's variable as it was, unlike a missing row, which sets it to
    // 0.
    EXPECT_EQ(v, 99);
    EXPECT_FALSE(store.writeNumber("G0", 7, g0, "NIX", 1));
    EXPECT_FALSE(store.readNumber("G0", 7, g0, "OX", v));
    EXPECT_EQ(v, 99);
    int mini = -1, maxi = -1, n = -1;
    // index() has no return value, so a failure shows only in the message and in a count of 0.
    store.index("G0", 7, g0, "NIX", mini, maxi, n);
    EXPECT_EQ(n, 0);

    const auto& shown = run.dialogs.shown();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].title, "Datenfehler");
    EXPECT_EQ(shown[1].title, "Datenfehler");
    EXPECT_EQ(shown[2].title, "Datenfehler");
    EXPECT_EQ(shown[3].title, "Index");
    // The failed write to NIX must not have added a second row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM G0"), 1);
}

// The drawing object over the real tables.
namespace {

// Puts a drawing object on top of the store fixture, with a 120 x 100 mm recording canvas. The E1
// rows must be inserted before clsGRAFIK is created, because it takes the current data set at
// creation. Binding the canvas comes next, before any drawing.
class GrafikOverDatabaseTest : public DrawingStoreTest {
protected:
    void SetUp() override {
        // Data set 5 is current; the drawing object draws data set 7.
        run.exec("INSERT INTO E1 (ID, KEN, AKT) VALUES (7, 'b', 0), (5, 'a', -1)");
        // Both data sets get the same frame, so a later difference between the rows shows which
        // one was written.
        for (int id : {5, 7}) {
            run.exec(
                "INSERT INTO G0 (ID, IDOBJEKT, OX, OY, RL, RR, RO, RU, XMIN, XMAX, YMIN, YMAX) VALUES (" +
                std::to_string(id) + ", 11, 1, 1, 10, 10, 10, 10, 0, 0, 0, 80)");
        }
        g = std::make_unique<drawing::clsGRAFIK>(store, run.dialogs);
        g->EOBJEKT(&canvas);
        g->EAXEY(0);
    }
    std::vector<double> g0(int id) {
        const auto r = run.rows("SELECT XMIN, XMAX, MX, MY FROM G0 WHERE ID = " + std::to_string(id));
        std::vector<double> out;
        for (const auto& v : r.at(0)) {
            // NULL becomes -1, which keeps a scale that was never written apart from a stored 0.
            out.push_back(v.isNull() ? -1 : v.asReal());
        }
        return out;
    }

    drawing::RecordingCanvas canvas{120, 100};
    std::unique_ptr<drawing::clsGRAFIK> g;
};

} // namespace

TEST_F(GrafikOverDatabaseTest, TakesTheCurrentDataSetAndWritesTheFittedFrameToTheRowOfItsEID) {
    EXPECT_EQ(g->EID(), 5);
    g->EID(7);
    g->EBOXMIN(true);
    g->EBOXMAX(true);
    g->ELXMIN({-10, -5, 0, 5, 10, 15, 20});
    g->ELXDIFF({5, 10, 20, 50});
    g->ELXIT({5, 5, 4, 5});
    g->ELXGIT({5, 5, 4, 5});
    g->ELXZL({5, 5, 2, 5});
    // The data run from 3.2 to 12.1. Starting at 0, a span of 10 would end below 12.1, so the
    // expected range is 0 to 20. The plot area is 120 - 10 - 10 = 100 mm wide, which makes MX 20 /
    // 100 = 0.2 units per mm, stored as a Single.
    g->SKALEN(-1, {3.2, 7.0, 12.1});
    EXPECT_EQ(g0(7), (std::vector<double>{0, 20, static_cast<double>(0.2F), 1.25}));
    // The row of the current data set stays untouched: its range is still 0 and its scales are
    // still NULL.
    EXPECT_EQ(g0(5), (std::vector<double>{0, 0, -1, -1}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM G0"), 2);
    EXPECT_EQ(canvas.ops("text").size(), 3u);
}

TEST_F(GrafikOverDatabaseTest, DrawsTheStoredObjectsOfItsEID) {
    g->EID(7);
    // World = mm from the plot area's lower left corner at (10, 90).
    g->ELXDIFF({100});
    g->ELYDIFF({80});
    g->EAXEX(0);
    // 100 units over 100 mm of plot width make one X unit one millimetre.
    run.exec("UPDATE G0 SET XMAX = 100");
    // Texts of data set 7 and of the current data set 5.
    run.exec("INSERT INTO G1 (ID, IDOBJEKT, KEN, LFDNR, SA, SG, FB, XP, YP, TXT, WI, ARX, ARY) VALUES "
             "(7, 11, '0', 1, '', 10, 12, 50, 40, 'Wand', 90, 1, 1), "
             "(5, 11, '0', 1, '', 10, 12, 50, 40, 'fremd', 0, 1, 1)");
    // A polyline with two points, a second whose point carries another KEN, and an arc.
    run.exec("INSERT INTO G2_1 (ID, IDOBJEKT, KEN, LFDNR, FB) VALUES (7, 11, '0', 1, 2), (7, 11, '0', 2, 4)");
    // The points of the first polyline are inserted last to first, so the result does not lean on
    // their order in the table.
    run.exec("INSERT INTO G2_2 (ID, IDOBJEKT, LFDNR, PKTNR, KEN, PX, PY) VALUES (7, 11, 1, 1, 'W', 20, 10), "
             "(7, 11, 1, 0, 'W', 10, 10), (7, 11, 2, 0, 'X', 30, 30)");
    run.exec("INSERT INTO G3 (ID, IDOBJEKT, KEN, LFDNR, FB, MPX, MPY, R, AL1, AL2) VALUES "
             "(7, 11, '0', 1, 1, 50, 40, 10, 0, 90)");
    g->SKALEN(0);

    const auto rtext = canvas.ops("rtext");
    ASSERT_EQ(rtext.size(), 1u);
    EXPECT_EQ(rtext[0].text, "Wand");
    EXPECT_EQ(rtext[0].values[2], 90);
    EXPECT_NE(rtext[0].style.find("#ff0000"), std::string::npos);
    // The text of data set 5 has angle 0, so it would turn up here as a plain text operation if it
    // were drawn.
    EXPECT_TRUE(canvas.ops("text").empty());
    const auto lines = canvas.geometry("line");
    ASSERT_EQ(lines.size(), 1u);
    // World (10, 10) lands at 10 + 10 = 20 and 90 - 10 = 80. The second polyline adds no line,
    // since its one point has KEN 'X'.
    EXPECT_EQ(lines[0], "line 20.00 80.00 30.00 80.00");
    EXPECT_EQ(canvas.ops("arc").size(), 1u);
}
