// The evaluation steps after the net (net lines, evaluation lines, line forces, sub-bodies) on hand-made
// nets, read and written in the calculation's results outside a calculation.
#include "calc/EvaluationLines.h"
#include "calc/LineForces.h"
#include "calc/NetLines.h"
#include "calc/ResultSet.h"
#include "calc/SubBodies.h"
#include "platform/ProgressSink.h"
#include "platform/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<double, double>>;

struct Row {
    int J, I, NST, BEREICH;
    double X, Z;
    bool end = false;
};

// The small net of one substructure with ANI 3 and NFZ 2 (x to the right, z downwards, the singular point at
// the origin, boundary 1 along the ground z = 0, boundary 2 the vertical wall x = 0):
//   region 1: boundary 1 J1..J3, the rows J4, J5 and J6;
//   fan: two rays from the singular point, J7..J9 and J10..J12;
//   region 3: the rows J13, J14 and J15 (J13 and J15 on the wall).
const std::vector<Row> kSmallNet = {
    {1, 1, 1, 1, 0, 0},           {2, 2, 1, 1, 1, 0},
    {3, 3, 1, 1, 2, 0, true},     {4, 1, 1, 1, 0.5, 0.5},
    {5, 2, 1, 1, 1.5, 0.5, true}, {6, 1, 1, 1, 1, 1, true},
    {7, 1, 1, 2, 0, 0},           {8, 2, 1, 2, 0.4, 0.8},
    {9, 3, 1, 2, 0.6, 1.4, true}, {10, 1, 1, 2, 0, 0},
    {11, 2, 1, 2, 0.2, 0.9},      {12, 3, 1, 2, 0.3, 1.6, true},
    {13, 2, 1, 3, 0, 1},          {14, 3, 1, 3, 0.1, 1.8, true},
    {15, 3, 1, 3, 0, 2, true},
};

class EvaluationStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialogs.setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
    }

    void insert(const std::vector<Row>& rows) {
        for (const auto& r : rows) {
            calc::NetRow row;
            row.J = r.J;
            row.I = r.I;
            row.NST = r.NST;
            row.BEREICH = r.BEREICH;
            row.X = r.X;
            row.Z = r.Z;
            // Stresses that differ from point to point, so that a point taken over shows its own values.
            row.hasStresses = true;
            row.SI1 = 100 + r.J;
            row.SI3 = 40 + r.J;
            row.CHI = 10 + r.J;
            ASSERT_TRUE(results.writeNetPoint(row));
            if (r.end) {
                ASSERT_TRUE(results.writeBlockEnd(r.J, r.I));
            }
        }
    }
    void boundary2(const std::vector<std::pair<int, int>>& IJ) {
        for (const auto& [I, J] : IJ) {
            ASSERT_TRUE(results.writeBoundary2(J, I, 0, 0, 0));
        }
    }
    void coupling(const std::vector<std::tuple<int, int, int>>& IJNST) {
        for (const auto& [I, J, NST] : IJNST) {
            ASSERT_TRUE(results.writeCoupling(J, I, NST, 1, 0, 0, 0, 0));
        }
    }
    void smallNet() {
        insert(kSmallNet);
        boundary2({{1, 10}, {2, 13}, {3, 15}});
        coupling({{1, 1, 1}, {2, 4, 1}, {3, 6, 1}});
    }

    // ALIN and BLIN per J (-1 for Null).
    std::map<int, std::pair<int, int>> lineNumbers() const {
        std::map<int, std::pair<int, int>> numbers;
        for (const calc::NetRow& r : results.net()) {
            numbers[r.J] = {r.ALIN.value_or(-1), r.BLIN.value_or(-1)};
        }
        return numbers;
    }

    std::vector<Points> netLines() const {
        std::vector<calc::NetLinePoint> kept = results.netLines();
        std::ranges::sort(kept, {}, [](const calc::NetLinePoint& p) { return std::pair{p.I1, p.I2}; });
        std::vector<Points> lines;
        for (const calc::NetLinePoint& p : kept) {
            const auto i1 = static_cast<std::size_t>(p.I1);
            if (lines.size() <= i1) {
                lines.resize(i1 + 1);
            }
            EXPECT_EQ(static_cast<std::size_t>(p.I2), lines[i1].size());
            lines[i1].emplace_back(p.X, p.Z);
        }
        return lines;
    }

    Points points(const std::vector<int>& numbers) {
        Points p;
        for (int J : numbers) {
            for (const auto& r : kSmallNet) {
                if (r.J == J) {
                    p.emplace_back(r.X, r.Z);
                }
            }
        }
        return p;
    }

    // The A6 rows in I2 order.
    std::vector<calc::EvaluationRow> byI2() const {
        std::vector<calc::EvaluationRow> rows = results.evaluationRows();
        std::ranges::stable_sort(rows, {}, &calc::EvaluationRow::I2);
        return rows;
    }

    // Line and point number of every A6 row in I2 order.
    std::vector<std::pair<int, int>> evaluationRows() const {
        std::vector<std::pair<int, int>> result;
        int expected = 1;
        for (const calc::EvaluationRow& r : byI2()) {
            EXPECT_EQ(r.I2, expected++);
            result.emplace_back(r.I1, r.PUNKTNR.value_or(-1));
        }
        return result;
    }

    platform::ScriptedDialogs dialogs;
    platform::NullProgressSink progress;
    calc::CalcServices services{dialogs, progress, ","};
    calc::ResultSet results;
};

TEST_F(EvaluationStepsTest, NetLinesOfASmallNet) {
    smallNet();
    ASSERT_TRUE(calc::NETZLINIEN(services, results, 1, false));
    // Region 1: alpha line I, beta line I + row; the fan: ray, I; region 3: row, I.
    const std::map<int, std::pair<int, int>> expected{
        {1, {1, 1}},  {2, {2, 2}},  {3, {3, 3}},  {4, {1, 2}},  {5, {2, 3}},
        {6, {1, 3}},  {7, {1, 1}},  {8, {1, 2}},  {9, {1, 3}},  {10, {2, 1}},
        {11, {2, 2}}, {12, {2, 3}}, {13, {1, 2}}, {14, {1, 3}}, {15, {2, 3}},
    };
    EXPECT_EQ(lineNumbers(), expected);
    const std::vector<Points> lines{
        points({1, 4, 6}),                // alpha lines of region 1
        points({2, 5}),                   //
        points({3}),                      //
        points({7, 8, 9}),                // the fan's rays
        points({10, 11, 12}),             //
        points({13, 14}),                 // rows of region 3
        points({15}),                     //
        points({1, 7, 10}),               // beta lines across all regions in J order
        points({2, 4, 8, 11, 13}),        //
        points({3, 5, 6, 9, 12, 14, 15}), //
        points({1, 2, 3}),                // boundary 1
        {{0, 0}, {0, 0}, {0, 1}, {0, 2}}, // boundary 2 from the singular point
    };
    EXPECT_EQ(netLines(), lines);
    EXPECT_TRUE(dialogs.shown().empty());
}

// A second substructure that continues boundary 1 and has no fan and no region 3: boundary 1 stays one line
// without the repeated first point, and every empty region still uses up its line number.
TEST_F(EvaluationStepsTest, NetLinesOfSeveralSubstructures) {
    smallNet();
    insert({{16, 1, 2, 1, 2, 0}, {17, 2, 2, 1, 3, 0, true}, {18, 1, 2, 1, 2.5, 0.5, true}});
    ASSERT_TRUE(calc::NETZLINIEN(services, results, 2, false));
    EXPECT_EQ(lineNumbers()[16], (std::pair{1, 1}));
    EXPECT_EQ(lineNumbers()[18], (std::pair{1, 2}));
    const auto lines = netLines();
    // 3 + 2 alpha lines of region 1, 2 + 1 of the fan, 2 + 1 of region 3, 3 + 2 beta lines, the boundaries.
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[3], (Points{{2, 0}, {2.5, 0.5}}));
    EXPECT_EQ(lines[4], (Points{{3, 0}}));
    EXPECT_TRUE(lines[7].empty());
    EXPECT_TRUE(lines[10].empty());
    EXPECT_EQ(lines[14], (Points{{2, 0}}));
    EXPECT_EQ(lines[15], (Points{{3, 0}, {2.5, 0.5}}));
    EXPECT_EQ(lines[16], (Points{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
}

// With a stress discontinuity in place of the fan: no Index box from the unnumbered discontinuity rows; the
// beta lines of region 3 start at their discontinuity point, boundary 2 at discontinuity point 1.
TEST_F(EvaluationStepsTest, NetLinesWithADiscontinuity) {
    insert({kSmallNet.begin(), kSmallNet.begin() + 6});
    insert({{7, 1, 1, 10, 0, 0},
            {8, 2, 1, 10, 0.3, 0.9},
            {9, 1, 1, 30, 0, 0},
            {10, 2, 1, 30, 0.2, 1},
            {11, 3, 1, 30, 0.25, 1.7},
            {12, 2, 1, 3, 0, 1},
            {13, 3, 1, 3, 0.1, 1.8, true},
            {14, 3, 1, 3, 0, 2, true}});
    boundary2({{0, 9}, {1, 12}, {2, 14}});
    ASSERT_TRUE(calc::NETZLINIEN(services, results, 1, true));
    EXPECT_TRUE(dialogs.shown().empty());
    const auto numbers = lineNumbers();
    EXPECT_EQ(numbers.at(8), (std::pair{-1, -1}));
    EXPECT_EQ(numbers.at(10), (std::pair{-1, -1}));
    EXPECT_EQ(numbers.at(12), (std::pair{1, 2}));
    EXPECT_EQ(numbers.at(14), (std::pair{2, 3}));
    const std::vector<Points> lines{
        points({1, 4, 6}),                 // alpha lines of region 1
        points({2, 5}),                    //
        points({3}),                       //
        points({2, 4}),                    // beta lines of region 1 from the second
        points({3, 5, 6}),                 //
        {{0, 0}, {0.2, 1}, {0.25, 1.7}},   // the discontinuity line
        {{0, 1}, {0.1, 1.8}},              // alpha lines of region 3
        {{0, 2}},                          //
        {{0.2, 1}, {0, 1}},                // beta lines of region 3
        {{0.25, 1.7}, {0.1, 1.8}, {0, 2}}, //
        points({1, 2, 3}),                 // boundary 1
        {{0, 0}, {0, 0}, {0, 1}, {0, 2}},  // boundary 2
    };
    EXPECT_EQ(netLines(), lines);
}

// A line written again updates the points it has and appends those it has not, after the rows written.
TEST_F(EvaluationStepsTest, NetLinesWrittenAgainAddressTheirRows) {
    // Line, point, X (Z the same).
    for (const auto& [I1, I2, X] : std::vector<std::tuple<int, int, double>>{
             {1, 0, 1}, {1, 1, 2}, {1, 2, 3}, {2, 0, 4}, {1, 0, 5}, {1, 1, 6}, {2, 0, 7}, {2, 1, 8}}) {
        ASSERT_TRUE(results.writeNetLinePoint(I1, I2, X, X));
    }
    std::vector<std::vector<double>> stored;
    for (const calc::NetLinePoint& p : results.netLines()) {
        stored.push_back({static_cast<double>(p.I1), static_cast<double>(p.I2), p.X, p.Z});
    }
    const std::vector<std::vector<double>> expected{
        {1, 0, 5, 5}, {1, 1, 6, 6}, {1, 2, 3, 3}, {2, 0, 7, 7}, {2, 1, 8, 8}};
    EXPECT_EQ(stored, expected);
}

// After a value the results refused, the net lines cannot be kept either; the step shows nothing, and the
// refusal stays the first one.
TEST_F(EvaluationStepsTest, ARefusedWriteEndsTheNetLinesWithFalse) {
    smallNet();
    EXPECT_FALSE(results.accepts("A5", "E", HUGE_VAL));
    EXPECT_FALSE(calc::NETZLINIEN(services, results, 1, false));
    EXPECT_TRUE(dialogs.shown().empty());
    ASSERT_TRUE(results.refusal());
    EXPECT_EQ(results.refusal()->message(),
              "Wert inf kann nicht in die Spalte E der Tabelle A5 gespeichert werden!");
    EXPECT_TRUE(results.netLines().empty());
}

// A point of boundary 1 beyond the single range is no finite number as the boundary keeps it: the step ends
// with that point as the refusal, and no line after it is written.
TEST_F(EvaluationStepsTest, ANetLineRefusedMidwayEndsTheStepThere) {
    std::vector<Row> net = kSmallNet;
    net[2].X = 1e39;
    insert(net);
    boundary2({{1, 10}, {2, 13}, {3, 15}});
    EXPECT_FALSE(calc::NETZLINIEN(services, results, 1, false));
    EXPECT_TRUE(dialogs.shown().empty());
    ASSERT_TRUE(results.refusal());
    EXPECT_EQ(results.refusal()->message(),
              "Wert inf kann nicht in die Spalte X der Tabelle A9 gespeichert werden!");
    // The ten lines of the net, then boundary 1 up to the point refused; boundary 2 not at all.
    const auto lines = netLines();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[2], (Points{{1e39, 0}}));
    EXPECT_EQ(lines[10], (Points{{0, 0}, {1, 0}}));
}

TEST_F(EvaluationStepsTest, EvaluationLinesOfASmallNet) {
    smallNet();
    ASSERT_TRUE(calc::AUSWERTELINIEN(services, results, 1, false));
    const std::vector<std::pair<int, int>> expected{
        {3, 1},  {3, 2},  {3, 3},  // boundary 1
        {2, 3},  {2, 5},  {2, 6},  // ends of the rows of region 1, from the end of line 3
        {1, 1},  {1, 4},  {1, 6},  // coupling points
        {4, 6},  {4, 9},  {4, 12}, // from the end of line 1 over the ends of the rays
        {5, 10}, {5, 11}, {5, 12}, // the last ray
        {6, 12}, {6, 14}, {6, 15}, // from the end of line 5 over the ends of the rows of region 3
        {7, 10}, {7, 13}, {7, 15}, // boundary 2
    };
    EXPECT_EQ(evaluationRows(), expected);
    // A point taken over carries its own values.
    const auto start4 = byI2().at(9);
    ASSERT_EQ(start4.I1, 4);
    EXPECT_EQ((std::vector<double>{start4.X, start4.Z, start4.SI1, start4.SI3, start4.CHI}),
              (std::vector<double>{1.0, 1.0, 106.0, 46.0, 16.0}));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(EvaluationStepsTest, WithADiscontinuityOnlyLinesThreeTwoOneAndSevenAreEvaluated) {
    smallNet();
    ASSERT_TRUE(calc::AUSWERTELINIEN(services, results, 1, true));
    const auto evaluated = evaluationRows();
    ASSERT_EQ(evaluated.size(), 12u);
    EXPECT_EQ(evaluated[8], (std::pair{1, 6}));
    EXPECT_EQ(evaluated[9], (std::pair{7, 10}));
    ASSERT_TRUE(calc::LINIENKRAEFTE(services, results, true));
    const auto& resultants = results.resultants();
    ASSERT_EQ(resultants.size(), 2u);
    EXPECT_EQ(resultants[0].LINIE, 1);
    EXPECT_EQ(resultants[1].LINIE, 7);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(EvaluationStepsTest, LineForcesWriteTractionsAndResultants) {
    smallNet();
    ASSERT_TRUE(calc::AUSWERTELINIEN(services, results, 1, false));
    ASSERT_TRUE(calc::LINIENKRAEFTE(services, results, false));
    EXPECT_TRUE(dialogs.shown().empty());
    ASSERT_EQ(results.resultants().size(), 7u);
    for (const calc::EvaluationRow& r : results.evaluationRows()) {
        ASSERT_TRUE(r.hasTraction);
        const double px = r.PX;
        const double pz = r.PZ;
        EXPECT_GT(r.P, 0);
        EXPECT_DOUBLE_EQ(r.P, std::sqrt(pz * pz + px * px));
    }
    // Line 7 lies on the vertical wall: every segment is vertical and the crossing point is on the wall.
    const calc::ResultantRow& line7 = results.resultants().back();
    ASSERT_EQ(line7.LINIE, 7);
    EXPECT_GT(line7.resultant.PRES, 0);
    EXPECT_EQ(line7.resultant.XSRES, 0);
    EXPECT_GT(line7.resultant.ZSRES, 0);
    EXPECT_LT(line7.resultant.ZSRES, 2);
}

TEST_F(EvaluationStepsTest, SubBodiesOfASmallNet) {
    smallNet();
    ASSERT_TRUE(calc::AUSWERTELINIEN(services, results, 1, false));
    ASSERT_TRUE(calc::TEILKOERPER(services, results, 0, 18));
    EXPECT_TRUE(dialogs.shown().empty());
    const auto& bodies = results.subBodies();
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[0].I1, 1);
    EXPECT_EQ(bodies[2].I1, 3);
    // Zone 1: the triangle (0, 0), (1, 1), (2, 0).
    EXPECT_NEAR(bodies[0].body.FLAECHE, 1, 1e-6);
    EXPECT_EQ(bodies[0].body.GEWICHTX, 0);
    EXPECT_NEAR(bodies[0].body.GEWICHTZ, 18, 1e-5);
    EXPECT_NEAR(bodies[0].body.GEWICHT, 18, 1e-5);
    EXPECT_NEAR(bodies[0].body.XS, 1, 1e-6);
    EXPECT_NEAR(bodies[0].body.ZS, 1.0 / 3, 1e-6);
    // Zone 2: (0, 0), (0.5, 0.5), (1, 1), (0.6, 1.4), (0.3, 1.6), (0.2, 0.9): shoelace 1.29 / 2.
    EXPECT_NEAR(bodies[1].body.FLAECHE, 0.645, 1e-6);
    // Zone 3: (0, 0), (0.2, 0.9), (0.3, 1.6), (0.1, 1.8), (0, 2), (0, 1): shoelace 0.63 / 2.
    EXPECT_NEAR(bodies[2].body.FLAECHE, 0.315, 1e-6);
    EXPECT_NEAR(bodies[2].body.GEWICHT, 0.315 * 18, 1e-5);
}

TEST_F(EvaluationStepsTest, ASubBodyThatDoesNotCloseEndsWithFalse) {
    smallNet();
    ASSERT_TRUE(calc::AUSWERTELINIEN(services, results, 1, false));
    // Move the start of line 1 off the singular point: zone 1 no longer closes.
    const calc::EvaluationRow start = byI2().at(6);
    ASSERT_EQ(start.I1, 1);
    ASSERT_TRUE(results.writeEvaluationPoint(
        {start.PUNKTNR.value_or(0), start.I1, start.I2, 5, start.Z, start.SI1, start.SI3, start.CHI}));
    dialogs.expectMessage("RESLIN::Dreieck schließt sich nicht", platform::MsgResult::Ok, true);
    EXPECT_FALSE(calc::TEILKOERPER(services, results, 0, 18));
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_TRUE(results.subBodies().empty());
}

// A run-time failure inside a step shows the error box and ends the step with False, also after OK: the
// calculation must not go on with values the step never computed.
TEST_F(EvaluationStepsTest, ARunTimeFailureEndsTheStepWhicheverButton) {
    for (auto answer : {platform::MsgResult::Ok, platform::MsgResult::Cancel}) {
        calc::ResultSet points;
        for (int k = 0; k < 2; ++k) {
            ASSERT_TRUE(points.writeEvaluationPoint({k + 1, 1, k + 1, k * 1e30, 0, 1e30, 1e30, 0}));
        }
        dialogs.expectMessage("6", answer);
        EXPECT_FALSE(calc::LINIENKRAEFTE(services, points, true));
        EXPECT_EQ(dialogs.shown().back().title, "Auswerten");
        EXPECT_EQ(dialogs.pending(), 0u);
    }
    // A line number beyond the 16-bit range.
    insert({{1, 32767, 1, 1, 0, 0, true}, {2, 32767, 1, 1, 0, 1}});
    dialogs.expectMessage("6", platform::MsgResult::Ok);
    EXPECT_FALSE(calc::NETZLINIEN(services, results, 1, false));
    EXPECT_EQ(dialogs.pending(), 0u);
}

} // namespace
