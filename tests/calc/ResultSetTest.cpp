// The results in memory: every write addresses its row by the keys its table's rows are addressed by, rows
// stay in the order first written, and a value that is no finite number is refused.
#include "calc/ResultSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

calc::NetRow point(int J, int I, double X) {
    calc::NetRow row;
    row.J = J;
    row.I = I;
    row.X = X;
    return row;
}

TEST(ResultSet, AWriteAddressesItsRowByTheKeysAndKeepsTheOrderFirstWritten) {
    calc::ResultSet results;
    ASSERT_TRUE(results.writeNetPoint(point(1, 1, 1)));
    ASSERT_TRUE(results.writeBlockEnd(2, 1));
    ASSERT_TRUE(results.writeNetPoint(point(1, 2, 2)));
    calc::NetRow stressed = point(1, 1, -0.0);
    stressed.hasStresses = true;
    stressed.SI1 = 5;
    ASSERT_TRUE(results.writeNetPoint(stressed));
    ASSERT_TRUE(results.writeNetPoint(point(2, 1, 3)));
    const auto net = results.net();
    ASSERT_EQ(net.size(), 3U);
    // The row written again keeps its place and its stresses; a negative zero reads as zero.
    EXPECT_EQ(net[0].rowid, 1);
    EXPECT_TRUE(net[0].hasStresses);
    EXPECT_EQ(net[0].SI1, 5);
    EXPECT_FALSE(std::signbit(net[0].X));
    // The row made by the block's end gets its point later and stays a block's end.
    EXPECT_EQ(net[1].J, 2);
    EXPECT_TRUE(net[1].BLOCKENDE && net[1].hasPoint);
    EXPECT_EQ(net[1].X, 3);
    EXPECT_EQ(net[2].I, 2);

    // A6: a point updates the rows of its three keys; a traction every row of its two.
    ASSERT_TRUE(results.writeEvaluationPoint({1, 1, 1, 1, 0, 0, 0, 0}));
    ASSERT_TRUE(results.writeEvaluationPoint({2, 1, 1, 2, 0, 0, 0, 0}));
    ASSERT_TRUE(results.writeEvaluationPoint({1, 1, 1, 3, 0, 0, 0, 0}));
    ASSERT_TRUE(results.writeTraction(1, 1, 4, 5, 6));
    ASSERT_TRUE(results.writeTraction(2, 1, 7, 8, 9));
    const auto& a6 = results.evaluationRows();
    ASSERT_EQ(a6.size(), 3U);
    EXPECT_EQ(a6[0].X, 3);
    EXPECT_EQ(a6[1].X, 2);
    EXPECT_TRUE(a6[0].hasTraction && a6[1].hasTraction && a6[1].P == 6);
    EXPECT_FALSE(a6[2].PUNKTNR.has_value());
    EXPECT_FALSE(a6[2].hasPoint);

    // A10: the lengthened spacing goes to the grid point's row.
    ASSERT_TRUE(results.writeGridPoint(1, 2, 30, 5, 0.5F, std::nullopt, 1.5F));
    ASSERT_TRUE(results.writeSkippedGridPoint(2, 2, 35, 5, "zu steil"));
    ASSERT_TRUE(results.writeLengthenedSpacing(1, 2, 0.25, 12));
    const auto& a10 = results.gridPoints();
    ASSERT_EQ(a10.size(), 2U);
    EXPECT_EQ(a10[0].DELB, 0.25);
    EXPECT_EQ(a10[0].ANIB, 12);
    EXPECT_FALSE(a10[0].KV.has_value());
    EXPECT_EQ(a10[1].GRUND, "zu steil");

    results.clear();
    EXPECT_TRUE(results.net().empty() && results.evaluationRows().empty() && results.gridPoints().empty());
    ASSERT_TRUE(results.writeNetPoint(point(1, 1, 1)));
    EXPECT_EQ(results.net()[0].rowid, 1);
}

// A value that is no finite number is never kept: its write fails, the results keep it as their refusal
// (table, column, value: the first value of the row that is no finite number), and the writes after it are
// refused too, keeping the first refusal. Nothing is shown.
TEST(ResultSet, ANonFiniteValueIsRefusedAndKeptAsTheFirstRefusal) {
    calc::ResultSet results;
    ASSERT_TRUE(results.writeNetPoint(point(1, 1, 1)));
    calc::NetRow row = point(2, 1, 1);
    row.hasStresses = true;
    row.SI3 = std::numeric_limits<double>::quiet_NaN();
    row.TAU = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(results.writeNetPoint(row));
    EXPECT_TRUE(results.failed());
    EXPECT_FALSE(results.accepts("A5", "E", -std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(results.accepts("A5", "E", 1.0));
    EXPECT_FALSE(results.writeBlockEnd(1, 1));
    EXPECT_FALSE(results.writeNetLinePoint(1, 0, 0, 0));
    EXPECT_FALSE(results.writeGridPoint(1, 1, 30, 5, 1, 1, 1));
    results.clear();
    ASSERT_TRUE(results.refusal());
    EXPECT_EQ(results.refusal()->table, "A2");
    EXPECT_EQ(results.refusal()->column, "SI3");
    EXPECT_TRUE(std::isnan(results.refusal()->value));
    EXPECT_EQ(results.refusal()->message(),
              "Wert nan kann nicht in die Spalte SI3 der Tabelle A2 gespeichert werden!");
    EXPECT_FALSE(results.writeNetPoint(point(1, 1, 1))) << "a refusal outlives clear";
    EXPECT_TRUE(results.net().empty() && results.netLines().empty() && results.gridPoints().empty());
}

// Stresses a row does not carry are not looked at.
TEST(ResultSet, StressesNotWrittenAreNotChecked) {
    calc::ResultSet results;
    calc::NetRow row = point(1, 1, 1);
    row.SI1 = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(results.writeNetPoint(row));
    EXPECT_FALSE(results.failed());
}

} // namespace
