// Tables on paper: each prints its data rows on as many sheets as they need, every sheet it starts on filled
// down to the lowest line, blank rows after the data only where they fit; a table below another follows it
// on the sheet where it ends, or starts the next sheet when not one row fits there.
#include "layout/PrintedTableFlow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <vector>

namespace {

using layout::PrintedTableFlow;
using Share = PrintedTableFlow::Share;

// Rows 3.5 mm high below a two-row header: a table of k rows takes 23 + 3.5 k mm, so 36 rows fit the 150 mm
// from 40 mm down to 190 mm.
layout::ResultTableStyle style() {
    return {7, 2, 1.5, layout::TableColumns::couplingPoints()};
}
constexpr double kTop = 40;
constexpr double kBottom = 190;

struct Case {
    const char* what;
    std::vector<PrintedTableFlow::Table> tables;
    std::size_t sheets;
    std::vector<std::vector<Share>> shares; // per table
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

bool operator==(const Share& a, const Share& b) {
    return a.sheet == b.sheet && std::abs(a.top - b.top) < 1e-9 && a.first == b.first && a.count == b.count;
}

class PrintedTableFlowTest : public ::testing::TestWithParam<Case> {};

TEST_P(PrintedTableFlowTest, SharesOfTheSheets) {
    const Case& c = GetParam();
    const PrintedTableFlow flow(c.tables, kBottom);
    EXPECT_EQ(flow.sheets(), c.sheets);
    for (std::size_t t = 0; t < c.tables.size(); ++t) {
        std::vector<Share> shares;
        for (std::size_t sheet = 0; sheet < flow.sheets(); ++sheet) {
            if (const auto share = flow.on(t, sheet)) {
                shares.push_back(*share);
            }
        }
        ASSERT_EQ(shares.size(), c.shares[t].size()) << "table " << t;
        for (std::size_t i = 0; i < shares.size(); ++i) {
            EXPECT_TRUE(shares[i] == c.shares[t][i])
                << "table " << t << " share " << i << ": sheet " << shares[i].sheet << " top "
                << shares[i].top << " rows " << shares[i].first << "+" << shares[i].count;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintedTableFlowTest,
    ::testing::Values(
        // 36 points and the blank closing row: the row that does not fit is left off, not printed alone.
        Case{"fullSheet", {{style(), kTop, 37, 36}}, 1, {{{0, kTop, 0, 36}}}},
        Case{"oneMore", {{style(), kTop, 38, 37}}, 2, {{{0, kTop, 0, 36}, {1, kTop, 36, 2}}}},
        // Without points the blank row shows the empty table once.
        Case{"noPoints", {{style(), kTop, 1, 0}}, 1, {{{0, kTop, 0, 1}}}},
        // The second table keeps its own place below a short first one (which ends at 98 mm) ...
        Case{"stacked",
             {{style(), kTop, 10, 9}, {style(), 99, 10, 9}},
             1,
             {{{0, kTop, 0, 10}}, {{0, 102, 0, 10}}}},
        // ... follows a long one below its end on its last sheet ...
        Case{"following",
             {{style(), kTop, 51, 50}, {style(), 99, 10, 9}},
             2,
             {{{0, kTop, 0, 36}, {1, kTop, 36, 15}}, {{1, 119.5, 0, 10}}}},
        // ... and starts the next sheet when not one of its rows fits there.
        Case{"nextSheet",
             {{style(), kTop, 70, 69}, {style(), 99, 10, 9}},
             3,
             {{{0, kTop, 0, 36}, {1, kTop, 36, 34}}, {{2, kTop, 0, 10}}}}),
    [](const auto& param) { return std::string(param.param.what); });

// A coefficient table of 20 blocks (three rows and a blank separator each, the last without it) two column
// pieces wide, 140 mm from 40 mm down to 180 mm: the first body row's bottom stands 25.6 mm below the table's
// top, each next 3.7 mm lower. As the screen shows them 31 rows fit (down to ERU above the lowest line):
// 8 blocks a sheet. Framed, 30 rows fit (the frames and ERU below them): 7 blocks a sheet. The three sheets
// of a piece repeat for the second piece.
TEST(PrintedTableFlow, BlocksStayWholeAndAWideTablePrintsDownThenAcross) {
    const layout::TableGeometry coefficients{.ERO = 10, .ERU = 2, .ERZ = 1.5, .EZH = 3.7};
    struct Rule {
        PrintedTableFlow::Fit fit;
        std::vector<Share> shares; // of the first piece's sheets
    };
    const Rule rules[] = {
        {PrintedTableFlow::Fit::AsShown, {{0, kTop, 0, 31}, {1, kTop, 32, 31}, {2, kTop, 64, 15}}},
        {PrintedTableFlow::Fit::Framed, {{0, kTop, 0, 27}, {1, kTop, 28, 27}, {2, kTop, 56, 23}}},
    };
    for (const Rule& c : rules) {
        PrintedTableFlow::Table table(coefficients, 2, kTop, 79, 79);
        table.blocks = {3, 1};
        table.fit = c.fit;
        table.across = 2;
        const PrintedTableFlow flow({table}, 180);
        ASSERT_EQ(flow.sheets(), 6u);
        for (std::size_t sheet = 0; sheet < flow.sheets(); ++sheet) {
            const auto share = flow.on(0, sheet);
            ASSERT_TRUE(share) << sheet;
            Share expected = c.shares[sheet % 3];
            expected.sheet = sheet;
            EXPECT_TRUE(*share == expected) << sheet << ": rows " << share->first << "+" << share->count;
            EXPECT_EQ(flow.piece(sheet), sheet / 3);
        }
        EXPECT_FALSE(flow.on(0, 6));
    }
}

// The rays of a net, rows and a blank one each, 36 rows to a sheet: a sheet break leaves at least three rows
// of a ray on either side, the sheet ending earlier where it would not.
TEST(PrintedTableFlow, NoSheetCarriesOneOrTwoRowsOfAGroupAlone) {
    struct GroupCase {
        std::vector<std::size_t> starts;
        std::size_t rows;
        std::vector<Share> shares;
    };
    const GroupCase cases[] = {
        // Rays of 21: the third sheet would leave one row of the last ray: it ends three rows earlier.
        {{22, 44, 66, 88}, 110, {{0, kTop, 0, 36}, {1, kTop, 36, 36}, {2, kTop, 72, 34}, {3, kTop, 106, 4}}},
        {{36}, 72, {{0, kTop, 0, 36}, {1, kTop, 36, 36}}},
        // Two rows left over: three go on.
        {{15}, 39, {{0, kTop, 0, 35}, {1, kTop, 35, 4}}},
        // Two rows of a ray on the sheet: the ray starts the next sheet.
        {{34}, 60, {{0, kTop, 0, 33}, {1, kTop, 34, 26}}},
        // One ray of 38 rows: the last sheet takes three, not one.
        {{}, 39, {{0, kTop, 0, 35}, {1, kTop, 35, 4}}},
        // A last ray of one row after a full sheet: three rows of the ray before go on with it.
        {{12, 23, 36}, 38, {{0, kTop, 0, 32}, {1, kTop, 32, 6}}},
        // A ray of five cannot leave three on either side: it goes on whole.
        {{32}, 38, {{0, kTop, 0, 31}, {1, kTop, 32, 6}}},
    };
    for (const GroupCase& c : cases) {
        PrintedTableFlow::Table table(style(), kTop, c.rows, c.rows - 1);
        table.grouped = true;
        table.groupStarts = c.starts;
        const PrintedTableFlow flow({table}, kBottom);
        ASSERT_EQ(flow.sheets(), c.shares.size()) << c.rows;
        for (std::size_t sheet = 0; sheet < flow.sheets(); ++sheet) {
            const auto share = flow.on(0, sheet);
            ASSERT_TRUE(share);
            EXPECT_TRUE(*share == c.shares[sheet])
                << c.rows << " sheet " << sheet << ": rows " << share->first << "+" << share->count;
        }
    }
    layout::TableBlock body(2, 6);
    body(0, 0) = layout::CellValue(1.0);
    body(1, 2) = layout::CellValue(2.0);
    body(0, 3) = layout::CellValue(3.0);
    body(1, 5) = layout::CellValue("x");
    EXPECT_EQ(PrintedTableFlow::groupStarts(body), (std::vector<std::size_t>{2, 5}));
}

// Tables of one to eight rays of 1 to 70 rows each, 36 rows to a sheet: every row prints once; every sheet
// carries three rows with a value or more (the whole table has fewer); a ray broken across sheets keeps three
// rows on either side; a sheet before the last holds at least half the rows that fit.
TEST(PrintedTableFlow, GroupedTablesOfEveryShapeBreakWell) {
    std::uint32_t seed = 71;
    const auto next = [&seed](std::uint32_t n) {
        seed = seed * 1664525U + 1013904223U;
        return (seed >> 8) % n;
    };
    for (int trial = 0; trial < 3000; ++trial) {
        std::vector<int> rayOf; // per body row; -1 for the blank row before a ray
        std::vector<std::size_t> starts;
        const std::uint32_t rays = 1 + next(8);
        const std::uint32_t longest = 1 + next(70);
        std::string shape;
        for (std::uint32_t ray = 0; ray < rays; ++ray) {
            if (ray > 0) {
                rayOf.push_back(-1);
                starts.push_back(rayOf.size());
            }
            const std::uint32_t size = 1 + next(longest);
            rayOf.insert(rayOf.end(), size, static_cast<int>(ray));
            shape += std::to_string(size) + " ";
        }
        SCOPED_TRACE("rays of " + shape);
        const std::size_t values =
            static_cast<std::size_t>(std::count_if(rayOf.begin(), rayOf.end(), [](int r) { return r >= 0; }));
        PrintedTableFlow::Table table(style(), kTop, rayOf.size(), rayOf.size());
        table.grouped = true;
        table.groupStarts = starts;
        const PrintedTableFlow flow({table}, kBottom);
        std::size_t printed = 0;
        for (std::size_t sheet = 0; sheet < flow.sheets(); ++sheet) {
            const auto share = flow.on(0, sheet);
            ASSERT_TRUE(share);
            const auto from = rayOf.begin() + static_cast<std::ptrdiff_t>(share->first);
            const auto to = from + static_cast<std::ptrdiff_t>(share->count);
            const auto held = static_cast<std::size_t>(std::count_if(from, to, [](int r) { return r >= 0; }));
            printed += held;
            EXPECT_GE(held, std::min<std::size_t>(values, 3)) << "sheet " << sheet;
            if (sheet + 1 == flow.sheets()) {
                continue;
            }
            EXPECT_GE(held, 18u) << "sheet " << sheet;
            const std::size_t b = flow.on(0, sheet + 1)->first;
            if (rayOf[b] >= 0 && rayOf[b - 1] == rayOf[b]) {
                const auto ray = rayOf[b];
                EXPECT_GE(std::count(rayOf.begin(), rayOf.begin() + static_cast<std::ptrdiff_t>(b), ray), 3);
                EXPECT_GE(std::count(rayOf.begin() + static_cast<std::ptrdiff_t>(b), rayOf.end(), ray), 3);
            }
        }
        EXPECT_EQ(printed, values);
    }
}

TEST(PrintedTableFlow, TheDataRowsEndAtTheLastRowWithAValue) {
    layout::TableBlock body(3, 5);
    EXPECT_EQ(PrintedTableFlow::dataRows(body), 0u);
    body(2, 1) = layout::CellValue(1.5);
    body(0, 3) = layout::CellValue("");
    EXPECT_EQ(PrintedTableFlow::dataRows(body), 2u) << "an empty text is blank";
    body(1, 3) = layout::CellValue("-");
    EXPECT_EQ(PrintedTableFlow::dataRows(body), 4u);
}

} // namespace
