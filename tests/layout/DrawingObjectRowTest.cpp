// A picture's drawing-object row is written as one transaction: whole, or after the write message not at all.
#include "layout/DrawingObjectRow.h"
#include "data/clsDATEN.h"
#include "support/TestRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The columns of row 5 of data set 7 as text ("OX,OY,RL,MYMX"), or "none" without the row.
std::string row5(TestRun& run) {
    const auto rows = run.rows("SELECT OX, OY, RL, MYMX FROM G0 WHERE ID = 7 AND IDOBJEKT = 5");
    if (rows.empty()) {
        return "none";
    }
    std::string out;
    for (const auto& v : rows[0]) {
        out += (out.empty() ? "" : ",") + (v.isNull() ? std::string("null") : std::to_string(v.asInteger()));
    }
    return out;
}

struct RowCase {
    const char* name;
    const char* before; // SQL of the row before the write, or nothing
    std::string after;
};

class DrawingObjectRowWrite : public ::testing::TestWithParam<RowCase> {};

TEST_P(DrawingObjectRowWrite, AFailedColumnShowsItsMessageAndLeavesTheRowAsItWas) {
    const RowCase& c = GetParam();
    TestRun run;
    run.exec("INSERT INTO E1 (ID, KEN, AKT) VALUES (7, 'Demo', -1)");
    if (c.before != nullptr) {
        run.exec(c.before);
    }
    // The third column cannot be stored: the two before it are already in the row when it fails.
    run.exec("CREATE TRIGGER refuseRL BEFORE UPDATE OF RL ON G0 BEGIN SELECT RAISE(ABORT, 'RL'); END");
    run.dialogs.expectMessage("Wert 5 kann nicht in die Spalte RL der Tabelle G0 gespeichert werden!",
                              platform::MsgResult::Ok, true);
    data::clsDATEN G0(run.context);
    G0.ETABELLE("G0");
    layout::writeDrawingObjectRow(G0, 5, {{"OX", 1}, {"OY", -1}, {"RL", 5}, {"MYMX", 1}});
    EXPECT_EQ(run.dialogs.pending(), 0U);
    EXPECT_EQ(row5(run), c.after);
    EXPECT_EQ(run.db->transactionDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DrawingObjectRowWrite,
    ::testing::Values(RowCase{"Missing", nullptr, "none"},
                      RowCase{"Stored",
                              "INSERT INTO G0 (ID, IDOBJEKT, OX, OY, RL, MYMX) VALUES (7, 5, 2, 2, 3, 0)",
                              "2,2,3,0"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(DrawingObjectRow, EveryColumnIsStoredWhenNoneFails) {
    TestRun run;
    run.exec("INSERT INTO E1 (ID, KEN, AKT) VALUES (7, 'Demo', -1)");
    data::clsDATEN G0(run.context);
    G0.ETABELLE("G0");
    layout::writeDrawingObjectRow(G0, 5, {{"OX", 1}, {"OY", -1}, {"RL", 5}, {"MYMX", 1}});
    EXPECT_EQ(row5(run), "1,-1,5,1");
    EXPECT_TRUE(run.dialogs.shown().empty());
}

} // namespace
