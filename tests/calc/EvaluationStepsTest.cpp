// The evaluation steps after the net (net lines, evaluation lines, line forces, sub-bodies) on hand-made nets
// in a fresh project database, read and written through the calculation's store outside a calculation (the
// net in the table, not held).
#include "calc/EvaluationLines.h"
#include "calc/LineForces.h"
#include "calc/NetLines.h"
#include "calc/SubBodies.h"
#include "calcstore/DatabaseCalcStore.h"
#include "platform/ProgressSink.h"
#include "platform/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<double, double>>;

constexpr std::int32_t kId = 7;

// A fresh project database whose current data set is kId.
std::shared_ptr<data::Database> projectDatabase(const TempDir& dir) {
    auto db = createTestDatabase(dir);
    EXPECT_TRUE(db->execute("INSERT INTO E1 (ID, KEN, AKT) VALUES (?, 'Sieben', -1)", {kId}));
    return db;
}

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
            // Stresses that differ from point to point, so that a point taken over shows its own values.
            const double si1 = 100 + r.J;
            const double si3 = 40 + r.J;
            const double chi = 10 + r.J;
            ASSERT_TRUE(db->execute("INSERT INTO A2 (ID,J,I,NST,BEREICH,X,Z,SI1,SI3,CHI,BLOCKENDE) VALUES "
                                    "(?,?,?,?,?,?,?,?,?,?,?)",
                                    {kId, r.J, r.I, r.NST, r.BEREICH, r.X, r.Z, si1, si3, chi,
                                     r.end ? data::Value::boolean(true) : data::Value()}));
        }
    }
    void boundary2(const std::vector<std::pair<int, int>>& IJ) {
        for (const auto& [I, J] : IJ) {
            ASSERT_TRUE(db->execute("INSERT INTO A3 (ID,J,I) VALUES (?,?,?)", {kId, J, I}));
        }
    }
    void coupling(const std::vector<std::tuple<int, int, int>>& IJNST) {
        for (const auto& [I, J, NST] : IJNST) {
            ASSERT_TRUE(
                db->execute("INSERT INTO A4 (ID,J,I,NST,BEREICH) VALUES (?,?,?,?,1)", {kId, J, I, NST}));
        }
    }
    void smallNet() {
        insert(kSmallNet);
        boundary2({{1, 10}, {2, 13}, {3, 15}});
        coupling({{1, 1, 1}, {2, 4, 1}, {3, 6, 1}});
    }

    std::vector<std::vector<data::Value>> rows(const std::string& sql) {
        auto result = db->query(sql, {kId});
        EXPECT_TRUE(result.ok());
        return result.ok() ? *result : std::vector<std::vector<data::Value>>{};
    }

    // ALIN and BLIN per J (-1 for Null).
    std::map<int, std::pair<int, int>> lineNumbers() {
        std::map<int, std::pair<int, int>> numbers;
        for (const auto& r : rows("SELECT J, ALIN, BLIN FROM A2 WHERE ID=?")) {
            numbers[static_cast<int>(r[0].asInteger())] = {
                r[1].isNull() ? -1 : static_cast<int>(r[1].asInteger()),
                r[2].isNull() ? -1 : static_cast<int>(r[2].asInteger())};
        }
        return numbers;
    }

    std::vector<Points> netLines() {
        std::vector<Points> lines;
        for (const auto& r : rows("SELECT I1, I2, X, Z FROM A9 WHERE ID=? ORDER BY I1, I2")) {
            const auto i1 = static_cast<std::size_t>(r[0].asInteger());
            if (lines.size() <= i1) {
                lines.resize(i1 + 1);
            }
            EXPECT_EQ(static_cast<std::size_t>(r[1].asInteger()), lines[i1].size());
            lines[i1].emplace_back(r[2].asReal(), r[3].asReal());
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

    // Line and point number of every A6 row in I2 order.
    std::vector<std::pair<int, int>> evaluationRows() {
        std::vector<std::pair<int, int>> result;
        int expected = 1;
        for (const auto& r : rows("SELECT I1, PUNKTNR, I2 FROM A6 WHERE ID=? ORDER BY I2")) {
            EXPECT_EQ(r[2].asInteger(), expected++);
            result.emplace_back(static_cast<int>(r[0].asInteger()), static_cast<int>(r[1].asInteger()));
        }
        return result;
    }

    TempDir dir;
    std::shared_ptr<data::Database> db = projectDatabase(dir);
    platform::ScriptedDialogs dialogs;
    platform::NullProgressSink progress;
    calc::CalcServices services{dialogs, progress, ","};
    calcstore::DatabaseCalcStore tables{db, services};
};

TEST_F(EvaluationStepsTest, NetLinesOfASmallNet) {
    smallNet();
    ASSERT_TRUE(calc::NETZLINIEN(services, tables, 1, false));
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
    ASSERT_TRUE(calc::NETZLINIEN(services, tables, 2, false));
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
    ASSERT_TRUE(calc::NETZLINIEN(services, tables, 1, true));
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
    ASSERT_TRUE(tables.writeNetLines({{1, {{1, 1}, {2, 2}, {3, 3}}}, {2, {{4, 4}}}}));
    ASSERT_TRUE(tables.writeNetLines({{1, {{5, 5}, {6, 6}}}, {2, {{7, 7}, {8, 8}}}}));
    std::vector<std::vector<double>> stored;
    for (const auto& r : rows("SELECT I1, I2, X, Z FROM A9 WHERE ID=? ORDER BY rowid")) {
        stored.push_back({r[0].asReal(), r[1].asReal(), r[2].asReal(), r[3].asReal()});
    }
    const std::vector<std::vector<double>> expected{
        {1, 0, 5, 5}, {1, 1, 6, 6}, {1, 2, 3, 3}, {2, 0, 7, 7}, {2, 1, 8, 8}};
    EXPECT_EQ(stored, expected);
}

TEST_F(EvaluationStepsTest, AFailedWriteEndsTheNetLinesWithFalse) {
    smallNet();
    ASSERT_TRUE(db->exec("DROP TABLE A9"));
    dialogs.expectMessage("Wert 0 kann nicht in die Spalte X der Tabelle A9 gespeichert werden!",
                          platform::MsgResult::Ok);
    EXPECT_FALSE(calc::NETZLINIEN(services, tables, 1, false));
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_EQ(dialogs.shown().at(0).title, "Datenfehler");
}

TEST_F(EvaluationStepsTest, EvaluationLinesOfASmallNet) {
    smallNet();
    ASSERT_TRUE(calc::AUSWERTELINIEN(services, tables, 1, false));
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
    const auto start4 = rows("SELECT X, Z, SI1, SI3, CHI FROM A6 WHERE ID=? AND I1=4 AND I2=10");
    ASSERT_EQ(start4.size(), 1u);
    EXPECT_EQ(start4[0], (std::vector<data::Value>{1.0, 1.0, 106.0, 46.0, 16.0}));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(EvaluationStepsTest, WithADiscontinuityOnlyLinesThreeTwoOneAndSevenAreEvaluated) {
    smallNet();
    ASSERT_TRUE(calc::AUSWERTELINIEN(services, tables, 1, true));
    const auto evaluated = evaluationRows();
    ASSERT_EQ(evaluated.size(), 12u);
    EXPECT_EQ(evaluated[8], (std::pair{1, 6}));
    EXPECT_EQ(evaluated[9], (std::pair{7, 10}));
    ASSERT_TRUE(calc::LINIENKRAEFTE(services, tables, true));
    const auto resultants = rows("SELECT LINIE FROM A7 WHERE ID=? ORDER BY LINIE");
    ASSERT_EQ(resultants.size(), 2u);
    EXPECT_EQ(resultants[0][0].asInteger(), 1);
    EXPECT_EQ(resultants[1][0].asInteger(), 7);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(EvaluationStepsTest, LineForcesWriteTractionsAndResultants) {
    smallNet();
    ASSERT_TRUE(calc::AUSWERTELINIEN(services, tables, 1, false));
    ASSERT_TRUE(calc::LINIENKRAEFTE(services, tables, false));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(rows("SELECT LINIE FROM A7 WHERE ID=?").size(), 7u);
    for (const auto& r : rows("SELECT PX, PZ, P FROM A6 WHERE ID=?")) {
        const double px = r[0].asReal();
        const double pz = r[1].asReal();
        EXPECT_GT(r[2].asReal(), 0);
        EXPECT_DOUBLE_EQ(r[2].asReal(), std::sqrt(pz * pz + px * px));
    }
    // Line 7 lies on the vertical wall: every segment is vertical and the crossing point is on the wall.
    const auto line7 = rows("SELECT PRES, XSRES, ZSRES FROM A7 WHERE ID=? AND LINIE=7");
    ASSERT_EQ(line7.size(), 1u);
    EXPECT_GT(line7[0][0].asReal(), 0);
    EXPECT_EQ(line7[0][1].asReal(), 0);
    EXPECT_GT(line7[0][2].asReal(), 0);
    EXPECT_LT(line7[0][2].asReal(), 2);
}

TEST_F(EvaluationStepsTest, SubBodiesOfASmallNet) {
    smallNet();
    ASSERT_TRUE(calc::AUSWERTELINIEN(services, tables, 1, false));
    ASSERT_TRUE(calc::TEILKOERPER(services, tables, 0, 18));
    EXPECT_TRUE(dialogs.shown().empty());
    const auto bodies =
        rows("SELECT I1, FLAECHE, GEWICHTX, GEWICHTZ, GEWICHT, XS, ZS FROM A8 WHERE ID=? ORDER BY I1");
    ASSERT_EQ(bodies.size(), 3u);
    // Zone 1: the triangle (0, 0), (1, 1), (2, 0).
    EXPECT_NEAR(bodies[0][1].asReal(), 1, 1e-6);
    EXPECT_EQ(bodies[0][2].asReal(), 0);
    EXPECT_NEAR(bodies[0][3].asReal(), 18, 1e-5);
    EXPECT_NEAR(bodies[0][4].asReal(), 18, 1e-5);
    EXPECT_NEAR(bodies[0][5].asReal(), 1, 1e-6);
    EXPECT_NEAR(bodies[0][6].asReal(), 1.0 / 3, 1e-6);
    // Zone 2: (0, 0), (0.5, 0.5), (1, 1), (0.6, 1.4), (0.3, 1.6), (0.2, 0.9): shoelace 1.29 / 2.
    EXPECT_NEAR(bodies[1][1].asReal(), 0.645, 1e-6);
    // Zone 3: (0, 0), (0.2, 0.9), (0.3, 1.6), (0.1, 1.8), (0, 2), (0, 1): shoelace 0.63 / 2.
    EXPECT_NEAR(bodies[2][1].asReal(), 0.315, 1e-6);
    EXPECT_NEAR(bodies[2][4].asReal(), 0.315 * 18, 1e-5);
}

TEST_F(EvaluationStepsTest, ASubBodyThatDoesNotCloseEndsWithFalse) {
    smallNet();
    ASSERT_TRUE(calc::AUSWERTELINIEN(services, tables, 1, false));
    // Move the start of line 1 off the singular point: zone 1 no longer closes.
    ASSERT_TRUE(db->execute("UPDATE A6 SET X=5 WHERE ID=? AND I1=1 AND I2=7", {kId}));
    dialogs.expectMessage("RESLIN::Dreieck schließt sich nicht", platform::MsgResult::Ok, true);
    EXPECT_FALSE(calc::TEILKOERPER(services, tables, 0, 18));
    EXPECT_EQ(dialogs.pending(), 0u);
    EXPECT_TRUE(rows("SELECT I1 FROM A8 WHERE ID=?").empty());
}

// A run-time failure inside a step shows the error box and ends the step with False, also after OK: the
// calculation must not go on with values the step never computed.
TEST_F(EvaluationStepsTest, ARunTimeFailureEndsTheStepWhicheverButton) {
    for (auto answer : {platform::MsgResult::Ok, platform::MsgResult::Cancel}) {
        ASSERT_TRUE(db->execute("DELETE FROM A6 WHERE ID=?", {kId}));
        for (int k = 0; k < 2; ++k) {
            ASSERT_TRUE(
                db->execute("INSERT INTO A6 (ID,PUNKTNR,I1,I2,X,Z,SI1,SI3,CHI) VALUES (?,?,1,?,?,0,?,?,0)",
                            {kId, k + 1, k + 1, k * 1e30, 1e30, 1e30}));
        }
        dialogs.expectMessage("6", answer);
        EXPECT_FALSE(calc::LINIENKRAEFTE(services, tables, true));
        EXPECT_EQ(dialogs.shown().back().title, "Auswerten");
        EXPECT_EQ(dialogs.pending(), 0u);
    }
    // A line number beyond the 16-bit range.
    insert({{1, 32767, 1, 1, 0, 0, true}, {2, 32767, 1, 1, 0, 1}});
    dialogs.expectMessage("6", platform::MsgResult::Ok);
    EXPECT_FALSE(calc::NETZLINIEN(services, tables, 1, false));
    EXPECT_EQ(dialogs.pending(), 0u);
}

} // namespace
